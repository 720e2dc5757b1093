// "Cari Tamu" through the real windows on the test database: a table of
// typed texts against a seeded set of stays with the exact stays expected
// (numbers' and name words' beginnings, case and accents, scripts other
// than Latin, quotes, '%' and '_' taken as they are, too short a text),
// the stays of a bill changed or deleted following it, typing faster than
// the server answers or while it answers nothing, and a stay chosen loading its day and bill into the
// entry window.
#include "entrywindow.h"
#include "frozenserver.h"

#include "guests/guestsearchwindow.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

// The texts are null-terminated UTF-16 literals, read with QString::fromUtf16, so names in any
// script keep their exact code units.
struct SeededStay
{
    const char16_t *noktp;
    QDate tanggalcekout;
    const char16_t *namatamu;
    const char16_t *idkamar;
};

// typedTextFindsTheStays_data names these rows by index, so a row added in the middle shifts every
// later expectation. The days must lie between 2031-05-01 and 2031-06-30, the range that
// initTestCase and cleanup delete. Rows 0 and 1 are one guest on two days; rows 8 and 9 differ
// only where one has '%_' and the other 'XY'.
const SeededStay Stays[] = {
    {u"7771012305850001", QDate(2031, 5, 1), u"Budiarto Sasmita", u"201"},
    {u"7771012305850001", QDate(2031, 6, 10), u"Budiarto Sasmita", u"101"},
    {u"7773045612900002", QDate(2031, 5, 2), u"Sitiani Rahmadewi", u"101"},
    {u"7771034408880003", QDate(2031, 5, 3), u"I Gusti Ayuningtyas Made Lestari", u"S1"},
    {u"A1234567", QDate(2031, 5, 4), u"Ngô Bảo Châuvinh", u"102"},
    {u"7712345678901234", QDate(2031, 5, 5), u"Sean O'Briendale", u"201"},
    {u"7771999900000001", QDate(2031, 5, 6), u"王小明 Wang", u"X404"},
    {u"7771888800000002", QDate(2031, 5, 7), u"محمد علي", u"101"},
    {u"7774061707950004", QDate(2031, 5, 8), u"Diskon%_Tamu", u"101"},
    {u"7774061707950005", QDate(2031, 5, 8), u"DiskonXYTamu", u"101"},
    {u"7774061707950006", QDate(2031, 5, 9), u"Tamu \"Kutip\" Ganda", u"101"},
};

// A number alone does not name a stay, since one guest may have several; with the day it does, as
// in "7771012305850001|2031-06-10".
QString stayKey(const QString &noktp, QDate day)
{
    return noktp + u'|' + day.toString(Qt::ISODate);
}

}  // namespace

// Qt Test runs init and cleanup around each function and around each row of a data function, so
// every row meets newly seeded bills and a new window, and a test may change or delete bills
// freely.
class TestGuestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void typedTextFindsTheStays_data();
    void typedTextFindsTheStays();
    void aStayShowsItsDayRoomAndAmount();
    void changedAndDeletedBillsAreFoundAsTheyAreNow();
    void typingFasterThanTheServerShowsTheLastText();
    void aFrozenServerIsSaidWhileTypingGoesOn();
    void choosingAStayLoadsItsDayAndBill();

private:
    GuestSearchWindow *openSearch();
    // With wait false the call returns while the searches are still unanswered, which the tests of
    // fast typing and of the frozen server need.
    void typeSearch(const QString &text, bool wait = true);
    QStringList shownStays();

    std::unique_ptr<EntryWindow> m_entry;
};

// Bills left by a run that ended before its cleanup would be found as extra stays.
void TestGuestSearch::initTestCase()
{
    administer(QStringLiteral("delete from bill where tanggalcekout between '2031-05-01' and '2031-06-30'"));
}

void TestGuestSearch::init()
{
    m_entry = std::make_unique<EntryWindow>(attachGuestSearch);
    // Every stay has two nights, so the amount expected further down is twice the room's rate.
    for (const SeededStay &stay : Stays)
        m_entry->addBill(QString::fromUtf16(stay.noktp), stay.tanggalcekout, QString::fromUtf16(stay.namatamu),
                         QString::fromUtf16(stay.idkamar), QStringLiteral("2"));
}

