/*
 * Shows one day's report page by page, with notices above it and toolbars for paging, printing,
 * exporting, closing the day and the month's figures. A day comes in through setReport, or first
 * through setFirstRows with its opening pages; dropFirstRows goes back to the report before. All
 * three hand the change on to the view, the outputs, the closing bar, the day's notices and the
 * page controls, so these agree on what is shown. Readings run on database workers and their
 * answers come back to the window's thread, where a counter per notice drops those asked for an
 * earlier day.
 */
#include "dailyreport/reportwindow.h"

#include "bandreport/reportpageview.h"
#include "bandreport/reportrenderer.h"
#include "close/dayclosingbar.h"
#include "dailyreport/laporandataenvironment.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "export/exportdaysdialog.h"
#include "month/monthwindow.h"
#include "payments/paymentstatements.h"
#include "shift/shiftreportwindow.h"
#include "stays/staystatements.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"
#include "ui/language.h"
#include "ui/savefile.h"
#include "ui/scaleshortcuts.h"
#include "ui/serverwait.h"
#include "ui/toolaction.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

// Where the launch's date heading goes.
constexpr QStringView DateHeadingSection = u"HeaderSection";
// Both strings must match the control's row in the layout's table, because setCaption finds the
// box by them.
constexpr QStringView DateHeadingControl = u"TanggalLabel";

// A factor, so that one step in and one out return to the same zoom: 100% goes to 125% and 156%,
// and back the same way.
constexpr qreal ZoomStep = 1.25;

// A notice above the page, never on it, in the seal's colours: what the
// clerk should look at.
QLabel *makeLookNotice(const QString &name, QWidget *window)
{
    auto *notice = new QLabel(window);
    notice->setObjectName(name);
    // Texts made from the day's data show as they are, without being read as markup.
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice->setStyleSheet(
        QStringLiteral("QLabel { background: #fff3cd; color: #5c4400; border-bottom: 1px solid #e0c36c;"
                       " padding: 6px 8px; }"));
    // Hidden explicitly, or the label would appear with its window; soldTwiceNotice and
    // unpaidNotice also go by this flag.
    notice->hide();
    return notice;
}

}  // namespace

// The layout must outlive the window, because ReportOutputs keeps a reference to it. The closing
// bar gets a function that reads a day's rows, to call with a connection and a day.
ReportWindow::ReportWindow(const ReportLayout &layout, QWidget *parent)
    : QMainWindow(parent)
    , m_layout(layout)
    , m_notice(makeLookNotice(QStringLiteral("SealNotice"), this))
    , m_soldTwiceNotice(makeLookNotice(QStringLiteral("SoldTwiceNotice"), this))
    , m_unpaidNotice(makeLookNotice(QStringLiteral("UnpaidNotice"), this))
    , m_view(new ReportPageView(this))
    , m_pageNumber(new QSpinBox(this))
    , m_pageCountLabel(new QLabel(this))
    , m_zoomLabel(new QLabel(this))
    , m_actions(makeActions())
    , m_outputs(new ReportOutputs(layout, this))
    , m_dayClosing(new DayClosingBar(
          layout, [](Connection &connection, QDate day) { return tagihanSelect(connection, day); }, this))
{
    setObjectName(layout.settings.name.toString());
    setWindowTitle(layout.settings.caption.toString());
    m_view->setObjectName(QStringLiteral("ReportPageView"));
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Whether the day is closed stands above the page too, never on it.
    column->addWidget(m_dayClosing->notice());
    column->addWidget(m_notice);
    column->addWidget(m_soldTwiceNotice);
    column->addWidget(m_unpaidNotice);
    // The view alone stretches: a notice that appears takes its height from the page area and
    // leaves the page uncovered.
    column->addWidget(m_view, 1);
    setCentralWidget(central);

    buildToolBar(m_actions);
    connectActions(m_actions);
    connect(m_outputs, &ReportOutputs::noticeChanged, this, &ReportWindow::showNotice);
    // Goes through close(), so Escape meets the same question in closeEvent as the title bar's
    // button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The client area when first shown, from twips at the screen's resolution.
    resize(int(std::lround(layout.settings.windowClientWidth * logicalDpiX() / 1440.0)),
           int(std::lround(layout.settings.windowClientHeight * logicalDpiY() / 1440.0)));
    m_view->setFocus();
    // Without a report the count is 0, which turns paging, printing and the exports of the day off
    // from the start.
    updatePageControls();
}

