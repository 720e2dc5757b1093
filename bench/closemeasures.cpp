// "Tutup Hari" of a day of many bills through the report window, what the
// lock of closed days costs a save among ten years of closed days, and what
// a closed day's kept amounts cost its reading and its close.
#include "benchday.h"
#include "benchwindow.h"
#include "measures.h"

#include "close/closestatements.h"
#include "close/dayclosing.h"
#include "dailyreport/laporandataenvironment.h"
#include "dailyreport/laporanlayout.h"
#include "dailyreport/reportoutputs.h"
#include "dailyreport/reportwindow.h"
#include "db/connection.h"
#include "db/desk.h"
#include "entry/daylistmodel.h"
#include "entry/entrystatements.h"
#include "seal/reportseal.h"
#include "stays/staystatements.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Answers "Yes" to the question before closing as soon as it shows, and
// notes when it showed and when it went, on the clock of the close.
class CloseQuestionAnswer : public QObject
{
public:
    explicit CloseQuestionAnswer(const QElapsedTimer &clock) : m_clock(clock) { qApp->installEventFilter(this); }
    ~CloseQuestionAnswer() override { qApp->removeEventFilter(this); }
    CloseQuestionAnswer(const CloseQuestionAnswer &) = delete;
    CloseQuestionAnswer &operator=(const CloseQuestionAnswer &) = delete;

    qint64 shownAt = -1;
    qint64 goneAt = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || box->objectName() != QLatin1String("CloseDayQuestion"))
            return false;
        if (event->type() == QEvent::Show) {
            shownAt = m_clock.nsecsElapsed();
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Yes)->click(); });
        } else if (event->type() == QEvent::Hide) {
            goneAt = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// "Laporan" for the day, and the report window once it has compared the
// day with its seal (it then knows whether the day is closed).
ReportWindow &openedReport(BenchWindow &entry, QDate day)
{
    entry.find<QDateEdit>("ListViewDTPicker")->setDate(day);
    entry.click("LaporanCommand");
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *report = qobject_cast<ReportWindow *>(widget); report && report->isVisible()) {
            if (report->outputs().isCheckingSeal()) {
                QSignalSpy checked(&report->outputs(), &ReportOutputs::sealChecked);
                if (!checked.wait(120000))
                    throw std::runtime_error("the report's seal was never checked");
            }
            entry.check();
            return *report;
        }
    }
    throw std::runtime_error("Laporan opened no report window");
}

void reopenAsAdministrator(QDate day)
{
    administerHotel(QStringLiteral("call tutuphari_buka('%1', 'benchmark')").arg(day.toString(Qt::ISODate)));
}

// Saves in rounds with the lock and without it, taking turns (with,
// without, without, with, ...), so that each pair of neighbouring rounds
// holds one of each. The ratio is the median of the pairs' ratios of
// medians: the server's drift over a run (a save is mostly its commit's
// flush to disk) then cancels within a pair instead of falling on
// whichever side its rounds happened to meet.
class PairedRounds
{
public:
    static bool locked(int round) { return round % 2 == (round / 2) % 2; }
    Samples &of(int round)
    {
        std::vector<Samples> &side = locked(round) ? m_locked : m_unlocked;
        side.resize(std::max<std::size_t>(side.size(), round / 2 + 1));
        return side[round / 2];
    }
    Samples all(bool locked) const
    {
        Samples all;
        for (const Samples &round : locked ? m_locked : m_unlocked)
            for (const qint64 value : round.values())
                all.add(value);
        return all;
    }
    double ratio() const
    {
        std::vector<double> ratios;
        for (std::size_t pair = 0; pair < std::min(m_locked.size(), m_unlocked.size()); ++pair)
            ratios.push_back(m_locked[pair].median() / m_unlocked[pair].median());
        std::sort(ratios.begin(), ratios.end());
        const std::size_t middle = ratios.size() / 2;
        return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
    }

private:
    std::vector<Samples> m_locked, m_unlocked;
};

