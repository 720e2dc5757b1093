// Signing a clerk in and out of a shift (see shiftsignin.h).
#include "shift/shiftsignin.h"

#include "db/connection.h"
#include "db/desk.h"
#include "failure/failure.h"
#include "shift/shiftstatements.h"

namespace {

QString accountName(Connection &connection)
{
    ResultSet rows = connection.query(QStringLiteral("select substring_index(user(), '@', 1) as akun"), {});
    return rows.next() ? rows.value(u"akun").text.value_or(QString()) : QString();
}

// Back on the desk's account after a refusal, which is what the clerk
// hears; a desk that cannot be reached then is met by the next statement.
void backToDesk(Connection &connection)
{
    try {
        openWindowConnection(connection);
    } catch (const Failure &) {
        return;
    }
}

}  // namespace

Shift signInForShift(Connection &connection, const QString &account, QString &password, Amount openingCash)
{
    try {
        // The desk's own account again, whatever the connection was (a
        // clerk's lost one, or one signed in still).
        openWindowConnection(connection);
        const QString ticket = signInTicket(connection);
        const QString deskName = accountName(connection);
        openClerkConnection(connection, account, password);
        if (std::optional<Shift> open = openShiftOfClerk(connection); open && open->desk == deskName)
            return *open;
        const qint64 id = openShift(connection, ticket, openingCash);
        if (std::optional<Shift> opened = readShift(connection, id))
            return *opened;
        throw Failure(FailureNumber::WithoutDescription, QStringLiteral("The opened shift cannot be read"));
    } catch (const Failure &) {
        password.fill(QChar(0));
        password.clear();
        backToDesk(connection);
        throw;
    }
}

Shift closeShiftAndReturnToDesk(Connection &connection, Amount countedCash)
{
    try {
        Shift closed = closeShift(connection, countedCash);
        openWindowConnection(connection);
        return closed;
    } catch (const Failure &failure) {
        if (failure.number() == FailureNumber::NoOpenShift)
            backToDesk(connection);
        throw;
    }
}

bool hotelHasShiftClerks(Connection &connection)
{
    ResultSet rows = connection.query(QStringLiteral("select shift_ada_kasir() as ada"), {});
    return rows.next() && rows.value(u"ada").text.value_or(QString()) == u"1";
}
