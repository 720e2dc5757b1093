// The occupancy a hotel tracks, night by night, against a small month of
// the test database written by hand with its figures: a stay across the
// month's start and one across its end, a room-less bill, a bill of a room
// not in kamar, a room sold twice, a closed day whose kept amounts differ
// from the rooms' rates now, a room retired in the month that still holds a
// guest. The figures as read, in "Bulanan"'s table, summary and page, in the
// workbook's second sheet, and the room sold twice in the report's notice
// and in the close's review, in Indonesian.
#include "entrywindow.h"
#include "exportedmonth.h"
#include "finishedjob.h"
#include "openedreport.h"
#include "shownwindow.h"
#include "soldtwicerows.h"
#include "speakingmain.h"
#include "xlsxcells.h"

#include "close/closestatements.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "db/desk.h"
#include "month/monthwindow.h"
#include "stays/staystatements.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The range read, exported and cleaned up. Some bills lie partly outside it on purpose.
const QDate First(2035, 3, 1);
const QDate Last(2035, 3, 31);
const QDate ClosedDay(2035, 3, 5);

// The month's bills: nine rooms in kamar, the six sample rooms and H1 (Rp200.000),
// H2 (Rp100.000 when its day closes, Rp150.000 after) and H3 (Rp300.000,
// retired from 20 March on).
struct MonthBill
{
    // Together with the check-out date this identifies the bill, and cleanupTestCase deletes by
    // that pair.
    const char *noktp;
    QDate checkout;
    const char *room;  // empty: none
    int nights;
};
// A bill covers the nights before its check-out day, not that day itself: B04 leaves on the 5th
// after 4 nights, so it holds the 1st to the 4th.
const MonthBill Bills[] = {
    {"B01", QDate(2035, 3, 2), "H1", 3},   // 27 and 28 February, 1 March
    {"B02", QDate(2035, 3, 3), "H1", 2},   // 1 and 2 March: H1 sold twice on the 1st
    {"B03", QDate(2035, 3, 3), "", 2},     // no room, no amount
    {"B04", ClosedDay, "H2", 4},           // 1 to 4 March, kept at Rp400.000
    {"B05", QDate(2035, 3, 11), "X9", 1},  // a room not in kamar
    {"B06", QDate(2035, 3, 23), "H3", 2},  // 21 and 22 March, after H3's retirement
    {"B07", QDate(2035, 4, 2), "101", 3},  // 30 and 31 March, 1 April
};

// Gives the yyyy-MM-dd form used for dates in the SQL text.
QString sqlDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

QString monthNotice(const ReportWindow *window)
{
    return window->soldTwiceNotice();
}

}  // namespace

// One set of bills, written in initTestCase, serves all the tests, and the expected figures are
// worked out from it by hand. The tests leave the bills as they are, and the close review is
// answered with No, so they do not depend on each other's order. A changed or added bill shifts
// the figures in several tests at once.
class TestOccupancy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nightsAsTheHotelCountsThem_data();
    void nightsAsTheHotelCountsThem();
    void monthTableShowsTheNights_data();
    void monthTableShowsTheNights();
    void monthSummaryAndPageGiveTheMonthsFigures();
    void workbookHasASheetOfTheNights();
    void reportNamesTheRoomSoldTwice_data();
    void reportNamesTheRoomSoldTwice();
    void closeReviewNamesTheRoomSoldTwice();

private:
    // Opens the window on first use, so that each test can also run alone.
    MonthWindow *shownMonth();

    std::unique_ptr<EntryWindow> m_entry;
    MonthWindow *m_month = nullptr;
};

void TestOccupancy::initTestCase()
{
    QStringList bills;
    // Builds one row of values per bill, such as ('B04', '2035-03-05', 'Tamu B04', 'H2', 4). A
    // bill without a room gets an unquoted null, not an empty text.
    for (const MonthBill &bill : Bills)
        bills << QStringLiteral("('%1', '%2', 'Tamu %1', %3, %4)")
                     .arg(QLatin1String(bill.noktp), sqlDay(bill.checkout),
                          *bill.room ? QStringLiteral("'%1'").arg(QLatin1String(bill.room)) : QStringLiteral("null"))
                     .arg(bill.nights);
    administer(QStringLiteral("insert into kamar values ('H1', 'Kamar Hunian', 200000), ('H2', 'Kamar Tutup', 100000), "
                              "('H3', 'Kamar Pensiun', 300000); "
                              "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap) values %1; "
                              "insert into kamarpensiun values ('H3', '2035-03-20 10:00:00')")
                   .arg(bills.join(QStringLiteral(", "))));
    m_entry = std::make_unique<EntryWindow>(attachReport);
    closeDay(m_entry->database, ClosedDay, std::nullopt);
    administer(QStringLiteral("update kamar set tarif = 150000 where idkamar = 'H2'"));
    // Occupancy and RevPAR divide by the number of rooms, so another room in the test database
    // would change nearly every expected figure. Checking here names the cause at once. H3 is
    // among the nine, since retiring it adds a row to kamarpensiun and leaves kamar as it was.
    ResultSet rooms = m_entry->database.query(QStringLiteral("select count(*) as kamar from kamar"), {});
    QVERIFY(rooms.next());
    QCOMPARE(rooms.value(u"kamar").text, QStringLiteral("9"));  // the figures below count nine
    // Reads the result to its end before the tests use the same connection again.
    while (rooms.next()) {}
}

