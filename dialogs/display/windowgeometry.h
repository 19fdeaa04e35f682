#pragma once
// The arithmetic of the framed mini-window: its rectangles by style and size,
// the resize zones of its borders, the resize itself within the size limits,
// the cursor's confinement while it is moved and the keyboard's walk over its
// buttons. Widget-free, so that every limit is tested without a window.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace display {

// Style bits of the window.
inline constexpr int kStyleOneButton = 0x01;    // one button, centred at the bottom
inline constexpr int kStyleThreeButtons = 0x02; // three buttons: left, centre, right
inline constexpr int kStyleSquare = 0x10;       // stays square while it is resized
inline constexpr int kStyleSizeable = 0x20;     // the borders resize it
inline constexpr int kStyleNoTitle = 0x40;      // no title bar

// An empty rectangle ends the list.
inline constexpr int kMaxButtons = 20;
using ButtonRects = std::array<QRect, kMaxButtons>;

// A rectangle given by its edges, right and bottom exclusive.
constexpr QRect Edges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

QRect OuterRect(QSize size);
// The outer rectangle shrunk by 4 on every side, 16 pixels high.
QRect TitleRect(QSize size);
// The buttons the style bits 1 and 2 give; none for the other styles.
ButtonRects StyleButtons(int style, QSize size);
// The number of buttons before the first empty one.
int ButtonCount(const ButtonRects &buttons);
// The button containing `pos`, or -1.
int ButtonAt(const ButtonRects &buttons, QPoint pos);

enum class ResizeKind { None, Left, Right, Bottom, BottomLeft, BottomRight };

// The resize kind of a point of a sizeable window: within 4 pixels of the
// left, right or bottom edge, a corner within 8 pixels of a bottom corner.
// The top edge belongs to the title and never resizes.
ResizeKind ResizeZone(QSize size, QPoint pos);

struct SizeLimits {
    QSize minimum;
    QSize maximum;
};

// The window's rectangle (in its parent) after the mouse moved by `delta`
// since the resize began at `start`. The edge opposite the one dragged stays
// where it was; each side stops at its limits. A square window applies one
// change to both sides: the larger of the two movements at a corner, kept
// within both sides' limits.
QRect ResizedRect(const QRect &start, ResizeKind kind, QPoint delta, bool square, const SizeLimits &limits);

// Where the cursor may go while the window is moved: the parent's client
// area shrunk by 2 pixels.
QPoint ConfinedCursor(QPoint cursor, QSize parentSize);

// A position for a window of `size` that keeps it wholly inside the parent
// (at the parent's top left corner when it does not fit).
QPoint KeptInside(QPoint pos, QSize size, QSize parentSize);

// The button that Tab selects after `selected`: the next one, with one
// button style from button 0 straight to button 3, wrapping to 0 after the
// last.
int NextButton(int style, const ButtonRects &buttons, int selected);

} // namespace display
