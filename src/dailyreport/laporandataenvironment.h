#pragma once

#include "db/connection.h"
#include "db/rowset.h"
#include "entry/entrystatements.h"
#include "failure/failure.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>

class DatabaseWorker;
class QObject;

// The data source of the daily income report. It owns a connection of its
// own to the data source "wisnara", HotelConnection, apart from the entry
// window's, so the procedure runs in a session of its own. HotelConnection
// belongs to a database worker ("LaporanWorker"): every statement of the
// report, its seals and its day's close goes through that worker, so that
// the report's windows never wait for the server. One exists for the whole
// run, created at the first opening of the report.
class LaporanDataEnvironment
{
public:
    // workerParent: the object the worker is a child of (it answers on that
    // object's thread); the environment deletes the worker when it goes.
    explicit LaporanDataEnvironment(QObject *workerParent);
    ~LaporanDataEnvironment();
    LaporanDataEnvironment(const LaporanDataEnvironment &) = delete;
    LaporanDataEnvironment &operator=(const LaporanDataEnvironment &) = delete;

    // How many of a day's rows are answered before the rest is read: the
    // report's first pages (a page holds about 40).
    static constexpr std::size_t FirstBlockRows = 256;

    // What TagihanViewCommand answers: the failure or none, and whether
    // rsTagihanViewCommand now holds the whole day or its first rows only.
    using Answered = std::function<void(const std::optional<Failure> &failure, bool whole)>;

    // Asks the worker to run tagihan_select for one check-out day (the date
    // only, no time of day), HotelConnection opened first if it is not open
    // yet (openWindowConnection: its time-outs; it then stays open). Its
    // answers come on the window's thread: for a day of more than
    // FirstBlockRows bills, first those rows (whole false), as soon as they
    // are read; then the whole day (whole true), or a failure (the data
    // source's number and text). With each answer the rows of an earlier
    // answer are let go and the new ones kept in rsTagihanViewCommand (none
    // after a failure).
    void TagihanViewCommand(QDate checkout, Answered answered);

    // HotelConnection's worker. Its requests get HotelConnection; they open
    // it first with openedWindowConnection.
    DatabaseWorker &worker() const { return *m_worker; }

    // The rows of the last answer: one row per bill of the day (or of its
    // first bills), in the report's order, with the columns no, noktp,
    // namatamu, kamar, tarif, lamainap, tagihan (found by name). Empty before
    // the first run or after a failed one.
    const RowSet &rsTagihanViewCommand() const { return m_rsTagihanViewCommand; }

private:
    std::unique_ptr<DatabaseWorker> m_worker;  // owns HotelConnection
    RowSet m_rsTagihanViewCommand;
};
