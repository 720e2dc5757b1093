// The exports for the accountant against the test database: every amount
// and total read back from the XLSX (its XML through unzip -p) and from the
// CSV (through a strict RFC 4180 reader) equals the report's own rows and
// totals for the same days, fetched through the report's procedure.
#include "csvrecords.h"
#include "dailyreport/laporanlayout.h"
#include "entrywindow.h"
#include "xlsxcells.h"

#include "bandreport/reportcolumns.h"
#include "bandreport/reportformat.h"
#include "reportrows.h"

#include "dailyreport/laporandataenvironment.h"
#include "db/connection.h"
#include "export/reportexport.h"
#include "money/amount.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

namespace {

// Builds three known days of bills in the test database, exports them to XLSX and CSV, and reads
// the files back to compare them with rows fetched independently through the report's procedure.
// initTestCase() has to fill the tables before reportDays() first runs, because that call fetches
// the rows once and keeps them for the tests that follow. The reconciling tests use all three
// days, the cancel test only the last and the locale test only the first. cleanupTestCase()
// removes the bills and the extra rooms again.
const QDate BusyDay(2032, 3, 1);
const QDate EmptyDay(2032, 3, 2);
const QDate HugeDay(2032, 3, 3);  // 32,766 bills
// Shared by the generated insert, the expected row count and the expected progress total, so
// changing it moves all three together.
constexpr int HugeCount = 32766;

// Bills of the busy day: texts that look like formulas or numbers, names in
// several scripts, a room that does not exist, a rate with four decimals and
// a negative one.
struct TestBill
{
    // The four texts are UTF-16 literals, converted with QString::fromUtf16 when inserted. Each
    // ktp has to be unique within the day, because the tests later look bills up by it.
    const char16_t *ktp;
    const char16_t *name;
    const char16_t *room;
    const char16_t *nights;
};
// The literal amounts, the printed total and the lookups by ktp in both reconciling tests are
// derived from these thirteen bills, so an edit here needs those expectations worked out again.
const TestBill BusyBills[] = {
    {u"0012345678901234", u"Budi Santoso", u"201", u"3"},
    {u"0099", u"-Rp5.000", u"101", u"2"},
    {u"-42", u"-42", u"101", u"1"},
    {u"1001", u"=HYPERLINK(\"http://example.com\",\"klik\")", u"X9", u"7"},
    {u"1002", u"+62 811 000", u"S1", u"1"},
    {u"1003", u"@SUM(A1:A2)", u"102", u"2"},
    {u"1004", u"\tTab di depan", u"102", u"1"},
    {u"1005", u"\rCR di depan", u"301", u"2"},
    {u"1006", u"Koma, \"kutip\"\nbaris baru", u"202", u"5"},
    {u"1007", u"محمد علي", u"201", u"2"},
    {u"1008", u"王小明 😀", u"S1", u"3"},
    {u"1009", u"Ngô Bảo Châu", u"X8", u"3"},
    {u"1010", u"Tanpa Kamar", u"gone", u"4"},
};

// Mirrors the characters that make the CSV export put an apostrophe before a text field. The empty
// check comes first because front() needs at least one character.
bool looksLikeFormula(const QString &text)
{
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front());
}

// Days since 30 December 1899: how a spreadsheet stores a date.
QString dateSerial(QDate day)
{
    // The busy day, 1 March 2032, gives "48274".
    return QString::number(QDate(1899, 12, 30).daysTo(day));
}

// Parsing both sides makes the checks compare values and not spellings, so -150001.5 and
// -150001.5000 count as the same amount.
Amount amountOf(const QString &text)
{
    return Amount::fromDecimalText(text);
}

}  // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() before them and
// cleanupTestCase() after them. A slot ending in _data supplies the rows for the test of the same
// name, which then runs once per row.
class TestReportExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void xlsxReconcilesWithTheReport();
    void csvReconcilesWithTheReport();
    void cancelledExportLeavesNoFile_data();
    void cancelledExportLeavesNoFile();
    void xlsxIsTheSameUnderEveryLocale_data();
    void xlsxIsTheSameUnderEveryLocale();

