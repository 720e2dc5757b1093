// The bills' trail, kept by the server's triggers, against the real test
// database: every change of a bill from any client leaves its row, with the
// values before and after exact; the program's account cannot alter the
// trail; a trail row commits with its change; the desk is declared again
// after a reconnect.
#include "entrywindow.h"
#include "failurenumber.h"

#include "db/desk.h"
#include "failure/failure.h"

#include <QtTest>

#include <csignal>

namespace {
// The tests put bills on these two days only, because cleanup deletes by them; a bill on another
// day would stay in the database after the run.
const QDate Day(2032, 4, 1);
const QDate OtherDay(2032, 4, 2);
// The trail names an account as user and host together, and the expected rows are compared with
// these texts character for character.
const QString Account = QStringLiteral("frontdesk@localhost");
const QString Administrator = QStringLiteral("root@localhost");
// Stands for an SQL null in the joined text, so that a null column and an empty one do not look
// the same.
const QString Null = QStringLiteral("<null>");
// The amount is not among the five values, yet the expected trail rows carry one.
const QString InsertBill = QStringLiteral(
    "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)values (?, ?, ?, ?, ?)");

Connection::Options deskOptions(const QString &desk)
{
    Connection::Options options;
    options.desk = desk;
    return options;
}

// Gives 2032-04-01 for Day. The same text goes into statements and into the expected rows, so it
// has to match how the server writes a date.
QString sqlDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

// The last trail row's id, to tell the rows a change leaves from older ones.
qint64 lastTrailRow(Connection &connection)
{
    // An empty trail gives 0 through coalesce rather than null, so the text can be read without a
    // check and every later id is greater.
    ResultSet rows = connection.query(QStringLiteral("select coalesce(max(idriwayat), 0) as id from riwayat"), {});
    rows.next();
    return rows.value(u"id").text->toLongLong();
}

// The trail rows after a given one, oldest first, each
// "tindakan|akun|meja|the six values before|the six values after".
QStringList trailSince(Connection &connection, qint64 after)
{
    // The expected rows are built in this column order: action, account and desk, then six values
    // before and six after. A column added here needs the loop's 15 and every expected text
    // changed with it.
    ResultSet rows = connection.query(
        QStringLiteral("select tindakan, akun, meja, noktp_lama, tanggalcekout_lama, namatamu_lama, idkamar_lama, "
                       "lamainap_lama, tagihan_lama, noktp_baru, tanggalcekout_baru, namatamu_baru, idkamar_baru, "
                       "lamainap_baru, tagihan_baru from riwayat where idriwayat > ? order by idriwayat"),
        {QString::number(after)});
    QStringList result;
    while (rows.next()) {
        QStringList fields;
        for (int column = 0; column < 15; ++column)
            fields << rows.value(column).text.value_or(Null);
        result << fields.join(u'|');
    }
    return result;
}

// The format has a fixed width, from year down to microseconds, so two of these texts compare as
// strings in the order of their times.
QString serverNow(Connection &connection)
{
    ResultSet rows = connection.query(QStringLiteral("select date_format(now(6), '%Y-%m-%d %H:%i:%s.%f') as t"), {});
    rows.next();
    return *rows.value(u"t").text;
}

// Joins one side of a trail row. Callers give six values in the order noktp, tanggalcekout,
// namatamu, idkamar, lamainap, tagihan, which is the order trailSince selects them in.
QString bill(QStringList values)
{
    return values.join(u'|');
}
// The side that does not exist: before an insert and after a delete. It must stay below Null,
// since constants in one file are initialised from top to bottom.
const QString NoBill = QStringList(6, Null).join(u'|');
}  // namespace

// Each test notes the last trail id or the server's time, or takes a summary of the trail, then
// makes its change and looks at what was added. The trail is not emptied between tests, so none
// may count on it starting empty.
class TestRiwayat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyChangeLeavesItsRow_data();
    void everyChangeLeavesItsRow();
    void refusedChangeLeavesNoRow();
    void rowIsStampedWithTheServersTime();
    void accountCannotAlterTheTrail_data();
    void accountCannotAlterTheTrail();
    void changeAndItsRowRollBackTogether();
    void rowSurvivesTheServerBeingKilled();
    void deskIsDeclaredAgainAfterAReconnect();
    void overlongDeskDoesNotStopTheChange();