// The failures are read before the window that collects them is destroyed, and the window is gone
// before the administrator deletes its bills.
void TestGuestSearch::cleanup()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry.reset();
    administer(QStringLiteral("delete from bill where tanggalcekout between '2031-05-01' and '2031-06-30'"));
}

void TestGuestSearch::cleanupTestCase()
{}

// Ctrl+F is pressed on every call, also when the search is already open. The tests rely on that
// leaving the typed text and the found stays as they were, since they call this again to read the
// results. qFatal ends the run because QVERIFY's bare return does not compile in a function that
// returns a pointer.
GuestSearchWindow *TestGuestSearch::openSearch()
{
    QTest::keyClick(m_entry->window.get(), Qt::Key_F, Qt::ControlModifier);
    auto *window = m_entry->window->findChild<GuestSearchWindow *>();
    if (!window || !window->isVisible())
        qFatal("Ctrl+F opened no search");
    return window;
}

// Replaces whatever the field holds and types the text as a clerk would, one key at a time, so the
// field changes once for each character and not once for the whole text.
void TestGuestSearch::typeSearch(const QString &text, bool wait)
{
    auto *field = openSearch()->findChild<QLineEdit *>(QStringLiteral("CariText"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // Going by code points keeps a character outside the 16-bit range in one key press instead of
    // two halves.
    for (const char32_t codePoint : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&codePoint, 1);
        // The event carries the character as its text, with no key code, because QTest::keyClick
        // takes only a key or a plain char and could not type 'ô' or '王'.
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, typed, Qt::NoModifier);
    }
    QCOMPARE(field->text(), text);
    if (wait)
        m_entry->waitForAnswers();
}

// Reads the window's result in its own order, so a comparison with the expected list also checks
// the sorting. What the rows say is checked by aStayShowsItsDayRoomAndAmount.
QStringList TestGuestSearch::shownStays()
{
    QStringList shown;
    for (const FoundStay &stay : openSearch()->found().shown)
        shown << stayKey(stay.noktp, stay.tanggalcekout);
    return shown;
}

void TestGuestSearch::typedTextFindsTheStays_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const auto key = [](int stay) { return stayKey(QString::fromUtf16(Stays[stay].noktp), Stays[stay].tanggalcekout); };
    // The expected order is by day, latest first: 10 June, then 7, 6, 3 and 1 May.
    QTest::newRow("four digits: numbers beginning so, newest first")
        << QStringLiteral("7771") << QStringList{key(1), key(7), key(6), key(3), key(0)};
    QTest::newRow("three digits: too few") << QStringLiteral("777") << QStringList();
    QTest::newRow("a longer number") << QStringLiteral("777101") << QStringList{key(1), key(0)};
    // "2305" is long enough to be searched and does occur inside 7771012305850001, but not at its
    // beginning.
    QTest::newRow("digits inside a number do not count") << QStringLiteral("2305") << QStringList();
    QTest::newRow("a first word's beginning") << QStringLiteral("budia") << QStringList{key(1), key(0)};
    QTest::newRow("a later word, another case") << QStringLiteral("SASM") << QStringList{key(1), key(0)};
    QTest::newRow("a word in the middle") << QStringLiteral("ayun") << QStringList{key(3)};
    QTest::newRow("accents as the database ignores them") << QStringLiteral("chauv") << QStringList{key(4)};
    QTest::newRow("typed with its accents") << QStringLiteral("Ngô") << QStringList{key(4)};
    // The apostrophe ends a word, so "Briendale" counts as a beginning within "O'Briendale".
    QTest::newRow("after an apostrophe") << QStringLiteral("briend") << QStringList{key(5)};
    QTest::newRow("with the apostrophe") << QStringLiteral("O'Br") << QStringList{key(5)};
    QTest::newRow("two words") << QStringLiteral("Budiarto Sas") << QStringList{key(1), key(0)};
    QTest::newRow("two words in another order") << QStringLiteral("Sasmita Budiarto") << QStringList();
    QTest::newRow("Han characters") << QStringLiteral("王小明") << QStringList{key(6)};
    QTest::newRow("Arabic") << QStringLiteral("محم") << QStringList{key(7)};
    // Taken as SQL wildcards, "Diskon%_" would find "DiskonXYTamu" of row 9 as well.
    QTest::newRow("percent and underscore as they are") << QStringLiteral("Diskon%_") << QStringList{key(8)};
    // As a wildcard this would find rows 8 and 9; as plain text no name contains "Dis%".
    QTest::newRow("a percent matches no other character") << QStringLiteral("Dis%") << QStringList();
    QTest::newRow("quotes as they are") << QStringLiteral("\"Kutip\"") << QStringList{key(10)};
    QTest::newRow("two letters: too few") << QStringLiteral("bu") << QStringList();
    // typeSearch checks that the field keeps the blanks; the search itself must ignore them.
    QTest::newRow("blanks around") << QStringLiteral("  sitiani ") << QStringList{key(2)};
    QTest::newRow("no such guest") << QStringLiteral("Zzyzx") << QStringList();
}

