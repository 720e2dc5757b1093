// Closing the day as the report window offers it (see dayclosing.h).
#include "close/dayclosing.h"

#include "bandreport/reportformat.h"
#include "conversions/conversions.h"
#include "db/connection.h"
#include "seal/reportseal.h"
#include "stays/staystatements.h"

#include <QCoreApplication>
#include <QDateTime>

// The context of the texts in the translations.
class DayClosingText
{
    // Gives the class a static tr(), so that the free functions below can translate under one
    // context.
    Q_DECLARE_TR_FUNCTIONS(DayClosingText)
};

namespace {
// Applies to each list separately, not to the question as a whole.
constexpr int ListedAtMost = 5;

// Up to ListedAtMost items joined, and how many more there are.
QString listed(const QStringList &items)
{
    // A shorter list comes out whole. Of seven items, five are joined and "and 2 more" follows.
    QString text = items.mid(0, ListedAtMost).join(QStringLiteral(", "));
    if (items.size() > ListedAtMost)
        text += u' ' + DayClosingText::tr("and %n more", nullptr, int(items.size() - ListedAtMost));
    return text;
}

// The locale's long date and long time, to the second, without a time zone
// (the server's clock records none).
QString longDateTime(const QLocale &locale, const QString &serverTime)
{
    // The date takes 10 characters, the space 1 and the time 8, so 19 characters cut the fraction
    // off: 14:03:27.123456 is read as 14:03:27.
    const QDateTime time = QDateTime::fromString(serverTime.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Qt's long time format carries the zone as "t". It is removed together with the space before
    // it first, then on its own, and simplified() tidies the spaces that are left.
    QString format = locale.dateFormat(QLocale::LongFormat) + u' ' + locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1String(" t")).remove(u't');
    return locale.toString(time, format.simplified());
}

// The desk is optional in the record; when it is NULL or empty, the account stands alone.
QString byWhom(const DayClosing &closing)
{
    return closing.desk && !closing.desk->isEmpty() ? DayClosingText::tr("%1 at %2").arg(closing.account, *closing.desk)
                                                    : closing.account;
}
}  // namespace

// Goes through the rows once for what they show themselves, then asks the database for the rest.
// The checks of room, amount and guest name are left out when the rows lack that column. Nothing
// is written, so the clerk may still decline.
CloseReview reviewBeforeClosing(Connection &connection, const ReportLayout &layout, QDate day, const RowSet &rows)
{
    CloseReview review;
    const int idCardColumn = rows.columnIndex(u"noktp");
    const int room = rows.columnIndex(u"kamar");
    const int amount = rows.columnIndex(u"tagihan");
    const int name = rows.columnIndex(u"namatamu");
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const QString number = rows.value(row, idCardColumn).text.value_or(QString());
        // A bill without a known room is listed here and not among the zero amounts as well, since
        // its amount cannot be right before its room is.
        if (room >= 0 && rows.value(row, room).isNull()) {
            const QString guest = name >= 0 ? rows.value(row, name).text.value_or(QString()) : QString();
            review.unknownRooms << (guest.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(number, guest));
        } else if (amount >= 0) {
            // A NULL amount is unknown rather than zero and is passed over; the test must come
            // first, because the text is dereferenced after it. The comparison is between amounts,
            // not between texts.
            const DbValue value = rows.value(row, amount);
            if (!value.isNull() && Amount::fromDecimalText(*value.text) == Amount())
                review.zeroAmounts << number;
        }
    }
    // Ends the day before, so the day being closed is not reported as open itself. For the 31st of
    // a month the range runs from the last day of the month before to the 30th.
    review.openDaysBefore = openDaysWithBills(connection, day.addDays(-DaysLookedBackBeforeClosing), day.addDays(-1));
    // Without an earlier seal there is nothing to differ from, and the flag stays false. Otherwise
    // the digest of these rows, computed as for a new seal, is compared with the stored one.
    if (const std::optional<Seal> seal = latestSeal(connection, day))
        review.sealDiffers = seal->digest != printedDay(layout, rows).digest;
    review.roomsSoldTwice = roomsSoldTwiceOn(connection, day);
    review.owedBills = selectOwedBills(connection, day);
    return review;
}

