/*
 * Starts the program either as a shell command or as a window. frontDeskMain looks through the raw
 * arguments before any application object exists, then builds a QCoreApplication for the command
 * line or a QApplication for the window. The command path parses the options and hands a desk file
 * to connectFromCommandLine; the window path makes sure that a data source is defined, attaches
 * the other windows to the entry form, loads it and enters the event loop. Both paths name the
 * program first and install the translations before any text is shown.
 */
#include "app/startup.h"

#include "dailyreport/laporandatareport.h"
#include "db/datasources.h"
#include "dbworker/databaseworker.h"
#include "deskfile/connectdeskdialog.h"
#include "deskfile/deskconnection.h"
#include "entry/entryform.h"
#include "failure/failure.h"
#include "guests/guestsearchwindow.h"
#include "history/historywindow.h"
#include "receipt/receiptwindow.h"
#include "rooms/roomswindow.h"
#include "ui/failuremessage.h"
#include "ui/language.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

// The context of the command line's texts in the translations.
class CommandLine
{
    // Provides the static tr() that processCommandLine calls. Translations are looked up under
    // this name, so renaming it here alone loses the translated texts.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

const QString ConnectOption = QStringLiteral("connect");

// Uses static setters only, so it can run before an application object exists. frontDeskMain and
// runFrontDesk both call it; the second call sets the same values again.
void nameProgram()
{
    // The desk's settings (QSettings) go to ~/.config/frontdesk/frontdesk.conf,
    // beside its set-up in ~/.config/frontdesk/desk.
    QCoreApplication::setOrganizationName(QStringLiteral("frontdesk"));
    QCoreApplication::setApplicationName(QStringLiteral("frontdesk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FRONTDESK_VERSION));
    // The desktop entry the Debian package installs, frontdesk.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("frontdesk"));
}

// The program's options; process() ends the program for --help, --version
// and an option it does not know.
void processCommandLine(QCommandLineParser &parser, const QCoreApplication &application)
{
    parser.setApplicationDescription(CommandLine::tr("The front desk of the hotel: guests' bills and the daily "
                                                     "income report."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(ConnectOption,
                                        CommandLine::tr("Connects this PC as a desk with the desk file FILE (made by "
                                                        "frontdesk-admin add-desk), then ends."),
                                        CommandLine::tr("FILE")));
    parser.process(application);
    // process() accepts positional arguments without complaint, so they are refused here:
    // "frontdesk desk.txt" prints the message naming desk.txt and ends with status 1.
    if (!parser.positionalArguments().isEmpty()) {
        std::fputs(qPrintable(CommandLine::tr("%1: unexpected argument \"%2\"; see --help.")
                                  .arg(QCoreApplication::applicationName(), parser.positionalArguments().first())),
                   stderr);
        std::fputc('\n', stderr);
        std::exit(1);
    }
}

// Whether the command line asks for something that needs no window: any
// argument but Qt's own for the window (e.g. "-platform offscreen"), so
// that --connect, --help, --version and a mistyped option are answered in
// the shell, also where there is no display.
bool withoutWindow(int argc, char *argv[])
{
    static const QByteArrayList windowOptions{"-platform",
                                              "-platformpluginpath",
                                              "-platformtheme",
                                              "-plugin",
                                              "-qwindowgeometry",
                                              "-geometry",
                                              "-qwindowtitle",
                                              "-title",
                                              "-qwindowicon",
                                              "-icon",
                                              "-display",
                                              "-style",
                                              "-stylesheet",
                                              "-session",
                                              "-name",
                                              "-dialogs",
                                              "-fontengine"};
    static const QByteArrayList windowFlags{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
    for (int index = 1; index < argc; ++index) {
        QByteArray argument(argv[index]);
        // "--platform" becomes "-platform" and matches the lists. A lone "--" or a "---x" stays as
        // it is, matches nothing and counts as a command for the shell.
        if (argument.startsWith("--") && argument.size() > 2 && argument.mid(2, 1) != "-")
            argument.remove(0, 1);  // Qt takes its options with two dashes too
        // "-platform=offscreen" carries its value in the same argument, so there is no following
        // one to skip.
        if (windowOptions.contains(argument.left(argument.indexOf('='))) && argument.contains('='))
            continue;
        // In "-platform offscreen" the value must be skipped, or "offscreen" would be taken for a
        // request to the shell. When the option comes last, the index passes argc and the loop
        // simply ends.
        if (windowOptions.contains(argument))
            ++index;  // its value
        else if (!windowFlags.contains(argument))
            return true;
    }
    return false;
}

void printLine(std::FILE *stream, const QString &text)
{
    // Converted to the locale's encoding for the terminal, and flushed at once so that the line is
    // out before the program goes on.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

int connectFromCommandLine(const QString &file)
{
    // Handlers are tried in order, so the one for a file that is installed but does not connect
    // stands before the general Failure and keeps its own status 2.
    try {
        const ConnectedDesk desk = connectThisDesk(file);
        printLine(stdout, connectedSentence(desk));
        return 0;
    } catch (const InstalledButNotConnected &failure) {
        printLine(stderr, failureText(failure));
        return 2;
    } catch (const Failure &failure) {
        printLine(stderr, failureText(failure));
        return 1;
    }
}

int frontDeskMain(int argc, char *argv[])
{
    nameProgram();
    // Decided before either application is built, because constructing a QApplication already
    // needs a display. Qt has not yet taken its own options out of argv, which is why
    // withoutWindow has to know them.
    if (withoutWindow(argc, argv)) {
        QCoreApplication application(argc, argv);
        installTranslations(application);
        QCommandLineParser parser;
        processCommandLine(parser, application);
        // Reached without --connect when, for example, the only argument is "--". showHelp ends
        // the program with status 1, so the return below is for --connect alone.
        if (!parser.isSet(ConnectOption))
            parser.showHelp(1);
        return connectFromCommandLine(parser.value(ConnectOption));
    }
    int status = 0;
    {
        // The block destroys the QApplication before the database worker is asked about; status is
        // declared outside it to outlive the application.
        QApplication application(argc, argv);
        status = runFrontDesk(application);
    }
    DatabaseWorker::endProcessIfLeftWaiting(status);
    return status;
}

int runFrontDesk(QApplication &application)
{
    nameProgram();
    installTranslations(application);
    try {
        // Only a missing definition brings up the dialog. A source that is defined but cannot be
        // opened gets past this test and fails in load() below.
        if (!dataSourceDefined(QStringLiteral("wisnara"))) {
            ConnectDeskDialog connect;
            if (connect.exec() != QDialog::Accepted)
                return 1;
        }
    } catch (const Failure &failure) {
        showFailure(nullptr, failure);
        return 1;
    }

    EntryForm window;
    application.setWindowIcon(window.windowIcon());
    attachWindows(window);
    // No window is shown yet, so the message has no parent; returning here destroys the form
    // without entering the event loop.
    try {
        window.load();
    } catch (const Failure &failure) {
        showFailure(nullptr, failure);
        return 1;
    }
    window.show();
    return application.exec();
}

// Each attach function is given nothing but the entry form, so a further window above it joins the
// program by a call here.
void attachWindows(EntryForm &entryForm)
{
    attachHistory(entryForm);
    attachRooms(entryForm);
    attachGuestSearch(entryForm);
    attachReceipt(entryForm);
    attachReport(entryForm);
}
