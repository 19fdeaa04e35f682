#pragma once
// The pool circuit of a Comfort as field rows: the circuit dialog's mode and
// set points ("SB") and its plant data ("AnlSB"), with the hot-water
// priority in the switch word at 1283. Widget-free; TSBForm and
// TAnlageSBForm apply them.
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/programbutton.h"

#include <span>

namespace sb {

constexpr int Mode = 1690;          // the index of CB_CF_BA_SB
constexpr int HotWaterPriority = 1284; // bit 6

// "SB": the set points, then the mode; in the file the mode first.
fields::Table Fields();
// "AnlSB": the seven edits in the order they are checked, then the bit.
fields::Table PlantFields();

// "Prog 1".."Prog 3" and their "UhrSB1".."UhrSB3" lines.
std::span<const ProgramButton> ProgramButtons();
const char *ProgramKey(int program);

} // namespace sb
