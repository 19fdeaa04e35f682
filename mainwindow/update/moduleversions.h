#pragma once
// The versions of the devices behind a Comfort or Compact controller, as its
// expansion-stage answer carries them: one table of (flag bit, the three
// telegram offsets, text form, target, module address and name) drives the
// decoding. A device whose three bytes do not all lie inside the payload
// counts as not reported: a short answer ends in its checksum and then in
// whatever an earlier telegram left behind.
#include <QString>
#include <cstdint>
#include <optional>

namespace update {

// What the decoding writes; a field left empty is not touched.
struct ModuleVersions {
    std::optional<QString> solar, solar2, fwr, frescado2, gate, liXL, kopp;
    std::optional<uint16_t> fwrVersion; // T23 * 100 + T24 * 10 + T25
    // The extension modules of one series: the label's caption (the only
    // module's version, or ">=" the lowest and the count), its hint (the
    // list, one module a line; empty and switched off below two modules).
    struct Series {
        std::optional<QString> caption;
        QString hint;
        bool hintOn = false;
        int count = 0;
    };
    Series ext, ext2;
    // The connection module's form: true "FU BUS" (no download), false
    // "Lind. Modul XL II".
    std::optional<bool> fuBus;
};

// `t` the whole telegram (code, n, payload, checksum), `length` its bytes.
ModuleVersions DecodeModuleVersions(uint32_t flags, const uint8_t *t, int length);

// The connection module's row caption for its form.
QString ConnectionModuleCaption(bool fuBus);

} // namespace update
