// The clerks' shifts as the server holds them (sql/shift.sql), against the
// test database with two desks' accounts and two clerks' own: a shift is at
// the desk whose account issued the sign-in ticket, one open shift per desk
// and per clerk (also for two sessions racing), payments go to their
// clerk's open shift, the expected cash is exact, and a closed shift and its
// payments never change, for any account. Clerks are made by scripts/db
// add-clerk, whose password is in no process's arguments or environment.
#include "failurenumber.h"
#include "projectscripts.h"

#include "db/connection.h"
#include "db/desk.h"
#include "failure/failurenumbers.h"
#include "shift/shiftstatements.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <latch>
#include <thread>

namespace {

// The one pair serves both ends of an account's life: making it (by SQL for a desk, by scripts/db
// for a clerk) and signing in with it, so the password is kept as plain text.
struct Account
{
    QString name;
    QString password;
};

// initTestCase puts these names and passwords straight between single quotes in its SQL, so they
// must hold no quote or backslash. The clerks' passwords below are sent on standard input instead
// and may hold both.
const Account DeskA{QStringLiteral("desk_shifta"), QStringLiteral("meja-a-rahasia")};
const Account DeskB{QStringLiteral("desk_shiftb"), QStringLiteral("meja-b-rahasia")};
// A password a shell or an option file could take apart.
const Account ClerkAni{QStringLiteral("shift_ani"), QStringLiteral("kata'sandi \"ani\" \\ $HOME;")};
// One the connection string would take apart unless braced.
const Account ClerkBudi{QStringLiteral("shift_budi"), QStringLiteral("budi}1234;sandi={x}")};

// A bill is found by its noktp and its check-out day together, so the two constants go as a pair
// into the bill's insert, each payment and the final delete.
const QString PaidBill = QStringLiteral("3171012305850001");
const QString PaidBillDay = QStringLiteral("2031-01-01");

// Connected as the program connects a clerk (openClerkConnection).
std::unique_ptr<Connection> connectAs(const Account &account)
{
    // Held by pointer so that cleanupTestCase can end the session before its account is dropped.
    auto connection = std::make_unique<Connection>();
    // A copy, because openClerkConnection empties the password it is handed, as
    // wrongPasswordIsRefusedAlike checks. The shared constant must stay whole for the next
    // sign-in.
    QString password = account.password;
    openClerkConnection(*connection, account.name, password);
    return connection;
}

// For whole units only: rupiah(10) is 10.0000. Amounts with decimals go through
// Amount::fromDecimalText.
Amount rupiah(qint64 units)
{
    return Amount::fromUnits(units);
}

// What the administrator reads: the columns of the first row, tab-separated.
QString asAdministrator(const QString &select)
{
    // The client's -N leaves out the line of column names and trimmed() drops the closing line
    // break, so a count and a name read as "1\tshift_ani" with the tab between them kept.
    return QString::fromUtf8(runDatabaseScript({QStringLiteral("sql"), QStringLiteral("hotel_test"),
                                                QStringLiteral("-N"), QStringLiteral("-e"), select}))
        .trimmed();
}

// The number the administrator's statement is refused with, 0 when it runs.
qint64 administratorRefusal(const QString &statement)
{
    // A refusal is the expected outcome here, so the exit status and the output are taken back and
    // judged below.
    const ScriptRun run = runScript(
        QStringLiteral("db"), {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"), statement});
    if (run.status == 0)
        return 0;
    // The client reports a refusal as "ERROR 1142 (42000): ...", of which the capture takes 1142.
    static const QRegularExpression number(QStringLiteral("ERROR (\\d+)"));
    return number.match(run.output).captured(1).toLongLong();
}

// Adds a clerk through scripts/db with the password on standard input,
// looking meanwhile through every process's arguments and environment for
// it; where it was seen ("" when nowhere).
QString addClerkWatchingProcesses(const Account &clerk)
{
    QProcess script;
    // Error output joins standard output, so the failure text returned at the end holds whatever
    // the script said.
    script.setProcessChannelMode(QProcess::MergedChannels);
    // The --password option carries no value: the password itself follows on standard input, and
    // must not be added to these arguments.
    startScript(script, QStringLiteral("db"), {QStringLiteral("add-clerk"), clerk.name, QStringLiteral("--password")},
                {QStringLiteral("FRONTDESK_DATABASE=hotel_test")});
    if (!script.waitForStarted())
        return QStringLiteral("scripts/db did not start");
    // The line break ends the password's line. Closing the channel afterwards gives the script an
    // end of input, so it cannot wait for more.
    script.write((clerk.password + u'\n').toUtf8());
    script.closeWriteChannel();
    // The same UTF-8 bytes as were written above, since the files under /proc are searched as raw
    // bytes.
    const QByteArray secret = clerk.password.toUtf8();
    QString seen;
    // Every process as often as it can be looked at until the script ends:
    // the password would show for as long as the command holding it runs.
    while (!script.waitForFinished(0) && seen.isEmpty()) {
        // Listed anew on each pass, because the script starts further processes while it runs.
        const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &process : processes) {
            for (const char *part : {"cmdline", "environ"}) {
                QFile file(QStringLiteral("/proc/%1/%2").arg(process, QLatin1String(part)));
                // Opening fails for a process that has ended since the listing, for one whose
                // environment this user may not read, and for directories of /proc that are no
                // process. These are passed over.
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
                    seen = QStringLiteral("/proc/%1/%2").arg(process, QLatin1String(part));
            }
        }
    }
    // The loop also ends at the first sighting, with the script still running, so its end is
    // awaited here before the exit code is read.
    script.waitForFinished(120000);
    // A failed script is reported ahead of a sighting. The caller compares with an empty string,
    // so either text fails the test and is shown.
    if (script.exitCode() != 0)
        return QStringLiteral("add-clerk failed: ") + QString::fromLocal8Bit(script.readAll());
    return seen;
}

// Runs before the first test and after the last. "if exists" lets it pass when a run before it
// left nothing. A clerk is dropped under two hosts, 'localhost' and '%', a desk under 'localhost'
// alone. Emptying akunkasir lets a later count find exactly one row for a clerk.
void dropAccounts()
{
    administer(QStringLiteral("drop user if exists '%1'@'localhost', '%2'@'localhost', '%3'@'localhost', "
                              "'%3'@'%', '%4'@'localhost', '%4'@'%'")
                   .arg(DeskA.name, DeskB.name, ClerkAni.name, ClerkBudi.name)
               + QStringLiteral("; delete from akunkasir"));
}

// An amount below zero is a reversal of money paid earlier.
struct Payment
{
    QString method;
    Amount amount;
};

}  // namespace

// Lets a list of payments be a column of test data, for addColumn and QFETCH. The macro has to
// stand at global scope, so it comes after the unnamed namespace that holds Payment.
Q_DECLARE_METATYPE(std::vector<Payment>)

class TestShiftRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after each data row as well as after each plain test, so every row starts
    // with no shift, ticket or payment.
    void cleanup();
    // Must stay the first test: slots run in the order declared, and this one makes the clerk and
    // the connection m_ani that the later tests use.
    void passwordInNoProcessWhileAClerkIsAdded();
    void wrongPasswordIsRefusedAlike_data();
    void wrongPasswordIsRefusedAlike();
    void paymentsGoToTheirDesksShift();
    void secondShiftRefused_data();
    void secondShiftRefused();
    void racingOpeningsOpenOneShift_data();
    void racingOpeningsOpenOneShift();
    void expectedCashIsExact_data();
    void expectedCashIsExact();
    void closedShiftAndItsPaymentsNeverChange_data();
    void closedShiftAndItsPaymentsNeverChange();
    void noPaymentLandsInAClosedShift();
    void backupAndRestoreKeepTheShifts();

private:
    // Opens a shift of the clerk at the desk; its number.
    qint64 open(Connection &clerk, Connection &desk, Amount cash = Amount());
    void pay(Connection &clerk, const QString &method, Amount amount);

