#include "app/startup.h"

#include "entry/entryform.h"
#include "failure/failure.h"
#include "history/historywindow.h"
#include "laporan/laporandatareport.h"
#include "ui/failuremessage.h"
#include "ui/language.h"

#include <QApplication>

int runFrontDesk(QApplication &application)
{
    installTranslations(application);
    EntryForm window;
    application.setWindowIcon(window.windowIcon());
    attachHistory(window);
    attachReport(window);
    try {
        window.load();
    } catch (const Failure &failure) {
        showFailure(nullptr, failure);
        return 1;
    }
    window.show();
    return application.exec();
}
