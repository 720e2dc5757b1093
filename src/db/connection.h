#pragma once

#include "db/rowset.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

class ResultSet;

// The data source that holds everything the program reads and writes; both
// windows' connections open it, with no user name or password of their own.
inline const QString WisnaraConnectionString = QStringLiteral("DSN=wisnara");

// How a Connection connects (Connection::Options).
struct ConnectionOptions
{
    // The connect's wait for the server, also for its greeting (the
    // driver's CONN_TIMEOUT: the login time-out alone does not end the
    // wait for a server that accepted the socket but hangs). Unset: the
    // driver's default, which waits for a hung server without end.
    std::optional<int> loginTimeoutSeconds;
    // A statement's limit: the driver's wait for any answer of the
    // server (READ_TIMEOUT, WRITE_TIMEOUT), after which the connection
    // counts as lost (2013), whether the server hangs, the link dropped
    // or the statement runs long. Also asked as ODBC's query time-out,
    // which Connector/ODBC 3.1.15 declines (01S02, no limit). Unset: no
    // limit.
    std::optional<int> queryTimeoutSeconds;
    // The desk this program declares to the server, e.g. thisDesk():
    // right after every connect (the first and each reconnect) it runs
    // "set @frontdesk_desk = ?" with this text, which the bills' trail
    // records beside the account. Unset: nothing is declared.
    std::optional<QString> desk;
    // For a connection string that holds a password (a clerk's
    // sign-in): the string is wiped and forgotten once connected, so
    // the connection is never made again by itself; once lost it stays
    // closed (3709) until it is opened anew.
    bool forgetsConnectionString = false;
};

// One ODBC connection (unixODBC C API). Every failure throws Failure carrying
// the data source's native error number, SQLSTATE and text. Statements are
// prepared once per text and kept for the connection's life; values are
// always bound as parameters, never spliced into the statement text.
class Connection
{
public:
    using Options = ConnectionOptions;

    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens e.g. WisnaraConnectionString with no user name or password of its own.
    void open(const QString &connectionString, Options options = {});
    bool isOpen() const;

    // Runs an insert, update or delete whose '?' markers take textValues in
    // order, bound as text. Returns the number of rows it changed. A statement
    // that the driver reports done with a warning but that changed no row
    // throws that warning as a failure.
    qint64 execute(const QString &sql, const QStringList &textValues);

    // Runs an insert that must write a row. One that the data source reports
    // done but that wrote nothing throws the database's first warning for it
    // (e.g. a duplicate key ignored), or a failure saying so.
    void insert(const QString &sql, const QStringList &textValues);
    // The same with values that may be Null (std::nullopt binds Null).
    void insert(const QString &sql, std::span<const std::optional<QString>> values);

    // Runs a select the same way; its rows are read forward through the
    // returned cursor, which must be let go before the next statement.
    ResultSet query(const QString &sql, const QStringList &textValues);

    // Runs a call of a procedure that writes and answers with rows (e.g.
    // "{ CALL kuitansi_cetak(?, ?) }"): sent exactly once, as execute sends
    // a change (never again after a lost connection, which the failure then
    // says), its rows read as query's.
    ResultSet queryChange(const QString &sql, const QStringList &textValues);

    // Calls a procedure whose only marker is a date, e.g.
    // "{ CALL tagihan_select( ?) }", and keeps its first result whole on the
    // client; further results are drained so the connection is free again.
    // firstRows, when given, gets the first rows while the rest is read.
    RowSet callWithDate(const QString &callText, QDate date, const FirstRows &firstRows = {});

    struct Private;

private:
    std::unique_ptr<Private> d;
};

// A forward-only cursor over the rows of one select. Rows are fetched in
// blocks into buffers bound to the columns (ODBC row arrays), as UTF-8 text:
// exact decimals, dates as "2012-10-29". A result with a column whose values
// can be long (a long text, a blob) is read row by row instead, each field
// whole through SQLGetData.
class ResultSet
{
public:
    ResultSet(ResultSet &&) noexcept;
    ResultSet &operator=(ResultSet &&) = delete;
    ~ResultSet();  // closes the cursor

    // Moves to the next row; false at the end (the cursor is then closed).
    // Throws Failure 5004 when the connection the rows came from has closed
    // meanwhile (a reconnect, another open(), the Connection's end).
    bool next();
    // Index of the column of that name (without regard to case), or -1.
    int columnIndex(QStringView name) const;
    // A field of the current row; throws Failure for an unknown column.
    DbValue value(int column) const;
    DbValue value(QStringView name) const;
    // The same field as the UTF-8 bytes the data source sent, std::nullopt
    // for Null, without making a QString: valid until the next call of
    // next() (also if the connection closes meanwhile).
    std::optional<QByteArrayView> utf8(int column) const;
    DbValue::Kind kind(int column) const;  // of a known column

private:
    friend class Connection;
    struct Cursor;
    explicit ResultSet(std::unique_ptr<Cursor> cursor);
    std::unique_ptr<Cursor> m_cursor;
};
