/*
 * Opens connections to the program's one data source, with or without a clerk's account in the
 * string, and asks the server whether a session has the manager role. Both kinds get the same
 * time-outs and declare the text of thisDesk(). They differ after a loss: a window's connection
 * keeps its string and can be made again, a clerk's gives it up once connected.
 */
#include "db/desk.h"

#include "db/connection.h"
#include "failure/failure.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

QString thisDesk()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        if (const passwd *entry = getpwuid(getuid()))
            user = QString::fromLocal8Bit(entry->pw_name);
    }
    // For example "clerk@front1", or "@front1" when neither source names a user.
    return user + u'@' + QSysInfo::machineHostName();
}

void openWindowConnection(Connection &connection)
{
    connection.open(WisnaraConnectionString, Connection::Options{.loginTimeoutSeconds = LoginTimeoutSeconds,
                                                                 .queryTimeoutSeconds = StatementTimeoutSeconds,
                                                                 .desk = thisDesk()});
}

void openClerkConnection(Connection &connection, const QString &account, QString &password)
{
    // Braced, with a closing brace doubled: any character of the account
    // and the password reaches the driver as it is.
    const auto braced = [](const QString &value) {
        // "a}b;c" becomes "{a}}b;c}", so its semicolon does not end the value.
        return QStringLiteral("{") + QString(value).replace(u'}', QStringLiteral("}}")) + u'}';
    };
    QString text = WisnaraConnectionString + QStringLiteral(";UID=") + braced(account) + QStringLiteral(";PWD=")
                   + braced(password);
    password.fill(QChar(0));
    password.clear();
    try {
        connection.open(text, Connection::Options{.loginTimeoutSeconds = LoginTimeoutSeconds,
                                                  .queryTimeoutSeconds = StatementTimeoutSeconds,
                                                  .desk = thisDesk(),
                                                  .forgetsConnectionString = true});
    } catch (const Failure &) {
        text.fill(QChar(0));
        throw;
    }
    // open() has cleared its own copy by now, so this fill writes over the text itself, not over a
    // detached copy.
    text.fill(QChar(0));
}

Connection &openedWindowConnection(Connection &connection)
{
    if (!connection.isOpen())
        openWindowConnection(connection);
    return connection;
}

bool sessionIsManager(Connection &connection)
{
    ResultSet rows = connection.query(
        QStringLiteral(
            "select count(*) as n from information_schema.enabled_roles where role_name = 'frontdesk_manager'"),
        {});
    // No row, Null or text that is no number all count as false.
    return rows.next() && rows.value(u"n").text.value_or(QString()).toLongLong() > 0;
}
