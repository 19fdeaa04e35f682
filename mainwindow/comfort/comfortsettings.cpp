/*
 * Holds the read and write sequences for the settings image as constant tables, and fills in
 * values for areas a controller does not have. Each table entry pairs an image range, or the
 * switch-bits step, with a firmware gate. The two accessors hand out the tables unfiltered, so the
 * gates still have to be applied by whoever runs the steps. The two default setters write into the
 * image itself, at the offsets the gated blocks would otherwise occupy.
 */
#include "mainwindow/comfort/comfortsettings.h"

#include "dialogs/clock/clockprogram.h"
#include "mainwindow/config/dates.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace {

using K = ControllerGate::Kind;
constexpr ControllerGate kAlways{};
constexpr ControllerGate aboveOrII(uint16_t v) { return {K::AboveOrII, v, 0xFFFF}; }
// The upper limit lets one offset appear with different lengths: 3644 is listed with 78, 18 and 1
// bytes under adjoining version ranges. The longest ends at 3644 + 78 = 3722, exactly the image
// size.
constexpr ControllerGate iiAbove(uint16_t v, uint16_t atMost = 0xFFFF) { return {K::IIAbove, v, atMost}; }

constexpr SettingsBlock core(uint16_t offset, uint16_t length) { return {offset, length, kAlways, true}; }
// Offset and length stay 0 because the switch bits live in their own 16-byte block outside the
// image; the kind tells this step apart.
constexpr SettingsBlock bitsStep(bool isCore) { return {0, 0, kAlways, isCore, SettingsBlock::Kind::Bits}; }
constexpr SettingsBlock gated(uint16_t offset, uint16_t length, ControllerGate gate, bool isCore = false) {
    return {offset, length, gate, isCore};
}

constexpr ControllerGate kExtension = kExtensionAreaGate;
constexpr ControllerGate kBoilerType = iiAbove(11200);
constexpr ControllerGate kCooling = iiAbove(11500);
constexpr ControllerGate kComfortII = iiAbove(11743);
// One higher than kComfortII, so there is a version that has the blocks from 3224 to 3605 but not
// the 38 bytes at 3606.
constexpr ControllerGate kComfortIILate = iiAbove(11744);

// The cooling circuits follow one another 365 bytes apart: the circuit's
// record, then its three clock programs.
#define MV_COOLING_CIRCUIT(k)                                                                                \
    gated(2129 + 365 * (k), 29, kCooling), gated(2158 + 365 * (k), 112, kCooling),                         \
        gated(2270 + 365 * (k), 112, kCooling), gated(2382 + 365 * (k), 112, kCooling)

// The blocks only the second generation has, in the same order and sizes for
// reading and writing.
#define MV_COMFORT_II_BLOCKS                                                                                 \
    gated(2099, 26, kBoilerType), gated(2125, 4, kCooling), MV_COOLING_CIRCUIT(0), MV_COOLING_CIRCUIT(1),  \
        MV_COOLING_CIRCUIT(2), gated(3224, 25, kComfortII), gated(3249, 119, kComfortII),                 \
        gated(3368, 119, kComfortII), gated(3487, 119, kComfortII), gated(3606, 38, kComfortIILate),      \
        gated(3644, 78, iiAbove(20112)), gated(3644, 18, iiAbove(20107, 20112)),                          \
        gated(3644, 1, iiAbove(11747, 20107))

// The ten clock programs of the core, in the order they are exchanged.
#define MV_CORE_PROGRAMS                                                                                     \
    core(791, 112), core(903, 112), core(1030, 112), core(1142, 112), core(44, 112), core(156, 112),       \
        core(268, 112), core(434, 112), core(546, 112), core(658, 112)

// A heating circuit is read in one piece, 2 to 43, directly before its first program at 44;
// kWriteAll splits the same range.
constexpr SettingsBlock kReadAll[] = {
    core(2, 42),
    core(392, 42),
    core(782, 9),
    core(1015, 15),
    core(1254, 18),
    MV_CORE_PROGRAMS,
    bitsStep(true),
    gated(1283, 5, aboveOrII(11999)),
    gated(1288, 3, aboveOrII(13101)),
    gated(1291, 50, kExtension),
    gated(1340, 112, kExtension),
    gated(1452, 112, kExtension),
    gated(1564, 112, kExtension),
    gated(1676, 31, kExtension),
    gated(1707, 112, kExtension),
    gated(1819, 112, kExtension),
    gated(1931, 112, kExtension),
    gated(2043, 56, kExtension),
    MV_COMFORT_II_BLOCKS,
};

