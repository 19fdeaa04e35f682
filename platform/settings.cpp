#include "platform/settings.h"

#include "platform/ownerfiles.h"

#include <QFileInfo>

namespace platform {

std::unique_ptr<QSettings> OpenSettings() {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Morvantek"), QStringLiteral("Service"));
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The file holds the access-code hashes. QSettings would create it and
    // its folder with the process's umask (0644, 0755: readable by every
    // local user), but keeps the mode of a file that is already there when it
    // writes. So the folder and an empty file are made owner-only before
    // anything is written, and wider modes of earlier versions are narrowed.
    // (On macOS the system's preference store keeps the settings.)
    const QString file = settings->fileName();
    MakeOwnerOnlyFolder(QFileInfo(file).absolutePath());
    MakeOwnerOnlyFile(file, true);
#endif
    return settings;
}

} // namespace platform
