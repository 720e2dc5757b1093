#pragma once

#include "money/amount.h"

#include <QDate>

// A bill occupies its room on the nights from its check-out day less its
// nights (lamainap) up to the day before its check-out day: two nights
// checking out on the 3rd are the nights of the 1st and the 2nd. A night is
// named by the day it begins. A bill whose nights are unknown or below 1
// occupies no night; a bill without a room, or whose room is not in kamar,
// occupies no room (its amount is still the hotel's income of its nights).
// This file is the rule's one home; the statements of staystatements.h
// select by it.

// The first night of a stay of `nights` nights checking out on `checkout`.
QDate firstNight(QDate checkout, int nights);

// The nights two stays have in common: count nights from first (two stays'
// common nights always follow one another); count 0 when they share none,
// also when a stay ends on the day the other begins.
struct SharedNights
{
    QDate first;
    int count = 0;
};
SharedNights sharedNights(QDate checkout, int nights, QDate otherCheckout, int otherNights);

// A bill's amount on each of its nights (nights >= 1): the amount divided by
// the nights to the ten-thousandth, cut toward zero, and on the last night
// also what that leaves (fewer ten-thousandths than nights, of the amount's
// sign), so that the nights add up to the amount exactly and none has the
// other sign. Never out of range.
struct NightShares
{
    Amount eachNight;
    Amount lastNight;
};
NightShares spreadOverNights(Amount amount, int nights);
