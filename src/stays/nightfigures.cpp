/*
 * Turns counted rooms, bills and income into a hotel's night figures, and words the rooms sold
 * twice for the clerk. Nights are added up first and the ratios taken from the sum, each giving
 * none when its divisor is not positive. The texts go through one translation context and take the
 * locale only for dates.
 */
#include "stays/nightfigures.h"

#include <QCoreApplication>

// The context of the texts in the translations.
class NightFiguresText
{
    Q_DECLARE_TR_FUNCTIONS(NightFiguresText)
};

namespace {

constexpr int ListedAtMost = 5;

QString roomSoldTwiceText(const RoomSoldTwice &room, const QLocale &locale)
{
    const QString nights
        = room.firstNight == room.lastNight
              ? NightFiguresText::tr("night of %1").arg(locale.toString(room.firstNight, QLocale::ShortFormat))
              : NightFiguresText::tr("nights of %1 to %2")
                    .arg(locale.toString(room.firstNight, QLocale::ShortFormat),
                         locale.toString(room.lastNight, QLocale::ShortFormat));
    // Three bills give the first two numbers and "1 more".
    const QString bills = room.bills > 2
                              ? NightFiguresText::tr("%1, %2 and %n more", nullptr, int(room.bills - 2))
                                    .arg(room.noktp.value(0), room.noktp.value(1))
                              : NightFiguresText::tr("%1 and %2").arg(room.noktp.value(0), room.noktp.value(1));
    return NightFiguresText::tr("room %1, %2: %3").arg(room.room, nights, bills);
}

}  // namespace

Occupancy &Occupancy::operator+=(const Occupancy &other)
{
    rooms += other.rooms;
    occupied += other.occupied;
    sold += other.sold;
    income += other.income;
    return *this;
}

std::optional<qint64> occupancyTenthsOfPercent(const Occupancy &figures)
{
    if (figures.rooms <= 0)
        return std::nullopt;
    // Scaled by 1000 for tenths of a percent: 6 of 7 rooms gives 857.
    return roundedProportion(figures.occupied, figures.rooms, 1000);
}

std::optional<Amount> averageDailyRate(const Occupancy &figures)
{
    if (figures.sold <= 0)
        return std::nullopt;
    // Divides by bill-nights, so a room sold twice counts twice.
    return figures.income.dividedBy(figures.sold);
}

std::optional<Amount> revenuePerAvailableRoom(const Occupancy &figures)
{
    if (figures.rooms <= 0)
        return std::nullopt;
    return figures.income.dividedBy(figures.rooms);
}

// Ratios belong on this total: 1 of 2 rooms and 8 of 8 make 9 of 10, not the average of the two
// nights.
Occupancy addedUp(const std::vector<NightOccupancy> &nights)
{
    Occupancy total;
    for (const NightOccupancy &night : nights)
        total += night.figures;
    return total;
}

QString roomsSoldTwiceText(const std::vector<RoomSoldTwice> &rooms, const QLocale &locale)
{
    QStringList texts;
    for (std::size_t i = 0; i < rooms.size() && i < ListedAtMost; ++i)
        texts << roomSoldTwiceText(rooms[i], locale);
    QString text = texts.join(QStringLiteral("; "));
    // Seven rooms list five, then "and 2 more".
    if (rooms.size() > ListedAtMost)
        text += u' ' + NightFiguresText::tr("and %n more", nullptr, int(rooms.size() - ListedAtMost));
    return text;
}
