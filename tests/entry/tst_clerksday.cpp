// A clerk's day on the real window and the test database: room lookup and
// bill preview, the day list, saving, loading, correcting and deleting, and
// statements the database refuses. Amounts show in the C locale's form.
#include "entrywindowfixture.h"

#include "failure/failurenumbers.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QtTest>

namespace {
// Tests that press "Tampil" without first picking a day expect the bills of this one. It is fixed,
// so the check that "Simpan" puts the check-out picker back to today can tell the two dates apart.
const QDate Day(2031, 3, 14);
// Must stay below Day: constants of one source file are initialised from top to bottom, and this
// one is computed from Day.
const QDate NextDay = Day.addDays(1);
// A list row as text is its seven cells joined by '|': number, No. KTP, guest, room name, rate,
// nights, amount. The total row has its label in the rate cell and its sum in the amount cell,
// which gives four bars before the label and two after it.
const QString TotalOfNothing = QStringLiteral("||||Total Pendapatan||0.00");

// Fills the dialog of "Change No. KTP / Date" once it shows and presses OK
// (or Cancel when ktp is null); asked, when given, gets the dialog's texts.
void answerKeyDialog(const QString &ktp, QDate date, QStringList *asked = nullptr)
{
    // A modal dialog holds up whoever opened it, so its answer has to come from a timer that ticks
    // while the dialog is open. The timer is on the heap because it outlives this function.
    auto *timer = new QTimer;
    timer->setInterval(5);
    // The number and the date are captured by value, as this function has returned by the time the
    // timer fires. The list behind asked is written later too, so the caller must keep it alive
    // until the dialog has been answered.
    QObject::connect(timer, &QTimer::timeout, [timer, ktp, date, asked] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // With no modal window yet, or with a different one in front such as a message box, the
        // tick does nothing and the next one looks again.
        if (!dialog || dialog->objectName() != QLatin1String("GantiKunciDialog"))
            return;
        // Stopped before the dialog is answered, so that a later tick cannot answer it a second
        // time. It is deleted with deleteLater() because this code runs inside the timer's own
        // signal.
        timer->stop();
        timer->deleteLater();
        // The labels are read before the answer closes the dialog, and they are added to whatever
        // the list already holds.
        if (asked) {
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                *asked << label->text();
        }
        // Only a null string cancels. An empty string that is not null would be typed into the
        // number field and confirmed with OK.
        if (ktp.isNull()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("KtpBaruText"))->setText(ktp);
        dialog->findChild<QDateEdit *>(QStringLiteral("TanggalBaruDTPicker"))->setDate(date);
        dialog->accept();
    });
    // Nothing happens until an event loop runs, so a test calls answerKeyDialog() first and
    // triggers the action afterwards. The other way round, the dialog would open with nobody to
    // answer it.
    timer->start();
}

// The trail's latest row: "tindakan|noktp_lama|tanggalcekout_lama|noktp_baru|tanggalcekout_baru|namatamu_baru".
QString latestTrailRow(Connection &database)
{
    // The highest idriwayat counts as the latest entry. A test therefore has to call this before
    // anything else writes to the trail.
    ResultSet rows = database.query(
        QStringLiteral("select tindakan, noktp_lama, tanggalcekout_lama, noktp_baru, tanggalcekout_baru, namatamu_baru "
                       "from riwayat order by idriwayat desc limit 1"),
        {});
    // An empty trail gives a null string, which equals no expected row, so the comparison fails
    // instead of reading a missing row.
    if (!rows.next())
        return {};
    // The parts follow the order of the names in this loop. A null column is written as "<null>"
    // to keep it apart from an empty text. A bill moved to another number and day reads
    // "update|K100|2031-03-14|K200|2031-03-15|Budi".
    QStringList fields;
    for (const char16_t *column :
         {u"tindakan", u"noktp_lama", u"tanggalcekout_lama", u"noktp_baru", u"tanggalcekout_baru", u"namatamu_baru"})
        fields << rows.value(QStringView(column)).text.value_or(QStringLiteral("<null>"));
    return fields.join(u'|');
}

// A count without grouping gives exactly one row and is never null, so neither the result of
// next() nor the value is tested. The number stays text because the caller only checks whether it
// changed.
QString trailCount(Connection &database)
{
    ResultSet rows = database.query(QStringLiteral("select count(*) as n from riwayat"), {});
    rows.next();
    return *rows.value(u"n").text;
}
}  // namespace

// QtTest runs init() and cleanup() around each test and around each row of a _data slot, so every
// row starts from a freshly prepared m_entry. A test acts through fields, keys and buttons, then
// compares what the clerk sees (list, captions, fields, messages) with what the bill table holds.
// Failures and questions are collected in m_entry->failures, and each take call there returns what
// has come up for the test to compare.
class TestClerksDay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roomLookupFollowsEachKeystroke();
    void billPreview_data();
    void billPreview();
    void roomWithoutNameOrRate();
    void billBeyondTheAmountRangeIsErrorSix();

    void dayListNumbersBillsAndTotalsTheDay();
    void emptyDayShowsOnlyTheTotal();
    void listsMoreBillsThanASixteenBitCounter();

    void savedBillIsListedStoredAndFieldsEmptied();
    void textsStoredAsTyped_data();
    void textsStoredAsTyped();
    void listedBillLoadsByClickAndByKeyboard();
    void enterMovesOnInTheFieldsAndPressesAButton();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void cutCellShowsItsWholeTextAsItsTooltip();
    void correctionAndDeletionByThePair();
    void refusedStatementIsShownAndKeepsTheFields_data();
    void refusedStatementIsShownAndKeepsTheFields();

    void keyOfAListedBillIsChanged_data();
    void keyOfAListedBillIsChanged();
    void keyChangeToAHeldKeyOrAnsweredNoChangesNothing();
    void correctionOfATypedOverKeyOffersTheKeyChange();
    void savedBillIsSaidAndWhereWhenNotListed();
    void returningGuestsNameFillsOnlyAnEmptyField();
    void numberHints_data();
    void numberHints();
    void roomTakenOnTheSameNightIsAskedAbout();

