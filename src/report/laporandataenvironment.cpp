/*
 * Calls the stored procedure tagihan_select for a checkout date on one connection, opened when
 * first needed, and either keeps the rows for the report or returns them.
 */
#include "report/laporandataenvironment.h"

#include "db/desk.h"

namespace {

const QString TagihanViewCall = QStringLiteral("{ CALL tagihan_select( ?) }");

}  // namespace

LaporanDataEnvironment::LaporanDataEnvironment() = default;
LaporanDataEnvironment::~LaporanDataEnvironment() = default;

Connection &LaporanDataEnvironment::hotelConnection()
{
    if (!m_hotelConnection.isOpen())
        openWindowConnection(m_hotelConnection);
    return m_hotelConnection;
}

void LaporanDataEnvironment::TagihanViewCommand(QDate checkout)
{
    Connection &connection = hotelConnection();
    // Emptied only once the connection is open; if the call then throws, no rows of an earlier
    // date remain.
    m_rsTagihanViewCommand = RowSet();
    m_rsTagihanViewCommand = connection.callWithDate(TagihanViewCall, checkout);
}

RowSet LaporanDataEnvironment::rowsOfDay(QDate checkout)
{
    return hotelConnection().callWithDate(TagihanViewCall, checkout);
}
