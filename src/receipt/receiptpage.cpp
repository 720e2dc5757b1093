/*
 * Turns a receipt into lines of text and draws them on A5 or on an 80 mm roll. receiptLines
 * decides what is said, without regard to the paper; the same lines then go to receiptPageLayout
 * for the page's size and to receiptDocument for the drawing. Both of these place the lines with
 * layOut, using the same style and fonts, so a roll page is cut to the height the drawing takes.
 * Positions are in twips throughout, and the painter handed to the document must use that unit
 * too.
 */
#include "receipt/receiptpage.h"

#include "bandreport/reportfonts.h"
#include "bandreport/reportformat.h"
#include "tax/taxsettings.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

// 1440 twips to the inch and 25.4 mm to the inch, about 56.7 twips to the millimetre.
constexpr double TwipsPerMillimetre = 1440 / 25.4;

// A paper's receipt, in twips: its width and margins, the label column, and
// the text's size.
struct PaperStyle
{
    // The millimetres rounded to whole twips: 148 mm is 8391 and 80 mm is 4535.
    int paperWidth;
    // Left free on all four sides. On the roll, 4535 less twice 227 leaves 4081 twips for text,
    // the 72 mm the printer can reach.
    int margin;
    int labelWidth;  // the labels' column; values stand to its right
    double points;   // the body's text; the title, the headings and the notes are sized from it
    int gap;         // above a heading, and around a rule
};
constexpr PaperStyle A5Style{8391, 850, 2000, 10, 120};  // 148 mm
// 80 mm, of which a receipt printer prints about 72: 4 mm margins.
constexpr PaperStyle Roll80Style{4535, 227, 1250, 8, 80};

const PaperStyle &styleOf(ReceiptPaper paper)
{
    return paper == ReceiptPaper::A5 ? A5Style : Roll80Style;
}

// Text from the database as plain characters: a control character, a line
// or paragraph separator would break or hide the line, so it shows as a space.
QString printable(const QString &text)
{
    QString shown = text;
    // Each such character is replaced by one space and none is removed, so "Budi", a line feed and
    // "Santoso" become two words and not one.
    for (QChar &character : shown)
        if (character.category() == QChar::Other_Control || character.category() == QChar::Separator_Line
            || character.category() == QChar::Separator_Paragraph)
            character = QLatin1Char(' ');
    return shown;
}

// Filled with zeros to six digits: 42 shows as 000042. A longer number is shown whole.
QString receiptNumber(qint64 number)
{
    return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
}

// Fixed, so that the names of days and months are Indonesian whatever the desk's locale.
const QLocale &indonesian()
{
    static const QLocale locale(QLocale::Indonesian, QLocale::Indonesia);
    return locale;
}

