#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The day the benchmarks list and report, in the local database "hotel": a
// day no test and no sample uses. Its bills are written and removed as the
// server's administrator through the MariaDB client, since the program's
// account may not read the sequence tables nor remove the trail rows that
// the bills' triggers write. Failures throw std::runtime_error.
class BenchDay
{
public:
    static QDate date() { return QDate(2099, 1, 1); }

    // Finds the server's socket (scripts/db socket) and removes any bills a
    // run that was killed left on the day.
    BenchDay();
    // Removes the day's bills, also when a measurement failed.
    ~BenchDay();
    BenchDay(const BenchDay &) = delete;
    BenchDay &operator=(const BenchDay &) = delete;

    // Replaces the day's bills with count bills: identity-card numbers
    // "99" and fourteen digits, guests "Tamu <n>", the sample rooms in turn,
    // 1 to 5 nights.
    void seed(int count);
    void remove();

    // The MariaDB client as the administrator on the database "hotel",
    // running one statement text: the program and its arguments.
    QString clientProgram() const { return QStringLiteral("mariadb"); }
    QStringList clientArguments(const QString &sql) const;
    // Runs it so, with no time limit: millions of rows take minutes.
    void administerWithoutTimeLimit(const QString &sql) const;

private:
    QString m_socket;
};

// Ten years of bills, 5,000,000 in all, about 1,369 a day, checking out from
// 2100-01-01 to 2109-12-31, days no test and no sample uses, written and
// removed as the server's administrator. Identity-card numbers ("98" and
// fourteen digits) rise with the row written, so the rows go to the end of
// the key as they are written; a day's bills are 3,652 numbers apart, so a
// day's rows lie spread over the whole key, as real numbers do. The
// measured day is one of these days; "almost empty" is that day alone.
class BenchYears
{
public:
    static constexpr qint64 Bills = 5000000;
    static constexpr int Days = 3652;
    static QDate firstDay() { return QDate(2100, 1, 1); }
    static QDate lastDay() { return firstDay().addDays(Days - 1); }
    static QDate measuredDay() { return firstDay().addDays(MeasuredDayIndex); }
    static int measuredDayBills();

    // Removes any bills a killed run left on the days.
    BenchYears();
    // Removes the days' bills, also when a measurement failed.
    ~BenchYears();
    BenchYears(const BenchYears &) = delete;
    BenchYears &operator=(const BenchYears &) = delete;

    void seedMeasuredDay();
    void seedOtherDays();  // the rest of the 5,000,000, in chunks
    // Closes every day but the measured one, as the administrator: a close
    // row each, with the day's count and total, as "Tutup Hari" writes.
    static void closeAllButTheMeasuredDay();
    void remove();  // the closes of the days too

    // The client's EXPLAIN of a statement, as a table, run as the administrator.
    QString explain(const QString &sql) const;

private:
    void waitUntilWritten();

    static constexpr int MeasuredDayIndex = 1996;
};

// Runs one statement text in the database "hotel" as the server's
// administrator, with the MariaDB client's options given; what it printed.
QString administerHotel(const QString &sql, const QStringList &clientOptions = {});

// Removes the closes and reopenings of the check-out days first to last and
// the seals of those days, which no account may delete: the trigger that
// refuses it is dropped for the moment and put back from sql/tutuphari.sql
// (scripts/db start puts it back too, should the benchmark be killed).
void removeDayClosings(QDate first, QDate last);

// The lock of closed days on or off: the rules of closing put back from
// sql/tutuphari.sql, and for off the lock's three triggers on bill dropped.
void setDayLock(bool on);
