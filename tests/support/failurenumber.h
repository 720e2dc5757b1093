#pragma once

#include "thrownfailure.h"

#include "db/connection.h"
#include "failure/failure.h"

#include <QRegularExpression>

// The number of the failure a statement meets (the server's refusal, say:
// 1142 a table's right, 1044 a database's, 1227 a global one, 1370 a
// routine's), 0 when it succeeds.
inline qint64 failureOf(Connection &connection, const QString &sql, const QStringList &values = {})
{
    return thrownFailureNumber([&] { connection.execute(sql, values); });
}

// The number a failure message shows after its explanation, in the heading
// "Run-time error 'N'" (Indonesian: "Kesalahan 'N'"); 0 when it shows none.
inline qint64 shownFailureNumber(const QString &message)
{
    static const QRegularExpression heading(QStringLiteral("(?:Run-time error|Kesalahan) '(-?\\d+)'"));
    return heading.match(message).captured(1).toLongLong();
}

// How many failure headings the text holds.
inline qsizetype shownFailureCount(const QString &text)
{
    static const QRegularExpression heading(QStringLiteral("(?:Run-time error|Kesalahan) '-?\\d+'"));
    return text.count(heading);
}