    // One session for each account, kept open across the tests. m_ani stays null until
    // passwordInNoProcessWhileAClerkIsAdded has run; the other three are opened in initTestCase.
    std::unique_ptr<Connection> m_deskA;
    std::unique_ptr<Connection> m_deskB;
    std::unique_ptr<Connection> m_ani;
    std::unique_ptr<Connection> m_budi;
};

void TestShiftRules::initTestCase()
{
    // Accounts left by an interrupted run would make "create user" fail, so they go first.
    dropAccounts();
    // The desks may run three procedures and touch no table. They hold shift_buka although a desk
    // may not open a shift: the refusal tested is then the procedure's own ShiftNotAtDesk and not
    // a missing right to call it.
    for (const Account &desk : {DeskA, DeskB})
        administer(QStringLiteral("create user '%1'@'localhost' identified by '%2'; "
                                  "grant execute on procedure hotel_test.shift_tiket to '%1'@'localhost'; "
                                  "grant execute on procedure hotel_test.shift_buka to '%1'@'localhost'; "
                                  "grant execute on procedure hotel_test.bayar_tambah to '%1'@'localhost'")
                       .arg(desk.name, desk.password));
    // The bill every payment here is taken on, of an amount none of them reaches.
    administer(QStringLiteral("delete from kamar where idkamar = 'SH1'; "
                              "insert into kamar values ('SH1', 'Kamar Shift', 100000000); "
                              "insert into bill values ('%1', '%2', 'Tamu Shift', 'SH1', 1)")
                   .arg(PaidBill, PaidBillDay));
    // Budi is added here so that the sign-in tests have an existing clerk. The same watch over the
    // processes is kept for this password.
    QCOMPARE(addClerkWatchingProcesses(ClerkBudi), QString());
    m_deskA = connectAs(DeskA);
    m_deskB = connectAs(DeskB);
    m_budi = connectAs(ClerkBudi);
}

