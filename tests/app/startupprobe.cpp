// Starts the program as main() does, answers its failure messages, prints
// them and ends with the program's exit status; a window that opens instead
// ends the probe after a few seconds with status 99.
#include "failurecatcher.h"

#include "app/startup.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FailureCatcher catcher;
    QTimer::singleShot(5000, &application, [] { QCoreApplication::exit(99); });
    const int status = runFrontDesk(application);
    for (const QString &message : catcher.take())
        std::printf("%s\n", qPrintable(message));
    return status;
}
