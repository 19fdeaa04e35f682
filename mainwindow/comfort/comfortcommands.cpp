/*
 * Turns plain input into plain answers and keeps no state: texts become a checked serial number,
 * and flags, version, generation and role become the set of things to show. The page first asks
 * ComfortAsksExpansionStage whether the flags can be read, then hands them, or 0, to
 * ComfortOptionsFor. The button table serves twice, to connect the buttons and to find the program
 * a clicked button edits, so both uses depend on its order.
 */
#include "mainwindow/comfort/comfortcommands.h"

#include "dialogs/clock/clockprogram.h"
#include "dialogs/comfort/pelletfields.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "platform/numbers.h"

namespace {

// Default programs by the index of the clock-program table.
constexpr int kHotWaterDefaults = 0, kCirculationDefaults = 1, kHeating1 = 2;

// Both heating circuits take the same defaults: the third program of either uses kHeating1 + 2,
// which is index 4 of the default table.
constexpr ProgramButton kPrograms[] = {
    {"Btn_CF_WWProg1", comfort::HotWaterProgram1, "_SWarmwasserprogramm1", kHotWaterDefaults, clockkind::HotWater},
    {"Btn_CF_WWProg2", comfort::HotWaterProgram2, "_SWarmwasserprogramm2", kHotWaterDefaults, clockkind::HotWater},
    {"Btn_HK1Prog1", comfort::Circuit1Program1, "_SHeizzeitprogramm1HK1", kHeating1, clockkind::Heating},
    {"Btn_HK1Prog2", comfort::Circuit1Program2, "_SHeizzeitprogramm2HK1", kHeating1 + 1, clockkind::Heating},
    {"Btn_HK1Prog3", comfort::Circuit1Program3, "_SHeizzeitprogramm3HK1", kHeating1 + 2, clockkind::Heating},
    {"Btn_HK2Prog1", comfort::Circuit2Program1, "_SHeizzeitprogramm1HK2", kHeating1, clockkind::Heating},
    {"Btn_HK2Prog2", comfort::Circuit2Program2, "_SHeizzeitprogramm2HK2", kHeating1 + 1, clockkind::Heating},
    {"Btn_HK2Prog3", comfort::Circuit2Program3, "_SHeizzeitprogramm3HK2", kHeating1 + 2, clockkind::Heating},
    {"Btn_CF_ZirkProg1", comfort::CirculationProgram1, "_SZirkulationszeitprogramm1", kCirculationDefaults,
     clockkind::Circulation},
    {"Btn_CF_ZirkProg2", comfort::CirculationProgram2, "_SZirkulationszeitprogramm2", kCirculationDefaults,
     clockkind::Circulation},
};

std::optional<uint32_t> numberIn(const QString &text, int64_t maximum) {
    int64_t value = 0;
    // The range is checked in 64 bits before the value is narrowed: 70000 against a maximum of
    // 65535 gives nothing, where a plain cast to 16 bits would leave 4464.
    if (!platform::ParseInt(text, &value) || value < 0 || value > maximum)
        return std::nullopt;
    return uint32_t(value);
}

// Each option shows by either revision of its module (or its own bit).
constexpr uint32_t kHeatingCircuit3 = 0x20200;
constexpr uint32_t kPool = 0x40400;
constexpr uint32_t kPellet = 0x800;
constexpr uint32_t kWoodBoiler = 0x10100;
constexpr uint32_t kStratifiedStore = 0x80000;
constexpr uint32_t kCascade = 0x500000;
constexpr uint32_t kCooling = 0x200000;

} // namespace

std::span<const ProgramButton> ComfortProgramButtons() { return kPrograms; }

std::optional<ComfortSerial> ComfortSerialOf(const QString &hardware, const QString &revision,
                                             const QString &number) {
    const auto h = numberIn(hardware, 0xFFFF);
    const auto r = numberIn(revision, 0xFF);
    const auto n = numberIn(number, 9999999);
    // These test whether a number is there, not whether it is zero, so 0 is accepted in each
    // field, while one bad text voids the whole serial number.
    if (!h || !r || !n)
        return std::nullopt;
    return ComfortSerial{uint16_t(*h), uint8_t(*r), *n};
}

bool ComfortAsksExpansionStage(uint16_t version, bool comfortII) {
    return kExtensionAreaGate.open(version, comfortII);
}

ComfortOptions ComfortOptionsFor(uint32_t flags, uint16_t version, bool comfortII, AccessRole role) {
    // The first factory code sees every option; the other codes with plant
    // data see the modules' own options only when the module is there.
    const bool factory = role == AccessRole::Factory1;
    // Diagnostics and None are in neither group: they see circuit 3, pool and pellet by the flags
    // alone, but not the wood boiler, cascade and cooling buttons, even with the flags set.
    const bool level =
        role == AccessRole::Installer || role == AccessRole::Level2 || role == AccessRole::Factory2;
    const bool si = flags & kStratifiedStore;
    const bool kas = flags & kCascade;
    ComfortOptions o;
    o.heatingCircuit3 = (flags & kHeatingCircuit3) || factory;
    o.pool = (flags & kPool) || factory;
    o.pellet = (flags & kPellet) || factory;
    o.woodBoiler = ((flags & kWoodBoiler) && level) || factory;
    o.siKas = ((si || kas) && level) || factory;
    o.cooling = ((flags & kCooling) && level) || factory;
    o.pelletPowerLimits = pellet::ShowsPowerLimits(version, role);
    o.boilerType = comfortII;
    const QString both = LoadText("_SKASSI");
    o.siKasCaption = si && kas ? both
                     : si      ? LoadText("_SSI")
                     : kas     ? LoadText("_SKAS")
                               : QStringLiteral("? ") + both + QStringLiteral(" ?");
    // Only a module found alone hides the other's group. Flags 0x80000 show the stratified store
    // group only, 0x100000 the cascade group only; 0 and 0x180000 show both.
    o.stratifiedStoreGroup = si || !kas;
    o.cascadeGroup = kas || !si;
    return o;
}
