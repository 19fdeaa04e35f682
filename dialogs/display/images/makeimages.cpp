// Draws the two pictures of the display windows, kept in the repository and
// built into the program as resources; run this only to change them:
//   ninja -C build morvantek-display-images &&
//   build/dialogs/display/morvantek-display-images dialogs/display/images
// bg_bitmap.png is the tile of the window background; disp_knoepfe.png the
// strip of the button images, 15 x 15 each at x = 0, 16, 32 and 48: close,
// shrink, move and settings.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

QImage Tile() {
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(QColor(212, 208, 200));
    // A faint diagonal weave.
    for (int i = 0; i < 8; ++i) {
        tile.setPixelColor(i, i, QColor(200, 196, 188));
        tile.setPixelColor(7 - i, i, QColor(220, 216, 208));
    }
    return tile;
}

void Close(QPainter &p) {
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(4, 4), QPointF(11, 11));
    p.drawLine(QPointF(11, 4), QPointF(4, 11));
}

void Shrink(QPainter &p) { p.fillRect(QRect(3, 10, 9, 2), Qt::black); }

void Move(QPainter &p) {
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(7, 2, 7, 12);
    p.drawLine(2, 7, 12, 7);
    p.setBrush(Qt::black);
    const QPoint up[] = {{7, 1}, {5, 4}, {9, 4}};
    const QPoint down[] = {{7, 13}, {5, 10}, {9, 10}};
    const QPoint left[] = {{1, 7}, {4, 5}, {4, 9}};
    const QPoint right[] = {{13, 7}, {10, 5}, {10, 9}};
    p.drawPolygon(up, 3);
    p.drawPolygon(down, 3);
    p.drawPolygon(left, 3);
    p.drawPolygon(right, 3);
}

void Settings(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath gear;
    const QPointF c(7.5, 7.5);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double r = (i % 2 == 0) ? 6.0 : 4.5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(c, 2.0, 2.0);
    gear.setFillRule(Qt::OddEvenFill);
    p.fillPath(gear, Qt::black);
}

QImage Strip() {
    QImage strip(64, 15, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    void (*draw[])(QPainter &) = {Close, Shrink, Move, Settings};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(16 * i, 0);
        p.setClipRect(0, 0, 15, 15);
        draw[i](p);
        p.restore();
    }
    return strip;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Tile().save(dir.filePath(QStringLiteral("bg_bitmap.png"))) &&
                    Strip().save(dir.filePath(QStringLiteral("disp_knoepfe.png")));
    return ok ? 0 : 1;
}
