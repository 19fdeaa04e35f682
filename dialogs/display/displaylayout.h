#pragma once
// Where the value display draws its parts, from its size. Everything scales
// with u = height / 15, kept as a real number; each coordinate is rounded
// only at the end, so that a height 15 does not divide keeps its
// proportions. Widget-free.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace display {

inline constexpr int kSegmentCount = 7;
// One segment as a six-cornered bar around its centre line.
using SegmentShape = std::array<QPoint, 6>;
using DigitShape = std::array<SegmentShape, kSegmentCount>;

struct DisplayLayout {
    double u = 0;
    QRect display;  // the sunken box of the digits
    QRect title;
    int titleFontPx = 0;
    int unitFontPx = 0;
    std::array<QRect, 4> buttons; // close, shrink, move, settings
    QPoint unitAt; // the unit text: centred on x, its top at y
    int grooveY = 0;
};

DisplayLayout LayoutFor(int height);

// The side of the square a resize to `size` leaves: the larger side, within
// the limits.
int SquareSide(QSize size, int minimum, int maximum);

// Half the stroke of a segment, "round(0.125u + 0.5)" read as the half
// added and the sum cut to a whole number, i.e. 0.125u rounded: 1 at the
// default u of 8. Rounding the sum once more would give 2 there, and the
// decimal point would touch the stroke of the digit on its left.
int StrokeHalfWidth(double u);

// The seven segments of the digit at `position` (0..4 from the left), in the
// order of the segment bits (lower left, upper left, top, upper right, lower
// right, bottom, middle).
DigitShape DigitAt(double u, int position);

// The decimal point left of the digit at `position`.
QRect DecimalPointAt(double u, int position);

// The shrunk field.
inline constexpr QSize kShrunkSize{93, 24};
inline constexpr int kShrunkFontPx = 21;
inline constexpr QPoint kShrunkTextAt{5, 1};

} // namespace display
