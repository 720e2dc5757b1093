#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <utility>

// The server settings the program relies on, read from the one file that
// holds them (server/frontdesk-server.cnf): its "name = value" lines in
// order, comments and the group's heading left out. Throws
// std::runtime_error when the file cannot be read or holds none.
inline QList<std::pair<QString, QString>> serverSettings()
{
    QFile file(QStringLiteral(FRONTDESK_SOURCE_DIR "/server/frontdesk-server.cnf"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("server/frontdesk-server.cnf cannot be read");
    static const QRegularExpression setting(QStringLiteral("^\\s*([a-z_]+)\\s*=\\s*(.*\\S)\\s*$"));
    QList<std::pair<QString, QString>> settings;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = setting.match(line);
        if (match.hasMatch())
            settings.append({match.captured(1), match.captured(2)});
    }
    if (settings.isEmpty())
        throw std::runtime_error("server/frontdesk-server.cnf holds no setting");
    return settings;
}

// A setting's value as compared with what SELECT @@name reads: without
// regard to case, a list's items (sql_mode's) in any order.
inline QString comparableSetting(const QString &value)
{
    QStringList items = value.trimmed().toLower().split(u',');
    items.sort();
    return items.join(u',');
}
