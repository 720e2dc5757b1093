// The shift's page (see shiftpage.h).
#include "shift/shiftpage.h"

#include "conversions/conversions.h"
#include "db/rowset.h"

#include <QHash>
#include <QLocale>

#include <array>

namespace {

// Lays out and fills the printed page of one shift. The constant tables describe sections and
// controls; shiftPage() turns the payments into rows for the detail section, then writes the
// shift's own figures into the header and footer labels by section and control name. Names
// therefore tie the parts together: the row set's columns must match the text boxes' sources, and
// the captions set must match the labels in the table. Amounts are formatted as text before they
// reach the renderer.
constexpr ReportFont Regular = HotelPage::Regular;
constexpr ReportFont Bold = HotelPage::Bold;
constexpr ReportFont TitleFont = HotelPage::Title;
constexpr int Width = HotelPage::TextWidth;

using enum SectionKind;
using enum ControlKind;
using enum ControlAlignment;
constexpr ValueFormat Plain = ValueFormat::None;  // amounts come formatted
using enum TextOverflow;

// The section height and CashTop follow this number, but the label pairs Metode1 to Metode6 are
// written out by hand in Controls, so a seventh method needs its own pair there as well.
constexpr int MethodLines = 6;  // as many as there are methods

// The footer comes to 300 + 250 * 6 + 900 = 2700, which has to hold its lowest control, KasLabel.
// The header's last label ends at 1260 + 240 = 1500, exactly the section's height.
constexpr std::array<ReportSection, 5> Sections{{
    {u"HeaderSection", ReportHeader, 1500},
    {u"PageHeaderSection", PageHeader, 400},
    {u"DetailSection", Detail, 260},
    {u"PageFooterSection", PageFooter, 300},
    {u"FooterSection", ReportFooter, 300 + 250 * MethodLines + 900},
}};

constexpr int MethodTop = 350;
// With six lines this is 350 + 1500 + 100 = 1950. The sixth line ends at 1600 + 240 = 1840, so the
// cash text starts clear of it, and its height of 720 ends at 2670, within the footer.
constexpr int CashTop = MethodTop + 250 * MethodLines + 100;

// A text box's text is the column it shows, a label's is its caption; labels left empty here are
// filled by shiftPage(). Each column title shares its left edge and width with the text box below
// it, so move or resize the two together. The amounts in the footer use the left edge 6000 and
// width 1300 of the Jumlah column, which lines them up under it.
constexpr std::array<ReportControl, 34> Controls{{
    {u"TitleLabel", u"HeaderSection", Label, 0, 0, Width, 450, u"Laporan Shift", Left, TitleFont, Plain, Cut},
    {u"ShiftLabel", u"HeaderSection", Label, 0, 520, Width, 240, u"", Left, Bold, Plain, Cut},
    {u"DibukaLabel", u"HeaderSection", Label, 0, 780, Width, 240, u"", Left, Regular, Plain, Cut},
    {u"DitutupLabel", u"HeaderSection", Label, 0, 1020, Width, 240, u"", Left, Regular, Plain, Cut},
    {u"KasAwalLabel", u"HeaderSection", Label, 0, 1260, Width, 240, u"", Left, Regular, Plain, Cut},
    {u"WaktuTitle", u"PageHeaderSection", Label, 0, 0, 1300, 240, u"Waktu", Left, Bold, Plain, Cut},
    {u"TagihanTitle", u"PageHeaderSection", Label, 1350, 0, 2000, 240, u"Tagihan", Left, Bold, Plain, Cut},
    {u"TamuTitle", u"PageHeaderSection", Label, 3400, 0, 1600, 240, u"Tamu", Left, Bold, Plain, Cut},
    {u"MetodeTitle", u"PageHeaderSection", Label, 5050, 0, 950, 240, u"Metode", Left, Bold, Plain, Cut},
    {u"JumlahTitle", u"PageHeaderSection", Label, 6000, 0, 1300, 240, u"Jumlah", Right, Bold, Plain, Cut},
    {u"ReferensiTitle", u"PageHeaderSection", Label, 7350, 0, 1155, 240, u"Referensi", Left, Bold, Plain, Cut},
    {u"HeaderLine", u"PageHeaderSection", Line, 0, 300, Width, 0, u"", Left, Regular, Plain, Cut},
    {u"txtwaktu", u"DetailSection", TextBox, 0, 0, 1300, 240, u"waktu", Left, Regular, Plain, Cut},
    {u"txttagihan", u"DetailSection", TextBox, 1350, 0, 2000, 240, u"tagihan", Left, Regular, Plain, Cut},
    {u"txtnamatamu", u"DetailSection", TextBox, 3400, 0, 1600, 240, u"namatamu", Left, Regular, Plain, Cut},
    {u"txtmetode", u"DetailSection", TextBox, 5050, 0, 950, 240, u"metode", Left, Regular, Plain, Cut},
    {u"txtjumlah", u"DetailSection", TextBox, 6000, 0, 1300, 240, u"jumlah", Right, Regular, Plain, Cut},
    {u"txtreferensi", u"DetailSection", TextBox, 7350, 0, 1155, 240, u"referensi", Left, Regular, Plain, Cut},
    {u"FooterLine", u"FooterSection", Line, 0, 50, Width, 0, u"", Left, Regular, Plain, Cut},
    {u"TotalLabel", u"FooterSection", Label, 0, 100, 5900, 240, u"Total Pembayaran", Left, Bold, Plain, Cut},
    {u"TotalJumlah", u"FooterSection", Label, 6000, 100, 1300, 240, u"", Right, Bold, Plain, Cut},
    {u"Metode1Label", u"FooterSection", Label, 0, MethodTop, 5900, 240, u"", Left, Regular, Plain, Cut},
    {u"Metode1Jumlah", u"FooterSection", Label, 6000, MethodTop, 1300, 240, u"", Right, Regular, Plain, Cut},
    {u"Metode2Label", u"FooterSection", Label, 0, MethodTop + 250, 5900, 240, u"", Left, Regular, Plain, Cut},
    {u"Metode2Jumlah", u"FooterSection", Label, 6000, MethodTop + 250, 1300, 240, u"", Right, Regular, Plain, Cut},
    {u"Metode3Label", u"FooterSection", Label, 0, MethodTop + 500, 5900, 240, u"", Left, Regular, Plain, Cut},
    {u"Metode3Jumlah", u"FooterSection", Label, 6000, MethodTop + 500, 1300, 240, u"", Right, Regular, Plain, Cut},
    {u"Metode4Label", u"FooterSection", Label, 0, MethodTop + 750, 5900, 240, u"", Left, Regular, Plain, Cut},
    {u"Metode4Jumlah", u"FooterSection", Label, 6000, MethodTop + 750, 1300, 240, u"", Right, Regular, Plain, Cut},
    {u"Metode5Label", u"FooterSection", Label, 0, MethodTop + 1000, 5900, 240, u"", Left, Regular, Plain, Cut},
    {u"Metode5Jumlah", u"FooterSection", Label, 6000, MethodTop + 1000, 1300, 240, u"", Right, Regular, Plain, Cut},
    {u"Metode6Label", u"FooterSection", Label, 0, MethodTop + 1250, 5900, 240, u"", Left, Regular, Plain, Cut},
    {u"Metode6Jumlah", u"FooterSection", Label, 6000, MethodTop + 1250, 1300, 240, u"", Right, Regular, Plain, Cut},
    {u"KasLabel", u"FooterSection", Label, 0, CashTop, Width, 720, u"", Left, Bold, Plain, Cut},
}};

constexpr ReportLayout Layout{
    HotelPage::settings(u"LaporanShiftReport", u"Laporan Shift", u"Laporan Shift", 8000),
    Sections,
    Controls,
};

// The locale is fixed, so the page prints the same amounts whatever the desk's settings; it is
// built once, at the first call.
QString rupiah(Amount amount)
{
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return FormatAmount(amount, indonesian);
}

RowSet paymentRows(const std::vector<ShiftPayment> &payments)
{
    using Kind = DbValue::Kind;
    // Every column is text, the amount included, since rupiah() has already formatted it. The
    // values appended below must keep this column order.
    RowSet rows({{QStringLiteral("waktu"), Kind::Text},
                 {QStringLiteral("tagihan"), Kind::Text},
                 {QStringLiteral("namatamu"), Kind::Text},
                 {QStringLiteral("metode"), Kind::Text},
                 {QStringLiteral("jumlah"), Kind::Text},
                 {QStringLiteral("referensi"), Kind::Text}});
    // One row per payment, in the order the caller gave; nothing is sorted or merged here.
    for (const ShiftPayment &payment : payments)
        rows.appendRow({payment.time, payment.identityCard + QStringLiteral(" / ") + payment.checkOutDate,
                        payment.guest, paymentMethodName(payment.method), rupiah(payment.amount), payment.reference});
    return rows;
}

}  // namespace

