#include "link/linksettingsstore.h"

#include "platform/numbers.h"
#include "platform/protect.h"

#include <QDir>
#include <QSettings>

namespace {

enum class Kind { Number, Flag, Text, Password, Path };

// One row per stored value; the order is the order of reading and writing.
struct Field {
    const char *key;
    Kind kind;
    int LinkSettings::*number = nullptr;
    bool LinkSettings::*flag = nullptr;
    QString LinkSettings::*text = nullptr;
};

constexpr Field number(const char *key, int LinkSettings::*m) { return {key, Kind::Number, m, nullptr, nullptr}; }
constexpr Field flag(const char *key, bool LinkSettings::*m) { return {key, Kind::Flag, nullptr, m, nullptr}; }
constexpr Field text(const char *key, QString LinkSettings::*m, Kind kind = Kind::Text) {
    return {key, kind, nullptr, nullptr, m};
}
constexpr Field path(const char *key, QString LinkSettings::*m) { return text(key, m, Kind::Path); }

constexpr Field kFields[] = {
    number("ComPort", &LinkSettings::ComPort),
    number("UdpPort", &LinkSettings::UdpPort),
    text("UdpAdress", &LinkSettings::UdpAdress),
    text("UdpPasswort", &LinkSettings::UdpPasswort, Kind::Password),
    flag("Direktverbindung", &LinkSettings::Direktverbindung),
    flag("LokalesNetzwerk", &LinkSettings::LokalesNetzwerk),
    flag("TP_BC", &LinkSettings::TP_BC),
    text("Mac", &LinkSettings::Mac),
    flag("Vlt", &LinkSettings::Vlt),
    flag("Cmf", &LinkSettings::Cmf),
    text("Modem", &LinkSettings::Modem),
    path("AppService", &LinkSettings::AppService),
    path("AppServLAN", &LinkSettings::AppServLAN),
    path("AppSolar", &LinkSettings::AppSolar),
    path("AppSolar2", &LinkSettings::AppSolar2),
    path("AppComfort2", &LinkSettings::AppComfort2),
    path("AppCompact2", &LinkSettings::AppCompact2),
    path("AppHeizG", &LinkSettings::AppHeizG),
    path("AppHeizU", &LinkSettings::AppHeizU),
    path("AppFWR", &LinkSettings::AppFWR),
    path("AppExt", &LinkSettings::AppExt),
    path("AppGate", &LinkSettings::AppGate),
    path("AppKopp", &LinkSettings::AppKopp),
    path("AppLiXL", &LinkSettings::AppLiXL),
    path("AppFrescado2", &LinkSettings::AppFrescado2),
    path("AppExt2", &LinkSettings::AppExt2),
    flag("Auto", &LinkSettings::Auto),
    flag("Monitor", &LinkSettings::Monitor),
    // Not one of the values of the Windows program: the device to open off
    // Windows. Kept after the others so that the shared values keep their order.
    text("PortName", &LinkSettings::PortName),
};

// The stored number, or false when the value is missing or not a number.
bool readNumber(const QSettings &store, const QString &key, int *out) {
    const QVariant v = store.value(key);
    if (!v.isValid())
        return false;
    int32_t n = 0;
    if (!platform::ParseInt(v.toString(), &n))
        return false;
    *out = n;
    return true;
}

} // namespace

QString DefaultFirmwarePath() {
    const QChar sep = QDir::separator();
    return QDir::toNativeSeparators(QDir::currentPath()) + sep + QStringLiteral("Software") + sep +
           QStringLiteral("*.hex");
}

LinkSettings DefaultLinkSettings(const QString &defaultPath) {
    LinkSettings s;
    for (const Field &f : kFields)
        if (f.kind == Kind::Path)
            s.*f.text = defaultPath;
    return s;
}

QStringList LinkSettingsKeys() {
    QStringList keys;
    for (const Field &f : kFields)
        keys << QString::fromLatin1(f.key);
    return keys;
}

LinkSettings LoadLinkSettings(QSettings &store, const QString &defaultPath) {
    LinkSettings s = DefaultLinkSettings(defaultPath);
    for (const Field &f : kFields) {
        const QString key = QString::fromLatin1(f.key);
        int n = 0;
        switch (f.kind) {
        case Kind::Number:
            if (readNumber(store, key, &n))
                s.*f.number = n;
            break;
        case Kind::Flag:
            if (readNumber(store, key, &n))
                s.*f.flag = n != 0;
            break;
        case Kind::Text:
        case Kind::Path:
            if (store.contains(key))
                s.*f.text = store.value(key).toString();
            break;
        case Kind::Password:
            if (store.contains(key))
                s.*f.text = platform::UnprotectText(store.value(key).toString());
            break;
        }
    }
    // The connection type "Internet" (both flags 0) is not kept: the next run
    // starts with a direct connection.
    if (!s.LokalesNetzwerk)
        s.Direktverbindung = true;
    return s;
}

void SaveLinkSettings(QSettings &store, const LinkSettings &s) {
    for (const Field &f : kFields) {
        const QString key = QString::fromLatin1(f.key);
        // Always text: the registry keeps these values as strings, not as
        // numbers, so that earlier versions read them too.
        switch (f.kind) {
        case Kind::Number:
            store.setValue(key, QString::number(s.*f.number));
            break;
        case Kind::Flag:
            store.setValue(key, (s.*f.flag) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Kind::Text:
        case Kind::Path:
            store.setValue(key, s.*f.text);
            break;
        case Kind::Password:
            store.setValue(key, platform::ProtectText(s.*f.text));
            break;
        }
    }
}