private:
    std::vector<ReportDay> reportDays();

    // The ReportDay values handed to the tests point into this vector, so it must not grow or be
    // cleared once reportDays() has returned.
    std::vector<RowSet> m_reportRows;  // of the three days, from the report's procedure
    Connection m_database;
    // Holds the files of the reconciling and locale tests, and is deleted with its contents when
    // the test object is destroyed.
    QTemporaryDir m_files;
};

void TestReportExport::initTestCase()
{
    // Rates with four decimals and below zero bring fractions and a minus sign into the amounts.
    // Both rooms have to be there before the report's rows are fetched, or their bills would come
    // out without an amount.
    administer(QStringLiteral("insert into kamar values ('X9', 'Kamar Pecahan', 123456.7891), "
                              "('X8', 'Potongan', -50000.5000)"));
    m_database.open(WisnaraConnectionString);
    for (const TestBill &bill : BusyBills) {
        // The values bind by position: ktp, checkout date, name, room, nights. The date sits
        // second, so the order differs from that of TestBill's fields.
        m_database.execute(QStringLiteral("insert into bill values (?, ?, ?, ?, ?)"),
                           {QString::fromUtf16(bill.ktp), BusyDay.toString(Qt::ISODate), QString::fromUtf16(bill.name),
                            QString::fromUtf16(bill.room), QString::fromUtf16(bill.nights)});
    }
    // MariaDB's seq_1_to_N table yields one bill per number. Bill 4, for example, gets room index
    // 1 + 4 % 5 = 5, which is 'gone', and 1 + 4 % 9 = 5 nights, so one bill in five has no
    // existing room. arg() fills %1 and %2 and leaves the doubled percent signs alone; the final
    // replace turns them into SQL's modulus.
    administer(QStringLiteral("insert into bill select lpad(seq, 16, '0'), '%1', concat('Tamu ', seq), "
                              "elt(1 + seq %% 5, '101', '102', '201', 'X9', 'gone'), 1 + seq %% 9 "
                              "from seq_1_to_%2")
                   .arg(HugeDay.toString(Qt::ISODate))
                   .arg(HugeCount)
                   .replace(QStringLiteral("%%"), QStringLiteral("%")));
}

void TestReportExport::cleanupTestCase()
{
    // Deletes by checkout date, which catches the listed and the generated bills alike. Whatever
    // else is stored on these three days goes too, so they must stay reserved for this test.
    for (const QDate day : {BusyDay, EmptyDay, HugeDay})
        m_database.execute(QStringLiteral("delete from bill where tanggalcekout = ?"), {day.toString(Qt::ISODate)});
    administer(QStringLiteral("delete from kamar where idkamar in ('X8', 'X9')"));
}

// The report's own rows of the three days, as the report window gets them.
std::vector<ReportDay> TestReportExport::reportDays()
{
    const QDate dates[] = {BusyDay, EmptyDay, HugeDay};
    // The procedure runs only on the first call; later tests reuse the rows, including the 32,766
    // of the huge day.
    if (m_reportRows.empty()) {
        for (const QDate day : dates) {
            m_reportRows.push_back(reportRowsOf(day));
        }
    }
    std::vector<ReportDay> days;
    // The pointers are taken only after the fetching loop is done, since a push_back could move
    // the row sets and leave earlier pointers dangling.
    for (std::size_t i = 0; i < std::size(dates); ++i)
        days.push_back({dates[i], &m_reportRows[i]});
    return days;
}

