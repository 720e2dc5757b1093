/*
 * Shows one report page by page and lets the user zoom, print and export it, or open the month
 * window. setReport builds a renderer from the rows, gives it to the page view and starts a
 * background comparison of its content with the day's latest recorded seal, whose outcome appears
 * as a notice above the page. Printing and exporting run as jobs of the JobRunner; a job that
 * completes for a known day then records a seal through the data environment's connection. m_day,
 * m_printed and m_sealCheck describe the report now shown and change with it. The data environment
 * has to be set before the report, because only setReport starts the comparison.
 */
#include "laporan/reportwindow.h"

#include "db/connection.h"
#include "db/desk.h"
#include "export/exportdaysdialog.h"
#include "export/reportexport.h"
#include "failure/failure.h"
#include "month/monthwindow.h"
#include "report/laporandataenvironment.h"
#include "report/reportpageview.h"
#include "report/reportrenderer.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <optional>

namespace {

// Where the launch's date heading goes.
constexpr QStringView DateHeadingSection = u"HeaderSection";
constexpr QStringView DateHeadingControl = u"TanggalLabel";

// Zooming in multiplies by this factor and zooming out divides by it, so one step each way cancels
// out: 100% becomes 125% and then 100% again.
constexpr qreal ZoomStep = 1.25;

// SP_CustomBase as the icon means "no icon". The window owns the action, and the object name
// matters beyond styling: updatePageControls finds the actions by it.
QAction *makeAction(QWidget *window, const QString &objectName, const QString &text, const QKeySequence &shortcut,
                    QStyle::StandardPixmap icon = QStyle::SP_CustomBase)
{
    auto *action = new QAction(text, window);
    action->setObjectName(objectName);
    action->setToolTip(
        shortcut.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (icon != QStyle::SP_CustomBase)
        action->setIcon(window->style()->standardIcon(icon));
    return action;
}

}  // namespace

ReportWindow::ReportWindow(const ReportLayout &layout, QWidget *parent)
    : QMainWindow(parent)
    , m_layout(layout)
    , m_notice(new QLabel(this))
    , m_view(new ReportPageView(this))
    , m_pageNumber(new QSpinBox(this))
    , m_pageCountLabel(new QLabel(this))
    , m_zoomLabel(new QLabel(this))
    , m_jobs(new JobRunner(this))
{
    // Name and title come from the layout. The title is used again as the print job's document
    // name and as the suggested file name for exports of the shown day.
    setObjectName(layout.settings.name.toString());
    setWindowTitle(layout.settings.caption.toString());
    m_view->setObjectName(QStringLiteral("ReportPageView"));
    // The seal's notice stands above the page, never on it.
    m_notice->setObjectName(QStringLiteral("SealNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->setStyleSheet(
        QStringLiteral("QLabel { background: #fff3cd; color: #5c4400; border-bottom: 1px solid #e0c36c;"
                       " padding: 6px 8px; }"));
    m_notice->hide();
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_notice);
    // The stretch of 1 gives the page view all the spare height, so the notice takes only what its
    // wrapped text needs.
    column->addWidget(m_view, 1);
    setCentralWidget(central);

    QAction *first = makeAction(this, QStringLiteral("FirstPage"), tr("First Page"),
                                QKeySequence(Qt::CTRL | Qt::Key_Home), QStyle::SP_MediaSkipBackward);
    QAction *previous = makeAction(this, QStringLiteral("PreviousPage"), tr("Previous Page"), {}, QStyle::SP_ArrowLeft);
    QAction *next = makeAction(this, QStringLiteral("NextPage"), tr("Next Page"), {}, QStyle::SP_ArrowRight);
    QAction *last = makeAction(this, QStringLiteral("LastPage"), tr("Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End),
                               QStyle::SP_MediaSkipForward);
    QAction *zoomOut = makeAction(this, QStringLiteral("ZoomOut"), tr("Zoom Out"), QKeySequence::ZoomOut);
    QAction *zoomIn = makeAction(this, QStringLiteral("ZoomIn"), tr("Zoom In"), QKeySequence::ZoomIn);
    QAction *fitWidth = makeAction(this, QStringLiteral("FitWidth"), tr("Fit Width"),
                                   QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction *print = makeAction(this, QStringLiteral("Print"), tr("Print..."), QKeySequence::Print);
    QAction *exportPdf = makeAction(this, QStringLiteral("ExportToPdf"), tr("Export to PDF..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction *exportXlsx = makeAction(this, QStringLiteral("ExportToXlsx"), tr("XLSX..."),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    QAction *exportCsv = makeAction(this, QStringLiteral("ExportToCsv"), tr("CSV..."),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QAction *exportDays = makeAction(this, QStringLiteral("ExportDays"), tr("Export Days..."),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    QAction *month = makeAction(this, QStringLiteral("Bulanan"), QStringLiteral("Bulanan"),
                                QKeySequence(Qt::CTRL | Qt::Key_M));

    QToolBar *bar = addToolBar(QStringLiteral("Report"));
    bar->setObjectName(QStringLiteral("ReportToolBar"));
    bar->setMovable(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->addActions({first, previous});
    m_pageNumber->setObjectName(QStringLiteral("PageNumber"));
    // Without keyboard tracking the value changes only when typing is finished, so typing 12
    // doesn't jump to page 1 on the way.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setAccelerated(true);
    bar->addWidget(m_pageNumber);
    bar->addWidget(m_pageCountLabel);
    bar->addActions({next, last});
    bar->addSeparator();
    bar->addActions({zoomOut, zoomIn, fitWidth});
    // A fixed minimum for a three-digit percentage keeps the neighbouring buttons from moving as
    // the zoom changes.
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral(" 400% ")));
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_zoomLabel);
    bar->addSeparator();
    bar->addAction(print);
    // The exports share one button, so that the toolbar fits the window's
    // width and none of them hides behind the overflow arrow. Their shortcuts
    // work with the menu closed: the button carries the menu's action.
    auto *exportMenu = new QMenu(this);
    exportMenu->setObjectName(QStringLiteral("ExportMenu"));
    exportMenu->addActions({exportPdf, exportXlsx, exportCsv});
    exportMenu->addSeparator();
    exportMenu->addAction(exportDays);
    auto *exportButton = new QToolButton(bar);
    exportButton->setObjectName(QStringLiteral("ExportButton"));
    exportButton->setText(tr("Export"));
    exportButton->setToolTip(tr("PDF, XLSX or CSV of this day, or of several days"));
    exportButton->setMenu(exportMenu);
    exportButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(exportButton);
    bar->addSeparator();
    bar->addAction(month);

    // The view counts pages from 0 and the page box from 1, so page 3 in the box is index 2 in the
    // view. Previous and Next do no range check of their own; updatePageControls disables them at
    // the first and last page.
    connect(first, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(0); });
    connect(previous, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    connect(next, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    connect(last, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(m_view->pageCount() - 1); });
    connect(m_pageNumber, &QSpinBox::valueChanged, m_view, [this](int number) { m_view->setCurrentPage(number - 1); });
    // The view is the one source of the current page: buttons and page box only ask it to move,
    // and the controls follow from its signal.
    connect(m_view, &ReportPageView::currentPageChanged, this, &ReportWindow::updatePageControls);
    connect(zoomIn, &QAction::triggered, m_view, [this] { m_view->setZoom(m_view->zoom() * ZoomStep); });
    connect(zoomOut, &QAction::triggered, m_view, [this] { m_view->setZoom(m_view->zoom() / ZoomStep); });
    connect(fitWidth, &QAction::triggered, m_view, &ReportPageView::fitWidth);
    connect(m_view, &ReportPageView::zoomChanged, this,
            [this](qreal zoom) { m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(zoom * 100))); });
    connect(print, &QAction::triggered, this, &ReportWindow::print);
    connect(exportPdf, &QAction::triggered, this, &ReportWindow::exportToPdf);
    connect(exportXlsx, &QAction::triggered, this, &ReportWindow::exportToXlsx);
    connect(exportCsv, &QAction::triggered, this, &ReportWindow::exportToCsv);
    connect(exportDays, &QAction::triggered, this, &ReportWindow::exportDays);
    connect(month, &QAction::triggered, this, &ReportWindow::showMonth);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The client area when first shown, from twips at the screen's resolution.
    resize(int(std::lround(layout.settings.windowClientWidth * logicalDpiX() / 1440.0)),
           int(std::lround(layout.settings.windowClientHeight * logicalDpiY() / 1440.0)));
    // The keyboard starts on the page rather than in the page number box.
    m_view->setFocus();
    // Puts the actions in their state for a window that has neither a report nor a data
    // environment yet.
    updatePageControls();
}

