#include "support/plausiblecomfort.h"

#include "support/livepages.h"

#include <QDate>
#include <initializer_list>

namespace plausible {

namespace {

void putU8(QByteArray &m, int offset, int value) { m[offset] = char(uint8_t(value)); }

// High byte first, as the controller keeps every word.
void putU16(QByteArray &m, int offset, int value) {
    m[offset] = char(uint8_t(value >> 8));
    m[offset + 1] = char(uint8_t(value));
}

void putDate(QByteArray &m, int offset, const QDate &date) {
    putU16(m, offset, int(QDate(2000, 1, 1).daysTo(date)));
}

// Left-aligned and blank-padded to the field.
void putText(QByteArray &m, int offset, int width, const QByteArray &text) {
    m.replace(offset, width, text.leftJustified(width, ' ', true));
}

// One switching point of a clock program: hh:mm and the level it switches to.
struct Point {
    int hour, minute, level;
};
using Day = std::initializer_list<Point>;

// A weekly clock program of 112 bytes: the time of day d's point p at
// 8·d + p in quarter hours (96: the point is unused), its level 56 bytes on.
void putProgram(QByteArray &m, int offset, Day workday, Day saturday, Day sunday) {
    for (int i = 0; i < 56; ++i) {
        putU8(m, offset + i, 96);
        putU8(m, offset + 56 + i, 0);
    }
    for (int d = 0; d < 7; ++d) {
        const Day &day = d < 5 ? workday : d == 5 ? saturday : sunday;
        int p = 0;
        for (const Point &pt : day) {
            putU8(m, offset + d * 8 + p, pt.hour * 4 + pt.minute / 15);
            putU8(m, offset + 56 + d * 8 + p, pt.level);
            ++p;
        }
    }
}

struct Circuit {
    int base; // the heating circuit's block
    int mode; // item of the operating-mode list: 1 "Auto2", 3 "Normal"
    int room, comfort, setBack; // tenths of a degree
    QDate holidayStart, holidayEnd;
    int footPoint, slope, maximumFlow; // heating curve: tenths of a degree, tenths, tenths of a degree
    int spread;                        // tenths of a kelvin
};

void putCircuit(QByteArray &m, const Circuit &c) {
    const int b = c.base;
    putU8(m, b, c.mode);
    putU16(m, b + 3, c.room);
    putU16(m, b + 5, c.comfort);
    putU16(m, b + 7, c.setBack);
    putDate(m, b + 9, c.holidayStart);
    putDate(m, b + 11, c.holidayEnd);
    // Plant data.
    putU8(m, b + 13, 0);  // weather-compensated control
    putU16(m, b + 14, c.footPoint);
    putU16(m, b + 16, c.slope);
    putU8(m, b + 18, 30); // room influence 3,0 K/K
    putU16(m, b + 19, c.maximumFlow);
    putU8(m, b + 21, 50);  // proportional band 5 K
    putU8(m, b + 22, 30);  // reset time 30 min
    putU16(m, b + 27, 180); // heating limit 18 °C
    putU16(m, b + 29, 100); // heating limit while set back 10 °C
    putU16(m, b + 31, 30);  // frost protection below 3 °C outside
    putU16(m, b + 34, 50);  // boiler raise 5 K
    putU16(m, b + 36, c.spread);
    putU8(m, b + 38, 40); // minimum pump speed 40 %
    putU8(m, b + 39, 5);  // pump run-on 5 min
    putU8(m, b + 40, 3);  // mixer run time 3 min
}

// Heating programs (levels 1 normal, 2 comfort, 3 set-back).
void putHeatingPrograms(QByteArray &m, int first, int second, int third) {
    putProgram(m, first, {{6, 0, 1}, {22, 0, 3}}, {{7, 0, 1}, {23, 0, 3}}, {{7, 0, 1}, {22, 30, 3}});
    putProgram(m, second, {{5, 30, 1}, {8, 0, 3}, {16, 0, 2}, {22, 30, 3}}, {{7, 30, 2}, {23, 0, 3}},
               {{7, 30, 2}, {22, 0, 3}});
    putProgram(m, third, {{6, 30, 1}, {21, 30, 3}}, {{8, 0, 1}, {23, 30, 3}}, {{8, 0, 1}, {22, 0, 3}});
}

} // namespace

QByteArray ComfortImage(const QByteArray &underneath) {
    QByteArray m = underneath.left(kComfortImageBytes);
    m.append(QByteArray(kComfortImageBytes - m.size(), '\0'));

    putCircuit(m, {2, 1, 215, 230, 165, QDate(2025, 12, 22), QDate(2026, 1, 6), 250, 6, 450, 50});
    putCircuit(m, {392, 3, 205, 215, 170, QDate(2026, 7, 27), QDate(2026, 8, 14), 300, 13, 700, 150});

    // Hot water: set points normal and raised of both, switching difference.
    putU16(m, 782, 550);
    putU16(m, 784, 650);
    putU16(m, 786, 450);
    putU16(m, 788, 550);
    putU8(m, 790, 70);

    // Boiler and storage.
    putU16(m, 1015, 100); // pump run-on 10 min, in tenths of a minute
    putU16(m, 1017, 850); // buffer at most 85 °C
    putU16(m, 1019, 200); // buffer at least 20 °C
    putU8(m, 1021, 60);   // switching difference 6 K
    putU8(m, 1022, 8);    // minimum run time 8 min
    putU16(m, 1023, 200); // off above 20 °C outside
    putU8(m, 1025, 30);   // boiler pump at least 30 %
    // Circulation: run-on 5 min, locked 20 min after the push-button, difference 5 K.
    putU8(m, 1026, 5);
    putU8(m, 1027, 20);
    putU16(m, 1028, 50);

    // Service: next maintenance April 2026 (months since January 2000), telephone.
    putU16(m, 1254, 3 + 26 * 12);
    putText(m, 1256, 16, "07071 9876543");

    // Storage type 1 (Zandor), hot water at most 65 °C.
    putU8(m, 1288, 1);
    putU16(m, 1289, 650);

    // Hot-water programs (1 normal, 2 raised, 3 locked) and circulation
    // programs (1 free, 3 locked).
    putProgram(m, 791, {{5, 30, 1}, {21, 30, 3}}, {{7, 0, 1}, {22, 30, 3}}, {{7, 0, 1}, {22, 30, 3}});
    putProgram(m, 903, {{6, 0, 1}, {6, 30, 2}, {7, 30, 1}, {22, 0, 3}}, {{7, 30, 1}, {23, 0, 3}},
               {{7, 30, 1}, {22, 0, 3}});
    putProgram(m, 1030, {{6, 0, 1}, {8, 0, 3}, {17, 30, 1}, {21, 0, 3}}, {{7, 30, 1}, {10, 0, 3}, {18, 0, 1}, {21, 30, 3}},
               {{7, 30, 1}, {10, 0, 3}, {18, 0, 1}, {21, 30, 3}});
    putProgram(m, 1142, {{6, 30, 1}, {7, 30, 3}}, {{8, 0, 1}, {9, 0, 3}}, {{8, 0, 1}, {9, 0, 3}});
    putHeatingPrograms(m, 44, 156, 268);
    putHeatingPrograms(m, 434, 546, 658);
    putHeatingPrograms(m, 1340, 1452, 1564); // heating circuit 3

    // The rest of the circuits' plant data: pre-heating (stored halved on
    // newer firmware) and the room-temperature trim (signed tenths).
    putU8(m, 35, 60);
    putU8(m, 43, 0xFB); // -0,5 K
    putU8(m, 425, 45);
    putU8(m, 433, 5);
    // Function of the room-unit input of circuits 1, 2 and 3.
    putU8(m, 1286, 1);
    putU8(m, 1287, 0);
    putU8(m, 1688, 2);
    // Heating circuit 3: Auto1, 20,5, 22 and 16 °C, a holiday in spring.
    putU8(m, 1298, 0);
    putU16(m, 1301, 205);
    putU16(m, 1303, 220);
    putU16(m, 1305, 160);
    putDate(m, 1307, QDate(2026, 3, 30));
    putDate(m, 1309, QDate(2026, 4, 10));
    // Heating circuit 3's plant data.
    putU16(m, 1312, 300); // foot point 30 °C
    putU16(m, 1314, 10);  // slope 1,0
    putU16(m, 1317, 550); // maximum flow 55 °C
    putU16(m, 1325, 170); // heating limit 17 °C
    putU16(m, 1327, 90);
    putU16(m, 1329, 30);
    putU8(m, 1331, 30);
    putU16(m, 1332, 50);  // boiler raise 5 K
    putU16(m, 1334, 100); // spread 10 K
    putU8(m, 1336, 50);
    putU8(m, 1337, 5);
    putU8(m, 1338, 3);
    // The circuits' names: "HKn:", eleven characters, a terminating zero.
    putText(m, 2051, 15, "HK1:Wohnen");
    putText(m, 2067, 15, "HK2:Bad");
    putText(m, 2083, 15, "HK3:Keller");
    for (int at : {2066, 2082, 2098})
        putU8(m, at, 0);
    // Wood boiler: boiler at least 65 °C, spread 8 K, pump at least 40 %
    // (the buffer's minimum stays 0, unlike the extension's default).
    putU16(m, 1293, 650);
    putU16(m, 1295, 80);
    putU8(m, 1297, 40);
    // Pellet stove: automatic, offset 2 K, first boiler 30 min later, at
    // least 45 min, proportional band 20 K, reset time 60 min.
    putU8(m, 2043, 0);
    putU8(m, 2044, 20);
    putU8(m, 2045, 30);
    putU8(m, 2046, 45);
    putU16(m, 2047, 200);
    putU8(m, 2049, 60);
    // Gas condensing boiler, heating.
    putU8(m, 2099, 1);
    putU8(m, 2125, 0);
    // Stratified store and a cascade of two boilers (single-stage, gas
    // condensing; boiler 1 the base load): PSL at least 50 %, PK by PWM,
    // delays 5 min and 10/15 min, reset 30 min, runs at least 10 min,
    // 20 K, reversal after 200 h (peak load 150 h), 25 and 35 kW, second
    // stage off above 10 °C after 5 min, base load locked below -10 and
    // above 30 °C.
    putU8(m, 2102, 50);
    putU8(m, 2103, 1);
    putU8(m, 2104, 2);
    putU8(m, 2105, 0);
    putU8(m, 2106, 1);
    putU8(m, 2107, 0);
    putU8(m, 2108, 5);
    putU8(m, 2109, 10);
    putU8(m, 2110, 15);
    putU8(m, 2111, 30);
    putU8(m, 2112, 10);
    putU8(m, 2113, 10);
    putU16(m, 2114, 200);
    putU16(m, 2116, 200);
    putU16(m, 2118, 250);
    putU16(m, 2120, 350);
    putU16(m, 2122, 100);
    putU8(m, 2124, 5);
    putU16(m, 3654, -100);
    putU16(m, 3656, 300);
    putU16(m, 3690, 150);
    for (int at : {3663, 3677})
        putU8(m, at, 5);
    for (int at : {3664, 3678})
        putU8(m, at, 10);
    for (int at : {3665, 3679})
        putU16(m, at, 200);
    // Pool: Auto2, 26 and 28 °C, flow at most 45 °C, 20 K, 30 min, boiler
    // raise 5 K, spread 10 K, pump at least 60 %, mixer 3 min.
    putU8(m, 1690, 1);
    putU16(m, 1692, 260);
    putU16(m, 1694, 280);
    putU16(m, 1696, 450);
    putU16(m, 1698, 200);
    putU8(m, 1700, 30);
    putU16(m, 1701, 50);
    putU16(m, 1703, 100);
    putU8(m, 1705, 60);
    putU8(m, 1706, 3);
    // Three cooling circuits, 365 bytes apart: Auto1, by room temperature,
    // 1,0 K/K, 30 min, TR "extern Ökologie", 3 K, 120 min, 23, 25 and 21,5 °C,
    // curve 18 °C and 0,6, minimum flow 12 °C, limits 20 and 26 °C, frost 5 °C.
    for (int b : {2129, 2494, 2859}) {
        putU8(m, b, 18);
        putU8(m, b + 3, 1);
        putU8(m, b + 4, 10);
        putU8(m, b + 5, 30);
        putU8(m, b + 6, 3);
        putU16(m, b + 7, 30);
        putU16(m, b + 9, 120);
        putU16(m, b + 11, 230);
        putU16(m, b + 13, 250);
        putU16(m, b + 15, 215);
        putU16(m, b + 17, 180);
        putU16(m, b + 19, 6);
        putU16(m, b + 21, 120);
        putU16(m, b + 23, 200);
        putU16(m, b + 25, 260);
        putU16(m, b + 27, 50);
    }
    return m;
}

QByteArray ComfortBits() {
    QByteArray b(kComfortBitsBytes, '\0');
    b[0] = char(0x04 | 0x40); // circulation 1 as hot water; hot-water priority of heating circuit 1
    b[1] = char(0x04 | 0x20); // optimisation of heating circuit 1; summer/winter automatic
    b[10] = char(0x01);       // heating circuit 1 carries off surplus heat
    return b;
}

QList<QByteArray> ComfortLivePages() {
    using testbytes::LivePayload;
    using testbytes::W;
    const auto byte = [](int v) { return QByteArray(1, char(uint8_t(v))); };
    const auto u32 = [](uint32_t v) { return W(int(v >> 16)) + W(int(v & 0xFFFF)); };
    // Page 1: 15 January, 7:42 (BCD), temperatures in tenths; boiler "Ein
    // Heizung" (3), circulation "Aus" (0), heating circuit 1 "Heizbetrieb" (9).
    const QByteArray page1 = LivePayload(
        1, 41,
        {{4, byte(0x15) + byte(0x01) + byte(0x42) + byte(0x07)},
         {8, W(25)},   // outside 2.5 °C
         {10, W(523)}, // hot water at the top 52.3 °C (set point 55 °C)
         {12, W(612)}, {14, W(452)}, // boiler flow and return
         {16, W(213)}, {18, W(204)}, // rooms (set points 21.5 and 20.5 °C)
         {20, W(386)}, {22, W(479)}, // flows: the two heating curves at 2.5 °C outside
         {24, W(312)}, {26, W(395)}, // returns
         {28, W(584)}, {30, W(417)}, // buffer top and bottom
         {32, W(480)},               // circulation return
         {34, byte(3) + byte(0) + byte(9)}});
    // Page 2: set points, outputs (pumps of both circuits and the boiler,
    // mixer 2 opening, burner 1), the boiler's hours and starts, no fault,
    // modes "Auto2" (1) and "Normal" (3) at level "Normal" (1), pump speeds,
    // heating circuit 2 "Heizbetrieb".
    const QByteArray page2 = LivePayload(2, 41,
                                         {{4, W(215)}, {6, W(205)}, {8, W(390)}, {10, W(485)},
                                          {12, W(550)}, {14, W(600)},
                                          {16, W(0x0001 | 0x0002 | 0x0004 | 0x0020 | 0x0200)},
                                          {18, u32(12873)}, {22, u32(8431)},
                                          {26, W(255)},
                                          {28, byte(0) + byte(1) + byte(1) + byte(3) + byte(1)},
                                          {33, byte(65) + byte(80) + byte(70) + byte(9)}});
    return {page1, page2};
}

} // namespace plausible