private:
    // These are the days most tests put bills on. The two tests that use days in February 2031
    // remove those bills themselves.
    EntryWindowFixture m_entry{{Day, NextDay, Day.addDays(-1)}};
};

void TestClerksDay::init()
{
    m_entry.init();
}

void TestClerksDay::cleanup()
{
    m_entry.cleanup();
}

// The code grows in one field as 2, 20, 201, 2019, so the captions have to go from blank to a room
// and back to blank. The nights are typed first, which lets the bill appear as soon as the room is
// known.
void TestClerksDay::roomLookupFollowsEachKeystroke()
{
    QLineEdit *code = m_entry->text("KodeKamarText");
    m_entry->type("LamaInapText", QStringLiteral("2"));
    for (const char *partial : {"2", "20"}) {
        // Types only the last character of the prefix, as the earlier ones are already in the
        // field: '2' for "2", then '0' for "20".
        QTest::keyClick(code, partial[qstrlen(partial) - 1]);
        m_entry->waitForAnswers();
        QCOMPARE(code->text(), QLatin1String(partial));
        QCOMPARE(m_entry->caption("KamarLabel"), QString());
        QCOMPARE(m_entry->caption("TarifLabel"), QString());
        // An unknown room leaves name and rate blank, but the bill shows a zero amount and is not
        // blank.
        QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("0.00"));
    }
    QTest::keyClick(code, '1');
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->caption("KamarLabel"), QStringLiteral("Superior Double"));
    QCOMPARE(m_entry->caption("TarifLabel"), QStringLiteral("450,000.00"));
    // 450,000 a night for the 2 nights typed at the start.
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("900,000.00"));

    QTest::keyClick(code, '9');  // no longer a room: nothing of the last one stays
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->caption("KamarLabel"), QString());
    QCOMPARE(m_entry->caption("TarifLabel"), QString());
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("0.00"));
}

void TestClerksDay::billPreview_data()
{
    // nightsFirst sets which field is filled last. The preview has to come out the same whether
    // the last change was to the nights or to the room code.
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("nights");
    QTest::addColumn<bool>("nightsFirst");
    QTest::addColumn<QString>("bill");
    // 450,000 x 3 = 1,350,000.
    QTest::newRow("rate times nights") << "201"
                                       << "3" << false << "1,350,000.00";
    // 1,500,000 x 2 = 3,000,000, worked out when the room is found, since the nights were there
    // before it.
    QTest::newRow("nights typed before the room") << "S1"
                                                  << "2" << true << "3,000,000.00";
    // The room is known here, so the zero comes from the nights alone. In the next row it is the
    // other way round.
    QTest::newRow("nights not a number") << "201"
                                         << "tiga" << false << "0.00";
    QTest::newRow("unknown room") << "X9"
                                  << "3" << false << "0.00";
}

void TestClerksDay::billPreview()
{
    QFETCH(QString, room);
    QFETCH(QString, nights);
    QFETCH(bool, nightsFirst);
    QFETCH(QString, bill);
    // Exactly one of the two nightsFirst conditions holds, so the nights are typed once, either
    // before or after the room.
    if (nightsFirst)
        m_entry->type("LamaInapText", nights);
    m_entry->type("KodeKamarText", room);
    if (!nightsFirst)
        m_entry->type("LamaInapText", nights);
    QCOMPARE(m_entry->caption("TagihanLabel"), bill);
}

// Rooms with a null name or a null rate are shown without a failure. The table normally forbids
// both, so the test loosens it for a moment and puts it back.
void TestClerksDay::roomWithoutNameOrRate()
{
    // The columns must accept null before the two rooms can be inserted, so the alter comes first
    // in the script.
    administer(QStringLiteral("alter table kamar modify kamar varchar(60) null, modify tarif decimal(19,4) null; "
                              "insert into kamar values ('N1', null, 100), ('N2', 'Gudang', null)"));
    m_entry->type("LamaInapText", QStringLiteral("2"));
    m_entry->type("KodeKamarText", QStringLiteral("N1"));
    // The captions are only collected here and are compared after the table has been restored. A
    // failing QCOMPARE leaves the function at once, and the loosened table would then stay for the
    // tests that follow.
    const QStringList unnamed{m_entry->caption("KamarLabel"), m_entry->caption("TarifLabel"),
                              m_entry->caption("TagihanLabel")};
    m_entry->type("KodeKamarText", QStringLiteral("N2"));
    const QStringList unrated{m_entry->caption("KamarLabel"), m_entry->caption("TarifLabel"),
                              m_entry->caption("TagihanLabel")};
    // The two rooms go before the columns are made "not null" again, because their nulls would not
    // fit the restored definition.
    administer(
        QStringLiteral("delete from kamar where idkamar in ('N1', 'N2'); "
                       "alter table kamar modify kamar varchar(60) not null, modify tarif decimal(19,4) not null"));

    QCOMPARE(m_entry->failures.take(), QStringList());
    // A missing name leaves the rate and the bill working: 100 x 2 = 200.
    QCOMPARE(unnamed, (QStringList{QString(), QStringLiteral("100.00"), QStringLiteral("200.00")}));
    // A missing rate shows blank, not as 0.00, while the bill counts it as nothing.
    QCOMPARE(unrated, (QStringList{QStringLiteral("Gudang"), QString(), QStringLiteral("0.00")}));
}

