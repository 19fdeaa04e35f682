#pragma once
// The plant data of a plausible Comfort installation in the fields of the
// boiler and circuit dialogs, written byte by byte, so that every field
// shown passes its own check.
#include "mainwindow/comfort/comfortfields.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/settingsimage.h"

#include <QMap>
#include <QtTest>
#include <cstring>

#include <QString>
#include <utility>

inline void PlausiblePlantData(SettingsView v) {
    const auto circuit = [&](int base) {
        v.putU8(base + 15, 1);    // mode: room temperature
        v.putU16(base + 16, 300); // foot point 30 °C
        v.putU16(base + 18, 13);  // slope 1,3
        v.putU8(base + 20, 20);   // room influence 2,0
        v.putU16(base + 21, 650); // maximum flow 65 °C
        v.putU8(base + 23, 50);   // proportional band 5 K
        v.putU8(base + 24, 30);   // reset time
        v.putU16(base + 29, 180); // heating limit 18 °C
        v.putU16(base + 31, 100);
        v.putU16(base + 33, 20);
        v.putU8(base + 35, 60);   // pre-heating
        v.putU16(base + 36, 50);  // boiler raise 5 K
        v.putU16(base + 38, 200);
        v.putU8(base + 40, 60);
        v.putU8(base + 41, 5);
        v.putU8(base + 42, 2);
        v.putU8(base + 43, uint8_t(-5)); // trim -0,5 K
    };
    circuit(0);
    circuit(390);
    v.putU8(1286, 2); // CB_TR of HK1 and HK2
    v.putU8(1287, 1);
    // Heating circuit 3.
    v.putU16(1312, 350);
    v.putU16(1314, 12);
    v.putU16(1317, 600);
    v.putU16(1325, 170);
    v.putU16(1327, 90);
    v.putU16(1329, 30);
    v.putU8(1331, 40);
    v.putU16(1332, 30);
    v.putU16(1334, 150);
    v.putU8(1336, 50);
    v.putU8(1337, 4);
    v.putU8(1338, 3);
    // Boiler and storage.
    v.putU16(1015, 25);
    v.putU16(1017, 850);
    v.putU16(1019, 300);
    v.putU8(1021, 50);
    v.putU8(1022, 10);
    v.putU16(1023, uint16_t(int16_t(-55)));
    v.putU8(1025, 45);
    v.putU8(1288, 2);
    v.putU16(1289, 600);
    v.putU8(2099, 1);
    // Circulation: 5 min run-on, 20 min lock, 2,5 K.
    v.putU8(1026, 5);
    v.putU8(1027, 20);
    v.putU16(1028, 25);
    // The switch word: parallel operation and two bits of others.
    v.putU8(1283, 0x40);
    v.putU8(1284, 0x09);
    // Wood boiler: 30 °C, 65 °C, 10 K, 40 %, PWM.
    v.putU16(1291, 300);
    v.putU16(1293, 650);
    v.putU16(1295, 100);
    v.putU8(1297, 40);
    v.putU8(3644, 1);
    // Pellet stove: only the stove, 2,5 K, delay 30, run time 45, 20 K,
    // 60 min, 5 kW to 15 kW.
    v.putU8(2043, 2);
    v.putU8(2044, 25);
    v.putU8(2045, 30);
    v.putU8(2046, 45);
    v.putU16(2047, 200);
    v.putU8(2049, 60);
    v.putU8(3659, 50);
    v.putU16(3660, 150);
    // Cooling circuits 1 to 3, 365 bytes apart: Auto2, by room
    // temperature, 1,0 K/K, 30 min, TR "extern Ökologie", 3 K, 120 min,
    // 23 / 25 / 21,5 °C, curve 18 °C and 0,6, minimum flow 12 °C, limits
    // 20 and 26 °C, frost 5 °C.
    for (int b : {2129, 2494, 2859}) {
        v.putU8(b, 19);
        v.putU8(b + 3, 1);
        v.putU8(b + 4, 10);
        v.putU8(b + 5, 30);
        v.putU8(b + 6, 3);
        v.putU16(b + 7, 30);
        v.putU16(b + 9, 120);
        v.putU16(b + 11, 230);
        v.putU16(b + 13, 250);
        v.putU16(b + 15, 215);
        v.putU16(b + 17, 180);
        v.putU16(b + 19, 6);
        v.putU16(b + 21, 120);
        v.putU16(b + 23, 200);
        v.putU16(b + 25, 260);
        v.putU16(b + 27, 50);
    }
    // Heating circuit 3's holidays, 1 to 15 May 2024.
    v.putU16(1307, 8887);
    v.putU16(1309, 8901);
    // Pool: Auto2, 26 / 28 °C, 45 °C, 20 K, 30 min, 5 K, 10 K, 60 %, 3 min.
    v.putU8(1690, 1);
    v.putU16(1692, 260);
    v.putU16(1694, 280);
    v.putU16(1696, 450);
    v.putU16(1698, 200);
    v.putU8(1700, 30);
    v.putU16(1701, 50);
    v.putU16(1703, 100);
    v.putU8(1705, 60);
    v.putU8(1706, 3);
    // The names, as the dialog stores them.
    for (auto [at, name] : {std::pair{2051, "HK1:Wohnen     "}, {2067, "HK2:Bad        "}, {2083, "HK3:Keller     "}})
        v.putText(at, 15, QString::fromLatin1(name));
}


// The image differs from `before` in exactly `changes` (offset, bytes).
inline void CompareImage(const ComfortSettings &image, const ComfortSettings &before,
                         const QMap<int, QByteArray> &changes) {
    ComfortSettings expected = before;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        std::memcpy(expected.data() + it.key(), it.value().constData(), size_t(it.value().size()));
    for (int i = 0; i < image.size(); ++i)
        if (image.data()[i] != expected.data()[i])
            QFAIL(qPrintable(QStringLiteral("byte %1: %2, expected %3")
                                 .arg(i)
                                 .arg(image.data()[i], 2, 16, QLatin1Char('0'))
                                 .arg(expected.data()[i], 2, 16, QLatin1Char('0'))));
}

// A slot's line through a whole [KelvoComfort] section under a version
// and generation, without the page's edits.
struct NoPageTexts : fields::FieldTexts {
    QString text(const QString &) const override { return {}; }
    void setText(const QString &, const QString &) override {}
};
// Whether the section written under them holds `written`.
inline bool SectionHolds(const QByteArray &written, const ComfortSettings &image, int version, bool comfortII,
                         ComfortConfigLines &lines) {
    ControllerVersions v;
    v.ComfortVersion = uint16_t(version);
    v.ComfortII = comfortII;
    uint8_t bits[kComfortBitsSize] = {};
    ConfigWriter file(QStringLiteral("KelvoComfort"));
    WriteComfortSection(file, image, bits, v, NoPageTexts(), &lines);
    return file.bytes().contains(written);
}
// `line` read behind the section's own version and generation lines.
inline void ReadSectionLine(const QString &line, ComfortSettings &image, int version, bool comfortII,
                            ComfortConfigLines &lines) {
    ControllerVersions v;
    uint8_t bits[kComfortBitsSize] = {};
    NoPageTexts texts;
    const QStringList section = {QStringLiteral("SW-VERSION= %1").arg(version),
                                 QStringLiteral("COMFORTII= %1").arg(comfortII ? 1 : 0), line};
    ReadComfortSection(section, image, bits, v, texts, &lines);
}
