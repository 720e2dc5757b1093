// MariaDB's own numbers and statements (see mariadb.h).
#include "db/mariadb.h"

#include "db/connection.h"

bool isLostConnection(const Failure &failure)
{
    switch (failure.number()) {
    case FailureNumber::NoServerAtSocket:
    case FailureNumber::NoServerAtAddress:
    case FailureNumber::ServerGoneAway:
    case FailureNumber::LostDuringStatement:
    case FailureNumber::TlsFailed:
    case FailureNumber::ConnectionKilled:
    case FailureNumber::ConnectionNotOpen: return true;
    case FailureNumber::ClusterNotReady: return false;
    default: return failure.sqlState().startsWith(QLatin1String("08"));  // ODBC's connection failures
    }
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
