/*
 * Implements a child window that draws its own frame, title and buttons and handles moving,
 * resizing and button presses itself. Mouse and keyboard presses both mark a button in m_pressed
 * and act on release through DoButton, with m_keyPressed telling which of the two began it. Moving
 * by title, resizing by edge and moving by arrow keys are separate modes, each with its own flag.
 * Derived classes change the layout through Relayout and add behaviour through Iconify, DoXButton
 * and FillButton.
 */
#include "dialogs/display/mywindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Outside any namespace, as the resource's initialiser is a global function.
static void registerDisplayImages() {
    static bool registered = false;
    if (!registered) {
        // Resources linked from a static library need this call before their first use, so the
        // constructor makes it ahead of loading the pixmaps.
        Q_INIT_RESOURCE(display);
        registered = true;
    }
}

namespace {

const QColor kWhite(255, 255, 255);
const QColor kDarkGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kButtonFace(212, 208, 200);
constexpr int kKeyMoveStep = 4;

// Shared by key press and key release, so that both agree on which keys work a button.
bool isPressKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

} // namespace

using namespace display;

TMyWindow::TMyWindow(QWidget *owner, int style) : QWidget(owner), m_style(style) {
    registerDisplayImages();
    setFocusPolicy(Qt::StrongFocus);
    // The resize cursors follow the mouse with no button held.
    setMouseTracking(true);
    m_titleFont = QApplication::font();
    m_background = QPixmap(QStringLiteral(":/display/BG_BITMAP"));
    m_buttonStrip = QPixmap(QStringLiteral(":/display/DISP_KNOEPFE"));
    // During construction this reaches only the version in this class; a derived class with its
    // own layout has to run it in its own constructor.
    Relayout();
}

void TMyWindow::SetStyle(int style) {
    m_style = style;
    // Relayout is virtual and may read the derived class's state, so that state must be set before
    // the style is changed.
    Relayout();
    update();
}

void TMyWindow::Relayout() {
    m_title = display::TitleRect(size());
    m_buttons = StyleButtons(m_style, size());
}

void TMyWindow::Loaded() {
    Relayout();
    update();
}

void TMyWindow::resizeEvent(QResizeEvent *) { Relayout(); }

void TMyWindow::DoButton(int index) {
    switch (index) {
    case 0:
        hide();
        break;
    case 1:
        Iconify();
        break;
    case 2:
        // In place of the system's keyboard move of a child window, which Qt
        // does not have: the arrow keys move it until Enter or Esc.
        m_keyMoving = true;
        // Esc returns the window here. The focus is needed because the arrow keys arrive as key
        // events, and losing it ends the move.
        m_keyMoveStart = pos();
        setFocus();
        break;
    default:
        DoXButton(index);
        break;
    }
}

void TMyWindow::DoXButton(int) {}

// Without an override the shrink button has no effect.
void TMyWindow::Iconify() {}

void TMyWindow::FillButton(QPainter &, int, bool) {}