void TestReportExport::xlsxReconcilesWithTheReport()
{
    const std::vector<ReportDay> days = reportDays();
    // Checks the source rows first: leftover or missing bills in the database would otherwise pass
    // unnoticed, as file and report would agree on them.
    QCOMPARE(days[0].rows->rowCount(), std::size(BusyBills));
    QCOMPARE(days[2].rows->rowCount(), std::size_t(HugeCount));
    const QString file = m_files.filePath(QStringLiteral("laporan.xlsx"));
    QCOMPARE(exportDaysToXlsx(laporanDataReportLayout(), days, file), WorkOutcome::Done);

    // Rows are keyed from 1, as in the sheet, and columns from 0. value() on a missing key gives
    // an empty cell, which is why absence is tested with contains().
    const XlsxRows sheet = readXlsxSheet(file);
    const QString amountFormat = QStringLiteral("[$Rp-421]#,##0");
    QStringList header;
    // Iterating the map gives the cells in column order, so the joined list also checks the order
    // of the headings.
    for (const XlsxCell &cell : sheet.value(1))
        header << cell.value;
    QCOMPARE(header,
             (QStringList{QStringLiteral("Tanggal Cek Out"), QStringLiteral("No"), QStringLiteral("No. KTP"),
                          QStringLiteral("Nama Tamu"), QStringLiteral("Kamar"), QStringLiteral("Tarif"),
                          QStringLiteral("Lama Inap"), QStringLiteral("Tagihan"), QStringLiteral("Kode Kamar")}));
    // The header row stays in view: the pane below it is frozen.
    QVERIFY(
        xlsxPart(file, QStringLiteral("xl/worksheets/sheet1.xml"))
            .contains(QLatin1String(R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)")));

    const std::vector<ReportColumn> columns = reportColumns(laporanDataReportLayout());
    // Row 1 is the header. The busy day takes rows 2 to 14 with its total in 15, the empty day
    // only a total in 16, the huge day rows 17 to 32782 with its total in 32783, and the grand
    // total follows in 32784.
    int row = 2;
    Amount grandTotal;
    for (const ReportDay &day : days) {
        for (std::size_t bill = 0; bill < day.rows->rowCount(); ++bill, ++row) {
            const QMap<int, XlsxCell> cells = sheet.value(row);
            QVERIFY2(!cells.isEmpty(), qPrintable(QStringLiteral("row %1 is missing").arg(row)));
            QCOMPARE(cells.value(0).value, dateSerial(day.day));
            QVERIFY(cells.value(0).isNumber);
            QCOMPARE(cells.value(0).format, QStringLiteral("yyyy-mm-dd"));
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const DbValue value = day.rows->value(bill, day.rows->columnIndex(columns[i].field));
                // Column 0 holds the date, so report column i sits at i + 1.
                const XlsxCell cell = cells.value(int(i) + 1);
                // Holds for names such as "=HYPERLINK(...)" too: they have to arrive as plain text
                // that a spreadsheet does not evaluate.
                QVERIFY(!cell.isFormula);
                if (value.isNull()) {
                    // A null leaves no cell at all, not an empty or zero one. The continue also
                    // keeps the code below from dereferencing a text that is not there.
                    QVERIFY2(!cells.contains(int(i) + 1), qPrintable(cell.value));
                    continue;
                }
                if (columns[i].format == ValueFormat::Amount) {
                    QVERIFY(cell.isNumber);
                    QCOMPARE(cell.format, amountFormat);
                    QCOMPARE(amountOf(cell.value), amountOf(*value.text));
                } else if (columns[i].field == u"lamainap" || columns[i].field == u"no") {
                    QVERIFY(cell.isNumber);
                    QCOMPARE(cell.format, QStringLiteral("0"));
                    QCOMPARE(cell.value, *value.text);
                } else {
                    QVERIFY2(!cell.isNumber, qPrintable(cell.value));  // leading zeros, '=', '-' stay text
                    QCOMPARE(cell.value, *value.text);
                }
            }
            // The room code last, as text; none for a bill without one.
            const DbValue code = day.rows->value(bill, day.rows->columnIndex(u"idkamar"));
            QCOMPARE(cells.contains(8), !code.isNull());
            if (!code.isNull()) {
                QVERIFY(!cells.value(8).isNumber);
                QCOMPARE(cells.value(8).value, *code.text);
            }
        }
        // The day's total row: the printed report's total, to the ten-thousandth.
        const Amount dayTotal = reportTotal(laporanDataReportLayout(), *day.rows);
        // Summed from the report's own totals and not from cells, so the grand total is checked
        // against an independent figure.
        grandTotal += dayTotal;
        // The increment steps past the total row, to the next day's first bill or, after the last
        // day, to the grand total. A day without bills still has this row.
        const QMap<int, XlsxCell> totals = sheet.value(row++);
        QCOMPARE(totals.value(0).value, dateSerial(day.day));
        QCOMPARE(totals.value(6).value, QStringLiteral("Total Pendapatan"));
        QVERIFY(totals.value(7).isNumber && totals.value(7).bold);
        QCOMPARE(totals.value(7).format, amountFormat);
        QCOMPARE(amountOf(totals.value(7).value), dayTotal);
    }
    const QMap<int, XlsxCell> grand = sheet.value(row);
    QCOMPARE(grand.value(6).value, QStringLiteral("Total Keseluruhan"));
    QCOMPARE(amountOf(grand.value(7).value), grandTotal);
    // The grand total is the last row; one extra row after it fails here.
    QVERIFY(!sheet.contains(row + 1));

    // What the busy day holds: the report's printed total and amounts with
    // decimals and below zero, exact; texts that look like numbers stay text.
    QCOMPARE(formatReportAmount(reportTotal(laporanDataReportLayout(), *days[0].rows)), QStringLiteral("Rp15.114.196"));
    // Keyed by the No. KTP cell in column 2, so the checks below do not depend on the order in
    // which the report sorts the bills.
    QMap<QString, QMap<int, XlsxCell>> byKtp;
    for (int busyRow = 2; busyRow < 2 + int(std::size(BusyBills)); ++busyRow)
        byKtp.insert(sheet.value(busyRow).value(2).value, sheet.value(busyRow));
    QCOMPARE(byKtp.value(QStringLiteral("1001")).value(5).value, QStringLiteral("123456.7891"));
    // 7 nights at 123456.7891 make 864197.5237, and for bill 1009 below 3 nights at -50000.5 make
    // -150001.5. No digit may be lost to rounding.
    QCOMPARE(byKtp.value(QStringLiteral("1001")).value(7).value, QStringLiteral("864197.5237"));
    QCOMPARE(byKtp.value(QStringLiteral("1009")).value(7).value, QStringLiteral("-150001.5"));
    QVERIFY(byKtp.value(QStringLiteral("1009")).value(7).isNumber);
    QCOMPARE(byKtp.value(QStringLiteral("0099")).value(3).value, QStringLiteral("-Rp5.000"));
    QVERIFY(!byKtp.value(QStringLiteral("-42")).value(3).isNumber);
    QVERIFY(!byKtp.value(QStringLiteral("0012345678901234")).value(2).isNumber);
    QCOMPARE(byKtp.value(QStringLiteral("1010")).value(3).value, QStringLiteral("Tanpa Kamar"));
    QVERIFY(!byKtp.value(QStringLiteral("1010")).contains(7));  // no room: no amount
}

void TestReportExport::csvReconcilesWithTheReport()
{
    const std::vector<ReportDay> days = reportDays();
    const QString file = m_files.filePath(QStringLiteral("laporan.csv"));
    QCOMPARE(exportDaysToCsv(laporanDataReportLayout(), days, file), WorkOutcome::Done);
    QFile read(file);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QList<QStringList> records = readCsvRecords(read.readAll());

    QCOMPARE(records.value(0),
             (QStringList{QStringLiteral("Tanggal Cek Out"), QStringLiteral("No"), QStringLiteral("No. KTP"),
                          QStringLiteral("Nama Tamu"), QStringLiteral("Kamar"), QStringLiteral("Tarif"),
                          QStringLiteral("Lama Inap"), QStringLiteral("Tagihan"), QStringLiteral("Hari Ditutup"),
                          QStringLiteral("Kode Kamar")}));
    const std::vector<ReportColumn> columns = reportColumns(laporanDataReportLayout());
    // An optional minus, digits, and at most four decimals after a dot. Group separators, a
    // currency sign, a decimal comma or a leading apostrophe all fail.
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+(\\.[0-9]{1,4})?$"));
    // Record 0 is the header. The counter runs on across the days without a gap, because the CSV
    // has no total rows.
    qsizetype record = 1;
    for (const ReportDay &day : days) {
        // With no total in the file to read, the day's bill amounts are added up here and compared
        // with the report's total after the loop.
        Amount dayTotal;
        for (std::size_t bill = 0; bill < day.rows->rowCount(); ++bill, ++record) {
            const QStringList fields = records.value(record);
            // Checked before any field is indexed: the date, seven report columns, the closed flag
            // and the room code make ten.
            QCOMPARE(fields.size(), 10);
            QCOMPARE(fields[0], day.day.toString(Qt::ISODate));
            QCOMPARE(fields[8], QStringLiteral("tidak"));
            QCOMPARE(fields[9], day.rows->value(bill, day.rows->columnIndex(u"idkamar")).text.value_or(QString()));
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const DbValue value = day.rows->value(bill, day.rows->columnIndex(columns[i].field));
                const QString &field = fields[qsizetype(i) + 1];
                if (value.isNull()) {
                    QCOMPARE(field, QString());
                } else if (columns[i].format == ValueFormat::Amount) {
                    QVERIFY2(plainNumber.match(field).hasMatch(), qPrintable(field));
                    QCOMPARE(amountOf(field), amountOf(*value.text));
                    if (columns[i].field == u"tagihan")
                        dayTotal += amountOf(field);
                } else if (columns[i].field == u"lamainap" || columns[i].field == u"no") {
                    QCOMPARE(field, *value.text);
                } else {
                    // Only text columns get the apostrophe. Amounts are handled in the branch
                    // above and keep their plain minus sign.
                    QCOMPARE(field, looksLikeFormula(*value.text) ? u'\'' + *value.text : *value.text);
                }
            }
        }
        QCOMPARE(dayTotal, reportTotal(laporanDataReportLayout(), *day.rows));
    }
    // The header, 13 busy bills, none for the empty day and 32,766 huge ones make 32,780 records.
    QCOMPARE(records.size(), record);  // one record per bill, nothing else

    // A few fields exactly as a spreadsheet will see them.
    QMap<QString, QStringList> byKtp;
    // The key is the field as written, apostrophe included, so the bill with ktp "-42" is found
    // under "'-42" below.
    for (qsizetype busy = 1; busy <= qsizetype(std::size(BusyBills)); ++busy)
        byKtp.insert(records[busy][2], records[busy]);
    QCOMPARE(byKtp.value(QStringLiteral("0012345678901234")).value(3), QStringLiteral("Budi Santoso"));
    QCOMPARE(byKtp.value(QStringLiteral("0099")).value(3), QStringLiteral("'-Rp5.000"));
    QCOMPARE(byKtp.value(QStringLiteral("'-42")).value(3), QStringLiteral("'-42"));
    QCOMPARE(byKtp.value(QStringLiteral("1001")).value(3),
             QStringLiteral("'=HYPERLINK(\"http://example.com\",\"klik\")"));
    QCOMPARE(byKtp.value(QStringLiteral("1001")).value(5), QStringLiteral("123456.7891"));
    QCOMPARE(byKtp.value(QStringLiteral("1001")).value(7), QStringLiteral("864197.5237"));
    QCOMPARE(byKtp.value(QStringLiteral("1002")).value(3), QStringLiteral("'+62 811 000"));
    QCOMPARE(byKtp.value(QStringLiteral("1003")).value(3), QStringLiteral("'@SUM(A1:A2)"));
    QCOMPARE(byKtp.value(QStringLiteral("1004")).value(3), QStringLiteral("'\tTab di depan"));
    QCOMPARE(byKtp.value(QStringLiteral("1005")).value(3), QStringLiteral("'\rCR di depan"));
    // A comma, quotes and a line break inside one field must survive CSV quoting and come back
    // unchanged as a single field.
    QCOMPARE(byKtp.value(QStringLiteral("1006")).value(3), QStringLiteral("Koma, \"kutip\"\nbaris baru"));
    QCOMPARE(byKtp.value(QStringLiteral("1007")).value(3), QStringLiteral("محمد علي"));
    QCOMPARE(byKtp.value(QStringLiteral("1008")).value(3), QStringLiteral("王小明 😀"));
    QCOMPARE(byKtp.value(QStringLiteral("1009")).value(7), QStringLiteral("-150001.5"));  // stays a number
    // Fields 4 to 7 are room name, rate, nights and amount. Without a room only the nights remain.
    QCOMPARE(byKtp.value(QStringLiteral("1010")).mid(4, 4),
             (QStringList{QString(), QString(), QStringLiteral("4"), QString()}));
}

