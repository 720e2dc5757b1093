// Measurements through the real entry window: the room lookup per keystroke,
// "Tampil", and "Laporan" up to the report's first page on screen.
#include "bareodbc.h"
#include "bareroomlookup.h"
#include "benchclock.h"
#include "benchday.h"
#include "benchwindow.h"
#include "measures.h"
#include "reportpaintwaiter.h"

#include "bandreport/reportpageview.h"
#include "db/connection.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "entry/daylistmodel.h"
#include "entry/entrystatements.h"

#include <QApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <stdexcept>

namespace {

// The day list's select as the window sends it, with the day written in.
const QString DayListSelect = QStringLiteral(
    "select tanggalcekout, noktp, namatamu, kamar, tarif, lamainap, tarif * lamainap as tagihan"
    " from bill left join kamar on kamar.idkamar = bill.idkamar where tanggalcekout = '%1'");

QString billsText(int bills)
{
    return formatCount(bills);
}

QByteArray dayListSelect()
{
    return DayListSelect.arg(BenchDay::date().toString(Qt::ISODate)).toUtf8();
}

// The floor of any action that reads the day: its rows fetched in row arrays
// with nothing done with them.
void timeBareFetch(BareOdbc &odbc, const QByteArray &statement, int bills, Samples &samples)
{
    // The count is compared inside the timed step, so a fetch that ended early stops the benchmark
    // instead of passing as a fast floor.
    samples.time([&] {
        if (odbc.fetchAll(statement) != bills)
            throw std::runtime_error("the bare fetch read another number of rows than the day holds");
    });
}

// A row for times that stand alone: p99, baseline, ratio, target and verdict stay empty and print
// as blank cells.
void addFloorRow(std::vector<BenchRow> &table, const QString &what, int bills, const Samples &samples)
{
    table.push_back({what,
                     billsText(bills),
                     QString::number(samples.count()),
                     formatDuration(samples.median()),
                     {},
                     {},
                     std::nullopt,
                     {},
                     std::nullopt});
}

}  // namespace

