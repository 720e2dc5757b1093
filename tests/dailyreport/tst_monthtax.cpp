// "Rekap Pajak Bulanan" against a month of the test database written by
// hand with its figures: a setting changed in mid-month (inclusive rates to
// the 15th, exclusive from the 16th), a closed day whose kept amounts
// differ from the rooms' rates now, a bill without a room, open days. Its
// window opened from the report window and from "Bulanan", its table and
// summary, its printed page, the workbook's sheet "Pajak", each day against
// the day's report, and an answer overtaken by another month, in Indonesian.
#include "clerksignin.h"
#include "entrywindow.h"
#include "failurenumber.h"
#include "finishedjob.h"
#include "openedreport.h"
#include "pdftext.h"
#include "shownwindow.h"
#include "speakingmain.h"
#include "xlsxcells.h"

#include "close/closestatements.h"
#include "conversions/conversions.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "entry/entrystatements.h"
#include "month/monthtaxwindow.h"
#include "month/monthwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate First(2037, 5, 1);
const QDate Last(2037, 5, 31);
const QDate ClosedDay(2037, 5, 3);

QString sqlDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

// A row of the window's table, or of the page, as its cells read.
QStringList rowCells(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

}  // namespace

class TestMonthTax : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void daysAreSplitByTheirDaysRates_data();
    void daysAreSplitByTheirDaysRates();
    void eachDayMatchesItsReport();
    void summaryAndPageSayTheMonth();
    void workbookHasASheetOfTheTax();
    void monthWindowOpensTheSameSummary();
    void overtakenMonthIsDropped();
    void monthBeforeAnySettingSaysSo();
    void monthBeyondTheAmountsRangeIsRefused();
    void managerSetsTheRatesFromADay();

private:
    MonthTaxWindow *shownTax();

    std::unique_ptr<EntryWindow> m_entry;
    MonthTaxWindow *m_tax = nullptr;
};

void TestMonthTax::initTestCase()
{
    // T1 at Rp450.000 while its day closes, Rp500.000 after; T2 at Rp250.000.
    administer(QStringLiteral(
        "insert into kamar values ('T1', 'Kamar Pajak', 450000), ('T2', 'Kamar Layanan', 250000); "
        "call pajak_atur('2037-05-01', '10', '10', 'termasuk'); call pajak_atur('2037-05-16', '10', '5', 'tidak'); "
        "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap) values "
        "('PJ01', '2037-05-03', 'Tamu Satu', 'T1', 1), ('PJ02', '2037-05-03', 'Tamu Dua', 'T1', 2), "
        "('PJ03', '2037-05-15', 'Tamu Tiga', 'T2', 1), ('PJ04', '2037-05-16', 'Tamu Empat', 'T2', 1), "
        "('PJ05', '2037-05-16', 'Tamu Tanpa Kamar', null, 1), ('PJ06', '2037-05-31', 'Tamu Enam', 'T1', 1), "
        "('PJ07', '2037-04-20', 'Tamu April', 'T2', 2)"));
    m_entry = std::make_unique<EntryWindow>(attachReport);
    closeDay(m_entry->database, ClosedDay, std::nullopt);
    administer(QStringLiteral("update kamar set tarif = 500000 where idkamar = 'T1'"));
}

void TestMonthTax::cleanupTestCase()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry.reset();
    openEveryDayAndAdminister(QStringLiteral("delete from bill where noktp like 'PJ%%'; "
                                             "delete from segel where tanggalcekout between '%1' and '%2'; "
                                             "delete from kamar where idkamar in ('T1', 'T2', 'TX'); "
                                             "truncate table pajakhotel")
                                  .arg(sqlDay(First), sqlDay(Last)));
}