// Goes from the largest bill tried that still fits to one that does not, by adding a single digit.
void TestClerksDay::billBeyondTheAmountRangeIsErrorSix()
{
    m_entry->type("KodeKamarText", QStringLiteral("S1"));
    // 1,500,000 x 99,999,999 = 149,999,998,500,000, which still fits.
    m_entry->type("LamaInapText", QStringLiteral("99999999"));
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("149,999,998,500,000.00"));
    // A bare key adds to the field, whereas type() replaces its text. The nights become
    // 999,999,999 and the product 1,499,999,998,500,000, which is too large for an amount.
    QTest::keyClick(m_entry->text("LamaInapText"), '9');
    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(shownFailureNumber(messages.first()) == 6, qPrintable(messages.first()));
    QVERIFY(messages.first().contains(QLatin1String("Overflow")));
    // The window goes on: the field keeps what was typed, the next change works.
    QCOMPARE(m_entry->text("LamaInapText")->text(), QStringLiteral("999999999"));
    m_entry->type("LamaInapText", QStringLiteral("2"));
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("3,000,000.00"));
}

// Covers a complete bill, one whose room code matches no room, one with null guest and nights, and
// one of another day that must stay out of both the rows and the total.
void TestClerksDay::dayListNumbersBillsAndTotalsTheDay()
{
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("gone"), QStringLiteral("2"));
    // Inserted directly, since this bill needs real nulls for the guest and the nights.
    m_entry->database.execute(QStringLiteral("insert into bill values (?, ?, null, '101', null)"),
                              {QStringLiteral("C300"), Day.toString(Qt::ISODate)});
    m_entry->addBill(QStringLiteral("D400"), Day.addDays(1), QStringLiteral("Other day"), QStringLiteral("101"),
                     QStringLiteral("1"));

    for (int press = 0; press < 2; ++press) {  // a second press shows the same rows once
        m_entry->click("TampilCommand");
        // The bill with the unknown room still takes a number, with a blank room name and a rate
        // of 0.00. The one without nights keeps its room's rate but comes to 0.00. The total is
        // therefore the first bill's 1,350,000 alone.
        QCOMPARE(m_entry->rows(), (QStringList{
                                      QStringLiteral("1|A100|Budi|Superior Double|450,000.00|3|1,350,000.00"),
                                      QStringLiteral("2|B200|Sari||0.00|2|0.00"),
                                      QStringLiteral("3|C300||Standard Single|250,000.00||0.00"),
                                      QStringLiteral("||||Total Pendapatan||1,350,000.00"),
                                  }));
    }
    m_entry->removeBills(Day.addDays(1));
}

// The list is first filled with a bill of Day, so the empty day also has to clear rows that are
// already there.
void TestClerksDay::emptyDayShowsOnlyTheTotal()
{
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->click("TampilCommand");
    m_entry->picker("ListViewDTPicker")->setDate(Day.addDays(-1));
    QCOMPARE(m_entry->rows().size(), 2);  // another day picked: nothing changes until "Tampil"
    m_entry->click("TampilCommand");
    QCOMPARE(m_entry->rows(), QStringList{TotalOfNothing});
}

// 32767 is the largest value of a signed 16-bit integer. That many bills plus the total row make
// 32768 rows, one more than such a counter can hold.
void TestClerksDay::listsMoreBillsThanASixteenBitCounter()
{
    // seq_1_to_32767 is a table MariaDB generates by itself, with one row for each number. Padding
    // to five digits makes the text order of the keys match their numeric order, N00001 to N32767,
    // so the last bill can be foretold.
    administer(QStringLiteral("insert into bill select concat('N', lpad(seq, 5, '0')), '%1', 'Tamu', '101', 1 "
                              "from seq_1_to_32767")
                   .arg(Day.toString(Qt::ISODate)));
    m_entry->click("TampilCommand");
    QCOMPARE(m_entry->failures.take(), QStringList());
    const QStringList rows = m_entry->rows();
    QCOMPARE(rows.size(), 32768);
    // Rows count from 0, so index 32766 is bill 32767 and the total follows it.
    QCOMPARE(rows.at(32766), QStringLiteral("32767|N32767|Tamu|Standard Single|250,000.00|1|250,000.00"));
    // 32,767 x 250,000 = 8,191,750,000, a sum that does not fit in 32 bits either.
    QCOMPARE(rows.last(), QStringLiteral("||||Total Pendapatan||8,191,750,000.00"));
}

// "Simpan" has three effects to check: the stored row, the refreshed list and the emptied fields.
// A second bill, for a day that is not listed, then checks that the list keeps to its own day.
void TestClerksDay::savedBillIsListedStoredAndFieldsEmptied()
{
    m_entry->fill(QStringLiteral("3171"), QStringLiteral("Budi Santoso"), QStringLiteral("201"), QStringLiteral("3"),
                  Day);
    m_entry->click("SimpanCommand");

    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("3171|Budi Santoso|201|3")});
    // "Tampil" is not pressed in this test, so these rows can only come from the save itself.
    QCOMPARE(m_entry->rows(),
             (QStringList{QStringLiteral("1|3171|Budi Santoso|Superior Double|450,000.00|3|1,350,000.00"),
                          QStringLiteral("||||Total Pendapatan||1,350,000.00")}));
    for (const char *name : {"KtpText", "NamaTamuText", "KodeKamarText", "LamaInapText"})
        QCOMPARE(m_entry->text(name)->text(), QString());
    QCOMPARE(m_entry->picker("CheckOutDTPicker")->date(), QDate::currentDate());

    // A bill of another day is saved but not listed: the list shows the listed day.
    m_entry->fill(QStringLiteral("3172"), QStringLiteral("Later"), QStringLiteral("101"), QStringLiteral("1"), Day);
    // Set after fill(), which puts its own date into the same picker.
    m_entry->picker("CheckOutDTPicker")->setDate(Day.addDays(1));
    m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->storedBills(Day.addDays(1)), QStringList{QStringLiteral("3172|Later|101|1")});
    // Still Budi's bill and the total.
    QCOMPARE(m_entry->rows().size(), 2);
    m_entry->removeBills(Day.addDays(1));
}

