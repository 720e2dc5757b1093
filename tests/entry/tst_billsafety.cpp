// No ordinary clerk action changes the wrong bill or loses a correction,
// through the real window on the test database: the focus arriving in the
// list, a click after another day was picked, the total row, a bill gone
// meanwhile, a load or lookup that fails, a correction or deletion that finds
// no bill, and fields that make no bill.
#include "entrywindowfixture.h"

#include <QtTest>

namespace {
// Drives the entry window as a clerk would and compares what the fields, the captions, the list
// and the stored bills hold afterwards. Most tests list two bills, take the five fields as one
// text, perform an action, and then check that the fields either took over one whole bill or
// stayed as they were. Bills are told apart by identity-card number and day together, so several
// tests put the right number on the wrong day. Failure messages gather in the fixture until they
// are taken, and each expected one is checked by its number.
const QDate Day(2031, 5, 20);

// A bill as the five entry fields show it: "ktp|name|room|nights|yyyy-MM-dd".
using Fields = QString;
}  // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so a test
// has to add the bills it needs itself.
class TestBillSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void focusArrivingInTheListLoadsNothing_data();
    void focusArrivingInTheListLoadsNothing();
    void clickLoadsTheListedDaysBill();
    void totalRowLeavesEveryField();
    void billGoneSinceListedIsReported();
    void failedLoadChangesNoField();
    void failedLookupEmptiesTheRoom();

    void changeOfNoBillIsReported_data();
    void changeOfNoBillIsReported();
    void correctionToTheSameValuesIsNoFailure();

    void fieldsThatMakeNoBillAreRefused_data();
    void fieldsThatMakeNoBillAreRefused();
    void nightsWithBlanksOrLeadingZerosAreStored();
    void previewIsZeroForNightsThatCannotBeStored_data();
    void previewIsZeroForNightsThatCannotBeStored();

private:
    void listTwoBills();
    void fill(const QString &ktp, const QString &name, const QString &room, const QString &nights, QDate day);
    Fields fields() const;
    // Checks that one message was shown since the last look, with this
    // number; gives its text.
    void expectOneMessage(const QString &number, QString *text = nullptr);

    // The tests add bills on these two days only. The date in 2030 used for the total row is put
    // in the field but not saved.
    EntryWindowFixture m_entry{{Day, Day.addDays(1)}};
};

void TestBillSafety::init()
{
    // The dot reaches the fixture itself, while the arrow used elsewhere reaches the window
    // helpers it hands out.
    m_entry.init();
}

void TestBillSafety::cleanup()
{
    m_entry.cleanup();
}

// Leaves A100 in row 0, B200 in row 1 and the total in row 2, which is why three rows are
// expected; other tests click rows by these positions. Room 201 costs 450,000 a night and room 101
// costs 250,000, so the bills are worth 1,350,000 and 250,000.
void TestBillSafety::listTwoBills()
{
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("101"), QStringLiteral("1"));
    m_entry->click("TampilCommand");
    QCOMPARE(m_entry->rows().size(), 3);
}

// Replaces what the fields hold but presses no button, so nothing is stored until the test clicks
// one.
void TestBillSafety::fill(const QString &ktp, const QString &name, const QString &room, const QString &nights,
                          QDate day)
{
    m_entry->type("KtpText", ktp);
    m_entry->type("NamaTamuText", name);
    m_entry->type("KodeKamarText", room);
    m_entry->type("LamaInapText", nights);
    m_entry->picker("CheckOutDTPicker")->setDate(day);
}

// Joins all five fields so that one comparison catches a partly loaded bill. The ISO form of the
// date keeps the text independent of the system's locale.
Fields TestBillSafety::fields() const
{
    QStringList values;
    for (const char *name : {"KtpText", "NamaTamuText", "KodeKamarText", "LamaInapText"})
        values << m_entry->text(name)->text();
    values << m_entry->picker("CheckOutDTPicker")->date().toString(Qt::ISODate);
    return values.join(u'|');
}

void TestBillSafety::expectOneMessage(const QString &number, QString *text)
{
    // Taking the messages also empties the store, so a later look sees only newer ones. The size
    // is checked first because first() needs an entry.
    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(shownFailureNumber(messages.first()) == number.toLongLong(), qPrintable(messages.first()));
    if (text)
        *text = messages.first();
}

void TestBillSafety::focusArrivingInTheListLoadsNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::newRow("Tab from Exit") << "ExitCommand" << int(Qt::Key_Tab);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, which moves the focus backwards
    // without a modifier being passed.
    QTest::newRow("Shift+Tab from the day picker") << "ListViewDTPicker" << int(Qt::Key_Backtab);
}