// Bills are deleted by key and not by date range, because B07 checks out on 2 April, outside First
// to Last. The closed 5 March is why this goes through openEveryDayAndAdminister. The rooms go
// last, after the rows that name them.
void TestOccupancy::cleanupTestCase()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry.reset();
    QStringList keys;
    for (const MonthBill &bill : Bills)
        keys << QStringLiteral("('%1', '%2')").arg(QLatin1String(bill.noktp), sqlDay(bill.checkout));
    openEveryDayAndAdminister(QStringLiteral("delete from bill where (noktp, tanggalcekout) in (%1); "
                                             "delete from segel where tanggalcekout between '%2' and '%3'; "
                                             "delete from kamarpensiun where idkamar = 'H3'; "
                                             "delete from kamar where idkamar in ('H1', 'H2', 'H3')")
                                  .arg(keys.join(QStringLiteral(", ")), sqlDay(First), sqlDay(Last)));
}

// Opens "Bulanan" from the report of 1 March once and hands the same window to later callers.
MonthWindow *TestOccupancy::shownMonth()
{
    if (!m_month) {
        ReportWindow *report = openReportOf(*m_entry, First);
        report->findChild<QAction *>(QStringLiteral("Bulanan"))->trigger();
        m_entry->waitForAnswers();
        m_month = shownWindow<MonthWindow>();
        // QVERIFY returns without a value and so cannot be used in a method that returns a
        // pointer. qFatal stops the run instead of letting the tests go on with a wrong window.
        if (!m_month || m_month->month() != First)
            qFatal("Bulanan did not show March 2035");
    }
    return m_month;
}

// Each row is named after the mistake that would make it fail, not after the behaviour expected,
// so a failing row's name tells what went wrong.
void TestOccupancy::nightsAsTheHotelCountsThem_data()
{
    QTest::addColumn<int>("night");  // of March 2035
    QTest::addColumn<qint64>("rooms");
    QTest::addColumn<qint64>("occupied");
    QTest::addColumn<qint64>("sold");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QStringList>("soldTwice");  // room|bills|the two named

    // B01 and B02 both hold H1 at Rp200.000 and B04 holds H2 at Rp100.000: two rooms occupied,
    // three sold, Rp500.000.
    QTest::newRow("a stay across the month's start left out, the room sold twice counted once")
        << 1 << qint64(9) << qint64(2) << qint64(3) << QStringLiteral("500000.0000")
        << QStringList{QStringLiteral("H1|2|B01,B02")};
    // B02 and B04 count, Rp200.000 + Rp100.000. B03 covers this night too but has no room, so it
    // adds neither a room nor income.
    QTest::newRow("a room-less bill taken for a room")
        << 2 << qint64(9) << qint64(2) << qint64(2) << QStringLiteral("300000.0000") << QStringList();
    // B04's kept Rp400.000 over 4 nights gives Rp100.000 a night. H2's rate now would give
    // Rp150.000.
    QTest::newRow("a closed day priced by the room's rate now")
        << 3 << qint64(9) << qint64(1) << qint64(1) << QStringLiteral("100000.0000") << QStringList();
    // B04 leaves on the 5th, so the night of the 5th is empty although the day has a bill.
    QTest::newRow("the check-out day counted as a night")
        << 5 << qint64(9) << qint64(0) << qint64(0) << QStringLiteral("0.0000") << QStringList();
    // B05 holds X9 on this night, but a room outside kamar is not one of the hotel's nine.
    QTest::newRow("a room not in kamar occupied")
        << 10 << qint64(9) << qint64(0) << qint64(0) << QStringLiteral("0.0000") << QStringList();
    QTest::newRow("a room counted before its retirement lost")
        << 19 << qint64(9) << qint64(0) << qint64(0) << QStringLiteral("0.0000") << QStringList();
    // H3 is retired at 10:00 on the 20th, and that same night is already counted without it.
    QTest::newRow("a room counted on the night it was retired")
        << 20 << qint64(8) << qint64(0) << qint64(0) << QStringLiteral("0.0000") << QStringList();
    // B06 keeps H3 in use on the 21st and 22nd, so the room counts again for those nights: nine,
    // not eight.
    QTest::newRow("a retired room still holding a guest left out")
        << 21 << qint64(9) << qint64(1) << qint64(1) << QStringLiteral("300000.0000") << QStringList();
    // B06 checks out on the 23rd, and H3 drops out of the count again.
    QTest::newRow("a retired room counted after its guest left")
        << 23 << qint64(8) << qint64(0) << qint64(0) << QStringLiteral("0.0000") << QStringList();
    // B07 has nights on both sides of the month's end. Its night of the 31st counts here with one
    // night's Rp250.000, although the bill belongs to April.
    QTest::newRow("a stay across the month's end lost")
        << 31 << qint64(8) << qint64(1) << qint64(1) << QStringLiteral("250000.0000") << QStringList();
}