private:
    // Opened once and shared by the tests. After a test has stopped the server it is a lost
    // connection that its next use has to make good; the tests about the desk open connections of
    // their own.
    Connection m_program;
};

void TestRiwayat::initTestCase()
{
    m_program.open(QStringLiteral("DSN=wisnara"), deskOptions(thisDesk()));
}

void TestRiwayat::cleanup()
{
    // A test that fails between killing the server and starting it again leaves it down, and the
    // delete below needs it up.
    runDatabaseScript({QStringLiteral("start")});
    // Runs after every test and every data row, also after a failed one. The triggers record these
    // deletes too, so the trail grows here.
    administer(
        QStringLiteral("delete from bill where tanggalcekout in ('%1', '%2')").arg(sqlDay(Day), sqlDay(OtherDay)));
}

void TestRiwayat::everyChangeLeavesItsRow_data()
{
    // Names and types here must match the QFETCH lines in everyChangeLeavesItsRow. The values stay
    // empty for the administrator, whose statement is run as finished text with nothing bound.
    QTest::addColumn<QString>("existing");      // a bill made first by the administrator, or none
    QTest::addColumn<bool>("byAdministrator");  // through the MariaDB client, else the program's account
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("trail");

    const QString desk = thisDesk();
    const QString day = sqlDay(Day);
    // The bill that most rows start from. Three nights in room 201 come to 1350000, which is
    // 450000 a night; the insert gives no amount.
    const QString existing = QStringLiteral("insert into bill values ('K1', '%1', 'Budi', '201', 3)").arg(day);
    const QString budi = bill({QStringLiteral("K1"), day, QStringLiteral("Budi"), QStringLiteral("201"),
                               QStringLiteral("3"), QStringLiteral("1350000.0000")});

    // The value holds a backslash followed by the letter n, not a line break. It is bound, not
    // pasted into the statement, and must come back with each quote and backslash in place.
    const QString quoted = QStringLiteral("O'Brien \"Tamu\" \\n ' or '1'='1");
    // The rows are named after the failure they would show, not after what is expected. Two nights
    // in room 101 at 250000 make the 500000 here.
    QTest::newRow("insert loses the quoted name")
        << QString() << false << InsertBill
        << QStringList{QStringLiteral("K1"), day, quoted, QStringLiteral("101"), QStringLiteral("2")}
        << QStringList{QStringLiteral("insert|%1|%2|%3|").arg(Account, desk, NoBill)
                       + bill({QStringLiteral("K1"), day, quoted, QStringLiteral("101"), QStringLiteral("2"),
                               QStringLiteral("500000.0000")})};

    // Covers several scripts and an emoji, which takes four bytes in UTF-8 and two units in a
    // QString, so a narrower character set anywhere on the way would show.
    const QString nonLatin = QStringLiteral("Đặng Thị Hà 王小明 محمد 😀");
    QTest::newRow("name correction keeps only one side")
        << existing << false << QStringLiteral("update bill set namatamu = ? where noktp = ? and tanggalcekout = ?")
        << QStringList{nonLatin, QStringLiteral("K1"), day}
        << QStringList{QStringLiteral("update|%1|%2|%3|").arg(Account, desk, budi)
                       + bill({QStringLiteral("K1"), day, nonLatin, QStringLiteral("201"), QStringLiteral("3"),
                               QStringLiteral("1350000.0000")})};

    // Both room and nights change, so the amount must differ between the sides: 3 nights in 201
    // give 1350000 before, 5 nights in S1 at 1500000 give 7500000 after.
    QTest::newRow("room and nights correction loses the old amount")
        << existing << false
        << QStringLiteral("update bill set idkamar = ?, lamainap = ? where noktp = ? and tanggalcekout = ?")
        << QStringList{QStringLiteral("S1"), QStringLiteral("5"), QStringLiteral("K1"), day}
        << QStringList{QStringLiteral("update|%1|%2|%3|").arg(Account, desk, budi)
                       + bill({QStringLiteral("K1"), day, QStringLiteral("Budi"), QStringLiteral("S1"),
                               QStringLiteral("5"), QStringLiteral("7500000.0000")})};

    QTest::newRow("delete leaves no trace")
        << existing << false << QStringLiteral("delete from bill where noktp = ? and tanggalcekout = ?")
        << QStringList{QStringLiteral("K1"), day}
        << QStringList{QStringLiteral("delete|%1|%2|%3|%4").arg(Account, desk, budi, NoBill)};

    // One statement makes two bills and must leave two rows, in order. Neither room has a price,
    // so both amounts are null, but the room itself is kept apart: null for K2, X9 for K3. The
    // desk is null because the administrator's client declares none.
    QTest::newRow("Null room or unknown room read as empty")
        << QString() << true
        << QStringLiteral("insert into bill values ('K2', '%1', 'Tanpa Kamar', null, 2), "
                          "('K3', '%1', 'Kamar Hilang', 'X9', 2)")
               .arg(day)
        << QStringList()
        << QStringList{
               QStringLiteral("insert|%1|<null>|%2|").arg(Administrator, NoBill)
                   + bill({QStringLiteral("K2"), day, QStringLiteral("Tanpa Kamar"), Null, QStringLiteral("2"), Null}),
               QStringLiteral("insert|%1|<null>|%2|").arg(Administrator, NoBill)
                   + bill({QStringLiteral("K3"), day, QStringLiteral("Kamar Hilang"), QStringLiteral("X9"),
                           QStringLiteral("2"), Null})};

    // The change moves the bill to another checkout day, so the two sides differ in the day as
    // well as the name. This is the bill for which cleanup also deletes by OtherDay.
    QTest::newRow("administrator's change through the client goes unrecorded")
        << existing << true
        << QStringLiteral("update bill set tanggalcekout = '%1', namatamu = null where noktp = 'K1'")
               .arg(sqlDay(OtherDay))
        << QStringList()
        << QStringList{QStringLiteral("update|%1|<null>|%2|").arg(Administrator, budi)
                       + bill({QStringLiteral("K1"), sqlDay(OtherDay), Null, QStringLiteral("201"), QStringLiteral("3"),
                               QStringLiteral("1350000.0000")})};

    // The new bill has the same noktp and tanggalcekout as the existing one, so the server deletes
    // the old bill and inserts the new. That must leave two rows, the delete first, and no update.
    QTest::newRow("replace's hidden delete goes unrecorded")
        << existing << false << QStringLiteral("replace into bill values (?, ?, ?, ?, ?)")
        << QStringList{QStringLiteral("K1"), day, QStringLiteral("Ganti"), QStringLiteral("101"), QStringLiteral("1")}
        << QStringList{QStringLiteral("delete|%1|%2|%3|%4").arg(Account, desk, budi, NoBill),
                       QStringLiteral("insert|%1|%2|%3|").arg(Account, desk, NoBill)
                           + bill({QStringLiteral("K1"), day, QStringLiteral("Ganti"), QStringLiteral("101"),
                                   QStringLiteral("1"), QStringLiteral("250000.0000")})};
}