// Qt's item views may give themselves a current row when the focus arrives and none is set. If
// that counted as the clerk's choice, tabbing through the window would overwrite a half-typed
// bill, so only a later move within the list may load.
void TestBillSafety::focusArrivingInTheListLoadsNothing()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    listTwoBills();
    fill(QStringLiteral("C300"), QStringLiteral("Half typed"), QStringLiteral("S1"), QStringLiteral("2"), Day);
    const Fields typed = fields();

    auto *start = m_entry->window->findChild<QWidget *>(from);
    start->setFocus();
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), m_entry->list());
    QCOMPARE(fields(), typed);
    QCOMPARE(m_entry->caption("KamarLabel"), QStringLiteral("Suite Seranti"));

    // The clerk's own move to a row loads it.
    const int current = m_entry->list()->currentIndex().row();
    // The key must change the current row, or nothing would load: Home does nothing on row 0, so
    // Down is pressed there and leads to B200, while from elsewhere Home leads to A100.
    QTest::keyClick(m_entry->list(), current == 0 ? Qt::Key_Down : Qt::Key_Home);
    // The key goes straight to the list, so the answer has to be awaited before the fields are
    // read.
    m_entry->waitForAnswers();
    QCOMPARE(fields(), current == 0 ? QStringLiteral("B200|Sari|101|1|2031-05-20")
                                    : QStringLiteral("A100|Budi|201|3|2031-05-20"));
}

void TestBillSafety::clickLoadsTheListedDaysBill()
{
    listTwoBills();
    // The same guest on the next day, and a guest of the listed day alone.
    m_entry->addBill(QStringLiteral("A100"), Day.addDays(1), QStringLiteral("Budi later"), QStringLiteral("S1"),
                     QStringLiteral("7"));
    // Only the picker moves; without "Tampil" the list still shows the first day. A load by the
    // picker's date would bring "Budi later" for A100 and find nothing for B200.
    m_entry->picker("ListViewDTPicker")->setDate(Day.addDays(1));

    m_entry->clickRow(0);
    QCOMPARE(fields(), QStringLiteral("A100|Budi|201|3|2031-05-20"));
    m_entry->clickRow(1);
    QCOMPARE(fields(), QStringLiteral("B200|Sari|101|1|2031-05-20"));
    // One night in room 101 at 250,000.
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("250,000.00"));

    // "Koreksi" then changes the listed day's bill, not the other day's.
    m_entry->clickRow(0);
    m_entry->type("NamaTamuText", QStringLiteral("Budi S."));
    m_entry->click("KoreksiCommand");
    QCOMPARE(m_entry->storedBills(Day).first(), QStringLiteral("A100|Budi S.|201|3"));
    QCOMPARE(m_entry->storedBills(Day.addDays(1)), QStringList{QStringLiteral("A100|Budi later|S1|7")});
}

void TestBillSafety::totalRowLeavesEveryField()
{
    listTwoBills();
    // Each typed value differs from A100's, and the date lies outside both test days, so anything
    // loaded from the list would show. The preview must stay at one night of room 101.
    fill(QStringLiteral("typed"), QStringLiteral("Kept"), QStringLiteral("101"), QStringLiteral("1"),
         QDate(2030, 1, 1));
    const Fields typed = fields();
    m_entry->clickRow(2);
    QCOMPARE(fields(), typed);
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("250,000.00"));
}

void TestBillSafety::billGoneSinceListedIsReported()
{
    listTwoBills();
    // Loads B200 first, so the fields hold a real bill when the load of A100 fails; they must
    // neither be emptied nor mixed with the missing one.
    m_entry->clickRow(1);
    const Fields loaded = fields();
    m_entry->database.execute(QStringLiteral("delete from bill where noktp = 'A100'"), {});  // another desk

    m_entry->clickRow(0);
    QString message;
    expectOneMessage(QStringLiteral("5003"), &message);
    QVERIFY2(message.contains(QLatin1String("\"A100\"")), qPrintable(message));
    QCOMPARE(fields(), loaded);
}

void TestBillSafety::failedLoadChangesNoField()
{
    listTwoBills();
    // All five values differ from those of A100, so even a single field changed by the failed load
    // would be noticed.
    fill(QStringLiteral("typed"), QStringLiteral("Kept"), QStringLiteral("S1"), QStringLiteral("2"), Day.addDays(1));
    const Fields typed = fields();

    // With the room table renamed, loading the bill fails with 1146, the database's number for a
    // table that does not exist.
    administer(QStringLiteral("rename table kamar to kamar_away"));
    m_entry->clickRow(0);
    // The name is put back before any check, because a failed check leaves the test at once and
    // later tests would then find no room table.
    administer(QStringLiteral("rename table kamar_away to kamar"));
    expectOneMessage(QStringLiteral("1146"));
    QCOMPARE(fields(), typed);
}

