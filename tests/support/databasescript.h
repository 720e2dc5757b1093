#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <stdexcept>

// This checkout's scripts/db (the private local server: start, stop,
// restart, socket, sql as its administrator, ...), for the tests, the
// benchmarks and the soak. A script that fails throws std::runtime_error
// with its error output, which QtTest reports as the test's failure.

inline void startDatabaseScript(QProcess &script, const QStringList &arguments)
{
    script.start(QStringLiteral(FRONTDESK_SOURCE_DIR "/scripts/db"), arguments);
}

// Waits for a started script to end; its standard output.
inline QByteArray finishDatabaseScript(QProcess &script)
{
    if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
        throw std::runtime_error(QStringLiteral("scripts/db %1 failed: %2")
                                     .arg(script.arguments().join(u' ').left(200),
                                          QString::fromLocal8Bit(script.readAllStandardError()).trimmed())
                                     .toStdString());
    }
    return script.readAllStandardOutput();
}

inline QByteArray runDatabaseScript(const QStringList &arguments)
{
    QProcess script;
    startDatabaseScript(script, arguments);
    return finishDatabaseScript(script);
}

// Runs SQL in the test database as the server's administrator (for what the
// program's own account may not do, such as adding rooms).
inline void administer(const QString &sql)
{
    runDatabaseScript({QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"), sql});
}