void TestShiftRules::cleanupTestCase()
{
    // The sessions end before their accounts are dropped.
    m_deskA.reset();
    m_deskB.reset();
    m_ani.reset();
    m_budi.reset();
    dropAccounts();
    cleanup();
    administer(QStringLiteral("delete from bill where noktp = '%1' and tanggalcekout = '%2'; "
                              "delete from kamar where idkamar = 'SH1'")
                   .arg(PaidBill, PaidBillDay));
}

// No trigger fires on truncate: the administrator's way to start afresh.
void TestShiftRules::cleanup()
{
    // A plain delete would not do: closed shifts and payments refuse it even to the administrator,
    // as closedShiftAndItsPaymentsNeverChange shows. Tickets are emptied too, so none is carried
    // from one test into the next.
    administer(QStringLiteral("truncate table shift; truncate table shiftterbuka; truncate table shifttiket; "
                              "truncate table pembayaran"));
}

// The password with a quote, a backslash, a blank and a dollar sign, which
// a command line would show and a shell would take apart.
void TestShiftRules::passwordInNoProcessWhileAClerkIsAdded()
{
    // An empty answer means both that the script succeeded and that the password was seen nowhere.
    QCOMPARE(addClerkWatchingProcesses(ClerkAni), QString());
    m_ani = connectAs(ClerkAni);
    QCOMPARE(asAdministrator(QStringLiteral("select count(*) from akunkasir where nama = '%1'").arg(ClerkAni.name)),
             QStringLiteral("1"));
}

// A wrong password and an unknown account get the same refusal, which says
// nothing of which was wrong.
void TestShiftRules::wrongPasswordIsRefusedAlike_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    // Differs from the right password only in the case of one letter, {X} for {x}.
    QTest::newRow("a clerk's wrong password") << ClerkBudi.name << QStringLiteral("budi}1234;sandi={X}");
    QTest::newRow("another clerk's password") << ClerkBudi.name << ClerkAni.password;
    QTest::newRow("an empty password") << ClerkBudi.name << QString();
    QTest::newRow("an account that does not exist") << QStringLiteral("shift_nobody") << ClerkBudi.password;
    // In a connection string a closing brace ends a braced value, so this name, put in unescaped,
    // would go on as a second UID and PWD. It has to arrive as one odd account name and be refused
    // like any unknown one.
    QTest::newRow("an account name that goes on as the program's")
        << QStringLiteral("x};UID=frontdesk;PWD={") << QStringLiteral("x");
    QTest::newRow("a password that goes on as another account")
        << ClerkBudi.name << QStringLiteral("x};UID=frontdesk;DSN=wisnara;PWD={");
}

