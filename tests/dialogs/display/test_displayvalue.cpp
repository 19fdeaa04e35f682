// The value display's arithmetic: the five cells and the decimal point of a
// value, the segment codes, the shrunk field's text, the geometry of the
// window and of the display at its sizes, and the framed window's resize,
// confinement and button walk.
#include "dialogs/display/displaylayout.h"
#include "dialogs/display/displayvalue.h"
#include "dialogs/display/windowgeometry.h"
#include "platform/numbers.h"

#include <QtTest>
#include <limits>

using namespace display;

namespace {

// The cells as the display shows them: ' ' blank, '-' minus, a digit, and
// '.' in front of the cell that has the point on its left.
QString Shown(const ValueCells &c) {
    // Cell 0 is the leftmost. A value with decimals yields six characters, one with none yields
    // five, so the leading blanks in the expected strings are part of the check.
    QString out;
    for (int pos = 0; pos < kDigits; ++pos) {
        // The point takes no cell of its own. For 23.4 with one decimal the cells are blank,
        // blank, 2, 3, 4 and pointBefore is 4, which gives "  23.4". A pointBefore outside the
        // cells writes no point.
        if (pos == c.pointBefore)
            out += QLatin1Char('.');
        const int cell = c.cells[size_t(pos)];
        // Blank and minus must be sorted out first, because adding the cell to '0' gives a proper
        // character for 0 to 9 only.
        out += cell == kBlank ? QLatin1Char(' ') : cell == kMinus ? QLatin1Char('-') : QChar(u'0' + cell);
    }
    return out;
}

// The infinities have a sign, so they can be clamped to the limit on their side. A NaN compares
// false with every limit and therefore needs a case of its own: the rows below want blank cells
// and no point for it.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot without that ending, which then runs once per row. QFETCH and QTEST find a column by
// its name and need its exact type, so a renamed or retyped column has to be changed in both
// slots.
class TestDisplayValue : public QObject {
    Q_OBJECT

private slots:
    // The rows are grouped by komma, the number of decimals. Five cells hold at most 99999 in
    // units of the last decimal, and a minus takes one of them, so the range is lopsided: 99999 to
    // -9999 without decimals, 999.99 to -99.99 with two.
    void cells_data() {
        QTest::addColumn<int>("komma");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        // The values are streamed in the order in which the columns were added.
        auto row = [](const char *name, int komma, float value, const char *shown) {
            QTest::newRow(name) << komma << value << QString::fromLatin1(shown);
        };
        row("0: zero", 0, 0.0f, "    0");
        row("0: positive", 0, 42.0f, "   42");
        row("0: inner zeros stay", 0, 1005.0f, " 1005");
        // The minus stands directly left of the first digit shown, so it moves one cell to the
        // left with each further digit: cell 3 for -5, cell 2 for -42, cell 0 for -1234.
        row("0: negative, minus in 3", 0, -5.0f, "   -5");
        row("0: negative from 10, minus in 2", 0, -42.0f, "  -42");
        row("0: negative from 100, minus in 1", 0, -999.0f, " -999");
        row("0: negative from 1000, minus in 0", 0, -1234.0f, "-1234");
        // The sign comes from the value before rounding: -0.4 rounds to 0 but is still shown as
        // negative.
        row("0: negative rounding to zero keeps its sign", 0, -0.4f, "   -0");
        // The place of the minus depends on the rounded number. -9.6 has one digit before the
        // point, but it becomes -10, which needs cells 3 and 4, so the minus goes to cell 2.
        // Placed by the unrounded value it would collide with the 1.
        row("0: minus placed after rounding", 0, -9.6f, "  -10");
        row("0: upper limit", 0, 99999.0f, "99999");
        row("0: beyond the upper limit", 0, 100000.0f, "99999");
        row("0: far beyond", 0, 123456.0f, "99999");
        row("0: lower limit", 0, -9999.0f, "-9999");
        // -10000 would need five digits and a minus, six cells in all, so it stops at the lower
        // limit.
        row("0: beyond the lower limit", 0, -10000.0f, "-9999");
        // 2.5 and 3.5 are exact in a float, so these are true ties. Rounding halves upwards would
        // turn the first into 3, and cutting off the fraction would turn the second into 3.
        row("0: a half rounds to the even digit (down)", 0, 2.5f, "    2");
        row("0: a half rounds to the even digit (up)", 0, 3.5f, "    4");
        row("0: above a half", 0, 2.5001f, "    3");
        row("0: plus infinity", 0, kInf, "99999");
        row("0: minus infinity", 0, -kInf, "-9999");
        row("0: not a number shows nothing", 0, kNaN, "     ");

        row("1: the example", 1, 23.4f, "  23.4");
        // The digit in front of the point is kept even when it is 0, so the minus cannot come
        // closer than cell 2 with one decimal. With two decimals the closest is cell 1, with three
        // cell 0.
        row("1: negative below one", 1, -0.5f, "  -0.5");
        row("1: zero shows the digit before the point", 1, 0.0f, "   0.0");
        row("1: negative from 10", 1, -5.0f, "  -5.0");
        row("1: negative from 100", 1, -12.5f, " -12.5");
        // -99.96 becomes -1000 tenths. The extra digit pushes the minus from cell 1 to cell 0.
        row("1: minus after rounding up to 1000", 1, -99.96f, "-100.0");
        row("1: upper limit", 1, 9999.9f, "9999.9");
        row("1: beyond the upper limit", 1, 10000.0f, "9999.9");
        row("1: lower limit", 1, -999.9f, "-999.9");
        row("1: beyond the lower limit", 1, -1000.0f, "-999.9");
        // The tie is judged after scaling: 0.25 is 2.5 tenths and goes to 2, while 0.75 is 7.5
        // tenths and goes to 8. Both values are exact in binary.
        row("1: a half rounds to even (down)", 1, 0.25f, "   0.2");
        row("1: a half rounds to even (up)", 1, 0.75f, "   0.8");
        row("1: plus infinity", 1, kInf, "9999.9");
        row("1: not a number", 1, kNaN, "     ");

        row("2: leading-zero boundary", 2, 0.5f, "  0.50");
        row("2: first digit at the boundary", 2, 5.0f, "  5.00");
        row("2: negative, minus limited to 1", 2, -0.05f, " -0.05");
        row("2: negative whole, minus in 1", 2, -5.0f, " -5.00");
        row("2: negative from 1000, minus in 0", 2, -99.99f, "-99.99");
        row("2: beyond the lower limit", 2, -100.0f, "-99.99");
        // The float nearest to 999.99 lies slightly below it, so the last 9 depends on rounding
        // the scaled value; cutting it off would lose a hundredth.
        row("2: upper limit", 2, 999.99f, "999.99");
        row("2: beyond the upper limit", 2, 1000.0f, "999.99");
        row("2: minus infinity", 2, -kInf, "-99.99");

        row("3: zero", 3, 0.0f, " 0.000");
        row("3: negative, minus limited to 0", 3, -0.5f, "-0.500");
        row("3: lower limit", 3, -9.999f, "-9.999");
        row("3: beyond the lower limit", 3, -10.0f, "-9.999");
        row("3: upper limit", 3, 99.999f, "99.999");
        row("3: beyond the upper limit", 3, 100.0f, "99.999");

        row("4: zero shows every digit", 4, 0.0f, "0.0000");
        // With four decimals all five cells hold digits, and the minus can only replace the one
        // before the point. That is why the lower limit is -0.9999: -1 would need the digit the
        // minus has taken.
        row("4: negative, the minus takes the first digit", 4, -0.5f, "-.5000");
        row("4: upper limit", 4, 9.9999f, "9.9999");
        row("4: beyond the upper limit", 4, 10.0f, "9.9999");
        row("4: lower limit", 4, -0.9999f, "-.9999");
        row("4: beyond the lower limit", 4, -1.0f, "-.9999");
        row("4: plus infinity", 4, kInf, "9.9999");
        // A value set under fewer decimals is clamped to the decimals shown.
        row("4: a value too large for the decimals", 4, 5000.0f, "9.9999");
    }
    void cells() {
        QFETCH(int, komma);
        QFETCH(float, value);
        QFETCH(QString, shown);
        // Comparing the whole string checks digits, blanks, minus and point at once.
        QCOMPARE(Shown(CellsOf(value, komma)), shown);
    }

