#pragma once

#include "stays/nightfigures.h"
#include "stays/stay.h"

#include <QDate>
#include <QString>

#include <vector>

class Connection;

// The bills as stays (stay.h), read with bound values over the indexes of
// sql/menginap.sql. Every function throws Failure with the data source's
// number and text, or 13 / 6 for an amount as the report would.

// Another bill occupying the same room on some of the same nights.
struct OtherStay
{
    QString noktp;
    QString namatamu;  // empty when unknown
    QDate tanggalcekout;
    int lamainap = 0;
    SharedNights shared;  // the nights it shares with the stay asked about
};

// The other bills occupying the room idkamar (its code compared as the room
// look-up compares it, without regard to case) on any of the `nights`
// nights before `checkout`, by check-out day and identity-card number: what
// a bill about to be saved ("Simpan") or corrected ("Koreksi") would share
// its room with. The bill itself is left out by its key (excludeNoktp,
// excludeCheckout); a new bill gives the key typed. None for a room-less
// bill (an empty code, or a room not in kamar) and for nights below 1.
std::vector<OtherStay> otherStaysInRoom(Connection &connection, const QString &idkamar, QDate checkout, int nights,
                                        const QString &excludeNoktp, QDate excludeCheckout);

// The rooms sold twice that a check-out day's report names: every room of
// kamar that more than one bill occupies on a night of a stay checking out
// on that day, in that stay's room. Each names the day's own bills first,
// then the others by identity-card number; ordered by room and night.
std::vector<RoomSoldTwice> roomsSoldTwiceOn(Connection &connection, QDate day);

// Every night from firstNight to lastNight (inclusive) with what a hotel
// tracks of it (nightfigures.h). A closed day's bills count with the amounts
// its close kept (tagihanditutup), an open day's with the rooms' rates now
// times the nights, as the report prices them.
std::vector<NightOccupancy> nightsOccupancy(Connection &connection, QDate firstNight, QDate lastNight);