void TestShiftRules::wrongPasswordIsRefusedAlike()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    Connection connection;
    // The password is passed by reference, and its state after the refusal is checked below.
    const std::optional<Failure> failure = thrownFailure([&] { openClerkConnection(connection, name, password); });
    QVERIFY2(failure, "signed in with a wrong password");
    QCOMPARE(failure->number(), FailureNumber::AccessDenied);
    // A refused sign-in leaves the connection closed and has emptied the caller's password, just
    // as a successful one does.
    QVERIFY(!connection.isOpen());
    QVERIFY2(password.isEmpty(), "the password was kept");
}

// Two sessions take part: the desk's issues the ticket, then the clerk's claims it. A refusal can
// come from either step, and both reach the caller as the same kind of failure.
qint64 TestShiftRules::open(Connection &clerk, Connection &desk, Amount cash)
{
    return openShift(clerk, signInTicket(desk), cash);
}

// The amount is bound as decimal text, such as "-50000.0000", so all four decimals reach the
// server exactly. The sign decides the last argument: a reason below zero, a null string
// otherwise.
void TestShiftRules::pay(Connection &clerk, const QString &method, Amount amount)
{
    // A reversal says why, as the server asks.
    clerk.execute(QStringLiteral("{ CALL bayar_tambah('%1', '%2', ?, ?, 'REF', ?) }").arg(PaidBill, PaidBillDay),
                  {method, amount.toDecimalText(), amount < Amount() ? QStringLiteral("salah hitung") : QString()});
}

void TestShiftRules::paymentsGoToTheirDesksShift()
{
    const qint64 atA = open(*m_ani, *m_deskA, rupiah(100000));
    const qint64 atB = open(*m_budi, *m_deskB, rupiah(200000));
    pay(*m_ani, CashMethod, rupiah(10));
    pay(*m_budi, CashMethod, rupiah(20));
    pay(*m_ani, QStringLiteral("qris"), rupiah(30));
    // The desk's own account, signed in by no clerk, takes a payment of no shift.
    pay(*m_deskA, CashMethod, rupiah(40));
    // The left join keeps the payment that has no shift, and coalesce shows its desk and clerk as
    // "-". Rounding turns 10.0000 into 10, and the order by payment number is the order they were
    // taken in.
    QCOMPARE(
        asAdministrator(QStringLiteral("select group_concat(concat(round(p.jumlah), ':', coalesce(s.meja, '-'), ':', "
                                       "coalesce(s.kasir, '-')) order by p.idpembayaran separator ' ') "
                                       "from pembayaran p left join shift s on s.idshift = p.idshift")),
        QStringLiteral("10:desk_shifta:shift_ani 20:desk_shiftb:shift_budi 30:desk_shifta:shift_ani 40:-:-"));
    QCOMPARE(openShiftOfClerk(*m_ani)->id, atA);
    QCOMPARE(openShiftOfClerk(*m_budi)->id, atB);
    QCOMPARE(readShift(*m_ani, atA)->account, ClerkAni.name + QStringLiteral("@localhost"));
    // Ani's 10 in cash and 30 by qris: a shift holds payments of every method, although only cash
    // counts towards its drawer.
    QCOMPARE(readShiftPayments(*m_ani, atA).size(), std::size_t(2));
}

// The text in "what" is the key that secondShiftRefused compares in its chain of branches, so a
// row added or reworded here needs the same text there. A text without a branch leaves the result
// 0 and fails the row.
void TestShiftRules::secondShiftRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<qint64>("number");
    QTest::newRow("another clerk at the same desk") << "budi at desk A" << FailureNumber::DeskShiftOpen;
    QTest::newRow("the same clerk at another desk") << "ani at desk B" << FailureNumber::ClerkShiftOpen;
    QTest::newRow("a ticket claimed twice") << "ani's ticket again" << FailureNumber::ShiftTicketInvalid;
    QTest::newRow("a ticket of no desk") << "a made-up ticket" << FailureNumber::ShiftTicketInvalid;
    QTest::newRow("a ticket a clerk asked for") << "budi asks for a ticket" << FailureNumber::ShiftNotAtDesk;
    QTest::newRow("a desk opening a shift itself") << "desk B opens" << FailureNumber::ShiftNotAtDesk;
    QTest::newRow("opening cash below zero") << "budi with -1" << FailureNumber::CashAmountInvalid;
    QTest::newRow("closing where none is open") << "budi closes" << FailureNumber::NoOpenShift;
}