// Each kind of finding adds at most one line, and a kind without findings adds none. The counts go
// through %n, so that the translation can choose singular or plural.
QString closeQuestion(const CloseReview &review, QDate day, const QLocale &locale)
{
    QString question = DayClosingText::tr("Close %1? Its bills can then not be added, corrected or deleted, "
                                          "at any desk, until a manager reopens the day.")
                           .arg(locale.toString(day, QLocale::LongFormat));
    QStringList looks;
    if (!review.unknownRooms.isEmpty())
        looks << DayClosingText::tr("%n bill(s) with a room that is not in the room list: %1", nullptr,
                                    int(review.unknownRooms.size()))
                     .arg(listed(review.unknownRooms));
    if (!review.zeroAmounts.isEmpty())
        looks << DayClosingText::tr("%n bill(s) of amount zero: %1", nullptr, int(review.zeroAmounts.size()))
                     .arg(listed(review.zeroAmounts));
    if (!review.openDaysBefore.empty()) {
        QStringList days;
        for (const QDate open : review.openDaysBefore)
            days << locale.toString(open, QLocale::ShortFormat);
        looks << DayClosingText::tr("%n earlier day(s) with bills still open: %1", nullptr, int(days.size()))
                     .arg(listed(days));
    }
    if (!review.roomsSoldTwice.empty())
        looks << DayClosingText::tr("a room sold twice for the same night, %n time(s): %1", nullptr,
                                    int(review.roomsSoldTwice.size()))
                     .arg(roomsSoldTwiceText(review.roomsSoldTwice, locale));
    if (!review.owedBills.empty()) {
        // The sum named in the line covers the whole list of owed bills, also those that listed()
        // leaves out.
        QStringList bills;
        for (const OwedBill &bill : review.owedBills)
            bills << DayClosingText::tr("%1 (%2) owes %3").arg(bill.noktp, bill.namatamu, FormatAmount(bill.owed));
        looks << DayClosingText::tr("%n bill(s) not fully paid, %1 owed in all: %2", nullptr, int(bills.size()))
                     .arg(FormatAmount(unpaidBillsOf(review.owedBills).owed), listed(bills));
    }
    if (review.sealDiffers)
        looks << DayClosingText::tr("the report now differs from the one last printed or exported");
    // join() puts the bullet between lines only, so the first bullet is written by hand. Without
    // findings the question remains the plain sentence about closing.
    if (!looks.isEmpty())
        question += QStringLiteral("\n\n") + DayClosingText::tr("Look first:") + QStringLiteral("\n• ")
                    + looks.join(QStringLiteral("\n• "));
    return question;
}

void closeDayWithSeal(Connection &connection, const ReportLayout &layout, QDate day, const RowSet &rows)
{
    // The seal is computed from the rows given, not read afresh, so what is sealed is what the
    // clerk was asked about.
    closeDayWritingSeal(connection, day, printedDay(layout, rows));
}

// The empty text for a day without closings is also the sign by which DayClosingBar::refresh hides
// its notice.
QString closingNotice(const std::optional<DayClosing> &latest, const QLocale &locale)
{
    if (!latest)
        return {};
    const QString when = longDateTime(locale, latest->time);
    if (latest->closed) {
        return DayClosingText::tr("This day is closed: closed by %1 on %2 with %n bill(s), total %3. Its bills "
                                  "cannot change until a manager reopens it.",
                                  nullptr, int(latest->bills))
            .arg(byWhom(*latest), when, formatReportAmount(latest->total));
    }
    // The three texts are filled in by one arg() call, so a reason that happens to contain "%1" is
    // shown as typed and not replaced.
    return DayClosingText::tr("This day was closed and has been reopened by %1 on %2: \"%3\".")
        .arg(byWhom(*latest), when, latest->reason);
}
