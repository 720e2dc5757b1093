// MariaDB's own numbers and statements (see mariadb.h).
#include "db/mariadb.h"

#include "db/connection.h"

namespace {
constexpr qint64 ServerHasGoneAway = 2006;       // the connector's CR_SERVER_GONE_ERROR
constexpr qint64 LostDuringQuery = 2013;         // the connector's CR_SERVER_LOST
constexpr qint64 KilledByServerShutdown = 1927;  // the server's ER_CONNECTION_KILLED
}  // namespace

bool isLostConnection(const Failure &failure)
{
    return failure.sqlState().startsWith(QLatin1String("08")) || failure.number() == ServerHasGoneAway
           || failure.number() == LostDuringQuery || failure.number() == KilledByServerShutdown;
}

std::optional<Failure> firstServerWarning(Connection &connection)
{
    // The driver does not pass the server's warnings on: ask the server.
    ResultSet warnings = connection.query(QStringLiteral("show warnings"), {});
    if (!warnings.next())
        return std::nullopt;
    return Failure(warnings.value(u"Code").text.value_or(QStringLiteral("0")).toLongLong(),
                   warnings.value(u"Message").text.value_or(QString()));
}
