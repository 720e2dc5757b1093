#pragma once

#include "projectscripts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

// A desk in a process of its own (deskprobe) on the data source "wisnara" of
// the given unixODBC file, driven a command at a time; with a language (a
// LANG value, "id_ID.UTF-8"), on a machine of that language, with the
// program's translations as its start-up installs them.
class DeskProcess
{
public:
    explicit DeskProcess(const QString &odbcIni, const QString &language = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ODBCINI"), odbcIni);
        QStringList arguments;
        if (!language.isEmpty()) {
            environment.insert(QStringLiteral("LANG"), language);
            environment.insert(QStringLiteral("LC_ALL"), language);
            arguments << QStringLiteral("--translated");
        }
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(DESK_PROBE), arguments);
        if (!m_process.waitForStarted())
            qFatal("the desk probe did not start");
    }

    ~DeskProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }

    // Sends one command (its fields joined by tabs) and returns the answer's
    // lines; failure messages the window showed are kept in failures.
    QStringList send(const QStringList &command)
    {
        post(command);
        return answer();
    }

    // The same in two steps, for several desks to act at once: post sends,
    // answer waits for the answer.
    void post(const QStringList &command)
    {
        m_lastCommand = command.first();
        m_process.write((command.join(u'\t') + u'\n').toUtf8());
        // QProcess sends what it buffered only from an event loop or a wait
        // on this process: without this, a second desk would get its command
        // only once the first had answered.
        if (!m_process.waitForBytesWritten(10000))
            qFatal("the desk probe did not take %s", qPrintable(m_lastCommand));
    }

    QStringList answer()
    {
        QStringList answer;
        for (;;) {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(120000))
                    qFatal("the desk probe did not answer %s", qPrintable(m_lastCommand));
            }
            const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
            if (line == QLatin1String("."))
                return answer;
            if (line.startsWith(QLatin1String("failure: ")))
                failures << line.mid(9);
            else
                answer << line;
        }
    }

    QStringList failures;

private:
    QProcess m_process;
    QString m_lastCommand;
};
