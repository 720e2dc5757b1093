#pragma once

#include "db/connection.h"
#include "db/rowset.h"

#include <QDate>

// tagihan_select for one check-out day (the date only), on any connection:
// one row per bill of the day, in the report's order. Throws Failure with
// the data source's number and text.
RowSet tagihanSelect(Connection &connection, QDate checkout);

// The data source of the daily income report. It owns a connection of its
// own to the data source "wisnara", apart from the entry window's, so the
// procedure runs in a session of its own. One exists for the whole run,
// created at the first opening of the report.
class LaporanDataEnvironment
{
public:
    LaporanDataEnvironment();
    ~LaporanDataEnvironment();
    LaporanDataEnvironment(const LaporanDataEnvironment &) = delete;
    LaporanDataEnvironment &operator=(const LaporanDataEnvironment &) = delete;

    // Runs tagihan_select for one check-out day (the date only, no time of
    // day) and keeps the whole result in rsTagihanViewCommand. Opens
    // HotelConnection first if it is not open yet (openWindowConnection: its
    // time-outs); it then stays open. The rows of an earlier run are let go
    // before the call. Throws Failure with the data source's number and text.
    void TagihanViewCommand(QDate checkout);

    // HotelConnection, opened first if it is not open yet; for the report's
    // other statements (the seal of a printed day, closing the day).
    Connection &hotelConnection();

    // The rows of the last run: one row per bill of the day, in the report's
    // order, with the columns no, noktp, namatamu, kamar, tarif, lamainap,
    // tagihan (found by name). Empty before the first run or after a failed one.
    const RowSet &rsTagihanViewCommand() const { return m_rsTagihanViewCommand; }

private:
    Connection m_hotelConnection;  // HotelConnection
    RowSet m_rsTagihanViewCommand;
};