void TMyWindow::Frame3D(QPainter &canvas, const QRect &rect, const QColor &topLeft, const QColor &bottomRight,
                        int lines) {
    QRect r = rect;
    // Each pass draws a ring one pixel wide and steps inwards; a rectangle too small for all the
    // rings ends the loop early. A light top left looks raised, a dark one sunken.
    for (int i = 0; i < lines && r.width() > 0 && r.height() > 0; ++i) {
        canvas.setPen(topLeft);
        canvas.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
        canvas.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        canvas.setPen(bottomRight);
        canvas.drawLine(r.right(), r.top(), r.right(), r.bottom());
        canvas.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

void TMyWindow::DrawButtonImage(QPainter &canvas, int index, const QRect &rect) const {
    // Images are 15 wide at a pitch of 16, so index 3 starts at x = 48. The inset of 2 keeps the
    // picture off the button's frame.
    canvas.drawPixmap(rect.adjusted(2, 2, -2, -2), m_buttonStrip, QRect(16 * index, 0, 15, 15));
}

void TMyWindow::drawButton(QPainter &canvas, int index) {
    const QRect r = m_buttons[size_t(index)];
    const bool pressed = index == m_pressed;
    canvas.fillRect(r, kButtonFace);
    if (pressed)
        Frame3D(canvas, r, kDarkGrey, kWhite);
    else
        Frame3D(canvas, r, kWhite, kDarkGrey);
    if (index <= 2)
        DrawButtonImage(canvas, index, r);
    else
        FillButton(canvas, index, pressed);
    // The two outlines lie one and two pixels outside the button, so they do not cover its frame.
    if (m_focused && index == m_selected) {
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(r.adjusted(-1, -1, 0, 0));
        canvas.drawRect(r.adjusted(-2, -2, 1, 1));
    }
}

void TMyWindow::Paint(QPainter &canvas) {
    if (!m_background.isNull())
        canvas.drawTiledPixmap(rect(), m_background);
    Frame3D(canvas, OuterRect(size()), kWhite, kDarkGrey);
    // Without a title the bar is skipped, but frame and buttons are still drawn.
    if (!(m_style & kStyleNoTitle)) {
        canvas.fillRect(m_title, m_focused ? palette().color(QPalette::Active, QPalette::Highlight) : kSilver);
        canvas.setPen(m_focused ? Qt::white : Qt::black);
        canvas.setFont(m_titleFont);
        canvas.drawText(m_title, Qt::AlignCenter, windowTitle());
    }
    const int n = ButtonCount(m_buttons);
    for (int i = 0; i < n; ++i)
        drawButton(canvas, i);
}

void TMyWindow::paintEvent(QPaintEvent *) {
    ++m_paints;
    QPainter canvas(this);
    Paint(canvas);
}

void TMyWindow::WMSetFocus() {
    m_focused = true;
    update();
}

void TMyWindow::WMKillFocus() {
    m_focused = false;
    // The key's release goes to the window that has the focus now.
    if (m_keyPressed) {
        m_pressed = -1;
        m_keyPressed = false;
    }
    // Losing the focus keeps the window where the arrow keys brought it.
    if (m_keyMoving)
        endKeyboardMove(true);
    update();
}

void TMyWindow::focusInEvent(QFocusEvent *) { WMSetFocus(); }
void TMyWindow::focusOutEvent(QFocusEvent *) { WMKillFocus(); }

bool TMyWindow::event(QEvent *e) {
    // Tab walks the buttons while the window has the focus; Qt would spend it
    // on the focus chain before keyPressEvent saw it.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Shift+Tab arrives as Key_Backtab and so still goes to Qt's focus chain. During a
        // keyboard move Tab is left to Qt as well.
        if (k->key() == Qt::Key_Tab && !m_keyMoving) {
            m_selected = NextButton(m_style, m_buttons, m_selected);
            update();
            return true;
        }
    }
    if (e->type() == QEvent::WindowTitleChange)
        update();
    return QWidget::event(e);
}

void TMyWindow::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint at = e->position().toPoint();
    // Buttons are tested first, then the title, then the edges, so a button near an edge is
    // pressed and does not start a resize.
    const int button = ButtonAt(m_buttons, at);
    QWidget *parent = parentWidget();
    if (button >= 0) {
        m_pressed = button;
        // The mouse takes over from a key still held down; that key's release then finds the flag
        // cleared and triggers nothing.
        m_keyPressed = false;
        repaint();
    } else if (!(m_style & kStyleNoTitle) && m_title.contains(at)) {
        m_moving = true;
        // Kept in window coordinates: grabbed at (30, 5) with the cursor at (130, 45) in the
        // parent, the window goes to (100, 40).
        m_grabOffset = at;
    } else if ((m_style & kStyleSizeable) && ResizeZone(size(), at) != ResizeKind::None) {
        m_resizing = true;
        m_resizeKind = ResizeZone(size(), at);
        m_startRect = geometry();
        m_startCursor = parent ? parent->mapFromGlobal(e->globalPosition().toPoint()) : e->globalPosition().toPoint();
    } else {
        return;
    }
    // With the grab, moves and the release arrive even when the cursor has left the window. A
    // press that hit nothing returns above without grabbing.
    grabMouse();
}

