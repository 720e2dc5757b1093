// The exports opened by a real spreadsheet: a day of bills with
// identity-card numbers and names that a spreadsheet likes to turn into
// numbers, dates or formulas is exported to XLSX (with its tax sheet) and
// CSV, LibreOffice Calc
// (soffice --headless) opens each file once and saves what it read as XLSX,
// and every identity-card number, name and amount read back is compared
// with the report's own row. The CSV is opened with the import settings a
// clerk gets on a double click in Debian 12's Calc (7.4): separators comma,
// semicolon and tab, quoted fields not forced to text, formulas not
// evaluated, special numbers not detected, UTF-8.
#include "xlsxcells.h"

#include "bandreport/reportlayout.h"
#include "reportrows.h"

#include "dailyreport/laporandataenvironment.h"
#include "dailyreport/laporanlayout.h"
#include "db/connection.h"
#include "export/reportexport.h"
#include "money/amount.h"
#include "projectscripts.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

const QDate OpenedDay(2033, 5, 5);

// What a clerk's double click gives in Calc 7.4 (the defaults of the text
// import dialog in share/registry/main.xcd): separators 44/59/9, text
// delimiter 34, charset 76 (UTF-8), from line 1, no column types, default
// language, quoted fields as text off, special numbers off, ..., evaluate
// formulas off (token 13).
const QString CalcDoubleClickImport = QStringLiteral(
    "Text - txt - csv (StarCalc):44/59/9,34,76,1,,0,false,false,false,false,false,,false");

// Columns of both exports: the date, No, No. KTP, Nama Tamu, Kamar, Tarif,
// Lama Inap, Tagihan.
constexpr int KtpColumn = 2;
constexpr int NameColumn = 3;
constexpr int AmountColumn = 7;

struct OpenedBill
{
    const char *row;
    const char16_t *ktp;
    const char16_t *name;
    const char16_t *room;
    const char16_t *nights;
    // Measured: Calc's CSV import gives back the exact identity-card number,
    // the exact name (a guarded one comes back with its apostrophe).
    bool calcKeepsCsvKtp;
    bool calcKeepsCsvName;
};
const OpenedBill OpenedBills[] = {
    {"leading zeros", u"0012345", u"Budi Santoso", u"Z7", u"3", false, true},
    {"sixteen digits", u"3171012305850001", u"=1+1", u"Z8", u"1", false, false},
    {"a number with an exponent", u"12E3", u"+62 811 000", u"Z7", u"1", false, false},
    {"a day and a month", u"1-2", u"-5", u"Z8", u"2", true, false},
    {"an ISO date", u"2026-01-02", u"@x", u"Z7", u"2", false, false},
    {"a formula", u"=1+1", u"Koma, \"kutip\"\nbaris baru", u"Z8", u"4", false, true},
    {"a plus sign", u"+62", u"Titik; koma", u"Z7", u"1", false, true},
    {"a minus sign", u"-5", u"Tab\tdi tengah", u"Z8", u"3", false, true},
    {"an at sign", u"@x", u"Ngô Bảo Châu 王小明 😀", u"Z7", u"5", false, true},
    {"letters and digits", u"A-1234", u"-Rp5.000", u"Z8", u"1", true, false},
};

// Converts file to XLSX in outFolder with LibreOffice on a profile of its
// own; importFilter empty: Calc's choice by the file's type. Returns soffice's
// output on failure, empty on success.
QString convertWithCalc(const QString &file, const QString &outFolder, const QString &profile,
                        const QString &importFilter)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QStringLiteral("no soffice (scripts/install-packages installs libreoffice-calc-nogui)");
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!importFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + importFilter;
    arguments << QStringLiteral("--convert-to") << QStringLiteral("xlsx") << QStringLiteral("--outdir") << outFolder
              << file;
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(soffice, arguments);
    // A start of LibreOffice takes half a minute on a busy machine.
    if (!calc.waitForFinished(240000) || calc.exitStatus() != QProcess::NormalExit || calc.exitCode() != 0)
        return QString::fromLocal8Bit(calc.readAll());
    return {};
}

}  // namespace

class TestSpreadsheetOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void xlsxOpensWithEveryValueExact_data();
    void xlsxOpensWithEveryValueExact();
    void csvOpensWithAmountsAsNumbersAndNoFormula_data();
    void csvOpensWithAmountsAsNumbersAndNoFormula();
    void taxSheetOpensWithEveryAmountExact();

