#include "app/startup.h"

#include "db/failure.h"
#include "entry/entryform.h"
#include "ui/failuremessage.h"

#include <QApplication>

int runFrontDesk(QApplication &application)
{
    EntryForm window;
    application.setWindowIcon(window.windowIcon());
    try {
        window.load();
    } catch (const Failure &failure) {
        showFailure(nullptr, failure);
        return 1;
    }
    window.show();
    return application.exec();
}