// Defined here, where MonthWindow is a complete type, which destroying the window held by m_month
// can require.
ReportWindow::~ReportWindow() = default;

// The environment is kept as a pointer and used by later seals, exports and the month window, so
// it must stay valid while this window uses it. Null is allowed: it disables the export of several
// days and "Bulanan", and no seal is compared or recorded.
void ReportWindow::setDataEnvironment(LaporanDataEnvironment *environment)
{
    m_environment = environment;
    updatePageControls();
}

// An invalid day is accepted: the report is shown and can be printed, but it is neither compared
// with a seal nor sealed. The day must be stored and the old comparison's result dropped before
// checkSeal runs, since that reads m_day.
void ReportWindow::setReport(RowSet rows, const QString &dateHeading, QDate day)
{
    // Ownership is shared between the view, the comparison's worker and running jobs, so a report
    // replaced in the view lives on until the last of them lets go.
    auto report = std::make_shared<ReportRenderer>(m_layout, std::move(rows));
    report->setCaption(DateHeadingSection, DateHeadingControl, dateHeading);
    m_day = day;
    // Empty means "not compared yet"; seal() relies on that to leave the notice alone until the
    // comparison has ended.
    m_printed.reset();
    // Removed at once, so that the previous report's notice doesn't stand above the new one while
    // its comparison runs.
    showNotice({});
    m_view->setReport(report);
    // Called directly because the page count can change while the current page stays the same.
    updatePageControls();
    checkSeal(std::move(report));
}