// Each row holds characters that would change or break the statement, or be lost on the way, if
// the text were not passed through untouched. storedNights is a column of its own because the
// nights are the one field that may come back different.
void TestClerksDay::textsStoredAsTyped_data()
{
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nights");
    QTest::addColumn<QString>("storedNights");
    QTest::newRow("quotes") << "O'1"
                            << "D'Arcy \"Jo\" ' or 1=1 --"
                            << "2"
                            << "2";
    // Once C++ has resolved its escapes, the number is K\1 and the name is C:\temp\' \\, with a
    // backslash right before the quote and two at the end.
    QTest::newRow("backslashes") << "K\\1"
                                 << "C:\\temp\\' \\\\"
                                 << "1"
                                 << "1";
    // The emoji takes four bytes in UTF-8 and two units in a QString, so a character set limited
    // to three bytes could not hold it.
    QTest::newRow("non-ASCII letters") << "Ñ1"
                                       << "Đặng Thị Hà 王小明 😀"
                                       << "4"
                                       << "4";
    // Blanks in the name are part of the text and are kept, while " 3 " is stored as the number 3.
    QTest::newRow("blanks around nights") << "B1"
                                          << "  Spaced  "
                                          << " 3 "
                                          << "3";
}

void TestClerksDay::textsStoredAsTyped()
{
    QFETCH(QString, ktp);
    QFETCH(QString, name);
    QFETCH(QString, nights);
    QFETCH(QString, storedNights);
    m_entry->fill(ktp, name, QStringLiteral("101"), nights, Day);
    m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(m_entry->storedBills(Day), QStringList{ktp + u'|' + name + QStringLiteral("|101|") + storedNights});
    // Sections 1 and 2 are the number and the guest, after the row's own number in section 0. This
    // works because no text in the table contains a '|'.
    QCOMPARE(m_entry->rows().first().section(u'|', 1, 2), ktp + u'|' + name);
}

// Row 0 is loaded by mouse and row 1 by the Down key, and both have to fill the fields and run the
// room look-up.
void TestClerksDay::listedBillLoadsByClickAndByKeyboard()
{
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("unknown"), QString("2"));
    m_entry->click("TampilCommand");

    m_entry->clickRow(0);
    QCOMPARE(m_entry->text("KtpText")->text(), QStringLiteral("A100"));
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Budi"));
    QCOMPARE(m_entry->text("KodeKamarText")->text(), QStringLiteral("201"));
    QCOMPARE(m_entry->text("LamaInapText")->text(), QStringLiteral("3"));
    QCOMPARE(m_entry->picker("CheckOutDTPicker")->date(), Day);
    QCOMPARE(m_entry->caption("KamarLabel"), QStringLiteral("Superior Double"));
    QCOMPARE(m_entry->caption("TarifLabel"), QStringLiteral("450,000.00"));
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("1,350,000.00"));

    // The click left row 0 current, so one Down makes row 1 current. That alone has to load the
    // bill, with no click or Enter.
    QTest::keyClick(m_entry->list(), Qt::Key_Down);
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->text("KtpText")->text(), QStringLiteral("B200"));
    QCOMPARE(m_entry->text("KodeKamarText")->text(), QStringLiteral("unknown"));
    // The stored code goes back into the field though no room matches it, and the captions of room
    // 201 from the bill before must be gone.
    QCOMPARE(m_entry->caption("KamarLabel"), QString());
    QCOMPARE(m_entry->caption("TagihanLabel"), QStringLiteral("0.00"));
}

// A bill is identified by its number and check-out day together. The test changes everything
// except that pair, so the correction finds the row that was loaded and leaves the other bill
// alone.
void TestClerksDay::correctionAndDeletionByThePair()
{
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("101"), QStringLiteral("1"));
    m_entry->click("TampilCommand");

    m_entry->clickRow(0);
    m_entry->type("NamaTamuText", QStringLiteral("Budi S."));
    m_entry->type("KodeKamarText", QStringLiteral("S1"));
    m_entry->type("LamaInapText", QStringLiteral("5"));
    m_entry->click("KoreksiCommand");
    QCOMPARE(m_entry->storedBills(Day),
             (QStringList{QStringLiteral("A100|Budi S.|S1|5"), QStringLiteral("B200|Sari|101|1")}));
    // The list is already refreshed by the correction: 1,500,000 x 5 = 7,500,000.
    QCOMPARE(m_entry->rows().first(), QStringLiteral("1|A100|Budi S.|Suite Seranti|1,500,000.00|5|7,500,000.00"));
    QCOMPARE(m_entry->text("KtpText")->text(), QString());

    // The correction emptied the fields, so the bill to delete is loaded first. "Hapus" goes by
    // the pair in the fields.
    m_entry->clickRow(1);
    m_entry->click("HapusCommand");
    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("A100|Budi S.|S1|5")});
    // The remaining bill and the total row.
    QCOMPARE(m_entry->rows().size(), 2);
}

