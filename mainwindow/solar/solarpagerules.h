#pragma once
// What the Solar and frost pages decide about bytes, texts and limits,
// widget-free: the set-all fields as field rows, the total energy in kWh or
// MWh over its two counters, the clock and contrast entries, the frost
// variables of a frost answer, and the tail of the block that a firmware
// below the history's level does not fill.
#include "link/catalogue.h"
#include "link/comlink.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/solar/solarsettings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace solarpage {

// The page's fields in the order set-all checks them: mode and strategy
// radios, fault code, set-point (its range by plant variant), day energy,
// pump run time, time above the maximum. A refused entry keeps the block's
// bytes (the set-point falls back to 50 °C); a counter still shown as read
// keeps them too, so that its resolution on screen never cuts it.
std::vector<fields::Field> SetAllFields(bool largePlant);

// The total energy as the page shows it: MWh with one decimal when the
// block carries the kWh counter and it is not 0, else the kWh of 6..9.
struct TotalEnergy {
    QString text;
    bool mwh = false;
};
TotalEnergy TotalEnergyOf(const SolarSettings &image, bool hasMWh);
// The entry into 6..9 and 63..66 by its unit. With `keepShown` a text still
// as the block shows it (in that unit) leaves both; a bad entry shows its
// message and leaves both. False for a bad entry.
bool StoreTotalEnergy(const QString &text, bool mwh, SolarSettings &image, bool hasMWh, bool keepShown = true);
// A file's "Gesamtenergie" number (kWh) as the page shows it.
TotalEnergy TotalEnergyOfFile(int32_t kWh);
// The file's number of the shown entry: kWh as typed, or the MWh times
// 1000 in single precision, truncated.
QString TotalEnergyFileText(const QString &text, bool mwh);

// Bytes 37 and 45, which set-all clears beside the rows.
void ClearSetAllBytes(SolarSettings &image);

// "hh:mm" and "dd.mm.yy" as the five BCD bytes of the clock job (hour,
// minute, day, month, year), or the message of the first entry that is not.
using ClockEntry = std::variant<std::array<uint8_t, 5>, catalogue::Name>;
ClockEntry SolarClockOf(const QString &time, const QString &date);

// The contrast entry limited to 0..100 before it becomes a byte; nothing
// for a text that is no whole number ("Ungültiger Wert für Kontrast").
std::optional<uint8_t> ContrastOf(const QString &text);

// The frost answer's values as texts for the edits of Tab_Frost; a row
// whose bytes the payload does not hold is left out. CB_Reg's text is "1"
// or "0"; the status (T61) is its index, if inside the answer.
struct FrostValue {
    const char *control;
    QString text;
};
std::vector<FrostValue> FrostValuesOf(const ReceivedTelegram &t);
std::optional<int> FrostStatusOf(const ReceivedTelegram &t);

// The tail bytes (SolarSettings::SetTailDefaults) a settings answer of
// `carried` bytes holds.
constexpr uint8_t TailCarried(int carried) {
    uint8_t mask = 0;
    for (int i = 0; i < 8; ++i)
        if (solar::SpeedControl + i < carried)
            mask = uint8_t(mask | 1 << i);
    return mask;
}

} // namespace solarpage