    // The limits are 99999 and -9999 divided by ten for each decimal, for example 999.99 and
    // -99.99 with two. Values inside come back unchanged, and infinities end at the limit on their
    // side.
    void clamp_data() {
        QTest::addColumn<int>("komma");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("0 inside") << 0 << 123.0f << 123.0f;
        QTest::newRow("0 above") << 0 << 1e6f << 99999.0f;
        QTest::newRow("1 below") << 1 << -1e6f << -999.9f;
        QTest::newRow("2 above") << 2 << kInf << 999.99f;
        QTest::newRow("3 below") << 3 << -kInf << -9.999f;
        QTest::newRow("4 inside") << 4 << -0.5f << -0.5f;
        // A number of decimals out of range is itself brought into 0 to 4 before the limits are
        // chosen, so -3 gives the limits of 0 and 9 those of 4.
        QTest::newRow("decimals below 0 as 0") << -3 << 1e6f << 99999.0f;
        QTest::newRow("decimals above 4 as 4") << 9 << 1e6f << 9.9999f;
    }
    void clamp() {
        QFETCH(int, komma);
        QFETCH(float, value);
        QFETCH(float, expected);
        // QCOMPARE compares floats with a small relative tolerance, so a limit that differs in its
        // last bit still passes.
        QCOMPARE(ClampValue(value, komma), expected);
    }

