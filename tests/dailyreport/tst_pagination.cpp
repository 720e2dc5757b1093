#include "bandreport/reportlayout.h"
#include "bandreport/reportpagination.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/laporanlayout.h"

#include <QStringList>
#include <QTest>

// Page heights below are built from the layout's bands: 2 x 1440 margins, the
// 330 page footer, the 1365 report header, the 675 page header, lines of 300
// and the 885 report footer.
namespace {

constexpr int Margins = 2 * 1440;
constexpr int FirstPageBands = Margins + 330 + 1365 + 675;  // 5250
constexpr int LaterPageBands = Margins + 330 + 675;         // 3885
constexpr int Line = 300;
constexpr int ReportFooter = 885;

// A page that holds 10 lines on the first page (3000 twips of body) and 14 on
// every later one (4365 twips of body).
constexpr int TenLinePage = FirstPageBands + 10 * Line;

// One page as "[H]first+count[F]": H the report header, F the report footer.
QString describe(const ReportPage &page)
{
    return QStringLiteral("%1%2+%3%4")
        .arg(page.reportHeader ? QStringLiteral("H") : QString())
        .arg(page.firstRow)
        .arg(page.rowCount)
        .arg(page.reportFooter ? QStringLiteral("F") : QString());
}

QString describe(const ReportPagination &pagination)
{
    QStringList pages;
    for (int index = 0; index < pagination.pageCount(); ++index)
        pages << describe(pagination.page(index));
    return pages.join(QLatin1Char(' '));
}

}  // namespace

class TestPagination : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void pagesWhileRowsFollow_data();
    void pagesWhileRowsFollow();
    void paperSizesExactInTwips();
    void everyRowOnceInOrderOnA4();
    void bandTops();
};

void TestPagination::pages_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no rows still prints headers and total") << TenLinePage << 0 << "H0+0F";
    QTest::newRow("one row") << TenLinePage << 1 << "H0+1F";
    QTest::newRow("total fits exactly to the twip") << FirstPageBands + 7 * Line + ReportFooter << 7 << "H0+7F";
    QTest::newRow("total one twip short goes to its own page")
        << FirstPageBands + 7 * Line + ReportFooter - 1 << 7 << "H0+7 7+0F";
    QTest::newRow("first page exactly full, total not split off the page") << TenLinePage << 10 << "H0+10 10+0F";
    QTest::newRow("full first page plus one line") << TenLinePage << 11 << "H0+10 10+1F";
    QTest::newRow("later page full, total on a page of its own") << TenLinePage << 24 << "H0+10 10+14 24+0F";
    QTest::newRow("many pages, later pages hold more than the first")
        << TenLinePage << 57 << "H0+10 10+14 24+14 38+14 52+5F";
    QTest::newRow("page too short for a line still ends") << LaterPageBands + 100 << 2 << "H0+0 0+1 1+1 2+0F";
}

void TestPagination::pages()
{
    QFETCH(int, pageHeight);
    QFETCH(int, rows);
    QFETCH(QString, expected);
    QCOMPARE(describe(ReportPagination(laporanDataReportLayout(), pageHeight, std::size_t(rows))), expected);
}

void TestPagination::pagesWhileRowsFollow_data()
{
    QTest::addColumn<int>("rowsSoFar");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none yet: the first page's headers") << 0 << "H0+0";
    QTest::newRow("no total where it would fit") << 1 << "H0+1";
    QTest::newRow("first page exactly full: no page for the total yet") << 10 << "H0+10";
    QTest::newRow("a later page in part") << 11 << "H0+10 10+1";
    QTest::newRow("many pages") << 57 << "H0+10 10+14 24+14 38+14 52+5";
}

void TestPagination::pagesWhileRowsFollow()
{
    QFETCH(int, rowsSoFar);
    QFETCH(QString, expected);
    const ReportLayout &layout = laporanDataReportLayout();
    const ReportPagination soFar(layout, TenLinePage, std::size_t(rowsSoFar), true);
    QCOMPARE(describe(soFar), expected);

    // Every page but the last so far stands as it will once all rows are in,
    // however many follow; the last holds the same rows or fewer.
    for (const int more : {1, 3, 14, 500}) {
        const ReportPagination all(layout, TenLinePage, std::size_t(rowsSoFar + more));
        for (int index = 0; index + 1 < soFar.pageCount(); ++index)
            QCOMPARE(describe(soFar.page(index)), describe(all.page(index)));
        const ReportPage last = soFar.page(soFar.pageCount() - 1);
        const ReportPage then = all.page(soFar.pageCount() - 1);
        QCOMPARE(last.firstRow, then.firstRow);
        QVERIFY(last.rowCount <= then.rowCount);
        QCOMPARE(soFar.detailTop(last, 0), all.detailTop(then, 0));
    }
}

void TestPagination::paperSizesExactInTwips()
{
    // Each paper measured in the unit it is defined in, not through a rounded one.
    QCOMPARE(paperSizeTwips(defaultReportPageLayout()), QSize(11905, 16837));  // 210 x 297 mm
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    QCOMPARE(paperSizeTwips(letter), QSize(12240, 15840));  // 8.5 x 11 in
    const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    QCOMPARE(paperSizeTwips(landscape), QSize(16837, 11905));
}

void TestPagination::everyRowOnceInOrderOnA4()
{
    const int a4 = paperSizeTwips(defaultReportPageLayout()).height();
    const std::size_t rows = 32766;
    const ReportPagination pagination(laporanDataReportLayout(), a4, rows);

    // 38 lines under the report header, 43 on later pages, the total after the 5 of the last.
    QCOMPARE(describe(pagination.page(0)), QStringLiteral("H0+38"));
    QCOMPARE(describe(pagination.page(1)), QStringLiteral("38+43"));
    QCOMPARE(pagination.pageCount(), 763);
    QCOMPARE(describe(pagination.page(762)), QStringLiteral("32761+5F"));

    std::size_t next = 0;
    for (int index = 0; index < pagination.pageCount(); ++index) {
        const ReportPage page = pagination.page(index);
        QCOMPARE(page.firstRow, next);
        next += page.rowCount;
    }
    QCOMPARE(next, rows);
}

void TestPagination::bandTops()
{
    const ReportPagination pagination(laporanDataReportLayout(), TenLinePage, 11);
    const ReportPage first = pagination.page(0);
    const ReportPage second = pagination.page(1);

    QCOMPARE(pagination.reportHeaderTop(), 1440);
    QCOMPARE(pagination.pageHeaderTop(first), 1440 + 1365);
    QCOMPARE(pagination.pageHeaderTop(second), 1440);
    QCOMPARE(pagination.detailTop(first, 0), 1440 + 1365 + 675);
    QCOMPARE(pagination.detailTop(second, 0), 1440 + 675);
    QCOMPARE(pagination.reportFooterTop(second), 1440 + 675 + Line);
    QCOMPARE(pagination.pageFooterTop(), TenLinePage - 1440 - 330);
}

QTEST_APPLESS_MAIN(TestPagination)
#include "tst_pagination.moc"
