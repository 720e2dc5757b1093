#pragma once

#include "money/amount.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a hotel tracks of its rooms, of one night or added up over several
// (a month, an export's range). Rooms are the rows of kamar: a room counts
// on a night unless it was retired (kamarpensiun) on or before that day; a
// retired room that a bill still occupies that night counts too, as it was
// sold. kamar keeps no day a room was added: a room counts on every night
// before its retirement.
struct Occupancy
{
    qint64 rooms = 0;     // rooms counted (room-nights, added up)
    qint64 occupied = 0;  // of them, the rooms a bill occupies
    qint64 sold = 0;      // bill-nights in rooms of kamar: a room sold twice counts twice
    // The night's share of every bill occupying it (stay.h), also of a bill
    // without a room (its amount is zero on an open day), in ten-thousandths.
    Amount income;

    Occupancy &operator+=(const Occupancy &other);  // throws 6
};

// The figures, through the program's one rounding (src/money); none where
// their divisor is zero.
// Occupancy: occupied / rooms, in tenths of a percent (857 is 85.7 %).
std::optional<qint64> occupancyTenthsOfPercent(const Occupancy &figures);
// ADR, the average daily rate: income / rooms sold.
std::optional<Amount> averageDailyRate(const Occupancy &figures);
// RevPAR, the revenue per available room: income / rooms.
std::optional<Amount> revenuePerAvailableRoom(const Occupancy &figures);

// A room of kamar that more than one bill occupies on the same nights.
struct RoomSoldTwice
{
    QString room;  // its code, as kamar has it
    QDate firstNight;
    QDate lastNight;    // the same bills every night from firstNight
    qint64 bills = 0;   // occupying it on each of those nights, at least 2
    QStringList noktp;  // the identity-card numbers of the first two of them
};

// One night of a range, with its rooms sold twice (each of that night
// alone), ordered by room.
struct NightOccupancy
{
    QDate night;
    Occupancy figures;
    std::vector<RoomSoldTwice> soldTwice;
};

Occupancy addedUp(const std::vector<NightOccupancy> &nights);  // throws 6

// Rooms sold twice as the clerk reads them, in the program's language with
// the locale's short dates, up to five and how many more: "kamar 101, malam
// 04/01/27: A100 dan B200; kamar 102, malam 04/01/27 sampai 06/01/27: C300,
// D400 dan 1 lainnya".
QString roomsSoldTwiceText(const std::vector<RoomSoldTwice> &rooms, const QLocale &locale);