    void segmentCodes() {
        const uint8_t digits[10] = {0x3F, 0x18, 0x6D, 0x7C, 0x5A, 0x76, 0x77, 0x1C, 0x7F, 0x7E};
        for (int d = 0; d < 10; ++d)
            QCOMPARE(int(SegmentCode(d)), int(digits[d]));
        QCOMPARE(int(SegmentCode(kMinus)), 64);
        QCOMPARE(int(SegmentCode(kBlank)), 0);
        // Outside the table lights nothing instead of reading beyond it.
        QCOMPARE(int(SegmentCode(11)), 0);
        // A cell below zero has to be caught as well as one that is too large. A check of the
        // upper end alone would let -7 through.
        QCOMPARE(int(SegmentCode(-7)), 0);
    }

    // The text is the rounded number padded on the left, one space and the unit. The number is at
    // least five characters wide without decimals and six with them, the same width as the five
    // cells plus a point.
    void shrunkText_data() {
        QTest::addColumn<int>("komma");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        // The degree sign takes two bytes in UTF-8, so reading the literal as Latin-1 would give
        // two characters. The blank at the end belongs to the unit and must reappear in the text.
        const QString c = QString::fromUtf8("°C ");
        QTest::newRow("0") << 0 << 23.4f << c << QString::fromUtf8("   23 °C ");
        QTest::newRow("1") << 1 << 23.4f << c << QString::fromUtf8("  23.4 °C ");
        QTest::newRow("2") << 2 << 23.4f << c << QString::fromUtf8(" 23.40 °C ");
        QTest::newRow("3") << 3 << 23.4f << c << QString::fromUtf8("23.400 °C ");
        // The width is a minimum, so the seven characters are not cut. The value is not clamped
        // either: the cells would stop at 9.9999 with four decimals, but the text shows 23.4000.
        QTest::newRow("4 wider than six") << 4 << 23.4f << c << QString::fromUtf8("23.4000 °C ");
        QTest::newRow("1 negative") << 1 << -5.0f << QStringLiteral("bar") << QStringLiteral("  -5.0 bar");
        QTest::newRow("0 a half to even") << 0 << 2.5f << QStringLiteral("%") << QStringLiteral("    2 %");
        // The space after the number stays even when there is no unit.
        QTest::newRow("2 no unit") << 2 << 999.99f << QString() << QStringLiteral("999.99 ");
    }
    void shrunkText() {
        QFETCH(int, komma);
        QFETCH(float, value);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        // The point stays a point with the program's decimal comma.
        platform::SetDecimalSeparator(QLatin1Char(','));
        QCOMPARE(ShrunkText(value, komma, unit), text);
        // The second pass must give the same text as the first, and it leaves the point set for
        // the tests that follow.
        platform::SetDecimalSeparator(QLatin1Char('.'));
        QCOMPARE(ShrunkText(value, komma, unit), text);
    }

