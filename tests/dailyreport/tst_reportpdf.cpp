#include "bandreport/reportformat.h"
#include "bandreport/reportlayout.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/laporanlayout.h"
#include "dayofbills.h"
#include "db/rowset.h"
#include "pdftext.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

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

// Renders the rows with the date heading to a PDF file.
void renderToPdf(const RowSet &rows, const QString &pdf)
{
    ReportRenderer report(laporanDataReportLayout(), rows);
    report.setCaption(u"HeaderSection", u"TanggalLabel", DateHeading);
    exportReportToPdf(report, pdf);
}

// Renders the rows with the date heading to a PDF and reads its text back.
QList<QStringList> renderAndRead(const RowSet &rows)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("laporan.pdf"));
    renderToPdf(rows, pdf);
    return pdfTextPages(pdf);
}

bool isDetailLine(const QString &line)
{
    static const QRegularExpression startsWithNumber(QStringLiteral("^\\d+ "));
    return startsWithNumber.match(line).hasMatch();
}

const QChar Ellipsis(u'\u2026');
constexpr int TwipsPerPoint = 20;
// The renderer keeps this many twips between a text and the box to its right.
constexpr int NeighbourGap = 60;
// How narrow the renderer condenses a text before shortening it.
constexpr qreal MinimumCondense = 0.7;

// Where the text of a detail text box may stand, in twips from the report's
// left edge: from its own left edge to its box's right edge or short of the
// next box on its line, whichever comes first.
std::pair<int, int> detailTextSpan(QStringView field)
{
    const ReportLayout &layout = laporanDataReportLayout();
    const QStringView detail = layout.section(SectionKind::Detail).name;
    const ReportControl *own = nullptr;
    for (const ReportControl &control : layout.controls) {
        if (control.section == detail && control.shows == field)
            own = &control;
    }
    int right = own->left + own->width;
    for (const ReportControl &control : layout.controls) {
        if (control.section == detail && control.top == own->top && control.left > own->left)
            right = std::min(right, control.left - NeighbourGap);
    }
    return {own->left, right};
}

// One bill of three nights at Rp450.000 with ordinary texts, but for the
// field named (none when empty), which shows text.
RowSet oneBill(QStringView field, const QString &text)
{
    RowSet rows = printedColumnsOfBills();
    const auto value = [&](QStringView name, const QString &ordinary) { return name == field ? text : ordinary; };
    rows.appendRow({QStringLiteral("1"), value(u"noktp", QStringLiteral("3175000001")),
                    value(u"namatamu", QStringLiteral("Tamu")), value(u"kamar", QStringLiteral("Kamar A")),
                    QStringLiteral("450000.0000"), QStringLiteral("3"), QStringLiteral("1350000.0000")});
    return rows;
}

// The longest start of text, ending in a letter, that the renderer shows
// whole in the name column (condensed as far as it goes).
QString longestWholeName(const QString &text)
{
    ReportFonts fonts(laporanDataReportLayout().settings);
    const QFontMetricsF &metrics = fonts.metrics(fonts.indexOf(ReportFont{8.25, false, false}));
    const auto [left, right] = detailTextSpan(u"namatamu");
    qsizetype length = text.size();
    while (length > 0 && (metrics.horizontalAdvance(text.left(length)) * MinimumCondense > right - left))
        --length;
    while (length > 0 && !text.at(length - 1).isLetter())
        --length;
    return text.left(length);
}

}  // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void headingsOnTheRightPages();
    void everyRowOnceInOrderThenTheTotal();
    void dayWithoutBillsShowsZeroTotal();
    void tooWideTextCondensedOrElidedButNumbersWhole();
    void overflowingTextEndsInEllipsisAtItsEdge_data();
    void overflowingTextEndsInEllipsisAtItsEdge();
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

