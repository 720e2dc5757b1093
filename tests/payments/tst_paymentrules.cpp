// The rules of payments as the server keeps them (sql/bayar.sql), through
// the program's own statements on the test database: sequences of payments
// on one bill with what stays owed, each refusal by its number; payments
// never changed or deleted, by the desk's account or the administrator's; a
// bill with payments kept, its key carrying them along; a closed day
// refusing payments for every account; two desks paying the same bill at
// once.
#include "failurenumber.h"
#include "projectscripts.h"
#include "thrownfailure.h"

#include "close/closestatements.h"
#include "conversions/conversions.h"
#include "db/desk.h"
#include "payments/paymentstatements.h"

#include <QtTest>

#include <array>
#include <atomic>
#include <thread>

namespace {

// The suite's days: no other suite's bills check out on them.
const QDate Day(2045, 3, 14);
const QDate OtherDay = Day.addDays(1);
const QDate ClosedDay = Day.addDays(2);

// One payment of a sequence: method, amount (plain decimal text), reason,
// and the number its refusal carries (0: stored).
struct Step
{
    QString metode;
    QString jumlah;
    QString alasan;
    qint64 refusal = 0;
};
using Steps = QList<Step>;

}  // namespace

Q_DECLARE_METATYPE(Steps)

namespace {

Step paid(const char *metode, const char *jumlah, qint64 refusal = 0)
{
    return {QLatin1String(metode), QLatin1String(jumlah), {}, refusal};
}

Step reversed(const char *jumlah, const char *alasan, qint64 refusal = 0)
{
    return {QStringLiteral("tunai"), QLatin1String(jumlah), QString::fromUtf8(alasan), refusal};
}

NewPayment paymentOf(const QString &noktp, QDate day, const Step &step)
{
    return {noktp, day, step.metode, Amount::fromDecimalText(step.jumlah), {}, step.alasan};
}

Connection::Options deskOptions()
{
    Connection::Options options;
    options.desk = thisDesk();
    return options;
}

// The administrator's client on the test database: its output, where a
// refusal shows as "ERROR <number>".
QString asAdministrator(const QString &sql)
{
    return runScript(QStringLiteral("db"),
                     {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"), sql})
        .output;
}

}  // namespace

class TestPaymentRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void paymentSequences_data();
    void paymentSequences();
    void serviceAndTaxOnTopAreOwedToo_data();
    void serviceAndTaxOnTopAreOwedToo();
    void paymentsAreNeverChangedOrDeleted_data();
    void paymentsAreNeverChangedOrDeleted();
    void paidBillIsKeptAndItsKeyCarriesThePayments();
    void closedDayRefusesPaymentsForEveryAccount();
    void twoDesksAtOnceCannotOverPay();
    void desksPayingDifferentBillsAtOnceAllLand();
    void closeRacingPaymentsLetsNoneInAfterIt();

private:
    void addBill(const QString &noktp, QDate day, const QString &room, int nights);
    Amount paidOn(const QString &noktp, QDate day);

    Connection m_desk;
};

void TestPaymentRules::initTestCase()
{
    m_desk.open(WisnaraConnectionString, deskOptions());
    cleanup();
}

// Payments cannot be deleted, by design: the administrator empties the
// table (no trigger fires on truncate), then the suite's bills and closes.
void TestPaymentRules::cleanup()
{
    if (QTest::currentTestFunction()
        && QByteArray(QTest::currentTestFunction()) == "closedDayRefusesPaymentsForEveryAccount")
        runDatabaseScript({QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
    openEveryDayAndAdminister(QStringLiteral("truncate table pembayaran; truncate table pajakhotel; "
                                             "delete from bill where tanggalcekout in "
                                             "('%1', '%2', '%3')")
                                  .arg(FormatSqlDate(Day), FormatSqlDate(OtherDay), FormatSqlDate(ClosedDay)));
}

void TestPaymentRules::addBill(const QString &noktp, QDate day, const QString &room, int nights)
{
    m_desk.insert(QStringLiteral("insert into bill values (?, ?, ?, ?, ?)"),
                  {noktp, FormatSqlDate(day), QStringLiteral("Tamu ") + noktp, room, QString::number(nights)});
}

Amount TestPaymentRules::paidOn(const QString &noktp, QDate day)
{
    const std::optional<BillPayments> bill = selectBillPayments(m_desk, noktp, day);
    return bill ? bill->paid : Amount();
}

void TestPaymentRules::paymentSequences_data()
{
    QTest::addColumn<QString>("room");  // rate 250000 for 101, none for an unknown room
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("owed");  // of the bill of 2 nights afterwards

    QTest::newRow("one payment in full") << "101" << Steps{paid("tunai", "500000")} << "0.0000";
    QTest::newRow("a deposit then the rest")
        << "101" << Steps{paid("transfer", "100000"), paid("debit", "400000")} << "0.0000";
    QTest::newRow("split between cash and a card, part owed")
        << "101" << Steps{paid("tunai", "150000.5"), paid("kredit", "200000")} << "149999.5000";
    QTest::newRow("one rupiah beyond the bill")
        << "101" << Steps{paid("qris", "400000"), paid("tunai", "100001", 45035)} << "100000.0000";
    QTest::newRow("a reversal with a reason")
        << "101" << Steps{paid("tunai", "500000"), reversed("-200000", "Salah ketik jumlah")} << "200000.0000";
    QTest::newRow("a reversal without a reason")
        << "101" << Steps{paid("tunai", "500000"), reversed("-200000", "", 45034)} << "0.0000";
    QTest::newRow("a reversal with a blank reason")
        << "101" << Steps{paid("tunai", "500000"), reversed("-200000", " \u00A0\u200B ", 45034)} << "0.0000";
    QTest::newRow("a reversal beyond what was paid")
        << "101" << Steps{paid("tunai", "100000"), reversed("-100000.0001", "Kembali", 45036)} << "400000.0000";
    QTest::newRow("nothing paid") << "101" << Steps{paid("tunai", "0", 45033)} << "500000.0000";
    QTest::newRow("a method in capitals") << "101" << Steps{paid("TUNAI", "1000", 45032)} << "500000.0000";
    QTest::newRow("a method of no list") << "101" << Steps{paid("cek", "1000", 45032)} << "500000.0000";
    QTest::newRow("a method with a quote") << "101" << Steps{paid("tunai'", "1000", 45032)} << "500000.0000";
    QTest::newRow("a bill of an unknown room") << "ZZZ" << Steps{paid("tunai", "1000", 45039)} << "";
}

void TestPaymentRules::paymentSequences()
{
    QFETCH(QString, room);
    QFETCH(Steps, steps);
    QFETCH(QString, owed);

    addBill(QStringLiteral("B1"), Day, room, 2);
    for (const Step &step : steps) {
        const qint64 refusal = thrownFailureNumber(
            [&] { addPayment(m_desk, paymentOf(QStringLiteral("B1"), Day, step)); });
        QCOMPARE(refusal, step.refusal);
    }
    const std::optional<BillPayments> bill = selectBillPayments(m_desk, QStringLiteral("B1"), Day);
    QVERIFY(bill);
    const std::optional<Amount> left = bill->owed();
    QCOMPARE(left ? left->toDecimalText() : QString(), owed);
}

// What a guest pays in all under the day's tax setting is what payments
// count against: the amount itself where the rates include service and
// PBJT, the amount with both on top where they do not.
void TestPaymentRules::serviceAndTaxOnTopAreOwedToo_data()
{
    QTest::addColumn<QString>("setting");  // pajak_atur's rates and inclusion, or none
    QTest::addColumn<QString>("payable");  // a bill of room 201 for 2 nights, Rp900.000
    QTest::newRow("no setting") << QString() << "900000.0000";
    QTest::newRow("rates included") << "'10', '10', 'termasuk'"
                                    << "900000.0000";
    // Service 5 % of 900.000 is 45.000; PBJT 10 % of 945.000 is 94.500.
    QTest::newRow("rates on top") << "'10', '5', 'tidak'"
                                  << "1039500.0000";
    // Service 21 % of 900.000 is 189.000; PBJT 7,25 % of 1.089.000 is 78.952,5, to the rupiah 78.953.
    QTest::newRow("a PBJT that rounds up") << "'7.25', '21', 'tidak'"
                                           << "1167953.0000";
}

void TestPaymentRules::serviceAndTaxOnTopAreOwedToo()
{
    QFETCH(QString, setting);
    QFETCH(QString, payable);
    if (!setting.isEmpty())
        openEveryDayAndAdminister(QStringLiteral("call pajak_atur('%1', %2)").arg(FormatSqlDate(Day), setting));
    addBill(QStringLiteral("B1"), Day, QStringLiteral("201"), 2);
    QCOMPARE(selectBillPayments(m_desk, QStringLiteral("B1"), Day)->owed()->toDecimalText(), payable);
    QCOMPARE(selectOwedBills(m_desk, Day).at(0).owed.toDecimalText(), payable);
    const Amount due = Amount::fromDecimalText(payable);
    QCOMPARE(thrownFailureNumber([&] {
                 addPayment(m_desk, {QStringLiteral("B1"),
                                     Day,
                                     QStringLiteral("tunai"),
                                     due + Amount::fromDecimalText(QStringLiteral("0.0001")),
                                     {},
                                     {}});
             }),
             qint64(45035));
    addPayment(m_desk, {QStringLiteral("B1"), Day, QStringLiteral("tunai"), due, {}, {}});
    QCOMPARE(selectBillPayments(m_desk, QStringLiteral("B1"), Day)->owed()->toDecimalText(), QStringLiteral("0.0000"));
    QVERIFY(selectOwedBills(m_desk, Day).empty());
}

void TestPaymentRules::paymentsAreNeverChangedOrDeleted_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<qint64>("deskRefusal");
    QTest::addColumn<QString>("administratorRefusal");

    QTest::newRow("an amount changed") << "update pembayaran set jumlah = 1" << qint64(1142) << "ERROR 45037";
    QTest::newRow("a payment moved to another bill")
        << "update pembayaran set noktp = 'B2'" << qint64(1142) << "ERROR 45037";
    QTest::newRow("a payment deleted") << "delete from pembayaran" << qint64(1142) << "ERROR 45037";
    QTest::newRow("a payment written past the procedure")
        << "insert into pembayaran (noktp, tanggalcekout, metode, jumlah, waktu, akun) "
           "values ('B1', '2045-03-14', 'tunai', 1, now(), 'kasir')"
        << qint64(1142) << "ERROR 45037";
    QTest::newRow("the procedure's marker written by hand")
        << "insert into pembayaran_menulis values (connection_id())" << qint64(1142) << "";
}

void TestPaymentRules::paymentsAreNeverChangedOrDeleted()
{
    QFETCH(QString, statement);
    QFETCH(qint64, deskRefusal);
    QFETCH(QString, administratorRefusal);

    addBill(QStringLiteral("B1"), Day, QStringLiteral("101"), 2);
    addPayment(m_desk, paymentOf(QStringLiteral("B1"), Day, paid("tunai", "300000")));
    QCOMPARE(thrownFailureNumber([&] { m_desk.execute(statement, {}); }), deskRefusal);
    if (!administratorRefusal.isEmpty())
        QVERIFY2(asAdministrator(statement).contains(administratorRefusal), qPrintable(statement));
    QCOMPARE(paidOn(QStringLiteral("B1"), Day), Amount::fromUnits(300000));
}

// A bill with payments is not deleted (45038), so that none is left
// without its bill; changing its key ("Ganti No. KTP / Tanggal") takes them
// along, and nothing else of them changes.
void TestPaymentRules::paidBillIsKeptAndItsKeyCarriesThePayments()
{
    addBill(QStringLiteral("B1"), Day, QStringLiteral("101"), 2);
    addPayment(m_desk, paymentOf(QStringLiteral("B1"), Day, paid("tunai", "300000")));
    addPayment(m_desk, paymentOf(QStringLiteral("B1"), Day, reversed("-100000", "Salah")));
    const QString deleteBill = QStringLiteral("delete from bill where noktp = ? and tanggalcekout = ?");
    QCOMPARE(thrownFailureNumber([&] {
                 m_desk.execute(deleteBill, {QStringLiteral("B1"), FormatSqlDate(Day)});
             }),
             FailureNumber::PaidBillNotDeleted);
    QVERIFY(asAdministrator(QStringLiteral("delete from bill where noktp = 'B1'")).contains(u"ERROR 45038"));

    QCOMPARE(
        m_desk.execute(QStringLiteral("update bill set noktp = ?, tanggalcekout = ? where noktp = ? and "
                                      "tanggalcekout = ?"),
                       {QStringLiteral("b1-x"), FormatSqlDate(OtherDay), QStringLiteral("B1"), FormatSqlDate(Day)}),
        1);
    QVERIFY(selectDayPayments(m_desk, Day).empty());
    QCOMPARE(paidOn(QStringLiteral("b1-x"), OtherDay), Amount::fromUnits(200000));
    ResultSet rows = m_desk.query(QStringLiteral("select count(*) as n from pembayaran where noktp = 'b1-x' and "
                                                 "alasan = 'Salah' and akun like 'frontdesk@%'"),
                                  {});
    QVERIFY(rows.next());
    QCOMPARE(*rows.value(u"n").text, QStringLiteral("1"));
}

// The close's lock covers payments: the desk's account, a manager and the
// administrator calling the procedure are all refused (45010).
void TestPaymentRules::closedDayRefusesPaymentsForEveryAccount()
{
    addBill(QStringLiteral("B1"), ClosedDay, QStringLiteral("101"), 2);
    addPayment(m_desk, paymentOf(QStringLiteral("B1"), ClosedDay, paid("tunai", "100000")));
    closeDay(m_desk, ClosedDay, std::nullopt);
    const NewPayment more = paymentOf(QStringLiteral("B1"), ClosedDay, paid("tunai", "100000"));
    QCOMPARE(thrownFailureNumber([&] { addPayment(m_desk, more); }), FailureNumber::DayClosed);
    const NewPayment back = paymentOf(QStringLiteral("B1"), ClosedDay, reversed("-100000", "Salah"));
    QCOMPARE(thrownFailureNumber([&] { addPayment(m_desk, back); }), FailureNumber::DayClosed);

    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    Connection manager;
    manager.open(WisnaraConnectionString, deskOptions());
    QCOMPARE(thrownFailureNumber([&] { addPayment(manager, more); }), FailureNumber::DayClosed);

    QVERIFY(
        asAdministrator(
            QStringLiteral("call bayar_tambah('B1', '%1', 'tunai', 100000, NULL, NULL)").arg(FormatSqlDate(ClosedDay)))
            .contains(u"ERROR 45010"));
    QCOMPARE(paidOn(QStringLiteral("B1"), ClosedDay), Amount::fromUnits(100000));
}

// Two desks pay the whole bill at the same moment while a third holds the
// bill's row: both wait, then take turns; one is stored, the other refused
// as an over-payment.
void TestPaymentRules::twoDesksAtOnceCannotOverPay()
{
    addBill(QStringLiteral("B1"), Day, QStringLiteral("101"), 2);
    Connection holder;
    holder.open(WisnaraConnectionString, deskOptions());
    holder.execute(QStringLiteral("start transaction"), {});
    {
        ResultSet held = holder.query(
            QStringLiteral("select noktp from bill where noktp = 'B1' and tanggalcekout = ? for update"),
            {FormatSqlDate(Day)});
        QVERIFY(held.next());
    }
    Connection desks[2];
    qint64 refusals[2] = {-1, -1};
    for (Connection &desk : desks)
        desk.open(WisnaraConnectionString, deskOptions());
    const NewPayment whole = paymentOf(QStringLiteral("B1"), Day, paid("tunai", "500000"));
    std::thread first([&] { refusals[0] = thrownFailureNumber([&] { addPayment(desks[0], whole); }); });
    std::thread second([&] { refusals[1] = thrownFailureNumber([&] { addPayment(desks[1], whole); }); });
    // Both calls waiting for the row.
    for (int tries = 0; tries < 1000; ++tries) {
        ResultSet waiting = holder.query(
            QStringLiteral("select count(*) as n from information_schema.processlist where info like 'CALL bayar%'"),
            {});
        if (waiting.next() && *waiting.value(u"n").text == QStringLiteral("2"))
            break;
        QTest::qWait(5);
    }
    holder.execute(QStringLiteral("commit"), {});
    first.join();
    second.join();
    QList<qint64> outcomes{refusals[0], refusals[1]};
    std::sort(outcomes.begin(), outcomes.end());
    QCOMPARE(outcomes, (QList<qint64>{0, FailureNumber::PaymentBeyondBill}));
    QCOMPARE(paidOn(QStringLiteral("B1"), Day), Amount::fromUnits(500000));
}

// Three desks each pay a bill of their own, neighbours in the payments'
// index, as fast as they can: every payment lands, none is refused as a
// deadlock (1213) with another desk's.
void TestPaymentRules::desksPayingDifferentBillsAtOnceAllLand()
{
    constexpr int Desks = 3;
    constexpr int Payments = 40;
    std::array<Connection, Desks> desks;
    std::array<QList<qint64>, Desks> refusals;
    for (int desk = 0; desk < Desks; ++desk) {
        addBill(QStringLiteral("NB%1").arg(desk), Day, QStringLiteral("101"), 2);
        desks[std::size_t(desk)].open(WisnaraConnectionString, deskOptions());
    }
    std::vector<std::thread> payers;
    for (int desk = 0; desk < Desks; ++desk) {
        payers.emplace_back([&, desk] {
            const NewPayment one{
                QStringLiteral("NB%1").arg(desk), Day, QStringLiteral("qris"), Amount::fromUnits(1), {}, {}};
            for (int payment = 0; payment < Payments; ++payment) {
                if (const qint64 refusal = thrownFailureNumber([&] { addPayment(desks[std::size_t(desk)], one); }))
                    refusals[std::size_t(desk)] << refusal;
            }
        });
    }
    for (std::thread &payer : payers)
        payer.join();
    for (int desk = 0; desk < Desks; ++desk) {
        QCOMPARE(refusals[std::size_t(desk)], QList<qint64>());
        QCOMPARE(paidOn(QStringLiteral("NB%1").arg(desk), Day), Amount::fromUnits(Payments));
    }
}

// Three desks take small payments on the day's bills as fast as they can
// while a fourth closes the day, ten times over: every payment the server
// answered as stored is there, none lands once the close has answered, and
// every desk's later payments are refused as the closed day's (45010),
// nothing else.
void TestPaymentRules::closeRacingPaymentsLetsNoneInAfterIt()
{
    constexpr int Rounds = 10;
    constexpr int Payers = 3;
    constexpr int Bills = 4;
    std::array<Connection, Payers> desks;
    for (Connection &desk : desks)
        desk.open(WisnaraConnectionString, deskOptions());
    const auto storedOn = [this] {
        ResultSet rows = m_desk.query(QStringLiteral("select count(*) as n from pembayaran where tanggalcekout = ?"),
                                      {FormatSqlDate(ClosedDay)});
        return rows.next() ? rows.value(u"n").text.value_or(QString()).toLongLong() : -1;
    };
    for (int round = 0; round < Rounds; ++round) {
        for (int bill = 0; bill < Bills; ++bill)
            addBill(QStringLiteral("RB%1").arg(bill), ClosedDay, QStringLiteral("101"), 2);
        std::atomic<qint64> stored{0};
        std::atomic<int> finished{0};
        std::array<qint64, Payers> refused{};
        std::array<QList<qint64>, Payers> otherFailures;
        std::vector<std::thread> payers;
        for (int payer = 0; payer < Payers; ++payer) {
            payers.emplace_back([&, payer] {
                for (int payment = 0; refused[payer] < 3 && otherFailures[payer].isEmpty(); ++payment) {
                    const NewPayment one{QStringLiteral("RB%1").arg((payer + payment) % Bills),
                                         ClosedDay,
                                         QStringLiteral("tunai"),
                                         Amount::fromUnits(1),
                                         {},
                                         {}};
                    const qint64 refusal = thrownFailureNumber([&] { addPayment(desks[payer], one); });
                    if (refusal == 0)
                        ++stored;
                    else if (refusal == FailureNumber::DayClosed)
                        ++refused[payer];
                    else
                        otherFailures[payer] << refusal;
                }
                ++finished;
            });
        }
        while (stored < 3 + 5 * round && finished < Payers)
            std::this_thread::yield();
        closeDay(m_desk, ClosedDay, std::nullopt);
        const qint64 storedAtClose = storedOn();
        for (std::thread &payer : payers)
            payer.join();
        for (int payer = 0; payer < Payers; ++payer) {
            QCOMPARE(otherFailures[payer], QList<qint64>());
            QCOMPARE(refused[payer], qint64(3));
        }
        QCOMPARE(storedOn(), storedAtClose);
        QCOMPARE(storedOn(), stored.load());
        cleanup();
    }
}

QTEST_GUILESS_MAIN(TestPaymentRules)
#include "tst_paymentrules.moc"