// Checks the figures as read from the database, before any window rounds or formats them. The
// whole month is read for each row, and the night is picked by its number less one.
void TestOccupancy::nightsAsTheHotelCountsThem()
{
    QFETCH(int, night);
    QFETCH(qint64, rooms);
    QFETCH(qint64, occupied);
    QFETCH(qint64, sold);
    QFETCH(QString, income);
    QFETCH(QStringList, soldTwice);
    const std::vector<NightOccupancy> nights = nightsOccupancy(m_entry->database, First, Last);
    QCOMPARE(nights.size(), std::size_t(31));
    const NightOccupancy &read = nights[std::size_t(night - 1)];
    QCOMPARE(read.night, First.addDays(night - 1));
    QCOMPARE(read.figures.rooms, rooms);
    QCOMPARE(read.figures.occupied, occupied);
    QCOMPARE(read.figures.sold, sold);
    QCOMPARE(read.figures.income.toDecimalText(), income);
    QCOMPARE(soldTwiceRows(read), soldTwice);
}

// The same nights as displayed. ADR divides the income by rooms sold, RevPAR by the rooms the
// hotel has.
void TestOccupancy::monthTableShowsTheNights_data()
{
    QTest::addColumn<int>("night");
    QTest::addColumn<QStringList>("cells");  // Kamar Terisi, Hunian, ADR, RevPAR
    QTest::addColumn<QString>("toolTip");

    // 500,000 / 3 sold is 166,667 and 500,000 / 9 rooms is 55,556. Dividing by the two rooms
    // occupied would show an ADR of 250,000. The star marks the night, and the tool tip names the
    // room and both bills.
    QTest::newRow("the room sold twice not marked, ADR of rooms instead of rooms sold")
        << 1 << QStringList{"2 *", "22,2%", "Rp166.667", "Rp55.556"}
        << QStringLiteral("Terjual dua kali: kamar H1, malam 01/03/35: B01 dan B02");
    // 300,000 / 2. Counting the room-less B03 as a sale would lower it to 100,000.
    QTest::newRow("a room-less bill lowering the ADR")
        << 2 << QStringList{"2", "22,2%", "Rp150.000", "Rp33.333"} << QString();
    QTest::newRow("the closed day's kept amount lost")
        << 3 << QStringList{"1", "11,1%", "Rp100.000", "Rp11.111"} << QString();
    // With no room sold there is nothing to divide by, so ADR is a dash, while RevPAR is still a
    // true zero over nine rooms.
    QTest::newRow("an ADR of no room sold") << 10 << QStringList{"0", "0,0%", "-", "Rp0"} << QString();
    // 300,000 / 9 is 33,333. Leaving H3 out of the rooms would give 37,500.
    QTest::newRow("the retired room's last night divided by eight")
        << 21 << QStringList{"1", "11,1%", "Rp300.000", "Rp33.333"} << QString();
    // 1 of 8 rooms is 12.5% and 250,000 / 8 is 31,250. With nine rooms it would be 11.1% and
    // 27,778.
    QTest::newRow("the month's last night divided by nine")
        << 31 << QStringList{"1", "12,5%", "Rp250.000", "Rp31.250"} << QString();
}

