#pragma once

#include "db/connection.h"
#include "money/amount.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What the clerk's search text asks for: four or more digits, the
// identity-card numbers that begin with them; three or more letters, the
// guests a word of whose name begins with them (where the text holds a
// space or punctuation, "Budi San", "O'Br", names with a word beginning
// with its longest word that hold the whole text); anything else,
// nothing yet. Case and accents are the database's to ignore; '%', '_' and
// quotes are taken as they are.
struct StaySearch
{
    enum class Kind { TooShort, Number, NameWord, NameStart };

    static constexpr int NumberDigits = 4;
    static constexpr int NameLetters = 3;

    static StaySearch of(const QString &typed);

    Kind kind = Kind::TooShort;
    QString text;  // trimmed
};

// A stay found: its bill, the room's name and the amount as the day shows
// them (a closed day's as its close kept them); no room name or amount
// where the room is not one of the hotel's.
struct FoundStay
{
    QDate tanggalcekout;
    QString noktp;
    QString namatamu;
    QString idkamar;
    QString kamar;
    QString lamainap;
    std::optional<Amount> tagihan;
};

// The stays found, newest first, and how many there are in all.
struct FoundStays
{
    static constexpr int MostShown = 500;

    std::vector<FoundStay> shown;  // at most MostShown
    qint64 count = 0;
};

// The stays the search asks for (none for TooShort); throws Failure.
FoundStays searchStays(Connection &connection, const StaySearch &search);
