/*
 * Builds failures from a number and a text, with ready-made ones for the program's commonest
 * cases.
 */
#include "failure/failure.h"

#include <QDir>

// The text for what() is made from m_description, since the parameter has been moved from by then;
// this relies on m_what being declared after it. Overflow gives "6: Overflow".
Failure::Failure(qint64 number, QString description, QString sqlState)
    : m_number(number)
    , m_description(std::move(description))
    , m_sqlState(std::move(sqlState))
    , m_what(QStringLiteral("%1: %2").arg(number).arg(m_description).toUtf8())
{}

Failure Failure::overflow()
{
    return Failure(FailureNumber::Overflow, QStringLiteral("Overflow"));
}
Failure Failure::typeMismatch()
{
    return Failure(FailureNumber::TypeMismatch, QStringLiteral("Type mismatch"));
}
Failure Failure::invalidUseOfNull()
{
    return Failure(FailureNumber::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
}
Failure Failure::fileAccess(const QString &fileName, const QString &reason)
{
    // The colon belongs to the name, so without a name the reason follows the prefix directly.
    const QString where = fileName.isEmpty() ? QString() : QDir::toNativeSeparators(fileName) + QStringLiteral(": ");
    return Failure(FailureNumber::FileAccess, QStringLiteral("Path/File access error: ") + where + reason);
}
