#include "benchwindow.h"

#include "dailyreport/laporandatareport.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

BenchWindow::BenchWindow()
{
    attachReport(*window);  // as the program's start-up does
    window->load();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowExposed(window.get()))
        throw std::runtime_error("the entry window was never exposed");
    check();
}

void BenchWindow::click(const char *button) const
{
    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
}

void BenchWindow::check()
{
    const QStringList shown = failures.take();
    if (!shown.isEmpty())
        throw std::runtime_error("the window showed a failure: " + shown.join(u'\n').toStdString());
}