// Three ways for the database to refuse: an insert with a pair already held, an insert with a
// value too long, and an update with a value too long. The error number is written with its
// quotes, so the same digits elsewhere in the message cannot match.
void TestClerksDay::refusedStatementIsShownAndKeepsTheFields_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nights");
    QTest::addColumn<QString>("number");
    QTest::newRow("second bill for the same pair") << "SimpanCommand"
                                                   << "A100"
                                                   << "Again"
                                                   << "1"
                                                   << "'1062'";
    // The name has 101 characters, more than its column takes. The pair N1 is new, so the length
    // is the only thing wrong.
    QTest::newRow("name too long") << "SimpanCommand"
                                   << "N1" << QString(101, u'x') << "1"
                                   << "'1406'";
    QTest::newRow("correction with a name too long") << "KoreksiCommand"
                                                     << "A100" << QString(101, u'x') << "2"
                                                     << "'1406'";
}

// After a refusal nothing may have moved: not the fields, the list or the stored bill. The same
// window must then accept a mended bill without being reset.
void TestClerksDay::refusedStatementIsShownAndKeepsTheFields()
{
    QFETCH(QString, button);
    QFETCH(QString, ktp);
    QFETCH(QString, name);
    QFETCH(QString, nights);
    QFETCH(QString, number);
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->click("TampilCommand");
    // Kept from before the attempt, to show that a refused statement leaves the list as it was.
    const QStringList listed = m_entry->rows();

    // Room 101 is not the room of A100's bill, so no question about a shared night gets in the way
    // of the refusal.
    m_entry->fill(ktp, name, QStringLiteral("101"), nights, Day);
    m_entry->click(qPrintable(button));

    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(number), qPrintable(messages.first()));
    QCOMPARE(m_entry->text("KtpText")->text(), ktp);
    QCOMPARE(m_entry->text("NamaTamuText")->text(), name);
    QCOMPARE(m_entry->text("KodeKamarText")->text(), QStringLiteral("101"));
    QCOMPARE(m_entry->text("LamaInapText")->text(), nights);
    QCOMPARE(m_entry->picker("CheckOutDTPicker")->date(), Day);
    QCOMPARE(m_entry->rows(), listed);
    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("A100|Budi|201|3")});

    // The clerk mends the field and presses again.
    m_entry->type("KtpText", QStringLiteral("N2"));
    m_entry->type("NamaTamuText", QStringLiteral("Mended"));
    m_entry->type("LamaInapText", QStringLiteral("2"));
    m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->failures.take(), QStringList());
    // The mended bill is a new one, N2, whichever button was refused before. It stands beside
    // A100, and its room and date are still those left in the fields by the refused attempt.
    QCOMPARE(m_entry->storedBills(Day).size(), 2);
}

// Enter in a field moves on as Tab does, and saves nothing; Enter on a
// focused button presses it.
void TestClerksDay::enterMovesOnInTheFieldsAndPressesAButton()
{
    // Not among the days given to m_entry, hence the removeBills() at the end.
    const QDate day(2031, 2, 3);
    // The listed day is set to the bill's day, as otherwise the saved bill would not appear in the
    // list.
    m_entry->picker("ListViewDTPicker")->setDate(day);
    m_entry->text("KtpText")->setFocus();
    const char *const fields[] = {"KtpText", "NamaTamuText", "KodeKamarText", "LamaInapText"};
    const QString typed[] = {QStringLiteral("E100"), QStringLiteral("Enter Satu"), QStringLiteral("101"),
                             QStringLiteral("2")};
    // The keys go to whichever widget has the focus, not to a field by name. If Enter moved to the
    // wrong place, the check at the start of the next round would fail.
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        QCOMPARE(QApplication::focusWidget(), m_entry->text(fields[i]));
        QTest::keyClicks(QApplication::focusWidget(), typed[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), m_entry->picker("CheckOutDTPicker"));
    m_entry->picker("CheckOutDTPicker")->setDate(day);
    // Enter on the number pad is a different key to Qt than Return, so both have to move on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    m_entry->waitForAnswers();
    QCOMPARE(QApplication::focusWidget(), m_entry->find<QPushButton>("SimpanCommand"));
    // By now Enter has been pressed five times, once in each of the four fields and once in the
    // date.
    QCOMPARE(m_entry->storedBills(day), QStringList());  // nothing saved by itself
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->storedBills(day).size(), 1);
    QCOMPARE(m_entry->rowCount(), 2);  // listed, with the total row
    QCOMPARE(m_entry->text("KtpText")->text(), QString());
    m_entry->removeBills(day);
}

// A name the column cuts shows whole in the cell's tooltip, as plain text;
// the history's hint is the header's.
void TestClerksDay::cutCellShowsItsWholeTextAsItsTooltip()
{
    const QDate day(2031, 2, 4);
    // The tags are part of the guest's name. The tooltip has to show them as characters and not
    // turn the name bold.
    const QString name = QStringLiteral("<b>Anak Agung</b> Ayu Istri Kusumawardhani Sri Rejeki Pangestuti");
    m_entry->addBill(QStringLiteral("T100"), day, name, QStringLiteral("101"), QStringLiteral("1"));
    m_entry->picker("ListViewDTPicker")->setDate(day);
    m_entry->click("TampilCommand");
    const QAbstractItemModel *model = m_entry->list()->model();
    QCOMPARE(renderedToolTip(model->data(model->index(0, 2), Qt::ToolTipRole).toString()), name);
    // The room cell's tooltip adds the room code on a second line, as the list itself shows only
    // the room's name.
    QCOMPARE(renderedToolTip(model->data(model->index(0, 3), Qt::ToolTipRole).toString()),
             QStringLiteral("Standard Single\nRoom code: 101"));
    m_entry->removeBills(day);
}

void TestClerksDay::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    for (const char *button : {"TampilCommand", "SimpanCommand", "KoreksiCommand", "HapusCommand", "LaporanCommand"})
        QTest::newRow(button) << QString::fromLatin1(button);
}