// Times one lookup in three ways, side by side: through the window, through a worker without a
// window, and over bare ODBC. The differences between the three medians show what the window and
// the thread hand-over each add to the server's round trip. Two codes alternate by the parity of
// the round, in the warm-up as in the timed rounds.
void measureRoomLookup(const Runs &runs, std::vector<BenchRow> &table)
{
    BenchWindow entry;
    QLineEdit *code = entry.find<QLineEdit>("KodeKamarText");
    QLabel *room = entry.find<QLabel>("KamarLabel");
    BareRoomLookup bare;
    // A matching code and one that matches no room, in turn, so that every
    // setText is a change.
    const QString codes[] = {QStringLiteral("101"), QStringLiteral("999")};
    // The same codes as bytes, made ahead so that no conversion falls inside the timed round trip.
    const QByteArray bareCodes[] = {QByteArrayLiteral("101"), QByteArrayLiteral("999")};
    // The same select through a worker of the window's kind with no window:
    // what the hand-over to the worker's thread and back costs.
    DatabaseWorker worker;
    // Connects before the first lookup is asked, so that no round's time holds the connecting.
    worker.runNow([](Connection &connection) {
        openWindowConnection(connection);
        return true;
    });
    const auto lookUpThroughWorker = [&](const QString &roomCode) {
        bool answered = false, failed = false;
        // The question takes the code by value because it runs on the worker's thread. The
        // answer's handler writes to this call's locals by reference, which holds because the call
        // does not return until the answer has come.
        worker.ask([roomCode](Connection &connection) { return selectRoom(connection, roomCode); },
                   [&](const Caught<std::optional<Room>> &answer) {
                       answered = true;
                       failed = answer.failure().has_value();
                   });
        while (!answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Thrown here and not in the handler, since an exception must not pass through Qt's event
        // delivery. A code that matches no room is an empty answer, not a failure.
        if (failed)
            throw std::runtime_error("the room lookup through a worker failed");
    };
    // Untimed rounds to warm up all three ways. Their number must be even: the last then leaves
    // "999" in the field, and the first timed round's "101" is a change. After an odd number it
    // would set the text already there, and nothing would be looked up.
    for (int round = 0; round < 200; ++round) {
        code->setText(codes[round % 2]);
        entry.waitForAnswers();
        bare.lookUp(bareCodes[round % 2]);
        lookUpThroughWorker(codes[round % 2]);
    }
    // Each keystroke finds the program idle, as a clerk's do: the window's
    // pending events (its labels' paints) run between two, untimed. The
    // three ways take turns going first, so that none always meets the
    // server still finishing another's statement.
    Samples window, roundTrip, windowCpu, bareCpu, workerAlone;
    // The timed step ends when the workers are idle and the label has its text; painting the label
    // is left to the untimed processEvents() at the end.
    const auto keystroke = [&](int round) {
        // The CPU clock is read outside the timed step, so its own cost is not in the window's
        // time.
        const qint64 cpu = threadCpuNanoseconds();
        window.time([&] {
            code->setText(codes[round % 2]);
            entry.waitForAnswers();
        });
        windowCpu.add(threadCpuNanoseconds() - cpu);
        // Checks one round of each code: round 0 ("101") must leave the label filled and round 1
        // ("999") must leave it empty. Later rounds skip this, as they repeat the same two codes.
        if (round < 2 && room->text().isEmpty() == (round % 2 == 0))
            throw std::runtime_error("the room lookup did not show the room it found");
        QCoreApplication::processEvents();
    };
    const auto bareRound = [&](int round) {
        const qint64 cpu = threadCpuNanoseconds();
        roundTrip.time([&] { bare.lookUp(bareCodes[round % 2]); });
        bareCpu.add(threadCpuNanoseconds() - cpu);
        QCoreApplication::processEvents();
    };
    const auto workerRound = [&](int round) {
        workerAlone.time([&] { lookUpThroughWorker(codes[round % 2]); });
        QCoreApplication::processEvents();
    };
    for (int round = 0; round < runs.lookups; ++round) {
        for (int way = 0; way < 3; ++way) {
            // The order shifts once in two rounds, so that both codes meet each order: rounds 0
            // and 1 go keystroke, bare, worker; rounds 2 and 3 go bare, worker, keystroke; rounds
            // 4 and 5 go worker, keystroke, bare.
            switch ((way + round / 2) % 3) {
            case 0: keystroke(round); break;
            case 1: bareRound(round); break;
            default: workerRound(round); break;
            }
        }
    }
    entry.check();
    // Both conditions must hold for a "yes": medians of 240 µs and 180 µs give 1.33, within 1.5,
    // but a p99 of 1.2 ms would still make it "no". The p99 limit of 1e6 is in nanoseconds.
    const double ratio = window.median() / roundTrip.median();
    table.push_back(
        {QStringLiteral("Room lookup per keystroke (KodeKamarText change to the room shown, through the worker)"),
         {},
         formatCount(qint64(window.count())),
         formatDuration(window.median()),
         formatDuration(window.p99()),
         QStringLiteral("bare ODBC round trip %1 (p99 %2)")
             .arg(formatDuration(roundTrip.median()), formatDuration(roundTrip.p99())),
         ratio,
         QStringLiteral("<= 1.5x; p99 < 1 ms"),
         ratio <= 1.5 && window.p99() < 1e6});
    table.push_back({QStringLiteral("  of which this process's CPU time (the server's and waiting not counted)"),
                     {},
                     formatCount(qint64(windowCpu.count())),
                     formatDuration(windowCpu.median()),
                     {},
                     QStringLiteral("bare round trip's CPU time %1").arg(formatDuration(bareCpu.median())),
                     windowCpu.median() / bareCpu.median(),
                     {},
                     std::nullopt});
    // Splits the first row's time: what this row has over the bare round trip is the hand-over
    // between threads, and what the first row has over this one is the window's own work.
    table.push_back({QStringLiteral("  the same select through a DatabaseWorker of its own, no window"),
                     {},
                     formatCount(qint64(workerAlone.count())),
                     formatDuration(workerAlone.median()),
                     formatDuration(workerAlone.p99()),
                     QStringLiteral("bare ODBC round trip %1").arg(formatDuration(roundTrip.median())),
                     workerAlone.median() / roundTrip.median(),
                     {},
                     std::nullopt});
}

// Times "Tampil" beside three others: the same work on the window's thread, the MariaDB client as
// a process of its own, and the bare fetch. All four are taken within each run, so a slow spell of
// the server falls on all of them rather than on one side of a ratio. Returns the median through
// the worker, in nanoseconds.
double measureDayList(const Runs &runs, const BenchDay &day, int bills, std::vector<BenchRow> &table)
{
    BenchWindow entry;
    entry.find<QDateEdit>("ListViewDTPicker")->setDate(BenchDay::date());
    QTreeView *list = entry.find<QTreeView>("ListView");
    // The concrete model is needed because listDayOnThisThread hands it rows directly, without the
    // button or the worker.
    auto *listModel = dynamic_cast<DayListModel *>(list->model());
    if (!listModel)
        throw std::runtime_error("the day list shows no DayListModel");
    // Watches the viewport and not the view, since an item view paints its rows there.
    PaintCounter listPaints(list->viewport());
    const QStringList clientArguments = day.clientArguments(DayListSelect.arg(BenchDay::date().toString(Qt::ISODate)));
    // The time of the client includes starting the process, connecting and printing the rows. Its
    // output goes to the null device, so that no terminal or pipe slows it; the error stream is
    // kept for the message.
    const auto runClient = [&] {
        QProcess client;
        client.setStandardOutputFile(QProcess::nullDevice());
        client.start(day.clientProgram(), clientArguments);
        if (!client.waitForFinished(60000) || client.exitCode() != 0)
            throw std::runtime_error("the MariaDB client failed: " + client.readAllStandardError().toStdString());
    };
    const auto listDay = [&] {
        entry.click("TampilCommand");
        // repaint() paints at once where update() would only queue it, so the first paint falls
        // inside the timed step.
        entry.window->repaint();
        QCoreApplication::processEvents();
    };
    // "Tampil" as it ran before the worker: the same statement and the same
    // list model on the window's thread, on a connection of the window's kind.
    // ResetEntry is left out: with the fields empty it changes nothing.
    Connection windowThreadConnection;
    // Opened once, ahead of the runs, so that the times on this thread hold no connecting, as
    // those of the window's own worker do not.
    openWindowConnection(windowThreadConnection);
    const auto listDayOnThisThread = [&] {
        listModel->showRows(readDayList(windowThreadConnection, BenchDay::date()));
        entry.window->repaint();
        QCoreApplication::processEvents();
    };
    // Run after the clock has stopped. The model must hold one row more than there are bills, and
    // at least one paint must have come since the count was taken; otherwise the time would be
    // that of a list not filled or not shown.
    const auto checkListed = [&](int paintsBefore, const char *how) {
        if (list->model()->rowCount() != bills + 1 || listPaints.count == paintsBefore)
            throw std::runtime_error(QStringLiteral("Tampil %1 listed %2 rows for %3 bills, %4 paints")
                                         .arg(QLatin1String(how))
                                         .arg(list->model()->rowCount())
                                         .arg(bills)
                                         .arg(listPaints.count - paintsBefore)
                                         .toStdString());
    };
    // One untimed run of each way, so that first-use costs such as cold caches stay out of the
    // samples.
    listDay();
    listDayOnThisThread();
    runClient();
    BareOdbc bare;
    Samples window, onThisThread, client, floor;
    for (RunCounter run(runs.lists, runs.budgetMilliseconds); run.more();) {
        timeBareFetch(bare, dayListSelect(), bills, floor);
        // The two ways take turns going first.
        for (int way = 0; way < 2; ++way) {
            const int paintsBefore = listPaints.count;
            // Run 0 goes through the worker first, run 1 on the window's thread first, and so on
            // in turn. The paint count is taken anew for each way, so one way's paints cannot
            // vouch for the other's.
            if ((way + run.index()) % 2 == 0) {
                window.time(listDay);
                checkListed(paintsBefore, "through the worker");
            } else {
                onThisThread.time(listDayOnThisThread);
                checkListed(paintsBefore, "on the window's thread");
            }
        }
        client.time(runClient);
    }
    entry.check();
    const double ratio = window.median() / client.median();
    const double workerRatio = window.median() / onThisThread.median();
    // The targets are set for days of at least this many bills. A smaller day still gets its
    // ratios, but its target and verdict cells stay empty.
    const bool largest = bills >= 32766;
    table.push_back({QStringLiteral("Tampil through the worker (click, statement, list, ResetEntry, first paint)"),
                     billsText(bills),
                     QString::number(window.count()),
                     formatDuration(window.median()),
                     {},
                     QStringLiteral("mariadb client process %1").arg(formatDuration(client.median())),
                     ratio,
                     largest ? QStringLiteral("<= 1.0x") : QString(),
                     largest ? std::optional<bool>(ratio <= 1.0) : std::nullopt});
    // The number of runs and the median are left blank because they are those of the row above;
    // this row adds just the second comparison.
    table.push_back({QStringLiteral("  Tampil through the worker beside the same on the window's thread"),
                     billsText(bills),
                     {},
                     {},
                     {},
                     QStringLiteral("on the window's thread %1").arg(formatDuration(onThisThread.median())),
                     workerRatio,
                     largest ? QStringLiteral("<= 1.1x") : QString(),
                     largest ? std::optional<bool>(workerRatio <= 1.1) : std::nullopt});
    table.push_back({QStringLiteral("  Tampil through the worker beside the bare fetch of its select"),
                     billsText(bills),
                     {},
                     {},
                     {},
                     QStringLiteral("bare ODBC, row arrays of 256: %1").arg(formatDuration(floor.median())),
                     window.median() / floor.median(),
                     {},
                     std::nullopt});
    table.push_back(
        {QStringLiteral("Tampil on the window's thread, no worker (statement, the window's list, first paint)"),
         billsText(bills),
         QString::number(onThisThread.count()),
         formatDuration(onThisThread.median()),
         {},
         QStringLiteral("bare ODBC, row arrays of 256: %1").arg(formatDuration(floor.median())),
         onThisThread.median() / floor.median(),
         {},
         std::nullopt});
    addFloorRow(table, QStringLiteral("Floor: the day-list select, bare ODBC in row arrays of 256"), bills, floor);
    return window.median();
}

// Times the report twice in each run, at its first opening and again with its window already
// there, and notes for each when the first page and when the whole day was painted. The bare call
// of the same procedure gives two floors to match: the first row array for the first page, all
// rows for the whole day.
void measureReportOpening(const Runs &runs, int bills, std::vector<BenchRow> &table)
{
    ReportPaintWaiter waiter;
    BareOdbc bare;
    const QByteArray procedureCall
        = QStringLiteral("{ CALL tagihan_select('%1') }").arg(BenchDay::date().toString(Qt::ISODate)).toUtf8();
    Samples firstPage, firstWhole, againPage, againWhole, floor, procedureFirstBlock, procedureAll;
    for (RunCounter run(runs.openings, runs.budgetMilliseconds); run.more();) {
        BenchWindow entry;  // a window of its own: the report's connection and window are made at its first click
        entry.find<QDateEdit>("ListViewDTPicker")->setDate(BenchDay::date());
        // The order matters: the first click on the new window must be the one that creates the
        // report, and the second must find it there.
        waiter.clickReport(entry, firstPage, firstWhole);
        waiter.clickReport(entry, againPage, againWhole);
        entry.check();
        timeBareFetch(bare, dayListSelect(), bills, floor);
        QElapsedTimer clock;
        // One clock serves both figures: the callback notes the time to the first row array and
        // the line after the check the time to all rows. Both therefore include the procedure's
        // own execution on the server.
        clock.start();
        if (bare.fetchAll(procedureCall, [&] { procedureFirstBlock.add(clock.nsecsElapsed()); }) != bills)
            throw std::runtime_error("the bare procedure call read another number of rows than the day holds");
        procedureAll.add(clock.nsecsElapsed());
    }
    const bool largest = bills >= 32766;
    const QString bareBlocks = QStringLiteral("bare: first 256 rows %1, all rows %2")
                                   .arg(formatDuration(procedureFirstBlock.median()),
                                        formatDuration(procedureAll.median()));
    // The ratio is for information; the verdict rests on the absolute limit of 60e6 ns. A median
    // of 45 ms on a day of the largest size is a "yes" even at ten times the bare fetch. Rows
    // passed false for target show neither limit nor verdict.
    const auto row = [&](const QString &what, const Samples &samples, const Samples &bareSamples, bool target) {
        const double ratio = samples.median() / bareSamples.median();
        table.push_back({what,
                         billsText(bills),
                         QString::number(samples.count()),
                         formatDuration(samples.median()),
                         {},
                         bareBlocks,
                         ratio,
                         target && largest ? QStringLiteral("< 60 ms") : QString(),
                         target && largest ? std::optional<bool>(samples.median() < 60e6) : std::nullopt});
    };
    row(QStringLiteral("Laporan click to first page painted, first opening (ratio: to the bare first 256 rows)"),
        firstPage, procedureFirstBlock, true);
    row(QStringLiteral("Laporan click to first page painted, window already open (ratio: to the bare first 256 rows)"),
        againPage, procedureFirstBlock, true);
    // Compared with all rows and not the first block, because the page count and the total need
    // the whole day read.
    row(QStringLiteral("  to the whole day painted (page count, total), first opening (ratio: to all rows bare)"),
        firstWhole, procedureAll, false);
    row(QStringLiteral("  to the whole day painted (page count, total), window already open (ratio: to all rows bare)"),
        againWhole, procedureAll, false);
    addFloorRow(table, QStringLiteral("  the report's procedure call, bare ODBC in row arrays of 256, all rows"), bills,
                procedureAll);
    addFloorRow(table, QStringLiteral("  the same call to its first row array of 256 rows"), bills,
                procedureFirstBlock);
}

// Takes the samples of a clerk's actions on one day and returns them raw, leaving the table to the
// caller. The steps build on each other: the clicks on bills need the list that "Tampil" filled,
// and the report opens for the day set at the start. The day must hold at least one bill, as the
// choice of a row divides by their number.
DayActions measureDayActions(const Runs &runs, QDate day, int bills)
{
    BenchWindow entry;
    entry.find<QDateEdit>("ListViewDTPicker")->setDate(day);
    QTreeView *list = entry.find<QTreeView>("ListView");
    QLineEdit *code = entry.find<QLineEdit>("KodeKamarText");
    QLineEdit *ktp = entry.find<QLineEdit>("KtpText");
    DayActions actions;
    const auto listDay = [&] {
        entry.click("TampilCommand");
        entry.window->repaint();
        QCoreApplication::processEvents();
    };
    // An untimed first listing, so that the samples hold repeated use and not the first statement
    // and paint.
    listDay();
    for (RunCounter run(runs.lists, runs.budgetMilliseconds); run.more();) {
        actions.tampil.time(listDay);
        // The model holds one row beyond the bills, so a full listing counts bills + 1.
        if (list->model()->rowCount() != bills + 1)
            throw std::runtime_error("Tampil listed another number of bills than the day holds");
    }

    const QString codes[] = {QStringLiteral("101"), QStringLiteral("999")};
    for (int round = 0; round < runs.lookups; ++round) {
        actions.lookup.time([&] {
            code->setText(codes[round % 2]);
            entry.waitForAnswers();
        });
        QCoreApplication::processEvents();
    }

    // Bills spread over the day, a different one each click.
    for (RunCounter run(runs.lookups / 10, 0); run.more();) {
        // Steps of 7919, a prime, taken modulo the number of bills, reach a different row each
        // time until all have had a turn, unless that number is a multiple of 7919. With 32,766
        // bills run 5 gives 39,595 and so row 6,829. The product is 64-bit to keep from
        // overflowing, and the row after the last bill is never chosen.
        const QModelIndex row = list->model()->index(int((qint64(run.index()) * 7919) % bills), 0);
        // The row must be scrolled into view before its rectangle is asked for, or the click would
        // land outside the viewport. Both happen before the clock starts.
        list->scrollTo(row);
        const QPoint centre = list->visualRect(row).center();
        actions.load.time([&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            entry.waitForAnswers();
        });
        // Column 1 of the clicked row must now stand in the KtpText field; this catches a click
        // that missed or an answer not yet shown.
        if (ktp->text() != row.siblingAtColumn(1).data().toString())
            throw std::runtime_error("a click on a listed bill did not load it");
        QCoreApplication::processEvents();
    }

    ReportPaintWaiter waiter;
    Samples opened, whole;
    // The first opening also creates the report's window, so its time goes into a sample that is
    // not returned. The repeats below add their first-page times to the result, and their
    // whole-day times are dropped.
    waiter.clickReport(entry, opened, whole);
    for (RunCounter run(runs.openings, runs.budgetMilliseconds); run.more();)
        waiter.clickReport(entry, actions.report, whole);
    entry.check();
    return actions;
}
