#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class Connection;

// The hotel's own name, as the entry window's heading and the report's
// title show it: the one the form gives, unless the administrator set
// another (frontdesk-admin hotel-name, kept in the table hotel).
inline constexpr QStringView DefaultHotelName = u"Hotel SERANTI";

// The name the administrator set, if any. Throws Failure.
std::optional<QString> readHotelName(Connection &connection);

// The entry window's heading for the hotel: "DATA ENTRY TAMU HOTEL SERANTI".
QString entryHeading(QStringView hotelName);
