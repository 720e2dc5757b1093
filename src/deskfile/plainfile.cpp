/*
 * Opens the path first and then tests the open descriptor with fstat, so the file judged is the
 * one that will be read even if the path is replaced meanwhile.
 */
#include "deskfile/plainfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PlainFileOpening openPlainFile(QFile &file, const QString &path, SymbolicLinks links)
{
    using Outcome = PlainFileOpening::Outcome;
    const auto systemSays = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == SymbolicLinks::Refuse ? O_NOFOLLOW : 0);
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT)
            return {Outcome::Missing, systemSays(error)};
        // O_NOFOLLOW makes a link at the path's end fail with ELOOP; when links are followed,
        // ELOOP means too many of them.
        if (error == ELOOP && links == SymbolicLinks::Refuse)
            return {Outcome::NotPlain, {}};
        return {Outcome::Unreadable, systemSays(error)};
    }
    // Once this succeeds, file owns the descriptor and closes it, so the returns below do not.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {Outcome::Unreadable, file.errorString()};
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return {Outcome::Unreadable, systemSays(errno)};
    if (!S_ISREG(status.st_mode))
        return {Outcome::NotPlain, {}};
    return {Outcome::Opened, {}};
}
