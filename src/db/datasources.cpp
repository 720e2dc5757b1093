/*
 * Asks unixODBC about its configured data sources: one function walks the driver manager's list
 * until a name matches, the other writes and removes a scratch file to make cached values be read
 * anew. They share no state.
 */
#include "db/datasources.h"

#include "db/odbchandle.h"

#include <QFile>

#include <odbcinst.h>

bool dataSourceDefined(const QString &name)
{
    const OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          environment);
    // A data source's name is at most SQL_MAX_DSN_LENGTH characters; its
    // description is not needed, and a longer one is cut with a warning.
    SQLWCHAR found[SQL_MAX_DSN_LENGTH + 1];
    SQLWCHAR description[256];
    SQLSMALLINT foundLength = 0;
    SQLSMALLINT descriptionLength = 0;
    // The first call starts the list and every later one moves on by one entry, until SQL_NO_DATA
    // ends it.
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        const SQLRETURN rc = SQLDataSourcesW(environment.get(), direction, found, SQL_MAX_DSN_LENGTH + 1, &foundLength,
                                             description, 256, &descriptionLength);
        if (rc == SQL_NO_DATA)
            return false;
        check(rc, environment);
        // The reported length can exceed what fitted into the buffer, so it is held between 0 and
        // the buffer's text length.
        const auto length = qBound(qsizetype(0), qsizetype(foundLength), qsizetype(SQL_MAX_DSN_LENGTH));
        if (fromSqlWide(found, length).compare(name, Qt::CaseInsensitive) == 0)
            return true;
        direction = SQL_FETCH_NEXT;
    }
}

void forgetReadDataSourceValues(const QString &scratchFolder)
{
    const QString scratch = scratchFolder + QStringLiteral("/.frontdesk-scratch.ini");
    const bool written = SQLWritePrivateProfileString("frontdesk", "scratch", "1",
                                                      QFile::encodeName(scratch).constData());
    // Removed before the result is looked at, so that a failed write leaves no scratch file behind
    // either.
    QFile::remove(scratch);
    if (!written)
        throw Failure::fileAccess(scratch, QStringLiteral("unixODBC could not write it"));
}