void TestBillSafety::failedLookupEmptiesTheRoom()
{
    // The rate starts at a harmless 100 so that the bill can be added and listed; it is raised
    // only afterwards, which confines the failure to the click on the row.
    administer(QStringLiteral("insert into kamar values ('BIG', 'Ballroom', 100)"));
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("BIG"), QStringLiteral("2"));
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    QCOMPARE(m_entry->caption("KamarLabel"), QStringLiteral("Superior Double"));

    // Now a rate beyond the range of amounts: the lookup of this room fails with 6.
    administer(QStringLiteral("update kamar set tarif = 999999999999999.9999 where idkamar = 'BIG'"));
    m_entry->clickRow(1);
    // Removed before the checks for the same reason as the table name above: a failed check would
    // leave the room behind.
    administer(QStringLiteral("delete from kamar where idkamar = 'BIG'"));
    expectOneMessage(QStringLiteral("6"));
    QCOMPARE(fields(), QStringLiteral("B200|Sari|BIG|2|2031-05-20"));  // the whole bill, never a mix
    // Row 0 had put "Superior Double" and its rate here. If they stayed, B200 would appear to be a
    // bill for A100's room, at A100's price.
    QCOMPARE(m_entry->caption("KamarLabel"), QString());
    QCOMPARE(m_entry->caption("TarifLabel"), QString());
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("0.00"));
}

// "A1OO" is written with the letter O twice, so it looks like A100 but matches no bill. The other
// rows use the right number one day late, where no bill exists either.
void TestBillSafety::changeOfNoBillIsReported_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<int>("daysAfter");
    QTest::newRow("correction of an unknown number") << "KoreksiCommand"
                                                     << "A1OO" << 0;
    QTest::newRow("correction on a day without the bill") << "KoreksiCommand"
                                                          << "A100" << 1;
    QTest::newRow("deletion of an unknown number") << "HapusCommand"
                                                   << "A1OO" << 0;
    QTest::newRow("deletion on a day without the bill") << "HapusCommand"
                                                        << "A100" << 1;
}

void TestBillSafety::changeOfNoBillIsReported()
{
    QFETCH(QString, button);
    QFETCH(QString, ktp);
    QFETCH(int, daysAfter);
    listTwoBills();
    const QStringList listed = m_entry->rows();
    const QStringList stored = m_entry->storedBills(Day);
    // Name, room and nights all differ from the stored ones, so a correction that reached the
    // wrong bill would show in the stored bills compared below.
    fill(ktp, QStringLiteral("Changed"), QStringLiteral("S1"), QStringLiteral("9"), Day.addDays(daysAfter));
    const Fields typed = fields();

    m_entry->click(qPrintable(button));
    QString message;
    expectOneMessage(QStringLiteral("5003"), &message);
    QVERIFY2(message.contains(u'"' + ktp + u'"'), qPrintable(message));
    QVERIFY2(message.contains(QLocale::system().toString(Day.addDays(daysAfter), QLocale::LongFormat)),
             qPrintable(message));
    QCOMPARE(fields(), typed);
    QCOMPARE(m_entry->rows(), listed);
    QCOMPARE(m_entry->storedBills(Day), stored);
    // A correction that finds no bill must not create one on the day that was typed.
    QCOMPARE(m_entry->storedBills(Day.addDays(1)), QStringList());

    // The clerk mends the number and the date and presses again.
    m_entry->type("KtpText", QStringLiteral("B200"));
    m_entry->picker("CheckOutDTPicker")->setDate(Day);
    m_entry->click(qPrintable(button));
    QCOMPARE(m_entry->failures.take(), QStringList());
    // A deletion leaves A100 alone, so one bill; a correction changes B200 in place and leaves
    // two.
    QCOMPARE(m_entry->storedBills(Day).size(), button == QLatin1String("HapusCommand") ? 1 : 2);
    QCOMPARE(m_entry->text("KtpText")->text(), QString());
}

void TestBillSafety::correctionToTheSameValuesIsNoFailure()
{
    // The database reports no row changed for a bill that held these values.
    listTwoBills();
    m_entry->clickRow(0);
    m_entry->click("KoreksiCommand");
    // A count of zero changed rows therefore cannot by itself mean that the bill is gone;
    // reporting 5003 here would be a false alarm. The emptied number field below shows that the
    // correction went through.
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(m_entry->storedBills(Day).first(), QStringLiteral("A100|Budi|201|3"));
    QCOMPARE(m_entry->text("KtpText")->text(), QString());
}

