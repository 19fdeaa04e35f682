#include "mainwindow/logger/simpinsetting.h"

#include "mainwindow/logger/alarmsettings.h"
#include "platform/protect.h"

#include <QSettings>

namespace logger {
namespace {
const QString kKey = QStringLiteral("SimPin");
}

QByteArray LoadDefaultSimPin(QSettings &store) {
    if (!store.contains(kKey))
        return {};
    bool wasClear = false;
    const QString text = platform::UnprotectText(store.value(kKey).toString(), &wasClear);
    // Whatever was written in clear does not stay so, a mistyped PIN included.
    if (wasClear) {
        store.setValue(kKey, platform::ProtectText(text));
        store.sync();
    }
    const QByteArray pin = text.toLatin1();
    return AlarmSettings::IsPin(pin) && text.size() == AlarmSettings::kPinLength ? pin : QByteArray();
}

} // namespace logger