    // The geometry is measured in u, a fifteenth of the height, so 120 gives u = 8. The display
    // runs from 1u to 14u across and from 2u to 7u down, which is 8 to 112 and 16 to 56. Buttons
    // start at 1.25u, are 2u wide and follow each other at 3.5u: 10, 38, 66, 94.
    void layout_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("display");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<int>("titleFont");
        QTest::addColumn<int>("unitFont");
        QTest::addColumn<QList<QRect>>("buttons");
        QTest::addColumn<QPoint>("unitAt");
        QTest::addColumn<int>("groove");
        QTest::addColumn<int>("stroke");
        // Rectangles by their edges, right and bottom exclusive.
        QTest::newRow("default 120") << 120 << Edges(8, 16, 112, 56) << Edges(8, 4, 112, 16) << 12 << 24
                                     << QList<QRect>{Edges(10, 96, 26, 112), Edges(38, 96, 54, 112),
                                                     Edges(66, 96, 82, 112), Edges(94, 96, 110, 112)}
                                     << QPoint(60, 64) << 88 << 1;
        // Here u is 5.33, and each edge is rounded by itself rather than a rounded width being
        // added to the left edge. The first button runs from 6.67 to 17.33, so 7 to 17 and 10
        // wide, while the second runs from 25.33 to 36, so 25 to 36 and 11 wide.
        QTest::newRow("lower limit 80") << 80 << Edges(5, 11, 75, 37) << Edges(5, 3, 75, 11) << 8 << 16
                                        << QList<QRect>{Edges(7, 64, 17, 75), Edges(25, 64, 36, 75),
                                                        Edges(44, 64, 55, 75), Edges(63, 64, 73, 75)}
                                        << QPoint(40, 43) << 59 << 1;
        // The stroke is 0.125u rounded: u is 26.67, which gives 3.33 and so 3. At the lower limit
        // 0.67 rounds up to 1.
        QTest::newRow("upper limit 400") << 400 << Edges(27, 53, 373, 187) << Edges(27, 13, 373, 53) << 40 << 80
                                         << QList<QRect>{Edges(33, 320, 87, 373), Edges(127, 320, 180, 373),
                                                         Edges(220, 320, 273, 373), Edges(313, 320, 367, 373)}
                                         << QPoint(200, 213) << 293 << 3;
        QTest::newRow("100, not divided by 15")
            << 100 << Edges(7, 13, 93, 47) << Edges(7, 3, 93, 13) << 10 << 20
            << QList<QRect>{Edges(8, 80, 22, 93), Edges(32, 80, 45, 93), Edges(55, 80, 68, 93), Edges(78, 80, 92, 93)}
            << QPoint(50, 53) << 73 << 1;
        // u = 16: 0.125u = 2 exactly.
        QTest::newRow("240") << 240 << Edges(16, 32, 224, 112) << Edges(16, 8, 224, 32) << 24 << 48
                                               << QList<QRect>{Edges(20, 192, 52, 224), Edges(76, 192, 108, 224),
                                                               Edges(132, 192, 164, 224), Edges(188, 192, 220, 224)}
                                               << QPoint(120, 128) << 176 << 2;
    }
    void layout() {
        QFETCH(int, height);
        const DisplayLayout l = LayoutFor(height);
        QTEST(l.display, "display");
        QTEST(l.title, "title");
        QTEST(l.titleFontPx, "titleFont");
        QTEST(l.unitFontPx, "unitFont");
        QFETCH(QList<QRect>, buttons);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(l.buttons[size_t(i)], buttons.at(i));
        QTEST(l.unitAt, "unitAt");
        QTEST(l.grooveY, "groove");
        // The half-width is worked out from the layout's own u, so it is checked at the same scale
        // as the rectangles.
        QTEST(StrokeHalfWidth(l.u), "stroke");
    }