void TestReportExport::cancelledExportLeavesNoFile_data()
{
    QTest::addColumn<bool>("xlsx");
    QTest::addColumn<bool>("earlierFile");
    // Each row is named after the failure it would reveal. Both formats run once into an empty
    // folder and once over an existing file.
    QTest::newRow("xlsx half-written under the chosen name") << true << false;
    QTest::newRow("xlsx cancel spoils the file it would replace") << true << true;
    QTest::newRow("csv half-written under the chosen name") << false << false;
    QTest::newRow("csv cancel spoils the file it would replace") << false << true;
}

void TestReportExport::cancelledExportLeavesNoFile()
{
    QFETCH(bool, xlsx);
    QFETCH(bool, earlierFile);
    // A folder of its own, so the listing afterwards shows nothing but what this run put there.
    QTemporaryDir folder;
    const QString file = folder.filePath(xlsx ? QStringLiteral("bulan.xlsx") : QStringLiteral("bulan.csv"));
    const QByteArray earlier = "the accountant's earlier copy";
    if (earlierFile) {
        // The file object closes at the end of this block, so the earlier copy is fully on disk
        // before the export starts.
        QFile write(file);
        QVERIFY(write.open(QIODevice::WriteOnly));
        write.write(earlier);
    }
    // The huge day, so that there are enough bills for the export to be stopped in the middle.
    const std::vector<ReportDay> days{reportDays().back()};
    // Taken right before the export, so files already in the system's temporary folder are not
    // blamed on it.
    const QStringList temporaryBefore = QDir::temp().entryList(QDir::Files | QDir::Hidden);

    qint64 lastDone = 0;
    int asked = 0;
    bool backwards = false;
    // Returning true lets the export go on and false cancels it. The callback also records whether
    // the count ever falls and whether the total is always the number of bills.
    const WorkProgress cancelHalfway = [&](qint64 done, qint64 total) {
        ++asked;
        backwards = backwards || done < lastDone || total != HugeCount;
        lastDone = done;
        // Half of 32,766 is 16,383, so the first report at or past that count cancels.
        return done < total / 2;
    };
    const auto layout = laporanDataReportLayout();
    const WorkOutcome outcome = xlsx ? exportDaysToXlsx(layout, days, file, cancelHalfway)
                                     : exportDaysToCsv(layout, days, file, cancelHalfway);
    QCOMPARE(outcome, WorkOutcome::Cancelled);
    // Progress has to be asked for repeatedly along the way; a single call would give a user
    // hardly any chance to cancel.
    QVERIFY(asked > 10);
    QVERIFY(!backwards);
    QCOMPARE_GE(lastDone, qint64(HugeCount / 2));
    // Had the count reached the full number, the cancel would have come too late to show anything
    // about a half-written export.
    QCOMPARE_LT(lastDone, qint64(HugeCount));
    // Nothing else in the folder: no temporary file left behind either.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             earlierFile ? QStringList{QFileInfo(file).fileName()} : QStringList());
    QCOMPARE(QDir::temp().entryList(QDir::Files | QDir::Hidden), temporaryBefore);
    if (earlierFile) {
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        // Byte for byte the same: a cancelled export must not touch the file it was going to
        // replace.
        QCOMPARE(read.readAll(), earlier);
    }
}

