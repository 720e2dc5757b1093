#include "report/laporandataenvironment.h"

namespace {

const QString TagihanViewCall = QStringLiteral("{ CALL tagihan_select( ?) }");

}  // namespace

LaporanDataEnvironment::LaporanDataEnvironment() = default;
LaporanDataEnvironment::~LaporanDataEnvironment() = default;

void LaporanDataEnvironment::TagihanViewCommand(QDate checkout)
{
    if (!m_hotelConnection.isOpen())
        m_hotelConnection.open(WisnaraConnectionString,
                               Connection::Options{.loginTimeoutSeconds = 15, .queryTimeoutSeconds = 30});
    m_rsTagihanViewCommand = RowSet();
    m_rsTagihanViewCommand = m_hotelConnection.callWithDate(TagihanViewCall, checkout);
}