MonthTaxWindow *TestMonthTax::shownTax()
{
    if (!m_tax) {
        ReportWindow *report = openReportOf(*m_entry, ClosedDay);
        report->findChild<QAction *>(QStringLiteral("RekapPajakBulanan"))->trigger();
        m_entry->waitForAnswers();
        m_tax = shownWindow<MonthTaxWindow>();
        if (!m_tax || m_tax->month() != First)
            qFatal("Rekap Pajak Bulanan did not show May 2037");
    }
    return m_tax;
}

// Each day's cells, worked out by hand: the 3rd (closed, Rp450.000 and
// Rp900.000 as kept, inclusive 10 % and 10 %): 371.901 + 37.190 + 40.909 and
// 743.802 + 74.380 + 81.818; the 15th (Rp250.000 inclusive): 206.612 +
// 20.661 + 22.727; from the 16th exclusive 10 % and 5 %: Rp250.000 owes
// 12.500 + 26.250 more, and T1 at its rate now, Rp500.000, 25.000 + 52.500.
void TestMonthTax::daysAreSplitByTheirDaysRates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");

    const QString inclusive = QStringLiteral("PBJT 10%, layanan 10%, termasuk");
    const QString exclusive = QStringLiteral("PBJT 10%, layanan 5%, tidak termasuk");
    QTest::newRow("a day without bills") << 0 << QStringList{"01/05/2037", "0",   "Rp0", "Rp0",
                                                             "Rp0",        "Rp0", "Rp0", inclusive};
    QTest::newRow("a closed day, by its kept amounts")
        << 2 << QStringList{"03/05/2037 (ditutup)", "2",      "Rp1.350.000", "Rp1.115.703", "Rp111.570", "Rp122.727",
                            "Rp1.350.000",          inclusive};
    QTest::newRow("the day before the change") << 14 << QStringList{"15/05/2037", "1",        "Rp250.000", "Rp206.612",
                                                                    "Rp20.661",   "Rp22.727", "Rp250.000", inclusive};
    QTest::newRow("the change's day, a bill without a room among its bills")
        << 15
        << QStringList{"16/05/2037", "2", "Rp250.000", "Rp250.000", "Rp12.500", "Rp26.250", "Rp288.750", exclusive};
    QTest::newRow("an open day at the room's rate now")
        << 30
        << QStringList{"31/05/2037", "1", "Rp500.000", "Rp500.000", "Rp25.000", "Rp52.500", "Rp577.500", exclusive};
    QTest::newRow("the month's total") << 31 << QStringList{"Total",     "6",         "Rp2.350.000", "Rp2.072.315",
                                                            "Rp169.731", "Rp224.204", "Rp2.466.250", ""};
}

void TestMonthTax::daysAreSplitByTheirDaysRates()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const auto *table = shownTax()->findChild<QTableWidget *>(QStringLiteral("MonthTaxTable"));
    QCOMPARE(table->rowCount(), 32);
    QCOMPARE(rowCells(table, row), cells);
}

// Every day's income is its report's total, to the ten-thousandth; under
// inclusive rates the parts add up to it.
void TestMonthTax::eachDayMatchesItsReport()
{
    const std::vector<DayTax> &days = shownTax()->days();
    QCOMPARE(days.size(), std::size_t(31));
    for (const DayTax &day : days) {
        const RowSet rows = tagihanSelect(m_entry->database, day.day);
        Amount total;
        for (std::size_t bill = 0; bill < rows.rowCount(); ++bill)
            total += NullToZero(rows.value(bill, rows.columnIndex(u"tagihan")));
        QCOMPARE(day.income, total);
        QCOMPARE(day.bills, qint64(rows.rowCount()));
        if (day.rates.inclusive)
            QCOMPARE(day.split.total(), day.income);
    }
}