void TestBillSafety::fieldsThatMakeNoBillAreRefused_data()
{
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<QString>("nights");
    QTest::addColumn<QString>("number");
    QTest::newRow("identity-card number empty") << ""
                                                << "2"
                                                << "5001";
    QTest::newRow("identity-card number blanks only") << " \t "
                                                      << "2"
                                                      << "5001";
    QTest::newRow("nights empty") << "A100"
                                  << ""
                                  << "5002";
    QTest::newRow("nights blanks only") << "A100"
                                        << "  "
                                        << "5002";
    QTest::newRow("nights zero") << "A100"
                                 << "0"
                                 << "5002";
    QTest::newRow("nights negative") << "A100"
                                     << "-2"
                                     << "5002";
    QTest::newRow("nights with a plus sign") << "A100"
                                             << "+2"
                                             << "5002";
    QTest::newRow("nights a fraction the database would round") << "A100"
                                                                << "2.5"
                                                                << "5002";
    // Grouped digits are ambiguous: "1.000" is a thousand in some countries and one in others, so
    // neither this form nor the comma is interpreted.
    QTest::newRow("nights grouped with a dot") << "A100"
                                               << "1.000"
                                               << "5002";
    QTest::newRow("nights grouped with a comma") << "A100"
                                                 << "1,000"
                                                 << "5002";
    QTest::newRow("nights in words") << "A100"
                                     << "tiga"
                                     << "5002";
    QTest::newRow("nights in Arabic-Indic digits") << "A100" << QString::fromUtf8("٣") << "5002";
    QTest::newRow("nights beyond the column") << "A100"
                                              << "2147483648"
                                              << "5002";
    QTest::newRow("nights far beyond the column") << "A100"
                                                  << "99999999999999999999"
                                                  << "5002";
}

void TestBillSafety::fieldsThatMakeNoBillAreRefused()
{
    QFETCH(QString, ktp);
    QFETCH(QString, nights);
    QFETCH(QString, number);
    // A100 is already stored, so the refusal has to come before the write: a "SimpanCommand" that
    // reached the database would meet the existing bill, and a "KoreksiCommand" would change it.
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->click("TampilCommand");
    const QStringList listed = m_entry->rows();

    for (const char *button : {"SimpanCommand", "KoreksiCommand"}) {
        // Set as a paste would, so that blanks and other digits arrive as they are.
        m_entry->text("KtpText")->setText(ktp);
        m_entry->text("NamaTamuText")->setText(QStringLiteral("Changed"));
        m_entry->text("KodeKamarText")->setText(QStringLiteral("S1"));
        m_entry->text("LamaInapText")->setText(nights);
        m_entry->picker("CheckOutDTPicker")->setDate(Day);
        // Taken after the fields are set, so the comparison below also proves that a refusal does
        // not trim or empty what was entered.
        const Fields typed = fields();
        m_entry->click(button);
        expectOneMessage(number);
        QCOMPARE(fields(), typed);
        QCOMPARE(m_entry->rows(), listed);
        QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("A100|Budi|201|3")});
    }
}

void TestBillSafety::nightsWithBlanksOrLeadingZerosAreStored()
{
    fill(QStringLiteral("A100"), QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral(" 03 "), Day);
    // The preview reads " 03 " as 3 nights, the same number that is stored: 3 times 450,000 is
    // 1,350,000.
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("1,350,000.00"));
    m_entry->click("SimpanCommand");
    fill(QStringLiteral("B200"), QStringLiteral("Sari"), QStringLiteral("101"), QStringLiteral("2147483647"), Day);
    m_entry->click("SimpanCommand");
    // The inner parentheses are needed, because the macro would otherwise split the list at its
    // comma.
    QCOMPARE(m_entry->storedBills(Day),
             (QStringList{QStringLiteral("A100|Budi|201|3"), QStringLiteral("B200|Sari|101|2147483647")}));
}

void TestBillSafety::previewIsZeroForNightsThatCannotBeStored_data()
{
    QTest::addColumn<QString>("nights");
    QTest::newRow("fraction") << "2.5";
    QTest::newRow("negative") << "-1";
    QTest::newRow("zero") << "0";
    QTest::newRow("grouped") << "1,000";
    QTest::newRow("beyond the column") << "2147483648";
}

void TestBillSafety::previewIsZeroForNightsThatCannotBeStored()
{
    QFETCH(QString, nights);
    // Room 201 has a rate, so a zero can only come from the nights. If 2.5 were multiplied as it
    // stands, the caption would show 1,125,000.00.
    m_entry->type("KodeKamarText", QStringLiteral("201"));
    m_entry->type("LamaInapText", nights);
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("0.00"));
    // Unusable nights are no failure while the clerk is still typing; they are reported when a
    // button is pressed.
    QCOMPARE(m_entry->failures.take(), QStringList());
}

QTEST_MAIN(TestBillSafety)
#include "tst_billsafety.moc"
