/*
 * Reads the hotel's stored name and builds an upper-case heading from a given one.
 */
#include "entry/hotelname.h"

#include "db/connection.h"

std::optional<QString> readHotelName(Connection &connection)
{
    ResultSet rows = connection.query(QStringLiteral("select nama from hotel"), {});
    if (!rows.next())
        return std::nullopt;
    // A Null name returns nullopt, as no row does.
    return rows.value(u"nama").text;
}

QString entryHeading(QStringView hotelName)
{
    return QStringLiteral("DATA ENTRY TAMU ") + hotelName.toString().toUpper();
}
