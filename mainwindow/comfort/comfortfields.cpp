/*
 * Describes the page's values as constant tables and passes them to shared engines that do the
 * converting, storing and file work. Field tables tie a control to an offset in the image or in
 * the switch bits; the file table ties a key to a control, an image offset, a bits byte or a
 * dialog slot. The two meet in the control names, so a renamed control has to change in both and
 * in the form. Version gates choose which lines of the file table apply, and the read and write
 * functions at the end bind the tables to the caller's image, bits and texts.
 */
#include "mainwindow/comfort/comfortfields.h"

#include "mainwindow/config/configfile.h"

namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;
using Line = FileLine;
using Kind = FileLine::Kind;
using Gate = FileLine::Gate;
using Slot = ComfortConfigLines::Slot;

// A heating circuit's block; the circuits' controls end in their number.
// The mode comes first: without a selection it would go out as 0xFF, and
// nothing of the circuit is stored.
constexpr Field kCircuit[] = {
    {.control = "CB_CF_BA", .offset = comfort::CircuitMode, .conversion = Conversion::Index, .width = 1,
     .maximum = 255, .label = Label{"_SBetriebsartHeizkreisAuswahlen"}, .onBad = OnBad::Refuse},
    {.control = "Ed_CF_HKSoll", .offset = comfort::CircuitRoom, .conversion = Conversion::Tenths, .minimum = 5,
     .maximum = 50, .fallback = 20, .label = Label{"_SRaumtemperaturHK1", "_SRaumtemperaturHK2"}},
    {.control = "Ed_CF_HKKomfort", .offset = comfort::CircuitComfort, .conversion = Conversion::Tenths, .minimum = 5,
     .maximum = 50, .fallback = 22, .label = Label{"_SKomforttemperaturHK1", "_SKomforttemperaturHK2"}},
    {.control = "Ed_CF_HKAbsenk", .offset = comfort::CircuitSetBack, .conversion = Conversion::Tenths, .minimum = 5,
     .maximum = 50, .fallback = 15, .label = Label{"_SAbsenktemperaturHK1", "_SAbsenktemperaturHK2"}},
    {.control = "DTP_CF_Start", .offset = comfort::CircuitHolidayStart, .conversion = Conversion::Date},
    {.control = "DTP_CF_Ende", .offset = comfort::CircuitHolidayEnd, .conversion = Conversion::Date},
};

// Unlike the circuit table this one names its controls in full, since hot water 1 and 2 differ in
// their fallbacks. The difference is the one field given a width of a single byte, and it has its
// own range of 2 to 20 instead of 5 to 90.
constexpr Field kHotWater[] = {
    {.control = "Ed_CF_SollWW1", .offset = comfort::HotWaterNormal1, .conversion = Conversion::TimesTen,
     .minimum = 5, .maximum = 90, .fallback = 50, .label = Label{"_SWarmwassertemperatur1"}},
    {.control = "Ed_CF_WWKomfort1", .offset = comfort::HotWaterRaised1, .conversion = Conversion::TimesTen,
     .minimum = 5, .maximum = 90, .fallback = 60, .label = Label{"_SErhohteWarmwassertemperatur1"}},
    {.control = "Ed_CF_WWSoll2", .offset = comfort::HotWaterNormal2, .conversion = Conversion::TimesTen,
     .minimum = 5, .maximum = 90, .fallback = 10, .label = Label{"_SWarmwassertemperatur2"}},
    {.control = "Ed_CF_WWKomfort2", .offset = comfort::HotWaterRaised2, .conversion = Conversion::TimesTen,
     .minimum = 5, .maximum = 90, .fallback = 10, .label = Label{"_SErhohteWarmwassertemperatur2"}},
    {.control = "Ed_CF_WWDiff", .offset = comfort::HotWaterDifference, .conversion = Conversion::TimesTen,
     .width = 1, .minimum = 2, .maximum = 20, .fallback = 5, .label = Label{"_SDifferenzWarmwassertemperatur"}},
};

constexpr Field kService[] = {
    {.control = "Ed_CF_NWart", .offset = comfort::Maintenance, .conversion = Conversion::MonthYear,
     .label = Label{"_SDatumBitteImFormat"}, .onBad = OnBad::Refuse},
    // The last of the 16 characters is not shown; a longer text (possible
    // from a file) is cut to the field, never runs into the next settings.
    {.control = "Ed_CF_Tel", .offset = comfort::Telephone, .conversion = Conversion::Text,
     .width = kComfortTelephoneBytes, .mask = kComfortTelephoneBytes - 1},
};

