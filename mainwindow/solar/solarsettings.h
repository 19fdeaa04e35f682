#pragma once
// The solar controller's settings block as the main window keeps it: 77
// bytes in the controller's own layout (big-endian), whose offsets are the
// positions of its read and write requests and of its configuration file.
//
// The block's end differs by plant variant: a small plant keeps its speed
// control and error history where a large plant keeps its operating
// pressure, static height and hot start, its history four bytes further on.
#include "mainwindow/config/settingsimage.h"

#include <cstdint>

constexpr int kSolarImageSize = 77;

// Offsets into the block.
namespace solar {
constexpr int OperatingMode = 0;
constexpr int Medium = 1;             // 1 water, 0 glycol
constexpr int DayEnergy = 2;          // kWh × 10000, 32 bits
constexpr int TotalEnergy = 6;        // kWh × 10000, 32 bits
constexpr int PumpRunTime = 10;       // hours × 360, 32 bits
constexpr int TimeAboveMaximum = 14;  // hours × 60, 32 bits
constexpr int HotWaterSetPoint = 18;  // tenths °C
constexpr int StorageStrategy = 20;
constexpr int Storage1Maximum = 21;   // tenths °C
constexpr int Storage2Maximum = 23;   // tenths °C; the switch-over temperature with extra function 4
constexpr int SwitchOnDifference = 25; // tenths K
constexpr int Varell = 27;
constexpr int MinimumPumpPower = 28;  // %
constexpr int SetFlow = 29;           // tenths
constexpr int FlowPipeLength = 31;    // m
constexpr int FlatCollector = 32;
constexpr int ExtraFunction = 33;     // 0..6
constexpr int Cascade = 34;
constexpr int FrostProtection = 35;
constexpr int FaultCode = 36;
constexpr int GravityCounter = 39;    // n lowest bits set
constexpr int FrostRunTime = 40;      // minutes × 1200, 32 bits
constexpr int DisplayLanguage = 46;
constexpr int TotalEnergyCounter = 63; // kWh, 32 bits

// The variant tail.
constexpr int SpeedControl = 69;       // small plant
constexpr int SmallErrorHistory = 70;  // small plant, 32 bits
constexpr int OperatingPressure = 69;  // large plant, tenths bar
constexpr int StaticHeight = 71;       // large plant, m
constexpr int HotStart = 72;           // large plant
constexpr int LargeErrorHistory = 73;  // large plant, 32 bits

// The extra function whose second storage temperature is the switch-over
// temperature of the solar flow.
constexpr int FlowSwitchOver = 4;
} // namespace solar

class SolarSettings : public SettingsImage<kSolarImageSize, ByteOrder::Big> {
public:
    static constexpr int ErrorHistoryOffset(bool largePlant) {
        return largePlant ? solar::LargeErrorHistory : solar::SmallErrorHistory;
    }
    // The error history word: its four bytes as the big-endian number they
    // form, bit 0 in the last of them.
    uint32_t ErrorHistory(bool largePlant) const { return u32(ErrorHistoryOffset(largePlant)); }
    void PutErrorHistory(bool largePlant, uint32_t word) { putU32(ErrorHistoryOffset(largePlant), word); }

    // The tail (69..76) of a firmware without history, by the plant's own
    // layout: a large plant's 1,0 bar, 5 m and no hot start, a small plant's
    // speed control off, and no history. Bytes whose bit in `given` is set
    // (bit 0: byte 69) keep their values, but for the history, which is 0
    // (and stored so: such a firmware has none). `recorded`: the other
    // defaults count as read or stored by this run; else "Alles Setzen"
    // takes these bytes from the controller.
    void SetTailDefaults(bool largePlant, uint8_t given, bool recorded) {
        static constexpr uint8_t kLarge[8] = {0, 10, 5, 0, 0, 0, 0, 0};
        const int history = ErrorHistoryOffset(largePlant);
        for (int i = 0; i < 8; ++i) {
            const int at = solar::SpeedControl + i;
            const bool inHistory = at >= history && at < history + 4;
            if ((given & (1 << i)) && !inHistory)
                continue;
            const uint8_t value = largePlant ? kLarge[i] : 0;
            if (recorded || inHistory)
                putU8(at, value);
            else
                putDefaultU8(at, value);
        }
    }
};
