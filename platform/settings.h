#pragma once
// The program's persistent settings: the registry key "Software\Morvantek\Service"
// on Windows, an INI file (XDG config folder) elsewhere.
#include <QSettings>
#include <memory>

namespace platform {

std::unique_ptr<QSettings> OpenSettings();

} // namespace platform
