#include "platform/ownerfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {

// Clears the group and other bits, keeps the owner's as they are.
bool dropOthers(const QByteArray &path) {
    struct stat st {};
    if (stat(path.constData(), &st) != 0)
        return false;
    if ((st.st_mode & 077) == 0)
        return true;
    return chmod(path.constData(), st.st_mode & 0700) == 0;
}

} // namespace

bool MakeOwnerOnlyFolder(const QString &folder) {
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return dropOthers(path);
}

bool MakeOwnerOnlyFile(const QString &path, bool create) {
    const QByteArray name = QFile::encodeName(path);
    if (create) {
        // Made by this call or already there: either way the mode is settled below.
        const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            close(fd);
        else if (errno != EEXIST)
            return false;
    } else if (access(name.constData(), F_OK) != 0) {
        return true;
    }
    return dropOthers(name);
}
#else
bool MakeOwnerOnlyFolder(const QString &folder) { return QDir().mkpath(folder); }
bool MakeOwnerOnlyFile(const QString &, bool) { return true; }
#endif

} // namespace platform
