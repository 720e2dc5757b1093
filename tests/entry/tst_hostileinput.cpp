// Hostile and odd input through the real window: each value is either
// stored and read back exactly as typed or refused with a message; the
// program stays up and no other row of either table changes.
#include "entrywindowfixture.h"
#include "projectscripts.h"

#include <QMessageBox>
#include <QtTest>

namespace {
// The checkout day all bills of these tests fall on. The fixture, the date pickers, storedBills
// and otherRows must agree on it: a bill saved on another day would count as one of the other rows
// and fail the last check.
const QDate Day(2031, 9, 9);
}  // namespace

// Most of the work is in savedExactlyOrRefused, which runs once for each row of its data table and
// compares a digest of everything else in the database before and after the save. The other two
// tests look at the room lookup and at the texts shown on screen.
class TestHostileInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedExactlyOrRefused_data();
    void savedExactlyOrRefused();
    void wildcardRoomCodesMatchNoRoom_data();
    void wildcardRoomCodesMatchNoRoom();
    void markupInStoredValuesShowsAsText();

private:
    QString otherRows();

    // One fixture serves the whole run, and init and cleanup are called on it around each data
    // row. The tests here take the messages themselves, as a refusal is the expected outcome of
    // many rows.
    EntryWindowFixture m_entry{{Day}, EntryWindowFixture::Failures::TheTestsOwn};
};

void TestHostileInput::init()
{
    // Qt Test calls this before every data row, not once per test function, so no row depends on
    // the one before it.
    m_entry.init();
}

void TestHostileInput::cleanup()
{
    // Runs even when a failed check has returned early from the test, which a last statement in
    // the test itself would not.
    m_entry.cleanup();
}

// Every row of both tables but the test day's bills, as one digest.
QString TestHostileInput::otherRows()
{
    // The outer select has no table of its own, so exactly one row comes back even when both
    // tables are empty. The order by inside each group_concat fixes the sequence of the rows;
    // without it the digest could change with the order in which the server happens to read them.
    ResultSet rows = m_entry->database.query(
        QStringLiteral("select (select md5(group_concat(concat_ws('|', noktp, tanggalcekout, namatamu, idkamar, "
                       "lamainap) order by noktp, tanggalcekout separator '\\n')) from bill "
                       "where tanggalcekout <> ?) as bills, (select md5(group_concat(concat_ws('|', idkamar, kamar, "
                       "tarif) order by idkamar)) from kamar) as rooms"),
        {Day.toString(Qt::ISODate)});
    rows.next();
    // With no rows group_concat gives null and so does md5, which becomes an empty text here. The
    // slash cannot occur in a hexadecimal digest, so the two halves stay apart: no other bills
    // gives "/" and then the digest of the rooms.
    return rows.value(u"bills").text.value_or(QString()) + u'/' + rows.value(u"rooms").text.value_or(QString());
}

