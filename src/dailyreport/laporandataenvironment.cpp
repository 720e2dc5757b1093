/*
 * Reads a day's bills through a database worker: one lambda queries on the worker's connection and
 * gives parts, the other stores each part before calling the caller back.
 */
#include "dailyreport/laporandataenvironment.h"

#include "db/desk.h"
#include "dbworker/databaseworker.h"

namespace {

// One answer of TagihanViewCommand.
struct TagihanRows
{
    RowSet rows;
    bool whole = false;
};

}  // namespace

LaporanDataEnvironment::LaporanDataEnvironment(QObject *workerParent)
    : m_worker(std::make_unique<DatabaseWorker>(workerParent))
{
    m_worker->setObjectName(QStringLiteral("LaporanWorker"));
}

// Defined here because unique_ptr needs the complete DatabaseWorker to delete it, and the header
// only forward-declares it.
LaporanDataEnvironment::~LaporanDataEnvironment() = default;

void LaporanDataEnvironment::TagihanViewCommand(QDate checkout, Answered answered)
{
    m_worker->askInParts<TagihanRows>(
        [checkout](Connection &connection, const auto &give) {
            const FirstRows first{FirstBlockRows, [&](const RowSet &rows) { give(TagihanRows{rows, false}); }};
            // Repeats the first block: a day of 300 bills gives 256 rows, then all 300.
            give(TagihanRows{tagihanSelect(openedWindowConnection(connection), checkout, first), true});
        },
        [this, answered = std::move(answered)](Caught<TagihanRows> part) {
            m_rsTagihanViewCommand = RowSet();
            // A failure is also a final answer, so it is reported as whole.
            bool whole = true;
            if (!part.failure()) {
                TagihanRows rows = part.take();
                m_rsTagihanViewCommand = std::move(rows.rows);
                whole = rows.whole;
            }
            answered(part.failure(), whole);
        });
}