// What the comparison's worker hands back.
struct ReportWindow::SealCheck
{
    // Exactly one of the two is filled: the computed content, or the Failure that prevented it,
    // carried as a value so that it can be thrown again in the window.
    std::optional<PrintedDay> printed;
    std::optional<Failure> failure;
};

// The work is split in two: the worker computes the report's printed content, and the finished
// handler, back in the window, reads the latest seal over the environment's connection and words
// the notice.
void ReportWindow::checkSeal(std::shared_ptr<const ReportRenderer> report)
{
    // An earlier day's comparison may go on in its worker; its end is no
    // longer heard.
    delete m_sealCheck;
    // Cleared before the early return below, which would otherwise leave a pointer to the deleted
    // watcher.
    m_sealCheck = nullptr;
    if (!m_environment || !m_day.isValid())
        return;
    m_sealCheck = new QFutureWatcher<SealCheck>(this);
    // Connected before setFuture, so that a comparison that ends at once is still heard. The day
    // is captured by value to belong to the report being compared.
    connect(m_sealCheck, &QFutureWatcherBase::finished, this, [this, day = m_day] {
        SealCheck check = m_sealCheck->result();
        // The watcher is emitting the signal being handled, so it can't be deleted on the spot;
        // the result has been taken from it already.
        m_sealCheck->deleteLater();
        m_sealCheck = nullptr;
        // Failures of the worker and of reading the seal take the same way to the user. Either one
        // leaves m_printed empty, because it is assigned last.
        runShowingFailure(this, [&] {
            if (check.failure)
                throw *check.failure;
            showNotice(
                ::sealNotice(latestSeal(m_environment->hotelConnection(), day), *check.printed, QLocale::system()));
            // Moved only after the notice has used it; from here on seal() can refresh the notice
            // without computing the content again.
            m_printed = std::move(check.printed);
        });
        // Emitted after a failure as well, but not when the comparison was skipped or replaced by
        // a later one.
        emit sealChecked();
    });
    // Formatting and hashing every line of a busy day takes a while: it runs
    // beside the window, on the report the window shows (read only).
    m_sealCheck->setFuture(QtConcurrent::run([report = std::move(report)] {
        SealCheck check;
        try {
            check.printed = printedDay(report->layout(), report->rows());
        } catch (const Failure &failure) {
            check.failure = failure;
        }
        return check;
    }));
}

