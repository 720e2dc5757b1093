/*
 * Reads and records payments through a connection and turns the rows into plain structs, with days
 * bound as SQL dates. Nulls mostly become empty texts or zero, but an unknown bill amount and an
 * undeclared desk stay apart as empty optionals. A payment goes out through addPayment after
 * selectBillPayments has shown what the bill still owes. For a whole day, the result of
 * selectOwedBills goes to unpaidBillsOf to be summed and on to unpaidBillsText for the sentence.
 * The list of methods here also fixes the order of their captions.
 */
#include "payments/paymentstatements.h"

#include "conversions/conversions.h"
#include "db/undoneagain.h"

#include <QCoreApplication>

namespace {

// The six places are filled by position, in the order addPayment binds them.
const QString AddPaymentCall = QStringLiteral("{ CALL bayar_tambah(?, ?, ?, ?, ?, ?) }");

// The left join keeps a bill whose room is not found, so the bill is still returned, without a
// rate. The payments are summed in a subquery of their own, and coalesce makes the sum 0 rather
// than null for a bill nobody has paid on.
const QString BillPaymentsStatement = QStringLiteral(
    "select bill.namatamu, pajak_dibayar_tamu(kamar.tarif * bill.lamainap, bill.tanggalcekout) as tagihan, "
    "(select coalesce(sum(jumlah), 0) from pembayaran "
    "where pembayaran.noktp = bill.noktp and pembayaran.tanggalcekout = bill.tanggalcekout) as dibayar "
    "from bill left join kamar on kamar.idkamar = bill.idkamar where bill.noktp = ? and bill.tanggalcekout = ?");

// Payments of the same microsecond fall back on their number, so the order is the same on every
// read.
const QString DayPaymentsStatement = QStringLiteral(
    "select date_format(waktu, '%Y-%m-%d %H:%i:%s.%f') as waktu, akun, meja, noktp, metode, jumlah, referensi, alasan "
    "from pembayaran where tanggalcekout = ? order by waktu desc, idpembayaran desc");

// The day's bills with what each still owes, those owing something: an
// open day's as their rooms price them, a closed day's as its close kept
// them (hariditutup names the close), with service and PBJT where the day's
// rates put them on top (pajak_dibayar_tamu, sql/pajak.sql). The payments are summed apart and
// joined: a subquery naming the derived table's columns fails when the
// prepared statement runs again (1054).
const QString OwedBillsStatement = QStringLiteral(
    "select hari.noktp, hari.namatamu, hari.tagihan - coalesce(dibayar.jumlah, 0) as sisa from ("
    "select bill.noktp, bill.namatamu, pajak_dibayar_tamu(kamar.tarif * bill.lamainap, bill.tanggalcekout) as tagihan "
    "from bill "
    "left join kamar on kamar.idkamar = bill.idkamar "
    "where bill.tanggalcekout = ? and not exists (select 1 from hariditutup where tanggalcekout = bill.tanggalcekout) "
    "union all "
    "select noktp, namatamu, pajak_dibayar_tamu(tagihan, tanggalcekout) from tagihanditutup "
    "where idtutuphari = (select idtutuphari from hariditutup where tanggalcekout = ?)"
    ") as hari left join ("
    "select noktp, sum(jumlah) as jumlah from pembayaran where tanggalcekout = ? group by noktp"
    ") as dibayar on dibayar.noktp = hari.noktp "
    "where hari.tagihan - coalesce(dibayar.jumlah, 0) > 0 order by hari.noktp");

}  // namespace

// The position in this list is also the position in the captions of paymentMethodCaption: a method
// added, removed or moved here needs the same change there.
const QStringList &paymentMethods()
{
    static const QStringList methods{QStringLiteral("tunai"),    QStringLiteral("debit"), QStringLiteral("kredit"),
                                     QStringLiteral("transfer"), QStringLiteral("qris"),  QStringLiteral("lainnya")};
    return methods;
}

QString paymentMethodCaption(const QString &metode)
{
    // The macro only marks the texts for the translators; the translation is looked up at each
    // call, so it follows the language then installed.
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("PaymentMethod", "Cash"),        QT_TRANSLATE_NOOP("PaymentMethod", "Debit card"),
        QT_TRANSLATE_NOOP("PaymentMethod", "Credit card"), QT_TRANSLATE_NOOP("PaymentMethod", "Transfer"),
        QT_TRANSLATE_NOOP("PaymentMethod", "QRIS"),        QT_TRANSLATE_NOOP("PaymentMethod", "Other")};
    // "kredit" is found at 2 and gives "Credit card". A name not in the list gives -1, which must
    // not reach the array, and is returned unchanged.
    const qsizetype known = paymentMethods().indexOf(metode);
    return known < 0 ? metode : QCoreApplication::translate("PaymentMethod", captions[known]);
}