void TMyWindow::mouseMoveEvent(QMouseEvent *e) {
    QWidget *parent = parentWidget();
    const QPoint global = e->globalPosition().toPoint();
    // Parent coordinates stay fixed while the window moves under the cursor; its own would shift
    // with each step.
    QPoint cursor = parent ? parent->mapFromGlobal(global) : global;
    if (m_moving) {
        // Qt cannot confine the cursor: the window follows it only as far
        // as the cursor could have gone.
        if (parent)
            cursor = ConfinedCursor(cursor, parent->size());
        move(cursor - m_grabOffset);
        return;
    }
    if (m_resizing) {
        // Worked out from the rectangle and cursor at the press, not from the last step, so
        // clamping at a limit does not add up during the drag.
        setGeometry(ResizedRect(m_startRect, m_resizeKind, cursor - m_startCursor, m_style & kStyleSquare, m_limits));
        return;
    }
    // The resize cursors are for hovering over a sizeable window with no button held.
    if (e->buttons() != Qt::NoButton || !(m_style & kStyleSizeable)) {
        unsetCursor();
        return;
    }
    switch (ResizeZone(size(), e->position().toPoint())) {
    case ResizeKind::Left:
    case ResizeKind::Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case ResizeKind::Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case ResizeKind::BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case ResizeKind::BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case ResizeKind::None:
        unsetCursor();
        break;
    }
}

void TMyWindow::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton)
        return;
    releaseMouse();
    if (m_moving) {
        m_moving = false;
        // The window leaves its trace on the parent behind.
        if (QWidget *parent = parentWidget())
            parent->update();
        return;
    }
    if (m_resizing) {
        m_resizing = false;
        m_resizeKind = ResizeKind::None;
        return;
    }
    if (m_pressed >= 0 && !m_keyPressed) {
        const int button = m_pressed;
        // Cleared and repainted before acting, because DoButton may hide the window or change its
        // buttons. Releasing outside the button cancels the press.
        m_pressed = -1;
        repaint();
        if (m_buttons[size_t(button)].contains(e->position().toPoint()))
            DoButton(button);
    }
}

void TMyWindow::moveByKey(int key) {
    QPoint to = pos();
    switch (key) {
    case Qt::Key_Left:
        to.rx() -= kKeyMoveStep;
        break;
    case Qt::Key_Right:
        to.rx() += kKeyMoveStep;
        break;
    case Qt::Key_Up:
        to.ry() -= kKeyMoveStep;
        break;
    case Qt::Key_Down:
        to.ry() += kKeyMoveStep;
        break;
    default:
        return;
    }
    // A window with a parent stays inside it; one without moves freely. Auto-repeat of a held
    // arrow key moves it on by 4 pixels each time.
    if (QWidget *parent = parentWidget())
        to = KeptInside(to, size(), parent->size());
    move(to);
}

void TMyWindow::endKeyboardMove(bool keep) {
    m_keyMoving = false;
    if (!keep)
        move(m_keyMoveStart);
    if (QWidget *parent = parentWidget())
        parent->update();
}

void TMyWindow::keyPressEvent(QKeyEvent *e) {
    const int key = e->key();
    // A keyboard move takes every key that arrives here. It starts on the release of the key that
    // chose the button, so that key's own press cannot end it.
    if (m_keyMoving) {
        // As with the system's keyboard move: Enter keeps the place, Esc
        // returns to where the move began.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            endKeyboardMove(key != Qt::Key_Escape);
        else
            moveByKey(key);
        return;
    }
    if (isPressKey(key)) {
        // Repeats of a held key are swallowed without pressing again. The selected button can be
        // empty, as in a shrunk display, and is then not pressed.
        if (!e->isAutoRepeat() && !m_buttons[size_t(m_selected)].isEmpty()) {
            m_pressed = m_selected;
            m_keyPressed = true;
            repaint();
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

void TMyWindow::keyReleaseEvent(QKeyEvent *e) {
    // Auto-repeat also sends releases, which must not act while the key is held. The Enter that
    // ended a keyboard move set no m_keyPressed, so its release presses nothing.
    if (isPressKey(e->key()) && !e->isAutoRepeat() && m_keyPressed && m_pressed >= 0) {
        const int button = m_pressed;
        // The press state is cleared before DoButton, which may hide the window and so take its
        // focus away.
        m_pressed = -1;
        m_keyPressed = false;
        repaint();
        DoButton(button);
        return;
    }
    QWidget::keyReleaseEvent(e);
}
