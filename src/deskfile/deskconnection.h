#pragma once

#include "failure/failure.h"

#include <QString>

// A desk connected by its desk file: where its data source "wisnara" leads.
struct ConnectedDesk
{
    QString serverAddress;  // "SERVER:PORT", or the socket's path
    QString database;
};

// The failure of the connection that proves a desk file just installed:
// the file is in place, the data source "wisnara" leads where it says.
class InstalledButNotConnected : public Failure
{
public:
    explicit InstalledButNotConnected(const Failure &failure) : Failure(failure) {}
};

// Connects this PC as a desk: reads and checks the desk file at path,
// installs it for this user (DeskPlaces::ofThisUser), then opens a
// connection to "wisnara" as the program's windows do, to prove it. Throws
// Failure: the file's refusal or the installer's (nothing installed), or,
// when the file is installed but the connection fails, the connection's
// failure as InstalledButNotConnected, with an explanation saying so.
ConnectedDesk connectThisDesk(const QString &path);

// The sentence that says this desk is connected, in the clerk's language.
QString connectedSentence(const ConnectedDesk &desk);
