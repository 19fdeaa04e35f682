#include "dialogs/comfort/comfortdialoglines.h"

#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/kesselform.h"

namespace {

using Slot = ComfortConfigLines::Slot;
using Row = DialogLines<Slot>::Row;
using anlage::Circuit;

std::vector<Row> comfortRows(TKesselForm *kessel, TAnlageForm *anlage) {
    return {
        {Slot::Boiler, kessel},
        {Slot::PlantCircuits, anlage, int(Circuit::HK1)},
        {Slot::PlantCircuits, anlage, int(Circuit::HK2)},
        {Slot::PlantCircuit3, anlage, int(Circuit::HK3)},
    };
}

} // namespace

ComfortDialogLines::ComfortDialogLines(TKesselForm *kessel, TAnlageForm *anlage)
    : m_lines(comfortRows(kessel ? kessel : KesselForm, anlage ? anlage : AnlageForm)) {}
