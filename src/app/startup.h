#pragma once

class QApplication;

// Creates the entry window, runs its load step and shows it, then runs the
// event loop. A data source that cannot be opened is shown as a message and
// ends the program with exit status 1, before the window is shown.
int runFrontDesk(QApplication &application);
