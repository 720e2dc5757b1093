#pragma once

#include "stays/nightfigures.h"

#include <QStringList>

// A night's rooms sold twice as a table writes them: "room|bills|noktp,noktp".
inline QStringList soldTwiceRows(const NightOccupancy &night)
{
    QStringList rows;
    for (const RoomSoldTwice &room : night.soldTwice)
        rows << QStringLiteral("%1|%2|%3").arg(room.room).arg(room.bills).arg(room.noktp.join(u','));
    return rows;
}
