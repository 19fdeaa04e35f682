#include "dialogs/comfort/kkfields.h"

#include "dialogs/clock/clockprogram.h"
#include "dialogs/comfort/wholetenths.h"

#include <array>

namespace kk {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;

// A cooling mode outside the list selects nothing; the controller keeps it.
constexpr Field mode(const char *control, int offset) {
    return {.control = control, .offset = offset, .conversion = Conversion::Index, .width = 1, .maximum = 14,
            .onBad = OnBad::Keep, .first = kFirstMode};
}

constexpr Field setPoint(const char *control, int offset, double fallback, catalogue::Name label) {
    return {.control = control, .offset = offset, .conversion = Conversion::Halves, .minimum = 20, .maximum = 28,
            .fallback = fallback, .label = Label{label}};
}

constexpr Field date(const char *control, int offset) {
    return {.control = control, .offset = offset, .conversion = Conversion::Date};
}

constexpr int kSetPoints = 2140; // Normal, Ökologie, Komfort of circuit 1
constexpr int kModeOffset = 0;

#define MV_COOLING_CIRCUIT_ROWS(n, start, end)                                                               \
    setPoint("Ed_CF_KKSoll" #n, BlockOf(n - 1) + kSetPoints - kFirstBlock, 22, "_SRaumtemperaturNormalKK" #n), \
        setPoint("Ed_CF_KKOekologie" #n, BlockOf(n - 1) + kSetPoints + 2 - kFirstBlock, 24,                  \
                 "_SRaumtemperaturOkologieKK" #n),                                                           \
        setPoint("Ed_CF_KKKomfort" #n, BlockOf(n - 1) + kSetPoints + 4 - kFirstBlock, 20,                    \
                 "_SRaumtemperaturKomfortKK" #n),                                                            \
        mode("CB_CF_BA" #n, BlockOf(n - 1) + kModeOffset), date("DTP_CF_Start" #n, start),                  \
        date("DTP_CF_Ende" #n, end)

constexpr Field kFields[] = {
    MV_COOLING_CIRCUIT_ROWS(1, 11, 13),
    MV_COOLING_CIRCUIT_ROWS(2, 401, 403),
    MV_COOLING_CIRCUIT_ROWS(3, 1307, 1309),
};
#undef MV_COOLING_CIRCUIT_ROWS

// Circuit 1's positions; the others' by PlantVariant.
constexpr Field kTR{.control = "CB_TR", .offset = 2135, .conversion = Conversion::Index, .width = 1, .maximum = 1,
                    .onBad = OnBad::Keep, .first = 3};

constexpr Field kCommonRows[] = {
    kTR,
    wholeTenths::Row("Edt_CP_Frost", 2156, -9, 20, 2, Label{"_SFrostschutztemperatur"}),
    {.control = "Edt_CP_Vorhalte", .offset = 2138, .conversion = Conversion::Whole, .minimum = 0, .maximum = 480,
     .fallback = 120, .label = Label{"_SVorhaltezeit"}},
    wholeTenths::Row("Edt_CP_KG", 2152, 12, 32, 18, Label{"_SKuhlgrenze"}),
    wholeTenths::Row("Edt_CP_KGO", 2154, 12, 32, 24, Label{"_SKuhlgrenzeOkologie"}),
    wholeTenths::Row("Edt_KK_Fuss", 2146, 5, 30, 18, Label{"_SFusspunkt"}),
    {.control = "Edt_KK_Steil", .offset = 2148, .conversion = Conversion::RoundedTenths, .minimum = 0, .maximum = 2,
     .fallback = 0.6, .label = Label{"_SSteilheit"}},
    wholeTenths::Row("Edt_KK_MinVL", 2150, 5, 30, 10, Label{"_SMinimaleVorlauftemperatur"}),
};

constexpr Field kRoomRows[] = {
    {.control = "CB_Fuehrung", .offset = 2132, .conversion = Conversion::Index, .width = 1, .maximum = 1,
     .onBad = OnBad::Keep},
    {.control = "Edt_KK_Raum", .offset = 2133, .conversion = Conversion::RoundedTenths, .width = 1, .minimum = 0,
     .maximum = 20, .fallback = 0, .label = Label{"_SRaumeinfluss"}},
    wholeTenths::Row("Edt_KK_Prop", 2136, 1, 50, 30, Label{"_SProportionalbereich"}),
    {.control = "Edt_KK_Tn", .offset = 2134, .conversion = Conversion::Whole, .width = 1, .minimum = 1,
     .maximum = 240, .fallback = 30, .label = Label{"_SNachstellzeit"}},
};

constexpr auto joined() {
    std::array<Field, std::size(kCommonRows) + std::size(kRoomRows)> rows{};
    size_t i = 0;
    for (const Field &f : kCommonRows)
        rows[i++] = f;
    for (const Field &f : kRoomRows)
        rows[i++] = f;
    return rows;
}
constexpr auto kPlantRows = joined();
#if MV_ROW_CHECKS
static_assert(fields::CheckRows(kPlantRows));
#endif

// Default programs by the index of the clock-program table.
constexpr int kCooling1 = 5;

#define MV_COOLING_PROGRAMS(n)                                                                               \
    {"Btn_KK" #n "Prog1", BlockOf(n - 1) + 29, "_SKuhlzeitprogramm1KK" #n, kCooling1, clockkind::Cooling},   \
        {"Btn_KK" #n "Prog2", BlockOf(n - 1) + 141, "_SKuhlzeitprogramm2KK" #n, kCooling1 + 1,               \
         clockkind::Cooling},                                                                                \
        {"Btn_KK" #n "Prog3", BlockOf(n - 1) + 253, "_SKuhlzeitprogramm3KK" #n, kCooling1 + 2, clockkind::Cooling}

constexpr ProgramButton kPrograms[] = {MV_COOLING_PROGRAMS(1), MV_COOLING_PROGRAMS(2), MV_COOLING_PROGRAMS(3)};
#undef MV_COOLING_PROGRAMS

} // namespace

fields::Table Fields() { return kFields; }

bool HasRoomControl(int circuit) { return circuit != 2; }

fields::Table PlantFields(int circuit) {
    return HasRoomControl(circuit) ? fields::Table(std::span(kPlantRows)) : fields::Table(kCommonRows);
}

fields::Variant PlantVariant(int circuit) { return {.base = kBlockDistance * circuit, .index = circuit}; }

std::span<const ProgramButton> ProgramButtons() { return kPrograms; }

} // namespace kk