// Enter on each focused button presses it, once; "Exit" is left out, as
// pressing it ends the program.
void TestClerksDay::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    auto *pressed = m_entry->window->findChild<QPushButton *>(button);
    // Created before the key is sent, as a spy records only the signals that come after it.
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    m_entry->waitForAnswers();
    QCOMPARE(clicks.size(), 1);
    m_entry->failures.take();  // "Simpan", "Koreksi" and "Hapus" of empty fields are refused
}

// The pair can change in its first half, its second half or both, and only the last two rows take
// the bill off the listed day.
void TestClerksDay::keyOfAListedBillIsChanged_data()
{
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<QDate>("date");
    QTest::newRow("number only") << QStringLiteral("K200") << Day;
    QTest::newRow("date only") << QStringLiteral("K100") << NextDay;
    QTest::newRow("both") << QStringLiteral("K200") << NextDay;
}

// "Change No. KTP / Date" on a listed bill asks with both pairs shown,
// changes the pair in one update that the trail keeps as one correction, and
// keeps the rest of the bill.
void TestClerksDay::keyOfAListedBillIsChanged()
{
    QFETCH(QString, ktp);
    QFETCH(QDate, date);
    m_entry->addBill(QStringLiteral("K100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->click("TampilCommand");
    // The action works on the list's current row, so the bill is made current without using the
    // fields.
    m_entry->list()->setCurrentIndex(m_entry->list()->model()->index(0, 1));
    QStringList asked;
    // Has to come before trigger(), which opens the dialog this call answers.
    answerKeyDialog(ktp, date, &asked);
    m_entry->window->findChild<QAction *>(QStringLiteral("GantiKunciAction"))->trigger();
    m_entry->waitForAnswers();

    QVERIFY2(asked.join(u' ').contains(QLatin1String("K100")), qPrintable(asked.join(u' ')));
    const QStringList questions = m_entry->failures.takeQuestions();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().startsWith(QLatin1String("GantiKunciQuestion|")), qPrintable(questions.first()));
    for (const QString &shown : {QStringLiteral("K100"), ktp, QStringLiteral("Budi"), QStringLiteral("201")})
        QVERIFY2(questions.first().contains(shown), qPrintable(questions.first()));
    // Equality with a one-element list also shows that no second copy of the bill was left on that
    // day.
    QCOMPARE(m_entry->storedBills(date), QStringList{ktp + QStringLiteral("|Budi|201|3")});
    // If only the number changed, the check above already covers Day. Otherwise Day must have lost
    // the bill.
    if (date != Day)
        QCOMPARE(m_entry->storedBills(Day), QStringList());
    // The old pair comes first, then the new one. The three texts go into a single arg() call, so
    // a percent sign inside one of them could not be taken for a placeholder.
    QCOMPARE(
        latestTrailRow(m_entry->database),
        QStringLiteral("update|K100|%1|%2|%3|Budi").arg(Day.toString(Qt::ISODate), ktp, date.toString(Qt::ISODate)));
    // The list shows the listed day as it is now.
    QCOMPARE(m_entry->rowCount(), date == Day ? 2 : 1);
    QVERIFY(m_entry->window->findChild<QWidget *>(QStringLiteral("NoticeLine"))->isVisible());
}

// Tries three ways for a change to come to nothing: the new pair belongs to another bill, the
// question is answered No, and the dialog is cancelled. Bills and trail are compared once, after
// all three.
void TestClerksDay::keyChangeToAHeldKeyOrAnsweredNoChangesNothing()
{
    m_entry->addBill(QStringLiteral("K100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->addBill(QStringLiteral("K300"), NextDay, QStringLiteral("Sari"), QStringLiteral("101"),
                     QStringLiteral("1"));
    m_entry->click("TampilCommand");
    QAction *change = m_entry->window->findChild<QAction *>(QStringLiteral("GantiKunciAction"));
    // Counted after the bills have been added, so whatever the trail holds by then is part of the
    // starting point.
    const QString trail = trailCount(m_entry->database);
    const QStringList stored = m_entry->storedBills(Day) + m_entry->storedBills(NextDay);

    // The pair of Sari's bill: 1062, explained.
    m_entry->list()->setCurrentIndex(m_entry->list()->model()->index(0, 1));
    answerKeyDialog(QStringLiteral("K300"), NextDay);
    change->trigger();
    m_entry->waitForAnswers();
    // The question is asked before the database refuses the pair. It is taken off here so that the
    // counts below include only their own questions.
    m_entry->failures.takeQuestions();
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shownFailureNumber(shown.first()), 1062);
    // This program, unlike tst_clerkmessages, does not call installTranslations(), so the expected
    // messages are in English.
    QVERIFY2(shown.first().startsWith(QLatin1String("A bill with No. KTP K300 checking out on")),
             qPrintable(shown.first()));

    // Answered No, and cancelled.
    m_entry->failures.answerQuestions(QMessageBox::No);
    // No bill has the pair K900 and Day, so the answer No is the only thing that can stop this
    // change.
    answerKeyDialog(QStringLiteral("K900"), Day);
    change->trigger();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    // The null number makes answerKeyDialog() press Cancel, and a cancelled dialog must not lead
    // on to the question.
    answerKeyDialog(QString(), Day);
    change->trigger();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.takeQuestions().size(), 0);

    QCOMPARE(m_entry->storedBills(Day) + m_entry->storedBills(NextDay), stored);
    // The refused update must not have left an entry in the trail either.
    QCOMPARE(trailCount(m_entry->database), trail);
}