// Writing leaves bytes 25..28 and 415..418 of the heating circuits and
// 1676..1687 of the heating circuit 3 and pool block to the controller.
constexpr SettingsBlock kWriteAll[] = {
    core(2, 23),
    core(29, 15),
    core(392, 23),
    core(419, 15),
    core(782, 9),
    core(1015, 15),
    core(1254, 18),
    MV_CORE_PROGRAMS,
    gated(1283, 5, aboveOrII(11999), true),
    gated(1288, 3, aboveOrII(13101), true),
    bitsStep(false),
    gated(1291, 50, kExtension),
    gated(1340, 112, kExtension),
    gated(1452, 112, kExtension),
    gated(1564, 112, kExtension),
    gated(1688, 19, kExtension),
    gated(1707, 112, kExtension),
    gated(1819, 112, kExtension),
    gated(1931, 112, kExtension),
    gated(2043, 56, kExtension),
    MV_COMFORT_II_BLOCKS,
};

#undef MV_COOLING_CIRCUIT
#undef MV_COMFORT_II_BLOCKS
#undef MV_CORE_PROGRAMS

// The extension area of a controller without one.
struct Default {
    uint16_t offset;
    // Byte entries must stay within 0 to 255, as the cast in SetExtensionDefaults drops the high
    // byte.
    uint16_t value;
    // True fills two bytes, high byte first: 300 at 1291 becomes 0x01 at 1291 and 0x2C at 1292.
    bool word;
};
// Offsets without an entry, such as 1316, are not touched by this table.
constexpr Default kExtensionDefaults[] = {
    {1291, 300, true},  {1293, 650, true}, {1295, 100, true}, {1297, 25, false}, {1298, 0, false},
    {1299, 0, false},   {1300, 1, false},  {1301, 200, true}, {1303, 220, true}, {1305, 150, true},
    {1307, 1827, true}, {1309, 1827, true}, {1311, 0, false}, {1312, 350, true}, {1314, 13, true},
    {1317, 700, true},  {1321, 0, true},   {1323, 0, true},   {1325, 200, true}, {1327, 100, true},
    {1329, 20, true},   {1331, 120, false}, {1332, 0, true},  {1334, 200, true}, {1336, 100, false},
    {1337, 5, false},   {1338, 2, false},  {1688, 0, false},  {2083, 0, false},
};

} // namespace

// The span views a static table, so it stays valid for the whole run of the program.
std::span<const SettingsBlock> ComfortReadAllBlocks() { return kReadAll; }
std::span<const SettingsBlock> ComfortWriteAllBlocks() { return kWriteAll; }

// Out-of-range numbers are clamped: 0 gives program 1, 7 gives program 3.
const std::array<uint8_t, kComfortProgramBytes> &DefaultHeatingProgram(int number) {
    static_assert(kComfortProgramBytes == kClockProgramBytes);
    const ClockProgram *programs[] = {&DefaultHeatingProgram1, &DefaultHeatingProgram2, &DefaultHeatingProgram3};
    return *programs[std::clamp(number, 1, 3) - 1];
}

void ComfortSettings::SetExtensionDefaults() {
    for (const Default &d : kExtensionDefaults) {
        if (d.word)
            putDefaultU16(d.offset, d.value);
        else
            putDefaultU8(d.offset, uint8_t(d.value));
    }
    // The order matters: position i receives default program i + 1.
    const int programs[] = {comfort::Circuit3Program1, comfort::Circuit3Program2, comfort::Circuit3Program3};
    for (int i = 0; i < 3; ++i)
        putDefaultBytes(programs[i], DefaultHeatingProgram(i + 1));
}

// Fills 1288 to 1290, the range of the gated storage block. The bits must already hold the
// controller's state, at least up to byte 1.
void ComfortSettings::SetStorageDefaults(const uint8_t *bits) {
    putDefaultU16(comfort::HotWaterMaximum, 500);
    const comfortbits::Bit b = comfortbits::StorageTypeZero;
    // The bit is inverted: bits[1] = 0x30 has mask 0x10 set and stores 0, while 0x20 stores 1.
    putDefaultU8(comfort::StorageType, (bits[b.byte] & b.mask) ? 0 : 1);
}
