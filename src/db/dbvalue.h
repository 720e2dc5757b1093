#pragma once

#include <QString>

#include <optional>

// One field of a result row as the data source sent it: Null, or its exact
// text (decimals as "450000.0000", dates as "2012-10-29"), never a double.
struct DbValue
{
    enum class Kind { Text, Integer, Decimal, Date, Other };

    std::optional<QString> text;  // std::nullopt is Null; an empty text is not Null
    Kind kind = Kind::Text;

    bool isNull() const { return !text.has_value(); }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Decimal; }
};
