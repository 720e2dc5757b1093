// The statements of one connect (see statementcache.h).
#include "db/statementcache.h"

StatementCache::StatementCache(SQLHANDLE connection, std::optional<int> queryTimeoutSeconds)
    : m_connection(connection)
    , m_queryTimeoutSeconds(queryTimeoutSeconds)
{}

Prepared &StatementCache::prepared(const QString &sql)
{
    Prepared *existing = m_byText.value(sql);
    if (existing && !existing->busy)
        return *existing;
    auto fresh = std::make_unique<Prepared>(m_connection, sql, m_queryTimeoutSeconds);
    // While the statement of this text is busy, m_byText keeps pointing at it and the new one
    // stays uncached, so release() drops it.
    if (!existing) {
        fresh->cached = true;
        m_byText.insert(sql, fresh.get());
    }
    m_owned.push_back(std::move(fresh));
    return *m_owned.back();
}

void StatementCache::release(Prepared &statement)
{
    statement.busy = false;
    // This destroys a one-off, so the caller's reference to it must not be used afterwards.
    if (!statement.cached)
        std::erase_if(m_owned, [&](const auto &one) { return one.get() == &statement; });
}