// The desk is taken as the raw optional text, so that null, no desk declared, does not turn into
// an empty name.
std::vector<PaymentRecord> selectDayPayments(Connection &connection, QDate day)
{
    std::vector<PaymentRecord> payments;
    ResultSet rows = connection.query(DayPaymentsStatement, {FormatSqlDate(day)});
    while (rows.next())
        payments.push_back({NullToEmpty(rows.value(u"waktu")), NullToEmpty(rows.value(u"akun")),
                            rows.value(u"meja").text, NullToEmpty(rows.value(u"noktp")),
                            NullToEmpty(rows.value(u"metode")), NullToZero(rows.value(u"jumlah")),
                            NullToEmpty(rows.value(u"referensi")), NullToEmpty(rows.value(u"alasan"))});
    return payments;
}

qint64 addPayment(Connection &connection, const NewPayment &payment)
{
    // The call and the reading of its number are one lambda, so that sentAgainIfUndone handles
    // them as a unit and the number returned belongs to the call that was made.
    return sentAgainIfUndone([&] {
        // The amount is bound as decimal text, not in the locale's form that FormatAmount gives
        // the clerk. The result is 0 when no row comes back or its number is null.
        ResultSet rows = connection.query(AddPaymentCall,
                                          {payment.noktp, FormatSqlDate(payment.tanggalcekout), payment.metode,
                                           payment.jumlah.toDecimalText(), payment.referensi, payment.alasan});
        return rows.next() ? rows.value(u"idpembayaran").text.value_or(QString()).toLongLong() : qint64(0);
    });
}

// Not held at zero: where more was paid than the bill comes to, the result is negative. A bill of
// 1.500.000 with 500.000 paid owes 1.000.000.
std::optional<Amount> BillPayments::owed() const
{
    if (!amount)
        return std::nullopt;
    return *amount - paid;
}

// Two kinds of none: an empty result means there is no such bill, while a result with an empty
// amount is a bill that has no price.
std::optional<BillPayments> selectBillPayments(Connection &connection, const QString &noktp, QDate day)
{
    ResultSet rows = connection.query(BillPaymentsStatement, {noktp, FormatSqlDate(day)});
    if (!rows.next())
        return std::nullopt;
    const DbValue tagihan = rows.value(u"tagihan");
    return BillPayments{NullToEmpty(rows.value(u"namatamu")),
                        tagihan.isNull() ? std::nullopt : std::optional<Amount>(NullToZero(tagihan)),
                        NullToZero(rows.value(u"dibayar"))};
}

std::vector<OwedBill> selectOwedBills(Connection &connection, QDate day)
{
    const QString sqlDay = FormatSqlDate(day);
    std::vector<OwedBill> bills;
    // The same day three times: for the bills of an open day, for those kept by the close, and for
    // the payments.
    ResultSet rows = connection.query(OwedBillsStatement, {sqlDay, sqlDay, sqlDay});
    while (rows.next())
        bills.push_back(
            {NullToEmpty(rows.value(u"noktp")), NullToEmpty(rows.value(u"namatamu")), NullToZero(rows.value(u"sisa"))});
    return bills;
}

// Counts every bill it is given, without looking at what it owes; the list should hold only bills
// that owe something, as selectOwedBills returns it.
UnpaidBills unpaidBillsOf(const std::vector<OwedBill> &bills)
{
    UnpaidBills unpaid;
    for (const OwedBill &bill : bills) {
        ++unpaid.count;
        unpaid.owed += bill.owed;
    }
    return unpaid;
}

QString unpaidBillsText(const UnpaidBills &unpaid)
{
    if (unpaid.count == 0)
        return {};
    // The count goes to translate, which picks the plural form and fills in %n; the %1 is left for
    // the arg call that follows.
    return QCoreApplication::translate("UnpaidBills", "%n bill(s) of the day not fully paid: %1 is owed.", nullptr,
                                       unpaid.count)
        .arg(FormatAmount(unpaid.owed));
}
