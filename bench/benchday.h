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

private:
    void run(const QString &sql) const;

    QString m_socket;
};
