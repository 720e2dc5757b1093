#include "deskfile/deskinstaller.h"

#include "deskfile/deskfile.h"
#include "deskfile/plainfile.h"
#include "failure/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The context of the installer's texts in the translations.
class DeskInstallerText
{
    Q_DECLARE_TR_FUNCTIONS(DeskInstallerText)
};

namespace {

// unixODBC reads a line of its files into 1,000 bytes, the line end
// included: a longer line is cut (measured with unixODBC 2.3.11).
constexpr qsizetype LongestLine = 998;

constexpr QFile::Permissions OwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QByteArray line(const QString &key, const QByteArray &value)
{
    return key.toUtf8().leftJustified(11, ' ') + " = " + value + '\n';
}

// A path as a value of the unixODBC file, refused where unixODBC would
// read back another one.
QByteArray pathValue(const QString &path)
{
    QByteArray encoded = QFile::encodeName(path);
    const bool roundTrips = QFile::decodeName(encoded) == path;
    bool control = false;
    for (const char c : encoded)
        control = control || quint8(c) < 0x20 || quint8(c) == 0x7f;
    if (!roundTrips || control || encoded != encoded.trimmed()) {
        throw Failure(FailureNumber::NotRepresentable,
                      DeskInstallerText::tr("The path %1 cannot be written into a unixODBC file as it is (it holds a "
                                            "control character or a character the system's file names cannot hold).")
                          .arg(QDir::toNativeSeparators(path)));
    }
    return encoded;
}

// The name of the section a line heads ("[name]" after blanks), if it heads one.
std::optional<QByteArray> sectionName(const QByteArray &text)
{
    const QByteArray trimmed = text.trimmed();
    const qsizetype end = trimmed.indexOf(']');
    if (!trimmed.startsWith('[') || end < 0)
        return std::nullopt;
    return trimmed.mid(1, end - 1).trimmed();
}

bool isWisnara(const QByteArray &name)
{
    return name.compare("wisnara", Qt::CaseInsensitive) == 0;
}

[[noreturn]] void refuseNotPlain(const QString &path)
{
    throw Failure(FailureNumber::InstalledFileNotPlain,
                  DeskInstallerText::tr("%1 is a symbolic link or not a plain file (a folder, a device or a pipe): "
                                        "the desk's set-up neither follows nor replaces it; nothing is changed.")
                      .arg(QDir::toNativeSeparators(path)));
}

// Refuses what is at path unless it is nothing or a plain file; never
// follows a link.
void checkPlainOrMissing(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        refuseNotPlain(path);
}

// A file's whole contents, or nothing when there is no file. A link, a FIFO,
// a folder or a device there is refused (InstalledFileNotPlain) without
// being followed or waited for; a plain file that cannot be read,
// UnreadableOdbcIni.
std::optional<QByteArray> readPlainFile(const QString &path)
{
    const auto unreadable = [&](const QString &reason) {
        return Failure(FailureNumber::UnreadableOdbcIni,
                       DeskInstallerText::tr("%1 cannot be read: %2; nothing is changed.")
                           .arg(QDir::toNativeSeparators(path), reason));
    };
    QFile file;
    const PlainFileOpening opened = openPlainFile(file, path, SymbolicLinks::Refuse);
    switch (opened.outcome) {
    case PlainFileOpening::Outcome::Missing: return std::nullopt;
    case PlainFileOpening::Outcome::NotPlain: refuseNotPlain(path);
    case PlainFileOpening::Outcome::Unreadable: throw unreadable(opened.reason);
    case PlainFileOpening::Outcome::Opened: break;
    }
    QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw unreadable(file.errorString());
    return contents;
}

// Writes a file whole, owner-only from its first byte: a scratch file in
// the same folder, put in place by rename, which replaces a link rather
// than writing where it points. What is there when it is put in place must
// still be nothing or a plain file (InstalledFileNotPlain).
void writeWhole(const QString &path, const QByteArray &contents)
{
    QByteArray scratch = QFile::encodeName(path) + ".XXXXXX";
    const int descriptor = ::mkostemp(scratch.data(), O_CLOEXEC);  // mode 600
    if (descriptor < 0)
        throw Failure::fileAccess(path, QString::fromLocal8Bit(std::strerror(errno)));
    auto removeScratch = qScopeGuard([&] { ::unlink(scratch.constData()); });
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw Failure::fileAccess(path, file.errorString());
    }
    if (file.write(contents) != contents.size() || !file.flush() || ::fsync(descriptor) != 0)
        throw Failure::fileAccess(path, file.errorString());
    file.close();
    checkPlainOrMissing(path);
    if (::rename(scratch.constData(), QFile::encodeName(path).constData()) != 0)
        throw Failure::fileAccess(path, QString::fromLocal8Bit(std::strerror(errno)));
    removeScratch.dismiss();
}

}  // namespace

