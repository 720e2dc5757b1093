#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The numbers of the failures of a desk file, the program's own 5100-5119
// (src/failure/failure.h lists the program's ranges). A refusal names the
// file and the line, never a value of it (the file holds a password).
namespace DeskFileFailure {
enum : qint64 {
    Unreadable = 5100,        // the desk file cannot be opened or read
    NotADeskFile = 5101,      // empty, larger than MaximumSize, or not UTF-8 text (a binary file)
    BadLine = 5102,           // a line the format does not have: outside a section, an unknown
                              // section, a section given twice, a [wisnara] line without "="
    KeyNotAllowed = 5103,     // a key [wisnara] does not allow, or a Driver other than "MariaDB Unicode"
    KeyTwice = 5104,          // a key given twice (without regard to case, as the driver reads keys)
    BadValue = 5105,          // a value with a control character, or not of its key's form
    KeyMissing = 5106,        // no SERVER or SOCKET, no DATABASE or no USER
    BadCertificate = 5107,    // a certificate or key missing, given twice, or not a well-formed PEM of its kind
    OwnDataSource = 5108,     // the user's unixODBC file holds a "wisnara" the set-up did not write
    NotRepresentable = 5109,  // a value or path that the unixODBC file cannot hold as it is
    UnreadableOdbcIni = 5110  // the user's unixODBC file exists but cannot be read as text
};
}

// A desk file (NAME.frontdesk-desk, written by `frontdesk-admin add-desk` or `scripts/db add-desk`) read
// and checked: the data source "wisnara" to connect to and the three
// certificates the desk needs. It comes from outside the program, so
// nothing of it is trusted until parse() has accepted all of it:
//   - comment lines ("#" or ";") and blank lines anywhere outside a
//     certificate, a section "[name]" alone on its line;
//   - [wisnara]: "KEY = VALUE" lines of the keys in allowedKeys() only, each
//     once (keys without regard to case), Driver only as "MariaDB Unicode";
//     values without control characters, PORT a number 1-65535, SSLVERIFY
//     and FORCETLS 0 or 1, CHARSET utf8mb4; SERVER or SOCKET, DATABASE and
//     USER present;
//   - [ca.pem] and [desk-cert.pem] one PEM "CERTIFICATE" each, [desk-key.pem]
//     one "PRIVATE KEY" or "RSA PRIVATE KEY", each section exactly once,
//     base64 that decodes to one whole DER structure;
//   - lines end in LF or CR LF; any other control character is refused.
class DeskFile
{
public:
    static constexpr qsizetype MaximumSize = qsizetype(64) * 1024;  // bytes

    // The keys [wisnara] may hold, as scripts/db writes them.
    static const QStringList &allowedKeys();

    // Reads and checks the file at path. Throws Failure (DeskFileFailure).
    static DeskFile read(const QString &path);
    // Checks the contents of a file; fileName only names it in messages.
    // Throws Failure (DeskFileFailure).
    static DeskFile parse(const QByteArray &contents, const QString &fileName);

    // The [wisnara] keys in the file's order, each with its value, the key
    // spelt as allowedKeys() spells it.
    const QList<std::pair<QString, QString>> &keys() const { return m_keys; }
    // A key's value, empty when the file does not give it.
    QString value(const QString &key) const;

    // Where the desk connects, for messages: "SERVER:PORT" (the port 3306
    // when not given), or the socket's path.
    QString serverAddress() const;
    QString database() const { return value(QStringLiteral("DATABASE")); }

    // The three PEM texts as they were, each ending in a line feed.
    const QByteArray &caCertificate() const { return m_caCertificate; }
    const QByteArray &deskCertificate() const { return m_deskCertificate; }
    const QByteArray &deskKey() const { return m_deskKey; }

private:
    DeskFile() = default;

    QList<std::pair<QString, QString>> m_keys;
    QByteArray m_caCertificate;
    QByteArray m_deskCertificate;
    QByteArray m_deskKey;
};
