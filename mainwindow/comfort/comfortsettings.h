#pragma once
// The Comfort controller's settings image as the main window keeps it: the
// controller's own layout, byte for byte, so that image offsets are the
// positions of block requests and of configuration-file values.
//
// The image is big-endian at all times. The page never parks a word in host
// order between "Alles Auslesen" and "Alles Setzen" (a dialog reading such a
// word in the meantime would see a swapped date); every access goes through
// the typed accessors of SettingsImage.
//
// Which blocks a controller has depends on its firmware version and
// generation; the block tables are data (ComfortReadAllBlocks,
// ComfortWriteAllBlocks) so that every boundary can be read off in one place.
#include "mainwindow/config/settingsimage.h"
#include "mainwindow/config/settingsrun.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

constexpr int kComfortImageSize = 3722;
constexpr int kComfortBitsSize = 16;
constexpr int kComfortProgramBytes = 112;
constexpr int kComfortTelephoneBytes = 16;

// Offsets into the image.
namespace comfort {
constexpr int HeatingCircuit1 = 2;   // 42 bytes
constexpr int HeatingCircuit2 = 392; // 42 bytes, the same layout
// Within a heating-circuit block, from the block's offset.
constexpr int CircuitMode = 0;        // item index of the mode combo (1 byte)
constexpr int CircuitRoom = 3;        // room set point, tenths
constexpr int CircuitComfort = 5;     // comfort set point, tenths
constexpr int CircuitSetBack = 7;     // set-back set point, tenths
constexpr int CircuitHolidayStart = 9; // days since 1 January 2000
constexpr int CircuitHolidayEnd = 11;

constexpr int HotWater = 782; // 9 bytes
constexpr int HotWaterNormal1 = 782;
constexpr int HotWaterRaised1 = 784;
constexpr int HotWaterNormal2 = 786;
constexpr int HotWaterRaised2 = 788;
constexpr int HotWaterDifference = 790; // 1 byte, tenths
constexpr int Boiler = 1015;            // 15 bytes
constexpr int CirculationRecord = 1026;
constexpr int Service = 1254;     // 18 bytes
constexpr int Maintenance = 1254; // months since January 2000
constexpr int Telephone = 1256;   // 16 characters, blank-padded

constexpr int ExtensionData = 1283; // 5 bytes: 1283/1284 switch word, 1285 language
constexpr int Language = 1285;
constexpr int StorageType = 1288;     // 1 byte
constexpr int HotWaterMaximum = 1289; // tenths
constexpr int ExtensionParameters = 1291;

// Clock programs.
constexpr int HotWaterProgram1 = 791, HotWaterProgram2 = 903;
constexpr int CirculationProgram1 = 1030, CirculationProgram2 = 1142;
constexpr int Circuit1Program1 = 44, Circuit1Program2 = 156, Circuit1Program3 = 268;
constexpr int Circuit2Program1 = 434, Circuit2Program2 = 546, Circuit2Program3 = 658;
constexpr int Circuit3Program1 = 1340, Circuit3Program2 = 1452, Circuit3Program3 = 1564;
} // namespace comfort

// The switch bits of the Comfort transfer dialog's bits block.
namespace comfortbits {
struct Bit {
    int byte;
    uint8_t mask;
};
constexpr Bit HotWater1FollowsCircuit{0, 0x01};    // CB_CF_WWHK1
constexpr Bit HotWater2FollowsCircuit{0, 0x02};    // CB_CF_WWHK2
constexpr Bit Circulation1FollowsHotWater{0, 0x04}; // CB_CF_ZIWW1
constexpr Bit Circulation2FollowsHotWater{0, 0x08}; // CB_CF_ZIWW2
// Older first-generation firmware has no storage-type byte: set when the
// image's storage type (1288) is 0.
constexpr Bit StorageTypeZero{1, 0x10};
constexpr Bit SummerWinterAuto{1, 0x20};           // CB_CF_Sommer
constexpr Bit Circuit1SurplusHeat{10, 0x01};       // CB_CF_HKUS1
constexpr Bit Circuit2SurplusHeat{10, 0x02};       // CB_CF_HKUS2
} // namespace comfortbits

// The gate of the extension area: its blocks, its fields and its file lines
// all open with it.
inline constexpr ControllerGate kExtensionAreaGate{ControllerGate::Kind::AboveOrII, 13319};

// Every step in the order it runs, whatever the firmware; a step runs when
// its gate is open.
std::span<const SettingsBlock> ComfortReadAllBlocks();
std::span<const SettingsBlock> ComfortWriteAllBlocks();

// 1 January 2000 plus `days`, and back (whole days, any time of day dropped).
inline QDate ComfortDate(uint16_t days) { return ControllerDate(days); }
inline uint16_t ComfortDays(const QDate &date) { return ControllerDays(date); }

class ComfortSettings : public SettingsImage<kComfortImageSize, ByteOrder::Big> {
public:
    // The extension area of a controller that has none: parameters of the
    // wood boiler and the extensions, and the default heating programs of
    // heating circuit 3.
    void SetExtensionDefaults();
    // A first-generation controller without the storage-type block: hot-water
    // maximum 50 °C, the storage type from the switch bits.
    void SetStorageDefaults(const uint8_t *bits);
};

// The system's default heating programs 1 to 3 (weekly clock programs, 112
// bytes each), which heating circuit 3 gets when the controller has no
// extension area.
const std::array<uint8_t, kComfortProgramBytes> &DefaultHeatingProgram(int number);
