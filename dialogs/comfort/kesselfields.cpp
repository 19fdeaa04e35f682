#include "dialogs/comfort/kesselfields.h"

#include "mainwindow/config/configfile.h"
#include "platform/messages.h"

namespace kessel {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;

constexpr const char *kStorageRadios[] = {"RB_Varell", "RB_Zandor", "RB_PULV",  "RB_PLP",
                                          "RB_PSI",    "RB_Nolvera", "RB_PFW"};
// The file numbers the first two the other way round.
constexpr int kStorageFileValues[] = {1, 0, 2, 3, 4, 5, 6};
constexpr const char *kBoilerRadios[] = {"RB_Kessel_Einstufig",  "RB_Kessel_GasBrenn", "RB_Kessel_Pellet",
                                         "RB_Kessel_Zweistufig", "RB_Kessel_WP_Kuehl", "RB_Kessel_Pellet_MB",
                                         "RB_Kessel_Kaskade",    "RB_Kessel_Slave"};

constexpr Field kFields[] = {
    {.control = "Ed_CF_KesselNL", .offset = 1015, .conversion = Conversion::Halves, .minimum = 0.5, .maximum = 60,
     .fallback = 10, .label = Label{"_SKesselnachlauf"}, .file = 0},
    {.control = "Ed_CF_KesselMinZ", .offset = 1022, .conversion = Conversion::Whole, .width = 1, .maximum = 60,
     .fallback = 5, .label = Label{"_SKesselmindestlaufzeit"}, .file = 1},
    {.control = "Ed_CF_KesselDiff", .offset = 1021, .conversion = Conversion::Tenths, .width = 1, .minimum = 2,
     .maximum = 20, .fallback = 5, .label = Label{"_SKesseldifferenz"}, .file = 2},
    {.control = "Ed_CF_KesselPMin", .offset = 1025, .conversion = Conversion::Fives, .width = 1, .minimum = 10,
     .maximum = 100, .fallback = 25, .label = Label{"_SKesselpumpenmindestleistung"}, .file = 3},
    {.control = "Ed_CF_KesselMax", .offset = 1017, .conversion = Conversion::Tenths, .isSigned = true, .minimum = 10,
     .maximum = 110, .fallback = 90, .label = Label{"_SMaxPuffertemperatur"}, .file = 4},
    {.control = "Ed_CF_KesselMin", .offset = 1019, .conversion = Conversion::Tenths, .isSigned = true, .minimum = 0,
     .maximum = 90, .fallback = 0, .label = Label{"_SMinPuffertemperatur"}, .file = 5},
    {.control = "Ed_CF_KesselAT", .offset = 1023, .conversion = Conversion::Tenths, .isSigned = true, .minimum = -10,
     .maximum = 50, .fallback = 40, .label = Label{"_SAussentemperaturKessel"}, .file = 6},
    // A line without the storage type reads as "Zandor" (file 0).
    {.control = "gbSpeicher", .offset = StorageType, .conversion = Conversion::Choice, .width = 1, .file = 7,
     .choices = kStorageRadios, .fileValues = kStorageFileValues, .absent = "0"},
    // A bad entry keeps the controller's value: the field has no default of
    // its own. Shown in whole degrees, so a device's 55,5 °C stays unless
    // the text is changed.
    {.control = "Ed_WWMax", .offset = HotWaterMaximum, .conversion = Conversion::TimesTen, .minimum = 10,
     .maximum = 90, .label = Label{"_SMaxWW"}, .onBad = OnBad::Keep, .file = 8, .keepUnchanged = true,
     .absent = "50"},
    {.control = "Grp_Kessel", .offset = BoilerType, .conversion = Conversion::Choice, .width = 1,
     .choices = kBoilerRadios},
};

constexpr int kShorter[] = {7, 8};

} // namespace

fields::Table Fields() { return kFields; }
const fields::Field &StorageField() { return kFields[7]; }
const fields::Field &BoilerField() { return kFields[9]; }
std::span<const int> ShorterLines() { return kShorter; }

StorageOffer StorageOfferFor(uint16_t version, bool comfortII) {
    StorageOffer o;
    if (version <= 13101 && !comfortII) {
        o.early = true;
        o.bufferUlvLp = o.nolveraPfw = false;
        o.hiddenMovesTo = Zandor;
        o.zandorCaption = "_SKeinVarell";
    } else if (version <= 20314) {
        o.nolveraPfw = false;
        o.hiddenMovesTo = Varell;
    }
    return o;
}

int OfferedStorage(const StorageOffer &offer, int checked) {
    const bool hidden = ((checked == BufferUlv || checked == BufferLp) && !offer.bufferUlvLp) ||
                        ((checked == Nolvera || checked == BufferFreshWater) && !offer.nolveraPfw);
    return hidden ? offer.hiddenMovesTo : checked;
}

GroupState GroupStateFor(const SettingsView &image, AccessRole role) {
    GroupState s;
    const bool factory = role == AccessRole::Factory1;
    const int storage = image.u8(StorageType);
    s.storageEnabled = storage != BufferSi;
    s.storageSiVisible = storage == BufferSi || factory;
    const int boiler = image.u8(BoilerType);
    if (boiler == HeatPumpCooling) {
        s.heatPumpVisible = s.plantModeVisible = true;
        s.boilerEnabled = factory;
        s.cooling = image.u8(PlantMode) != 0;
    } else {
        // A slave is shown like a cascade: its group could switch it off
        // but never back on.
        s.boilerEnabled = boiler != Cascade && boiler != Slave;
        s.heatPumpVisible = factory;
    }
    return s;
}

void WriteBoilerLine(ConfigWriter &file, const SettingsView &image) {
    file.WriteCfgLine(QStringLiteral("Kessel"), QString::number(image.u8(BoilerType)));
}

std::optional<int> ReadBoilerLine(const QString &line, SettingsView &image) {
    const QString key = QStringLiteral("Kessel");
    if (!KeyMatches(line, key))
        return std::nullopt;
    // Sent by write all as it stands: a type the controller does not know
    // would reach it.
    const int32_t type = DecimalPrefix(CfgValue(line, key));
    if (type < 0 || type > Slave) {
        platform::ShowMessage(LoadText("_SFehlerImAufbauDer"));
        return -1;
    }
    image.putU8(BoilerType, uint8_t(type));
    return type;
}

} // namespace kessel