void TestHostileInput::savedExactlyOrRefused_data()
{
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nights");
    QTest::addColumn<QString>("refusal");  // the refusal's number, or empty when stored
    // Apart from the typed nights because the two may differ: " 2 " is stored as 2. Refused rows
    // leave it empty, and the test does not read it for them.
    QTest::addColumn<QString>("storedNights");

    // The quote and bracket would end the values list if the name were pasted into the statement,
    // and the delete would then run as a second one.
    QTest::newRow("quotes closing the literal") << "Q1"
                                                << "O'Brien'); delete from bill; --"
                                                << "1"
                                                << ""
                                                << "1";
    // After the C++ escapes the number is Q\2 and the name is \'\\\n\0, all printable characters:
    // there is no real line feed or NUL in it. A layer that resolved backslashes once more would
    // change the text.
    QTest::newRow("backslash escapes") << "Q\\2"
                                       << "\\'\\\\\\n\\0"
                                       << "1"
                                       << ""
                                       << "1";
    // These are the wildcards of LIKE, so a number compared by pattern instead of by equality
    // would match other guests' bills.
    QTest::newRow("percent and underscore") << "%_%"
                                            << "100% _a_"
                                            << "1"
                                            << ""
                                            << "1";
    QTest::newRow("semicolons and SQL words") << "Q4"
                                              << "x'; drop table bill; select '"
                                              << "1"
                                              << ""
                                              << "1";
    // The length of 3 is needed, since fromUtf16 would otherwise stop at the NUL and the row would
    // test a plain "A".
    QTest::newRow("NUL character") << "Q5" << QString::fromUtf16(u"A\u0000B", 3) << "1"
                                   << ""
                                   << "1";
    QTest::newRow("control characters") << "Q6" << QStringLiteral("tab\there\x01\x1f\r\n") << "1"
                                        << ""
                                        << "1";
    // Each of these symbols takes two UTF-16 units and four UTF-8 bytes, so a column or connection
    // limited to three bytes a character could not keep them.
    QTest::newRow("outside the basic plane") << "😀1"
                                             << "Tamu 😀🏨𝄞"
                                             << "1"
                                             << ""
                                             << "1";
    QTest::newRow("right-to-left text") << "Q8"
                                        << "مرحبا עולם"
                                        << "1"
                                        << ""
                                        << "1";
    // The blanks stay in the number and the name but not in the nights, which are stored as a
    // number.
    QTest::newRow("blanks before and after") << " Q9 "
                                             << "  Ani  "
                                             << " 2 "
                                             << ""
                                             << "2";
    QTest::newRow("empty identity-card number") << ""
                                                << ""
                                                << "1"
                                                << "'5001'"
                                                << "";
    QTest::newRow("negative nights") << "N1"
                                     << "Tamu"
                                     << "-2"
                                     << "'5002'"
                                     << "";
    // The name must also still stand in its field after the refusal, so the field has to take all
    // 10,000 characters without cutting them.
    QTest::newRow("text of 10,000 characters") << "L1" << QString(10000, u'x') << "1"
                                               << "'1406'"
                                               << "";
    QTest::newRow("identity-card number too long") << QString(10000, u'9') << "Tamu"
                                                   << "1"
                                                   << "'1406'"
                                                   << "";
    // The nights are empty as well, yet one message is expected, and it is the one for an empty
    // number: the first problem found ends the save.
    QTest::newRow("every field empty") << ""
                                       << ""
                                       << ""
                                       << "'5001'"
                                       << "";
    QTest::newRow("nights in words") << "N2"
                                     << "Tamu"
                                     << "tiga"
                                     << "'5002'"
                                     << "";
    // Must be read neither as 1000 nor, by stopping at the comma, as 1.
    QTest::newRow("nights with a group separator") << "N3"
                                                   << "Tamu"
                                                   << "1,000"
                                                   << "'5002'"
                                                   << "";
    // One more than 2147483647, the largest 32-bit int; a conversion that wrapped round would give
    // a negative number of nights.
    QTest::newRow("nights beyond an int") << "N4"
                                          << "Tamu"
                                          << "2147483648"
                                          << "'5002'"
                                          << "";
}

void TestHostileInput::savedExactlyOrRefused()
{
    QFETCH(QString, ktp);
    QFETCH(QString, name);
    QFETCH(QString, nights);
    QFETCH(QString, refusal);
    QFETCH(QString, storedNights);
    // Taken before the fields are touched, and compared at the very end for stored and refused
    // rows alike.
    const QString before = otherRows();

    // Set as a paste would: some of these characters cannot be typed.
    m_entry->text("KtpText")->setText(ktp);
    m_entry->text("NamaTamuText")->setText(name);
    m_entry->text("KodeKamarText")->setText(QStringLiteral("101"));
    m_entry->text("LamaInapText")->setText(nights);
    m_entry->picker("CheckOutDTPicker")->setDate(Day);
    m_entry->click("SimpanCommand");

    const QStringList messages = m_entry->failures.take();
    if (refusal.isEmpty()) {
        QCOMPARE(messages, QStringList());
        // The day must hold this one bill and no other. The row with blanks gives " Q9 |  Ani
        // |101|2".
        QCOMPARE(m_entry->storedBills(Day), QStringList{ktp + u'|' + name + QStringLiteral("|101|") + storedNights});
        // The same values once more by way of the day list, where column 1 is the number and
        // column 2 the name. The bill is in row 0 because it is the day's only one.
        QCOMPARE(m_entry->cell(0, 1), ktp);
        QCOMPARE(m_entry->cell(0, 2), name);
    } else {
        // A failed comparison returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(messages.size(), 1);
        // The message is cut to 300 characters for the log, as it may quote a value of 10,000.
        QVERIFY2(messages.first().contains(refusal), qPrintable(messages.first().left(300)));
        QCOMPARE(m_entry->storedBills(Day), QStringList());
        // A refusal leaves the fields as they were typed, so the clerk can correct the entry
        // instead of starting again.
        QCOMPARE(m_entry->text("KtpText")->text(), ktp);
        QCOMPARE(m_entry->text("NamaTamuText")->text(), name);
        QCOMPARE(m_entry->text("LamaInapText")->text(), nights);
    }
    QCOMPARE(otherRows(), before);
}

