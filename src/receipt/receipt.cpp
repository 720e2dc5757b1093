/*
 * Fetches a bill's receipt from the server, as a preview or as a recorded print, and works out
 * what is due on it. Both ways share readReceipt and differ only in the procedure called and in
 * how the call is sent. readReceipt takes the receipt's own columns from the first row, a payment
 * from each row that has one, and then the tax rates of the check-out day. Receipt's split, due
 * and owed build on one another from the stored amount, rates and payments, and are computed
 * afresh at each call.
 */
#include "receipt/receipt.h"

#include "conversions/conversions.h"
#include "db/connection.h"
#include "entry/hotelname.h"
#include "tax/taxsettings.h"

namespace {

// Both calls bind the identity-card number first, then the check-out day.
const QString PreviewCall = QStringLiteral("{ CALL kuitansi_lihat(?, ?) }");
const QString PrintCall = QStringLiteral("{ CALL kuitansi_cetak(?, ?) }");

QString textOf(const DbValue &value)
{
    return value.text.value_or(QString());
}

// The procedure's rows: the receipt's columns on each, one row per payment
// (a row with empty payment columns when there is none); then the rates of
// the bill's day.
Receipt readReceipt(Connection &connection, ResultSet rows, const BillKey &bill)
{
    Receipt receipt;
    bool first = true;
    // The receipt's columns repeat on each row, so they are read once; three payments give three
    // rows but one heading.
    while (rows.next()) {
        if (first) {
            first = false;
            // Null in a preview of a receipt that has no number yet; left unset, so it cannot pass
            // for number 0.
            const DbValue number = rows.value(u"nokuitansi");
            if (!number.isNull())
                receipt.nokuitansi = textOf(number).toLongLong();
            receipt.salinan = textOf(rows.value(u"salinan")) == QStringLiteral("1");
            receipt.waktu = textOf(rows.value(u"waktu"));
            receipt.akun = textOf(rows.value(u"akun"));
            // Only null brings in the default name.
            const DbValue hotel = rows.value(u"hotel");
            receipt.hotel = hotel.isNull() ? DefaultHotelName.toString() : textOf(hotel);
            receipt.bill = bill;
            receipt.namatamu = textOf(rows.value(u"namatamu"));
            receipt.idkamar = textOf(rows.value(u"idkamar"));
            receipt.kamar = textOf(rows.value(u"kamar"));
            const DbValue nights = rows.value(u"lamainap");
            if (!nights.isNull())
                receipt.lamainap = textOf(nights).toLongLong();
            // A null amount stays unset instead of becoming zero, since split() and the printed
            // page treat an unknown amount differently from a bill of nothing.
            const DbValue amount = rows.value(u"tagihan");
            if (!amount.isNull())
                receipt.tagihan = NullToZero(amount);
            receipt.dibayar = NullToZero(rows.value(u"dibayar"));
        }
        // A null method marks the row that stands for a bill without payments; without this test
        // the receipt would list an empty payment.
        const DbValue method = rows.value(u"metode");
        if (!method.isNull())
            receipt.payments.push_back({textOf(method), NullToZero(rows.value(u"jumlah")),
                                        textOf(rows.value(u"referensi")), textOf(rows.value(u"alasan"))});
    }
    // A second query on the same connection, made once the loop has read the procedure's rows to
    // their end.
    receipt.rates = ratesOn(taxSettings(connection), bill.tanggalcekout);
    return receipt;
}

}  // namespace

std::optional<TaxSplit> Receipt::split() const
{
    if (!tagihan)
        return std::nullopt;
    return splitAmount(*tagihan, rates);
}

Amount Receipt::due() const
{
    const std::optional<TaxSplit> parts = split();
    return parts ? parts->total() : Amount();
}

// May be negative. An unknown amount counts as zero due, so with 100.000 paid on such a bill the
// result is -100.000.
Amount Receipt::owed() const
{
    return due() - dibayar;
}

// Only reads, so it goes through query, unlike printReceipt.
Receipt previewReceipt(Connection &connection, const BillKey &bill)
{
    return readReceipt(connection, connection.query(PreviewCall, {bill.noktp, FormatSqlDate(bill.tanggalcekout)}),
                       bill);
}

Receipt printReceipt(Connection &connection, const BillKey &bill)
{
    // A print is sent once: after a lost connection it is not sent again,
    // which would record a second print the clerk never saw.
    return readReceipt(connection, connection.queryChange(PrintCall, {bill.noktp, FormatSqlDate(bill.tanggalcekout)}),
                       bill);
}

// The names are fixed in Indonesian, like the rest of the receipt's wording, and do not follow the
// language of the program's windows.
QString paymentMethodName(QStringView metode)
{
    static const std::pair<QStringView, QStringView> Names[] = {
        {u"tunai", u"Tunai"},       {u"debit", u"Kartu Debit"}, {u"kredit", u"Kartu Kredit"},
        {u"transfer", u"Transfer"}, {u"qris", u"QRIS"},         {u"lainnya", u"Lainnya"},
    };
    for (const auto &[method, name] : Names)
        if (method == metode)
            return name.toString();
    return metode.toString();
}