void TestShiftRules::secondShiftRefused()
{
    QFETCH(QString, what);
    QFETCH(qint64, number);
    // Kept in a variable so that one row can present it a second time after Ani has used it.
    const QString ticket = signInTicket(*m_deskA);
    openShift(*m_ani, ticket, rupiah(5));
    // Each case breaks one rule only. Budi's -1 is tried at desk B, where desk and clerk are both
    // free, so nothing but the cash can be refused. Budi's closing is tried while Ani's shift is
    // open, which shows that a clerk closes only their own.
    qint64 refused = 0;
    if (what == u"budi at desk A")
        refused = thrownFailureNumber([&] { open(*m_budi, *m_deskA); });
    else if (what == u"ani at desk B")
        refused = thrownFailureNumber([&] { open(*m_ani, *m_deskB); });
    else if (what == u"ani's ticket again")
        refused = thrownFailureNumber([&] { openShift(*m_budi, ticket, Amount()); });
    else if (what == u"a made-up ticket")
        refused = thrownFailureNumber([&] { openShift(*m_budi, QString(64, u'A'), Amount()); });
    else if (what == u"budi asks for a ticket")
        refused = thrownFailureNumber([&] { signInTicket(*m_budi); });
    else if (what == u"desk B opens")
        refused = thrownFailureNumber([&] { open(*m_deskB, *m_deskB); });
    else if (what == u"budi with -1")
        refused = thrownFailureNumber([&] { open(*m_budi, *m_deskB, rupiah(-1)); });
    else if (what == u"budi closes")
        refused = thrownFailureNumber([&] { closeShift(*m_budi, Amount()); });
    QCOMPARE(refused, number);
    // Whatever was tried, Ani's shift is still the only one.
    QCOMPARE(asAdministrator(QStringLiteral("select count(*), group_concat(kasir) from shift")),
             QStringLiteral("1\tshift_ani"));
}

// Two openings at the same moment, round after round: one opens, the other
// is refused by the server, naming what is open.
void TestShiftRules::racingOpeningsOpenOneShift_data()
{
    QTest::addColumn<bool>("oneClerk");
    QTest::addColumn<qint64>("number");
    QTest::newRow("two clerks at one desk") << false << FailureNumber::DeskShiftOpen;
    QTest::newRow("one clerk at two desks") << true << FailureNumber::ClerkShiftOpen;
}

void TestShiftRules::racingOpeningsOpenOneShift()
{
    QFETCH(bool, oneClerk);
    QFETCH(qint64, number);
    // Each racing thread needs a session of its own, so the one-clerk case signs Ani in a second
    // time.
    const std::unique_ptr<Connection> aniAgain = connectAs(ClerkAni);
    // With oneClerk false the pairs are Ani and Budi, both at desk A; with it true they are Ani's
    // two sessions, at desks A and B.
    Connection *clerks[2] = {m_ani.get(), oneClerk ? aniAgain.get() : m_budi.get()};
    Connection *desks[2] = {m_deskA.get(), oneClerk ? m_deskB.get() : m_deskA.get()};
    for (int round = 0; round < 5; ++round) {
        // Both tickets are taken before the race, so only the openings compete. In the first case
        // desk A issues two, and the first must stay good after the second: the loser is expected
        // to fail on the open shift and not on its ticket.
        const QString tickets[2] = {signInTicket(*desks[0]), signInTicket(*desks[1])};
        // -1 is neither success nor a refusal number, so a thread that never stored its result
        // fails the comparisons.
        qint64 refusals[2] = {-1, -1};
        // Holds the first thread back until the second has arrived, then lets both go together.
        std::latch start(2);
        std::vector<std::thread> racers;
        for (int i = 0; i < 2; ++i)
            racers.emplace_back([&, i] {
                start.arrive_and_wait();
                refusals[i] = thrownFailureNumber([&] { openShift(*clerks[i], tickets[i], Amount()); });
            });
        // The results are read only after both threads have ended. The lambdas also refer to this
        // round's locals, which must outlive them.
        for (std::thread &racer : racers)
            racer.join();
        // Either side may win, so the pair is compared by its smaller and larger value: 0 for the
        // one that opened, the refusal's number for the other.
        QCOMPARE(std::min(refusals[0], refusals[1]), qint64(0));
        QCOMPARE(std::max(refusals[0], refusals[1]), number);
        QCOMPARE(asAdministrator(QStringLiteral("select count(*) from shift where ditutup is null")),
                 QStringLiteral("1"));
        // The winner's shift is closed so that the next round starts with desk and clerk free
        // again.
        closeShift(refusals[0] == 0 ? *clerks[0] : *clerks[1], Amount());
    }
}

