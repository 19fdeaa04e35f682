#pragma once
// The wood boiler's plant data as field rows: three temperatures and the
// pump's minimum speed in the Comfort image, two bits of its switch word,
// one switch bit, and the control signal of the pump PHK, which only a
// later Comfort II offers. Widget-free; TAnlageHolzForm applies it.
#include "link/dispatcher.h"
#include "mainwindow/config/fieldengine.h"

#include <span>

namespace holz {

// Image positions.
constexpr int MinimumBuffer = 1291;
constexpr int SwitchWordLow = 1284; // the second byte of the word at 1283
constexpr int PumpSignal = 3644;    // 0 pulse packet, 1 PWM, 2 PWM inverted

// The rows in the order they are stored, placed in the "AnlHolz" line by
// their file positions: the four edits, CB_NurHolz, CB_Parallel,
// CB_KesselPuffer, CB_Ansteuerung_PHK.
fields::Table Fields();
// Lines of controllers without the PHK signal end after the flags.
std::span<const int> ShorterLines();

// CB_Ansteuerung_PHK is offered (it is stored either way).
bool ShowsPumpSignal(const ControllerVersions &versions);

} // namespace holz
