#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

// Desk files for the tests: a CA's certificate, a desk's certificate and its
// key made by openssl, and the [wisnara] lines around them.

// The whole contents of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(contents);
}

// Runs a program to its end; its exit code, -1 when it crashed or did not end in 2 minutes.
inline int runProgram(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = process.readAll();
    return process.exitCode();
}

// The three PEM parts of a desk, made in a folder by openssl: ca.pem (a CA
// that signed desk-cert.pem), desk-cert.pem, desk-key.pem ("PRIVATE KEY"),
// and desk-key-rsa.pem (the same key as "RSA PRIVATE KEY").
struct Certificates
{
    QByteArray ca;
    QByteArray certificate;
    QByteArray key;
    QByteArray rsaKey;

    static Certificates make(const QString &folder)
    {
        const auto path = [&](const char *name) { return folder + u'/' + QLatin1String(name); };
        const QString openssl = QStringLiteral("openssl");
        QByteArray said;
        const auto must = [&](const QStringList &arguments) {
            if (runProgram(openssl, arguments, &said) != 0)
                qFatal("openssl %s failed: %s", qPrintable(arguments.join(u' ')), said.constData());
        };
        must({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
              QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
              QStringLiteral("/CN=Test desk CA"), QStringLiteral("-keyout"), path("ca-key.pem"), QStringLiteral("-out"),
              path("ca.pem")});
        must({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
              QStringLiteral("-subj"), QStringLiteral("/CN=test desk"), QStringLiteral("-keyout"), path("desk-key.pem"),
              QStringLiteral("-out"), path("desk.csr")});
        must({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), path("desk.csr"),
              QStringLiteral("-CA"), path("ca.pem"), QStringLiteral("-CAkey"), path("ca-key.pem"),
              QStringLiteral("-set_serial"), QStringLiteral("7"), QStringLiteral("-days"), QStringLiteral("2"),
              QStringLiteral("-out"), path("desk-cert.pem")});
        must({QStringLiteral("rsa"), QStringLiteral("-in"), path("desk-key.pem"), QStringLiteral("-traditional"),
              QStringLiteral("-out"), path("desk-key-rsa.pem")});
        return {fileBytes(path("ca.pem")), fileBytes(path("desk-cert.pem")), fileBytes(path("desk-key.pem")),
                fileBytes(path("desk-key-rsa.pem"))};
    }

    // A desk file: comment lines, [wisnara] with the given lines, then the three parts.
    QByteArray deskFile(const QByteArray &wisnara) const { return deskFile(wisnara, ca, certificate, key); }

    static QByteArray deskFile(const QByteArray &wisnara, const QByteArray &ca, const QByteArray &certificate,
                               const QByteArray &key)
    {
        return "# The front desk's connection of desk test.\n# On the desk PC: frontdesk --connect "
               "test.frontdesk-desk\n"
               "[wisnara]\n; Written by the front desk's set-up: desk test.\n"
               + wisnara + "\n[ca.pem]\n" + ca + "\n[desk-cert.pem]\n" + certificate + "\n[desk-key.pem]\n" + key;
    }
};

// The [wisnara] lines of a unixODBC file without the heading, e.g. the test
// database's (SOCKET, DATABASE, USER, PASSWORD, Driver, CHARSET).
inline QByteArray wisnaraLines(const QString &odbcIni)
{
    QByteArray lines;
    bool inside = false;
    for (const QByteArray &line : fileBytes(odbcIni).split('\n')) {
        if (line.trimmed().startsWith('['))
            inside = line.trimmed().compare("[wisnara]", Qt::CaseInsensitive) == 0;
        else if (inside && !line.trimmed().isEmpty())
            lines += line + '\n';
    }
    return lines;
}

// The value of KEY in odbc.ini lines ("KEY = value").
inline QString iniValue(const QByteArray &ini, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1\\s*=\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(ini)).captured(1).trimmed();
}

// Lines with the line of KEY replaced by "KEY = value" (or added).
inline QByteArray withValue(const QByteArray &lines, const QString &key, const QString &value)
{
    QByteArray result;
    for (const QByteArray &line : lines.split('\n')) {
        if (!line.isEmpty() && line.left(line.indexOf('=')).trimmed() != key.toUtf8())
            result += line + '\n';
    }
    return result + key.toUtf8() + " = " + value.toUtf8() + '\n';
}

// Whether a path has exactly the owner's read and write (and, for a
// folder, its search) permission.
inline bool ownerOnly(const QString &path, bool folder)
{
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                     | (folder ? QFile::ExeOwner | QFile::ExeUser : QFile::Permissions());
    return QFileInfo(path).permissions() == owner;
}
