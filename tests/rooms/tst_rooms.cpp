// The rooms as the managers keep them, against the test database: rates
// dated to a day (taken on that day, at once for today or an earlier day,
// refused back across a closed day), who may change rooms, the rooms'
// trail, and the "Kamar" window as a manager and as a clerk, with a
// retired room's look-up and save in the entry window.
#include "entrywindow.h"
#include "failurenumber.h"
#include "thrownfailure.h"

#include "close/closestatements.h"
#include "conversions/conversions.h"
#include "db/desk.h"
#include "rooms/roomstatements.h"
#include "rooms/roomswindow.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

const QString TestRoom = QStringLiteral("R1");
const QDate Today = QDate::currentDate();

QString sqlDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

// The first row's fields of a query as the administrator, tab-separated.
QString rateOf(const QString &room)
{
    return administered(QStringLiteral("select tarif from kamar where idkamar = '%1'").arg(room));
}

// The day's report total: the sum of its bills' amounts.
Amount reportTotal(Connection &connection, QDate day)
{
    const RowSet rows = tagihanSelect(connection, day);
    Amount total;
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
        total += NullToZero(rows.value(row, rows.columnIndex(u"tagihan")));
    return total;
}

// Takes the rates that are due as a desk would on the day given.
void takeDueRatesOn(QDate day)
{
    administer(
        QStringLiteral("set timestamp = unix_timestamp('%1 08:00:00'); call kamar_terapkan_tarif()").arg(sqlDay(day)));
}

// Answers the next dialog of that name: fills its line edits (by object
// name) and its date edit, then accepts it.
void answerDialog(const QString &name, const QMap<QString, QString> &texts, QDate date = {})
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name)
            return;
        timer->stop();
        timer->deleteLater();
        for (auto text = texts.cbegin(); text != texts.cend(); ++text)
            dialog->findChild<QLineEdit *>(text.key())->setText(text.value());
        if (date.isValid())
            dialog->findChild<QDateEdit *>()->setDate(date);
        dialog->accept();
    });
    timer->start();
}

}  // namespace

class TestRooms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ratesTakeEffectOnTheirDay_data();
    void ratesTakeEffectOnTheirDay();
    void onlyAManagerChangesRooms_data();
    void onlyAManagerChangesRooms();
    void administratorsOwnRateIsRecorded();
    void hostileNamesAndCodesAreRefused_data();
    void hostileNamesAndCodesAreRefused();
    void typedRates_data();
    void typedRates();
    void roomsWindowAsAManager();
    void roomsWindowIsReadOnlyForAClerk();

private:
    Connection m_clerk;
};

void TestRooms::initTestCase()
{
    m_clerk.open(WisnaraConnectionString);
}

void TestRooms::init()
{
    administer(QStringLiteral("call kamar_tambah('%1', 'Kamar Uji', 100000)").arg(TestRoom));
}

