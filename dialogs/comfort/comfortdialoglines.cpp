/*
 * Builds the table that routes the slots of the Comfort's section to dialogs and, where one dialog
 * serves several records, to the record. The pointers are fixed when the table is built, so a
 * program instance must exist by then to be used; one made later is not picked up.
 */
#include "dialogs/comfort/comfortdialoglines.h"

#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/anlageholzform.h"
#include "dialogs/comfort/anlagepelletform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/kesselform.h"
#include "dialogs/comfort/pelletform.h"
#include "dialogs/comfort/sbform.h"
#include "dialogs/comfort/zirkform.h"

namespace {

using Slot = ComfortConfigLines::Slot;
using Row = DialogLines<Slot>::Row;
using anlage::Circuit;

template <class Dialog> Dialog *orProgram(Dialog *given, Dialog *program) { return given ? given : program; }

// PlantCircuits has two rows on the same form, told apart by the record, while circuit 3 goes
// through a slot of its own. Rows without a number leave the record to Row.
std::vector<Row> comfortRows(const ComfortDialogs &d) {
    return {
        {Slot::Circulation, orProgram(d.zirk, ZirkForm), TZirkForm::ComfortRecord},
        {Slot::Boiler, orProgram(d.kessel, KesselForm)},
        {Slot::PlantCircuits, orProgram(d.anlage, AnlageForm), int(Circuit::HK1)},
        {Slot::PlantCircuits, orProgram(d.anlage, AnlageForm), int(Circuit::HK2)},
        {Slot::HeatingCircuit3, orProgram(d.hk3, HK3Form)},
        {Slot::PlantCircuit3, orProgram(d.anlage, AnlageForm), int(Circuit::HK3)},
        {Slot::Pool, orProgram(d.pool, SBForm)},
        {Slot::PlantPool, orProgram(d.plantPool, AnlageSBForm)},
        {Slot::Pellet, orProgram(d.pellet, PelletForm)},
        {Slot::PlantPellet, orProgram(d.plantPellet, AnlagePelletForm)},
        {Slot::WoodBoiler, orProgram(d.wood, AnlageHolzForm)},
        {Slot::Cascade, orProgram(d.cascade, AnlageSiKasForm)},
    };
}

} // namespace

ComfortDialogLines::ComfortDialogLines(const ComfortDialogs &dialogs) : m_lines(comfortRows(dialogs)) {}