// Asks isHidden rather than isVisible, so that the notice's text is also returned while the window
// itself isn't on screen.
QString ReportWindow::sealNotice() const
{
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void ReportWindow::showNotice(const QString &text)
{
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
}

// Records the seal, then rewords the notice if that day is the one shown. The notice compares with
// m_printed, the content on screen, not with the content just sealed. After exporting three days
// with the second one shown, three seals are recorded and the notice is reworded once. If the
// comparison is still running nothing is shown here, as its end reads the latest seal anyway.
void ReportWindow::seal(QDate day, const PrintedDay &printed, QStringView way)
{
    if (!m_environment || !day.isValid())
        return;
    recordSeal(m_environment->hotelConnection(), day, printed, way);
    if (day == m_day && m_printed)
        showNotice(::sealNotice(latestSeal(m_environment->hotelConnection(), day), *m_printed, QLocale::system()));
}

int ReportWindow::pageCount() const
{
    return m_view->pageCount();
}

int ReportWindow::currentPage() const
{
    return m_view->currentPage();
}

void ReportWindow::updatePageControls()
{
    const int count = m_view->pageCount();
    const int page = m_view->currentPage();
    {
        // Both calls below can change the value, setRange too when the count drops from 9 to 5
        // with page 8 shown. Without the blocker that would go back to the view as a request to
        // turn the page.
        const QSignalBlocker blocker(m_pageNumber);
        // No pages give the range 0 to 0, five pages give 1 to 5.
        m_pageNumber->setRange(std::min(1, count), count);
        m_pageNumber->setValue(page + 1);
    }
    m_pageNumber->setEnabled(count > 1);
    m_pageCountLabel->setText(QStringLiteral(" / %1 ").arg(count));
    // The names must match those given in the constructor; findChild returns null for an unknown
    // one. With five pages the last index is 4, and 4 + 1 < 5 is false, which disables Next and
    // Last.
    findChild<QAction *>(QStringLiteral("FirstPage"))->setEnabled(page > 0);
    findChild<QAction *>(QStringLiteral("PreviousPage"))->setEnabled(page > 0);
    findChild<QAction *>(QStringLiteral("NextPage"))->setEnabled(page + 1 < count);
    findChild<QAction *>(QStringLiteral("LastPage"))->setEnabled(page + 1 < count);
    findChild<QAction *>(QStringLiteral("Print"))->setEnabled(count > 0);
    findChild<QAction *>(QStringLiteral("ExportToPdf"))->setEnabled(count > 0);
    findChild<QAction *>(QStringLiteral("ExportToXlsx"))->setEnabled(count > 0);
    findChild<QAction *>(QStringLiteral("ExportToCsv"))->setEnabled(count > 0);
    // These two depend on the data environment alone, as they fetch days of their own and need no
    // report on screen.
    findChild<QAction *>(QStringLiteral("ExportDays"))->setEnabled(m_environment != nullptr);
    findChild<QAction *>(QStringLiteral("Bulanan"))->setEnabled(m_environment != nullptr);
    m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(m_view->zoom() * 100)));
}

void ReportWindow::print()
{
    if (!m_view->report())
        return;
    // The job owns the printer: the print dialog sets it up here, the
    // worker prints on it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog is made, so that the dialog starts from the report's layout and the
    // user's changes to it are kept.
    printer->setPageLayout(defaultReportPageLayout());
    printer->setDocName(windowTitle());
    QPrintDialog dialog(printer.get(), this);
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The shared pointer captured here keeps the printer alive for the job after this function has
    // returned.
    startShownDayJob(tr("Printing the report of %1").arg(shownDayName()), SealWay::Printed,
                     [printer](const ReportRenderer &report, const WorkProgress &progress) {
                         return printReport(report, *printer, progress);
                     });
}

// The common path of printing and of exporting the shown day: output runs in the worker, and a
// seal with the given way is recorded afterwards if it was completed.
void ReportWindow::startShownDayJob(const QString &label, QStringView way, ReportOutput output)
{
    // Holding the report lets the window show another one while the job still works on this one.
    const std::shared_ptr<const ReportRenderer> shown = m_view->sharedReport();
    if (!shown)
        return;
    // Day and sealing are settled now, so the seal goes to the day that was put out even if
    // another is shown when the job ends.
    const QDate day = m_day;
    const bool sealed = m_environment && day.isValid();
    // Filled by the worker once the output is complete, read after it ended.
    auto printed = std::make_shared<std::optional<PrintedDay>>();
    m_jobs->start(
        label,
        [shown, output = std::move(output), sealed, printed](const WorkProgress &progress) {
            // A copy: its fonts are this thread's, while the window paints with the shown one's.
            const ReportRenderer own(*shown);  // NOLINT(performance-unnecessary-copy-initialization)
            const WorkOutcome outcome = output(own, progress);
            // A cancelled output gets no seal. The content is computed from the same copy that was
            // put out, so the seal describes exactly those rows.
            if (outcome == WorkOutcome::Done && sealed)
                *printed = printedDay(own.layout(), own.rows());
            return outcome;
        },
        [this, day, way, printed] {
            // Empty when the output wasn't completed or no seal was wanted.
            if (*printed)
                seal(day, **printed, way);
        });
}