void TestGuestSearch::typedTextFindsTheStays()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    typeSearch(typed);
    QCOMPARE(shownStays(), expected);
    QCOMPARE(openSearch()->found().count, qint64(expected.size()));
    const QString said = openSearch()->findChild<QLabel *>(QStringLiteral("CariJumlah"))->text();
    // An empty expectation stands for two cases with different sentences: "777" is not searched at
    // all, while "2305" is searched and finds nothing. The program's own StaySearch::of tells them
    // apart here.
    if (StaySearch::of(typed).kind == StaySearch::Kind::TooShort)
        QVERIFY2(said.startsWith(QLatin1String("Type 4 digits")), qPrintable(said));
    else if (expected.isEmpty())
        QCOMPARE(said, QStringLiteral("No stay found."));
    else
        QCOMPARE(said, QStringLiteral("%1 stays found.").arg(expected.size()));
}

// Each stay as the day shows it: long date, room code and name, nights and
// amount (the rate times the nights; nothing for a room the hotel lacks).
void TestGuestSearch::aStayShowsItsDayRoomAndAmount()
{
    // "7771" finds five stays, newest first, so row 0 is the one of 10 June and row 2 the one of 6
    // May in the unknown room X404.
    typeSearch(QStringLiteral("7771"));
    const auto *model = openSearch()->findChild<QTreeView *>(QStringLiteral("CariListView"))->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->data(model->index(row, column)).toString();
        rows << cells.join(u'|');
    }
    QCOMPARE(rows.value(0), QStringLiteral("Selasa, 10 Juni 2031|7771012305850001|Budiarto Sasmita|101 Standard "
                                           "Single|2|500,000.00"));
    // The cell after the nights is empty: without a rate there is no amount, and the room shows
    // its code alone.
    QCOMPARE(rows.value(2), QStringLiteral("Selasa, 06 Mei 2031|7771999900000001|王小明 Wang|X404|2|"));
}

// The bills are changed by statements on the database, not through the windows, so the search can
// only be right if it follows the stored bills.
void TestGuestSearch::changedAndDeletedBillsAreFoundAsTheyAreNow()
{
    m_entry->database.execute(
        QStringLiteral("update bill set namatamu = 'Budiartono Wijaya', noktp = '7771012305850009' "
                       "where noktp = '7771012305850001' and tanggalcekout = '2031-05-01'"),
        {});
    m_entry->database.execute(
        QStringLiteral("delete from bill where noktp = '7773045612900002' and tanggalcekout = '2031-05-02'"), {});
    typeSearch(QStringLiteral("budiart"));
    // "budiart" begins both "Budiarto" and "Budiartono", so the changed bill is found under its
    // new number. The parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(shownStays(), (QStringList{stayKey(QStringLiteral("7771012305850001"), QDate(2031, 6, 10)),
                                        stayKey(QStringLiteral("7771012305850009"), QDate(2031, 5, 1))}));
    // The update took this name from the stay of 1 May, so only the one of June is left.
    typeSearch(QStringLiteral("sasmita"));
    QCOMPARE(shownStays(), QStringList{stayKey(QStringLiteral("7771012305850001"), QDate(2031, 6, 10))});
    typeSearch(QStringLiteral("sitiani"));
    QCOMPARE(shownStays(), QStringList());
}

