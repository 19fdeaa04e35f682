#include "dialogs/comfort/compactdialoglines.h"

#include "dialogs/comfort/anlageform.h"

CompactDialogLines::CompactDialogLines(TAnlageForm *anlage)
    : m_lines({{CompactSlot::PlantCircuit, anlage ? anlage : AnlageForm, int(anlage::Circuit::Compact)}}) {}
