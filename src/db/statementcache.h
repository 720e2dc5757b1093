#pragma once

// The statements of one connect, so that a text is prepared once and its
// statement run again with new values rather than prepared anew each time.
// The set goes with the connection it was prepared on: a reconnect starts an
// empty one.

#include "db/prepared.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class StatementCache
{
public:
    // Statements to be prepared on the open connection, each run taking
    // queryTimeoutSeconds at most (unset: no limit).
    StatementCache(SQLHANDLE connection, std::optional<int> queryTimeoutSeconds);
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    // The statement prepared for this text, prepared now on first use. A
    // statement whose cursor is still open is not reused: a one-off is made.
    // Throws Failure.
    Prepared &prepared(const QString &sql);
    // After its cursor is closed: the statement may run again, a one-off is
    // let go.
    void release(Prepared &statement);

private:
    SQLHANDLE m_connection;
    std::optional<int> m_queryTimeoutSeconds;
    QHash<QString, Prepared *> m_byText;
    std::vector<std::unique_ptr<Prepared>> m_owned;
};
