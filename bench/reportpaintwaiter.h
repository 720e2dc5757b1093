#pragma once

#include "benchwindow.h"
#include "measures.h"

#include "bandreport/reportpageview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

// Times a click on "Laporan" as the clerk sees it: to the end of the first
// paint of the report's page view that shows a report other than the one it
// showed before the click (the day's first pages, or the whole day when it
// has no more rows than the first block), and to the end of the first paint
// of the whole day (page count and total). Then waits for the rest of what
// the click asked (the seal's comparison, the day's closed state), untimed.
class ReportPaintWaiter : public QObject
{
public:
    ReportPaintWaiter() { qApp->installEventFilter(this); }
    ~ReportPaintWaiter() override { qApp->removeEventFilter(this); }

    void clickReport(const BenchWindow &entry, Samples &firstPage, Samples &wholeDay)
    {
        m_before = shownReport();
        m_wantWhole = false;
        m_painted = false;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(entry.find<QPushButton>("LaporanCommand"), Qt::LeftButton);
        waitForPaint();
        firstPage.add(clock.nsecsElapsed());
        if (!m_paintedWhole) {
            m_wantWhole = true;
            waitForPaint();
        }
        wholeDay.add(clock.nsecsElapsed());
        entry.waitForAnswers();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Seen before the page view paints; the loop ends once that paint is done.
        auto *view = event->type() == QEvent::Paint && watched->parent()
                         ? qobject_cast<ReportPageView *>(watched->parent())
                         : nullptr;
        if (m_painted || !view || !view->report() || view->report() == m_before
            || (m_wantWhole && !view->report()->hasAllRows()))
            return false;
        m_painted = true;
        m_paintedWhole = view->report()->hasAllRows();
        m_loop.quit();
        return false;
    }

private:
    void waitForPaint()
    {
        m_painted = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        deadline.start(60000);
        m_loop.exec();
        if (!m_painted)
            throw std::runtime_error("the report's page was never painted");
    }

    static const ReportRenderer *shownReport()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (const QWidget *window : windows) {
            if (const auto *view = window->findChild<ReportPageView *>(QStringLiteral("ReportPageView")))
                return view->report();
        }
        return nullptr;
    }

    QEventLoop m_loop;
    const ReportRenderer *m_before = nullptr;
    bool m_wantWhole = false;
    bool m_painted = false;
    bool m_paintedWhole = false;
};
