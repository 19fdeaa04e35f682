/*
 * Tables tie the page's control names to places in the settings image, to switch bits, to file
 * lines and to clock-program buttons. The page gives the field groups to the shared engine block
 * by block, the bit fields with the separate bits block, and the file section when it saves or
 * loads. A field and its file line meet only through the control name, so a renamed control has to
 * change in both tables. The accessors at the end return views of constant arrays, which stay
 * valid for the whole run of the program.
 */
#include "mainwindow/compact/compactfields.h"

#include "dialogs/clock/clockprogram.h"

namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;
using Kind = FileLine::Kind;

// The offsets 384, 386 and 388 leave two bytes for each temperature and one for the difference,
// hence the explicit width of 1. The block ends at 388, directly before the hot-water program at
// 389.
constexpr Field kHotWater[] = {
    {.control = "Edt_CP_WWSoll", .offset = compact::HotWaterNormal, .conversion = Conversion::TimesTen,
     .minimum = 5, .maximum = 70, .fallback = 50, .label = Label{"_SWarmwassersollwert"}},
    {.control = "Edt_CP_WWKomfort", .offset = compact::HotWaterRaised, .conversion = Conversion::TimesTen,
     .minimum = 5, .maximum = 70, .fallback = 60, .label = Label{"_SWarmwasserKomfort"}},
    {.control = "Edt_CP_WWDiff", .offset = compact::HotWaterDifference, .conversion = Conversion::TimesTen,
     .width = 1, .minimum = 2, .maximum = 10, .fallback = 5, .label = Label{"_SSchaltdifferenz"}},
};

// The mode first: without a selection nothing of the circuit is stored.
constexpr Field kCircuit[] = {
    {.control = "CB_CP_BA", .offset = compact::CircuitMode, .conversion = Conversion::Index, .width = 1,
     .maximum = 255, .label = Label{"_SBetriebsartHeizkreisAuswahlen"}, .onBad = OnBad::Refuse},
    {.control = "Edt_CP_HKSoll", .offset = compact::CircuitHeating, .conversion = Conversion::Tenths, .minimum = 5,
     .maximum = 50, .fallback = 20, .label = Label{"_SHeiztemperatur"}},
    {.control = "Edt_CP_HKKomfort", .offset = compact::CircuitComfort, .conversion = Conversion::Tenths,
     .minimum = 5, .maximum = 50, .fallback = 22, .label = Label{"_SKomforttemperatur"}},
    {.control = "Edt_CP_HKAbsenk", .offset = compact::CircuitSetBack, .conversion = Conversion::Tenths,
     .minimum = 5, .maximum = 50, .fallback = 15, .label = Label{"_SAbsenktemperatur"}},
    {.control = "DTP_CP_Start", .offset = compact::CircuitHolidayStart, .conversion = Conversion::Date},
    {.control = "DTP_CP_Ende", .offset = compact::CircuitHolidayEnd, .conversion = Conversion::Date},
};

// The date's two bytes at 501 and the sixteen text bytes at 503 fill the block's 18 bytes, 501 to
// 518.
constexpr Field kService[] = {
    {.control = "Ed_CP_NWart", .offset = compact::Maintenance, .conversion = Conversion::MonthYear,
     .label = Label{"_SDatumBitteImFormat"}, .onBad = OnBad::Refuse},
    // The 16th character is not shown; a longer text (from a file) is cut
    // to the field.
    {.control = "Ed_CP_Tel", .offset = compact::Telephone, .conversion = Conversion::Text,
     .width = kCompactTelephoneBytes, .mask = kCompactTelephoneBytes - 1},
};

// The first value is the key: ShowBlock and TakeBlock pass on the offset of the step that ran. Set
// all sends the circuit block in two parts, from 1 and from 28, but the fields of kCircuit lie
// between 1 and 13, so the key 1 serves reading and writing alike.
constexpr BlockFields kGroups[] = {
    {compact::HotWater, kHotWater, {}},
    {compact::Circuit, kCircuit, {}},
    {compact::Service, kService, {}},
};

// These offsets count within the separate bits block and not within the image. Byte 0 is among the
// bytes CompactBitsSent names.
constexpr Field kBits[] = {
    {.control = "CB_CP_WWHK", .offset = 0, .conversion = Conversion::Bit, .width = 1, .mask = 0x01},
    {.control = "CB_CP_Sommer", .offset = 0, .conversion = Conversion::Bit, .width = 1, .mask = 0x10},
};