void TestRiwayat::everyChangeLeavesItsRow()
{
    QFETCH(QString, existing);
    QFETCH(bool, byAdministrator);
    QFETCH(QString, sql);
    QFETCH(QStringList, values);
    QFETCH(QStringList, trail);

    if (!existing.isEmpty())
        administer(existing);
    // Read after the existing bill is made, otherwise that bill's own insert would count among the
    // rows of the change.
    const qint64 before = lastTrailRow(m_program);
    if (byAdministrator)
        administer(sql);
    else
        m_program.execute(sql, values);
    // Compares the whole list, so a missing row, an extra row and a wrong order all fail. Another
    // client changing bills at the same moment would fail it too.
    QCOMPARE(trailSince(m_program, before), trail);
}

void TestRiwayat::refusedChangeLeavesNoRow()
{
    // This bill has to exist first: the next insert is refused because it repeats the same noktp
    // and day, and the update needs a row to work on.
    m_program.execute(InsertBill, {QStringLiteral("K1"), sqlDay(Day), QStringLiteral("A"), QStringLiteral("101"),
                                   QStringLiteral("1")});
    const qint64 before = lastTrailRow(m_program);
    QVERIFY_THROWS_EXCEPTION(Failure,
                             m_program.insert(InsertBill, {QStringLiteral("K1"), sqlDay(Day), QStringLiteral("B"),
                                                           QStringLiteral("101"), QStringLiteral("1")}));
    // The server must refuse a text that is no number. Were it turned into 0 instead, the update
    // would go through and leave a row.
    QVERIFY_THROWS_EXCEPTION(
        Failure,
        m_program.execute(QStringLiteral("update bill set lamainap = 'x' where noktp = ?"), {QStringLiteral("K1")}));
    QCOMPARE(trailSince(m_program, before), QStringList());
}

