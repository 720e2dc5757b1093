#pragma once

class EntryForm;
class QApplication;
class QString;

// The program's main(). The command line decides: --connect FILE, --help
// and --version run without a window (no display needed, a shell command's
// exit status); anything else starts the window (runFrontDesk). An option
// it does not know is said on standard error and ends with status 1.
int frontDeskMain(int argc, char *argv[]);

// Starts the window. When the data source "wisnara" is not defined at all
// (neither the user's nor the system's), first offers to connect this desk
// by its desk file (ConnectDeskDialog): Cancel ends the program with status
// 1. Then creates the entry window, runs its load step and shows it, and
// runs the event loop. A data source that cannot be opened is shown as a
// message and ends the program with exit status 1, before the window is
// shown. The command line is frontDeskMain's: this reads none of it.
int runFrontDesk(QApplication &application);

// Connects every window that lives above the entry window to it (the
// history, the rooms, the guest search, the receipt, the report), before
// it loads.
void attachWindows(EntryForm &entryForm);

// frontdesk --connect FILE: installs the desk file and proves the
// connection; prints the line that says where this desk is connected on
// standard output and returns 0. A refusal prints the failure (explanation,
// number, description) on standard error and returns 1; a file installed
// whose connection fails, the same, saying it is installed, and returns 2.
int connectFromCommandLine(const QString &file);
