#include "dialogs/display/windowgeometry.h"

#include <algorithm>
#include <cstdlib>

namespace display {

QRect OuterRect(QSize size) { return Edges(1, 1, size.width() - 1, size.height() - 1); }

QRect TitleRect(QSize size) {
    const QRect outer = OuterRect(size).adjusted(4, 4, -4, -4);
    return QRect(outer.left(), outer.top(), outer.width(), 16);
}

ButtonRects StyleButtons(int style, QSize size) {
    ButtonRects buttons{};
    const int w = size.width();
    const int top = size.height() - 25;
    const int bottom = size.height() - 10;
    const QRect centre = Edges(w / 2 - 7, top, w / 2 + 8, bottom);
    if (style & kStyleOneButton) {
        buttons[0] = centre;
    } else if (style & kStyleThreeButtons) {
        buttons[0] = Edges(20, top, 35, bottom);
        buttons[1] = centre;
        buttons[2] = Edges(w - 35, top, w - 20, bottom);
    }
    return buttons;
}

int ButtonCount(const ButtonRects &buttons) {
    int n = 0;
    while (n < kMaxButtons && !buttons[size_t(n)].isEmpty())
        ++n;
    return n;
}

int ButtonAt(const ButtonRects &buttons, QPoint pos) {
    const int n = ButtonCount(buttons);
    for (int i = 0; i < n; ++i)
        if (buttons[size_t(i)].contains(pos))
            return i;
    return -1;
}

ResizeKind ResizeZone(QSize size, QPoint pos) {
    const int x = pos.x(), y = pos.y();
    const int w = size.width(), h = size.height();
    const bool nearLeft = x < 4, nearRight = x >= w - 4, nearBottom = y >= h - 4;
    const bool cornerLeft = x < 8, cornerRight = x >= w - 8, cornerBottom = y >= h - 8;
    if ((nearBottom && cornerLeft) || (nearLeft && cornerBottom))
        return ResizeKind::BottomLeft;
    if ((nearBottom && cornerRight) || (nearRight && cornerBottom))
        return ResizeKind::BottomRight;
    if (nearLeft)
        return ResizeKind::Left;
    if (nearRight)
        return ResizeKind::Right;
    if (nearBottom)
        return ResizeKind::Bottom;
    return ResizeKind::None;
}

QRect ResizedRect(const QRect &start, ResizeKind kind, QPoint delta, bool square, const SizeLimits &limits) {
    const bool left = kind == ResizeKind::Left || kind == ResizeKind::BottomLeft;
    const bool right = kind == ResizeKind::Right || kind == ResizeKind::BottomRight;
    const bool bottom = kind == ResizeKind::Bottom || kind == ResizeKind::BottomLeft || kind == ResizeKind::BottomRight;
    // Growth of each side; dragging the left edge to the left grows the width.
    int dw = left ? -delta.x() : right ? delta.x() : 0;
    int dh = bottom ? delta.y() : 0;
    const QSize s = start.size();
    if (square) {
        int d = (left || right) && bottom ? (std::abs(dw) >= std::abs(dh) ? dw : dh) : (left || right) ? dw : dh;
        const int lowest = std::max(limits.minimum.width() - s.width(), limits.minimum.height() - s.height());
        const int highest = std::min(limits.maximum.width() - s.width(), limits.maximum.height() - s.height());
        d = lowest > highest ? lowest : std::clamp(d, lowest, highest);
        dw = dh = d;
    } else {
        if (left || right)
            dw = std::clamp(s.width() + dw, limits.minimum.width(), limits.maximum.width()) - s.width();
        if (bottom)
            dh = std::clamp(s.height() + dh, limits.minimum.height(), limits.maximum.height()) - s.height();
    }
    QRect r = start;
    r.setWidth(s.width() + dw);
    r.setHeight(s.height() + dh);
    if (left)
        r.moveRight(start.right());
    return r;
}

QPoint ConfinedCursor(QPoint cursor, QSize parentSize) {
    const int maxX = std::max(2, parentSize.width() - 3);
    const int maxY = std::max(2, parentSize.height() - 3);
    return {std::clamp(cursor.x(), 2, maxX), std::clamp(cursor.y(), 2, maxY)};
}

QPoint KeptInside(QPoint pos, QSize size, QSize parentSize) {
    const int maxX = std::max(0, parentSize.width() - size.width());
    const int maxY = std::max(0, parentSize.height() - size.height());
    return {std::clamp(pos.x(), 0, maxX), std::clamp(pos.y(), 0, maxY)};
}

int NextButton(int style, const ButtonRects &buttons, int selected) {
    int next = selected + 1;
    if ((style & kStyleOneButton) && selected == 0)
        next = 3;
    if (next >= kMaxButtons || buttons[size_t(next)].isEmpty())
        return 0;
    return next;
}

} // namespace display