    // The digits of the default size: the first at x = 1.5u, each 2.5u
    // further, bottom at 6.25u, 1.75u by 3.5u, half-stroke 1.
    void digitShape() {
        // This is the u of height 120. The first digit then spans x 12 to 26 and y 22 to 50, and
        // the digits follow each other every 20 pixels.
        const double u = 8.0;
        const DigitShape first = DigitAt(u, 0);
        // The top bar: from x 12 to 26 at y 22, one pixel short at each end.
        const SegmentShape top = first[2];
        // A segment is a pointed bar whose corners are listed in order around it: point 0 is the
        // left tip and point 3 the right one, with the edges one half-stroke above and below the
        // centre line. Stopping a pixel short of the corner at each end keeps the tip off the
        // centre line of the upright segment there.
        QCOMPARE(top[0], QPoint(13, 22));
        QCOMPARE(top[1], QPoint(14, 21));
        QCOMPARE(top[3], QPoint(25, 22));
        QCOMPARE(top[4], QPoint(24, 23));
        // The bottom bar on the bottom line, the middle bar halfway up.
        QCOMPARE(first[5][0], QPoint(13, 50));
        // The middle lies halfway between 22 and 50, at 36.
        QCOMPARE(first[6][0], QPoint(13, 36));
        // Lower left: x 12 from the middle to the bottom line.
        QCOMPARE(first[0][0], QPoint(12, 37));
        // In an upright segment points 0 and 3 are the upper and lower tips. They keep the same
        // pixel of distance: 37 and 49 between the lines at 36 and 50.
        QCOMPARE(first[0][3], QPoint(12, 49));
        // Upper right at x 26.
        QCOMPARE(first[3][0], QPoint(26, 23));
        // The fifth digit starts at 12 + 4 * 20 = 92, so its top bar begins at 93.
        const DigitShape last = DigitAt(u, 4);
        QCOMPARE(last[2][0], QPoint(93, 22));
        // The point left of the digit at 4: from x 88 to 90, 4 high on the bottom line.
        QCOMPARE(DecimalPointAt(u, 4), Edges(88, 46, 90, 50));
        // The digit at 1 starts at x 32 and the one before it ends at 26. With the half-stroke of
        // 1 on both, the point from 28 to 30 fits between them without touching either.
        QCOMPARE(DecimalPointAt(u, 1), Edges(28, 46, 30, 50));
    }