// The layout has static storage, so the reference stays valid for the whole run.
const ReportLayout &shiftPageLayout()
{
    return Layout;
}

QString paymentMethodName(const QString &method)
{
    static const QHash<QString, QString> names{{QStringLiteral("tunai"), QStringLiteral("Tunai")},
                                               {QStringLiteral("debit"), QStringLiteral("Debit")},
                                               {QStringLiteral("kredit"), QStringLiteral("Kartu Kredit")},
                                               {QStringLiteral("transfer"), QStringLiteral("Transfer")},
                                               {QStringLiteral("qris"), QStringLiteral("QRIS")},
                                               {QStringLiteral("lainnya"), QStringLiteral("Lainnya")}};
    // A method missing from the table is shown under its database name rather than as a blank.
    return names.value(method, method);
}

// Builds the renderer from the payment rows first, then sets the captions on it and returns it by
// value. Adding up the amounts can throw Failure 6, in which case no page is returned.
ReportRenderer shiftPage(const Shift &shift, const std::vector<ShiftPayment> &payments)
{
    ReportRenderer page(Layout, paymentRows(payments));
    // The three names go in through one arg() call, which replaces them in a single pass, so a
    // "%1" inside a clerk's or desk's name is not taken for a placeholder.
    page.setCaption(
        u"HeaderSection", u"ShiftLabel",
        QStringLiteral("Shift %1 \u2014 Kasir: %2 \u2014 Meja: %3").arg(shift.id).arg(shift.clerk, shift.desk));
    page.setCaption(u"HeaderSection", u"DibukaLabel",
                    QStringLiteral("Dibuka: %1 oleh %2").arg(shift.opened, shift.account));
    page.setCaption(u"HeaderSection", u"DitutupLabel",
                    shift.closed ? QStringLiteral("Ditutup: %1 oleh %2").arg(*shift.closed, shift.closingAccount)
                                 : QStringLiteral("Ditutup: belum (shift masih terbuka)"));
    page.setCaption(u"HeaderSection", u"KasAwalLabel", QStringLiteral("Kas awal: ") + rupiah(shift.openingCash));
    // Sums the payments directly, reversals included as negative amounts, and not from the method
    // lines below.
    Amount total;
    for (const ShiftPayment &payment : payments)
        total += payment.amount;
    page.setCaption(u"FooterSection", u"TotalJumlah", rupiah(total));
    const std::vector<MethodTotal> totals = methodTotals(payments);
    // Methods without payments are left out of totals, so the lines close up: a shift with only
    // tunai and qris fills Metode1 and Metode2, and the other four pairs keep their empty
    // captions. The second bound keeps the loop to label pairs that exist.
    for (std::size_t line = 0; line < totals.size() && line < std::size_t(MethodLines); ++line) {
        const QString number = QString::number(line + 1);
        page.setCaption(u"FooterSection", QStringLiteral("Metode%1Label").arg(number),
                        QStringLiteral("%1 (%2 pembayaran)")
                            .arg(paymentMethodName(totals[line].method))
                            .arg(totals[line].payments));
        page.setCaption(u"FooterSection", QStringLiteral("Metode%1Jumlah").arg(number), rupiah(totals[line].total));
    }
    // A closed shift prints the expected cash stored with it, so that the figure agrees with the
    // stored difference. An open one is worked out from the payments so far: 500.000 at opening,
    // 300.000 taken in cash and a reversal of 50.000 give 750.000.
    const Amount expected = shift.closed ? shift.expectedCash : expectedCash(shift.openingCash, payments);
    // The counted cash and the difference have meaning only after closing, so an open shift prints
    // the expected cash alone. With 750.000 expected and 745.000 counted, the difference is 5.000
    // below zero.
    QString cash = QStringLiteral("Kas seharusnya: ") + rupiah(expected);
    if (shift.closed)
        cash += QStringLiteral("    Kas dihitung: %1    Selisih: %2")
                    .arg(rupiah(shift.countedCash), rupiah(shift.difference));
    page.setCaption(u"FooterSection", u"KasLabel", cash);
    return page;
}
