#include "platform/settings.h"

namespace platform {

std::unique_ptr<QSettings> OpenSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Morvantek"), QStringLiteral("Service"));
}

} // namespace platform
