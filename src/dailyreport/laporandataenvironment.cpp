/*
 * Runs the bill query of one check-out day on a worker's connection and hands the outcome back
 * through a callback.
 */
#include "dailyreport/laporandataenvironment.h"

#include "db/desk.h"
#include "dbworker/databaseworker.h"

namespace {

const QString TagihanViewCall = QStringLiteral("{ CALL tagihan_select( ?) }");

}  // namespace

RowSet tagihanSelect(Connection &connection, QDate checkout)
{
    return connection.callWithDate(TagihanViewCall, checkout);
}

LaporanDataEnvironment::LaporanDataEnvironment(QObject *workerParent)
    : m_worker(std::make_unique<DatabaseWorker>(workerParent))
{
    m_worker->setObjectName(QStringLiteral("LaporanWorker"));
}

LaporanDataEnvironment::~LaporanDataEnvironment() = default;

void LaporanDataEnvironment::TagihanViewCommand(QDate checkout, Answered answered)
{
    m_worker->ask(
        [checkout](Connection &connection) { return tagihanSelect(openedWindowConnection(connection), checkout); },
        [this, answered = std::move(answered)](Caught<RowSet> rows) {
            // The old rows go before the failure is looked at, so a failed run leaves an empty
            // set, and answered comes last, when the new rows can already be read.
            m_rsTagihanViewCommand = RowSet();
            if (!rows.failure())
                m_rsTagihanViewCommand = rows.take();
            answered(rows.failure());
        });
}
