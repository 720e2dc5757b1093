#include "report/laporandataenvironment.h"

namespace {

const QString TagihanViewCall = QStringLiteral("{ CALL tagihan_select( ?) }");

}  // namespace

LaporanDataEnvironment::LaporanDataEnvironment() = default;
LaporanDataEnvironment::~LaporanDataEnvironment() = default;

Connection &LaporanDataEnvironment::HotelConnection()
{
    if (!m_hotelConnection.isOpen())
        m_hotelConnection.open(WisnaraConnectionString,
                               Connection::Options{.loginTimeoutSeconds = 15, .queryTimeoutSeconds = 30});
    return m_hotelConnection;
}

void LaporanDataEnvironment::TagihanViewCommand(QDate checkout)
{
    Connection &connection = HotelConnection();
    m_rsTagihanViewCommand = RowSet();
    m_rsTagihanViewCommand = connection.callWithDate(TagihanViewCall, checkout);
}

RowSet LaporanDataEnvironment::TagihanRowsOfDay(QDate checkout)
{
    return HotelConnection().callWithDate(TagihanViewCall, checkout);
}
