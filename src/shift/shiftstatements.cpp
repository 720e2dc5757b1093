// The shifts' statements (see shiftstatements.h).
#include "shift/shiftstatements.h"

#include "db/connection.h"
#include "failure/failure.h"

namespace {

const QString SignInTicket = QStringLiteral("{ CALL shift_tiket() }");
const QString OpenShift = QStringLiteral("{ CALL shift_buka(?, ?) }");
const QString CloseShift = QStringLiteral("{ CALL shift_tutup(?) }");
// Defined before the statements built from it, since constants of one file are initialized in
// their order here. The trailing blank lets a clause follow directly.
const QString ShiftColumns = QStringLiteral(
    "select idshift, meja, kasir, akun, date_format(dibuka, '%Y-%m-%d %H:%i:%s') as dibuka, kasawal, "
    "date_format(ditutup, '%Y-%m-%d %H:%i:%s') as ditutup, kasdihitung, kasseharusnya, selisih, akuntutup "
    "from shift ");
const QString ShiftById = ShiftColumns + QStringLiteral("where idshift = ?");
// The clerk is the part of the connection's own user before the "@", so the result depends on
// whose account the connection is signed in with.
const QString OpenShiftOfClerk = ShiftColumns
                                 + QStringLiteral("where kasir = substring_index(user(), '@', 1) and ditutup is null");
const QString LatestShifts = ShiftColumns + QStringLiteral("order by idshift desc limit 200");
// The left join keeps a payment whose bill is not found; its guest then reads as an empty text.
const QString ShiftPayments = QStringLiteral(
    "select date_format(p.waktu, '%Y-%m-%d %H:%i:%s') as waktu, p.noktp, p.tanggalcekout, b.namatamu, p.metode, "
    "p.jumlah, p.referensi from pembayaran p "
    "left join bill b on b.noktp = p.noktp and b.tanggalcekout = p.tanggalcekout "
    "where p.idshift = ? order by p.idpembayaran");

QString textOf(const DbValue &value)
{
    return value.text.value_or(QString());
}

// Null gives a default Amount, so the amount alone does not tell a missing value from a default
// one; for a shift, its closing time does.
Amount amountOf(const DbValue &value)
{
    return value.isNull() ? Amount() : Amount::fromDecimalText(*value.text);
}

// The field of the one row a procedure answers with, the rest read to their
// end so that the connection is free for the next statement.
QString onlyField(ResultSet rows, QStringView column)
{
    if (!rows.next())
        throw Failure(FailureNumber::WithoutDescription, QStringLiteral("The server answered with no row"));
    // Taken before the loop below, which moves past the row it belongs to.
    QString field = textOf(rows.value(column));
    while (rows.next()) {}
    return field;
}

// Columns are looked up by name, so every statement passed here must select all of ShiftColumns;
// the order of the rows is kept.
std::vector<Shift> shiftsOf(ResultSet rows)
{
    std::vector<Shift> shifts;
    while (rows.next()) {
        Shift shift;
        shift.id = textOf(rows.value(u"idshift")).toLongLong();
        shift.desk = textOf(rows.value(u"meja"));
        shift.clerk = textOf(rows.value(u"kasir"));
        shift.account = textOf(rows.value(u"akun"));
        shift.opened = textOf(rows.value(u"dibuka"));
        shift.openingCash = amountOf(rows.value(u"kasawal"));
        // Kept optional, unlike the other texts: no value marks a shift still open.
        shift.closed = rows.value(u"ditutup").text;
        shift.countedCash = amountOf(rows.value(u"kasdihitung"));
        shift.expectedCash = amountOf(rows.value(u"kasseharusnya"));
        shift.difference = amountOf(rows.value(u"selisih"));
        shift.closingAccount = textOf(rows.value(u"akuntutup"));
        shifts.push_back(shift);
    }
    return shifts;
}

// Takes the first row and ignores others; no row is an ordinary answer here, not a Failure as in
// onlyField().
std::optional<Shift> onlyShift(std::vector<Shift> shifts)
{
    if (shifts.empty())
        return std::nullopt;
    return shifts.front();
}

}  // namespace

QString signInTicket(Connection &desk)
{
    return onlyField(desk.query(SignInTicket, {}), u"kode");
}

// The amount is bound as decimal text, the counterpart of how amountOf() reads one, and so does
// not pass through a floating-point number.
qint64 openShift(Connection &clerk, const QString &ticket, Amount openingCash)
{
    return onlyField(clerk.query(OpenShift, {ticket, openingCash.toDecimalText()}), u"idshift").toLongLong();
}

Shift closeShift(Connection &clerk, Amount countedCash)
{
    // The procedure answers only with the number, so the shift is read again for its closing
    // figures. onlyField() has read the answer to its end by then, leaving the connection free for
    // that second statement.
    const qint64 id = onlyField(clerk.query(CloseShift, {countedCash.toDecimalText()}), u"idshift").toLongLong();
    std::optional<Shift> closed = readShift(clerk, id);
    if (!closed)
        throw Failure(FailureNumber::WithoutDescription, QStringLiteral("The closed shift cannot be read"));
    return *closed;
}

std::optional<Shift> openShiftOfClerk(Connection &clerk)
{
    return onlyShift(shiftsOf(clerk.query(OpenShiftOfClerk, {})));
}

std::optional<Shift> readShift(Connection &connection, qint64 id)
{
    return onlyShift(shiftsOf(connection.query(ShiftById, {QString::number(id)})));
}

std::vector<Shift> readLatestShifts(Connection &connection)
{
    return shiftsOf(connection.query(LatestShifts, {}));
}

std::vector<ShiftPayment> readShiftPayments(Connection &connection, qint64 id)
{
    std::vector<ShiftPayment> payments;
    ResultSet rows = connection.query(ShiftPayments, {QString::number(id)});
    // The braces fill ShiftPayment by position, and all but the amount are texts: two swapped
    // entries would still compile. Keep this order the same as the struct's.
    while (rows.next())
        payments.push_back({textOf(rows.value(u"waktu")), textOf(rows.value(u"noktp")),
                            textOf(rows.value(u"tanggalcekout")), textOf(rows.value(u"namatamu")),
                            textOf(rows.value(u"metode")), amountOf(rows.value(u"jumlah")),
                            textOf(rows.value(u"referensi"))});
    return payments;
}
