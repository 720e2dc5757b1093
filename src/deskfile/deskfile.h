#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// A desk file (NAME.frontdesk-desk, written by `frontdesk-admin add-desk` or `scripts/db add-desk`) read
// and checked: the data source "wisnara" to connect to and the three
// certificates the desk needs. It comes from outside the program, so
// nothing of it is trusted until parse() has accepted all of it:
//   - comment lines ("#" or ";") and blank lines anywhere outside a
//     certificate, a section "[name]" alone on its line;
//   - [wisnara]: "KEY = VALUE" lines of the keys in allowedKeys() only, each
//     once (keys without regard to case), Driver only as "MariaDB Unicode";
//     values without control characters, PORT a number 1-65535, SSLVERIFY
//     and FORCETLS 1 when given (0 is refused: a desk always checks the
//     server and uses TLS), CHARSET utf8mb4; SERVER or SOCKET, DATABASE and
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

    // Reads and checks the file at path, which must be a plain file (or a
    // link to one); anything else (a FIFO, a folder, a device) is refused
    // without waiting for it. Throws Failure (FailureNumber::DeskFileUnreadable
    // to DeskFileBadCertificate, DeskFileNotPlain, DeskFileTlsOff).
    static DeskFile read(const QString &path);
    // Checks the contents of a file; fileName only names it in messages.
    // Throws Failure (FailureNumber::NotADeskFile to DeskFileBadCertificate,
    // DeskFileTlsOff).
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