// Names the report in job labels: the long date, or the window's title when the report has no
// valid day.
QString ReportWindow::shownDayName() const
{
    return m_day.isValid() ? locale().toString(m_day, QLocale::LongFormat) : windowTitle();
}

// Returns the chosen path, or an empty string if the user cancelled.
QString ReportWindow::chooseFile(FileKind kind, const QString &suggestedName)
{
    // Indexed by the value of FileKind, so the rows must stay in the enum's order. The filters are
    // only marked for translation here, since the table is built once; tr() translates them at
    // each use.
    static const struct
    {
        const char *suffix;
        const char *filter;
    } kinds[] = {{"pdf", QT_TR_NOOP("PDF files (*.pdf)")},
                 {"xlsx", QT_TR_NOOP("Excel workbooks (*.xlsx)")},
                 {"csv", QT_TR_NOOP("CSV files (*.csv)")}};
    const auto &chosen = kinds[int(kind)];
    const QString suffix = QLatin1String(chosen.suffix);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString fileName = QFileDialog::getSaveFileName(this, tr("Export to %1").arg(suffix.toUpper()),
                                                    QDir(folder).filePath(suggestedName + u'.' + suffix),
                                                    tr(chosen.filter));
    // A name typed without a suffix gets the kind's own: "report" becomes "report.pdf". A
    // different suffix typed by the user is left as it is.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += u'.' + suffix;
    return fileName;
}

void ReportWindow::exportShownDayAs(FileKind kind)
{
    if (!m_view->report())
        return;
    const QString fileName = chooseFile(kind, windowTitle());
    if (!fileName.isEmpty())
        exportShownDayTo(kind, fileName);
}

void ReportWindow::exportToPdf()
{
    exportShownDayAs(FileKind::Pdf);
}
void ReportWindow::exportToXlsx()
{
    exportShownDayAs(FileKind::Xlsx);
}
void ReportWindow::exportToCsv()
{
    exportShownDayAs(FileKind::Csv);
}