private:
    void billRows();
    // The report's row of the bill with this identity-card number.
    std::size_t rowOf(const QString &ktp) const;

    Connection m_database;
    RowSet m_rows;
    QTemporaryDir m_files;
    XlsxRows m_xlsxInCalc;
    XlsxRows m_taxInCalc;  // the workbook's second sheet, "Pajak"
    XlsxRows m_csvInCalc;
    // The tax sheet's days: amounts to the ten-thousandth, a rate of a half
    // percent, and a day before the hotel set any rates.
    std::vector<DayTax> m_taxDays{
        {OpenedDay, 1, false, true, {1000, 2100, false}, Amount::fromDecimalText(u"123456.7891"), {}},
        {OpenedDay.addDays(1), 2, true, true, {750, 0, true}, Amount::fromDecimalText(u"-50000.5"), {}},
        {OpenedDay.addDays(2), 1, false, false, {}, Amount::fromUnits(300000), {}}};
};

void TestSpreadsheetOpening::initTestCase()
{
    QVERIFY(m_files.isValid());
    administer(QStringLiteral("insert into kamar values ('Z7', 'Pecahan', 123456.7891), "
                              "('Z8', 'Potongan', -50000.5000)"));
    m_database.open(WisnaraConnectionString);
    for (const OpenedBill &bill : OpenedBills) {
        m_database.execute(QStringLiteral("insert into bill values (?, ?, ?, ?, ?)"),
                           {QString::fromUtf16(bill.ktp), OpenedDay.toString(Qt::ISODate),
                            QString::fromUtf16(bill.name), QString::fromUtf16(bill.room),
                            QString::fromUtf16(bill.nights)});
    }
    m_rows = reportRowsOf(OpenedDay);
    QCOMPARE(m_rows.rowCount(), std::size(OpenedBills));

    const std::vector<ReportDay> days{{OpenedDay, &m_rows}};
    const QString xlsx = m_files.filePath(QStringLiteral("laporan.xlsx"));
    const QString csv = m_files.filePath(QStringLiteral("laporan.csv"));
    for (DayTax &day : m_taxDays)
        day.split = splitAmount(day.income, day.rates);
    QCOMPARE(exportDaysToXlsx(laporanDataReportLayout(), days, xlsx, {}, {}, m_taxDays), WorkOutcome::Done);
    QCOMPARE(exportDaysToCsv(laporanDataReportLayout(), days, csv), WorkOutcome::Done);

    // One start of LibreOffice per file; each its own output folder, as both
    // come back as laporan.xlsx.
    const QString profile = m_files.filePath(QStringLiteral("profile"));
    const QString fromXlsx = m_files.filePath(QStringLiteral("from-xlsx"));
    const QString fromCsv = m_files.filePath(QStringLiteral("from-csv"));
    QString failure = convertWithCalc(xlsx, fromXlsx, profile, {});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = convertWithCalc(csv, fromCsv, profile, CalcDoubleClickImport);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_xlsxInCalc = readXlsxSheet(fromXlsx + QStringLiteral("/laporan.xlsx"));
    m_taxInCalc = readXlsxSheet(fromXlsx + QStringLiteral("/laporan.xlsx"), 2);
    m_csvInCalc = readXlsxSheet(fromCsv + QStringLiteral("/laporan.xlsx"));
}

void TestSpreadsheetOpening::cleanupTestCase()
{
    m_database.execute(QStringLiteral("delete from bill where tanggalcekout = ?"), {OpenedDay.toString(Qt::ISODate)});
    administer(QStringLiteral("delete from kamar where idkamar in ('Z7', 'Z8')"));
}

std::size_t TestSpreadsheetOpening::rowOf(const QString &ktp) const
{
    const int column = m_rows.columnIndex(u"noktp");
    for (std::size_t row = 0; row < m_rows.rowCount(); ++row) {
        if (m_rows.value(row, column).text == ktp)
            return row;
    }
    qFatal("no bill with the identity-card number %s", qPrintable(ktp));
}

void TestSpreadsheetOpening::billRows()
{
    QTest::addColumn<QString>("ktp");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("calcKeepsCsvKtp");
    QTest::addColumn<bool>("calcKeepsCsvName");
    for (const OpenedBill &bill : OpenedBills)
        QTest::newRow(bill.row) << QString::fromUtf16(bill.ktp) << QString::fromUtf16(bill.name) << bill.calcKeepsCsvKtp
                                << bill.calcKeepsCsvName;
}

void TestSpreadsheetOpening::xlsxOpensWithEveryValueExact_data()
{
    billRows();
}

