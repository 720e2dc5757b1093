#pragma once

#include "money/amount.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class Connection;

// The rooms as the hotel keeps them (sql/kamar.sql): the room list, the
// rates dated to take effect on a day, and the managers' changes, each a
// procedure only the role frontdesk_manager may run (FailureNumber::
// RoutineAccessDenied for anyone else; sessionIsManager tells). Every function throws Failure with
// the data source's number and text; values are always bound.

// A room of the list.
struct ListedRoom
{
    QString code;  // idkamar
    QString name;
    Amount rate;                          // the rate now (kamar.tarif)
    std::optional<QString> retiredSince;  // "yyyy-mm-dd hh:mm:ss" of a retired room
};

// A rate given to a room from a day on.
struct DatedRate
{
    QString code;
    Amount rate;
    QDate from;
    QString account;  // who gave it (USER())
    QString time;     // when, "yyyy-mm-dd hh:mm:ss"
};

// An open day with bills of a room, and its total before and after a new
// rate of the room.
struct RepricedDay
{
    QDate day;
    Amount totalNow;
    Amount totalAfter;
};

// Every room, by code.
std::vector<ListedRoom> readRooms(Connection &connection);

// The rates dated to take effect on a later day, soonest first.
std::vector<DatedRate> readScheduledRates(Connection &connection);

// The managers' changes. A code is 1 to 10 letters, digits, '-', '.' or '/'
// (FailureNumber::RoomCodeInvalid); a name is required, at most 60
// characters, without control characters (RoomNameInvalid); a rate is not
// below zero (RateInvalid).
void addRoom(Connection &connection, const QString &code, const QString &name, Amount rate);  // RoomExists
void renameRoom(Connection &connection, const QString &code, const QString &name);            // RoomUnknown
// The room's rate from the day on: a later day waits for it, today or an
// earlier day takes it at once (RateAcrossClosedDay when a day from then to
// today is closed with bills of the room).
void rateRoomFrom(Connection &connection, const QString &code, Amount rate, QDate from);
// The room takes no new bills from now on (RoomRetired when it takes none already).
void retireRoom(Connection &connection, const QString &code);

// The open days with bills of the room, with their totals now and at the
// new rate: what the rate reprices once it is taken.
std::vector<RepricedDay> daysRepricedBy(Connection &connection, const QString &code, Amount rate);

// The codes of other rooms that differ from this one only by the letter O
// for the digit 0 or the letter I or l for 1 ("101, 1O1"); empty when none.
QString similarRoomCodes(Connection &connection, const QString &code);