// A listed bill loaded, its number typed over, "Koreksi": no bill has the
// typed pair, and the message offers to change the listed bill's; the
// fields stay for the correction of the rest.
void TestClerksDay::correctionOfATypedOverKeyOffersTheKeyChange()
{
    m_entry->addBill(QStringLiteral("K100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->click("TampilCommand");
    m_entry->clickRow(0);
    m_entry->type("KtpText", QStringLiteral("K101"));
    m_entry->type("NamaTamuText", QStringLiteral("Budi Santoso"));
    // Makes the offer in the message accepted as it appears. It is switched off straight after the
    // click, so a later message would not be accepted by accident.
    m_entry->failures.takeOffers(true);
    m_entry->click("KoreksiCommand");
    m_entry->failures.takeOffers(false);
    const QStringList shown = m_entry->failures.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(m_entry->failures.takeOffered(), QStringList{QStringLiteral("Change No. KTP / Date...")});
    QCOMPARE(shownFailureNumber(shown.first()), FailureNumber::BillNotFound);
    // This is the question that confirms the key change. No answerKeyDialog() is needed, because
    // the offer goes to the question directly with the pair typed in the fields.
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    // Only the pair has changed. The guest is still "Budi", and the typed name waits in its field.
    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("K101|Budi|201|3")});
    QCOMPARE(m_entry->text("KtpText")->text(), QStringLiteral("K101"));
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Budi Santoso"));
    // The stored bill now has the pair K101 and Day, so the same button finds it and writes the
    // name.
    m_entry->click("KoreksiCommand");
    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("K101|Budi Santoso|201|3")});
}

// After "Simpan" a line says what was saved and offers "Bayar" for it; a
// bill of another day than the listed one says so and offers that day (its
// button or Ctrl+L).
void TestClerksDay::savedBillIsSaidAndWhereWhenNotListed()
{
    m_entry->fill(QStringLiteral("S100"), QStringLiteral("Budi <b>Santoso</b>"), QStringLiteral("201"),
                  QStringLiteral("2"), Day);
    m_entry->click("SimpanCommand");
    auto *notice = m_entry->window->findChild<QWidget *>(QStringLiteral("NoticeLine"));
    QVERIFY(notice && notice->isVisible());
    const auto *text = notice->findChild<QLabel *>(QStringLiteral("NoticeText"));
    // Plain text keeps the tags in the guest's name as characters. As rich text they would vanish
    // from the line.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    // 450,000 x 2 = 900,000. The comparison ends just before the date, so the way it is written
    // does not matter here.
    QVERIFY2(text->text().startsWith(QLatin1String("Saved: Budi <b>Santoso</b>, room 201, 2 nights, 900,000.00, "
                                                   "checking out ")),
             qPrintable(text->text()));
    QCOMPARE(notice->findChild<QPushButton *>(QStringLiteral("NoticeOffer"))->text(), QStringLiteral("Pay (Ctrl+L)"));
    // The line lies over the picture, not over a field.
    QVERIFY(!notice->geometry().intersects(m_entry->text("LamaInapText")->geometry()));

    m_entry->fill(QStringLiteral("S200"), QStringLiteral("Sari"), QStringLiteral("101"), QStringLiteral("1"), NextDay);
    m_entry->click("SimpanCommand");
    QVERIFY2(text->text().contains(QLatin1String("It is not in the list")), qPrintable(text->text()));
    QCOMPARE(m_entry->rowCount(), 2);  // the listed day: Budi and the total
    // The key goes to the window and not to the offer's button. The same shortcut that stood for
    // "Pay" after the first save now shows the day of the bill just saved.
    QTest::keyClick(m_entry->window.get(), Qt::Key_L, Qt::ControlModifier);
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->picker("ListViewDTPicker")->date(), NextDay);
    QCOMPARE(m_entry->cell(0, 1), QStringLiteral("S200"));
    // Once its offer is taken, the line has nothing more to say and goes away.
    QVERIFY(!notice->isVisible());
}

// A number with earlier stays fills an empty name with the latest stay's
// and says so in its tooltip; a name the clerk typed is never changed, and
// a name the window filled follows the number while the clerk types on.
void TestClerksDay::returningGuestsNameFillsOnlyAnEmptyField()
{
    // Two stays under one number, with different rooms and days, so the hint can show that it
    // counts both and describes the later one, in room 101.
    m_entry->addBill(QStringLiteral("8801012305850001"), Day, QStringLiteral("Rahmat Hidayat"), QStringLiteral("201"),
                     QStringLiteral("2"));
    m_entry->addBill(QStringLiteral("8801012305850001"), NextDay, QStringLiteral("Rahmat Hidayat"),
                     QStringLiteral("101"), QStringLiteral("1"));
    m_entry->type("KtpText", QStringLiteral("8801012305850001"));
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Rahmat Hidayat"));
    const QString hint = m_entry->text("KtpText")->toolTip();
    QVERIFY2(hint.startsWith(QLatin1String("Earlier stays under this number: 2. The last checked out on ")),
             qPrintable(hint));
    QVERIFY2(hint.contains(QLatin1String("room 101, as Rahmat Hidayat.")), qPrintable(hint));
    // Both stays carry the same name, so there is no other name to mention.
    QVERIFY(!hint.contains(QLatin1String("another name")));

    // Typed on: the number has no stays, and the name the window filled goes.
    QTest::keyClick(m_entry->text("KtpText"), '9');
    m_entry->waitForAnswers();
    // The name goes only because the window put it there. The next part shows that a typed name
    // stays.
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QString());
    QCOMPARE(m_entry->text("KtpText")->toolTip(), QString());

    // A name typed first stays, and another name in earlier stays is a hint.
    m_entry->type("NamaTamuText", QStringLiteral("Siti Aminah"));
    m_entry->type("KtpText", QStringLiteral("8801012305850001"));
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("Siti Aminah"));
    QVERIFY2(m_entry->text("KtpText")->toolTip().contains(
                 QLatin1String("Earlier stays under this number carry another name: Rahmat Hidayat.")),
             qPrintable(m_entry->text("KtpText")->toolTip()));
    // Nothing refused: the bill is saved under the name typed.
    m_entry->type("KodeKamarText", QStringLiteral("101"));
    m_entry->type("LamaInapText", QStringLiteral("1"));
    // One night ending on Day - 1 is the night of Day - 2, when room 101 is free, so no question
    // about a shared night interrupts the save.
    m_entry->picker("CheckOutDTPicker")->setDate(Day.addDays(-1));
    m_entry->click("SimpanCommand");
    ResultSet stored = m_entry->database.query(
        QStringLiteral("select namatamu from bill where noktp = '8801012305850001' and tanggalcekout = ?"),
        {Day.addDays(-1).toString(Qt::ISODate)});
    QVERIFY(stored.next());
    QCOMPARE(*stored.value(u"namatamu").text, QStringLiteral("Siti Aminah"));
    while (stored.next()) {}
    m_entry->removeBills(Day.addDays(-1));
}

