#pragma once
// The POSIX mode bits of a file or folder, to compare exactly (0600, 0700).
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

// -1 when there is no such file.
inline int FileMode(const QString &path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
#endif
