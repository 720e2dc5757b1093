#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// The window's events while a test runs: the largest gap between two ticks
// of a 50 ms timer. A window that waited for the server would stop them.
class EventLoopGaps
{
public:
    EventLoopGaps()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_largest = std::max(m_largest, m_sinceTick.restart()); });
        m_sinceTick.start();
        m_timer.start();
    }
    qint64 largestMilliseconds() const { return m_largest; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_largest = 0;
};
