#pragma once
// The Compact page's fields and its [KelvoCompact] section as tables: which
// control shows which part of the image or of the switch bits, and which
// line of the file carries it. Widget-free.
#include "mainwindow/compact/compactsettings.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/filelines.h"
#include "mainwindow/config/programbutton.h"
#include "mainwindow/config/settingsrun.h"

#include <span>

// The slots of the section the dialogs write and read.
enum class CompactSlot {
    PlantCircuit, // AnlHK
    Circulation,  // AnlZirk: only with the circulation block
};

// The page's fields of the hot-water, circuit and service blocks.
std::span<const BlockFields> CompactFieldGroups();
// The two check boxes on bits byte 0; the dialog's other bits stay.
fields::Table CompactBitFields();

// The [KelvoCompact] section's lines in file order (its version and
// generation are CompactVersion and CompactII).
const FileSection &CompactFileSection();

using CompactProgramButton = ProgramButton;
std::span<const CompactProgramButton> CompactProgramButtons();
