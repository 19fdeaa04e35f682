#pragma once
// The fresh-water station's settings image as the main window keeps it: 308
// bytes in the controller's own layout (big-endian), whose offsets are the
// positions of its block requests. Three blocks go over the line: 0..72 and
// the two clock programs; 73..83 never do.
#include "mainwindow/config/settingsimage.h"

#include <cstdint>

constexpr int kFwrImageSize = 308;

namespace fwr {
constexpr int OperatingMode = 0;     // 0 Auto, 1 Aus, 2 Hand, 3 Test
constexpr int HeatHotWater = 14;     // 32 bits, 36000 a kWh
constexpr int HeatTotal = 18;        // 32 bits, hot water plus circulation
constexpr int CirculationSet = 25;   // tenths °C
constexpr int CirculationBlocked = 30;
constexpr int HotWaterMode = 38;     // 0 Automatik, 1 Dauernd normal, 2 Dauernd erhöht, 3 Aus
constexpr int HotWaterNormal = 39;   // tenths °C
constexpr int HotWaterRaised = 41;   // tenths °C
constexpr int HotWaterProgram = 84;
constexpr int CirculationProgram = 196;

constexpr int kUnitsPerKWh = 36000;
// The generation from which the station is a Frescado II.
constexpr uint16_t kSecondGeneration = 190;

struct Block {
    int position;
    int count;
};
// The blocks of "Alles Auslesen" and "Alles Setzen", in their order.
constexpr Block kBlocks[] = {{0, 73}, {HotWaterProgram, 112}, {CirculationProgram, 112}};
} // namespace fwr

using FreshSettings = SettingsImage<kFwrImageSize, ByteOrder::Big>;
