/*
 * The steps of read all and set all are listed here as offset and length pairs in the order they
 * run, together with the defaults for a controller without the circulation block. SettingsRun
 * receives the lists from the page, so a changed order here changes the exchange itself.
 */
#include "mainwindow/compact/compactsettings.h"

#include "dialogs/clock/clockprogram.h"
#include "dialogs/comfort/anlagefields.h"

namespace {

// The plant dialog's code has its own constant for the image size; the build stops if the two
// drift apart.
static_assert(anlage::kCompactImageSize == kCompactImageSize);

using Kind = SettingsBlock::Kind;
constexpr ControllerGate kAlways{};

constexpr SettingsBlock core(uint16_t offset, uint16_t length) { return {offset, length, kAlways, true}; }
// 531 + 116 = 647, so this block ends exactly with the image.
constexpr SettingsBlock kCirculation{compact::Circulation, 116, kCompactCirculationGate};
// Bits that fail leave the data set complete.
constexpr SettingsBlock kBits{0, 0, kAlways, false, Kind::Bits};

// Each program takes 112 bytes: 7 days of 8 entries with two bytes each.
#define MV_PROGRAMS core(389, 112), core(36, 112), core(148, 112), core(260, 112)

// DataValid stands before the bits, so the data set is already marked when they are read.
constexpr SettingsBlock kReadAll[] = {
    core(384, 5), core(1, 35), core(501, 18), MV_PROGRAMS, kCirculation, {.kind = Kind::DataValid}, kBits,
};

// Bytes 24..27 of the circuit block stay the controller's.
constexpr SettingsBlock kWriteAll[] = {
    core(384, 5), core(1, 23), core(28, 8), core(501, 18), MV_PROGRAMS, kBits, kCirculation,
};

#undef MV_PROGRAMS

constexpr int kBitsSent[] = {0, 1};

} // namespace

std::span<const SettingsBlock> CompactReadAllBlocks() { return kReadAll; }
std::span<const SettingsBlock> CompactWriteAllBlocks() { return kWriteAll; }
std::span<const int> CompactBitsSent() { return kBitsSent; }

void CompactSettings::SetCirculationDefaults() {
    putDefaultU8(compact::CirculationRunOn, 3);
    putDefaultU8(compact::CirculationLock, 15);
    putDefaultU16(compact::CirculationDifference, 50);
    putDefaultBytes(compact::CirculationProgram, DefaultCirculationProgram);
}