void TestShiftRules::expectedCashIsExact_data()
{
    QTest::addColumn<Amount>("opening");
    QTest::addColumn<std::vector<Payment>>("payments");
    QTest::addColumn<Amount>("counted");
    QTest::addColumn<Amount>("expected");
    const QString cash = CashMethod;
    const auto exact = [](const char *text) { return Amount::fromDecimalText(QString::fromLatin1(text)); };
    QTest::newRow("no payments") << rupiah(500000) << std::vector<Payment>{} << rupiah(500000) << rupiah(500000);
    // 100000 + 450000 - 50000 = 500000 expected. With 490000 counted, the difference is -10000.
    QTest::newRow("cash and a cash reversal")
        << rupiah(100000) << std::vector<Payment>{{cash, rupiah(450000)}, {cash, rupiah(-50000)}} << rupiah(490000)
        << rupiah(500000);
    // Only the 25000 in cash is expected in the drawer. The debit reversal takes nothing from it,
    // and 26000 counted gives a difference of 1000.
    QTest::newRow("other methods beside cash")
        << rupiah(0) << std::vector<Payment>{{QStringLiteral("debit"), rupiah(300000)},
                                             {QStringLiteral("kredit"), rupiah(200000)},
                                             {QStringLiteral("transfer"), rupiah(100000)},
                                             {QStringLiteral("qris"), rupiah(75000)},
                                             {QStringLiteral("lainnya"), rupiah(1)},
                                             {cash, rupiah(25000)},
                                             {QStringLiteral("debit"), rupiah(-300000)}}
        << rupiah(26000) << rupiah(25000);
    // 0.0001 + 0.3333 + 0.3333 + 0.3334 = 1.0001. Any rounding to fewer decimals would lose the
    // last digit, and with it the difference of -0.0001.
    QTest::newRow("ten-thousandths kept")
        << exact("0.0001")
        << std::vector<Payment>{{cash, exact("0.3333")}, {cash, exact("0.3333")}, {cash, exact("0.3334")}} << rupiah(1)
        << exact("1.0001");
    // 50000 - 80000 = -30000: the expected cash may fall below zero and is not cut off at nothing.
    QTest::newRow("a reversal of what an earlier shift took")
        << rupiah(50000) << std::vector<Payment>{{cash, rupiah(-80000)}} << rupiah(0) << rupiah(-30000);
    // The last ten-thousandth carries through every digit, from 999999999999.9999 to
    // 1000000000000.0000.
    QTest::newRow("a large drawer") << exact("999999999999.9999") << std::vector<Payment>{{cash, exact("0.0001")}}
                                    << rupiah(0) << exact("1000000000000.0000");
}

