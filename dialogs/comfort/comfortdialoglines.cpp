#include "dialogs/comfort/comfortdialoglines.h"

#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/kesselform.h"

namespace {
// The Comfort's circuits have no Compact image to go with them.
SettingsView noCompact() { return SettingsView(std::span<uint8_t>(), ByteOrder::Big); }

constexpr int kCircuits[] = {0, 1};
constexpr int kCircuit3[] = {2};
} // namespace

ComfortDialogLines::ComfortDialogLines(ComfortSettings &image, TKesselForm *kessel, TAnlageForm *anlage)
    : m_image(image), m_kessel(kessel), m_anlage(anlage) {}

TKesselForm *ComfortDialogLines::kessel() const { return m_kessel ? m_kessel : KesselForm; }
TAnlageForm *ComfortDialogLines::anlage() const { return m_anlage ? m_anlage : AnlageForm; }

// The dialog of a slot, with each of its lines' circuit.
template <class Boiler, class Plant>
void ComfortDialogLines::dispatch(Slot slot, const Boiler &boiler, const Plant &plant) {
    const auto circuits = [&](std::span<const int> lines) {
        if (TAnlageForm *f = anlage())
            for (int circuit : lines)
                plant(*f, anlage::LineKey(anlage::CircuitOf(circuit, true)), circuit);
    };
    switch (slot) {
    case Slot::Boiler:
        if (TKesselForm *f = kessel())
            boiler(*f);
        break;
    case Slot::PlantCircuits: circuits(kCircuits); break;
    case Slot::PlantCircuit3: circuits(kCircuit3); break;
    default: break;
    }
}

void ComfortDialogLines::WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &versions) {
    dispatch(
        slot, [&](TKesselForm &f) { f.WriteCfg(file, m_image, &versions); },
        [&](TAnlageForm &f, const QString &key, int circuit) {
            f.WriteCfg(key, file, circuit, true, noCompact(), m_image, &versions);
        });
}

void ComfortDialogLines::ReadLine(Slot slot, const QString &line, const ControllerVersions &stated) {
    dispatch(
        slot, [&](TKesselForm &f) { f.ReadCfgLine(line, m_image); },
        [&](TAnlageForm &f, const QString &key, int circuit) {
            f.ReadCfgLine(key, line, circuit, true, noCompact(), m_image, &stated);
        });
}