void TestHostileInput::wildcardRoomCodesMatchNoRoom_data()
{
    // Under LIKE, "___" and "10%" would both find room 101. The last code would make a pasted
    // condition true for every room.
    QTest::addColumn<QString>("code");
    QTest::newRow("percent") << "%";
    QTest::newRow("underscores") << "___";
    QTest::newRow("prefix and percent") << "10%";
    QTest::newRow("quote or true") << "' or '1'='1";
}

void TestHostileInput::wildcardRoomCodesMatchNoRoom()
{
    QFETCH(QString, code);
    // The nights come first so that a rate found by mistake would show up in the bill: two nights
    // at any rate above zero could not give 0.00.
    m_entry->type("LamaInapText", QStringLiteral("2"));
    m_entry->text("KodeKamarText")->setText(code);
    QCOMPARE(m_entry->caption("KamarLabel"), QString());
    QCOMPARE(m_entry->caption("TarifLabel"), QString());
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("0.00"));
    // A code that matches no room is no failure while it is being entered; the labels just stay
    // empty.
    QCOMPARE(m_entry->failures.take(), QStringList());
}

// A value that looks like markup (a room's name, a guest's number and name)
// reads back whole in every label and message that shows it, never drawn
// as markup.
void TestHostileInput::markupInStoredValuesShowsAsText()
{
    const QString roomName = QStringLiteral("<b style=\"color:red\">Suite</b>");
    const QString ktp = QStringLiteral("<i>71</i>");
    const QString name = QStringLiteral("<span style=\"font-size:1px\">x</span>SEMUA BENAR");
    // The name holds double quotes but no single ones, so it can stand inside the single-quoted
    // SQL literal as it is.
    administer(QStringLiteral("insert into kamar values ('ZM', '%1', 100000)").arg(roomName));
    // Removes the room however the test ends, a failed check included. It runs as the function
    // returns, and so before cleanup().
    const auto forgetRoom = qScopeGuard([] { administer(QStringLiteral("delete from kamar where idkamar = 'ZM'")); });

    m_entry->type("KodeKamarText", QStringLiteral("ZM"));
    QCOMPARE(m_entry->caption("KamarLabel"), roomName);

    m_entry->text("KtpText")->setText(ktp);
    m_entry->text("NamaTamuText")->setText(name);
    m_entry->type("LamaInapText", QStringLiteral("1"));
    m_entry->picker("CheckOutDTPicker")->setDate(Day);
    m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->failures.take(), QStringList());

    // The same number and day again: the refusal names the number.
    m_entry->text("KtpText")->setText(ktp);
    m_entry->text("NamaTamuText")->setText(name);
    m_entry->type("KodeKamarText", QStringLiteral("ZM"));
    m_entry->type("LamaInapText", QStringLiteral("1"));
    m_entry->picker("CheckOutDTPicker")->setDate(Day);
    m_entry->click("SimpanCommand");
    const QStringList refusals = m_entry->failures.take();
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(ktp), qPrintable(refusals.first()));

    // "Hapus" asks first, naming the guest.
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("TampilCommand");
    // Row 0 is the bill of the first save, the day's only one, since the second was refused.
    m_entry->clickRow(0);
    // Set before the click, because the question is asked and answered while the click is being
    // handled. With No the bill is not deleted.
    m_entry->failures.answerQuestions(QMessageBox::No);
    m_entry->click("HapusCommand");
    const QStringList questions = m_entry->failures.takeQuestions();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(name), qPrintable(questions.first()));
    QVERIFY2(questions.first().contains(ktp), qPrintable(questions.first()));
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
