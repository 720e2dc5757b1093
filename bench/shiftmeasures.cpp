// "Laporan Shift" of a shift of 2,000 payments: read, laid out and its first
// page drawn, as the window shows it; and the whole page to PDF.
#include "benchday.h"
#include "measures.h"
#include "projectscripts.h"

#include "bandreport/pageddocument.h"
#include "bandreport/reportpagination.h"
#include "bandreport/reportrenderer.h"
#include "db/connection.h"
#include "db/desk.h"
#include "shift/shiftpage.h"
#include "shift/shiftstatements.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// The SQL in removeBenchShifts, seedShift and measureShiftPage spells this name out instead of
// using the constant, so a new name has to be entered there as well, or the clean-up misses its
// rows.
const QString BenchClerk = QStringLiteral("bench_kasir");
const QString BenchPassword = QStringLiteral("bench-kasir-sandi");

// The benchmark's shifts and payments gone (the rules that keep closed
// shifts dropped for it, then made again from sql/shift.sql).
void removeBenchShifts()
{
    // Payments are found by the check-out date 2099-01-01, which seedShift gives to each payment
    // it adds, and shifts by the clerk's name. "if exists" lets this run again after a run that
    // stopped with the triggers already dropped.
    administerHotel(QStringLiteral(
        "drop trigger if exists shift_tetap_delete; drop trigger if exists shiftterbuka_dari_prosedur_delete; "
        "drop trigger if exists pembayaran_shift_tetap_delete; "
        "delete from pembayaran where tanggalcekout = '2099-01-01'; "
        "delete from shiftterbuka where kasir = 'bench_kasir'; delete from shift where kasir = 'bench_kasir'"));
    QFile rules(QStringLiteral(FRONTDESK_SOURCE_DIR "/sql/shift.sql"));
    QProcess client;
    startScript(client, QStringLiteral("db"), {QStringLiteral("sql"), QStringLiteral("hotel")});
    // Until this client has finished, the database is without the dropped triggers, so a failure
    // here throws instead of letting the measurement go on.
    if (!rules.open(QIODevice::ReadOnly) || !client.waitForStarted())
        throw std::runtime_error("sql/shift.sql could not be applied again");
    client.write(rules.readAll());
    // Tells the client that its input has ended; while the channel is open it could go on waiting
    // for more SQL until the 60 seconds are over.
    client.closeWriteChannel();
    if (!client.waitForFinished(60000) || client.exitCode() != 0)
        throw std::runtime_error("sql/shift.sql could not be applied again");
}

// A closed shift of that many payments, by the benchmark's clerk at the
// program's own desk; its number.
qint64 seedShift(int payments)
{
    // Clears an account left by an interrupted run, under both host names, so that add-clerk
    // starts from nothing.
    administerHotel(QStringLiteral("drop user if exists 'bench_kasir'@'localhost', 'bench_kasir'@'%'; "
                                   "delete from akunkasir where nama = 'bench_kasir'"));
    QProcess script;
    startScript(script, QStringLiteral("db"), {QStringLiteral("add-clerk"), BenchClerk, QStringLiteral("--password")});
    // The password goes in on standard input, ended by a newline, and so stays out of the
    // process's argument list.
    script.write((BenchPassword + u'\n').toUtf8());
    script.closeWriteChannel();
    if (!script.waitForFinished(60000) || script.exitCode() != 0)
        throw std::runtime_error("scripts/db add-clerk failed");
    Connection desk;
    openWindowConnection(desk);
    Connection clerk;
    QString password = BenchPassword;
    openClerkConnection(clerk, BenchClerk, password);
    const qint64 id = openShift(clerk, signInTicket(desk), Amount::fromUnits(1000000));
    static const QStringList methods{QStringLiteral("tunai"), QStringLiteral("debit"), QStringLiteral("qris"),
                                     QStringLiteral("transfer")};
    // For i = 0 this adds number 9900000000000000, tunai, -25000; for i = 1 it ends in 1, debit,
    // 150001. Every seventh amount is negative, which makes 286 of 2,000, and the methods take
    // turns in fours.
    for (int i = 0; i < payments; ++i)
        clerk.execute(QStringLiteral("{ CALL bayar_tambah(?, '2099-01-01', ?, ?, ?, NULL) }"),
                      {QStringLiteral("99%1").arg(i, 14, 10, QLatin1Char('0')), methods[i % methods.size()],
                       QString::number(i % 7 == 0 ? -25000 : 150000 + i), QStringLiteral("REF-%1").arg(i)});
    closeShift(clerk, Amount::fromUnits(1000000));
    return id;
}

}  // namespace

void measureShiftPage(const Runs &runs, std::vector<BenchRow> &table)
{
    constexpr int Payments = 2000;
    // Takes away what an interrupted run left behind, since such a run never reaches the clean-up
    // at the end.
    removeBenchShifts();
    const qint64 id = seedShift(Payments);
    Connection connection;
    openWindowConnection(connection);
    readShiftPayments(connection, id);  // the first fetch is not measured

    const QPageLayout paper = defaultReportPageLayout();
    const QSize twips = paperSizeTwips(paper);
    // Multiplying before dividing keeps the integer arithmetic useful, as 96 / 1440 alone would be
    // 0. A4 of 11905 by 16837 twips gives an image of 793 by 1122 pixels.
    QImage screen(twips.width() * 96 / 1440, twips.height() * 96 / 1440, QImage::Format_RGB32);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shift.pdf"));
    Samples firstPage, fetch, pdf;
    int pages = 0;
    for (RunCounter run(runs.reports, runs.budgetMilliseconds); run.more();) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<Shift> shift = readShift(connection, id);
        const std::vector<ShiftPayment> payments = readShiftPayments(connection, id);
        // Read from the running timer, so the reads are also part of the first-page time taken
        // below.
        const qint64 fetched = timer.nsecsElapsed();
        const ReportRenderer page = shiftPage(*shift, payments);
        const ReportPagination pagination = page.paginate(twips.height());
        pages = pagination.pageCount();
        screen.fill(Qt::white);
        QPainter painter(&screen);
        useTwips(painter);
        page.drawPage(painter, pagination, 0);
        // Ended before the timer is read, so that the drawing is finished when its time is taken.
        painter.end();
        firstPage.add(timer.nsecsElapsed());
        fetch.add(fetched);
        // Timed on its own with the renderer already built, so the database reads are not in it.
        // Each run writes to the same file name.
        pdf.time([&] { exportReportToPdf(page, file, paper); });
    }
    removeBenchShifts();
    administerHotel(QStringLiteral("drop user if exists 'bench_kasir'@'localhost', 'bench_kasir'@'%'; "
                                   "delete from akunkasir where nama = 'bench_kasir'"));

    const QString count = formatCount(Payments);
    const QString n = QString::number(firstPage.count());
    // Samples are in nanoseconds, so 200e6 is the 200 ms limit: a median of 150,000,000 passes.
    // The page count is that of the last run.
    table.push_back(
        {QStringLiteral("Laporan Shift to its first page: read, lay out (%1 pages), draw page 1").arg(pages), count, n,
         formatDuration(firstPage.median()), formatDuration(firstPage.p99()),
         QStringLiteral("of which the shift's reads %1").arg(formatDuration(fetch.median())), std::nullopt,
         QStringLiteral("< 200 ms"), firstPage.median() < 200e6});
    table.push_back({QStringLiteral("Laporan Shift, every page to PDF"),
                     count,
                     n,
                     formatDuration(pdf.median()),
                     {},
                     {},
                     std::nullopt,
                     {},
                     std::nullopt});
}