void TestShiftRules::expectedCashIsExact()
{
    QFETCH(Amount, opening);
    QFETCH(std::vector<Payment>, payments);
    QFETCH(Amount, counted);
    QFETCH(Amount, expected);
    // What the shift reverses beyond its own payments was paid before it,
    // at the desk with no shift open.
    Amount paid, leastPaid;
    // "paid" is the running total and leastPaid its lowest point, starting from zero. 450000 then
    // -50000 never goes below zero, so nothing is paid in advance; a lone -80000 gives -80000, and
    // 80000 is paid first.
    for (const Payment &payment : payments)
        leastPaid = std::min(leastPaid, paid += payment.amount);
    if (leastPaid < Amount())
        pay(*m_deskA, CashMethod, -leastPaid);
    // Opened only after that advance payment, which therefore belongs to no shift and leaves the
    // expected cash alone.
    const qint64 id = open(*m_ani, *m_deskA, opening);
    for (const Payment &payment : payments)
        pay(*m_ani, payment.method, payment.amount);
    const Shift closed = closeShift(*m_ani, counted);
    QCOMPARE(closed.id, id);
    QCOMPARE(closed.expectedCash, expected);
    QCOMPARE(closed.countedCash, counted);
    // Counted less expected: a drawer that is short gives a difference below zero.
    QCOMPARE(closed.difference, counted - expected);
    QCOMPARE(closed.closingAccount, ClerkAni.name + QStringLiteral("@localhost"));
    QVERIFY(closed.closed);
    // The program's own figures of the same payments agree with the server's.
    QCOMPARE(expectedCash(opening, readShiftPayments(*m_ani, id)), expected);
}

// Two kinds of refusal are told apart. The administrator has every right on the tables, so the
// records' own rules must refuse. Clerk and desk are turned away earlier, for want of a right on
// the table.
void TestShiftRules::closedShiftAndItsPaymentsNeverChange_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<qint64>("number");
    const QString root = QStringLiteral("root");
    QTest::newRow("the administrator updates the shift")
        << root << "update shift set kasdihitung = kasdihitung + 1" << FailureNumber::ShiftRecordsFixed;
    QTest::newRow("the administrator deletes the shift")
        << root << "delete from shift" << FailureNumber::ShiftRecordsFixed;
    QTest::newRow("the administrator reopens the shift")
        << root << "update shift set ditutup = null" << FailureNumber::ShiftRecordsFixed;
    QTest::newRow("the administrator updates a payment")
        << root << "update pembayaran set jumlah = 1" << FailureNumber::PaymentsFixed;
    QTest::newRow("the administrator moves a payment out")
        << root << "update pembayaran set idshift = null" << FailureNumber::PaymentsFixed;
    QTest::newRow("the administrator deletes a payment")
        << root << "delete from pembayaran" << FailureNumber::PaymentsFixed;
    // Not even a new row is taken by hand, so a shift comes about only through the procedure.
    QTest::newRow("the administrator adds a shift")
        << root << "insert into shift (meja, akun, kasir, dibuka, kasawal) values ('x', 'x', 'x', now(), 0)"
        << FailureNumber::ShiftRecordsFixed;
    QTest::newRow("the clerk updates the shift")
        << ClerkAni.name << "update shift set selisih = 0" << FailureNumber::TableAccessDenied;
    QTest::newRow("the clerk deletes a payment")
        << ClerkAni.name << "delete from pembayaran" << FailureNumber::TableAccessDenied;
    // The clerk may call this procedure, so the refusal comes from having no open shift left.
    QTest::newRow("the clerk closes it again")
        << ClerkAni.name << "{ CALL shift_tutup(1) }" << FailureNumber::NoOpenShift;
    QTest::newRow("the desk updates a payment")
        << DeskA.name << "update pembayaran set metode = 'tunai'" << FailureNumber::TableAccessDenied;
}

