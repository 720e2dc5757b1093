#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <stdexcept>

// This checkout's scripts (scripts/db for the private local server, scripts/dsn,
// scripts/cluster), for the tests, the benchmarks and the soak.

// Starts scripts/NAME with extra environment variables ("NAME=value"; "-NAME"
// takes NAME away).
inline void startScript(QProcess &process, const QString &script, const QStringList &arguments,
                        const QStringList &environment = {})
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment) {
        if (variable.startsWith(u'-'))
            variables.remove(variable.mid(1));
        else
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(FRONTDESK_SOURCE_DIR "/scripts/") + script, arguments);
}

// What a script printed and how it ended.
struct ScriptRun
{
    int status = -1;  // the exit code; -1 when it crashed or did not end in 5 minutes
    QString output;   // standard output and error, merged
};

// Runs a script to its end, whatever its outcome.
inline ScriptRun runScript(const QString &script, const QStringList &arguments, const QStringList &environment = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    startScript(process, script, arguments, environment);
    ScriptRun run;
    if (process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// The same, ending the test process when the script fails; its output.
inline QString mustRun(const QString &script, const QStringList &arguments, const QStringList &environment = {})
{
    const ScriptRun run = runScript(script, arguments, environment);
    if (run.status != 0)
        qFatal("scripts/%s %s failed: %s", qPrintable(script), qPrintable(arguments.join(u' ')),
               qPrintable(run.output));
    return run.output;
}

inline void startDatabaseScript(QProcess &script, const QStringList &arguments)
{
    startScript(script, QStringLiteral("db"), arguments);
}

// Waits for a started script to end; its standard output. A script that
// fails throws std::runtime_error with its error output, which QtTest
// reports as the test's failure.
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

// The answer of a query run as the administrator in the test database:
// its rows, tab-separated, without the column names.
inline QString administered(const QString &sql)
{
    return QString::fromUtf8(runDatabaseScript({QStringLiteral("sql"), QStringLiteral("hotel_test"),
                                                QStringLiteral("-N"), QStringLiteral("-e"), sql}))
        .trimmed();
}

// Opens every day again, as only the administrator can: empties the record
// of closes, the days closed now and the amounts closes kept (no trigger
// fires on truncate), then
// runs what follows.
inline void openEveryDayAndAdminister(const QString &sql)
{
    administer(QStringLiteral("truncate table tutuphari; truncate table hariditutup; truncate table tagihanditutup; ")
               + sql);
}
