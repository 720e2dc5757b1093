#pragma once

#include "failure/failure.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// What the entry fields must hold before a bill is written, and the
// program's messages about bills. The messages are in the window's language.

// The nights as a whole number from 1 to the largest the bill's column holds
// (2147483647): ASCII digits, leading zeros allowed, with spaces or tabs
// around ("3", " 03 "). Anything else gives std::nullopt: empty, 0, a sign,
// a fraction ("2.5", which the database would round), digit grouping
// ("1.000", "1,000", which the database would read as 1 or refuse), other
// digits than ASCII, a number beyond the range.
std::optional<int> wholeNights(QStringView text);

// Throws 5001 when the identity-card number is empty or blanks only.
void checkIdentityCardNumber(const QString &noktp);

// Throws 5001 as above, then 5002 when the nights are not wholeNights.
void checkBillBeforeWriting(const QString &noktp, const QString &lamainap);

// 5003 after "Koreksi" or "Hapus" found no bill with the pair.
Failure noBillToChange(const QString &noktp, QDate day);
// 5003 when a listed bill is no longer in the database.
Failure listedBillGone(const QString &noktp, QDate day);