void TestSpreadsheetOpening::xlsxOpensWithEveryValueExact()
{
    QFETCH(QString, ktp);
    QFETCH(QString, name);
    const std::size_t row = rowOf(ktp);
    const QMap<int, XlsxCell> cells = m_xlsxInCalc.value(int(row) + 2);  // after the header, rows from 1
    const XlsxCell ktpCell = cells.value(KtpColumn);
    const XlsxCell nameCell = cells.value(NameColumn);
    const XlsxCell amountCell = cells.value(AmountColumn);
    QVERIFY(!ktpCell.isNumber && !ktpCell.isFormula);
    QCOMPARE(ktpCell.value, ktp);
    QVERIFY(!nameCell.isNumber && !nameCell.isFormula);
    QCOMPARE(nameCell.value, name);
    QVERIFY(amountCell.isNumber && !amountCell.isFormula);
    QCOMPARE(Amount::fromDecimalText(amountCell.value),
             Amount::fromDecimalText(*m_rows.value(row, m_rows.columnIndex(u"tagihan")).text));
}

void TestSpreadsheetOpening::csvOpensWithAmountsAsNumbersAndNoFormula_data()
{
    billRows();
}

// What Calc makes of the CSV: amounts stay exact numbers, no text becomes a
// formula or a number, a name that could start a formula comes back with the
// apostrophe that guards it (Calc keeps it), every other name exactly.
// Identity-card numbers that read as a number or a date do not survive:
// neither quotes nor an apostrophe make Calc 7.4's default import keep them
// as text; the XLSX export does.
void TestSpreadsheetOpening::csvOpensWithAmountsAsNumbersAndNoFormula()
{
    QFETCH(QString, ktp);
    QFETCH(QString, name);
    QFETCH(bool, calcKeepsCsvKtp);
    QFETCH(bool, calcKeepsCsvName);
    const std::size_t row = rowOf(ktp);
    const QMap<int, XlsxCell> cells = m_csvInCalc.value(int(row) + 2);
    for (const XlsxCell &cell : cells)
        QVERIFY2(!cell.isFormula, qPrintable(cell.value));
    const XlsxCell nameCell = cells.value(NameColumn);
    QVERIFY(!nameCell.isNumber);
    QCOMPARE(nameCell.value, calcKeepsCsvName ? name : u'\'' + name);
    const XlsxCell amountCell = cells.value(AmountColumn);
    QVERIFY(amountCell.isNumber);
    QCOMPARE(Amount::fromDecimalText(amountCell.value),
             Amount::fromDecimalText(*m_rows.value(row, m_rows.columnIndex(u"tagihan")).text));

    if (!calcKeepsCsvKtp)
        QEXPECT_FAIL("", "Calc 7.4's CSV import makes it a number or a date, or keeps the guard's apostrophe",
                     Continue);
    QCOMPARE(cells.value(KtpColumn).value, ktp);
}

// Calc reads the tax sheet's amounts and rates back exactly, as numbers.
void TestSpreadsheetOpening::taxSheetOpensWithEveryAmountExact()
{
    for (std::size_t i = 0; i < m_taxDays.size(); ++i) {
        const DayTax &day = m_taxDays[i];
        const QMap<int, XlsxCell> cells = m_taxInCalc.value(int(i) + 2);
        QList<std::pair<int, Amount>> amounts{
            {3, day.income}, {4, day.split.base}, {5, day.split.service}, {6, day.split.tax}, {7, day.split.total()}};
        if (day.rated)
            amounts << std::pair{8, Amount::fromTenThousandths(day.rates.taxBasisPoints)}
                    << std::pair{9, Amount::fromTenThousandths(day.rates.serviceBasisPoints)};
        for (const auto &[column, amount] : amounts) {
            QVERIFY2(cells.value(column).isNumber, qPrintable(cells.value(column).value));
            QCOMPARE(Amount::fromDecimalText(cells.value(column).value), amount);
        }
        QCOMPARE(cells.value(1).value, day.closed ? QStringLiteral("ya") : QStringLiteral("tidak"));
        // No rate is written for a day without a setting: nothing reads as a 0% set.
        QCOMPARE(cells.value(10).value, !day.rated            ? QStringLiteral("belum diatur")
                                        : day.rates.inclusive ? QStringLiteral("termasuk")
                                                              : QStringLiteral("tidak"));
        if (!day.rated)
            QVERIFY(cells.value(8).value.isEmpty() && cells.value(9).value.isEmpty());
    }
}

QTEST_MAIN(TestSpreadsheetOpening)
#include "tst_spreadsheetopening.moc"
