#include "dayofbills.h"
#include "db/rowset.h"
#include "pdftext.h"
#include "report/reportformat.h"
#include "report/reportlayout.h"
#include "report/reportrenderer.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString DateHeading = QStringLiteral("Tanggal : Senin, 29 Oktober 2012");
const QString Title = QStringLiteral("Laporan Pendapatan Hotel SERANTI");
// The seven column titles, left to right, as one line of the text.
const QRegularExpression ColumnTitles(QStringLiteral("^No No\\. KTP Nama Tamu Kamar Tarif Lama Inap Tagihan$"));

// A detail line as the text shows it, blanks collapsed: empty cells vanish.
QString expectedLine(const RowSet &rows, std::size_t row)
{
    const auto field = [&](QStringView name, ValueFormat format) {
        return formatReportField(rows.value(row, rows.columnIndex(name)), format);
    };
    const QStringList cells{field(u"no", ValueFormat::None),       field(u"noktp", ValueFormat::None),
                            field(u"namatamu", ValueFormat::None), field(u"kamar", ValueFormat::None),
                            field(u"tarif", ValueFormat::Amount),  field(u"lamainap", ValueFormat::WholeNumber),
                            field(u"tagihan", ValueFormat::Amount)};
    return cells.join(QLatin1Char(' ')).simplified();
}

// Renders the rows with the date heading to a PDF and reads its text back.
QList<QStringList> renderAndRead(const RowSet &rows)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("laporan.pdf"));
    ReportRenderer report(laporanDataReportLayout(), rows);
    report.setCaption(u"HeaderSection", u"TanggalLabel", DateHeading);
    exportReportToPdf(report, pdf);
    return pdfTextPages(pdf);
}

bool isDetailLine(const QString &line)
{
    static const QRegularExpression startsWithNumber(QStringLiteral("^\\d+ "));
    return startsWithNumber.match(line).hasMatch();
}

}  // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void headingsOnTheRightPages();
    void everyRowOnceInOrderThenTheTotal();
    void dayWithoutBillsShowsZeroTotal();
    void tooWideTextCondensedOrCutButNumbersWhole();
    void printingFollowsPrinterPaperAndPageRange();
};

void TestReportPdf::headingsOnTheRightPages()
{
    const QList<QStringList> pages = renderAndRead(dayOfBills(100));
    QCOMPARE(pages.size(), 3);  // 38 + 43 + 19 lines on A4

    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QStringList &lines = pages[page];
        QVERIFY2(lines.size() > 2, qPrintable(QStringLiteral("page %1 is empty").arg(page + 1)));
        const qsizetype titles = page == 0 ? 2 : 0;
        if (page == 0) {
            QCOMPARE(lines[0], Title);
            QCOMPARE(lines[1], DateHeading);  // whole, though wider than its box
        } else {
            QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("SERANTI")));
            QVERIFY(!lines.join(QLatin1Char('\n')).contains(QLatin1String("Tanggal")));
        }
        QVERIFY2(ColumnTitles.match(lines[titles]).hasMatch(), qPrintable(lines[titles]));
        QVERIFY(isDetailLine(lines[titles + 1]));
    }
}

void TestReportPdf::everyRowOnceInOrderThenTheTotal()
{
    const int count = 90;
    const int nullRow = 4;
    const RowSet rows = dayOfBills(count, nullRow);
    const QList<QStringList> pages = renderAndRead(rows);

    QStringList details;
    QStringList afterLastDetail;
    for (const QStringList &page : pages) {
        for (const QString &line : page) {
            if (isDetailLine(line)) {
                details << line;
                afterLastDetail.clear();
            } else {
                afterLastDetail << line;
            }
        }
    }
    QCOMPARE(details.size(), count);
    for (int row = 0; row < count; ++row)
        QCOMPARE(details[row], expectedLine(rows, std::size_t(row)));
    // The bill without a room: number, KTP, name and nights only.
    QCOMPARE(details[nullRow], QStringLiteral("5 3175000005 Tamu 5 5"));

    // The 89 bills with a room, and nothing for the one without.
    QCOMPARE(afterLastDetail, QStringList{QStringLiteral("Total Pendapatan Rp89.625.000")});
}

void TestReportPdf::dayWithoutBillsShowsZeroTotal()
{
    const QList<QStringList> pages = renderAndRead(dayOfBills(0));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].size(), 4);
    QVERIFY(ColumnTitles.match(pages[0][2]).hasMatch());
    QCOMPARE(pages[0][3], QStringLiteral("Total Pendapatan Rp0"));
}

void TestReportPdf::tooWideTextCondensedOrCutButNumbersWhole()
{
    // A sixteen-digit KTP, a long name, a rate and a bill wider than their
    // columns: nothing may run into the text beside it, the KTP fits
    // condensed, the name is cut, and no amount loses a digit.
    const QString name = QStringLiteral("Raden Mas Muhammad Rizky Pratama Wijayakusuma");
    RowSet rows({{QStringLiteral("no"), DbValue::Kind::Integer},
                 {QStringLiteral("noktp"), DbValue::Kind::Text},
                 {QStringLiteral("namatamu"), DbValue::Kind::Text},
                 {QStringLiteral("kamar"), DbValue::Kind::Text},
                 {QStringLiteral("tarif"), DbValue::Kind::Decimal},
                 {QStringLiteral("tagihan"), DbValue::Kind::Decimal}});
    rows.appendRow({QStringLiteral("1"), QStringLiteral("3175012345678901"), name, QStringLiteral("Kamar A"),
                    QStringLiteral("100000000.0000"), QStringLiteral("1500000000.0000")});
    const QList<QStringList> pages = renderAndRead(rows);

    const QRegularExpression line(
        QStringLiteral("^1 3175012345678901 (.+) Kamar A Rp100\\.000\\.000 Rp1\\.500\\.000\\.000$"));
    const QRegularExpressionMatch match = line.match(pages.value(0).value(3));
    QVERIFY2(match.hasMatch(), qPrintable(pages.value(0).value(3)));
    QVERIFY(name.startsWith(match.captured(1)));
    QVERIFY(match.captured(1).size() >= 10 && match.captured(1).size() < name.size());
    QCOMPARE(pages.value(0).value(4), QStringLiteral("Total Pendapatan Rp1.500.000.000"));
}

void TestReportPdf::printingFollowsPrinterPaperAndPageRange()
{
    // Letter holds 35 lines under the report header and 39 on later pages
    // (A4: 38 and 43); the clerk chose pages 2 to 3 of 3.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    ReportRenderer report(laporanDataReportLayout(), dayOfBills(100));
    report.setCaption(u"HeaderSection", u"TanggalLabel", DateHeading);
    printReport(report, printer);

    const QList<QStringList> pages = pdfTextPages(pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(ColumnTitles.match(pages[0].value(0)).hasMatch());  // no report header
    QVERIFY(pages[0].value(1).startsWith(QLatin1String("36 ")));
    QVERIFY(pages[0].last().startsWith(QLatin1String("74 ")));
    QVERIFY(pages[1].value(1).startsWith(QLatin1String("75 ")));
    QVERIFY(pages[1].last().startsWith(QLatin1String("Total Pendapatan ")));
}

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
