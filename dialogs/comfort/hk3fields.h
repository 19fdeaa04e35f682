#pragma once
// Heating circuit 3 of the Comfort as rows: its operating mode, three room
// set points, holiday period and excess-heat bit, and the three clock
// programs of its buttons with their file keys. Widget-free; THK3Form
// applies them.
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/programbutton.h"

#include <QString>
#include <cstdint>
#include <span>

class ConfigWriter;

namespace hk3 {

// Image positions.
constexpr int Mode = 1298;
constexpr int HolidayStart = 1307, HolidayEnd = 1309;
// The switch bits' excess-heat bit of the circuit.
constexpr int SurplusHeatByte = 10;
constexpr uint8_t SurplusHeatMask = 0x04;

// "HK3": mode, the three set points, then the excess-heat box, which the
// file's fifth field sets only when it is "1" or "0"; the holiday dates
// travel in no line.
fields::Table Fields();
// A line of four fields (no box) is complete.
std::span<const int> ShorterLines();
// The box is shown from Comfort II version 11000; stored always.
bool ShowsSurplusHeat(uint16_t version, bool comfortII);

// The three program buttons, and the key of each one's file line.
struct Program {
    ProgramButton button;
    const char *key;
};
std::span<const Program> Programs();
// The programs' lines behind the circuit's line.
void WriteProgramLines(ConfigWriter &file, const SettingsView &image);
// True when `line` is one of them (read into the image, its bytes recorded).
bool ReadProgramLine(const QString &line, SettingsView &image);

} // namespace hk3
