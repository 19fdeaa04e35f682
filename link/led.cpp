#include "link/led.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

// The five lamp images, shared by every lamp: a grey lamp and a lit red,
// green, yellow and blue one, drawn once on a transparent background.
const std::array<QPixmap, 5> &lampImages() {
    static const std::array<QPixmap, 5> images = [] {
        const QColor colours[5] = {QColor(160, 160, 160), QColor(255, 0, 0), QColor(0, 220, 0), QColor(255, 230, 0),
                                   QColor(0, 80, 255)};
        std::array<QPixmap, 5> out;
        for (int i = 0; i < 5; ++i) {
            QPixmap pm(13, 13);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            QRadialGradient g(QPointF(4.5, 4.5), 7.0);
            g.setColorAt(0.0, colours[i].lighter(170));
            g.setColorAt(1.0, colours[i].darker(i == 0 ? 120 : 150));
            p.setPen(QPen(QColor(64, 64, 64), 1));
            p.setBrush(g);
            p.drawEllipse(QRectF(1, 1, 11, 11));
            out[size_t(i)] = pm;
        }
        return out;
    }();
    return images;
}

} // namespace

TLed::TLed(QWidget *parent) : QWidget(parent) {
    setFixedSize(13, 13);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TLed::SetColor(LedColor color) {
    if (color == m_farbe)
        return;
    m_farbe = color;
    repaint();
}

void TLed::paintEvent(QPaintEvent *) {
    ++m_paints;
    QPainter p(this);
    p.drawPixmap(0, 1, lampImages()[size_t(m_farbe)]);
}

void TLed::MoveAndResize(double fx, double fy) {
    m_left *= fx;
    m_width *= fx;
    m_top *= fy;
    m_height *= fy;
    setGeometry(int(m_left + 0.5), int(m_top + 0.5), int(m_width + 0.5), int(m_height + 0.5));
}

void TLed::mousePressEvent(QMouseEvent *e) {
    if (!Ziehen) {
        e->ignore();
        return;
    }
    m_dragging = true;
    m_dragStart = e->position().toPoint();
}

void TLed::mouseMoveEvent(QMouseEvent *e) {
    if (!m_dragging)
        return;
    QPoint to = pos() + e->position().toPoint() - m_dragStart;
    // The lamp stays inside its parent, two pixels from every edge.
    if (QWidget *parent = parentWidget()) {
        const int maxX = qMax(2, parent->width() - 2 - width());
        const int maxY = qMax(2, parent->height() - 2 - height());
        to.setX(qBound(2, to.x(), maxX));
        to.setY(qBound(2, to.y(), maxY));
    }
    move(to);
}

void TLed::mouseReleaseEvent(QMouseEvent *) {
    if (!m_dragging)
        return;
    m_dragging = false;
    update();
}