void TestReportPdf::tooWideTextCondensedOrElidedButNumbersWhole()
{
    // A sixteen-digit KTP, a long name, a rate and a bill wider than their
    // columns: nothing may run into the text beside it, the KTP fits
    // condensed, the name ends in an ellipsis, and no amount loses a digit.
    const QString name = QStringLiteral("Raden Mas Muhammad Rizky Pratama Wijayakusuma");
    RowSet rows = printedColumnsOfBills();
    rows.appendRow({QStringLiteral("1"), QStringLiteral("3175012345678901"), name, QStringLiteral("Kamar A"),
                    QStringLiteral("100000000.0000"), QStringLiteral("15"), QStringLiteral("1500000000.0000")});
    const QList<QStringList> pages = renderAndRead(rows);

    const QRegularExpression line(
        QStringLiteral("^1 3175012345678901 (.+)\u2026 Kamar A Rp100\\.000\\.000 15 Rp1\\.500\\.000\\.000$"));
    const QRegularExpressionMatch match = line.match(pages.value(0).value(3));
    QVERIFY2(match.hasMatch(), qPrintable(pages.value(0).value(3)));
    QVERIFY(name.startsWith(match.captured(1)));
    QVERIFY(match.captured(1).size() >= 10 && match.captured(1).size() < name.size());
    QCOMPARE(pages.value(0).value(4), QStringLiteral("Total Pendapatan Rp1.500.000.000"));
}

void TestReportPdf::overflowingTextEndsInEllipsisAtItsEdge_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");

    const QString longSurname = QStringLiteral("Indah Permatasariwijayakusumaningrum 17");
    const QString whole = longestWholeName(longSurname);
    QVERIFY(whole.size() > 10 && whole.size() + 1 < longSurname.size() && longSurname.at(whole.size()).isLetter());

    QTest::newRow("indah permatasari 17") << "namatamu" << QStringLiteral("Indah Permatasari 17") << true;
    QTest::newRow("a long surname") << "namatamu" << longSurname << true;
    QTest::newRow("a name as wide as its condensed room") << "namatamu" << whole << false;
    QTest::newRow("a name one letter wider") << "namatamu" << longSurname.left(whole.size() + 1) << true;
    QTest::newRow("a short name") << "namatamu" << QStringLiteral("Indah P 17") << false;
    QTest::newRow("a vietnamese name") << "namatamu"
                                       << QStringLiteral("Nguy\u1EC5n Th\u1ECB Ph\u01B0\u01A1ng Th\u1EA3o 17") << true;
    QTest::newRow("a cyrillic name") << "namatamu"
                                     << QStringLiteral("\u0410\u043B\u0435\u043A\u0441\u0430\u043D\u0434"
                                                       "\u0440\u0430 \u041A\u043E\u043D\u0441\u0442\u0430"
                                                       "\u043D\u0442\u0438\u043D\u043E\u0432\u0430 17")
                                     << true;
    QTest::newRow("a short name with accents") << "namatamu" << QStringLiteral("Ren\u00E9e M\u00FCller") << false;
    QTest::newRow("accents as combining marks")
        << "namatamu" << QStringLiteral("Rene\u0301e Jose\u0301 Zo\u00EB Mu\u0308ller-Lu\u0308denscheid 17") << true;
    QTest::newRow("a long room name") << "kamar" << QStringLiteral("Deluxe Ocean View Family Suite 17") << true;
    QTest::newRow("a short room name") << "kamar" << QStringLiteral("Kamar B") << false;
    QTest::newRow("a sixteen-digit KTP") << "noktp" << QStringLiteral("3175012345678901") << false;
    QTest::newRow("a 32-digit KTP") << "noktp" << QStringLiteral("31750123456789013175012345678917") << true;
}

