/*
 * Puts together the text that names this desk and opens connections with it and the two time-outs;
 * a connection that is already open is handed back untouched.
 */
#include "db/desk.h"

#include "db/connection.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

QString thisDesk()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        // Without a password entry the user stays empty, and the text starts with "@".
        if (const passwd *entry = getpwuid(getuid()))
            user = QString::fromLocal8Bit(entry->pw_name);
    }
    return user + u'@' + QSysInfo::machineHostName();
}

void openWindowConnection(Connection &connection)
{
    connection.open(WisnaraConnectionString, Connection::Options{.loginTimeoutSeconds = LoginTimeoutSeconds,
                                                                 .queryTimeoutSeconds = StatementTimeoutSeconds,
                                                                 .desk = thisDesk()});
}

Connection &openedWindowConnection(Connection &connection)
{
    if (!connection.isOpen())
        openWindowConnection(connection);
    return connection;
}
