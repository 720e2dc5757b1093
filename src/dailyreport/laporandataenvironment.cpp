#include "dailyreport/laporandataenvironment.h"

#include "db/desk.h"

namespace {

const QString TagihanViewCall = QStringLiteral("{ CALL tagihan_select( ?) }");

}  // namespace

RowSet tagihanSelect(Connection &connection, QDate checkout)
{
    return connection.callWithDate(TagihanViewCall, checkout);
}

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
    m_rsTagihanViewCommand = RowSet();
    m_rsTagihanViewCommand = tagihanSelect(connection, checkout);
}