void TestRooms::cleanup()
{
    runScript(QStringLiteral("db"), {QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
    // Only the administrator may take rooms and their rates away.
    openEveryDayAndAdminister(QStringLiteral(
        "delete from bill where noktp like 'RT%'; delete from kamar where idkamar like 'R%'; "
        "delete from kamarpensiun where idkamar like 'R%'; "
        "drop trigger if exists tarifkamar_tetap_delete; delete from tarifkamar where idkamar like 'R%'; "
        "\n"
        "source " FRONTDESK_SOURCE_DIR "/sql/kamar.sql"));
}

// Each change as the manager gives it, then the rate the room has on the
// days that follow, and the total of an open day with a bill of the room
// (two nights) once the rate is taken.
void TestRooms::ratesTakeEffectOnTheirDay_data()
{
    QTest::addColumn<int>("closedDaysAgo");  // a day with a bill of the room, closed; 0: none
    QTest::addColumn<int>("fromDaysAgo");    // the change's day, from today; negative: a later day
    QTest::addColumn<qint64>("refusal");
    QTest::addColumn<QStringList>("ratesOnDays");  // today, tomorrow, in three days
    QTest::newRow("a later day waits for it")
        << 0 << -2 << qint64(0) << QStringList{"100000.0000", "100000.0000", "150000.0000"};
    QTest::newRow("today takes it at once")
        << 0 << 0 << qint64(0) << QStringList{"150000.0000", "150000.0000", "150000.0000"};
    QTest::newRow("an earlier day over open days")
        << 0 << 5 << qint64(0) << QStringList{"150000.0000", "150000.0000", "150000.0000"};
    QTest::newRow("an earlier day across a closed day")
        << 3 << 5 << FailureNumber::RateAcrossClosedDay << QStringList{"100000.0000", "100000.0000", "100000.0000"};
    QTest::newRow("an earlier day after the closed day")
        << 6 << 5 << qint64(0) << QStringList{"150000.0000", "150000.0000", "150000.0000"};
}

void TestRooms::ratesTakeEffectOnTheirDay()
{
    QFETCH(int, closedDaysAgo);
    QFETCH(int, fromDaysAgo);
    QFETCH(qint64, refusal);
    QFETCH(QStringList, ratesOnDays);
    const QDate openDay = Today.addDays(-2);
    administer(
        QStringLiteral("insert into bill values ('RT1', '%1', 'Tamu Buka', '%2', 2)").arg(sqlDay(openDay), TestRoom));
    if (closedDaysAgo > 0) {
        const QDate closed = Today.addDays(-closedDaysAgo);
        administer(QStringLiteral("insert into bill values ('RT2', '%1', 'Tamu Tutup', '%2', 1); "
                                  "call tutuphari_tutup('%1', null)")
                       .arg(sqlDay(closed), TestRoom));
    }
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    Connection manager;
    manager.open(WisnaraConnectionString);
    const QDate from = Today.addDays(-fromDaysAgo);
    const std::vector<RepricedDay> repriced = daysRepricedBy(manager, TestRoom, Amount::fromUnits(150000));
    QCOMPARE(repriced.size(), std::size_t(1));  // the open day; a closed day is not repriced
    QCOMPARE(repriced[0].day, openDay);
    QCOMPARE(repriced[0].totalNow, Amount::fromUnits(200000));
    QCOMPARE(repriced[0].totalAfter, Amount::fromUnits(300000));
    const QString historyBefore = administered(QStringLiteral("select count(*) from tarifkamar"));
    QCOMPARE(thrownFailureNumber([&] { rateRoomFrom(manager, TestRoom, Amount::fromUnits(150000), from); }), refusal);
    if (refusal != 0)
        QCOMPARE(administered(QStringLiteral("select count(*) from tarifkamar")), historyBefore);
    QCOMPARE(rateOf(TestRoom), ratesOnDays[0]);
    takeDueRatesOn(Today.addDays(1));
    QCOMPARE(rateOf(TestRoom), ratesOnDays[1]);
    takeDueRatesOn(Today.addDays(3));
    QCOMPARE(rateOf(TestRoom), ratesOnDays[2]);
    // The open day is priced by the rate as it stands; a closed day keeps its amount.
    QCOMPARE(reportTotal(m_clerk, openDay), Amount::fromDecimalText(ratesOnDays[2]) * Amount::fromUnits(2));
    if (closedDaysAgo > 0)
        QCOMPARE(reportTotal(m_clerk, Today.addDays(-closedDaysAgo)), Amount::fromUnits(100000));
    // Of two rates, the one of the later day governs, whichever was given last.
    if (refusal == 0 && fromDaysAgo >= 0 && closedDaysAgo == 0) {
        rateRoomFrom(manager, TestRoom, Amount::fromUnits(120000), from.addDays(-1));
        QCOMPARE(rateOf(TestRoom), ratesOnDays[2]);
    }
}

void TestRooms::onlyAManagerChangesRooms_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qint64>("clerksRefusal");
    QTest::newRow("add a room") << QStringLiteral("{ CALL kamar_tambah('R2', 'Kamar Dua', 5) }") << qint64(1370);
    QTest::newRow("rename") << QStringLiteral("{ CALL kamar_ganti_nama('R1', 'Lain') }") << qint64(1370);
    QTest::newRow("rate from a day") << QStringLiteral("{ CALL kamar_ubah_tarif('R1', 5, '%1') }").arg(sqlDay(Today))
                                     << qint64(1370);
    QTest::newRow("retire") << QStringLiteral("{ CALL kamar_pensiunkan('R1') }") << qint64(1370);
    QTest::newRow("the rate by hand") << QStringLiteral("update kamar set tarif = 5 where idkamar = 'R1'")
                                      << qint64(1142);
    QTest::newRow("a room by hand") << QStringLiteral("insert into kamar values ('R3', 'x', 5)") << qint64(1142);
    QTest::newRow("a dated rate by hand")
        << QStringLiteral("insert into tarifkamar (idkamar, tarif, berlaku, akun, waktu) values ('R1', 5, '%1', "
                          "'x', now())")
               .arg(sqlDay(Today))
        << qint64(1142);
    QTest::newRow("a dated rate moved") << QStringLiteral("update tarifkamar set berlaku = '2000-01-01'")
                                        << qint64(1142);
    QTest::newRow("the rooms' trail emptied") << QStringLiteral("delete from riwayatkamar") << qint64(1142);
}

// The clerk's account is refused every change with its number, and nothing
// changes; the same account as a manager changes rooms through the
// procedures alone, each change in the rooms' trail under its account.
void TestRooms::onlyAManagerChangesRooms()
{
    QFETCH(QString, sql);
    QFETCH(qint64, clerksRefusal);
    const QString roomsNow = QStringLiteral("select group_concat(kamar.idkamar, kamar, tarif, "
                                            "coalesce(dipensiunkan, '') order by kamar.idkamar) from kamar "
                                            "left join kamarpensiun on kamarpensiun.idkamar = kamar.idkamar");
    const QString rooms = administered(roomsNow);
    QCOMPARE(failureOf(m_clerk, sql), clerksRefusal);
    QCOMPARE(administered(roomsNow), rooms);
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    Connection manager;
    manager.open(WisnaraConnectionString, {std::nullopt, std::nullopt, QStringLiteral("meja-uji")});
    const qint64 asManager = failureOf(manager, sql);
    QCOMPARE(asManager, clerksRefusal == 1370 ? qint64(0) : clerksRefusal);
    if (asManager == 0) {
        QCOMPARE(administered(QStringLiteral("select concat_ws('|', akun, meja) from riwayatkamar "
                                             "order by idriwayatkamar desc limit 1")),
                 QStringLiteral("frontdesk@localhost|meja-uji"));
    }
}

// The administrator may set a rate by hand: it is recorded as a rate from
// that day, and a rate dated before it does not undo it.
void TestRooms::administratorsOwnRateIsRecorded()
{
    administer(QStringLiteral("update kamar set tarif = 175000 where idkamar = '%1'").arg(TestRoom));
    QCOMPARE(administered(QStringLiteral("select concat_ws('|', tarif, berlaku, akun, diterapkan is not null) from "
                                         "tarifkamar where idkamar = '%1' order by idtarifkamar desc limit 1")
                              .arg(TestRoom)),
             QStringLiteral("175000.0000|%1|root@localhost|1").arg(sqlDay(Today)));
    QCOMPARE(administered(QStringLiteral("select concat_ws('|', tindakan, tarif_lama, tarif_baru) from riwayatkamar "
                                         "order by idriwayatkamar desc limit 1")),
             QStringLiteral("update|100000.0000|175000.0000"));
    administer(QStringLiteral("call kamar_ubah_tarif('%1', 90000, '%2')").arg(TestRoom, sqlDay(Today.addDays(-1))));
    QCOMPARE(rateOf(TestRoom), QStringLiteral("175000.0000"));
}

void TestRooms::hostileNamesAndCodesAreRefused_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("refusal");
    QTest::newRow("quote in the code") << QStringLiteral("R'1") << QStringLiteral("x")
                                       << FailureNumber::RoomCodeInvalid;
    QTest::newRow("blank in the code") << QStringLiteral("R 1") << QStringLiteral("x")
                                       << FailureNumber::RoomCodeInvalid;
    QTest::newRow("code of eleven") << QStringLiteral("R1234567890") << QStringLiteral("x")
                                    << FailureNumber::RoomCodeInvalid;
    QTest::newRow("empty code") << QString() << QStringLiteral("x") << FailureNumber::RoomCodeInvalid;
    QTest::newRow("the same code in small letters")
        << QStringLiteral("r1") << QStringLiteral("x") << FailureNumber::RoomExists;
    QTest::newRow("blank name") << QStringLiteral("R2") << QStringLiteral(" \u200B ") << FailureNumber::RoomNameInvalid;
    QTest::newRow("line break in the name")
        << QStringLiteral("R2") << QStringLiteral("Atas\nBawah") << FailureNumber::RoomNameInvalid;
    QTest::newRow("direction turned in the name")
        << QStringLiteral("R2") << QStringLiteral("Kamar \u202Ekiri") << FailureNumber::RoomNameInvalid;
    QTest::newRow("name of 200") << QStringLiteral("R2") << QString(200, u'x') << FailureNumber::RoomNameInvalid;
    QTest::newRow("markup and quotes are a name")
        << QStringLiteral("R2") << QStringLiteral("<b>Suite</b> \"Ana's\" ; drop table kamar") << qint64(0);
}

