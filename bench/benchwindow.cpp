/*
 * Drives the real entry window as a clerk would, by typed fields and mouse clicks, on the calling
 * thread. A click returns once no database worker under the window is busy, so a caller may time
 * it or read the result straight after. Failures the window shows surface as exceptions from
 * check(), which callers run after their steps.
 */
#include "benchwindow.h"

#include "dailyreport/laporandatareport.h"
#include "dbworker/databaseworker.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <stdexcept>

BenchWindow::BenchWindow()
{
    attachReport(*window);  // as the program's start-up does
    window->load();
    window->show();
    waitForAnswers();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowExposed(window.get()))
        throw std::runtime_error("the entry window was never exposed");
    check();
}

void BenchWindow::click(const char *button) const
{
    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    waitForAnswers();
}

void BenchWindow::waitForAnswers() const
{
    // The workers are looked up afresh at each turn, since opening the report can add one while
    // this waits.
    const auto busy = [this] {
        const QList<DatabaseWorker *> workers = window->findChildren<DatabaseWorker *>();
        return std::any_of(workers.cbegin(), workers.cend(),
                           [](const DatabaseWorker *worker) { return worker->isBusy(); });
    };
    // Sleeps until an event comes instead of spinning, which leaves the processor to the work
    // being timed.
    while (busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BenchWindow::check()
{
    const QStringList shown = failures.take();
    if (!shown.isEmpty())
        throw std::runtime_error("the window showed a failure: " + shown.join(u'\n').toStdString());
}

void WindowSaves::save(QDate day)
{
    // Counted up before use, so the first number is 97 followed by 00000000000001 and no two saves
    // of this object share one.
    m_entry.find<QLineEdit>("KtpText")->setText(QStringLiteral("97%1").arg(++m_saved, 14, 10, QLatin1Char('0')));
    m_entry.find<QLineEdit>("NamaTamuText")->setText(QStringLiteral("Tamu Simpan"));
    m_entry.find<QLineEdit>("KodeKamarText")->setText(QStringLiteral("101"));
    m_entry.find<QLineEdit>("LamaInapText")->setText(QStringLiteral("2"));
    m_entry.find<QDateEdit>("CheckOutDTPicker")->setDate(day);
    m_entry.click("SimpanCommand");
    m_entry.check();
}
