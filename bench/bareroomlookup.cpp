/*
 * Looks up one room by its code with a statement prepared in the constructor and executed again by
 * each lookUp. The code and the fetched texts live in members, which the calls reuse.
 */
#include "bareroomlookup.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr char RoomLookupStatement[] = "select kamar , tarif from kamar where idkamar = ?";

SQLCHAR *text(const char *value)
{
    return reinterpret_cast<SQLCHAR *>(const_cast<char *>(value));
}

}  // namespace

BareRoomLookup::BareRoomLookup()
{
    m_odbc.check(SQLPrepare(m_odbc.statement(), text(RoomLookupStatement), SQL_NTS));
}

bool BareRoomLookup::lookUp(const QByteArray &code)
{
    // No terminator is needed, because the length goes along: "101" is bound with length 3.
    m_codeLength = std::min<SQLLEN>(code.size(), sizeof m_code);
    std::memcpy(m_code, code.constData(), std::size_t(m_codeLength));
    const SQLHSTMT statement = m_odbc.statement();
    // The driver reads the buffer and the length through these addresses at SQLExecute, so both
    // must still exist then.
    m_odbc.check(SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, sizeof m_code, 0, m_code,
                                  sizeof m_code, &m_codeLength));
    m_odbc.check(SQLExecute(statement));
    const SQLRETURN fetched = SQLFetch(statement);
    // No row is an ordinary answer; a failed fetch counts as found here and throws in the check
    // below.
    const bool found = fetched != SQL_NO_DATA;
    if (found) {
        m_odbc.check(fetched);
        SQLLEN nameLength = 0, rateLength = 0;
        m_odbc.check(SQLGetData(statement, 1, SQL_C_CHAR, m_name, sizeof m_name, &nameLength));
        m_odbc.check(SQLGetData(statement, 2, SQL_C_CHAR, m_rate, sizeof m_rate, &rateLength));
    }
    // Needed after a miss too: an open cursor would make the next SQLExecute fail. The prepared
    // statement survives.
    m_odbc.check(SQLFreeStmt(statement, SQL_CLOSE));
    return found;
}
