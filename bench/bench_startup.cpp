// The program's start-up as main() runs it, through runFrontDesk, for the
// benchmark to spawn. It prints "name value" lines on standard output:
// nanoseconds since the benchmark started this process (the environment's
// BENCH_SPAWN_NS, CLOCK_MONOTONIC nanoseconds) at main(), after QApplication,
// at the entry window's first show event (its connection is open by then)
// and after its first paint; then it quits.
//
// With --list-and-report YYYY-MM-DD it goes on as a clerk would: lists that
// day with "Tampil", opens its report with "Laporan", and waits for the
// report's first page on screen, printing the peak memory (VmHWM, KiB) after
// each step.
#include "benchclock.h"

#include "app/startup.h"
#include "entry/entryform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class StartupWatch : public QObject
{
public:
    StartupWatch(qint64 spawned, QDate listDay) : m_spawned(spawned), m_listDay(listDay)
    {
        qApp->installEventFilter(this);
    }

    void print(const char *name, qint64 value) const { std::printf("%s %lld\n", name, static_cast<long long>(value)); }
    void stamp(const char *name) const { print(name, monotonicNanoseconds() - m_spawned); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_window && qobject_cast<EntryForm *>(watched)) {
            m_window = static_cast<QWidget *>(watched);
            stamp("shown");
        } else if (event->type() == QEvent::Paint && watched == m_window && !m_painted) {
            m_painted = true;
            // Runs once this paint is done.
            QTimer::singleShot(0, this, [this] { windowPainted(); });
        } else if (event->type() == QEvent::Paint && m_reportOpened && !m_reportPainted && watched->parent()
                   && watched->parent()->objectName() == QLatin1String("ReportPageView")) {
            m_reportPainted = true;
            QTimer::singleShot(0, this, [this] {
                print("peak_kib_report", peakMemoryKiB());
                qApp->quit();
            });
        }
        return false;
    }

private:
    void windowPainted()
    {
        stamp("painted");
        print("peak_kib_shown", peakMemoryKiB());
        if (!m_listDay.isValid()) {
            qApp->quit();
            return;
        }
        m_window->findChild<QDateEdit *>(QStringLiteral("ListViewDTPicker"))->setDate(m_listDay);
        m_window->findChild<QAbstractButton *>(QStringLiteral("TampilCommand"))->click();
        m_window->repaint();
        print("peak_kib_listed", peakMemoryKiB());
        m_reportOpened = true;
        m_window->findChild<QAbstractButton *>(QStringLiteral("LaporanCommand"))->click();
    }

    qint64 m_spawned;
    QDate m_listDay;
    QWidget *m_window = nullptr;
    bool m_painted = false;
    bool m_reportOpened = false;
    bool m_reportPainted = false;
};

}  // namespace

int main(int argc, char *argv[])
{
    const qint64 spawned = qEnvironmentVariable("BENCH_SPAWN_NS", QString::number(monotonicNanoseconds())).toLongLong();
    const qint64 atMain = monotonicNanoseconds() - spawned;
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype listArgument = arguments.indexOf(QStringLiteral("--list-and-report"));
    const QDate listDay = listArgument > 0 ? QDate::fromString(arguments.value(listArgument + 1), Qt::ISODate)
                                           : QDate();
    StartupWatch watch(spawned, listDay);
    watch.print("main", atMain);
    watch.stamp("application");
    // A failure message would wait for a clerk: give up instead.
    QTimer::singleShot(60000, &application, [] { QCoreApplication::exit(99); });
    const int status = runFrontDesk(application);
    std::fflush(stdout);
    return status;
}
