/*
 * Reads a month's income, closed days and nights on a worker and shows them as a summary, a chart
 * and a table, which can be printed or exported. A reading runs from showMonth() to the worker's
 * connection and back to showReading(), which fills the month's fields first and then has the
 * summary, the chart and the table made from them. m_days and m_nights are walked with one index,
 * so they must cover the same days in the same order. page() copies what is shown, so that a
 * background job does not depend on fields a later reading replaces.
 */
#include "month/monthwindow.h"
#include "month/monthpage.h"
#include "month/monthtaxwindow.h"

#include "close/closestatements.h"
#include "db/desk.h"
#include "stays/staystatements.h"

#include "bandreport/reportformat.h"
#include "month/amountaxis.h"
#include "month/monthtoolbar.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"
#include "ui/language.h"
#include "ui/savefile.h"
#include "ui/serverwait.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <optional>

namespace {

// Fixed, so that the titles, headings and summary that also go to paper name the month in
// Indonesian whatever language the clerk uses.
const QLocale Indonesian(QLocale::Indonesian, QLocale::Indonesia);

// A bar's height or an axis mark's place: the exact amount as the nearest
// double. Only for drawing; every amount shown as text, the axis's labels
// too, is formatted from the exact value.
qreal barHeight(Amount total)
{
    return total.toDecimalText().toDouble();
}

QString monthName(QDate first)
{
    return Indonesian.toString(first, QStringLiteral("MMMM yyyy"));
}

// The month in the clerk's language, for the window's own texts.
QString spokenMonthName(QDate first)
{
    return speechLocale().toString(first, QStringLiteral("MMMM yyyy"));
}

}  // namespace

// A month as read: its days' income, its closed days and its nights.
struct MonthWindow::Reading
{
    QDate first;
    std::vector<DayIncome> days;
    // Holds the closed dates alone, so a day is looked up here by its date, while nights are
    // matched to days by index.
    std::vector<QDate> closed;
    std::vector<NightOccupancy> nights;
};