void TestReportPdf::overflowingTextEndsInEllipsisAtItsEdge()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, elided);

    QTemporaryDir dir;
    const QString ordinaryPdf = dir.filePath(QStringLiteral("ordinary.pdf"));
    const QString testedPdf = dir.filePath(QStringLiteral("tested.pdf"));
    renderToPdf(oneBill(u"", QString()), ordinaryPdf);
    renderToPdf(oneBill(field, text), testedPdf);
    const QList<QList<PdfWord>> ordinary = pdfWordPages(ordinaryPdf);
    const QList<QList<PdfWord>> tested = pdfWordPages(testedPdf);
    QCOMPARE(tested.size(), 1);
    QCOMPARE(ordinary.size(), 1);

    // The page's text: the field shown whole, or the start of it and an
    // ellipsis; the other cells and the total as always.
    const QStringList lines = pdfTextPages(testedPdf).value(0);
    QCOMPARE(lines.size(), 5);
    QStringList cells{QStringLiteral("1"), QStringLiteral("3175000001"), QStringLiteral("Tamu"),
                      QStringLiteral("Kamar A"), QStringLiteral("Rp450.000 3 Rp1.350.000")};
    const qsizetype fieldCell = field == u"noktp" ? 1 : field == u"namatamu" ? 2 : 3;
    for (QString &cell : cells)
        cell = QRegularExpression::escape(cell);
    cells[fieldCell] = QStringLiteral("(.+)");
    const QRegularExpressionMatch match
        = QRegularExpression(QLatin1Char('^') + cells.join(QLatin1Char(' ')) + QLatin1Char('$')).match(lines[3]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[3]));
    const QString shown = match.captured(1).normalized(QString::NormalizationForm_C);
    const QString original = text.normalized(QString::NormalizationForm_C);
    if (elided) {
        QVERIFY2(shown.endsWith(Ellipsis), qPrintable(shown));
        const QString start = shown.chopped(1).trimmed();
        QVERIFY2(start.size() >= 5, qPrintable(shown));
        QVERIFY2(original.startsWith(start), qPrintable(shown));
    } else {
        QCOMPARE(shown, original);
    }
    QCOMPARE(lines[4], QStringLiteral("Total Pendapatan Rp1.350.000"));

    // Every word outside the field's cell stands where it stands beside an
    // ordinary value; the field's words stay within its room, and an
    // ellipsis reaches its edge (short of it by less than one condensed
    // letter).
    const auto [spanLeft, spanRight] = detailTextSpan(field);
    const qreal margin = laporanDataReportLayout().settings.leftMargin;
    const qreal cellLeft = (margin + spanLeft) / TwipsPerPoint;
    const qreal cellRight = (margin + spanRight) / TwipsPerPoint;
    const auto detailTop = [](const QList<PdfWord> &words) {
        const auto number = std::ranges::find(words, QStringLiteral("1"), &PdfWord::text);
        return number == words.end() ? -1.0 : number->box.top();
    };
    const auto split = [&](const QList<PdfWord> &words, QList<PdfWord> &inCell, QStringList &others) {
        const qreal top = detailTop(words);
        for (const PdfWord &word : words) {
            if (qAbs(word.box.top() - top) < 0.5 && word.box.left() > cellLeft - 0.5 && word.box.left() < cellRight)
                inCell << word;
            else
                others << QStringLiteral("%1 at %2,%3 to %4,%5")
                              .arg(word.text)
                              .arg(word.box.left(), 0, 'f', 2)
                              .arg(word.box.top(), 0, 'f', 2)
                              .arg(word.box.right(), 0, 'f', 2)
                              .arg(word.box.bottom(), 0, 'f', 2);
        }
    };
    QList<PdfWord> testedCell;
    QStringList testedOthers;
    split(tested[0], testedCell, testedOthers);
    QList<PdfWord> ordinaryCell;
    QStringList ordinaryOthers;
    split(ordinary[0], ordinaryCell, ordinaryOthers);
    // The order pdftotext reads words in follows the drawing, not the page.
    testedOthers.sort();
    ordinaryOthers.sort();
    QCOMPARE(testedOthers, ordinaryOthers);

    QVERIFY(!testedCell.isEmpty());
    QCOMPARE(testedCell.first().box.left(), ordinaryCell.first().box.left());
    const qreal reached = testedCell.last().box.right();
    QVERIFY2(reached <= cellRight + 0.05, qPrintable(QStringLiteral("%1 beyond %2").arg(reached).arg(cellRight)));
    if (elided) {
        QVERIFY2(testedCell.last().text.endsWith(Ellipsis), qPrintable(testedCell.last().text));
        QVERIFY2(reached > cellRight - 6.0, qPrintable(QStringLiteral("%1 short of %2").arg(reached).arg(cellRight)));
    }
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