void TestRooms::hostileNamesAndCodesAreRefused()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(qint64, refusal);
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    Connection manager;
    manager.open(WisnaraConnectionString);
    const QString before = administered(QStringLiteral("select count(*) from kamar"));
    QCOMPARE(thrownFailureNumber([&] { addRoom(manager, code, name, Amount::fromUnits(5)); }), refusal);
    if (refusal != 0) {
        QCOMPARE(administered(QStringLiteral("select count(*) from kamar")), before);
        if (refusal == FailureNumber::RoomNameInvalid) {
            QCOMPARE(thrownFailureNumber([&] { renameRoom(manager, TestRoom, name); }), refusal);
            QCOMPARE(administered(QStringLiteral("select kamar from kamar where idkamar = '%1'").arg(TestRoom)),
                     QStringLiteral("Kamar Uji"));
        }
    } else {
        const std::vector<ListedRoom> rooms = readRooms(m_clerk);
        const auto added = std::find_if(rooms.begin(), rooms.end(),
                                        [&](const ListedRoom &r) { return r.code == code; });
        QVERIFY(added != rooms.end());
        QCOMPARE(added->name, name);
    }
}

void TestRooms::typedRates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rate");  // empty: refused
    QTest::newRow("id digits") << "id_ID"
                               << "300000"
                               << "300000.0000";
    QTest::newRow("id groups") << "id_ID"
                               << "Rp300.000"
                               << "300000.0000";
    QTest::newRow("id decimals") << "id_ID"
                                 << "1.234,5"
                                 << "1234.5000";
    QTest::newRow("id broken group") << "id_ID"
                                     << "30.0000"
                                     << "";
    QTest::newRow("en groups") << "en_US"
                               << "300,000.50"
                               << "300000.5000";
    QTest::newRow("de groups") << "de_DE"
                               << "300.000"
                               << "300000.0000";
    // Read the English way, as the question that follows shows it.
    QTest::newRow("C reads a point as decimals") << "C"
                                                 << "300.000"
                                                 << "300.0000";
    QTest::newRow("five decimals") << "id_ID"
                                   << "1,23456"
                                   << "";
    QTest::newRow("below zero") << "id_ID"
                                << "-5"
                                << "";
    QTest::newRow("words") << "id_ID"
                           << "tiga ratus"
                           << "";
    QTest::newRow("beyond an amount") << "id_ID"
                                      << "99999999999999999999"
                                      << "";
}