// The server's "2027-01-04 06:01:43" as "Senin, 4 Januari 2027 06.01.43".
QString spokenTime(const QString &serverTime)
{
    // The text must match this form exactly; one that does not, such as one with a fraction of a
    // second, is shown as the server sent it.
    const QDateTime time = QDateTime::fromString(serverTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return time.isValid() ? indonesian().toString(time, QStringLiteral("dddd, d MMMM yyyy HH.mm.ss")) : serverTime;
}

// A line laid out on a paper: its fonts, the boxes of its texts, from its top.
struct PlacedLine
{
    // Points into the vector given to layOut, which must outlive the placed lines and must not be
    // changed meanwhile.
    const ReceiptLine *line;
    int top;
    // Zero for a rule, which takes its room from the gaps around it.
    int height;
};

struct LineFonts
{
    QFont title;
    QFont heading;
    QFont body;
    QFont bold;
    QFont note;
};

// At 10 points on A5 the title comes to 14, headings to 11.5 and notes to 8.5; at 8 points on the
// roll, to 11.2, 9.2 and 6.8.
LineFonts fontsOf(const PaperStyle &style)
{
    return {hotelPageFont(style.points * 1.4, true), hotelPageFont(style.points * 1.15, true),
            hotelPageFont(style.points, false), hotelPageFont(style.points, true),
            hotelPageFont(style.points * 0.85, false)};
}

const QFont &fontOf(const LineFonts &fonts, ReceiptLine::Kind kind)
{
    // Fields, amounts and remarks share the body font. A new kind gets it too unless it is named
    // here.
    switch (kind) {
    case ReceiptLine::Kind::Title: return fonts.title;
    case ReceiptLine::Kind::Heading: return fonts.heading;
    case ReceiptLine::Kind::Total: return fonts.bold;
    case ReceiptLine::Kind::Note: return fonts.note;
    default: return fonts.body;
    }
}

// Texts wrap between words, and a word wider than its box (a long name
// without a space) anywhere in it.
QTextOption wrapped(Qt::Alignment alignment)
{
    QTextOption option(alignment | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height the text takes wrapped in that width, in twips.
qreal wrappedHeight(const QFont &font, const QString &text, qreal width)
{
    // Must break lines just as drawLine does, or the room set aside would not fit the text drawn;
    // both take their wrapping from wrapped(). The alignment does not change the height.
    QTextLayout layout(text, font);
    layout.setTextOption(wrapped(Qt::AlignLeft));
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's height is read and before the next line is
        // created, as it decides how much text the line takes.
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// An amount as the report shows it ("Rp450.000", "-Rp750"), with its
// fraction where it has one ("Rp350.000,5"), so that the lines add up.
QString exactAmount(Amount amount)
{
    // The amount in ten-thousandths with its sign kept apart. 350000.5 is 3500005000: divided by
    // 10000 it gives the whole 350000, with 5000 left for the fraction.
    const Amount::Rounded exact = amount.rounded(4);
    const auto scale = std::uint64_t(Amount::Scale);
    QString text = formatReportAmount(Amount::fromUnits(std::int64_t(exact.magnitude / scale)));
    // Put on by hand because the whole part may be 0, which has no sign: minus a half shows as
    // "-Rp0,5".
    if (exact.negative)
        text.prepend(QLatin1Char('-'));
    if (const std::uint64_t fraction = exact.magnitude % scale) {
        // Filled to four digits before the zeros at the end are dropped, so that the zeros in
        // front survive: 500 becomes "0500" and then ",05", while 5000 becomes ",5".
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char(',') + digits;
    }
    return text;
}

// The box a line's value (or, for a centred line, its label) takes on the page.
QRectF valueBox(const PaperStyle &style, const ReceiptLine &line)
{
    // The width between the margins: 6691 twips on A5, 4081 on the roll. The boxes below are given
    // without top and height, which drawLine sets.
    const int width = style.paperWidth - 2 * style.margin;
    switch (line.kind) {
    case ReceiptLine::Kind::Title:
    case ReceiptLine::Kind::Heading:
    case ReceiptLine::Kind::Remark: return QRectF(style.margin, 0, width, 0);
    case ReceiptLine::Kind::Note: {
        // On A5 that is 1000 twips in from the margin, on the roll 625.
        const int indent = style.labelWidth / 2;  // under the payment's amount, from half the labels' column
        return QRectF(style.margin + indent, 0, width - indent, 0);
    }
    // Beside the label: on A5 from 2850 and 4691 wide, on the roll from 1477 and 2831 wide.
    default: return QRectF(style.margin + style.labelWidth, 0, width - style.labelWidth, 0);
    }
}

// The text that may wrap and so decides the line's height. It must be the one drawLine draws in
// the box: the label for titles and headings, the value for the rest.
QString boxedText(const ReceiptLine &line)
{
    return line.kind == ReceiptLine::Kind::Title || line.kind == ReceiptLine::Kind::Heading ? line.label : line.value;
}

// Places the lines one under another from the top margin down, each starting where the one before
// it ended. There is no check against the height of the page; for the roll the page is made to fit
// afterwards.
std::vector<PlacedLine> layOut(const std::vector<ReceiptLine> &lines, const PaperStyle &style, const LineFonts &fonts)
{
    std::vector<PlacedLine> placed;
    int top = style.margin;
    for (const ReceiptLine &line : lines) {
        if (line.kind == ReceiptLine::Kind::Rule) {
            // The rule is drawn in the middle of its room, one gap below the text before it and
            // one above the text after it: 120 and 120 twips on A5.
            placed.push_back({&line, top + style.gap, 0});
            top += 2 * style.gap;
            continue;
        }
        if (line.kind == ReceiptLine::Kind::Heading)
            top += style.gap;
        const QFont &font = fontOf(fonts, line.kind);
        const QFontMetricsF metrics(font);
        const qreal textHeight = wrappedHeight(font, boxedText(line), valueBox(style, line).width());
        // Rounded up, so that the last wrapped line does not run into the next. At least one line
        // of the font, since a value may be empty while its label still needs the room.
        const int height = int(std::ceil(std::max(textHeight, metrics.height())));
        placed.push_back({&line, top, height});
        top += height;
    }
    return placed;
}

int contentHeight(const std::vector<PlacedLine> &placed, const PaperStyle &style)
{
    // The bottom margin is added here, as layOut leaves room only for the top one.
    return placed.empty() ? 2 * style.margin : placed.back().top + placed.back().height + style.margin;
}

void drawLine(QPainter &painter, const PaperStyle &style, const LineFonts &fonts, const PlacedLine &placed)
{
    const ReceiptLine &line = *placed.line;
    if (line.kind == ReceiptLine::Kind::Rule) {
        painter.drawLine(style.margin, placed.top, style.paperWidth - style.margin, placed.top);
        return;
    }
    painter.setFont(fontOf(fonts, line.kind));
    QRectF box = valueBox(style, line);
    // valueBox knows only the sides; the top and the height come from layOut.
    box.moveTop(placed.top);
    box.setHeight(placed.height);
    switch (line.kind) {
    case ReceiptLine::Kind::Title:
    case ReceiptLine::Kind::Heading: painter.drawText(box, line.label, wrapped(Qt::AlignHCenter)); return;
    case ReceiptLine::Kind::Note:
    case ReceiptLine::Kind::Remark: painter.drawText(box, line.value, wrapped(Qt::AlignLeft)); return;
    default: break;
    }
    // Labels are drawn without wrapping, and layOut does not measure them, so a label has to fit
    // its column on one line.
    painter.drawText(QRectF(style.margin, placed.top, style.labelWidth, placed.height), Qt::AlignLeft | Qt::AlignTop,
                     line.label);
    // Amounts stand at the right edge so that their digits line up.
    const bool amount = line.kind == ReceiptLine::Kind::Amount || line.kind == ReceiptLine::Kind::Total;
    painter.drawText(box, line.value, wrapped(amount ? Qt::AlignRight : Qt::AlignLeft));
}

}  // namespace

// The order here is the order on the paper. The guest, the room, the hotel, the account,
// references and reasons pass through printable(), as each must stay within its own line; the
// fixed wording does not need it.
std::vector<ReceiptLine> receiptLines(const Receipt &receipt)
{
    using Kind = ReceiptLine::Kind;
    std::vector<ReceiptLine> lines{
        {Kind::Title, printable(receipt.hotel), {}},
        {Kind::Heading, QStringLiteral("KUITANSI"), {}},
    };
    if (receipt.salinan)
        lines.push_back({Kind::Heading, QStringLiteral("Salinan"), {}});
    // A preview may have no number, as the server gives it only at printing; the line says so in
    // its place.
    lines.push_back(
        {Kind::Field, QStringLiteral("No. Kuitansi"),
         receipt.nokuitansi ? receiptNumber(*receipt.nokuitansi) : QStringLiteral("(diberikan saat dicetak)")});
    lines.push_back({Kind::Field, QStringLiteral("Tanggal"), spokenTime(receipt.waktu)});
    lines.push_back({Kind::Rule, {}, {}});
    lines.push_back({Kind::Field, QStringLiteral("Tamu"), printable(receipt.namatamu)});
    lines.push_back({Kind::Field, QStringLiteral("No. KTP"), printable(receipt.bill.noktp)});
    // Number and name with a space between. Trimming removes that space when one of them is empty,
    // and when both are, the room shows as a dash.
    const QString room = printable((receipt.idkamar + QLatin1Char(' ') + receipt.kamar).trimmed());
    lines.push_back({Kind::Field, QStringLiteral("Kamar"), room.isEmpty() ? QStringLiteral("-") : room});
    lines.push_back({Kind::Field, QStringLiteral("Lama Inap"),
                     receipt.lamainap ? QStringLiteral("%1 malam").arg(*receipt.lamainap) : QStringLiteral("-")});
    lines.push_back({Kind::Field, QStringLiteral("Cek Out"),
                     indonesian().toString(receipt.bill.tanggalcekout, QStringLiteral("dddd, d MMMM yyyy"))});
    lines.push_back({Kind::Rule, {}, {}});
    // A dash for an amount that is not known, which is not the same as Rp0.
    lines.push_back({Kind::Amount, QStringLiteral("Jumlah Tagihan"),
                     receipt.tagihan ? exactAmount(*receipt.tagihan) : QStringLiteral("-")});
    // Under a tax setting, the amount's tax base, service and PBJT; rates on
    // top also add up to what the guest pays.
    const std::optional<TaxSplit> split = receipt.split();
    // Left out when both rates are zero, and when the amount is unknown and there is nothing to
    // split.
    if (split && (receipt.rates.taxBasisPoints > 0 || receipt.rates.serviceBasisPoints > 0)) {
        lines.push_back({Kind::Amount, QStringLiteral("DPP"), exactAmount(split->base)});
        lines.push_back({Kind::Amount, QStringLiteral("Layanan ") + formatTaxRate(receipt.rates.serviceBasisPoints),
                         exactAmount(split->service)});
        lines.push_back({Kind::Amount, QStringLiteral("PBJT ") + formatTaxRate(receipt.rates.taxBasisPoints),
                         exactAmount(split->tax)});
        if (!receipt.rates.inclusive)
            lines.push_back({Kind::Amount, QStringLiteral("Jumlah Dibayar Tamu"), exactAmount(split->total())});
    }
    lines.push_back({Kind::Heading, QStringLiteral("Pembayaran"), {}});
    if (receipt.payments.empty())
        lines.push_back({Kind::Remark, {}, QStringLiteral("Belum ada pembayaran.")});
    // The notes directly follow their own payment, since nothing else on the paper ties them to
    // it. A reversal shows with a minus.
    for (const ReceiptPayment &payment : receipt.payments) {
        lines.push_back({Kind::Amount, paymentMethodName(payment.metode), exactAmount(payment.jumlah)});
        if (!payment.referensi.isEmpty())
            lines.push_back({Kind::Note, {}, QStringLiteral("Ref. ") + printable(payment.referensi)});
        if (!payment.alasan.isEmpty())
            lines.push_back({Kind::Note, {}, QStringLiteral("Alasan: ") + printable(payment.alasan)});
    }
    lines.push_back({Kind::Amount, QStringLiteral("Total Dibayar"), exactAmount(receipt.dibayar)});
    // With 500.000 due and 200.000 paid this is Rp300.000; it shows a minus when more was paid
    // than is due.
    lines.push_back({Kind::Total, QStringLiteral("Sisa Tagihan"), exactAmount(receipt.owed())});
    lines.push_back({Kind::Rule, {}, {}});
    lines.push_back({Kind::Field, QStringLiteral("Petugas"), printable(receipt.akun)});
    return lines;
}

QPageLayout receiptPageLayout(const std::vector<ReceiptLine> &lines, ReceiptPaper paper)
{
    // The page has no margins of its own, here and for the roll: the style's margins are already
    // part of every position.
    if (paper == ReceiptPaper::A5)
        return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    const PaperStyle &style = styleOf(paper);
    const int height = contentHeight(layOut(lines, style, fontsOf(style)), style);
    // Rounded up to whole millimetres so that the bottom is not cut: 5000 twips are 88.2 mm and
    // make a page of 89. ExactMatch keeps Qt from taking a standard size that is merely close.
    const QPageSize roll(QSizeF(80, std::ceil(height / TwipsPerMillimetre)), QPageSize::Millimeter,
                         QStringLiteral("Struk 80 mm"), QPageSize::ExactMatch);
    return QPageLayout(roll, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The drawing function owns the lines it was given, so the document can be drawn after the
// caller's own list is gone, and as often as needed. The placed lines point into that kept list
// and last only for one drawing. It is a single page, so the page number is ignored.
PagedDocument receiptDocument(std::vector<ReceiptLine> lines, ReceiptPaper paper, const QString &title)
{
    return PagedDocument{title, QStringLiteral("Kuitansi"), 1,
                         [lines = std::move(lines), paper](QPainter &painter, int) {
                             const PaperStyle &style = styleOf(paper);
                             const LineFonts fonts = fontsOf(style);
                             painter.setPen(Qt::black);
                             for (const PlacedLine &placed : layOut(lines, style, fonts))
                                 drawLine(painter, style, fonts, placed);
                         }};
}

// The title carries the number, as in "Kuitansi 000042"; a preview without one has the bare word.
QString receiptTitle(const Receipt &receipt)
{
    return receipt.nokuitansi ? QStringLiteral("Kuitansi ") + receiptNumber(*receipt.nokuitansi)
                              : QStringLiteral("Kuitansi");
}
