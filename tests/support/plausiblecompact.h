#pragma once
// The settings of a Compact installation, written byte by byte in the
// controller's layout (never through the program's accessors): every byte
// told apart by `seed`, the words the page shows plausible, so that they go
// through the page unchanged.
#include <QByteArray>
#include <cstdint>

namespace plausible {

inline QByteArray CompactImage(uint8_t seed = 3) {
    QByteArray m(647, '\0');
    for (int i = 0; i < m.size(); ++i)
        m[i] = char(uint8_t(i * 7 + (i >> 8) + seed));
    auto word = [&](int at, int v) {
        m[at] = char(v >> 8);
        m[at + 1] = char(v);
    };
    word(384, 550); // hot water 55 °C, raised 60 °C, difference 5 K
    word(386, 600);
    m[388] = 50;
    m[1] = 2;       // mode
    word(4, 215);   // 21,5 °C, 22,5 °C, 17 °C
    word(6, 225);
    word(8, 170);
    word(10, 9487); // holidays 22.12.2025 to 4.1.2026
    word(12, 9500);
    word(501, 315); // maintenance 04/2026
    m.replace(503, 16, QByteArray("0761 12345      "));
    return m;
}

// Bits byte 0: hot water follows the circuit, optimisation, summer/winter.
inline QByteArray CompactBits() { return QByteArray("\x15\x81\x22\x33\x44\x55\x66\x77", 8); }

} // namespace plausible