// Both circuits share kCircuit; the last braces hold what differs: where the block starts, the
// ending of the control names and which of two labels is used. For circuit 2, CB_CF_BA becomes
// CB_CF_BA2, offsets count from comfort::HeatingCircuit2, and the room temperature takes the label
// _SRaumtemperaturHK2.
constexpr BlockFields kGroups[] = {
    {comfort::HeatingCircuit1, kCircuit, {comfort::HeatingCircuit1, "1", 0}},
    {comfort::HeatingCircuit2, kCircuit, {comfort::HeatingCircuit2, "2", 1}},
    {comfort::HotWater, kHotWater, {}},
    {comfort::Service, kService, {}},
};

// The offset of such a field counts in the switch bits block, not in the image, so these tables
// must be applied to a view of the bits.
constexpr Field bit(const char *control, comfortbits::Bit b) {
    return {.control = control, .offset = b.byte, .conversion = Conversion::Bit, .width = 1, .mask = b.mask};
}

constexpr Field kBits[] = {
    bit("CB_CF_WWHK1", comfortbits::HotWater1FollowsCircuit),
    bit("CB_CF_WWHK2", comfortbits::HotWater2FollowsCircuit),
    bit("CB_CF_ZIWW1", comfortbits::Circulation1FollowsHotWater),
    bit("CB_CF_ZIWW2", comfortbits::Circulation2FollowsHotWater),
    bit("CB_CF_Sommer", comfortbits::SummerWinterAuto),
};

// Kept apart from kBits so that the page can leave both boxes out on a controller without surplus
// heat; otherwise storing would overwrite these bits from boxes the user cannot see.
constexpr Field kSurplusHeatBits[] = {
    bit("CB_CF_HKUS1", comfortbits::Circuit1SurplusHeat),
    bit("CB_CF_HKUS2", comfortbits::Circuit2SurplusHeat),
};

// These three fit the public rules to the form a Gate has, a plain function of the versions, so
// that the file table and the page decide by the same conditions.
bool surplusHeat(const ControllerVersions &v) { return ComfortHasSurplusHeat(v.ComfortVersion, v.ComfortII); }
bool extensionArea(const ControllerVersions &v) { return ComfortHasExtensionArea(v.ComfortVersion, v.ComfortII); }
bool cascadeLines(const ControllerVersions &v) { return ComfortHasCascadeLines(v.ComfortVersion, v.ComfortII); }

constexpr Line control(const char *key, const char *name, Gate write = nullptr) {
    return {.key = key, .kind = Kind::Control, .control = name, .write = write};
}
constexpr Line program(const char *key, int offset) { return {.key = key, .kind = Kind::Program, .at = offset}; }
// The index is a byte position in the bits block, not the digit of the key: BIT2 carries byte 10
// and BIT3 byte 11. Together with 0 and 1 these are the bytes the page lists in kBitsSent.
constexpr Line bitsByte(const char *key, int index, Gate write = nullptr) {
    return {.key = key, .kind = Kind::BitsByte, .at = index, .write = write};
}
// Sets one gate for both directions, unlike the helpers above. Reading applies a gate with the
// version known at that line, so gated slots have to stand behind SW-VERSION and COMFORTII in the
// table. The slot travels as a number in `at`, which for other kinds is an offset or an index.
constexpr Line lines(Slot slot, Gate gate = nullptr) {
    return {.kind = Kind::Lines, .at = int(slot), .write = gate, .read = gate};
}