void TestRiwayat::rowIsStampedWithTheServersTime()
{
    // Both bounds come from the server's clock, as the stamp does, so a difference from the test
    // machine's clock does not matter.
    const QString start = serverNow(m_program);
    m_program.execute(InsertBill, {QStringLiteral("K1"), sqlDay(Day), QStringLiteral("A"), QStringLiteral("101"),
                                   QStringLiteral("1")});
    const QString end = serverNow(m_program);
    // Earlier tests leave trail rows for the same noktp and day, so only the newest one is taken.
    ResultSet rows = m_program.query(
        QStringLiteral("select date_format(waktu, '%Y-%m-%d %H:%i:%s.%f') as t from riwayat "
                       "where noktp_baru = 'K1' and tanggalcekout_baru = ? order by idriwayat desc limit 1"),
        {sqlDay(Day)});
    QVERIFY(rows.next());
    const QString stamped = *rows.value(u"t").text;
    // A string comparison, good because of the fixed width. A stamp cut to whole seconds would
    // usually fail here: 12:00:05.000000 sorts before a start of 12:00:05.400000.
    QVERIFY2(start <= stamped && stamped <= end, qPrintable(start + u' ' + stamped + u' ' + end));
    QVERIFY2(!stamped.endsWith(QLatin1String(".000000")) || !start.endsWith(QLatin1String(".000000")),
             "kept to the microsecond");
}

void TestRiwayat::accountCannotAlterTheTrail_data()
{
    QTest::addColumn<QString>("sql");
    // The exact number matters: a statement that failed for another reason, such as a spelling
    // mistake, would otherwise pass as refused. In these rows 1142 answers for tables and
    // triggers, 1370 for calling or dropping the procedure and 1044 for creating one.
    QTest::addColumn<qint64>("refusal");  // the server's number for the right that is missing
    QTest::newRow("write a row of its own")
        << QStringLiteral("insert into riwayat (waktu, akun, tindakan) values (now(6), 'someone', 'insert')")
        << qint64(1142);
    QTest::newRow("rewrite who did it") << QStringLiteral("update riwayat set akun = 'someone', meja = 'elsewhere'")
                                        << qint64(1142);
    QTest::newRow("erase rows") << QStringLiteral("delete from riwayat") << qint64(1142);
    QTest::newRow("empty the trail") << QStringLiteral("truncate table riwayat") << qint64(1142);
    QTest::newRow("drop the trail") << QStringLiteral("drop table riwayat") << qint64(1142);
    QTest::newRow("alter the trail") << QStringLiteral("alter table riwayat drop column akun") << qint64(1142);
    QTest::newRow("rename the trail away") << QStringLiteral("rename table riwayat to riwayat_lama") << qint64(1142);
    QTest::newRow("drop the delete trigger") << QStringLiteral("drop trigger bill_riwayat_delete") << qint64(1142);
    QTest::newRow("replace a trigger with one that records nothing")
        << QStringLiteral("create or replace trigger bill_riwayat_update after update on bill for each row set @x = 1")
        << qint64(1142);
    QTest::newRow("add a trigger that erases the trail")
        << QStringLiteral("create trigger bill_erase after insert on bill for each row delete from riwayat")
        << qint64(1142);
    // Eleven arguments: the action, five values before and five after. The amount is not one of
    // them. The replacement procedure in the next row takes the same eleven.
    QTest::newRow("forge a row through the triggers' writer")
        << QStringLiteral("call riwayat_tulis('delete', 'X1', '2032-04-01', 'Palsu', '101', 1, "
                          "null, null, null, null, null)")
        << qint64(1370);
    QTest::newRow("replace the triggers' writer with one that writes nothing")
        << QStringLiteral("create or replace procedure riwayat_tulis(a text, b text, c date, d text, e text, f int, "
                          "g text, h date, i text, j text, k int) begin end")
        << qint64(1044);
    QTest::newRow("drop the triggers' writer") << QStringLiteral("drop procedure riwayat_tulis") << qint64(1370);
    QTest::newRow("alter the bills under the triggers")
        << QStringLiteral("alter table bill add column x int") << qint64(1142);
}

