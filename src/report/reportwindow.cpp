/*
 * Shows a rendered report one page at a time in a window with a tool bar, prints it and writes it
 * to a PDF file. The page view holds the current page and the zoom: the buttons and the spin box
 * ask it to change, and its signals bring the controls up to date. setReport() builds a renderer
 * from the rows and hands it to the view, where print() and exportToPdf() fetch it again. Without
 * a report those two return at once. Their long work goes through runShowingFailure(), which puts
 * up the wait cursor and shows a Failure once the cursor is back.
 */
#include "report/reportwindow.h"

#include "db/failure.h"
#include "ui/failuremessage.h"
#include "report/reportpageview.h"
#include "report/reportrenderer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include <cmath>
#include <optional>

namespace {

// Where the launch's date heading goes.
constexpr QStringView DateHeadingSection = u"HeaderSection";
constexpr QStringView DateHeadingControl = u"TanggalLabel";

// One step in and one step out cancel each other: 100% goes to 125% and back to 100%.
constexpr qreal ZoomStep = 1.25;

// SP_CustomBase stands for "no icon" here, and an empty shortcut for "none". With a shortcut, the
// tool tip gets it in brackets, in the platform's own spelling, as in "First Page (Ctrl+Home)".
QAction *addToolBarAction(QToolBar *bar, const QString &objectName, const QString &text, const QKeySequence &shortcut,
                   QStyle::StandardPixmap icon = QStyle::SP_CustomBase)
{
    QAction *action = bar->addAction(text);
    // updatePageControls() finds the actions by these names.
    action->setObjectName(objectName);
    action->setToolTip(shortcut.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (icon != QStyle::SP_CustomBase)
        action->setIcon(bar->style()->standardIcon(icon));
    return action;
}

}  // namespace

// The widgets get the window as their parent, which owns and deletes them. The members are plain
// pointers for reaching them.
ReportWindow::ReportWindow(const ReportLayout &layout, QWidget *parent)
    : QMainWindow(parent)
    , m_layout(layout)
    , m_view(new ReportPageView(this))
    , m_pageNumber(new QSpinBox(this))
    , m_pageCountLabel(new QLabel(this))
    , m_zoomLabel(new QLabel(this))
{
    setObjectName(layout.settings.name.toString());
    setWindowTitle(layout.settings.caption.toString());
    m_view->setObjectName(QStringLiteral("ReportPageView"));
    setCentralWidget(m_view);

    QToolBar *bar = addToolBar(QStringLiteral("Report"));
    bar->setObjectName(QStringLiteral("ReportToolBar"));
    bar->setMovable(false);
    bar->setFocusPolicy(Qt::NoFocus);
    QAction *first = addToolBarAction(bar, QStringLiteral("FirstPage"), tr("First Page"), QKeySequence(Qt::CTRL | Qt::Key_Home),
                               QStyle::SP_MediaSkipBackward);
    // Previous and next have no shortcut of their own, so their tool tips show the text alone.
    QAction *previous = addToolBarAction(bar, QStringLiteral("PreviousPage"), tr("Previous Page"), {}, QStyle::SP_ArrowLeft);
    m_pageNumber->setObjectName(QStringLiteral("PageNumber"));
    // A typed number counts when it is entered or the box loses the focus: typing 12 does not show
    // page 1 on the way.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setAccelerated(true);
    bar->addWidget(m_pageNumber);
    bar->addWidget(m_pageCountLabel);
    QAction *next = addToolBarAction(bar, QStringLiteral("NextPage"), tr("Next Page"), {}, QStyle::SP_ArrowRight);
    QAction *last = addToolBarAction(bar, QStringLiteral("LastPage"), tr("Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End),
                              QStyle::SP_MediaSkipForward);
    bar->addSeparator();
    QAction *zoomOut = addToolBarAction(bar, QStringLiteral("ZoomOut"), tr("Zoom Out"), QKeySequence::ZoomOut);
    QAction *zoomIn = addToolBarAction(bar, QStringLiteral("ZoomIn"), tr("Zoom In"), QKeySequence::ZoomIn);
    QAction *fitWidth = addToolBarAction(bar, QStringLiteral("FitWidth"), tr("Fit Width"), QKeySequence(Qt::CTRL | Qt::Key_0));
    // Room for a wide text is kept from the start, so the bar does not shift as the zoom goes from
    // "80%" to "125%".
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral(" 400% ")));
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_zoomLabel);
    bar->addSeparator();
    QAction *print = addToolBarAction(bar, QStringLiteral("Print"), tr("Print..."), QKeySequence::Print);
    QAction *exportPdf = addToolBarAction(bar, QStringLiteral("ExportToPdf"), tr("Export to PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E));

    connect(first, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(0); });
    // On the first page this would ask for page -1, but updatePageControls() has the action
    // disabled there; the last page and "NextPage" are handled alike.
    connect(previous, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    connect(next, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    connect(last, &QAction::triggered, m_view, [this] { m_view->setCurrentPage(m_view->pageCount() - 1); });
    // The box counts from 1, the view from 0.
    connect(m_pageNumber, &QSpinBox::valueChanged, m_view, [this](int number) { m_view->setCurrentPage(number - 1); });
    // Whatever changes the page, be it a button, the box or the view itself, the controls follow
    // from this one signal.
    connect(m_view, &ReportPageView::currentPageChanged, this, &ReportWindow::updatePageControls);
    connect(zoomIn, &QAction::triggered, m_view, [this] { m_view->setZoom(m_view->zoom() * ZoomStep); });
    connect(zoomOut, &QAction::triggered, m_view, [this] { m_view->setZoom(m_view->zoom() / ZoomStep); });
    connect(fitWidth, &QAction::triggered, m_view, &ReportPageView::fitWidth);
    connect(m_view, &ReportPageView::zoomChanged, this, [this](qreal zoom) {
        m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(zoom * 100)));
    });
    connect(print, &QAction::triggered, this, &ReportWindow::print);
    connect(exportPdf, &QAction::triggered, this, &ReportWindow::exportToPdf);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The client area when first shown, from twips at the screen's resolution.
    resize(int(std::lround(layout.settings.windowClientWidth * logicalDpiX() / 1440.0)),
           int(std::lround(layout.settings.windowClientHeight * logicalDpiY() / 1440.0)));
    m_view->setFocus();
    // Sets the buttons and labels for the state before a report is there, as no signal has come
    // yet.
    updatePageControls();
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::setReport(RowSet rows, const QString &dateHeading)
{
    // Built and captioned in a local variable first: if either step throws, the view has not been
    // touched.
    auto report = std::make_shared<ReportRenderer>(m_layout, std::move(rows));
    report->setCaption(DateHeadingSection, DateHeadingControl, dateHeading);
    m_view->setReport(std::move(report));
    // Called directly, since a new report can have another page count while the current page stays
    // the same number.
    updatePageControls();
}

int ReportWindow::pageCount() const
{
    return m_view->pageCount();
}

int ReportWindow::currentPage() const
{
    return m_view->currentPage();
}

// Reads the state from the view each time, so it may be called at any moment and as often as
// needed. With 5 pages and page index 2, the box gets the range 1 to 5 and the value 3, and all
// four page buttons are enabled.
void ReportWindow::updatePageControls()
{
    const int count = m_view->pageCount();
    const int page = m_view->currentPage();
    {
        // Without the blocker, a changed range or value would emit valueChanged and send the view
        // to a page nobody chose.
        const QSignalBlocker blocker(m_pageNumber);
        // With no pages the range is 0 to 0, not the reversed 1 to 0.
        m_pageNumber->setRange(std::min(1, count), count);
        m_pageNumber->setValue(page + 1);
    }
    m_pageNumber->setEnabled(count > 1);
    m_pageCountLabel->setText(QStringLiteral(" / %1 ").arg(count));
    // The names must match those given in the constructor, as the results are used without a check
    // for null.
    findChild<QAction *>(QStringLiteral("FirstPage"))->setEnabled(page > 0);
    findChild<QAction *>(QStringLiteral("PreviousPage"))->setEnabled(page > 0);
    // On the last of 5 pages the index is 4, and 5 < 5 turns both actions off.
    findChild<QAction *>(QStringLiteral("NextPage"))->setEnabled(page + 1 < count);
    findChild<QAction *>(QStringLiteral("LastPage"))->setEnabled(page + 1 < count);
    findChild<QAction *>(QStringLiteral("Print"))->setEnabled(count > 0);
    findChild<QAction *>(QStringLiteral("ExportToPdf"))->setEnabled(count > 0);
    m_zoomLabel->setText(QStringLiteral("%1%").arg(std::lround(m_view->zoom() * 100)));
}

void ReportWindow::print()
{
    const ReportRenderer *report = m_view->report();
    if (!report)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is made, so the dialog starts from the report's own page layout.
    printer.setPageLayout(defaultReportPageLayout());
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    // Page numbers in the dialog count from 1, and a range beyond the report's last page cannot be
    // chosen.
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog has closed by now, so the wait cursor covers just the printing.
    runShowingFailure([&] { printReport(*report, printer); });
}

void ReportWindow::exportToPdf()
{
    const ReportRenderer *report = m_view->report();
    if (!report)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString fileName = QFileDialog::getSaveFileName(this, tr("Export to PDF"),
                                                    QDir(folder).filePath(windowTitle() + QStringLiteral(".pdf")),
                                                    tr("PDF files (*.pdf)"));
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    // "income" becomes "income.pdf", while a name that already has a suffix is kept as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    runShowingFailure([&] { exportReportToPdf(*report, fileName); });
}

void ReportWindow::runShowingFailure(const std::function<void()> &step)
{
    // The failure is kept until the cursor is restored: shown inside the catch block, its message
    // would appear under the wait cursor.
    std::optional<Failure> failure;
    // Override cursors form a stack, so this call needs its matching restoreOverrideCursor()
    // below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        step();
    } catch (const Failure &caught) {
        failure = caught;
    }
    QApplication::restoreOverrideCursor();
    if (failure)
        showFailure(this, *failure);
}