void TestShiftRules::closedShiftAndItsPaymentsNeverChange()
{
    QFETCH(QString, account);
    QFETCH(QString, statement);
    QFETCH(qint64, number);
    open(*m_ani, *m_deskA, rupiah(1000));
    pay(*m_ani, CashMethod, rupiah(500));
    pay(*m_ani, QStringLiteral("debit"), rupiah(700));
    // 1000 + 500 in cash makes 1500 expected, so 1400 counted leaves a difference of -100. The
    // clerk's "set selisih = 0" would therefore show as a change if it got through.
    closeShift(*m_ani, rupiah(1400));
    // Both tables in a single row of text, taken before and after the attempt, so a change to any
    // listed column, or a row added or lost, makes the two differ.
    const QString select = QStringLiteral(
        "select (select group_concat(concat_ws(',', idshift, meja, kasir, dibuka, kasawal, ditutup, kasdihitung, "
        "kasseharusnya, selisih, akuntutup)) from shift), (select group_concat(concat_ws(',', idpembayaran, metode, "
        "jumlah, idshift)) from pembayaran)");
    const QString before = asAdministrator(select);
    // The administrator's statement goes through scripts/db, while clerk and desk use the sessions
    // they already have.
    if (account == u"root") {
        QCOMPARE(administratorRefusal(statement), number);
    } else {
        Connection &connection = account == ClerkAni.name ? *m_ani : *m_deskA;
        QCOMPARE(failureOf(connection, statement), number);
    }
    QCOMPARE(asAdministrator(select), before);
}

// A payment whose client names a closed shift, and one taken after its
// clerk's shift closed: neither is in the closed shift.
void TestShiftRules::noPaymentLandsInAClosedShift()
{
    const qint64 id = open(*m_ani, *m_deskA);
    closeShift(*m_ani, Amount());
    // The payment is accepted, but with no shift open it is recorded without one.
    pay(*m_ani, CashMethod, rupiah(1));
    QCOMPARE(administratorRefusal(
                 QStringLiteral("insert into pembayaran (noktp, tanggalcekout, metode, jumlah, waktu, akun, idshift) "
                                "values ('%1', '%2', 'tunai', 2, now(), 'x', %3)")
                     .arg(PaidBill, PaidBillDay)
                     .arg(id)),
             FailureNumber::PaymentsFixed);
    // count(*) counts rows and count(idshift) only those with a shift: one payment stands, the
    // clerk's, and it names none. The refused insert left nothing.
    QCOMPARE(asAdministrator(QStringLiteral("select count(*), count(idshift) from pembayaran")),
             QStringLiteral("1\t0"));
    QCOMPARE(readShiftPayments(*m_ani, id).size(), std::size_t(0));
}

// A backup holds the shifts and the open ones; its restore brings them back
// as they were, and a closed shift restored is as fixed as before.
void TestShiftRules::backupAndRestoreKeepTheShifts()
{
    // One closed shift with a difference of -10 and one still open, so the backup has to carry
    // both states.
    open(*m_ani, *m_deskA, rupiah(100));
    closeShift(*m_ani, rupiah(90));
    open(*m_budi, *m_deskB, rupiah(7));
    const QString select = QStringLiteral(
        "select (select group_concat(concat_ws(',', idshift, meja, akun, kasir, dibuka, kasawal, ditutup, kasdihitung, "
        "kasseharusnya, selisih, akuntutup) order by idshift) from shift), "
        "(select group_concat(concat_ws(',', idshift, meja, kasir)) from shiftterbuka)");
    const QString before = asAdministrator(select);
    QTemporaryDir folder;
    const QStringList database{QStringLiteral("FRONTDESK_DATABASE=hotel_test")};
    const QString file = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), folder.path()}, database).trimmed();
    cleanup();
    // Shows that the tables really were emptied, so what is compared below can only have come from
    // the restore.
    QCOMPARE(asAdministrator(QStringLiteral("select count(*) from shift")), QStringLiteral("0"));
    // The backup's last line of output is taken as the file to restore; lines printed before it
    // are passed over.
    mustRun(QStringLiteral("db"), {QStringLiteral("restore"), file.section(u'\n', -1)}, database);
    QCOMPARE(asAdministrator(select), before);
    // The rows alone would not be enough: the rule that fixes a closed shift has to hold again
    // after the restore.
    QCOMPARE(administratorRefusal(QStringLiteral("update shift set kasawal = 0 where ditutup is not null")),
             FailureNumber::ShiftRecordsFixed);
    // The open shift goes on after the restore.
    QCOMPARE(closeShift(*m_budi, rupiah(7)).difference, Amount());
}

// These tests show no window, so they run without a display.
QTEST_GUILESS_MAIN(TestShiftRules)
#include "tst_shiftrules.moc"
