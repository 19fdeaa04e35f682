/*
 * Describes the pool circuit's settings as constant tables: set points and mode, plant data, and
 * the three clock programs. The position in a table sets the order of checking and storing, while
 * the file number sets the place in the configuration line, so the two may differ. Program buttons
 * and configuration keys are parallel arrays joined by index.
 */
#include "dialogs/comfort/sbfields.h"

#include "dialogs/clock/clockprogram.h"
#include "dialogs/comfort/wholetenths.h"

namespace sb {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;

constexpr Field kFields[] = {
    {.control = "Ed_CF_Soll_SB", .offset = 1692, .conversion = Conversion::Halves, .minimum = 5, .maximum = 90,
     .fallback = 25, .label = Label{"_SNormaltemperaturSB"}, .file = 1},
    {.control = "Ed_CF_Komfort_SB", .offset = 1694, .conversion = Conversion::Halves, .minimum = 5, .maximum = 90,
     .fallback = 28, .label = Label{"_SKomforttemperaturSB"}, .file = 2},
    // A mode outside the list selects nothing, and the controller keeps it.
    {.control = "CB_CF_BA_SB", .offset = Mode, .conversion = Conversion::Index, .width = 1, .maximum = 5,
     .onBad = OnBad::Keep, .file = 0},
};

// One-byte values without scaling, so a maximum must stay at or below 255; the largest used here
// is 240.
constexpr Field whole(const char *control, int offset, double minimum, double maximum, double fallback,
                      catalogue::Name label, int file) {
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = 1, .minimum = minimum,
            .maximum = maximum, .fallback = fallback, .label = Label{label}, .file = file};
}

// Temperatures and kelvin values take two bytes because of the factor ten: 90 is stored as 900.
// That is why the offsets step by two after such a row and by one after a whole row. The last row
// touches a single bit, mask 0x40, in a byte that lies outside this block.
constexpr Field kPlantFields[] = {
    wholeTenths::Row("Edt_HK_MaxVL", 1696, 5, 90, 70, Label{"_SMaxVorlauf"}, 0),
    // Shown cut to whole kelvin: the text left alone keeps a device's 2,5.
    {.control = "Edt_HK_Prop", .offset = 1698, .conversion = Conversion::TimesTen, .minimum = 1, .maximum = 30,
     .fallback = 20, .label = Label{"_SProportionalbereich"}, .file = 1, .keepUnchanged = true},
    whole("Edt_HK_Tn", 1700, 1, 240, 30, "_SNachstellzeit", 2),
    wholeTenths::Row("Ed_Anlage_Ueber", 1701, 0, 30, 0, Label{"_SKesseluberhohung"}, 3),
    wholeTenths::Row("Ed_Anlage_Spreiz", 1703, 5, 40, 20, Label{"_SSpreizung"}, 4),
    whole("Ed_Anlage_MinPumpe", 1705, 20, 100, 100, "_SMindestdrehzahl", 5),
    whole("Ed_Anlage_Mischer", 1706, 1, 8, 2, "_SLaufzeitMischer", 6),
    {.control = "CB_WW_Vorrang", .offset = HotWaterPriority, .conversion = Conversion::Bit, .width = 1, .file = 7,
     .mask = 0x40},
};

constexpr int kHotWaterDefaults = 0;
// The programs start directly behind the mixer byte at 1706 and follow one another at a distance
// of 112 bytes.
constexpr ProgramButton kPrograms[] = {
    {"Btn_HK1Prog1", 1707, "_SZeitprogrammSchwimmbad1", kHotWaterDefaults, clockkind::HotWater},
    {"Btn_HK1Prog2", 1819, "_SZeitprogrammSchwimmbad2", kHotWaterDefaults, clockkind::HotWater},
    {"Btn_HK1Prog3", 1931, "_SZeitprogrammSchwimmbad3", kHotWaterDefaults, clockkind::HotWater},
};
// Must keep the order and length of kPrograms, since the dialog uses one index for both.
constexpr const char *kProgramKeys[] = {"UhrSB1", "UhrSB2", "UhrSB3"};

} // namespace

fields::Table Fields() { return kFields; }
fields::Table PlantFields() { return kPlantFields; }
std::span<const ProgramButton> ProgramButtons() { return kPrograms; }
// The index isn't checked; it must be 0 to 2.
const char *ProgramKey(int program) { return kProgramKeys[program]; }

} // namespace sb
