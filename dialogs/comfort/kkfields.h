#pragma once
// The three cooling circuits of a Comfort II as field rows: the circuit
// dialog's modes, room set points and holidays of all three at once, and
// one circuit's plant data, the rows of circuit 1 at another base for the
// others. Widget-free; TKKForm and TAnlageKKForm apply them.
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/programbutton.h"

#include <span>

namespace kk {

constexpr int kCircuits = 3;
// Circuit n's record (29 bytes) and behind it its three clock programs.
constexpr int kFirstBlock = 2129;
constexpr int kBlockDistance = 365;
constexpr int BlockOf(int circuit) { return kFirstBlock + kBlockDistance * circuit; }
// The first cooling mode of the Comfort's mode numbering.
constexpr int kFirstMode = 18;

// "Kühlkreise": per circuit the three set points, the mode, the holiday.
// Circuits 1 and 2 take the holidays of heating circuits 1 and 2 (11/13,
// 401/403), circuit 3 those at 1307/1309, which heating circuit 3 shares.
fields::Table Fields();

// One circuit's plant data (0..2): circuit 3 has no control mode, room
// influence, proportional band or reset time, and its rows never reach
// 2132..2134 and 2136..2137.
fields::Table PlantFields(int circuit);
// Where the plant rows of `circuit` lie, and the labels of its messages.
fields::Variant PlantVariant(int circuit);
// The control mode, room influence, proportional band and reset time.
bool HasRoomControl(int circuit);

// The nine program buttons, circuit by circuit.
std::span<const ProgramButton> ProgramButtons();

} // namespace kk
