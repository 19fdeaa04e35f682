#pragma once
// The pellet stove's fields as rows: the circuit dialog's operating mode and
// room-temperature offset, and the plant data's run times, controller
// parameters and power limits, which only later firmware shows.
// Widget-free; TPelletForm and TAnlagePelletForm apply them.
#include "mainwindow/accesscodes.h"
#include "mainwindow/config/fieldengine.h"

#include <cstdint>

namespace pellet {

// Image positions.
constexpr int Mode = 2043; // the index of CB_BA_Pel
constexpr int MinimumPower = 3659;
constexpr int MaximumPower = 3660;

// "Pellet": the mode and the offset, the offset checked first.
fields::Table Fields();

// The power limits are shown (labels and edits).
bool ShowsPowerLimits(uint16_t version, AccessRole role);
// "AnlPellet": the six edits in the order they are checked. Hidden power
// limits left as shown keep the controller's bytes without a message: where
// its block ends before them they hold 0, which no check passes.
fields::Table PlantFields(bool powerShown);

} // namespace pellet
