#pragma once

#include "db/dbvalue.h"
#include "money/amount.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Conversions the entry window shares between database values, control texts
// and statement text. They depend only on their arguments: the regional
// settings come in as a QLocale, the system one by default.
//
// Amounts in a locale's currency form are written exactly as
// QLocale::toCurrencyString lays them out (symbol and its place, number of
// decimals, negative form, the locale's digits and separators), except that
// digits are always grouped. The C locale (LANG=C.UTF-8, QLocale::c()) has no
// currency symbol, so its amounts show as grouped numbers with ',' between
// groups, '.' before two decimals and a leading '-': "450,000.00", "-750.00",
// "0.00".

// The date as year-month-day, "yyyy-MM-dd", the year in four digits with
// leading zeros ("0999-01-02", "9999-12-31"), whatever the locale. The date
// must be valid.
QString FormatSqlDate(QDate date);

// Null gives the empty text. A number (Kind Integer or Decimal) gives its plain
// decimal text without grouping or trailing fractional zeros, with the
// locale's decimal separator when a fraction remains: "3" -> "3",
// "450000.0000" -> "450000", "12.5000" -> "12,5" in id_ID. Any other value
// gives its text unchanged.
QString NullToEmpty(const DbValue &value, const QLocale &locale = QLocale::system());

// Null gives 0. Any other value is read exactly as plain decimal text
// ("450000.0000", "25", "-3.5") with Amount::fromDecimalText: more than four
// decimals are rounded half away from zero; a value that is not such a number
// throws Failure::typeMismatch() (13), one beyond the range Failure::overflow() (6).
Amount NullToZero(const DbValue &value);

// Reads a number as the clerk types it or as FormatAmount writes it, rounded
// half away from zero to four decimals. Accepted, in the locale's terms:
// - blanks around and between the parts (any space, including U+00A0 and
//   U+202F, and the direction marks U+200E, U+200F and U+061C);
// - digits, ASCII or the locale's own; the group separator between integer
//   digits, the last group of three digits and inner groups of two or three
//   (where the separator is a space, any space separates groups); one decimal
//   separator followed by any number of digits;
// - at most one sign ('-', '+', U+2212 or the locale's own), and at most one
//   currency symbol (the locale's symbol or ISO code), each before or after
//   the number, in either order;
// - or, instead of a sign, the whole text in parentheses for a negative number.
// Anything else, exponents included, is not a number and gives 0: the empty
// text, "abc", "3 abc", "2.5" where '.' separates groups.
// Throws Failure::overflow() (6) for a number beyond the range of amounts.
Amount TextToAmount(QStringView text, const QLocale &locale = QLocale::system());
// The same, telling a text that is no number (std::nullopt) from zero: for
// an amount the clerk must type, whose letters are refused before anything
// is sent.
std::optional<Amount> TextToAmountIfNumber(QStringView text, const QLocale &locale = QLocale::system());

// The same for a field where the clerk must type an amount (the drawer's
// cash): std::nullopt where TextToAmount finds no number and gives 0.
std::optional<Amount> TypedAmount(QStringView text, const QLocale &locale = QLocale::system());

// The amount in the locale's currency form (see above), rounded half away from
// zero to the locale's number of currency decimals, exact over the whole range:
// "Rp450.000,00" in id_ID, "($750.00)" in en_US, "￥450,000" in ja_JP. An
// amount that rounds to zero shows as the zero amount, without a negative form.
// TextToAmount reads every result back as the rounded amount; where that is
// beyond the range (the extremes rounded to whole yen, for example) it throws 6.
QString FormatAmount(Amount amount, const QLocale &locale = QLocale::system());
