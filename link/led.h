#pragma once
// A 13 x 13 status lamp in one of five colours; the link form shows link,
// receive and send activity with three of them.
#include <QWidget>

class TLed : public QWidget {
    Q_OBJECT
public:
    enum LedColor { Aus, Rot, Gruen, Gelb, Blau };
    Q_ENUM(LedColor)

    explicit TLed(QWidget *parent = nullptr);

    LedColor Farbe() const { return m_farbe; }
    // Repaints at once when the colour changes; the same colour does nothing.
    void SetColor(LedColor color);

    // When set, the user can drag the lamp within its parent.
    bool Ziehen = false;

    // Scales the kept floating-point bounds and applies them, rounded.
    void MoveAndResize(double fx, double fy);

    int paintCount() const { return m_paints; }
    QSize sizeHint() const override { return {13, 13}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    LedColor m_farbe = Aus;
    int m_paints = 0;
    bool m_dragging = false;
    QPoint m_dragStart;
    // Never set by the program; kept for MoveAndResize.
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};
