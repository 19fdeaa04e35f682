#pragma once
// The plant data of a plausible solar installation in the controller's
// layout, written byte by byte: every field the dialog shows passes its own
// check. The bytes no field names carry a pattern, so that a byte the
// dialog should not touch is seen when it does.
#include "mainwindow/solar/solarsettings.h"

inline void PlausibleSolar(SolarSettings &s, bool largePlant) {
    for (int i = 0; i < s.size(); ++i)
        s.putU8(i, uint8_t(0xA0 ^ i));
    s.putU8(1, 1);        // water
    s.putU16(21, 600);    // storage 1 maximum 60 °C
    s.putU16(23, 550);    // storage 2 maximum 55 °C
    s.putU16(25, 80);     // switch-on difference 8 K
    s.putU8(27, 1);       // Varell
    s.putU8(28, 50);      // pump minimum 50 %
    s.putU16(29, 25);     // set flow 2,5
    s.putU8(31, 8);       // flow pipe 8 m
    s.putU8(32, 0);       // not flat
    s.putU8(33, 1);       // two storages
    s.putU8(34, 0);       // no cascade
    s.putU8(35, 1);       // frost protection on
    s.putU8(39, 0x07);    // gravity counter 3
    s.putU32(40, 870000); // frost run time 12:05
    if (largePlant) {
        s.putU16(69, 15); // 1,5 bar
        s.putU8(71, 8);   // 8 m
        s.putU8(72, 1);   // hot start
        s.putU32(73, 0x08000001);
    } else {
        s.putU8(69, 1); // speed control
        s.putU32(70, 0x08000001);
    }
}

// A whole settings block of either variant as a settings answer of n
// carries it: the plant data above, the page's fields at values the page
// shows without rounding, the counters (with `fine`) finer than shown.
inline void PlausibleSolarBlock(SolarSettings &s, int n, bool fine) {
    PlausibleSolar(s, n >= 74 && n != 76);
    s.putU8(0, 2);          // "Test"
    s.putU8(20, 1);         // "Parallel"
    s.putU8(36, 5);         // fault code
    s.putU16(18, 600);      // set-point 60 °C
    s.putU32(2, fine ? 1234567 : 1230000);
    s.putU32(6, 999990000); // the total in 63..66
    // Without MWh the controller keeps no counter.
    s.putU32(63, n < 70 ? 0 : fine ? 123456 : 123400);
    s.putU32(10, 360 * 1000 + (fine ? 17 : 0));
    s.putU32(14, 60 * 50 + (fine ? 7 : 0));
}
