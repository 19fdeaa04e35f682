/*
 * Holds the text tables that turn the controller's state, mode and level bytes into words. The
 * Name arrays list catalogue names in the order of the byte values; LoadTexts looks them up and
 * copies the texts into the tables, and ComfortTables hands out one shared, filled instance on
 * first use. PelletModeText stands apart: its mode numbers have gaps and some texts include a
 * value, so it uses a switch and looks its texts up at every call.
 */
#include "dialogs/monitors/comforttexts.h"

#include "link/catalogue.h"
#include "platform/numbers.h"

#include <iterator>

namespace {

using catalogue::Name;

// Two series follow each other: entries 0 to 17, then from 18 a second one that starts again with
// _SAuto and adds the cooling modes. The repeated names are therefore not duplicates to remove;
// dropping one would shift every entry behind it.
constexpr Name kComfortModes[] = {
    "_SAuto",      "_SAuto1",     "_SAuto2",      "_SNormal",     "_SKomfort",      "_SAbsenken",   "_SSommer",
    "_SAnlageAus", "_SParty",     "_SExtAbsenken", "_SEstrich",   "_SFerien",       "_SHand",       "_STest",
    "_SKaminfeger", "_SExtHand",  "_SExtSommer",  "_SDeaktiviert", "_SAuto",        "_SAuto1",      "_SAuto2",
    "_SNormal",    "_SOkologie",  "_SKomfort",    "_SKuhlungAus", "_SKuhlkreisAus", "_SParty",      "_SFerien",
    "_SHand",      "_STest",      "_SExtOkologie", "_SExtKuhlungAus", "_SDeaktiviert",
};
constexpr Name kLevels[] = {"_SAus", "_SNormal", "_SKomfort", "_SAbsenken"};
constexpr Name kStoveMessages[] = {"_SOK",      "_SAscheladeturOffen",  "_SPelletsladeOffen",  "_SFeuerraumturOffen",
                                   "_SPelletreserveErreic", "_SReinigungBrennertop", "_SWartung", "_SKeinRSBus"};
constexpr Name kPelletPlantModes[] = {"_SAutomatik", "_SKesselNurWW", "_SNurPelletofen", "_SNurKessel"};
constexpr Name kPrograms[] = {"_SProgramm",      "_SProgramm1",     "_SProgramm2",
                              "_SDauerndNormal", "_SDauerndErhoht", "_SDauerndGesperrt"};
constexpr Name kSwitchLevels[] = {"_SNormal", "_SErhoht", "_SGesperrt"}; // entries 1..3
constexpr Name kPoolModes[] = {"_SAuto", "_SAuto1", "_SAuto2", "_SNormal", "_SErhoht", "_SGesperrt"};
// The live pages index this table with the raw state byte and also compare that byte with 18, here
// _SKuhlbetrieb, to detect cooling. Moving entries would separate the text from that test.
constexpr Name kCircuitStates[] = {
    "_SAus",           "_SAusHeizgrenze",   "_SAusTI",          "_SGesperrtTPO",      "_SAusWWVorrang",
    "_SAn",            "_SFrostschutz",     "_SKuhlen",         "_SVorhaltezeit",     "_SHeizbetrieb",
    "_SKomfortbetrieb", "_SAbsenkbetrieb",  "_SAusTSB",         "_SGesperrt",         "_SNormalbetrieb",
    "_SErhohterBetrieb", "_SWarmwasserbereitung", "_SEstrichprogramm", "_SKuhlbetrieb", "_SAuskuhlgrenze",
    "_SKuhlen",        "_SKomfort",         "_SOkologie",       "_SHeizbetrieb",
};
constexpr Name kWoodBoilerStates[] = {"_SAus",      "_SAnheizen",  "_SLeistungsbrand", "_SAusbrand",
                                      "_SAbschalten", "_SNachkuhlen", "_SAnschieben"};
constexpr Name kPelletStates[] = {"_SAus",     "_SStandby", "_SAnheizen", "_SLeistungsbrand", "_SAbgasklappe",
                                  "_SNachlauf", "_SReinigen", "_SStorung", "_SUnbekannt"};
constexpr Name kBoilerStates[] = {"_SAus",          "_SEin",           "_SEinWarmwasser", "_SEinHeizung",
                                  "_SGesperrtHolzk", "_SGesperrtOfen", "_SGesperrtTA",    "_SEinKuhlung",
                                  "_SExtWarmwasser", "_SWWBedarfSlave", "_SSlaveKuhlen",  "_SEinSlave",
                                  "_SMindestlaufzeit", "_SStartverzogerung"};
constexpr Name kCirculationStates[] = {"_SAus",      "_SNachlauf",     "_SSperrzeit",
                                       "_SGesperrt", "_SAusFuhlerTZR", "_SEin"};
constexpr Name kStoreStates[] = {"_SKeinWWBedarf",   "_SSIWirdBeladen",  "_SFSFunktionAktiv",
                                 "_SWWBedPufferKalt", "_SNachlaufzeitLP", "_SPufferKesselZuWar"};

// A table and its names have the same size: a name too many or too few
// does not compile.
template <std::size_t N> void fill(std::array<QString, N> &table, const Name (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        table[i] = LoadText(names[i]);
}

} // namespace

// Stores finished texts, not names, so a later change in what LoadText returns reaches the tables
// only through another call.
void ComfortTextTables::LoadTexts() {
    fill(ComfortModeTexts, kComfortModes);
    fill(ComfortLevelTexts, kLevels);
    fill(StoveMessageTexts, kStoveMessages);
    fill(PelletPlantModeTexts, kPelletPlantModes);
    fill(ProgramTexts, kPrograms);
    // Value 0 has no name in kSwitchLevels. The empty text fills its slot, so that values 1 to 3
    // can index the table directly.
    SwitchLevelTexts[0] = QString();
    for (std::size_t i = 0; i < std::size(kSwitchLevels); ++i)
        SwitchLevelTexts[i + 1] = LoadText(kSwitchLevels[i]);
    static_assert(std::size(kSwitchLevels) + 1 == std::tuple_size_v<decltype(SwitchLevelTexts)>);
    fill(PoolModeTexts, kPoolModes);
    fill(CircuitStateTexts, kCircuitStates);
    fill(WoodBoilerStateTexts, kWoodBoilerStates);
    fill(PelletStateTexts, kPelletStates);
    fill(BoilerStateTexts, kBoilerStates);
    fill(CirculationStateTexts, kCirculationStates);
    fill(StoreStateTexts, kStoreStates);
}

ComfortTextTables &ComfortTables() {
    // Initialised once, at the first call, so the catalogue must be ready by then. Callers get a
    // reference to the same object, and calling LoadTexts on it changes the texts for all of them.
    static ComfortTextTables tables = [] {
        ComfortTextTables t;
        t.LoadTexts();
        return t;
    }();
    return tables;
}

// The mode decides what the value means: 27 with 4 ends in "4 min", 50 with 30 in "30 sec". Modes
// such as 10 or 30 ignore it.
QString PelletModeText(int16_t mode, int16_t value) {
    const QString v = QString::number(value);
    switch (mode) {
    case 10: return LoadText("_SStandby");
    case 12: case 13: case 15: return LoadText("_SAus");
    case 20: case 25: case 26: return LoadText("_SNachlauf");
    case 27: return LoadText("_SNachlStart") + QStringLiteral(" %1 min").arg(v);
    case 29: return LoadText("_SNachlReinig") + QStringLiteral(" %1 min").arg(v);
    case 30: case 31: case 40: case 45: return LoadText("_SEin");
    case 50: return LoadText("_SReinig") + QStringLiteral(" %1 sec").arg(v);
    case 60: case 65: return LoadText("_SAnheizen") + QStringLiteral(" %1 min").arg(v);
    case 70: case 72: case 75: case 76:
        // Heating modes carry tenths of a kilowatt, so 125 is formatted as 12.5 with one decimal.
        return LoadText("_SHeizen") + QStringLiteral(" %1 kW").arg(platform::FormatFixedPoint(value * 0.1, 1));
    // Shows the unknown mode number itself, not the value.
    default: return LoadText("_SUnbekannt") + QStringLiteral(" %1").arg(mode);
    }
}
