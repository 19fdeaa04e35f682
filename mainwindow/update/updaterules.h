#pragma once
// The rules of the update page that turn answers and flags into texts,
// button states and device codes: which "Down" may start its download, the
// modules an extension row writes, and what the interface device's own
// version answer enables. The page applies them to its controls.
#include "link/dispatcher.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace update {

// How a row's "Down" starts its download.
enum class DownRule {
    Direct,           // the row's code
    InterfaceDevice,  // the code, then the interface device is asked for its version anew
    FirstGenComfort,  // refused while the Comfort II flag is set
    FirstGenCompact,  // refused while the Compact II flag is set
    NetworkDevice,    // only on the UDP link; elsewhere the click does nothing
    ConnectionModule, // the interface device back to normal first
    Extensions,       // the expansion stage, then each module present of the first series
    ExtensionsRev2,   // the same for the second series
};

enum class DownGate { Go, Refused, Nothing };
// Decided at the click: the flags and the link as they are then.
DownGate GateDownload(DownRule rule, const ControllerVersions &versions, bool udpLink);
// The message of a refused click (caption "Fehler").
QString RefusalText(DownRule rule);

// The device codes an extension row downloads to, in their fixed order:
// the modules the flags name when the expansion-stage job succeeded and any
// of them is present, else the series' fallback. Module 0x17 of the second
// series has no download of its own: alone it starts none.
QList<int> ExtensionDownloadCodes(DownRule rule, bool jobOk, uint32_t flags);

// The six "Down" buttons that the interface device's version decides; an
// empty entry is left as it is.
struct DownButtons {
    std::optional<bool> service, serviceLan, comfort, compact, comfortII, compactII;
};

struct InterfaceVersionView {
    bool valid = false;
    QString service;    // Lbl_V_Interface
    QString serviceLan; // Lbl_V_InterfaceLAN
    DownButtons buttons;
};

struct InterfaceVersionInput {
    // The link form's answer copy (code, n, payload) and how many of its
    // bytes the last interface answer wrote; only those are read.
    const uint8_t *copy = nullptr;
    int copySize = 0;
    bool answered = false; // an interface answer came within the command's wait
    bool comfortII = false;
    bool compactII = false;
    bool udpLink = false;
    bool vlt = false; // the chosen network device: Kelvo Service LAN
    bool cmf = false; // ... else Kelvo Comfort II, else Kelvo Compact II
};

InterfaceVersionView ReadInterfaceVersion(const InterfaceVersionInput &in);

} // namespace update
