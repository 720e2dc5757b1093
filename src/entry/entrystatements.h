#pragma once

#include "db/connection.h"
#include "money/amount.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The entry window's statements, each behind a small function that binds
// plain values and returns plain values; the handlers call these and never
// hold SQL of their own. Every function throws Failure when the database
// refuses the statement or the connection is lost.

// A bill as the clerk's fields hold it. The pair (noktp, tanggalcekout)
// identifies it; the nights go to the database as the text typed.
struct BillFields
{
    QString noktp;
    QDate tanggalcekout;
    QString namatamu;
    QString idkamar;
    QString lamainap;
};

// What identifies a bill: its identity-card number and check-out day.
struct BillKey
{
    QString noktp;
    QDate tanggalcekout;

    bool operator==(const BillKey &other) const { return noktp == other.noktp && tanggalcekout == other.tanggalcekout; }
};

// A stored bill as its row holds it, Null read as the empty text.
struct StoredBill
{
    QString namatamu;
    QString idkamar;
    QString lamainap;
};

// A room as the lookup shows it: Null name as the empty text, Null rate as
// no rate; a retired room (it takes no new bills) with the day it was
// retired.
struct Room
{
    QString name;
    std::optional<Amount> rate;
    std::optional<QDate> retiredSince;
};

// A guest's earlier stays under one identity-card number: how many, and
// the latest few (newest first), each its name, check-out day and room code.
struct GuestStays
{
    struct Stay
    {
        QString namatamu;
        QDate tanggalcekout;
        QString idkamar;
    };
    qint64 count = 0;
    std::vector<Stay> latest;
};

// The stays stored under exactly this identity-card number (as the bill's
// key compares it), the latest GuestStaysShown of them.
constexpr int GuestStaysShown = 5;
GuestStays selectGuestStays(Connection &connection, const QString &noktp);

// The day's bills with their room's name, rate and amount (columns
// tanggalcekout, noktp, namatamu, kamar, tarif, lamainap, tagihan), in the
// order the database returns them.
ResultSet selectDayBills(Connection &connection, QDate day);

// tagihan_select for one check-out day (the date only), on any connection:
// one row per bill of the day, in the report's order, with the columns no,
// noktp, namatamu, kamar, tarif, lamainap, tagihan and idkamar; a closed day
// with the rooms and amounts its close kept. firstRows, when given, gets the
// day's first rows while the rest is read.
RowSet tagihanSelect(Connection &connection, QDate checkout, const FirstRows &firstRows = {});

// The bills of a closed day as its latest close kept them (columns noktp,
// namatamu, kamar, tarif, lamainap, tagihan, idkamar), in the report's
// order: the day list of a closed day.
ResultSet selectClosedDayBills(Connection &connection, QDate day);

// Whether the day is closed now, as the server decides it (a close under
// way is waited for).
bool dayIsClosed(Connection &connection, QDate day);

// The room code of each bill of the day, by identity-card number (the day
// list's select has none).
QHash<QString, QString> selectDayRoomCodes(Connection &connection, QDate day);

// The first bill with this identity-card number and check-out day, if any.
std::optional<StoredBill> selectBill(Connection &connection, const QString &noktp, QDate day);

// The first room whose code equals the text, if any.
std::optional<Room> selectRoom(Connection &connection, const QString &idkamar);

// Takes the rooms' rates whose day has come (sql/kamar.sql): each room with
// one is given the rate of its latest one up to the server's today. Any
// desk may, any number of times.
void takeDueRates(Connection &connection);

// Records a new bill; throws the database's refusal (1062 for a pair it
// holds already) when no row was written.
void insertBill(Connection &connection, const BillFields &bill);

// A bill as the trail kept it, to be recorded again as it was: its pair, and
// the other values with Null kept as std::nullopt.
struct KeptBill
{
    QString noktp;
    QDate tanggalcekout;
    std::optional<QString> namatamu;
    std::optional<QString> idkamar;
    std::optional<QString> lamainap;  // the digits
};

// Records it with the same insert, Null written as Null; throws as above.
void insertBill(Connection &connection, const KeptBill &bill);

// Sets the name, room code and nights of the bill with this pair; returns the
// number of rows changed, which is 0 both when no bill has the pair and when
// the bill held these values already.
qint64 updateBill(Connection &connection, const BillFields &bill);

// Gives the bill with the pair "from" the pair "to", in one update (the
// trail keeps it as one correction); returns the number of rows changed:
// 0 when no bill has "from". Throws 1062 when a bill has "to" already, and
// 45010 when either day is closed.
qint64 changeBillKey(Connection &connection, const BillKey &from, const BillKey &to);

// Deletes the bill with this pair; returns the number of rows deleted.
qint64 deleteBill(Connection &connection, const QString &noktp, QDate day);
