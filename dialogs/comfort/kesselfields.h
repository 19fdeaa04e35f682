#pragma once
// The boiler and storage plant data of the Comfort image as field rows, and
// the rules of the dialog that firmware and role decide: which storage
// choices a controller offers and what the boiler and storage groups allow.
// Widget-free; TKesselForm applies it to its controls.
#include "link/dispatcher.h"
#include "mainwindow/accesscodes.h"
#include "mainwindow/config/fieldengine.h"

#include <QString>
#include <cstdint>
#include <optional>

class ConfigWriter;

namespace kessel {

// Image positions.
constexpr int StorageType = 1288;
constexpr int HotWaterMaximum = 1289;
constexpr int BoilerType = 2099;
constexpr int PlantMode = 2125; // 0 heating, otherwise cooling; read only here

// Storage types by their image value.
enum Storage : int { Varell, Zandor, BufferUlv, BufferLp, BufferSi, Nolvera, BufferFreshWater };
// Boiler types by their image value.
enum Boiler : int { SingleStage, GasCondensing, PelletOpenTherm, TwoStage, HeatPumpCooling, PelletModbus, Cascade, Slave };

// The edits, the storage radios (gbSpeicher) and the boiler radios
// (Grp_Kessel), in the order they are checked on OK; the first nine are the
// "AnlKessel" line.
fields::Table Fields();
const fields::Field &StorageField();
const fields::Field &BoilerField();

// "AnlKessel" lines of older files end after the seventh or the eighth field.
std::span<const int> ShorterLines();

// What a controller's firmware offers of the storage types.
struct StorageOffer {
    bool early = false;        // version up to 13101 on a first-generation controller
    bool bufferUlvLp = true;   // RB_PULV and RB_PLP shown
    bool nolveraPfw = true;    // RB_Nolvera and RB_PFW shown
    // A checked type the controller does not offer moves to this one.
    int hiddenMovesTo = -1;
    catalogue::Name zandorCaption = "_SZandor";
};
StorageOffer StorageOfferFor(uint16_t version, bool comfortII);
// The storage choice after the offer: a hidden one gives way.
int OfferedStorage(const StorageOffer &offer, int checked);

// What the groups allow for an image and role.
struct GroupState {
    bool storageEnabled = true;
    bool storageSiVisible = false;
    bool heatPumpVisible = false;
    bool plantModeVisible = false; // gbAnlagenbetriebsart
    bool boilerEnabled = true;
    bool cooling = false;          // RB_Kuehlen rather than RB_Heizen
};
GroupState GroupStateFor(const SettingsView &image, AccessRole role);

// "Kessel= %d" of the boiler type.
void WriteBoilerLine(ConfigWriter &file, const SettingsView &image);
// A "Kessel=" line: the type it names (0..7). nullopt for another key; a
// type outside 0..7 shows "Fehler im Aufbau der Konfigurationsdatei" and
// gives -1, and the image keeps its type.
std::optional<int> ReadBoilerLine(const QString &line, SettingsView &image);

} // namespace kessel
