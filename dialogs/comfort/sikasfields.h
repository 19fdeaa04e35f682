#pragma once
// The cascade and stratified-store plant data of a Comfort II as rows, and
// the rules of its generator types and its layout over a small model:
// which groups show, their captions and the items of the group lists, for
// the form to apply. Widget-free; TAnlageSiKasForm applies them.
#include "mainwindow/config/fieldengine.h"

#include <QString>
#include <array>
#include <cstdint>

namespace sikas {

// Image positions.
constexpr int Count = 2104;
constexpr int BaseLoad = 2107;
constexpr int TypeOf[4] = {2105, 2106, 3662, 3676};

// The items of the type lists; a byte 5 is the Modbus pellet boiler.
enum Type : int { None = -1, SingleStage = 0, GasCondensing = 1, Pellet = 2, PelletModbus = 3 };
using Types = std::array<int, 4>;

// "AnlSiKas": the rows in the order they are stored, the base-load group
// only in the file (the form stores its byte); the second-stage box last,
// so that it decides the bit it shares with generator 2's box.
fields::Table Fields();

// The variant the expansion flags give; flags of neither keep `current`.
int VariantOf(uint32_t flags, int current);

// Equal, or both pellet boilers.
bool SameGroup(int a, int b);
// The type list indices the bytes of the image show.
Types TypesOf(const SettingsView &image);
// CB_Grundlastkessel: 1 when byte 2107 names a generator outside generator
// 1's group, else 0.
int BaseLoadIndex(uint8_t byte, const Types &types);
// Byte 2107 for the base-load list's index and the types in the lists.
uint8_t BaseLoadByte(int index, const Types &types);

// At most two type groups, the Modbus boiler consistent: the types after
// the rules, `shown3` and `shown4` whether gbWEZ3 and gbWEZ4 show.
Types ApplyTypeRules(Types types, int variant, bool shown3, bool shown4);

// What the cascade group shows.
struct Layout {
    bool twoStage = false;      // gb2Stufig
    bool severalBoilers = false; // gb2Kessel
    std::array<bool, 4> generators{}; // gbWEZ1..gbWEZ4
    QString severalCaption;     // of gb2Kessel; empty: unchanged
    QString groupItems[2];      // the items of both group lists
    bool groups = false;        // the group labels and lists, the peak-load reversal
    QString reversalCaption;    // Lbl_Folgeumkehr
    bool operator==(const Layout &) const = default;
};
// The model: the count's index (-1 none), the types, the base-load list's
// index, whether gbKaskade shows; `now` is what shows before (kept whole
// while gbKaskade is hidden).
Layout UpdateLayout(const Layout &now, int count, const Types &types, int baseIndex, bool cascadeShown);

// In variant 2 a chosen count below three generators is taken as three.
int ChosenCount(int index, int variant);
// A file line's count: none when the page last saw a version above 20200
// and the file states one below 20201.
int LoadedCount(int index, uint16_t versionAtShow, uint16_t fileVersion);

} // namespace sikas