// One statement of the close (or a step between them) and its times.
struct CloseStatement
{
    explicit CloseStatement(QString what, bool sentToServer = true) : what(std::move(what)), sentToServer(sentToServer)
    {}
    QString what;
    bool sentToServer;
    Samples samples;
    qint64 slowest() const { return std::ranges::max(samples.values()); }
};

}  // namespace

void measureCloseDay(const Runs &runs, int bills, std::vector<BenchRow> &table)
{
    const QDate day = BenchDay::date();
    BenchWindow entry;
    // The statements of the close one by one, on a connection of the kind
    // the report's is (openWindowConnection: the statement time-out).
    Connection server;
    openWindowConnection(server);
    const ReportLayout &layout = laporanDataReportLayout();
    Samples window, beforeQuestion, afterYes, procedure;
    CloseStatement dayRead(QStringLiteral("the day read (tagihan_select)"));
    CloseStatement openDaysBefore(QStringLiteral("the review: open days in the 31 before (select)"));
    CloseStatement lastSeal(QStringLiteral("the review: the day's latest seal (select)"));
    CloseStatement soldTwice(QStringLiteral("the review: the rooms sold twice (roomsSoldTwiceOn, a select a room)"));
    CloseStatement sealLayout(QStringLiteral("the seal's lay-out of the day (printedDay, no statement)"), false);
    CloseStatement closeWithSeal(QStringLiteral("the close with its seal (tutuphari_tutup_segel)"));
    CloseStatement latestClose(QStringLiteral("after: the day's latest close (select)"));
    CloseStatement reopenRight(QStringLiteral("after: whether the account may reopen (select)"));
    const CloseStatement *const inOrder[] = {&dayRead,    &openDaysBefore, &lastSeal,    &soldTwice,
                                             &sealLayout, &closeWithSeal,  &latestClose, &reopenRight};
    for (RunCounter run(runs.reports, runs.budgetMilliseconds); run.more();) {
        ReportWindow &report = openedReport(entry, day);
        QAction *closeAction = report.findChild<QAction *>(QStringLiteral("CloseDay"));
        if (!closeAction || !closeAction->isEnabled())
            throw std::runtime_error("Tutup Hari is not offered for the benchmark's day");
        QElapsedTimer clock;
        const CloseQuestionAnswer answer(clock);
        clock.start();
        closeAction->trigger();
        entry.waitForAnswers();
        const qint64 done = clock.nsecsElapsed();
        entry.check();
        if (answer.shownAt < 0 || answer.goneAt < 0 || report.closedNotice().isEmpty())
            throw std::runtime_error("Tutup Hari did not ask and close the day");
        // The clerk's reading of the question is not the program's time.
        window.add(done - (answer.goneAt - answer.shownAt));
        beforeQuestion.add(answer.shownAt);
        afterYes.add(done - answer.goneAt);
        reopenAsAdministrator(day);

        procedure.time([&] { closeDay(server, day, std::nullopt); });
        reopenAsAdministrator(day);

        // The same statements as the window's close sends them, in its order.
        RowSet rows;
        PrintedDay printed;
        dayRead.samples.time([&] { rows = tagihanSelect(server, day); });
        openDaysBefore.samples.time(
            [&] { openDaysWithBills(server, day.addDays(-DaysLookedBackBeforeClosing), day.addDays(-1)); });
        lastSeal.samples.time([&] { latestSeal(server, day); });
        soldTwice.samples.time([&] { roomsSoldTwiceOn(server, day); });
        sealLayout.samples.time([&] { printed = printedDay(layout, rows); });
        closeWithSeal.samples.time([&] { closeDayWritingSeal(server, day, printed); });
        latestClose.samples.time([&] { latestDayClosing(server, day); });
        reopenRight.samples.time([&] { mayReopenDays(server); });
        if (std::size_t(printed.billCount) != rows.rowCount() || rows.rowCount() != std::size_t(bills))
            throw std::runtime_error("the close's statements read another number of bills than the day holds");
        reopenAsAdministrator(day);
    }
    removeDayClosings(day, day);

    const QString count = formatCount(bills);
    table.push_back(ratioRow(QStringLiteral("Tutup Hari: click to the day closed, the question's time left out"), count,
                             window, QStringLiteral("the server's close alone (tutuphari_tutup)"), procedure, 0));
    const auto part = [&](const QString &what, const Samples &samples) {
        table.push_back({what,
                         count,
                         QString::number(samples.count()),
                         formatDuration(samples.median()),
                         formatDuration(samples.p99()),
                         {},
                         std::nullopt,
                         {},
                         std::nullopt});
    };
    part(QStringLiteral("  of which before the question (the day read, the review)"), beforeQuestion);
    part(QStringLiteral("  of which after Yes (the seal recorded, the day closed, the notice)"), afterYes);
    part(QStringLiteral("  the server's close alone: count, total, record (tutuphari_tutup)"), procedure);
    const CloseStatement *longest = nullptr;
    for (const CloseStatement *statement : inOrder) {
        part(QStringLiteral("  statement by statement: %1").arg(statement->what), statement->samples);
        if (statement->sentToServer && (!longest || statement->slowest() > longest->slowest()))
            longest = statement;
    }
    // Each statement must end within the connection's statement time-out.
    constexpr double statementTimeout = StatementTimeoutSeconds * 1e9;
    table.push_back({QStringLiteral("  the longest single statement, its slowest run: %1").arg(longest->what),
                     count,
                     QString::number(longest->samples.count()),
                     formatDuration(double(longest->slowest())),
                     {},
                     QStringLiteral("the statement time-out %1, %2 times as long")
                         .arg(formatDuration(statementTimeout),
                              formatCount(qRound64(statementTimeout / double(longest->slowest())))),
                     std::nullopt,
                     {},
                     std::nullopt});
}

