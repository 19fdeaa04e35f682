#pragma once
// The plant data of one heating circuit as field rows: Comfort heating
// circuits 1 to 3 and the Compact's circuit. Each circuit has its own
// positions, switch bits and name field, and the firmware decides the
// trim's range, the pre-heating time's storage and the control modes.
// Widget-free; TAnlageForm applies it to its controls.
#include "link/catalogue.h"
#include "link/dispatcher.h"
#include "mainwindow/config/fieldengine.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace anlage {

enum class Circuit { HK1, HK2, HK3, Compact };

// Circuit 0..2 of the Comfort, or the Compact's (circuit 0 without the
// Comfort flag).
Circuit CircuitOf(int circuit, bool comfort);
// The line's key: "AnlHK1".."AnlHK3", "AnlHK".
QString LineKey(Circuit c);

constexpr int kCompactImageSize = 647;

// The rows in the order they are checked on OK, the 21 fields of the line
// placed by their file positions. For a circuit without a field the row only
// carries its control's text through the file.
std::vector<fields::Field> Fields(Circuit c, const ControllerVersions &versions);

// Older lines: 17 fields (no flags, CB_TR or name), 18 and 19 (flags without
// CB_TR and name); CB_TR comes only together with the name.
std::span<const int> ShorterLines();

// The items of CB_Fuehrung.
std::vector<catalogue::Name> ModeItems(Circuit c, const ControllerVersions &versions);
// The circuit's control mode is shown (circuit 3 never: it has no field).
bool ShowsMode(Circuit c);
// Room influence, proportional band, reset time and trim.
bool HasCurveControls(Circuit c);
// Grp_Anlage and CB_WW_Vorrang.
bool HasPlantGroup(Circuit c);

// The name field: "HK1:" and 11 characters, terminated.
constexpr int kNameBytes = 16;
constexpr int kNameCharacters = 11;

} // namespace anlage