    // The larger of width and height becomes the side, and only then is it limited to 80 to 400:
    // 50 x 60 gives 60 and so 80, and 500 x 90 gives 500 and so 400.
    void squareSide_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("side");
        QTest::newRow("square") << QSize(120, 120) << 120;
        QTest::newRow("wider") << QSize(150, 120) << 150;
        QTest::newRow("taller") << QSize(100, 130) << 130;
        QTest::newRow("below the limit") << QSize(50, 60) << 80;
        QTest::newRow("above the limit") << QSize(500, 90) << 400;
    }
    void squareSide() {
        QFETCH(QSize, size);
        QTEST(SquareSide(size, 80, 400), "side");
    }

    void windowRects() {
        const QSize s(100, 80);
        QCOMPARE(OuterRect(s), Edges(1, 1, 99, 79));
        QCOMPARE(TitleRect(s), Edges(5, 5, 95, 21));
        const ButtonRects one = StyleButtons(kStyleOneButton, s);
        // A button is 15 x 15 and ends 10 above the bottom. Centred in a width of 100 it starts at
        // 42.5, which rounds to 43. In the row of three the outer ones start 22.5 to either side
        // of that, at 20 and 65.
        QCOMPARE(one[0], Edges(43, 55, 58, 70));
        QCOMPARE(ButtonCount(one), 1);
        const ButtonRects three = StyleButtons(kStyleThreeButtons, s);
        QCOMPARE(three[0], Edges(20, 55, 35, 70));
        QCOMPARE(three[1], Edges(43, 55, 58, 70));
        QCOMPARE(three[2], Edges(65, 55, 80, 70));
        QCOMPARE(ButtonCount(three), 3);
        QCOMPARE(ButtonCount(StyleButtons(kStyleSquare | kStyleSizeable, s)), 0);
        // The left and top edges belong to the button, the right and bottom ones do not: x 20 and
        // x 34 hit button 0, x 35 is already outside. -1 means that no button was hit.
        QCOMPARE(ButtonAt(three, QPoint(20, 55)), 0);
        QCOMPARE(ButtonAt(three, QPoint(34, 69)), 0);
        QCOMPARE(ButtonAt(three, QPoint(35, 69)), -1);
        QCOMPARE(ButtonAt(three, QPoint(79, 60)), 2);
    }

    // On a side of 120 the resize border is 4 pixels wide, so x 0 to 3 is left and 116 onwards is
    // right. A corner reaches 8 pixels along both edges: at the bottom x 7 is still the corner and
    // x 8 is not, and at the left y 112 is the corner and 111 is not.
    void resizeZones_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("kind");
        const QSize s(120, 120);
        Q_UNUSED(s);
        QTest::newRow("inside") << QPoint(60, 60) << int(ResizeKind::None);
        QTest::newRow("left edge") << QPoint(3, 60) << int(ResizeKind::Left);
        QTest::newRow("just inside the left zone") << QPoint(4, 60) << int(ResizeKind::None);
        QTest::newRow("right edge") << QPoint(116, 60) << int(ResizeKind::Right);
        QTest::newRow("just inside the right zone") << QPoint(115, 60) << int(ResizeKind::None);
        QTest::newRow("bottom edge") << QPoint(60, 116) << int(ResizeKind::Bottom);
        QTest::newRow("top edge is the title's") << QPoint(60, 1) << int(ResizeKind::None);
        QTest::newRow("bottom right on the bottom") << QPoint(112, 117) << int(ResizeKind::BottomRight);
        QTest::newRow("bottom right on the right") << QPoint(118, 112) << int(ResizeKind::BottomRight);
        QTest::newRow("bottom left on the bottom") << QPoint(7, 117) << int(ResizeKind::BottomLeft);
        QTest::newRow("bottom left on the left") << QPoint(1, 112) << int(ResizeKind::BottomLeft);
        QTest::newRow("bottom beyond the corner") << QPoint(8, 117) << int(ResizeKind::Bottom);
        QTest::newRow("left above the corner") << QPoint(1, 111) << int(ResizeKind::Left);
        // The top has no resize zone and so no corners; up there the side zones run on to the top.
        QTest::newRow("top left is the left edge") << QPoint(1, 1) << int(ResizeKind::Left);
    }
    void resizeZones() {
        QFETCH(QPoint, at);
        // The table holds the kind as an int, so the result is converted to match the column type.
        QTEST(int(ResizeZone(QSize(120, 120), at)), "kind");
    }

    void resized_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("square");
        QTest::addColumn<QRect>("expected");
        const auto k = [](ResizeKind kind) { return int(kind); };
        // From (50, 50) 120 x 120, limits 80 to 400 each way.
        QTest::newRow("right grows") << k(ResizeKind::Right) << QPoint(30, 5) << false << QRect(50, 50, 150, 120);
        // Dragging the right edge ignores the vertical movement. In a square window the height
        // then follows the new width of 150.
        QTest::newRow("right square") << k(ResizeKind::Right) << QPoint(30, 5) << true << QRect(50, 50, 150, 150);
        // The right edge stays at 50 + 120 = 170, so a width of 150 puts the left one at 20.
        QTest::newRow("left keeps the right edge") << k(ResizeKind::Left) << QPoint(-30, 0) << false
                                                   << QRect(20, 50, 150, 120);
        // The width would be 20 and is raised to 80 before the left edge is worked out: 170 - 80 =
        // 90. Moving the left edge by the full 100 would push the window to the right once the
        // limit is reached.
        QTest::newRow("left at the lower limit") << k(ResizeKind::Left) << QPoint(100, 0) << true
                                                 << QRect(90, 50, 80, 80);
        QTest::newRow("bottom") << k(ResizeKind::Bottom) << QPoint(99, 20) << false << QRect(50, 50, 120, 140);
        QTest::newRow("bottom at the upper limit") << k(ResizeKind::Bottom) << QPoint(0, 900) << true
                                                   << QRect(50, 50, 400, 400);
        QTest::newRow("corner, both sides") << k(ResizeKind::BottomRight) << QPoint(40, -10) << false
                                            << QRect(50, 50, 160, 110);
        // The sides come to 160 and 110, and the square takes the 160.
        QTest::newRow("corner square takes the larger") << k(ResizeKind::BottomRight) << QPoint(40, -10) << true
                                                        << QRect(50, 50, 160, 160);
        // The sides come to 140 and 180, so the square is 180 and its left edge is 170 - 180 =
        // -10. A negative position is not corrected here; KeptInside is tested for that
        // separately.
        QTest::newRow("bottom left square") << k(ResizeKind::BottomLeft) << QPoint(-20, 60) << true
                                            << QRect(-10, 50, 180, 180);
        // Without the square each side is limited by itself: 1020 falls to 400, and -780 rises to
        // 80.
        QTest::newRow("bottom left each at a limit") << k(ResizeKind::BottomLeft) << QPoint(-900, -900) << false
                                                     << QRect(-230, 50, 400, 80);
    }
    void resized() {
        QFETCH(int, kind);
        QFETCH(QPoint, delta);
        QFETCH(bool, square);
        const SizeLimits limits{QSize(80, 80), QSize(400, 400)};
        QTEST(ResizedRect(QRect(50, 50, 120, 120), ResizeKind(kind), delta, square, limits), "expected");
    }

    void confinement() {
        QCOMPARE(ConfinedCursor(QPoint(50, 60), QSize(300, 200)), QPoint(50, 60));
        // The cursor is kept 2 pixels in from every edge. Counting from 0, that allows 2 to 297 in
        // a width of 300 and 2 to 197 in a height of 200.
        QCOMPARE(ConfinedCursor(QPoint(-5, 1), QSize(300, 200)), QPoint(2, 2));
        QCOMPARE(ConfinedCursor(QPoint(400, 400), QSize(300, 200)), QPoint(297, 197));
        // A window of 120 in an area of 300 may start at 180 at the most.
        QCOMPARE(KeptInside(QPoint(-4, 290), QSize(120, 120), QSize(300, 300)), QPoint(0, 180));
        // A window larger than the area would have to start at -100 to end inside it. The lower
        // bound of 0 wins, so its top left corner stays in view.
        QCOMPARE(KeptInside(QPoint(10, 10), QSize(400, 400), QSize(300, 300)), QPoint(0, 0));
    }

    void buttonWalk_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("buttons"); // how many leading buttons exist, plus button 3
        QTest::addColumn<bool>("withThree");
        QTest::addColumn<QList<int>>("walk"); // the selection after each Tab from 0
        QTest::newRow("three buttons") << int(kStyleThreeButtons) << 3 << false << QList<int>{1, 2, 0, 1};
        QTest::newRow("one button alone") << int(kStyleOneButton) << 1 << false << QList<int>{0, 0};
        // The walk skips the empty places 1 and 2, reaches button 3 and wraps round to 0 from
        // there.
        QTest::newRow("one button, then straight to 3") << int(kStyleOneButton) << 1 << true << QList<int>{3, 0, 3};
        QTest::newRow("four buttons") << int(kStyleSquare) << 4 << false << QList<int>{1, 2, 3, 0};
    }
    void buttonWalk() {
        QFETCH(int, style);
        QFETCH(int, buttons);
        QFETCH(bool, withThree);
        QFETCH(QList<int>, walk);
        // Default rectangles are empty, which is how a missing button is marked. The braces start
        // all of them that way, and only the ones filled in below exist for the walk.
        ButtonRects rects{};
        for (int i = 0; i < buttons; ++i)
            rects[size_t(i)] = QRect(10 + 20 * i, 10, 15, 15);
        if (withThree)
            rects[3] = QRect(90, 10, 15, 15);
        int selected = 0;
        for (int expected : walk) {
            // Each result is the start of the next step, so the list describes one continuous
            // walk, including the wrap at its end.
            selected = NextButton(style, rects, selected);
            QCOMPARE(selected, expected);
        }
    }
};

// The tests need only the core value types such as QRect and QPoint, so a main without a GUI
// application is enough and no screen is required. The class with Q_OBJECT is defined in this
// source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestDisplayValue)
#include "test_displayvalue.moc"