void measureSaveAmongClosedYears(const Runs &runs, std::vector<BenchRow> &table)
{
    QTextStream out(stdout);
    const QDate day = BenchYears::measuredDay();
    out << "closing every day from " << BenchYears::firstDay().toString(Qt::ISODate) << " to "
        << BenchYears::lastDay().toString(Qt::ISODate) << " but " << day.toString(Qt::ISODate) << "\n"
        << Qt::flush;
    BenchYears::closeAllButTheMeasuredDay();

    BenchWindow entry;
    WindowSaves windowSaves(entry);
    Connection connection;
    connection.open(WisnaraConnectionString);
    qint64 statementSaves = 0;
    const auto saveStatement = [&] {
        insertBill(connection, BillFields{QStringLiteral("96%1").arg(++statementSaves, 14, 10, QLatin1Char('0')), day,
                                          QStringLiteral("Tamu Simpan"), QStringLiteral("101"), QStringLiteral("2")});
    };

    // Without the lock is the save as it was before days could be closed:
    // the three triggers of the lock on bill dropped. A connection's first
    // save after the triggers changed loads them again, once a round: not
    // measured.
    constexpr int StatementsPerRound = 40;
    const int windowSavesPerRound = runs.lists;
    const int pairs = runs.reports == 1 ? 2 : 30;
    PairedRounds statements, windowSavings;
    for (int round = 0; round < 2 * pairs; ++round) {
        setDayLock(PairedRounds::locked(round));
        saveStatement();
        windowSaves.save(day);
        for (int save = 0; save < StatementsPerRound; ++save)
            statements.of(round).time(saveStatement);
        for (int save = 0; save < windowSavesPerRound; ++save)
            windowSavings.of(round).time([&] { windowSaves.save(day); });
    }
    setDayLock(true);
    out << "saved " << formatCount(statementSaves + windowSaves.saved()) << " bills on " << day.toString(Qt::ISODate)
        << "\n"
        << Qt::flush;

    const QString bills = formatCount(BenchYears::measuredDayBills());
    const QString unlocked = QStringLiteral("the same without the lock");
    table.push_back(ratioRow(
        QStringLiteral("With 5,000,000 bills and ten years of closed days: a save on an open day (insert statement)"),
        bills, statements.all(true), unlocked, statements.all(false), 1.1, statements.ratio()));
    table.push_back(ratioRow(QStringLiteral("With 5,000,000 bills and ten years of closed days: Simpan in the window "
                                            "(click, insert, the day listed again)"),
                             bills, windowSavings.all(true), unlocked, windowSavings.all(false), 1.1,
                             windowSavings.ratio()));
}

