#pragma once
// Files that hold secrets or their hashes (the settings, the protection key)
// and the folder they live in are for their owner only, by their POSIX
// modes. Where there are none (Windows, whose registry and data protection
// are per user already) the folder is only created and files are left alone.
#include <QString>

namespace platform {

// Creates `folder` for the owner only (0700; missing parents get the usual
// modes) or takes the group's and others' rights from an existing one.
bool MakeOwnerOnlyFolder(const QString &folder);

// Takes the group's and others' rights from an existing file; a missing one
// is created empty for the owner only (0600) when `create` is set.
bool MakeOwnerOnlyFile(const QString &path, bool create);

} // namespace platform
