// The program as main() runs it, closed by the clerk while the server
// answers nothing: prints "ready" once its window shows; at a line on
// standard input (the test has stopped the server by then) types a field,
// clicks "Tampil", opens "Riwayat" and "Laporan" (whose workers then wait
// too) and closes the entry window, answering the close question;
// prints the questions asked and "closed", and ends as main() ends. A
// program that does not end within 20 s ends with status 99.
#include "failurecatcher.h"

#include "app/startup.h"
#include "dbworker/databaseworker.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

QWidget *entryWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("EntryForm"))
            return window;
    }
    qFatal("no entry window");
}

}  // namespace

int main(int argc, char *argv[])
{
    int status = 0;
    {
        QApplication application(argc, argv);
        FailureCatcher catcher;
        QTimer::singleShot(20000, &application, [] { std::_Exit(99); });
        QTimer::singleShot(0, &application, [] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
        QSocketNotifier told(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&told, &QSocketNotifier::activated, &application, [&told] {
            told.setEnabled(false);
            QWidget *window = entryWindow();
            window->findChild<QLineEdit *>(QStringLiteral("KtpText"))->setText(QStringLiteral("K9"));
            window->findChild<QPushButton *>(QStringLiteral("TampilCommand"))->click();
            window->findChild<QAction *>(QStringLiteral("RiwayatAction"))->trigger();
            window->findChild<QPushButton *>(QStringLiteral("LaporanCommand"))->click();
            QTimer::singleShot(1000, window, [window] { window->close(); });
        });
        status = runFrontDesk(application);
        for (const QString &question : catcher.takeQuestions())
            std::printf("%s\n", qPrintable(question.section(u'|', 0, 0)));
        std::printf("closed\n");
    }
    DatabaseWorker::endProcessIfLeftWaiting(status);
    return status;
}
