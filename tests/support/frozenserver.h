#pragma once

#include "projectscripts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <signal.h>
#include <sys/types.h>

// The private server stopped as a hung server PC or a dropped link looks to
// its clients (SIGSTOP: it takes connections and statements and answers
// nothing), and let run again (SIGCONT). It runs again when this goes, and
// when the test's process ends whatever way (a crash, a fatal failure): a
// shell left behind watches it.
class FrozenServer
{
public:
    FrozenServer() : m_pid(pid_t(mustRun(QStringLiteral("db"), {QStringLiteral("pid")}).trimmed().toLongLong()))
    {
        QProcess::startDetached(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; kill -CONT %2")
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(m_pid)});
    }
    ~FrozenServer() { thaw(); }
    FrozenServer(const FrozenServer &) = delete;
    FrozenServer &operator=(const FrozenServer &) = delete;

    void freeze()
    {
        m_frozen = true;
        ::kill(m_pid, SIGSTOP);
    }
    void thaw()
    {
        if (m_frozen)
            ::kill(m_pid, SIGCONT);
        m_frozen = false;
    }

private:
    pid_t m_pid;
    bool m_frozen = false;
};