// Adapts the firmware condition to the form a file line's gate has. A first-generation version
// 19899 closes it, 19900 opens it, and the second generation opens it with any version.
bool circulation(const ControllerVersions &v) { return CompactHasCirculation(v.CompactVersion, v.CompactII); }

// Carries no offset or range, since the line deals with the control; the place in the image is in
// the Field of the same control name.
constexpr FileLine control(const char *key, const char *name) {
    return {.key = key, .kind = Kind::Control, .control = name};
}
// One gate goes into both directions, so a program line left out on saving is also not expected on
// loading.
constexpr FileLine program(const char *key, int offset, FileLine::Gate gate = nullptr) {
    return {.key = key, .kind = Kind::Program, .at = offset, .write = gate, .read = gate};
}
// Here `at` holds a slot number and not an image offset, and there is no key: the text belongs to
// the dialogs' slots.
constexpr FileLine lines(CompactSlot slot, FileLine::Gate gate = nullptr) {
    return {.kind = Kind::Lines, .at = int(slot), .write = gate, .read = gate};
}

// The order is the order in the file. SW-Version and COMPACTII stand before the gated entries, so
// that a reader going from top to bottom knows the versions before it meets circulation lines. The
// two holiday dates have no control line here.
constexpr FileLine kFileLines[] = {
    control("WWNormal", "Edt_CP_WWSoll"),
    control("WWErhoeht", "Edt_CP_WWKomfort"),
    control("WWDifferenz", "Edt_CP_WWDiff"),
    control("HKSoll", "Edt_CP_HKSoll"),
    control("HKKomfort", "Edt_CP_HKKomfort"),
    control("HKAbsenk", "Edt_CP_HKAbsenk"),
    control("Betriebsart", "CB_CP_BA"),
    lines(CompactSlot::PlantCircuit),
    control("Wartung", "Ed_CP_NWart"),
    control("Telefon", "Ed_CP_Tel"),
    program("UhrWW", compact::HotWaterProgram),
    program("UhrHK1", compact::Program1),
    program("UhrHK2", compact::Program2),
    program("UhrHK3", compact::Program3),
    control("WWHK", "CB_CP_WWHK"),
    control("SoWi", "CB_CP_Sommer"),
    {.key = "SW-Version", .kind = Kind::Version},
    {.key = "COMPACTII", .kind = Kind::Generation},
    lines(CompactSlot::Circulation, circulation),
    program("UhrZI1", compact::CirculationProgram, circulation),
};

// The member pointers tell the shared file code which pair of ControllerVersions belongs to this
// section.
constexpr FileSection kSection{kFileLines, &ControllerVersions::CompactVersion, &ControllerVersions::CompactII};

// Default programs by the index of the clock-program table.
constexpr int kHotWaterDefaults = 0, kCirculationDefaults = 1, kHeating1 = 2;

// The position is the button number that editProgram receives, and the page's click handlers use 0
// to 4 directly, so entries must not be reordered alone. The fourth value picks the default
// program: the third heating program gets 2 + 2 = 4.
constexpr CompactProgramButton kPrograms[] = {
    {"Btn_WW_Uhr", compact::HotWaterProgram, "_SWarmwasserprogramm", kHotWaterDefaults, clockkind::HotWater},
    {"Btn_Prog1", compact::Program1, "_SHeizzeitprogramm1", kHeating1, clockkind::Heating},
    {"Btn_Prog2", compact::Program2, "_SHeizzeitprogramm2", kHeating1 + 1, clockkind::Heating},
    {"Btn_Prog3", compact::Program3, "_SHeizzeitprogramm3", kHeating1 + 2, clockkind::Heating},
    {"Btn_CP_ZirkProg1", compact::CirculationProgram, "_SZirkulationszeitprogramm1", kCirculationDefaults,
     clockkind::Circulation},
};

} // namespace

std::span<const BlockFields> CompactFieldGroups() { return kGroups; }
fields::Table CompactBitFields() { return kBits; }
const FileSection &CompactFileSection() { return kSection; }
std::span<const CompactProgramButton> CompactProgramButtons() { return kPrograms; }