DeskPlaces DeskPlaces::ofThisUser()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/frontdesk/desk"),
            userOdbcIni()};
}

QString userOdbcIni()
{
    QString fromEnvironment = qEnvironmentVariable("ODBCINI");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const passwd *entry = getpwuid(getuid());
    if (!entry || !entry->pw_dir) {
        throw Failure::fileAccess(QStringLiteral("~/.odbc.ini"),
                                  DeskInstallerText::tr("this user has no home folder in the system's list of users"));
    }
    return QFile::decodeName(entry->pw_dir) + QStringLiteral("/.odbc.ini");
}

QByteArray wisnaraSection(const DeskFile &desk, const QString &certificateFolder)
{
    QByteArray section = "[wisnara]\n";
    section += (SetUpMarker + QStringLiteral(": frontdesk --connect, the hotel's server ") + desk.serverAddress()
                + u'.')
                   .toUtf8()
               + '\n';
    for (const auto &[key, value] : desk.keys()) {
        if (key != QLatin1String("Driver") && key != QLatin1String("CHARSET"))
            section += line(key, value.toUtf8());
    }
    const QString folder = QDir::cleanPath(certificateFolder);
    section += line(QStringLiteral("SSLCA"), pathValue(folder + QStringLiteral("/ca.pem")));
    section += line(QStringLiteral("SSLCERT"), pathValue(folder + QStringLiteral("/desk-cert.pem")));
    section += line(QStringLiteral("SSLKEY"), pathValue(folder + QStringLiteral("/desk-key.pem")));
    section += line(QStringLiteral("Driver"), "MariaDB Unicode");
    section += line(QStringLiteral("CHARSET"), "utf8mb4");
    for (const QByteArray &written : section.split('\n')) {
        if (written.size() > LongestLine) {
            throw Failure(FailureNumber::NotRepresentable,
                          DeskInstallerText::tr("A line of the data source \"wisnara\" would be longer than the %1 "
                                                "bytes unixODBC reads (%2 bytes, a path or a value too long).")
                              .arg(LongestLine)
                              .arg(written.size()));
        }
    }
    return section;
}

QByteArray withWisnaraSection(const QByteArray &odbcIni, const QByteArray &section, const QString &fileName)
{
    QList<QByteArray> lines = odbcIni.split('\n');
    const bool endsInLineEnd = odbcIni.endsWith('\n');
    if (endsInLineEnd)
        lines.removeLast();  // the empty text after the last line end

    QByteArray result;
    bool inside = false;  // in a "wisnara" section, whose lines are left out
    bool ours = false;    // that section has the set-up's marker
    bool written = false;
    const auto closeSection = [&] {
        if (inside && !ours) {
            throw Failure(FailureNumber::OwnDataSource,
                          DeskInstallerText::tr("%1 holds a data source \"wisnara\" of this PC's own, which the front "
                                                "desk's set-up did not write: it is left as it is. Remove it from "
                                                "that file first to connect this desk with a desk file.")
                              .arg(QDir::toNativeSeparators(fileName)));
        }
    };
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QByteArray &text = lines[index];
        if (const std::optional<QByteArray> name = sectionName(text)) {
            closeSection();
            const bool after = inside;
            inside = isWisnara(*name);
            ours = false;
            if (inside) {
                if (!written)
                    result += section;
                written = true;
                continue;
            }
            if (after)
                result += '\n';  // a blank line between ours and the section after it
        }
        if (inside) {
            ours = ours || text.trimmed().startsWith(SetUpMarker.toUtf8());
            continue;
        }
        result += text;
        if (index + 1 < lines.size() || endsInLineEnd)
            result += '\n';
    }
    closeSection();
    if (!written) {
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += '\n';
        if (!result.isEmpty() && !result.endsWith("\n\n"))
            result += '\n';
        result += section;
    }
    return result;
}

void installDesk(const DeskFile &desk, const DeskPlaces &places)
{
    const QByteArray existing = readPlainFile(places.odbcIni).value_or(QByteArray());
    const QByteArray section = wisnaraSection(desk, places.certificateFolder);
    const QByteArray odbcIni = withWisnaraSection(existing, section, places.odbcIni);

    const QString folder = QDir::cleanPath(places.certificateFolder);
    const QStringList certificates{folder + QStringLiteral("/ca.pem"), folder + QStringLiteral("/desk-cert.pem"),
                                   folder + QStringLiteral("/desk-key.pem")};
    for (const QString &certificate : certificates)
        checkPlainOrMissing(certificate);
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, OwnerFolder))
        throw Failure::fileAccess(folder, DeskInstallerText::tr("the folder cannot be made owner-only"));
    writeWhole(certificates[0], desk.caCertificate());
    writeWhole(certificates[1], desk.deskCertificate());
    writeWhole(certificates[2], desk.deskKey());
    writeWhole(places.odbcIni, odbcIni);
}