// The hint needs both 16 digits and a beginning that is no province's code. The rows with 31 and
// 96 fail the second condition, and the last two fail the first.
void TestClerksDay::numberHints_data()
{
    QTest::addColumn<QString>("noktp");
    QTest::addColumn<bool>("provinceHint");
    QTest::newRow("Jakarta (31)") << QStringLiteral("3171012305850001") << false;
    QTest::newRow("Papua Barat Daya (96)") << QStringLiteral("9671012305850001") << false;
    QTest::newRow("no province 99") << QStringLiteral("9971012305850001") << true;
    QTest::newRow("no province 20") << QStringLiteral("2071012305850001") << true;
    QTest::newRow("a passport") << QStringLiteral("A1234567") << false;
    // Begins with 99 just as the hinted number does, but is one digit short, so the length alone
    // keeps the hint away.
    QTest::newRow("15 digits") << QStringLiteral("997101230585000") << false;
}

// A 16-digit number that does not begin with a province's code is a hint,
// never a refusal.
void TestClerksDay::numberHints()
{
    QFETCH(QString, noktp);
    QFETCH(bool, provinceHint);
    m_entry->type("KtpText", noktp);
    const QString hint = m_entry->text("KtpText")->toolTip();
    // Compares in both directions: the hint must be there when expected and absent otherwise.
    QCOMPARE(hint.contains(QLatin1String("no Indonesian province's code")), provinceHint);
    if (provinceHint)
        QVERIFY2(hint.contains(noktp.left(2) + QLatin1String(" is no Indonesian")), qPrintable(hint));
}

// A bill whose room another bill occupies on one of its nights is asked
// about first, naming the other guest and the night, "No" storing nothing;
// a stay that begins on the day the other ends shares no night, and a bill
// corrected is not asked about itself.
void TestClerksDay::roomTakenOnTheSameNightIsAskedAbout()
{
    // Nights of Day - 2 and Day - 1.
    m_entry->addBill(QStringLiteral("R100"), Day, QStringLiteral("Rahmat"), QStringLiteral("201"), QStringLiteral("2"));
    m_entry->failures.answerQuestions(QMessageBox::No);
    // One night with check-out on Day is the night of Day - 1, which is the second of Rahmat's two
    // nights.
    m_entry->fill(QStringLiteral("R200"), QStringLiteral("Sari"), QStringLiteral("201"), QStringLiteral("1"), Day);
    m_entry->click("SimpanCommand");
    QStringList asked = m_entry->failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    // Compared only up to the dates of the nights, so their written form is not fixed here.
    QVERIFY2(asked.first().startsWith(QLatin1String("KamarTerpakaiQuestion|Room 201 is taken on some of these nights "
                                                    "already:\nRahmat (No. KTP R100): the night(s) of ")),
             qPrintable(asked.first()));
    QCOMPARE(m_entry->storedBills(Day), QStringList{QStringLiteral("R100|Rahmat|201|2")});
    QCOMPARE(m_entry->text("KtpText")->text(), QStringLiteral("R200"));  // kept for another room

    // The night of Day is free: no question.
    m_entry->fill(QStringLiteral("R200"), QStringLiteral("Sari"), QStringLiteral("201"), QStringLiteral("1"), NextDay);
    // Check-out on NextDay after one night takes the night of Day. Rahmat leaves on Day, so the
    // room is free again.
    m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->failures.takeQuestions(), QStringList());
    QCOMPARE(m_entry->storedBills(NextDay), QStringList{QStringLiteral("R200|Sari|201|1")});

    // Shared on purpose: "Yes" stores it; its own correction asks about the other only.
    m_entry->failures.answerQuestions(QMessageBox::Yes);
    // Takes the night of Day - 1 as the first attempt did, so it meets Rahmat's bill but not
    // R200's, which has the night of Day.
    m_entry->fill(QStringLiteral("R300"), QStringLiteral("Tono"), QStringLiteral("201"), QStringLiteral("1"), Day);
    m_entry->click("SimpanCommand");
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    // Rahmat's bill and the new one, now sharing a night.
    QCOMPARE(m_entry->storedBills(Day).size(), 2);
    m_entry->fill(QStringLiteral("R200"), QStringLiteral("Sari W."), QStringLiteral("201"), QStringLiteral("1"),
                  NextDay);
    m_entry->click("KoreksiCommand");
    // The only bill on the night of Day in room 201 is the one being corrected. A check that
    // counted the bill itself would ask here.
    QCOMPARE(m_entry->failures.takeQuestions(), QStringList());
    QCOMPARE(m_entry->storedBills(NextDay), QStringList{QStringLiteral("R200|Sari W.|201|1")});
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestClerksDay)
#include "tst_clerksday.moc"