// The surplus-heat lines are written only where the boxes exist, but taken
// whenever the file holds them, whatever the version.
constexpr Line kFileLines[] = {
    control("WWNormal1", "Ed_CF_SollWW1"),
    control("WWErhoeht1", "Ed_CF_WWKomfort1"),
    control("WWNormal2", "Ed_CF_WWSoll2"),
    control("WWErhoeht2", "Ed_CF_WWKomfort2"),
    control("WWDifferenz", "Ed_CF_WWDiff"),
    control("Betriebsart1", "CB_CF_BA1"),
    control("HKSoll1", "Ed_CF_HKSoll1"),
    control("HKKomfort1", "Ed_CF_HKKomfort1"),
    control("HKAbsenk1", "Ed_CF_HKAbsenk1"),
    control("Betriebsart2", "CB_CF_BA2"),
    control("HKSoll2", "Ed_CF_HKSoll2"),
    control("HKKomfort2", "Ed_CF_HKKomfort2"),
    control("HKAbsenk2", "Ed_CF_HKAbsenk2"),
    lines(Slot::Circulation),
    lines(Slot::Boiler),
    lines(Slot::PlantCircuits),
    control("Wartung", "Ed_CF_NWart"),
    control("Telefon", "Ed_CF_Tel"),
    program("UhrWW1", comfort::HotWaterProgram1),
    program("UhrWW2", comfort::HotWaterProgram2),
    program("UhrZI1", comfort::CirculationProgram1),
    program("UhrZI2", comfort::CirculationProgram2),
    program("Uhr1HK1", comfort::Circuit1Program1),
    program("Uhr2HK1", comfort::Circuit1Program2),
    program("Uhr3HK1", comfort::Circuit1Program3),
    program("Uhr1HK2", comfort::Circuit2Program1),
    program("Uhr2HK2", comfort::Circuit2Program2),
    program("Uhr3HK2", comfort::Circuit2Program3),
    control("WWHK1", "CB_CF_WWHK1"),
    control("WWHK2", "CB_CF_WWHK2"),
    control("ZIWW1", "CB_CF_ZIWW1"),
    control("ZIWW2", "CB_CF_ZIWW2"),
    control("SoWi", "CB_CF_Sommer"),
    control("USHK1", "CB_CF_HKUS1", surplusHeat),
    control("USHK2", "CB_CF_HKUS2", surplusHeat),
    bitsByte("BIT0", 0),
    bitsByte("BIT1", 1),
    bitsByte("BIT2", 10, surplusHeat),
    bitsByte("BIT3", 11, surplusHeat),
    {.key = "Lang", .kind = Kind::ImageByte, .at = comfort::Language},
    // The switch word of the extension data.
    {.key = "BITS", .kind = Kind::LowFirstWord, .at = comfort::ExtensionData},
    {.key = "SW-VERSION", .kind = Kind::Version},
    {.key = "COMFORTII", .kind = Kind::Generation},
    lines(Slot::HeatingCircuit3, extensionArea),
    lines(Slot::PlantCircuit3, extensionArea),
    lines(Slot::Pool, extensionArea),
    lines(Slot::PlantPool, extensionArea),
    lines(Slot::Pellet, extensionArea),
    lines(Slot::PlantPellet, extensionArea),
    lines(Slot::WoodBoiler, extensionArea),
    lines(Slot::Cascade, cascadeLines),
};

// The two member pointers tell the shared file code which fields of ControllerVersions the
// SW-VERSION and COMFORTII lines stand for, as those lines carry no offset of their own.
constexpr FileSection kSection{kFileLines, &ControllerVersions::ComfortVersion, &ControllerVersions::ComfortII};

} // namespace

bool ComfortHasSurplusHeat(uint16_t version, bool comfortII) { return comfortII && version >= 11000; }
bool ComfortHasExtensionArea(uint16_t version, bool comfortII) { return kExtensionAreaGate.open(version, comfortII); }
bool ComfortHasCascadeLines(uint16_t version, bool comfortII) { return version >= 11504 && comfortII; }

std::span<const BlockFields> ComfortFieldGroups() { return kGroups; }
fields::Table ComfortBitFields() { return kBits; }
fields::Table ComfortSurplusHeatBitFields() { return kSurplusHeatBits; }
// The caller's pointer must lead to kComfortBitsSize bytes that outlive the view. No byte record
// is attached, so a write through this view would not be noted as known; the page stores through
// its own bitsView instead.
SettingsView ComfortBitsView(uint8_t *bits) { return SettingsView(std::span(bits, kComfortBitsSize), ByteOrder::Big); }
std::span<const FileLine> ComfortFileLines() { return kFileLines; }
const FileSection &ComfortFileSection() { return kSection; }

void WriteComfortSection(ConfigWriter &file, const ComfortSettings &image, const uint8_t *bits,
                         const ControllerVersions &versions, const fields::FieldTexts &texts,
                         ComfortConfigLines *lines) {
    SlotsOf<ComfortConfigLines> slotLines(lines);
    WriteFileLines(kSection, file, image.view(), bits, versions, texts, &slotLines);
}

ControllerVersions ComfortStatedVersions(std::span<const QString> lines, ControllerVersions known) {
    return StatedVersions(kSection, lines, known);
}

void ReadComfortSection(std::span<const QString> lines, ComfortSettings &image, uint8_t *bits,
                        ControllerVersions &versions, fields::FieldTexts &texts, ComfortConfigLines *dialogLines,
                        std::span<uint8_t> bitsKnown) {
    SlotsOf<ComfortConfigLines> slotLines(dialogLines);
    // Bytes set through this view are entered in `bitsKnown`, which keeps values that came from
    // the file apart from those never filled. `versions` goes in by reference, so the caller holds
    // the file's version and generation afterwards.
    ReadFileLines(kSection, lines, image.view(), SettingsView(std::span(bits, kComfortBitsSize), ByteOrder::Big,
                                                              ByteRecord(bitsKnown)),
                  versions, texts, &slotLines);
}
