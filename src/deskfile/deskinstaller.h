#pragma once

#include <QByteArray>
#include <QString>

class DeskFile;

// The first words of the comment line that marks a data source "wisnara"
// written by the front desk's own set-up: only such a section is ever
// replaced. The shell side (scripts/dsn, frontdesk-admin) writes and checks
// the same words through setup_marker and foreign_wisnara_in in
// server/database.sh, where the program may not be installed; a desk's data
// source is written by the program alone (installDesk).
inline const QString SetUpMarker = QStringLiteral("; Written by the front desk's set-up");

// Where a desk file goes on this PC.
struct DeskPlaces
{
    // The desk's certificates: ca.pem, desk-cert.pem, desk-key.pem.
    QString certificateFolder;
    // The unixODBC file that gets the data source "wisnara".
    QString odbcIni;

    // This user's: the certificates in the configuration folder
    // (QStandardPaths' GenericConfigLocation, i.e. $XDG_CONFIG_HOME or
    // ~/.config) under frontdesk/desk, and userOdbcIni().
    static DeskPlaces ofThisUser();
};

// The file unixODBC itself reads this user's data sources from: $ODBCINI
// when set, else .odbc.ini in the home directory of the system's list of
// users (getpwuid), which unixODBC reads whatever $HOME says. Throws Failure
// 75 when the user has no entry there.
QString userOdbcIni();

// The section "wisnara" that installing writes, lines ending in LF: a
// marker comment (SetUpMarker), the desk file's keys but Driver and CHARSET
// in its order, SSLCA, SSLCERT and SSLKEY naming the certificates in
// certificateFolder, Driver "MariaDB Unicode" and CHARSET utf8mb4. Throws
// Failure NotRepresentable (5109) for a path unixODBC would not read back
// as it is (a control character, a line longer than it reads, text that is
// not valid in the system's encoding of file names).
QByteArray wisnaraSection(const DeskFile &desk, const QString &certificateFolder);

// A unixODBC file's text with its section "wisnara" (its name without regard
// to case) replaced by `section`, or `section` added at its end when it has
// none; every other byte as it was. Throws Failure OwnDataSource (5108),
// naming fileName, when a "wisnara" there lacks the set-up's marker line.
QByteArray withWisnaraSection(const QByteArray &odbcIni, const QByteArray &section, const QString &fileName);

// Installs a checked desk file: first reads places.odbcIni (when it exists)
// and composes what it will write, refusing before anything is written
// (5108, 5109; 5110 for a file there that cannot be read; 5111 when it, or
// a certificate's file, is a symbolic link or not a plain file: a link is
// never followed, a FIFO never waited for); then the certificates into
// places.certificateFolder (made, mode 700), then the unixODBC file, each
// mode 600, written whole through a scratch file in its folder that is
// renamed into place. Throws Failure 75 when a file cannot be written.
void installDesk(const DeskFile &desk, const DeskPlaces &places);