void TestMonthTax::summaryAndPageSayTheMonth()
{
    MonthTaxWindow *tax = shownTax();
    const QStringList summary{
        "Pendapatan Mei 2037: Rp2.350.000 dari 6 tagihan; DPP Rp2.072.315, layanan Rp169.731, PBJT Rp224.204",
        "Tarif: 1-15 Mei 2037: PBJT 10%, layanan 10%, termasuk; 16-31 Mei 2037: PBJT 10%, layanan 5%, tidak "
        "termasuk",
        "Tarif tidak termasuk: pendapatan hari itu adalah DPP, dan tamu membayar DPP + layanan + PBJT (Rp2.466.250 "
        "bulan ini)",
        "Hari bertagihan yang belum ditutup (3): 15, 16, 31"};
    QCOMPARE(tax->findChild<QLabel *>(QStringLiteral("MonthTaxSummary"))->text(), summary.join(u'\n'));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pajak.pdf"));
    QCOMPARE(finishedJob(tax->jobs(), [&] { tax->exportTo(file); }), WorkOutcome::Done);
    const QList<QStringList> pages = pdfTextPages(file);
    QCOMPARE(pages.size(), 1);
    const QString text = pages[0].join(u'\n');
    for (const QString &line :
         {QStringLiteral("Rekap Pajak Bulanan, Mei 2037"),
          QStringLiteral("Tanggal Tagihan Pendapatan DPP Layanan PBJT Dibayar Tamu"),
          QStringLiteral("03/05/2037 (ditutup) 2 Rp1.350.000 Rp1.115.703 Rp111.570 Rp122.727 Rp1.350.000"),
          QStringLiteral("16/05/2037 2 Rp250.000 Rp250.000 Rp12.500 Rp26.250 Rp288.750"),
          QStringLiteral("Total 6 Rp2.350.000 Rp2.072.315 Rp169.731 Rp224.204 Rp2.466.250"),
          QStringLiteral("Hari bertagihan yang belum ditutup (3): 15, 16, 31")})
        QVERIFY2(text.contains(line), qPrintable(line + u'\n' + text));
}

