/*
 * Computes the display's rectangles, fonts and segment polygons as multiples of u, in window
 * pixels. LayoutFor places the fixed parts, while DigitAt and DecimalPointAt share DigitLeft and
 * DigitBottom, so points and digits stay aligned.
 */
#include "dialogs/display/displaylayout.h"

#include "dialogs/display/windowgeometry.h"

#include <algorithm>
#include <cmath>

namespace display {

namespace {

int px(double x) { return int(std::floor(x + 0.5)); }

QRect RealEdges(double left, double top, double right, double bottom) {
    return Edges(px(left), px(top), px(right), px(bottom));
}

// The gap between the ends of two segments that meet.
constexpr double kGap = 1.0;

// Six corners from the left tip round the bar, with ends slanted by the half width s. The gap is
// taken off both ends, so bars meeting at a corner do not touch.
SegmentShape Horizontal(double left, double right, double y, int s) {
    const double a = left + kGap, b = right - kGap;
    return {QPoint(px(a), px(y)),     QPoint(px(a + s), px(y - s)), QPoint(px(b - s), px(y - s)),
            QPoint(px(b), px(y)),     QPoint(px(b - s), px(y + s)), QPoint(px(a + s), px(y + s))};
}

SegmentShape Vertical(double x, double top, double bottom, int s) {
    const double a = top + kGap, b = bottom - kGap;
    return {QPoint(px(x), px(a)),     QPoint(px(x + s), px(a + s)), QPoint(px(x + s), px(b - s)),
            QPoint(px(x), px(b)),     QPoint(px(x - s), px(b - s)), QPoint(px(x - s), px(a + s))};
}

// Digits are 1.75u wide at a pitch of 2.5u, which leaves 0.75u for a decimal point. The fifth ends
// at 13.25u, inside the box that ends at 14u.
double DigitLeft(double u, int position) { return 1.5 * u + 2.5 * u * position; }
double DigitBottom(double u) { return 6.25 * u; }

} // namespace

DisplayLayout LayoutFor(int height) {
    DisplayLayout l;
    // At height 120 u is 8: the digit box spans 8 to 112 across and 16 to 56 down, and the groove
    // lies at 88.
    const double u = height / 15.0;
    l.u = u;
    l.display = RealEdges(u, 2 * u, 14 * u, 7 * u);
    l.title = RealEdges(u, 0.5 * u, 14 * u, 2 * u);
    l.titleFontPx = px(1.5 * u);
    l.unitFontPx = px(3 * u);
    const double lefts[4] = {1.25, 4.75, 8.25, 11.75};
    for (size_t i = 0; i < 4; ++i)
        l.buttons[i] = RealEdges(lefts[i] * u, 12 * u, (lefts[i] + 2) * u, 14 * u);
    l.unitAt = QPoint(px(7.5 * u), px(8 * u));
    l.grooveY = px(11 * u);
    return l;
}

int SquareSide(QSize size, int minimum, int maximum) {
    // 150 x 100 gives 150; 500 x 90 under a maximum of 400 gives 400.
    return std::clamp(std::max(size.width(), size.height()), minimum, maximum);
}

int StrokeHalfWidth(double u) { return int(std::floor(0.125 * u + 0.5)); }

DigitShape DigitAt(double u, int position) {
    const int s = StrokeHalfWidth(u);
    const double left = DigitLeft(u, position), right = left + 1.75 * u;
    const double bottom = DigitBottom(u), top = bottom - 3.5 * u, middle = bottom - 1.75 * u;
    return {Vertical(left, middle, bottom, s),     Vertical(left, top, middle, s),   Horizontal(left, right, top, s),
            Vertical(right, top, middle, s),       Vertical(right, middle, bottom, s),
            Horizontal(left, right, bottom, s),    Horizontal(left, right, middle, s)};
}

QRect DecimalPointAt(double u, int position) {
    // At u = 8 and position 4 the digit starts at 92 and its point spans 88 to 90.
    const double x = DigitLeft(u, position), bottom = DigitBottom(u);
    return RealEdges(x - 0.5 * u, bottom - 0.5 * u, x - 0.25 * u, bottom);
}

} // namespace display
