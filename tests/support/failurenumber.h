#pragma once

#include "db/connection.h"
#include "failure/failure.h"

// The number of the failure a statement meets (the server's refusal, say:
// 1142 a table's right, 1044 a database's, 1227 a global one, 1370 a
// routine's), 0 when it succeeds.
inline qint64 failureOf(Connection &connection, const QString &sql, const QStringList &values = {})
{
    try {
        connection.execute(sql, values);
    } catch (const Failure &failure) {
        return failure.number();
    }
    return 0;
}