// The second text replaces the first while its searches may still be unanswered. An earlier answer
// shown last would leave Sitiani's one stay instead of Budiarto's two.
void TestGuestSearch::typingFasterThanTheServerShowsTheLastText()
{
    typeSearch(QStringLiteral("Sitiani Rah"), false);
    typeSearch(QStringLiteral("Budiar"), false);
    m_entry->waitForAnswers();
    QCOMPARE(shownStays().size(), 2);
    QCOMPARE(openSearch()->found().shown.front().namatamu, QStringLiteral("Budiarto Sasmita"));
}

// With the server stopped the clerk still types; the line says the stays
// shown are not yet the text's, the title that the server does not answer,
// and the last text's stays come once it answers again.
void TestGuestSearch::aFrozenServerIsSaidWhileTypingGoesOn()
{
    // This search is answered before the freeze, so the list holds another text's stays while the
    // next one waits.
    typeSearch(QStringLiteral("Budiar"));
    FrozenServer server;
    server.freeze();
    typeSearch(QStringLiteral("Sitiani"), false);
    GuestSearchWindow *window = openSearch();
    const auto *said = window->findChild<QLabel *>(QStringLiteral("CariJumlah"));
    // Compared at once, without waiting: the line must change with the typing and not with an
    // answer.
    QCOMPARE(said->text(), QStringLiteral("Searching for \"Sitiani\"..."));
    typeSearch(QStringLiteral("Sitiani Rah"), false);
    QCOMPARE(said->text(), QStringLiteral("Searching for \"Sitiani Rah\"..."));
    // The title changes only after the server has been silent for a while, so it is polled for up
    // to seven seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().contains(QLatin1String("not answering")), 7000);

    server.thaw();
    m_entry->waitForAnswers();
    QCOMPARE(shownStays(), QStringList{stayKey(QStringLiteral("7773045612900002"), QDate(2031, 5, 2))});
    QCOMPARE(said->text(), QStringLiteral("1 stays found."));
    QTRY_COMPARE(window->windowTitle(), QStringLiteral("Find Guest"));
}

void TestGuestSearch::choosingAStayLoadsItsDayAndBill()
{
    // Text already in the entry window must give way to the chosen bill's.
    m_entry->type("NamaTamuText", QStringLiteral("typed over"));
    typeSearch(QStringLiteral("ayun"));
    auto *list = openSearch()->findChild<QTreeView *>(QStringLiteral("CariListView"));
    // Down leads from the search field into the list, and Return there chooses the current stay.
    // "ayun" finds one stay, so there is no doubt which.
    QTest::keyClick(openSearch()->findChild<QLineEdit *>(QStringLiteral("CariText")), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Return);
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->picker("ListViewDTPicker")->date(), QDate(2031, 5, 3));
    QCOMPARE(m_entry->picker("CheckOutDTPicker")->date(), QDate(2031, 5, 3));
    QCOMPARE(m_entry->text("KtpText")->text(), QStringLiteral("7771034408880003"));
    QCOMPARE(m_entry->text("NamaTamuText")->text(), QStringLiteral("I Gusti Ayuningtyas Made Lestari"));
    QCOMPARE(m_entry->text("KodeKamarText")->text(), QStringLiteral("S1"));
    QCOMPARE(m_entry->list()->currentIndex().row(), 0);
    QCOMPARE(m_entry->rowCount(), 2);
}

QTEST_MAIN(TestGuestSearch)
#include "tst_guestsearch.moc"