void TestRiwayat::accountCannotAlterTheTrail()
{
    QFETCH(QString, sql);
    QFETCH(qint64, refusal);
    // A summary that changes with the trail: rows added or erased show in the count, a new row in
    // the last id, rewritten accounts in the distinct count, and desks filled in or cleared in the
    // last number, since count(meja) skips nulls.
    const auto trail = [this] {
        ResultSet rows = m_program.query(
            QStringLiteral("select count(*) as n, coalesce(max(idriwayat), 0) as last, "
                           "count(distinct akun) as accounts, count(meja) as desks from riwayat"),
            {});
        rows.next();
        return QStringList{*rows.value(u"n").text, *rows.value(u"last").text, *rows.value(u"accounts").text,
                           *rows.value(u"desks").text};
    };
    const QStringList before = trail();
    QCOMPARE(failureOf(m_program, sql), refusal);
    QCOMPARE(trail(), before);
    // The triggers are all still there and still write.
    const qint64 last = lastTrailRow(m_program);
    // One insert, one update and one delete, so that each trigger has to fire once. The delete
    // also takes the bill away again.
    m_program.execute(InsertBill, {QStringLiteral("K9"), sqlDay(Day), QStringLiteral("A"), QStringLiteral("101"),
                                   QStringLiteral("1")});
    m_program.execute(QStringLiteral("update bill set lamainap = 2 where noktp = 'K9'"), {});
    m_program.execute(QStringLiteral("delete from bill where noktp = 'K9'"), {});
    QStringList actions;
    // The action is the first field of a row, so section 0 to 0 picks it out.
    for (const QString &row : trailSince(m_program, last))
        actions << row.section(u'|', 0, 0);
    QCOMPARE(actions, (QStringList{QStringLiteral("insert"), QStringLiteral("update"), QStringLiteral("delete")}));
}

void TestRiwayat::changeAndItsRowRollBackTogether()
{
    const qint64 before = lastTrailRow(m_program);
    m_program.execute(QStringLiteral("start transaction"), {});
    m_program.execute(InsertBill, {QStringLiteral("K1"), sqlDay(Day), QStringLiteral("A"), QStringLiteral("101"),
                                   QStringLiteral("1")});
    // Read on the same connection, which sees its own uncommitted rows; from another one the row
    // would not normally be visible yet.
    QCOMPARE(trailSince(m_program, before).size(), 1);  // written by the change itself
    m_program.execute(QStringLiteral("rollback"), {});
    QCOMPARE(trailSince(m_program, before), QStringList());
    // The bill must be gone as well as its row. A count of 0 relies on cleanup having emptied this
    // day after the tests before.
    ResultSet rows = m_program.query(QStringLiteral("select count(*) as n from bill where tanggalcekout = ?"),
                                     {sqlDay(Day)});
    rows.next();
    QCOMPARE(*rows.value(u"n").text, QStringLiteral("0"));
}

