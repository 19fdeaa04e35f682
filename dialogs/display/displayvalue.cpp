#include "dialogs/display/displayvalue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace display {

namespace {

struct Limits {
    float low, high;
};
// Each limit is written as the float it is compared with, so that the
// largest value shown is exactly the value that rounds to 99999.
constexpr Limits kLimits[kMaxKomma + 1] = {
    {-9999.0f, 99999.0f}, {-999.9f, 9999.9f}, {-99.99f, 999.99f}, {-9.999f, 99.999f}, {-0.9999f, 9.9999f}};

constexpr double kScale[kMaxKomma + 1] = {1.0, 10.0, 100.0, 1000.0, 10000.0};

constexpr uint8_t kSegments[10] = {0x3F, 0x18, 0x6D, 0x7C, 0x5A, 0x76, 0x77, 0x1C, 0x7F, 0x7E};
constexpr uint8_t kMinusSegments = 64;

// Fixed notation with `decimals` places, rounded as printf rounds (to the
// nearest, an exact half to the even digit) and always with a point: the C
// library's printf follows the locale, and Qt's own number text rounds an
// exact half away from zero.
QString Fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

} // namespace

int ClampKomma(int komma) { return std::clamp(komma, 0, kMaxKomma); }

float ClampValue(float value, int komma) {
    const Limits &l = kLimits[ClampKomma(komma)];
    if (value < l.low)
        return l.low;
    if (value > l.high)
        return l.high;
    return value;
}

ValueCells CellsOf(float value, int komma) {
    ValueCells out;
    // A NaN would pass every comparison of the clamp, and its text is not
    // five digits: the digit lookup would index outside the segment table.
    if (std::isnan(value))
        return out;
    komma = ClampKomma(komma);
    value = ClampValue(value, komma);
    const double v = std::fabs(double(value)) * kScale[komma];
    // "%05.0f": five digits with leading zeros, rounded.
    QString text = Fixed(v, 0);
    text = text.rightJustified(kDigits, QLatin1Char('0'), true);
    bool shown = false;
    for (int pos = 0; pos < kDigits; ++pos) {
        const int digit = text.at(pos).unicode() - '0';
        shown = shown || digit != 0 || pos >= kDigits - 1 - komma;
        out.cells[size_t(pos)] = shown ? digit : kBlank;
    }
    if (value < 0) {
        // The sign's place follows the digits as rounded: placed by the
        // unrounded magnitude, -9.6 would put its minus over the "1" of 10.
        const double shownValue = text.toDouble();
        int p = shownValue >= 1000 ? 0 : shownValue >= 100 ? 1 : shownValue >= 10 ? 2 : 3;
        p = std::max(0, std::min(p, 3 - komma));
        out.cells[size_t(p)] = kMinus;
    }
    if (komma > 0)
        out.pointBefore = kDigits - komma;
    return out;
}

uint8_t SegmentCode(int cell) {
    if (cell >= 0 && cell <= 9)
        return kSegments[cell];
    return cell == kMinus ? kMinusSegments : 0;
}

QString ShrunkText(float value, int komma, const QString &unit) {
    komma = ClampKomma(komma);
    const int width = komma == 0 ? 5 : 6;
    return Fixed(double(value), komma).rightJustified(width, QLatin1Char(' ')) + QLatin1Char(' ') + unit;
}

} // namespace display