ReportWindow::Actions ReportWindow::makeActions()
{
    // The values fill Actions in the order of its members, so an action added or moved here must
    // take the same place there. A wrong place would still compile, and the button would do
    // another action's work.
    return {
        makeToolAction(this, QStringLiteral("FirstPage"), tr("First Page"), QKeySequence(Qt::CTRL | Qt::Key_Home),
                       QStyle::SP_MediaSkipBackward),
        makeToolAction(this, QStringLiteral("PreviousPage"), tr("Previous Page"), {}, QStyle::SP_ArrowLeft),
        makeToolAction(this, QStringLiteral("NextPage"), tr("Next Page"), {}, QStyle::SP_ArrowRight),
        makeToolAction(this, QStringLiteral("LastPage"), tr("Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End),
                       QStyle::SP_MediaSkipForward),
        makeToolAction(this, QStringLiteral("ZoomOut"), tr("Zoom Out"), QKeySequence::ZoomOut),
        makeToolAction(this, QStringLiteral("ZoomIn"), tr("Zoom In"), QKeySequence::ZoomIn),
        makeToolAction(this, QStringLiteral("FitWidth"), tr("Fit Width"), QKeySequence(Qt::CTRL | Qt::Key_0)),
        makeToolAction(this, QStringLiteral("Print"), tr("Print..."), QKeySequence::Print),
        makeToolAction(this, QStringLiteral("ExportToPdf"), tr("Export to PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E)),
        makeToolAction(this, QStringLiteral("ExportToXlsx"), tr("XLSX..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X)),
        makeToolAction(this, QStringLiteral("ExportToCsv"), tr("CSV..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
        makeToolAction(this, QStringLiteral("ExportDays"), tr("Export Days..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)),
        makeToolAction(this, QStringLiteral("Bulanan"), QStringLiteral("Bulanan"), QKeySequence(Qt::CTRL | Qt::Key_M)),
        makeToolAction(this, QStringLiteral("RekapPajakBulanan"), QStringLiteral("Rekap Pajak Bulanan"),
                       MonthWindow::MonthTaxShortcut),
        makeToolAction(this, QStringLiteral("Kamar"), tr("Rooms"), QKeySequence(Qt::CTRL | Qt::Key_K)),
    };
}

void ReportWindow::buildToolBar(const Actions &actions)
{
    QToolBar *bar = QMainWindow::addToolBar(tr("Report"));
    bar->setObjectName(QStringLiteral("ReportToolBar"));
    bar->setMovable(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->addActions({actions.firstPage, actions.previousPage});
    m_pageNumber->setObjectName(QStringLiteral("PageNumber"));
    // valueChanged then waits until typing is finished; otherwise typing 12 would turn to page 1
    // on the way.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setAccelerated(true);
    bar->addWidget(m_pageNumber);
    m_pageCountLabel->setObjectName(QStringLiteral("PageCount"));
    bar->addWidget(m_pageCountLabel);
    bar->addActions({actions.nextPage, actions.lastPage});
    bar->addSeparator();
    bar->addActions({actions.zoomOut, actions.zoomIn, actions.fitWidth});
    // Room for three digits, so the buttons beside the label keep their place when 80% becomes
    // 125%.
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral(" 400% ")));
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_zoomLabel);
    bar->addSeparator();
    bar->addAction(actions.print);
    // The exports share one button, so that the toolbar fits the window's
    // width and none of them hides behind the overflow arrow. Their shortcuts
    // work with the menu closed: the button carries the menu's action.
    auto *exportMenu = new QMenu(this);
    exportMenu->setObjectName(QStringLiteral("ExportMenu"));
    exportMenu->addActions({actions.exportToPdf, actions.exportToXlsx, actions.exportToCsv});
    // Which file serves what: Calc's CSV import turns identity-card numbers
    // into numbers whatever the CSV holds (see ExportDaysDialog).
    actions.exportToXlsx->setToolTip(ExportDaysDialog::xlsxPurpose());
    actions.exportToCsv->setToolTip(ExportDaysDialog::csvPurpose());
    exportMenu->setToolTipsVisible(true);
    exportMenu->addSeparator();
    exportMenu->addAction(actions.exportDays);
    auto *exportButton = new QToolButton(bar);
    exportButton->setObjectName(QStringLiteral("ExportButton"));
    exportButton->setText(tr("Export"));
    exportButton->setToolTip(tr("PDF, XLSX or CSV of this day, or of several days"));
    exportButton->setMenu(exportMenu);
    // The button has no action of its own, so a click opens the menu at once.
    exportButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(exportButton);
    bar->addSeparator();
    bar->addAction(actions.month);
    // Closing and reopening the day on a toolbar of their own, under the
    // first, which has no room left at the window's first size.
    addToolBarBreak();
    QMainWindow::addToolBar(m_dayClosing);
    QToolBar *rooms = QMainWindow::addToolBar(tr("Rooms"));
    rooms->setObjectName(QStringLiteral("KamarToolBar"));
    rooms->setMovable(false);
    rooms->setFocusPolicy(Qt::NoFocus);
    rooms->addAction(actions.rooms);
    QToolBar *tax = QMainWindow::addToolBar(QStringLiteral("Rekap Pajak Bulanan"));
    tax->setObjectName(QStringLiteral("PajakToolBar"));
    tax->setMovable(false);
    tax->setFocusPolicy(Qt::NoFocus);
    tax->addAction(actions.monthTax);
    // Kept out of Actions since nothing switches it on or off: it needs no data environment, as
    // its readings run on a worker made at the first use and kept.
    QAction *shifts = makeToolAction(this, QStringLiteral("LaporanShift"), tr("Shift Report..."),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    rooms->addAction(shifts);
    connect(shifts, &QAction::triggered, this, [this] {
        if (!m_shiftWorker)
            m_shiftWorker = new DatabaseWorker(this);
        chooseShiftToShow(*m_shiftWorker, this);
    });
}

void ReportWindow::connectActions(const Actions &actions)
{
    connect(actions.firstPage, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(0); });
    connect(actions.previousPage, &QAction::triggered, m_view,
            [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    connect(actions.nextPage, &QAction::triggered, m_view,
            [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    connect(actions.lastPage, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(m_view->pageCount() - 1); });
    // The box counts from 1 and the view from 0: number 3 shows page 2. The change comes back
    // through currentPageChanged to updatePageControls, which sets the box with its signals
    // blocked, so the round ends there.
    connect(m_pageNumber, &QSpinBox::valueChanged, m_view, [this](int number) { m_view->setCurrentPage(number - 1); });
    connect(m_view, &ReportPageView::currentPageChanged, this, &ReportWindow::updatePageControls);
    // setShortcuts replaces the key given in makeActions instead of adding to it, so largerKeys
    // has to hold the whole set.
    actions.zoomIn->setShortcuts(largerKeys());  // Ctrl+= too, as in the entry window
    connect(actions.zoomIn, &QAction::triggered, m_view, [this] { m_view->setZoom(m_view->zoom() * ZoomStep); });
    connect(actions.zoomOut, &QAction::triggered, m_view, [this] { m_view->setZoom(m_view->zoom() / ZoomStep); });
    connect(actions.fitWidth, &QAction::triggered, m_view, &ReportPageView::fitWidth);
    connect(m_view, &ReportPageView::zoomChanged, this,
            [this](qreal zoom) { m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(zoom * 100))); });
    connect(actions.print, &QAction::triggered, this, &ReportWindow::print);
    connect(actions.exportToPdf, &QAction::triggered, this, &ReportWindow::exportToPdf);
    connect(actions.exportToXlsx, &QAction::triggered, this, &ReportWindow::exportToXlsx);
    connect(actions.exportToCsv, &QAction::triggered, this, &ReportWindow::exportToCsv);
    connect(actions.exportDays, &QAction::triggered, this, &ReportWindow::exportDays);
    connect(actions.month, &QAction::triggered, this, &ReportWindow::showMonth);
    connect(actions.monthTax, &QAction::triggered, this, &ReportWindow::showMonthTax);
    connect(actions.rooms, &QAction::triggered, this, &ReportWindow::roomsRequested);
    connect(m_dayClosing, &DayClosingBar::dayClosed, m_outputs, &ReportOutputs::recheckSeal);
    connect(m_dayClosing, &DayClosingBar::dayReopened, this, &ReportWindow::dayReopened);
    connect(m_dayClosing, &DayClosingBar::dayClosed, this, &ReportWindow::dayClosed);
}

// Defined here because destroying m_month needs MonthWindow as a complete type.
ReportWindow::~ReportWindow() = default;

void ReportWindow::setDataEnvironment(LaporanDataEnvironment *environment)
{
    m_outputs->setDataEnvironment(environment);
    // A clerk's worker keeps the closing bar, whichever of the two setters is called first.
    if (!m_clerkWorker)
        m_dayClosing->setWorker(environment ? &environment->worker() : nullptr);
    if (environment && !m_serverWait) {
        // Made once, for the first environment. The clerk's worker may be set before or after, so
        // both setters add it to the watch when they come second.
        m_serverWait = new ServerWait(this, &environment->worker(), windowTitle());
        if (m_clerkWorker)
            m_serverWait->watch(m_clerkWorker);
    }
    updatePageControls();
}

void ReportWindow::setClerkWorker(DatabaseWorker *worker)
{
    m_clerkWorker = worker;
    m_outputs->setClerkWorker(worker);
    LaporanDataEnvironment *environment = m_outputs->dataEnvironment();
    // The clerk's worker comes first, then the environment's, then none.
    m_dayClosing->setWorker(worker ? worker : environment ? &environment->worker() : nullptr);
    // Its waits for what this window asked show here too.
    if (worker && m_serverWait)
        m_serverWait->watch(worker);
    // The entry window's worker goes before the window as the program ends.
    if (worker)
        connect(worker, &QObject::destroyed, this, [this] {
            // From here ReportOutputs falls back on the environment's worker, while the closing
            // bar gets none, so neither keeps a pointer to the destroyed worker.
            m_clerkWorker = nullptr;
            m_outputs->setClerkWorker(nullptr);
            m_dayClosing->setWorker(nullptr);
        });
}

void ReportWindow::clerkChanged()
{
    m_dayClosing->accountChanged();
}

std::shared_ptr<ReportRenderer> ReportWindow::makeReport(RowSet rows, const QString &dateHeading,
                                                         ReportRenderer::Rows which) const
{
    auto report = std::make_shared<ReportRenderer>(m_layout, std::move(rows), which);
    // Set before the report is shared: later the seal comparison reads it on the worker's thread
    // while the window paints, and it must not change then.
    report->setCaption(DateHeadingSection, DateHeadingControl, dateHeading);
    return report;
}

void ReportWindow::setReport(RowSet rows, const QString &dateHeading, QDate day)
{
    std::shared_ptr<ReportRenderer> report;
    try {
        // Built before anything else changes, so a failure leaves the last whole report to go back
        // to; the caller gets the failure to show.
        report = makeReport(std::move(rows), dateHeading, ReportRenderer::Rows::All);
    } catch (const Failure &) {
        dropFirstRows();
        throw;
    }
    // Worked out while m_day still holds the first rows' day. First rows of 2 May followed by all
    // rows of 2 May continue the report; all rows of 3 May replace it.
    const bool continuing = m_shownBeforeFirstRows && day == m_day;
    // Must be empty before readDayNotices, which asks nothing while it is set.
    m_shownBeforeFirstRows.reset();
    m_day = day;
    if (continuing)
        m_view->continueReport(report);
    else
        m_view->setReport(report);
    m_outputs->setShown(std::move(report), day);
    m_dayClosing->setDay(day);
    readDayNotices();
    updatePageControls();
}

bool ReportWindow::setFirstRows(RowSet rows, const QString &dateHeading, QDate day)
{
    std::shared_ptr<ReportRenderer> report;
    try {
        report = makeReport(std::move(rows), dateHeading, ReportRenderer::Rows::First);
    } catch (const Failure &) {
        // Nothing has changed yet, and no message is shown; the caller learns from false that the
        // first rows are not on screen.
        return false;
    }
    // Saved once: with 1 May whole, then first rows of 2 May and of 3 May, a failure still goes
    // back to 1 May and not to a part of 2 May.
    if (!m_shownBeforeFirstRows)
        m_shownBeforeFirstRows = Shown{m_view->sharedReport(), m_day};
    m_day = day;
    m_view->setReport(std::move(report));
    // The outputs hold no report until all rows are in, so a part of the day is neither put out
    // nor compared with a seal.
    m_outputs->setShown(nullptr, {});
    m_dayClosing->setDay({});
    readDayNotices();
    updatePageControls();
    return true;
}

void ReportWindow::dropFirstRows()
{
    if (!m_shownBeforeFirstRows)
        return;
    // Emptied before the steps below, or readDayNotices would skip the day returned to. The report
    // kept may be null, when the window had shown none before.
    const Shown before = *std::exchange(m_shownBeforeFirstRows, std::nullopt);
    m_day = before.day;
    m_view->setReport(before.report);
    m_outputs->setShown(before.report, before.day);
    m_dayClosing->setDay(before.day);
    readDayNotices();
    updatePageControls();
}

QString ReportWindow::closedNotice() const
{
    return m_dayClosing->closedNotice();
}

void ReportWindow::showNotice(const QString &text)
{
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
}

QString ReportWindow::soldTwiceNotice() const
{
    // isHidden tells of this label alone, so the text is given even while the window is not on
    // screen, where isVisible would be false.
    return m_soldTwiceNotice->isHidden() ? QString() : m_soldTwiceNotice->text();
}

// read runs on the worker's thread with a connection and the day; say makes the text on the
// window's thread, where an empty text means no notice. readingsAsked is kept by reference until
// the answer comes, so it must be a member of the window and one of its own for each notice.
template <typename Read, typename Say>
void ReportWindow::readLookNotice(QLabel *notice, int &readingsAsked, Read read, Say say)
{
    const int reading = ++readingsAsked;
    // Cleared before the checks below, so an old day's notice goes even when nothing is read for
    // the new one.
    notice->clear();
    notice->hide();
    LaporanDataEnvironment *environment = m_outputs->dataEnvironment();
    // First rows leave m_day on the day coming, whose stays are not read yet.
    if (!environment || !m_day.isValid() || m_shownBeforeFirstRows)
        return;
    environment->worker().ask(
        this, [read, day = m_day](Connection &connection) { return read(openedWindowConnection(connection), day); },
        [this, notice, &readingsAsked, reading, say](auto answer) {
            if (reading != readingsAsked)
                return;  // another day is shown meanwhile
            runShowingFailure(this, [&] {
                const QString text = say(answer.take());
                if (text.isEmpty())
                    return;
                notice->setText(text);
                notice->show();
            });
        });
}

void ReportWindow::readDayNotices()
{
    // Two requests with a counter each, so one failing does not hold back the other's notice.
    readLookNotice(m_soldTwiceNotice, m_soldTwiceReadingsAsked, &roomsSoldTwiceOn,
                   [](const std::vector<RoomSoldTwice> &rooms) {
                       if (rooms.empty())
                           return QString();
                       return tr("A room is sold twice for the same night: %1. Look at these bills before the day "
                                 "is closed.")
                           .arg(roomsSoldTwiceText(rooms, speechLocale()));
                   });
    readLookNotice(m_unpaidNotice, m_unpaidReadingsAsked, &selectOwedBills,
                   [](const std::vector<OwedBill> &bills) { return unpaidBillsText(unpaidBillsOf(bills)); });
}

QString ReportWindow::unpaidNotice() const
{
    return m_unpaidNotice->isHidden() ? QString() : m_unpaidNotice->text();
}

bool ReportWindow::hasReport() const
{
    return m_view->report() != nullptr;
}

bool ReportWindow::hasWholeReport() const
{
    return hasReport() && m_view->report()->hasAllRows();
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
        // Without it a shrinking range would change the value and turn the page: with page 9 shown
        // and 4 pages left, the box would jump to 4 and send that on.
        const QSignalBlocker blocker(m_pageNumber);
        // No pages give the range 0 to 0, twelve give 1 to 12.
        m_pageNumber->setRange(std::min(1, count), count);
        m_pageNumber->setValue(page + 1);
    }
    m_pageNumber->setEnabled(count > 1);
    // Until the last rows are in, the number of pages is not known.
    const bool whole = !hasReport() || hasWholeReport();
    m_pageCountLabel->setText(whole ? QStringLiteral(" / %1 ").arg(count) : QStringLiteral(" / \u2026 "));
    m_actions.firstPage->setEnabled(page > 0);
    m_actions.previousPage->setEnabled(page > 0);
    m_actions.nextPage->setEnabled(page + 1 < count);
    // While rows still come, the last page known is not the report's last.
    m_actions.lastPage->setEnabled(whole && page + 1 < count);
    for (QAction *output : {m_actions.print, m_actions.exportToPdf, m_actions.exportToXlsx, m_actions.exportToCsv})
        output->setEnabled(count > 0 && whole);
    // These take a date and no rows from this window, so they work without a report on screen.
    const bool withData = m_outputs->dataEnvironment() != nullptr;
    m_actions.exportDays->setEnabled(withData);
    m_actions.month->setEnabled(withData);
    m_actions.monthTax->setEnabled(withData);
    m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(m_view->zoom() * 100)));
}

void ReportWindow::print()
{
    if (!hasWholeReport())
        return;
    // The job owns the printer: the print dialog sets it up here, the
    // worker prints on it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // Before the dialog, so that the clerk starts from the report's own page layout and may change
    // it there.
    printer->setPageLayout(defaultReportPageLayout());
    printer->setDocName(windowTitle());
    QPrintDialog dialog(printer.get(), this);
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_outputs->print(std::move(printer), tr("Printing the report of %1").arg(shownDayName()));
}

QString ReportWindow::shownDayName() const
{
    return m_day.isValid() ? speechLocale().toString(m_day, QLocale::LongFormat) : windowTitle();
}

void ReportWindow::exportShownDayAs(FileKind kind)
{
    if (!hasWholeReport())
        return;
    // Named by its day, so that each day's file is a file of its own.
    const QString fileName = chooseSaveFile(this, kind, QStringLiteral("Laporan %1").arg(m_day.toString(Qt::ISODate)));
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
    if (!m_outputs->dataEnvironment())
        return;
    // The dialog starts as one day, the shown one or else today.
    const QDate shown = m_day.isValid() ? m_day : QDate::currentDate();
    ExportDaysDialog dialog(shown, shown, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // PDF can't come out of this choice, which fits ReportOutputs::exportDaysTo, as that does
    // nothing for PDF.
    const FileKind kind = dialog.format() == ExportDaysDialog::Format::Xlsx ? FileKind::Xlsx : FileKind::Csv;
    const QString fileName = chooseSaveFile(
        this, kind,
        QStringLiteral("Laporan %1 - %2").arg(dialog.from().toString(Qt::ISODate), dialog.to().toString(Qt::ISODate)));
    if (!fileName.isEmpty())
        exportDaysTo(dialog.from(), dialog.to(), kind, fileName);
}

void ReportWindow::showMonth()
{
    if (!m_outputs->dataEnvironment())
        return;
    // Made without a parent and kept, so it is a window of its own and mayClose has to ask it
    // separately.
    if (!m_month)
        m_month = std::make_unique<MonthWindow>();
    m_month->showMonth(m_day.isValid() ? m_day : QDate::currentDate());
    bringToFront(*m_month);
}

void ReportWindow::showMonthTax()
{
    if (!m_outputs->dataEnvironment())
        return;
    if (!m_month)
        m_month = std::make_unique<MonthWindow>();
    m_month->showMonthTax(m_day.isValid() ? m_day : QDate::currentDate());
}

void ReportWindow::exportShownDayTo(FileKind kind, const QString &fileName)
{
    m_outputs->exportShownDayTo(
        kind, fileName, tr("Exporting the report of %1 to %2").arg(shownDayName(), ReportOutputs::kindName(kind)));
}

void ReportWindow::exportDaysTo(QDate from, QDate to, FileKind kind, const QString &fileName)
{
    const QLocale speech = speechLocale();
    const QString range
        = tr("%1 to %2").arg(speech.toString(from, QLocale::LongFormat), speech.toString(to, QLocale::LongFormat));
    m_outputs->exportDaysTo(from, to, kind, fileName,
                            tr("Exporting the reports of %1 to %2").arg(range, ReportOutputs::kindName(kind)));
}

bool ReportWindow::mayClose(QWidget *closing)
{
    // The month window is asked only after this window's jobs agree, so a refusal ends the
    // questions.
    return m_outputs->jobs()->mayClose(closing) && (!m_month || m_month->mayClose(closing));
}

void ReportWindow::closeEvent(QCloseEvent *event)
{
    if (!mayClose(this)) {
        // Ignoring the event keeps the window open and leaves its running jobs alone.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