void ReportWindow::exportDays()
{
    if (!m_environment)
        return;
    // Both ends of the range start at the shown day, or today if the report has none.
    const QDate shown = m_day.isValid() ? m_day : QDate::currentDate();
    ExportDaysDialog dialog(shown, shown, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FileKind kind = dialog.format() == ExportDaysDialog::Format::Xlsx ? FileKind::Xlsx : FileKind::Csv;
    // ISO dates hold no slashes, which a date in the user's locale could bring into the file name.
    const QString fileName = chooseFile(
        kind,
        QStringLiteral("Laporan %1 - %2").arg(dialog.from().toString(Qt::ISODate), dialog.to().toString(Qt::ISODate)));
    if (!fileName.isEmpty())
        exportDaysTo(dialog.from(), dialog.to(), kind, fileName);
}

void ReportWindow::showMonth()
{
    if (!m_environment)
        return;
    // The month window is made at the first request and reused afterwards.
    const bool created = !m_month;
    // It receives a function instead of a connection, so the environment is asked for the
    // connection whenever the function is called.
    if (created)
        m_month = std::make_unique<MonthWindow>([this]() -> Connection & { return m_environment->hotelConnection(); });
    // If the first showing fails, the new window is discarded and the next request starts afresh;
    // a window that already existed is kept.
    if (!runShowingFailure(this, [&] { m_month->showMonth(m_day.isValid() ? m_day : QDate::currentDate()); })) {
        if (created)
            m_month.reset();
        return;
    }
    bringToFront(*m_month);
}

namespace {

// The switch has no default, so a compiler can warn when a new FileKind lacks its case; the return
// below it serves values outside the enum.
QStringView sealWayOf(ReportWindow::FileKind kind)
{
    switch (kind) {
    case ReportWindow::FileKind::Pdf: return SealWay::Pdf;
    case ReportWindow::FileKind::Xlsx: return SealWay::Xlsx;
    case ReportWindow::FileKind::Csv: return SealWay::Csv;
    }
    return {};
}

// The seal's way doubles as the kind's name in job labels.
QString kindName(ReportWindow::FileKind kind)
{
    return sealWayOf(kind).toString();
}

// Whatever isn't Xlsx is written as CSV, so callers must keep Pdf away: exportShownDayTo handles
// it first and exportDaysTo refuses it.
WorkOutcome writeDays(ReportWindow::FileKind kind, const ReportLayout &layout, const std::vector<ReportDay> &days,
                      const QString &fileName, const WorkProgress &progress)
{
    return kind == ReportWindow::FileKind::Xlsx ? exportDaysToXlsx(layout, days, fileName, progress)
                                                : exportDaysToCsv(layout, days, fileName, progress);
}

}  // namespace

void ReportWindow::exportShownDayTo(FileKind kind, const QString &fileName)
{
    // Copied for the worker, which must not read the window's members while the user may change
    // the report.
    const QDate day = m_day;
    startShownDayJob(tr("Exporting the report of %1 to %2").arg(shownDayName(), kindName(kind)), sealWayOf(kind),
                     [kind, day, fileName](const ReportRenderer &report, const WorkProgress &progress) {
                         if (kind == FileKind::Pdf)
                             return exportReportToPdf(report, fileName, defaultReportPageLayout(), progress);
                         // The list holds only a pointer to the rows; they belong to the job's
                         // copy of the report, which outlives this call.
                         return writeDays(kind, report.layout(), {ReportDay{day, &report.rows()}}, fileName, progress);
                     });
}

// Fetches each day from first to last, writes them all to one file and then seals every day in it.
// The shown report plays no part.
void ReportWindow::exportDaysTo(QDate from, QDate to, FileKind kind, const QString &fileName)
{
    // An invalid end date is caught by the last test, because it compares as earlier than a valid
    // one.
    if (!m_environment || kind == FileKind::Pdf || !from.isValid() || to < from)
        return;
    struct Sealed
    {
        QDate day;
        PrintedDay printed;
    };
    // Filled by the worker once the file is complete, read after it ended.
    auto sealed = std::make_shared<std::vector<Sealed>>();
    // The worker uses the layout by reference, so it must stay alive and unchanged until the job
    // has ended.
    const ReportLayout &layout = m_layout;
    const QString range
        = tr("%1 to %2").arg(locale().toString(from, QLocale::LongFormat), locale().toString(to, QLocale::LongFormat));
    m_jobs->start(
        tr("Exporting the reports of %1 to %2").arg(range, kindName(kind)),
        [&layout, from, to, kind, fileName, sealed](const WorkProgress &progress) {
            // The days are fetched on a connection of the job's own.
            Connection connection;
            openWindowConnection(connection);
            // Both ends count: the same day twice gives 0 + 1 = 1.
            const qint64 count = from.daysTo(to) + 1;
            std::vector<RowSet> rows;
            rows.reserve(std::size_t(count));
            for (QDate day = from; day <= to; day = day.addDays(1)) {
                rows.push_back(tagihanSelect(connection, day));
                // All days are fetched before writing starts, so cancelling here happens before
                // the file is touched.
                if (!mayContinue(progress, qint64(rows.size()), count))
                    return WorkOutcome::Cancelled;
            }
            std::vector<ReportDay> days;
            // Row set i belongs to the day i days after the first. The pointers are taken only now
            // that the vector has its final size, since growing it could move the elements.
            for (std::size_t i = 0; i < rows.size(); ++i)
                days.push_back({from.addDays(qint64(i)), &rows[i]});
            const WorkOutcome outcome = writeDays(kind, layout, days, fileName, progress);
            // The contents are computed only after the whole file is complete, so a cancelled
            // export seals none of its days, not even those already written.
            if (outcome == WorkOutcome::Done) {
                for (const ReportDay &day : days)
                    sealed->push_back({day.day, printedDay(layout, *day.rows)});
            }
            return outcome;
        },
        [this, sealed, kind] {
            // Done after the work rather than in it, because seal() uses the environment's
            // connection and may change the notice.
            for (const Sealed &day : *sealed)
                seal(day.day, day.printed, sealWayOf(kind));
        });
}

// Asks this window's jobs first and then the month window's, if there is one; a refusal by the
// first leaves the second unasked.
bool ReportWindow::mayClose(QWidget *closing)
{
    return m_jobs->mayClose(closing) && (!m_month || m_month->jobs()->mayClose(closing));
}

// Escape arrives here too, through close(). Ignoring the event keeps the window open.
void ReportWindow::closeEvent(QCloseEvent *event)
{
    if (!mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