// The sheet holds the exact amounts and rates, whatever the page rounds.
void TestMonthTax::workbookHasASheetOfTheTax()
{
    ReportWindow *report = openReportOf(*m_entry, First);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mei.xlsx"));
    QCOMPARE(finishedJob(report->outputs().jobs(),
                         [&] { report->exportDaysTo(First, Last, ReportWindow::FileKind::Xlsx, file); }),
             WorkOutcome::Done);
    QCOMPARE(xlsxSheetNames(file), (QStringList{"Laporan", "Hunian", "Pajak"}));
    const XlsxRows sheet = readXlsxSheet(file, 3);
    QCOMPARE(sheet.size(), 1 + 31 + 1);
    const auto values = [&](int row) {
        QStringList cells;
        for (int column = 0; column < 11; ++column)
            cells << sheet.value(row).value(column).value;
        return cells;
    };
    const QString excelDay = QString::number(ClosedDay.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    QCOMPARE(values(1), (QStringList{"Tanggal", "Ditutup", "Jumlah Tagihan", "Pendapatan", "DPP", "Layanan", "PBJT",
                                     "Dibayar Tamu", "Tarif PBJT", "Tarif Layanan", "Tarif Termasuk"}));
    QCOMPARE(values(4), (QStringList{excelDay, "ya", "2", "1350000", "1115703", "111570", "122727", "1350000", "0.1",
                                     "0.1", "termasuk"}));
    QCOMPARE(values(17).mid(1),
             (QStringList{"tidak", "2", "250000", "250000", "12500", "26250", "288750", "0.1", "0.05", "tidak"}));
    QCOMPARE(values(33),
             (QStringList{"Keseluruhan", "", "6", "2350000", "2072315", "169731", "224204", "2466250", "", "", ""}));
    QVERIFY(sheet.value(33).value(3).bold);
    QCOMPARE(sheet.value(4).value(3).format, sheet.value(4).value(6).format);  // the amounts' format
}

void TestMonthTax::monthWindowOpensTheSameSummary()
{
    ReportWindow *report = openReportOf(*m_entry, ClosedDay);
    report->findChild<QAction *>(QStringLiteral("Bulanan"))->trigger();
    m_entry->waitForAnswers();
    auto *month = shownWindow<MonthWindow>();
    QVERIFY(month);
    shownTax()->showMonth(QDate(2037, 4, 10));
    m_entry->waitForAnswers();
    QCOMPARE(shownTax()->month(), QDate(2037, 4, 1));
    month->findChild<QAction *>(QStringLiteral("RekapPajakBulanan"))->trigger();
    m_entry->waitForAnswers();
    QCOMPARE(month->monthTax(), shownTax());
    QCOMPARE(shownTax()->month(), First);
}

// Two months asked one after the other: only the later one's answer shows
// (June's 30 days never replace May's 31 in the table).
void TestMonthTax::overtakenMonthIsDropped()
{
    MonthTaxWindow *tax = shownTax();
    QSignalSpy rowsRemoved(tax->findChild<QTableWidget *>(QStringLiteral("MonthTaxTable"))->model(),
                           &QAbstractItemModel::rowsRemoved);
    tax->showMonth(QDate(2037, 6, 1));
    tax->showMonth(First);
    m_entry->waitForAnswers();
    QCOMPARE(rowsRemoved.count(), 0);
    QCOMPARE(tax->month(), First);
    QCOMPARE(tax->days().size(), std::size_t(31));
    QCOMPARE(tax->findChild<QTableWidget *>(QStringLiteral("MonthTaxTable"))->item(2, 2)->text(),
             QStringLiteral("Rp1.350.000"));
}

// April, before the hotel's first setting: no rate is shown as though it
// were set, DPP is the income and nothing is said about rates on top.
void TestMonthTax::monthBeforeAnySettingSaysSo()
{
    MonthTaxWindow *tax = shownTax();
    tax->showMonth(QDate(2037, 4, 1));
    m_entry->waitForAnswers();
    const auto *table = tax->findChild<QTableWidget *>(QStringLiteral("MonthTaxTable"));
    QCOMPARE(rowCells(table, 19),
             (QStringList{"20/04/2037", "1", "Rp500.000", "Rp500.000", "Rp0", "Rp0", "Rp500.000", "belum diatur"}));
    const QStringList summary{
        "Pendapatan April 2037: Rp500.000 dari 1 tagihan; DPP Rp500.000, layanan Rp0, PBJT Rp0",
        "Tarif: 1-30 April 2037: belum diatur",
        "Pajak dan layanan belum diatur untuk hari bertanda \"belum diatur\": DPP hari itu adalah pendapatannya, "
        "tanpa layanan dan PBJT. Administrator mengaturnya dengan frontdesk-admin tax set.",
        "Hari bertagihan yang belum ditutup (1): 20"};
    QCOMPARE(tax->findChild<QLabel *>(QStringLiteral("MonthTaxSummary"))->text(), summary.join(u'\n'));
    tax->showMonth(First);
    m_entry->waitForAnswers();
}

// A month whose amounts no amount can hold: the failure (6) shown once,
// the window left on the month it showed, its outputs still offered.
void TestMonthTax::monthBeyondTheAmountsRangeIsRefused()
{
    MonthTaxWindow *tax = shownTax();
    administer(QStringLiteral("insert into kamar values ('TX', 'Terlalu Mahal', 999999999999999.9999); "
                              "insert into bill values ('PJ07', '2037-06-10', 'Tamu Mahal', 'TX', 9)"));
    tax->showMonth(QDate(2037, 6, 1));
    m_entry->waitForAnswers();
    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(shownFailureNumber(messages.first()), FailureNumber::Overflow);
    QCOMPARE(tax->month(), First);
    QCOMPARE(tax->findChild<QDateEdit *>(QStringLiteral("Month"))->date(), First);
    QVERIFY(tax->findChild<QAction *>(QStringLiteral("ExportMonthTaxToPdf"))->isEnabled());
}

// "Atur Pajak dan Layanan": offered to a manager's connection only; the
// dialog shows the settings so far and what a rate comes to as typed, OK
// waits for rates in range, and the rates given hold from their day, in the
// window read again. A day of a closed day is refused (45045).
void TestMonthTax::managerSetsTheRatesFromADay()
{
    QAction *deskSets = shownTax()->findChild<QAction *>(QStringLiteral("AturPajak"));
    QVERIFY(!deskSets->isEnabled());
    QVERIFY2(deskSets->toolTip().contains(QStringLiteral("hak manajer")), qPrintable(deskSets->toolTip()));

    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    MonthTaxWindow managers;
    managers.showMonth(First);
    m_entry->waitForAnswers();
    QAction *sets = managers.findChild<QAction *>(QStringLiteral("AturPajak"));
    QVERIFY(sets->isEnabled());
    const auto setRates = [&](QDate from, const QString &tax, const QString &service, bool inclusive,
                              QStringList *seen) {
        DialogAnswer answer(QStringLiteral("AturPajakDialog"), [=](QDialog &dialog) {
            const auto text = [&](const char *name) { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); };
            if (seen)
                *seen << text("AturPajakRiwayat");
            typeInto(dialog, "TarifPbjtText", QStringLiteral("12"));
            if (seen)
                *seen << text("AturPajakContoh");
            dialog.findChild<QDateEdit *>(QStringLiteral("PajakBerlakuDari"))->setDate(from);
            typeInto(dialog, "TarifPbjtText", tax);
            typeInto(dialog, "TarifLayananText", service);
            dialog.findChild<QCheckBox *>(QStringLiteral("TarifTermasukCheck"))->setChecked(inclusive);
            if (seen)
                *seen << text("AturPajakContoh");
        });
        sets->trigger();
        m_entry->waitForAnswers();
        QVERIFY(answer.answered());
    };
    QStringList seen;
    setRates(QDate(2037, 5, 20), QStringLiteral("7,5"), QStringLiteral("5"), false, &seen);
    QCOMPARE(m_entry->failures.take(), QStringList());
    QCOMPARE(seen, (QStringList{
                       "Tarif yang sudah diatur:\nSejak 01/05/2037: PBJT 10%, layanan 10%, termasuk dalam tarif kamar\n"
                       "Sejak 16/05/2037: PBJT 10%, layanan 5%, ditambahkan pada tarif kamar",
                       "PBJT adalah persen dari 0 sampai 10, paling banyak dua desimal (\"10\", \"7,5\").",
                       "Tarif kamar Rp500.000 menjadi DPP Rp500.000, layanan Rp25.000, PBJT Rp39.375; tamu membayar "
                       "Rp564.375."}));
    QCOMPARE(administered(QStringLiteral("select concat_ws('|', tarifpajak, tariflayanan, termasuk) from pajakhotel "
                                         "where berlaku = '2037-05-20'")),
             QStringLiteral("7.50|5.00|0"));
    const auto *table = managers.findChild<QTableWidget *>(QStringLiteral("MonthTaxTable"));
    QCOMPARE(table->item(18, 7)->text(), QStringLiteral("PBJT 10%, layanan 5%, tidak termasuk"));
    QCOMPARE(table->item(19, 7)->text(), QStringLiteral("PBJT 7,5%, layanan 5%, tidak termasuk"));

    // On a closed day: refused by the server, nothing given.
    setRates(ClosedDay, QStringLiteral("5"), QStringLiteral("5"), true, nullptr);
    const QStringList messages = m_entry->failures.take();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(shownFailureNumber(messages.first()), qint64(45045));
    QCOMPARE(administered(QStringLiteral("select count(*) from pajakhotel")), QStringLiteral("3"));
    runDatabaseScript({QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
}

int main(int argc, char *argv[])
{
    return runSpeaking<TestMonthTax>("id_ID.UTF-8", argc, argv);
}
#include "tst_monthtax.moc"
