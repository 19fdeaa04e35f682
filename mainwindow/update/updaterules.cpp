#include "mainwindow/update/updaterules.h"

#include "link/catalogue.h"
#include "link/interfacecommands.h"

namespace update {

namespace {

struct ModuleCode {
    uint32_t bit;
    int code;
};

struct ExtensionSeries {
    uint32_t any; // the job found modules of this series
    ModuleCode order[4];
    int fallback;
};

constexpr ExtensionSeries kFirst = {0x4700, {{0x200, 18}, {0x400, 19}, {0x100, 14}, {0x4000, 22}}, 14};
constexpr ExtensionSeries kRev2 = {0x878000, {{0x20000, 253}, {0x40000, 252}, {0x10000, 254}, {0x8000, 251}}, 254};

constexpr int kAnswerPayload = 4; // 18, major, minor, build
constexpr int kNetworkDeviceLength = 4;
constexpr uint8_t kFirstNetworkMajor = 2;

} // namespace

DownGate GateDownload(DownRule rule, const ControllerVersions &v, bool udpLink) {
    switch (rule) {
    case DownRule::FirstGenComfort: return v.ComfortII ? DownGate::Refused : DownGate::Go;
    case DownRule::FirstGenCompact: return v.CompactII ? DownGate::Refused : DownGate::Go;
    case DownRule::NetworkDevice: return udpLink ? DownGate::Go : DownGate::Nothing;
    default: return DownGate::Go;
    }
}

QString RefusalText(DownRule rule) {
    return rule == DownRule::FirstGenCompact ? LoadText("_SEsIstKeinCompactI") : LoadText("_SEsIstKeinComfortI");
}

QList<int> ExtensionDownloadCodes(DownRule rule, bool jobOk, uint32_t flags) {
    const ExtensionSeries &s = rule == DownRule::ExtensionsRev2 ? kRev2 : kFirst;
    if (!jobOk || !(flags & s.any))
        return {s.fallback};
    QList<int> codes;
    for (const ModuleCode &m : s.order)
        if (flags & m.bit)
            codes << m.code;
    return codes;
}

InterfaceVersionView ReadInterfaceVersion(const InterfaceVersionInput &in) {
    InterfaceVersionView view;
    DownButtons &b = view.buttons;
    const int n = in.copySize >= 2 ? in.copy[1] : 0;
    // Bytes beyond the payload are what an earlier, longer answer left there.
    const bool carried = in.answered && in.copySize >= 2 + kAnswerPayload && n >= kAnswerPayload;
    const uint8_t *p = in.copy + 2;
    view.valid = carried && p[0] == uint8_t(InterfaceCommand::RequestInterfaceVersion) && (p[1] || p[2] || p[3]);
    if (!view.valid) {
        b = {true, false, true, true, false, false};
        if (in.udpLink)
            (in.vlt ? b.serviceLan : in.cmf ? b.comfortII : b.compactII) = true;
        view.service = view.serviceLan = QStringLiteral("???");
        return view;
    }
    const QString text = QStringLiteral("V%1.%2.%3").arg(p[1]).arg(p[2], 2, 10, QLatin1Char('0')).arg(p[3]);
    if (p[1] < kFirstNetworkMajor) {
        view.service = text;
        b.service = b.comfort = b.compact = true;
        b.serviceLan = b.comfortII = false;
        return view;
    }
    view.serviceLan = text;
    b.service = false;
    if (n == kNetworkDeviceLength) {
        b.serviceLan = b.comfort = b.compact = true;
        b.comfortII = b.compactII = false;
    } else {
        // A Comfort II or Compact II reached directly over the network.
        b.serviceLan = false;
        b.comfortII = in.comfortII;
        b.comfort = !in.comfortII;
        b.compactII = in.compactII;
        b.compact = !in.compactII;
    }
    return view;
}

} // namespace update
