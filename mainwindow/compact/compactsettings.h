#pragma once
// The Compact controller's settings image as the main window keeps it: the
// controller's own layout, big-endian, offsets the positions of block
// requests. Its read-all and set-all steps are data, as the Comfort's.
#include "mainwindow/config/settingsimage.h"
#include "mainwindow/config/settingsrun.h"

#include <span>

constexpr int kCompactImageSize = 647;
constexpr int kCompactBitsSize = 8;
constexpr int kCompactTelephoneBytes = 16;

// Offsets into the image.
namespace compact {
constexpr int HotWater = 384; // 5 bytes
constexpr int HotWaterNormal = 384;
constexpr int HotWaterRaised = 386;
constexpr int HotWaterDifference = 388; // 1 byte
constexpr int Circuit = 1;              // 35 bytes
constexpr int CircuitMode = 1;
constexpr int CircuitHeating = 4;
constexpr int CircuitComfort = 6;
constexpr int CircuitSetBack = 8;
constexpr int CircuitHolidayStart = 10;
constexpr int CircuitHolidayEnd = 12;
constexpr int Service = 501; // 18 bytes
constexpr int Maintenance = 501;
constexpr int Telephone = 503;
constexpr int HotWaterProgram = 389;
constexpr int Program1 = 36, Program2 = 148, Program3 = 260;
constexpr int Circulation = 531; // 116 bytes: run-on, lock, difference, program
constexpr int CirculationRunOn = 531;
constexpr int CirculationLock = 532;
constexpr int CirculationDifference = 533;
constexpr int CirculationProgram = 535;
} // namespace compact

// The one firmware condition of the Compact: version 19900 or above, or the
// second generation. It opens the circulation block, its file lines, the
// circulation group and the monitor's circulation values.
inline constexpr ControllerGate kCompactCirculationGate{ControllerGate::Kind::AboveOrII, 19899};
constexpr bool CompactHasCirculation(uint16_t version, bool compactII) {
    return kCompactCirculationGate.open(version, compactII);
}

// Every step in the order it runs, whatever the firmware.
std::span<const SettingsBlock> CompactReadAllBlocks();
std::span<const SettingsBlock> CompactWriteAllBlocks();
// The bytes of the switch bits that job 5 writes.
std::span<const int> CompactBitsSent();

class CompactSettings : public SettingsImage<kCompactImageSize, ByteOrder::Big> {
public:
    // A controller without the circulation block: run-on 3 min, lock 15 min,
    // difference 5,0 K, the default circulation program.
    void SetCirculationDefaults();
};
