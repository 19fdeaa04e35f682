#pragma once
// What the value display shows of a value: the value clamped to five
// digits, the five seven-segment cells with the decimal point, the segment
// codes, and the one-line text of the shrunk field. Widget-free.
#include <QString>
#include <array>
#include <cstdint>

namespace display {

inline constexpr int kDigits = 5;
inline constexpr int kMaxKomma = 4;

// A cell shows a digit 0..9, a minus sign or nothing.
inline constexpr int kBlank = -1;
inline constexpr int kMinus = 10;

struct ValueCells {
    std::array<int, kDigits> cells{kBlank, kBlank, kBlank, kBlank, kBlank};
    // The position whose digit has the decimal point on its left; -1 none.
    int pointBefore = -1;
    bool operator==(const ValueCells &) const = default;
};

int ClampKomma(int komma);

// `value` within what five digits show with `komma` decimals (0: -9999 to
// 99999, ..., 4: -0.9999 to 9.9999); infinities become the limits.
float ClampValue(float value, int komma);

// The cells of `value` with `komma` decimals. The value is clamped to the
// decimals given here, so a value set under fewer decimals still shows five
// digits; a value that is not a number shows blank cells.
ValueCells CellsOf(float value, int komma);

// The lit segments of a cell: 1 lower left, 2 upper left, 4 top, 8 upper
// right, 16 lower right, 32 bottom, 64 middle; nothing for a blank.
uint8_t SegmentCode(int cell);

// The shrunk field's text: the value with `komma` decimals right-aligned
// ("%5.0f " for none, "%6.<komma>f " otherwise), then the unit; always with
// a decimal point, whatever the locale or the program's separator.
QString ShrunkText(float value, int komma, const QString &unit);

} // namespace display