void TestOccupancy::monthTableShowsTheNights()
{
    QFETCH(int, night);
    QFETCH(QStringList, cells);
    QFETCH(QString, toolTip);
    const auto *table = shownMonth()->findChild<QTableWidget *>(QStringLiteral("MonthTable"));
    QCOMPARE(table->rowCount(), 31);
    QStringList shown;
    // The first three columns hold the day, its bills and their income, so the night's figures
    // start at column 3.
    for (int column = 3; column < table->columnCount(); ++column)
        shown << table->item(night - 1, column)->text();
    QCOMPARE(shown, cells);
    // Every cell of the row carries the tool tip, and on the other nights every cell must have
    // none.
    for (int column = 0; column < table->columnCount(); ++column)
        QCOMPARE(table->item(night - 1, column)->toolTip(), toolTip);
}

// The 269 room-nights are 19 nights of nine rooms, the 20th with eight, the 21st and 22nd with
// nine, and nine nights of eight: 171 + 8 + 18 + 72.
void TestOccupancy::monthSummaryAndPageGiveTheMonthsFigures()
{
    MonthWindow *month = shownMonth();
    const auto *table = month->findChild<QTableWidget *>(QStringLiteral("MonthTable"));
    QStringList titles;
    for (int column = 0; column < table->columnCount(); ++column)
        titles << table->horizontalHeaderItem(column)->text();
    QCOMPARE(titles,
             (QStringList{"Tanggal", "Jumlah Tagihan", "Total Pendapatan", "Kamar Terisi", "Hunian", "ADR", "RevPAR"}));
    // 10 of 269 room-nights, Rp2.100.000 over 11 rooms sold and 269 rooms.
    const QString figures = QStringLiteral(
        "Hunian Maret 2035: 3,7% (10 dari 269 kamar-malam terisi), ADR Rp190.909, RevPAR Rp7.807");
    const QString summary = month->findChild<QLabel *>(QStringLiteral("MonthSummary"))->text();
    QVERIFY2(summary.contains(figures), qPrintable(summary));
    const auto *soldTwice = month->findChild<QLabel *>(QStringLiteral("MonthSoldTwice"));
    // isHidden asks about the label itself, whereas isVisible would also depend on the windows
    // around it.
    QVERIFY(!soldTwice->isHidden());
    // The number counts nights, not bills: H1 is sold twice on the 1st alone.
    QCOMPARE(soldTwice->text(),
             QStringLiteral("Malam dengan kamar yang terjual dua kali (ditandai * setelah jumlah kamar terisi): 1"));

    const QList<QStringList> pages = exportedMonthPages(*month);
    QCOMPARE(pages.size(), 1);
    const QString text = pages[0].join(u'\n');
    QVERIFY2(text.contains(figures), qPrintable(text));
    // No bill checks out on the 1st, so the bill columns are zero while two rooms are occupied.
    // Bills count on their check-out day, occupancy on the night slept.
    QVERIFY2(text.contains(QLatin1String("Kamis, 1 Maret 2035 0 Rp0 2* 22,2% Rp166.667 Rp55.556")), qPrintable(text));
    // The reverse case: B04's whole Rp400.000 falls on its check-out day, and no room is occupied
    // that night.
    QVERIFY2(text.contains(QLatin1String("Senin, 5 Maret 2035 1 Rp400.000 0 0,0% - Rp0")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Sabtu, 31 Maret 2035 0 Rp0 1 12,5% Rp250.000 Rp31.250")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("* ada kamar yang terjual dua kali malam itu")), qPrintable(text));
}

// The sheet holds exact values where the window shows rounded text. Rows are counted from 1 and
// columns from 0, so the heads are row 1, night n is row n + 1, and the total is row 33.
void TestOccupancy::workbookHasASheetOfTheNights()
{
    ReportWindow *report = openReportOf(*m_entry, First);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("maret.xlsx"));
    QCOMPARE(finishedJob(report->outputs().jobs(),
                         [&] { report->exportDaysTo(First, Last, ReportWindow::FileKind::Xlsx, file); }),
             WorkOutcome::Done);
    QCOMPARE(xlsxSheetNames(file), (QStringList{"Laporan", "Hunian", "Pajak"}));
    const XlsxRows sheet = readXlsxSheet(file, 2);
    QCOMPARE(sheet.size(), 1 + 31 + 1);
    QStringList heads;
    for (const XlsxCell &cell : sheet.value(1))
        heads << cell.value;
    QCOMPARE(heads, (QStringList{"Malam", "Kamar", "Kamar Terisi", "Kamar Terjual", "Pendapatan Kamar", "Hunian", "ADR",
                                 "RevPAR", "Kamar Terjual Dua Kali"}));
    // Leaves out column 0, the date or the total's title, which is checked separately.
    const auto values = [&](int row) {
        QStringList cells;
        for (int column = 1; column < 9; ++column)
            cells << sheet.value(row).value(column).value;
        return cells;
    };
    // Exact to the ten-thousandth: 500,000 over 3 and over 9.
    QCOMPARE(values(2), (QStringList{"9", "2", "3", "500000", "0.222", "166666.6667", "55555.5556", "H1: B01, B02"}));
    // Spreadsheet dates are day numbers counted from 30 December 1899, so 1 March 2035 is 49369.
    QCOMPARE(sheet.value(2).value(0).value, QString::number(First.toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
    // A night of no room sold: no ADR.
    QCOMPARE(values(11), (QStringList{"9", "0", "0", "0", "0", "", "0", ""}));
    const QMap<int, XlsxCell> total = sheet.value(33);
    QCOMPARE(total.value(0).value, QStringLiteral("Keseluruhan"));
    QVERIFY(total.value(0).bold);
    // The total's ratios come from the month's sums and are not averages of the nightly ones: 10 /
    // 269, 2,100,000 / 11 and 2,100,000 / 269.
    QCOMPARE(values(33), (QStringList{"269", "10", "11", "2100000", "0.037", "190909.0909", "7806.6914", ""}));
    QCOMPARE(total.value(5).format, QStringLiteral("0.0%"));
    QCOMPARE(total.value(6).format, sheet.value(2).value(4).format);  // the amounts' format
}

// As above, a row is named after the mistake it catches. Both bills for H1 lead to the same night,
// but the report's own bill is named first, so the 2nd says B01 dan B02 and the 3rd says B02 dan
// B01.
void TestOccupancy::reportNamesTheRoomSoldTwice_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("notice");

    const QString look = QStringLiteral("Ada kamar yang terjual dua kali untuk malam yang sama: %1. Periksa "
                                        "tagihan-tagihan itu sebelum hari ditutup.");
    QTest::newRow("a stay checking out after the month's start not named")
        << QDate(2035, 3, 2) << look.arg(QStringLiteral("kamar H1, malam 01/03/35: B01 dan B02"));
    QTest::newRow("the day's own bill not named first")
        << QDate(2035, 3, 3) << look.arg(QStringLiteral("kamar H1, malam 01/03/35: B02 dan B01"));
    QTest::newRow("a room-less bill's day named") << ClosedDay << QString();
    // B05 is the sole bill of X9, so no night of this day's bill is sold twice and the notice
    // stays empty.
    QTest::newRow("a bill of a room not in kamar named") << QDate(2035, 3, 11) << QString();
}

// An empty expected notice matters as much as a filled one: days without a double sale must not
// warn the clerk.
void TestOccupancy::reportNamesTheRoomSoldTwice()
{
    QFETCH(QDate, day);
    QFETCH(QString, notice);
    ReportWindow *report = openReportOf(*m_entry, day);
    m_entry->waitForAnswers();
    QCOMPARE(monthNotice(report), notice);
    // Above the page, never on it.
    QVERIFY(report->centralWidget()->isAncestorOf(report->findChild<QLabel *>(QStringLiteral("SoldTwiceNotice"))));
    // The notice contains text taken from bills. As plain text it is shown literally, where a
    // label left to decide for itself could read it as markup.
    QCOMPARE(report->findChild<QLabel *>(QStringLiteral("SoldTwiceNotice"))->textFormat(), Qt::PlainText);
}

// Starts a close from the report and stops at the question, whose text must name the room, the
// night and both bills.
void TestOccupancy::closeReviewNamesTheRoomSoldTwice()
{
    ReportWindow *report = openReportOf(*m_entry, QDate(2035, 3, 2));
    // The answer is set before the action is triggered, because the question comes up while the
    // test is waiting.
    m_entry->failures.answerQuestions(QMessageBox::No);
    report->findChild<QAction *>(QStringLiteral("CloseDay"))->trigger();
    m_entry->waitForAnswers();
    const QStringList asked = m_entry->failures.takeQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QLatin1String(
                 "kamar terjual dua kali untuk malam yang sama, 1 kali: kamar H1, malam 01/03/35: B01 dan B02")),
             qPrintable(asked.first()));
    // No leaves the day open. This also protects the other tests, which rely on 5 March being the
    // one closed day.
    QVERIFY(!latestDayClosing(m_entry->database, QDate(2035, 3, 2)));
}

// Runs under an Indonesian locale, which the expected month names, the dots in thousands and the
// decimal commas go with.
int main(int argc, char *argv[])
{
    return runSpeaking<TestOccupancy>("id_ID.UTF-8", argc, argv);
}
#include "tst_occupancy.moc"