namespace {

// The close as it was before it kept its bills' amounts: sql/tutuphari.sql
// with their insert left out, sourced in place of the real one (put back
// by sourcing the file itself).
void sourceCloseWithoutKeptAmounts()
{
    QFile real(QStringLiteral(FRONTDESK_SOURCE_DIR "/sql/tutuphari.sql"));
    if (!real.open(QIODevice::ReadOnly))
        throw std::runtime_error("sql/tutuphari.sql cannot be read");
    QString sql = QString::fromUtf8(real.readAll());
    const qsizetype from = sql.indexOf(QLatin1String("    -- The amounts as counted above"));
    const qsizetype to = sql.indexOf(QLatin1String("    DELETE FROM segel_tutuphari"), from);
    if (from < 0 || to < 0)
        throw std::runtime_error("the close's insert of its kept amounts is not where the benchmark looks");
    sql.remove(from, to - from);
    QTemporaryFile without(QDir::tempPath() + QStringLiteral("/close-without-kept-XXXXXX.sql"));
    if (!without.open() || without.write(sql.toUtf8()) < 0 || !without.flush())
        throw std::runtime_error("the close without kept amounts cannot be written");
    without.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    administerHotel(QStringLiteral("source ") + without.fileName());
}

void sourceRealClose()
{
    administerHotel(QStringLiteral("source " FRONTDESK_SOURCE_DIR "/sql/tutuphari.sql"));
}

}  // namespace

void measureClosedDayReads(const Runs &runs, int bills, std::vector<BenchRow> &table)
{
    const QDate day = BenchDay::date();
    Connection server;
    openWindowConnection(server);
    // The day open and closed in rounds taking turns; each closed round
    // closes the day first and reopens it after.
    PairedRounds report, list;
    const int rounds = 2 * std::max(2, runs.reports);
    for (int round = 0; round < rounds; ++round) {
        const bool closed = PairedRounds::locked(round);
        if (closed)
            closeDay(server, day, std::nullopt);
        for (int run = 0; run < runs.lists; ++run) {
            RowSet rows;
            report.of(round).time([&] { rows = tagihanSelect(server, day); });
            DayListRows listed;
            list.of(round).time([&] { listed = readDayList(server, day); });
            if (rows.rowCount() != std::size_t(bills) || listed.bills.size() != std::size_t(bills))
                throw std::runtime_error("the day read another number of bills than it holds");
        }
        if (closed)
            reopenAsAdministrator(day);
    }
    const QString count = formatCount(bills);
    table.push_back(ratioRow(QStringLiteral("Laporan's rows of a closed day (tagihan_select, the amounts its close "
                                            "kept)"),
                             count, report.all(true), QStringLiteral("the same day open"), report.all(false), 1.1,
                             report.ratio()));
    table.push_back(ratioRow(QStringLiteral("Tampil of a closed day (its day list read, room codes included)"), count,
                             list.all(true), QStringLiteral("the same day open"), list.all(false), 1.1, list.ratio()));

    // The server's close with its kept amounts beside the same close
    // without them, in rounds taking turns.
    PairedRounds close;
    for (int round = 0; round < rounds; ++round) {
        const bool keeping = PairedRounds::locked(round);
        if (!keeping)
            sourceCloseWithoutKeptAmounts();
        close.of(round).time([&] { closeDay(server, day, std::nullopt); });
        reopenAsAdministrator(day);
        if (!keeping)
            sourceRealClose();
    }
    removeDayClosings(day, day);
    table.push_back(ratioRow(QStringLiteral("The server's close, keeping each bill's amount (tutuphari_tutup)"), count,
                             close.all(true), QStringLiteral("the close without them, as before"), close.all(false), 0,
                             close.ratio()));
}
