#pragma once
// The Solar II controller's settings image as the main window keeps it: 104
// bytes in the controller's own layout, little-endian (unlike every other
// image of the program), whose offsets are those of its configuration file.
// A read fills it whole; a write sends its first 92 bytes.
#include "mainwindow/config/settingsimage.h"

constexpr int kSolar2ImageSize = 104;
constexpr int kSolar2WrittenBytes = 92;

namespace solar2 {
constexpr int OperatingMode = 4;    // 0 Auto, 1 Aus, 2 Test, 3 Hand
constexpr int AuxFunction = 5;      // 0 none, 1 two stores, 2 heating support
constexpr int Strategy = 6;         // 0 Vor1, 1 Max1, 2 Vor2, 3 Max2
constexpr int HotWaterSetPoint = 8; // signed, tenths °C
constexpr int Store1Maximum = 10;   // signed, tenths °C
constexpr int Store2Maximum = 12;   // signed, tenths °C; the circuits' flow maximum with heating support
constexpr int PumpRunTime = 40;     // seconds, 32 bits
constexpr int DayEnergy = 52;       // tenths kWh, 16 bits
constexpr int TotalEnergy = 56;     // tenths kWh, 32 bits
constexpr int StagnationTime = 60;  // minutes, 32 bits
constexpr int FaultCode = 68;
constexpr int Commissioning = 77;   // year (two digits), month, day
constexpr int Serial = 90;          // NUL-terminated text to the end of the image
constexpr int SerialBytes = kSolar2ImageSize - Serial;

// The auxiliary function whose store-2 strategies the page offers.
constexpr int TwoStores = 1;
} // namespace solar2

class Solar2Settings : public SettingsImage<kSolar2ImageSize, ByteOrder::Little> {};
