#pragma once
// A plausible Kelvo Solar II installation, written byte by byte in the
// controller's layout (low byte first), Qt Core only: every byte tells its
// offset apart, the page's settings lie inside their ranges, and the
// counters carry what the page's hours and tenths cut (59 s of pump run
// time, 13 min of stagnation, a set point of 50,5 °C).
#include <QByteArray>
#include <cstdint>

namespace plausible {

inline void PutLowFirst(QByteArray &m, int at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        m[at + i] = char(value >> (8 * i));
}

inline QByteArray Solar2Image(uint8_t seed = 36) {
    QByteArray m(104, '\0');
    for (int i = 0; i < m.size(); ++i)
        m[i] = char(i * 7 + seed);
    m[4] = 1;                              // mode Aus
    m[5] = 1;                              // two stores
    m[6] = 2;                              // Vorrang Speicher 2
    PutLowFirst(m, 8, 505, 2);             // 50,5 °C
    PutLowFirst(m, 10, 655, 2);            // 65,5 °C
    PutLowFirst(m, 12, 580, 2);            // 58,0 °C
    PutLowFirst(m, 40, 123 * 3600 + 59, 4); // pump: 123 h 59 s
    PutLowFirst(m, 52, 1234, 2);           // 123,4 kWh
    PutLowFirst(m, 56, 987654, 4);         // 98765,4 kWh
    PutLowFirst(m, 60, 77 * 60 + 13, 4);   // stagnation: 77 h 13 min
    m[68] = 7;
    m.replace(90, 12, QByteArray("120-1234567\0", 12));
    return m;
}

} // namespace plausible
