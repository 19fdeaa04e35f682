/*
 * Maps two Compact slots to the Compact records of their forms, taking the program's instances at
 * construction where none is given.
 */
#include "dialogs/comfort/compactdialoglines.h"

#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/zirkform.h"

CompactDialogLines::CompactDialogLines(TAnlageForm *anlage, TZirkForm *zirk)
    : m_lines({{CompactSlot::PlantCircuit, anlage ? anlage : AnlageForm, int(anlage::Circuit::Compact)},
               {CompactSlot::Circulation, zirk ? zirk : ZirkForm, TZirkForm::CompactRecord}}) {}