void TestRiwayat::rowSurvivesTheServerBeingKilled()
{
    const qint64 before = lastTrailRow(m_program);
    m_program.execute(InsertBill, {QStringLiteral("K1"), sqlDay(Day), QStringLiteral("Sebelum mati"),
                                   QStringLiteral("101"), QStringLiteral("1")});
    // No shutdown: the server gets no chance to write anything after the change.
    const pid_t pid = pid_t(runDatabaseScript({QStringLiteral("pid")}).trimmed().toLongLong());
    // Text that is no number reads as 0, and kill with 0 would signal the test's own process
    // group, with -1 nearly every process it may reach. The check must stay ahead of the kill.
    QVERIFY(pid > 1);
    QCOMPARE(::kill(pid, SIGKILL), 0);
    // Signal 0 sends nothing and only asks whether the process exists. The old server has to be
    // gone before the next start, for which this waits up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 30000);
    runDatabaseScript({QStringLiteral("start")});

    const QStringList trail = trailSince(m_program, before);  // the read connects again
    // The id noted before the kill still serves, as ids are kept in the table. Exactly one row
    // means the change and its row were both on disk when the statement returned.
    QCOMPARE(trail.size(), 1);
    QVERIFY2(trail.first().startsWith(QStringLiteral("insert|%1|%2|").arg(Account, thisDesk())),
             qPrintable(trail.first()));
    QVERIFY2(trail.first().contains(QLatin1String("|Sebelum mati|")), qPrintable(trail.first()));
}

void TestRiwayat::deskIsDeclaredAgainAfterAReconnect()
{
    const QString desk = QStringLiteral("kasir@meja-depan");
    Connection connection;
    connection.open(QStringLiteral("DSN=wisnara"), deskOptions(desk));
    const qint64 before = lastTrailRow(connection);
    // The desk lives in a session variable, which ends with the session. Unless it is set again on
    // reconnecting, the insert below would be recorded without a desk.
    runDatabaseScript({QStringLiteral("restart")});
    // The change finds the connection gone and connects again first.
    connection.execute(InsertBill, {QStringLiteral("K1"), sqlDay(Day), QStringLiteral("A"), QStringLiteral("101"),
                                    QStringLiteral("1")});
    // A second restart, so that reconnecting through a read is tried apart from reconnecting
    // through a change.
    runDatabaseScript({QStringLiteral("restart")});
    // A read that fails on the lost connection connects again and reads.
    ResultSet declared = connection.query(QStringLiteral("select @frontdesk_desk as desk"), {});
    QVERIFY(declared.next());
    // Compared as an optional, so an undeclared desk, which reads as null, fails the comparison
    // instead of being dereferenced.
    QCOMPARE(declared.value(u"desk").text, std::optional(desk));
    // Runs on the connection the read has just made again, and so shows that its desk reaches the
    // trail too.
    connection.execute(QStringLiteral("delete from bill where noktp = 'K1' and tanggalcekout = ?"), {sqlDay(Day)});

    QStringList desks;
    // Fields 0 to 2 are action, account and desk; the bill's values are left out here.
    for (const QString &row : trailSince(connection, before))
        desks << row.section(u'|', 0, 2);
    QCOMPARE(desks, (QStringList{QStringLiteral("insert|%1|%2").arg(Account, desk),
                                 QStringLiteral("delete|%1|%2").arg(Account, desk)}));
}

void TestRiwayat::overlongDeskDoesNotStopTheChange()
{
    // 300 characters, each two bytes in UTF-8, so a limit counted in bytes would give a different
    // result from one counted in characters.
    const QString desk = QString(300, u'é');
    Connection connection;
    connection.open(QStringLiteral("DSN=wisnara"), deskOptions(desk));
    const qint64 before = lastTrailRow(connection);
    connection.execute(InsertBill, {QStringLiteral("K1"), sqlDay(Day), QStringLiteral("A"), QStringLiteral("101"),
                                    QStringLiteral("1")});
    const QStringList trail = trailSince(connection, before);
    QCOMPARE(trail.size(), 1);
    // The change goes through and the desk is cut to its first 255 characters, not 255 bytes,
    // which would hold only 127 of these letters.
    QCOMPARE(trail.first().section(u'|', 2, 2), desk.left(255));
}

// The class is declared in a .cpp with Q_OBJECT, so its .moc file has to be included after it or
// the program does not link.
QTEST_MAIN(TestRiwayat)
#include "tst_riwayat.moc"
