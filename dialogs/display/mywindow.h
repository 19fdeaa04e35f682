#pragma once
// A framed mini-window inside a form: title bar, buttons along the bottom,
// keyboard focus, moving by its title and resizing by its borders, all
// drawn by itself.
#include "dialogs/display/windowgeometry.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

class QPainter;

class TMyWindow : public QWidget {
    Q_OBJECT
public:
    TMyWindow(QWidget *owner, int style);

    int Style() const { return m_style; }
    // Takes the new style bits and lays out the title and buttons anew.
    void SetStyle(int style);

    // 0 hides the window, 1 iconifies it, 2 starts moving it by the arrow
    // keys, higher indexes go to DoXButton.
    void DoButton(int index);

    virtual void Loaded();
    virtual void Paint(QPainter &canvas);
    // Draws the face of a button above 2 (0 to 2 show their own image).
    virtual void FillButton(QPainter &canvas, int index, bool pressed);
    virtual void DoXButton(int index);
    // Nothing here: a window inside a form has no system minimise.
    virtual void Iconify();

    bool Focused() const { return m_focused; }
    int PressedButton() const { return m_pressed; }
    int SelectedButton() const { return m_selected; }
    bool Moving() const { return m_moving; }
    bool Resizing() const { return m_resizing; }
    bool KeyboardMoving() const { return m_keyMoving; }
    const display::ButtonRects &Buttons() const { return m_buttons; }
    QRect TitleRect() const { return m_title; }
    display::SizeLimits Limits() const { return m_limits; }
    int paintCount() const { return m_paints; }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

    void WMSetFocus();
    void WMKillFocus();

    // Lays out the title and the buttons after a change of size or style;
    // a derived window places its own.
    virtual void Relayout();

    // A two-line 3D frame: `topLeft` on the top and left, `bottomRight` on the
    // bottom and right.
    static void Frame3D(QPainter &canvas, const QRect &rect, const QColor &topLeft, const QColor &bottomRight,
                        int lines = 2);
    // Draws the button image `index` of the strip stretched into `rect`.
    void DrawButtonImage(QPainter &canvas, int index, const QRect &rect) const;

    display::ButtonRects m_buttons{};
    QRect m_title;
    display::SizeLimits m_limits{QSize(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)};
    QFont m_titleFont;

private:
    void drawButton(QPainter &canvas, int index);
    void moveByKey(int key);
    void endKeyboardMove(bool keep);

    int m_style = 0;
    bool m_focused = false;
    int m_pressed = -1;
    int m_selected = 0;
    bool m_keyPressed = false; // the pressed button was pressed by Enter or Space
    bool m_moving = false;
    QPoint m_grabOffset; // the cursor's position in the window when moving began
    bool m_resizing = false;
    display::ResizeKind m_resizeKind = display::ResizeKind::None;
    QRect m_startRect;
    QPoint m_startCursor; // in the parent
    bool m_keyMoving = false;
    QPoint m_keyMoveStart;
    QPixmap m_background;
    QPixmap m_buttonStrip;
    int m_paints = 0;
};
