// Draws the product mark into logo.png: a flame in a rounded square, the
// maker's name beside it. The picture is kept in the repository and built
// into the program as a resource, so that what the start dialog shows no
// longer depends on the fonts of the machine it runs on; run this only to
// change the picture:
//   ninja -C build morvantek-logo && build/mainwindow/morvantek-logo mainwindow/images/logo.png
// The mark fills the picture's left square (its height by its height): the
// window icon is cut from there.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    // Twice the 240 x 80 the start dialog shows, for high-density screens.
    const QSize size(480, 160);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor blue(0x1f, 0x4e, 0x8c);
    const qreal side = size.height();
    const qreal inset = side * 0.04;
    const QRectF mark(inset, inset, side - 2 * inset, side - 2 * inset);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(mark, mark.width() / 6, mark.width() / 6);

    auto flame = [&](qreal scale, const QColor &color) {
        const QPointF base(mark.center().x(), mark.bottom() - mark.height() * 0.14);
        const qreal h = mark.height() * 0.7 * scale;
        const qreal w = mark.height() * 0.42 * scale;
        QPainterPath path(base);
        path.cubicTo(base + QPointF(-w, 0), base + QPointF(-w * 0.7, -h * 0.6), base + QPointF(0, -h));
        path.cubicTo(base + QPointF(w * 0.2, -h * 0.6), base + QPointF(w, -h * 0.45),
                     base + QPointF(w * 0.55, -h * 0.2));
        path.cubicTo(base + QPointF(w * 0.9, -h * 0.05), base + QPointF(w * 0.5, 0), base);
        p.setBrush(color);
        p.drawPath(path);
    };
    flame(1.0, QColor(0xf2, 0x8c, 0x28));
    flame(0.55, QColor(0xfd, 0xd8, 0x35));

    // The name is drawn as an outline shrunk to the room beside the mark,
    // whatever font the machine substitutes for the one asked for.
    const QString name = QStringLiteral("MORVANTEK");
    const QRectF room(side + side * 0.08, 0, size.width() - side * 1.12, size.height());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(int(side * 0.36));
    QPainterPath text;
    text.addText(0, 0, font, name);
    const QRectF box = text.boundingRect();
    const qreal scale = std::min(1.0, room.width() / box.width());
    QTransform t;
    t.translate(room.left(), room.center().y());
    t.scale(scale, scale);
    t.translate(-box.left(), -box.center().y());
    p.setBrush(blue);
    p.drawPath(t.map(text));
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