void TestRooms::typedRates()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, rate);
    const std::optional<Amount> read = typedRate(typed, QLocale(locale));
    QCOMPARE(read ? read->toDecimalText() : QString(), rate);
}

// As a manager: a room added (the question names its rate; a code like
// another's is warned of), renamed, given a rate from a later day (listed
// as scheduled) and from today (the question lists the open day it
// reprices), and retired: the entry window's look-up says so in its title
// and a new bill of it is refused with its number.
void TestRooms::roomsWindowAsAManager()
{
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    EntryWindow entry(attachRooms);
    administer(QStringLiteral("insert into bill values ('RT1', '%1', 'Tamu', '%2', 2)").arg(sqlDay(Today), TestRoom));
    QTest::keyClick(entry.window.get(), Qt::Key_K, Qt::ControlModifier);
    entry.waitForAnswers();
    auto *window = entry.window->findChild<RoomsWindow *>();
    QVERIFY(window && window->isVisible());
    QVERIFY(window->mayManage());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("KamarNotice"))->isHidden());
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("KamarTable"));
    const auto rowOf = [&](const QString &code) {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == code)
                return row;
        return -1;
    };

    answerDialog(QStringLiteral("TambahKamarDialog"),
                 {{QStringLiteral("KodeKamarField"), QStringLiteral("RO1")},
                  {QStringLiteral("NamaKamarField"), QStringLiteral("Kamar <i>Baru</i>")},
                  {QStringLiteral("TarifKamarField"), QStringLiteral("250000")}});
    administer(QStringLiteral("call kamar_tambah('R01', 'Kamar Nol', 1)"));
    window->findChild<QPushButton *>(QStringLiteral("TambahKamarCommand"))->click();
    entry.waitForAnswers();
    QStringList asked = entry.failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].startsWith(QLatin1String("KodeMiripQuestion|Add room RO1, \"Kamar <i>Baru</i>\", at ")),
             qPrintable(asked[0]));
    QVERIFY2(asked[0].contains(QLatin1String("differs from the room(s) R01 only by the letter O")),
             qPrintable(asked[0]));
    QVERIFY(rowOf(QStringLiteral("RO1")) >= 0);
    QCOMPARE(table->item(rowOf(QStringLiteral("RO1")), 1)->text(), QStringLiteral("Kamar <i>Baru</i>"));
    QCOMPARE(table->item(rowOf(QStringLiteral("RO1")), 2)->text(), FormatAmount(Amount::fromUnits(250000)));

    table->selectRow(rowOf(TestRoom));
    answerDialog(QStringLiteral("GantiNamaDialog"),
                 {{QStringLiteral("NamaKamarField"), QStringLiteral("Kamar Ganti")}});
    window->findChild<QPushButton *>(QStringLiteral("GantiNamaCommand"))->click();
    entry.waitForAnswers();
    QCOMPARE(table->item(rowOf(TestRoom), 1)->text(), QStringLiteral("Kamar Ganti"));

    table->selectRow(rowOf(TestRoom));
    answerDialog(QStringLiteral("UbahTarifDialog"), {{QStringLiteral("TarifKamarField"), QStringLiteral("120000")}},
                 Today.addDays(7));
    window->findChild<QPushButton *>(QStringLiteral("UbahTarifCommand"))->click();
    entry.waitForAnswers();
    asked = entry.failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].startsWith(QLatin1String("UbahTarifQuestion|Room R1 is to cost ")), qPrintable(asked[0]));
    QCOMPARE(window->scheduledRates().size(), std::size_t(1));
    QCOMPARE(window->scheduledRates()[0].from, Today.addDays(7));
    QCOMPARE(table->item(rowOf(TestRoom), 2)->text(), FormatAmount(Amount::fromUnits(100000)));

    table->selectRow(rowOf(TestRoom));
    answerDialog(QStringLiteral("UbahTarifDialog"), {{QStringLiteral("TarifKamarField"), QStringLiteral("110000")}},
                 Today);
    window->findChild<QPushButton *>(QStringLiteral("UbahTarifCommand"))->click();
    entry.waitForAnswers();
    asked = entry.failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    const QString repriced = QStringLiteral(": %1 becomes %2")
                                 .arg(FormatAmount(Amount::fromUnits(200000)), FormatAmount(Amount::fromUnits(220000)));
    QVERIFY2(asked[0].contains(repriced), qPrintable(asked[0] + u'\n' + repriced));
    QCOMPARE(table->item(rowOf(TestRoom), 2)->text(), FormatAmount(Amount::fromUnits(110000)));

    table->selectRow(rowOf(TestRoom));
    window->findChild<QPushButton *>(QStringLiteral("PensiunkanCommand"))->click();
    entry.waitForAnswers();
    QCOMPARE(entry.failures.takeQuestions().size(), 1);
    QVERIFY(window->rooms()[std::size_t(rowOf(TestRoom))].retiredSince);
    QVERIFY(!table->item(rowOf(TestRoom), 3)->text().isEmpty());

    // The clerk's look-up names the retired room still, and says it is retired.
    entry.text("KodeKamarText")->setText(TestRoom);
    entry.waitForAnswers();
    QCOMPARE(entry.caption("KamarLabel"), QStringLiteral("Kamar Ganti"));
    QVERIFY2(entry.window->windowTitle().contains(QLatin1String("Room R1 is retired")),
             qPrintable(entry.window->windowTitle()));
    entry.fill(QStringLiteral("RT9"), QStringLiteral("Tamu Baru"), TestRoom, QStringLiteral("1"), Today);
    entry.click("SimpanCommand");
    entry.failures.takeQuestions();
    const QStringList shown = entry.failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown[0]), FailureNumber::RoomRetired);
    QCOMPARE(administered(QStringLiteral("select count(*) from bill where noktp = 'RT9'")), QStringLiteral("0"));
    // The day list names each bill's room code in the tooltip of "Kamar",
    // markup shown as it is.
    administer(QStringLiteral("insert into bill values ('RT2', '%1', 'Tamu', '<b>X</b>', 1)").arg(sqlDay(Today)));
    entry.picker("ListViewDTPicker")->setDate(Today);
    entry.click("TampilCommand");
    const QAbstractItemModel *listed = entry.list()->model();
    QCOMPARE(renderedToolTip(listed->data(listed->index(0, 3), Qt::ToolTipRole).toString()),
             QStringLiteral("Kamar Ganti\nRoom code: R1"));
    // A code that is no room's: the code alone.
    QCOMPARE(renderedToolTip(listed->data(listed->index(1, 3), Qt::ToolTipRole).toString()),
             QStringLiteral("Room code: <b>X</b>"));
    // Its bill of before may still be corrected.
    QCOMPARE(failureOf(m_clerk, QStringLiteral("update bill set lamainap = 3 where noktp = 'RT1'")), qint64(0));
    window->close();
}

void TestRooms::roomsWindowIsReadOnlyForAClerk()
{
    EntryWindow entry(attachRooms);
    QTest::keyClick(entry.window.get(), Qt::Key_K, Qt::ControlModifier);
    entry.waitForAnswers();
    auto *window = entry.window->findChild<RoomsWindow *>();
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->mayManage());
    QVERIFY(!window->rooms().empty());
    for (const char *button : {"TambahKamarCommand", "GantiNamaCommand", "UbahTarifCommand", "PensiunkanCommand"})
        QVERIFY2(!window->findChild<QPushButton *>(QLatin1String(button))->isEnabled(), button);
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("KamarNotice"))->isHidden());
    // Whatever the window offers, the server refuses the clerk's account.
    window->rateRoomAsked(TestRoom, Amount::fromUnits(5), Today);
    entry.waitForAnswers();
    const QStringList shown = entry.failures.take();
    QVERIFY(shown.size() >= 1);
    QCOMPARE(shownFailureNumber(shown.first()), qint64(1370));
    QCOMPARE(rateOf(TestRoom), QStringLiteral("100000.0000"));
    window->close();
}

QTEST_MAIN(TestRooms)
#include "tst_rooms.moc"
