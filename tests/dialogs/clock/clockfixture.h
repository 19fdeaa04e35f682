#pragma once
// Clock programs written and read as "time/level" pairs of quarter hours
// ("24/1 88/3": 06:00 level 1, 22:00 level 3), byte by byte in the
// controllers' layout, never through the editor's own accessors.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace clockfixture {

using Program = std::array<uint8_t, 112>;

// Every point unused.
inline Program unusedProgram() {
    Program p;
    p.fill(0);
    for (int i = 0; i < 56; ++i)
        p[i] = 96;
    return p;
}

// `points` into one day from point 0; the points after them unused.
inline void putDay(Program &p, int day, const QString &points) {
    for (int point = 0; point < 8; ++point) {
        p[day * 8 + point] = 96;
        p[56 + day * 8 + point] = 0;
    }
    int point = 0;
    for (const QString &tl : points.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        p[day * 8 + point] = uint8_t(tl.section(QLatin1Char('/'), 0, 0).toInt());
        p[56 + day * 8 + point] = uint8_t(tl.section(QLatin1Char('/'), 1, 1).toInt());
        ++point;
    }
}

// All eight points of one day.
inline QString dayText(const Program &p, int day) {
    QStringList out;
    for (int point = 0; point < 8; ++point)
        out << QStringLiteral("%1/%2").arg(p[day * 8 + point]).arg(p[56 + day * 8 + point]);
    return out.join(QLatin1Char(' '));
}

} // namespace clockfixture