MonthWindow::MonthWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_worker(new DatabaseWorker(this))
    , m_month(new QDateEdit(this))
    , m_summary(new QLabel(this))
    , m_openDays(new QLabel(this))
    , m_soldTwice(new QLabel(this))
    , m_chart(new QChart())
    , m_chartView(new QChartView(m_chart, this))
    , m_table(new QTableWidget(this))
    , m_jobs(new JobRunner(this))
{
    setObjectName(QStringLiteral("Bulanan"));
    m_worker->setObjectName(QStringLiteral("BulananWorker"));
    new ServerWait(this, m_worker, QStringLiteral("Bulanan"));
    const MonthToolBar toolBar = addMonthToolBar(*this, QStringLiteral("Bulanan"), m_month,
                                                 QStringLiteral("PrintMonth"), QStringLiteral("ExportMonthToPdf"));
    // Takes the toolbar's actions, so it can only be made after addMonthToolBar(); the picker and
    // the paging actions reach showMonth() through it.
    m_paging = new MonthPaging(
        toolBar, m_month, [this](QDate dayInMonth) { showMonth(dayInMonth); }, this);
    QToolBar *bar = toolBar.bar;
    bar->addSeparator();
    QAction *tax = bar->addAction(QStringLiteral("Rekap Pajak Bulanan"));
    tax->setObjectName(QStringLiteral("RekapPajakBulanan"));
    tax->setShortcut(MonthTaxShortcut);

    m_summary->setObjectName(QStringLiteral("MonthSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_summary->setMargin(6);
    m_openDays->setObjectName(QStringLiteral("MonthOpenDays"));
    m_openDays->setTextFormat(Qt::PlainText);
    m_openDays->setWordWrap(true);
    m_openDays->setMargin(6);
    m_soldTwice->setObjectName(QStringLiteral("MonthSoldTwice"));
    m_soldTwice->setTextFormat(Qt::PlainText);
    m_soldTwice->setWordWrap(true);
    m_soldTwice->setMargin(6);
    // Hidden until a reading finds a night with a room sold twice.
    m_soldTwice->hide();
    m_chartView->setObjectName(QStringLiteral("MonthChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(260);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_table->setObjectName(QStringLiteral("MonthTable"));
    const QStringList titles = monthColumnTitles();
    // Set once, here: each row built by showTable() has to bring this many cells, in the order of
    // these titles.
    m_table->setColumnCount(int(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The day's name whole on one line; the figures share the rest.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->addWidget(m_summary);
    column->addWidget(m_chartView, 3);
    column->addWidget(m_openDays);
    column->addWidget(m_soldTwice);
    column->addWidget(m_table, 2);
    setCentralWidget(central);
    resize(900, 760);

    connect(toolBar.print, &QAction::triggered, this, &MonthWindow::print);
    connect(toolBar.exportPdf, &QAction::triggered, this, &MonthWindow::exportToPdf);
    // Before a month is shown m_first is invalid, and the picker's date is taken instead.
    connect(tax, &QAction::triggered, this, [this] { showMonthTax(m_first.isValid() ? m_first : m_month->date()); });
}

// Defined here, where MonthTaxWindow is a complete type: the header only declares it, and the
// unique_ptr m_tax cannot delete an incomplete type.
MonthWindow::~MonthWindow() = default;

void MonthWindow::showMonth(QDate dayInMonth)
{
    // begin() comes first: it raises the number that reading() then returns, and the answer is
    // later checked against that number.
    const QDate first = m_paging->begin(dayInMonth);
    const int reading = m_paging->reading();
    m_worker->ask(
        [first](Connection &connection) {
            openedWindowConnection(connection);
            // The day before the next month's first, whatever the month's length: 1 February 2024
            // gives 29 February 2024.
            const QDate last = first.addMonths(1).addDays(-1);
            // The :: picks the free function; inside the class a plain closedDays would find the
            // member that returns m_closed.
            Reading month{first, monthIncome(connection, first.year(), first.month()),
                          ::closedDays(connection, first, last), nightsOccupancy(connection, first, last)};
            // An overflowing month fails here, before anything changes.
            monthTotal(month.days);
            // Both sums are dropped here; summary() adds the same figures up again when the month
            // is shown.
            addedUp(month.nights);
            return month;
        },
        [this, reading](Caught<Reading> month) {
            // A failure is shown even for an overtaken reading, a month only for the latest one.
            if (month.failure())
                showFailure(this, *month.failure());
            else if (m_paging->isLatest(reading))
                showReading(month.take());
            // Comes after showReading(), so that m_first is already the new month; after a failure
            // it is still the old one, or invalid if none was shown.
            m_paging->answered(reading, month.failure().has_value(), m_first);
        });
}

void MonthWindow::showReading(Reading month)
{
    // Both ends start from a default Amount, not from the first day's total, so the axis takes
    // that value in even when each day lies above it.
    Amount lowest;
    Amount highest;
    for (const DayIncome &day : month.days) {
        lowest = std::min(lowest, day.total);
        highest = std::max(highest, day.total);
    }
    const std::vector<Amount> marks = amountAxisMarks(lowest, highest);  // throws before anything changes
    m_first = month.first;
    m_days = std::move(month.days);
    m_closed = std::move(month.closed);
    m_nights = std::move(month.nights);
    // summary(), showChart() and showTable() read the fields, so they can only follow the moves
    // above.
    m_summary->setText(summary());
    QStringList open;
    QStringList soldTwice;
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const DayIncome &day = m_days[i];
        // The binary search relies on m_closed being in ascending order. A day without bills is
        // not listed: with bills on the 3rd, 4th and 5th and only the 4th closed, the label names
        // 3 and 5.
        if (day.bills > 0 && !std::binary_search(m_closed.cbegin(), m_closed.cend(), day.day))
            open << QString::number(day.day.day());
        if (!m_nights[i].soldTwice.empty())
            soldTwice << QString::number(day.day.day());
    }
    // The list is also empty for a month without bills, which then gets the same sentence.
    m_openDays->setText(open.isEmpty() ? QStringLiteral("Semua hari bertagihan bulan ini sudah ditutup")
                                       : QStringLiteral("Hari bertagihan yang belum ditutup (%1): %2")
                                             .arg(open.size())
                                             .arg(open.join(QStringLiteral(", "))));
    m_soldTwice->setText(tr("Nights with a room sold twice (marked %1 after the rooms occupied): %2")
                             .arg(SoldTwiceMark.trimmed(), soldTwice.join(QStringLiteral(", "))));
    m_soldTwice->setVisible(!soldTwice.isEmpty());
    showChart(marks);
    showTable();
}

void MonthWindow::showChart(const std::vector<Amount> &marks)
{
    auto *bars = new QBarSet(QStringLiteral("Pendapatan"));
    auto *occupancy = new QLineSeries();
    occupancy->setName(QStringLiteral("Hunian"));
    QStringList categories;
    // The index is also the horizontal place: a bar category axis puts category i at value i, so
    // each point of the line falls on the middle of its day's bar. A figure of 755 tenths is drawn
    // at 75.5, and a night without a percentage at 0.
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        *bars << barHeight(m_days[i].total);
        // A tenth of a percent as the nearest double, only for drawing.
        occupancy->append(qreal(i), qreal(occupancyTenthsOfPercent(m_nights[i].figures).value_or(0)) / 10);
        categories << QString::number(m_days[i].day.day());
    }
    // The old series are deleted by the chart itself; the axes need the loop. axes() returns a
    // list of its own, so removing an axis does not disturb the iteration.
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);  // gives the axis back to us
        delete axis;
    }
    auto *series = new QBarSeries();
    // Ownership passes on from here: the set to its series, and the series and axes to the chart,
    // where the next call finds them to remove.
    series->append(bars);
    m_chart->addSeries(series);
    m_chart->addSeries(occupancy);
    m_chart->setTitle(QStringLiteral("Pendapatan Harian dan Hunian, %1").arg(monthName(m_first)));
    auto *dayAxis = new QBarCategoryAxis();
    dayAxis->append(categories);
    QFont dayFont = dayAxis->labelsFont();
    dayFont.setPointSizeF(dayFont.pointSizeF() * 0.75);  // two digits under every bar
    dayAxis->setLabelsFont(dayFont);
    // The occupancy on its own axis at the right: a percentage and an amount
    // share no scale.
    auto *percentAxis = new QValueAxis();
    percentAxis->setRange(0, 100);
    // Six ticks from 0 to 100 put a label at every 20 percent.
    percentAxis->setTickCount(6);
    percentAxis->setLabelFormat(QStringLiteral("%d%%"));
    // Amounts as the report prints them (Rp1.500.000), which a value axis's
    // number format cannot group: each mark is a category labelled at its value.
    auto *amountAxis = new QCategoryAxis();
    amountAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // There must be at least one mark, and the marks must rise, since QCategoryAxis ignores a
    // category that does not end above the one before. The first category begins and ends at the
    // first mark, which puts its label at the foot of the axis.
    amountAxis->setStartValue(barHeight(marks.front()));
    for (const Amount mark : marks)
        amountAxis->append(formatReportAmount(mark), barHeight(mark));
    m_chart->addAxis(dayAxis, Qt::AlignBottom);
    m_chart->addAxis(percentAxis, Qt::AlignRight);
    m_chart->addAxis(amountAxis, Qt::AlignLeft);
    // An axis can be attached only once it and the series are both in the chart. The two series
    // share the day axis, and each has a vertical axis of its own.
    series->attachAxis(dayAxis);
    series->attachAxis(amountAxis);
    occupancy->attachAxis(dayAxis);
    occupancy->attachAxis(percentAxis);
    // Set last, over whatever range attaching gave the axis: marks of 0, 1.000.000 and 2.000.000
    // make it run exactly from 0 to 2.000.000.
    amountAxis->setRange(barHeight(marks.front()), barHeight(marks.back()));
}

void MonthWindow::showTable()
{
    const QLocale speech = speechLocale();
    // Going from a month of 31 days to one of 30 drops the last row with its items; the cells that
    // remain are replaced below.
    m_table->setRowCount(int(m_days.size()));
    for (int row = 0; row < int(m_days.size()); ++row) {
        const DayIncome &day = m_days[std::size_t(row)];
        const NightOccupancy &night = m_nights[std::size_t(row)];
        QString date = monthDayName(day.day);
        if (std::binary_search(m_closed.cbegin(), m_closed.cend(), day.day))
            date += QStringLiteral(" (ditutup)");
        const QStringList cells = QStringList{date, QString::number(day.bills), formatReportAmount(day.total)}
                                  + nightCells(night);
        const QString soldTwice = night.soldTwice.empty()
                                      ? QString()
                                      : tr("Sold twice: %1").arg(roomsSoldTwiceText(night.soldTwice, speech));
        for (int column = 0; column < int(cells.size()); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(soldTwice);
            // The table takes the item over and deletes the one it had in that cell.
            m_table->setItem(row, column, item);
        }
    }
}

// Worked out afresh from the fields at each call, for the label and for the page alike, so that
// window and paper carry the same text. m_first, m_days and m_nights have to belong to one month
// by then.
QString MonthWindow::summary() const
{
    QString text
        = QStringLiteral("Total Pendapatan %1: %2").arg(monthName(m_first), formatReportAmount(monthTotal(m_days)));
    if (const std::optional<DayIncome> busiest = busiestDay(m_days)) {
        text += QStringLiteral("\nHari tersibuk: %1, %2 tagihan, %3")
                    .arg(monthDayName(busiest->day))
                    .arg(busiest->bills)
                    .arg(formatReportAmount(busiest->total));
    } else {
        text += QStringLiteral("\nTidak ada tagihan bulan ini");
    }
    // The month's percentage, ADR and RevPAR come from the nights added up, not from an average of
    // the nightly figures.
    const Occupancy month = addedUp(m_nights);
    // Each arg() fills the lowest markers still left, so the calls have to keep the order of %1 to
    // %6.
    text += QStringLiteral("\nHunian %1: %2 (%3 dari %4 kamar-malam terisi), ADR %5, RevPAR %6")
                .arg(monthName(m_first), formatOccupancy(occupancyTenthsOfPercent(month)))
                .arg(month.occupied)
                .arg(month.rooms)
                .arg(formatOptionalAmount(averageDailyRate(month)),
                     formatOptionalAmount(revenuePerAvailableRoom(month)));
    return text;
}

// Serves as the page's title, as the print job's name and as the title handed to the save dialog.
QString MonthWindow::title() const
{
    return QStringLiteral("Laporan Pendapatan Bulanan %1").arg(monthName(m_first));
}

std::shared_ptr<const MonthPage> MonthWindow::page() const
{
    auto page = std::make_shared<MonthPage>();
    page->title = title();
    page->heading = QStringLiteral("Laporan Pendapatan Bulanan, %1").arg(monthName(m_first));
    page->summary = summary();
    page->days = m_days;
    page->nights = m_nights;
    // The chart is a scene of the window's thread: it is drawn here, at the
    // paper's resolution, and the worker draws the picture.
    const QRectF scene = m_chart->sceneBoundingRect();
    // An empty scene leaves the page without a picture, and the check keeps the division below
    // from a zero width.
    if (scene.width() > 0 && scene.height() > 0) {
        const int width = monthChartPictureWidth();
        // The height keeps the scene's proportions: at a picture width of 2000, a scene of 900 by
        // 300 gives 666, the fraction cut off.
        QImage chart(width, int(width * scene.height() / scene.width()), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and antialiased edges blend with what lies under
        // them.
        chart.fill(Qt::white);
        QPainter painter(&chart);
        painter.setRenderHint(QPainter::Antialiasing);
        m_chart->scene()->render(&painter, QRectF(chart.rect()), scene);
        // The painter has to let go of the image before the image is moved into the page.
        painter.end();
        page->chart = std::move(chart);
    }
    return page;
}

void MonthWindow::print()
{
    // Shared with the job, which goes on printing after this function has returned.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(defaultReportPageLayout());
    printer->setDocName(title());
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // page() and monthDocument() run while the capture is made, on the window's thread and after
    // the dialog is accepted; the job then works from that document alone.
    m_jobs->start(tr("Printing the month %1").arg(spokenMonthName(m_first)),
                  [printer, document = monthDocument(page(), objectName())](const WorkProgress &progress) {
                      return printPages(document, *printer, progress);
                  });
}

void MonthWindow::exportToPdf()
{
    const QString fileName = chooseSaveFile(this, SavedFileKind::Pdf, title());
    if (!fileName.isEmpty())
        exportTo(fileName);
}

void MonthWindow::exportTo(const QString &fileName)
{
    // As in print(), the document is built before the job starts, so a month shown meanwhile does
    // not change the file.
    m_jobs->start(
        tr("Exporting the month %1 to PDF").arg(spokenMonthName(m_first)),
        [fileName, document = monthDocument(page(), objectName())](const WorkProgress &progress) {
            return exportPagesToPdf(document, fileName, defaultReportPageLayout(), progress);
        },
        {}, fileName);
}

void MonthWindow::showMonthTax(QDate dayInMonth)
{
    // Made without a parent, so it is a top-level window; m_tax owns it and keeps it for the next
    // call.
    if (!m_tax)
        m_tax = std::make_unique<MonthTaxWindow>();
    // This only asks for the month, so the window comes to the front without waiting for the
    // answer.
    m_tax->showMonth(dayInMonth);
    bringToFront(*m_tax);
}

bool MonthWindow::mayClose(QWidget *closing)
{
    // Stops at the first refusal: the tax window's jobs are asked only when this window's agree,
    // and only if that window was ever made.
    return m_jobs->mayClose(closing) && (!m_tax || m_tax->jobs()->mayClose(closing));
}

void MonthWindow::closeEvent(QCloseEvent *event)
{
    // Asks this window's jobs alone, unlike MonthWindow::mayClose(): the tax window is a separate
    // one with a closeEvent of its own. Ignoring the event keeps this window open.
    if (!m_jobs->mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