void TestReportExport::xlsxIsTheSameUnderEveryLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("id_ID: the C library prints a decimal comma") << QByteArray("id_ID.UTF-8");
    QTest::newRow("de_DE: a decimal comma, dots in groups") << QByteArray("de_DE.UTF-8");
    QTest::newRow("C") << QByteArray("C.UTF-8");
}

// The desk's LC_NUMERIC (which Qt sets from the environment) must not reach
// the file: the busy day's amounts have four decimals, and column widths
// and margins are fractions too.
void TestReportExport::xlsxIsTheSameUnderEveryLocale()
{
    QFETCH(QByteArray, locale);
    // The busy day has the amounts with four decimals, where a decimal comma would show.
    const std::vector<ReportDay> days{reportDays().front()};
    // Copied into a QByteArray because the string setlocale() returns may be overwritten by the
    // next call.
    const QByteArray desksLocale = setlocale(LC_ALL, nullptr);
    const auto exportUnder = [&](const char *name, const QString &file) {
        // setlocale() returns null for a locale that is not installed and changes nothing. The
        // export is then skipped and the helper returns false, which leads to the message about
        // installing it.
        const bool known = setlocale(LC_ALL, name) != nullptr;
        const WorkOutcome outcome = known ? exportDaysToXlsx(laporanDataReportLayout(), days, file)
                                          : WorkOutcome::Cancelled;
        // Restored before the result is checked, so a failing QVERIFY2 cannot leave the process in
        // the wrong locale.
        setlocale(LC_ALL, desksLocale.constData());
        return known && outcome == WorkOutcome::Done;
    };
    const QString reference = m_files.filePath(QStringLiteral("c.xlsx"));
    const QString written = m_files.filePath(QStringLiteral("%1.xlsx").arg(QString::fromLatin1(locale)));
    QVERIFY2(exportUnder("C", reference), "the C locale");
    QVERIFY2(exportUnder(locale.constData(), written),
             qPrintable(QStringLiteral("no locale %1 (scripts/install-packages makes it)").arg(locale)));

    const QStringList parts = xlsxPartNames(reference);
    // Comparing the part names first means the loop below covers every part of both files.
    QCOMPARE(xlsxPartNames(written), parts);
    // Finds a number with a comma at the start of an attribute or cell value, such as
    // <v>123456,7891 or width="9,5". The amount format "[$Rp-421]#,##0" does not match, since its
    // value does not start with a digit.
    static const QRegularExpression decimalComma(QStringLiteral(R"((="|<v>)-?[0-9]+,[0-9])"));
    for (const QString &part : parts) {
        const QString text = xlsxPart(written, part);
        QVERIFY2(!decimalComma.match(text).hasMatch(),
                 qPrintable(part + QStringLiteral(": ") + decimalComma.match(text).captured()));
        // Only the comparison skips this part; the search for decimal commas above still covers
        // it.
        if (part != QLatin1String("docProps/core.xml"))  // its creation time aside
            QVERIFY2(text == xlsxPart(reference, part), qPrintable(part));
    }
    // The fractional amounts are there, with a dot.
    QVERIFY(
        xlsxPart(written, QStringLiteral("xl/worksheets/sheet1.xml")).contains(QLatin1String("<v>123456.7891</v>")));
}

// Creates an application object before the tests run. On Unix that takes the C locale from the
// environment, so the locale test saves and restores what it finds and does not assume "C".
QTEST_MAIN(TestReportExport)
#include "tst_reportexport.moc"
