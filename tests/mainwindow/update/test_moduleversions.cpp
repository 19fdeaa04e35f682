// The versions of the devices behind a controller from its expansion-stage
// answer: each device's bytes and text form, the fresh-water controller's
// label by its version, the lowest module of a series with its list, the
// connection module's condition and form, the coupler, and every device
// read only from bytes inside the payload (the buffer behind the telegram
// holds stale bytes that must never show).
#include "mainwindow/update/moduleversions.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QtTest>

using update::ModuleVersions;

namespace {

// Builds expansion-stage telegrams by hand and compares what the decoder reads from them with a
// plain list of strings. A row names the flags, the payload length n and some Placed bytes;
// answer() turns these into a buffer, DecodeModuleVersions reads it, and describe() flattens the
// result for one QCOMPARE. Placed counts offsets from the start of the telegram, so the payload
// index is at - 2. Since describe() writes its entries in a fixed order, the expected lists in the
// rows must keep that order too.
struct Placed {
    int at; // telegram offset of the first byte
    QByteArray bytes;
};
} // namespace
Q_DECLARE_METATYPE(Placed)
namespace {

// The expansion-stage answer of the Comfort with n = `n` and `placed` bytes,
// and four stale bytes behind its checksum.
QByteArray answer(uint32_t flags, int n, const QList<Placed> &placed) {
    QByteArray payload(n, '\0');
    payload[0] = 12;
    payload[1] = 24;
    // Only the low 16 flag bits go into the telegram, at T(4) and T(5); the decoder gets all 32
    // bits as an argument of its own, which is how bits such as 0x800000 reach it. n must be at
    // least 4 for these writes.
    payload[2] = char(flags);
    payload[3] = char(flags >> 8);
    // A byte that would fall behind the payload is dropped: with n = 36 and at = 37 the indexes
    // are 35, 36 and 37, and only the first is written.
    for (const Placed &p : placed)
        for (int i = 0; i < p.bytes.size(); ++i)
            if (p.at - 2 + i < n)
                payload[p.at - 2 + i] = p.bytes[i];
    return testbytes::Telegram(253, payload) + QByteArray(4, '\x55');
}

QByteArray v3(int a, int b, int c) { return QByteArray(1, char(a)) + char(b) + char(c); }
// "V%d.%02d.%d" of version major.minor.build: the first two bytes carry major * 100 + minor.
QByteArray dotted(int major, int minor, int build) {
    // 4.05.2 gives v = 405 = 0x195, so the bytes are 0x01, 0x95 and 2. A minor of 100 or more
    // would carry into the major, and the build has a single byte.
    const int v = major * 100 + minor;
    return v3(v >> 8, v & 0xFF, build);
}

QStringList describe(const ModuleVersions &m) {
    QStringList out;
    const std::pair<const char *, const std::optional<QString> *> labels[] = {
        {"solar", &m.solar}, {"solar2", &m.solar2}, {"fwr", &m.fwr},   {"frescado2", &m.frescado2},
        {"gate", &m.gate},   {"lixl", &m.liXL},     {"kopp", &m.kopp},
    };
    for (const auto &[name, text] : labels)
        if (*text)
            out << QStringLiteral("%1 %2").arg(QLatin1String(name), **text);
    if (m.fwrVersion)
        out << QStringLiteral("fwrVersion %1").arg(*m.fwrVersion);
    for (const auto &[name, s] : {std::pair{"ext", &m.ext}, std::pair{"ext2", &m.ext2}}) {
        if (s->caption)
            out << QStringLiteral("%1 %2").arg(QLatin1String(name), *s->caption);
        // A hint that is switched off but still holds text shows up as "hint off", so a row
        // expecting a lone caption also proves that its hint is off and empty.
        if (s->hintOn || !s->hint.isEmpty())
            out << QStringLiteral("%1 hint%2 %3").arg(QLatin1String(name), s->hintOn ? "" : " off", s->hint);
    }
    // Three states: unset adds nothing, so a missing connection module must leave the form unset,
    // not false.
    if (m.fuBus)
        out << (*m.fuBus ? QStringLiteral("FU BUS") : QStringLiteral("XL II"));
    return out;
}

// One device of the table: its bit, where its three bytes lie, and what it shows.
struct DeviceCase {
    const char *name;
    uint32_t bit;
    int at;
    QByteArray bytes;
    QStringList shows;
};

// Some entries share an offset and differ in their bit: Solar and Solar II both lie at 20, module
// 0x0E of both series at 6. The two fresh-water rows sit on either side of the limit, 189 and 190,
// where the label changes.
const QList<DeviceCase> &devices() {
    static const QList<DeviceCase> list = {
        {"Solar", 0x10, 20, v3(1, 2, 3), {"solar V1.23"}},
        {"Solar II", 0x04, 20, v3(2, 0, 7), {"solar2 V2.07"}},
        {"fresh-water 189", 0x08, 23, v3(1, 8, 9), {"fwr V1.89", "fwrVersion 189"}},
        {"fresh-water 190", 0x08, 23, v3(1, 9, 0), {"frescado2 V1.90", "fwrVersion 190"}},
        {"gateway", 0x800, 17, dotted(1, 2, 3), {"gate V1.02.3"}},
        {"module 0x0E", 0x100, 6, dotted(3, 4, 5), {"ext V3.04.5"}},
        {"module 0x12", 0x200, 9, dotted(1, 10, 0), {"ext V1.10.0"}},
        {"module 0x13", 0x400, 12, dotted(2, 0, 1), {"ext V2.00.1"}},
        {"module 0x16", 0x4000, 30, dotted(1, 5, 9), {"ext V1.05.9"}},
        {"module 0x0E Rev. 2", 0x10000, 6, dotted(4, 1, 2), {"ext2 V4.01.2"}},
        {"module 0x12 Rev. 2", 0x20000, 9, dotted(4, 2, 2), {"ext2 V4.02.2"}},
        {"module 0x13 Rev. 2", 0x40000, 12, dotted(4, 3, 2), {"ext2 V4.03.2"}},
        {"module 0x16 Rev. 2", 0x8000, 30, dotted(4, 4, 2), {"ext2 V4.04.2"}},
        {"module 0x17 Rev. 2", 0x800000, 37, dotted(4, 5, 2), {"ext2 V4.05.2"}},
        {"connection module FU BUS", 0x1000, 26, dotted(1, 0, 2), {"lixl V1.00.2", "FU BUS"}},
        {"connection module XL II", 0x2000, 26, dotted(2, 1, 0), {"lixl V2.01.0", "XL II"}},
        {"coupler", 0x1000000, 34, dotted(1, 3, 4), {"kopp V1.03.4"}},
    };
    return list;
}

} // namespace

class TestModuleVersions : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void decode_data() {
        QTest::addColumn<uint32_t>("flags");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<Placed>>("placed");
        QTest::addColumn<QStringList>("shows");

        // Each device with its last byte the payload's last, and one byte
        // further out: then it is not reported at all.
        for (const DeviceCase &d : devices()) {
            // Solar at 20 fills T(20) to T(22), so n = 21 makes T(22) the last payload byte; with
            // n = 20 the checksum lies there, and the device must vanish as a whole, the
            // fresh-water number and the bus form included.
            const int n = d.at + 2 - 1; // T(n + 1) is the last payload byte
            QTest::addRow("%s, last byte inside", d.name) << d.bit << n << QList<Placed>{{d.at, d.bytes}} << d.shows;
            QTest::addRow("%s, last byte outside", d.name)
                << d.bit << n - 1 << QList<Placed>{{d.at, d.bytes}} << QStringList();
        }

        const QList<Placed> three = {{6, dotted(1, 2, 3)}, {9, dotted(1, 1, 7)}, {12, dotted(1, 5, 0)}};
        QTest::newRow("three modules: the lowest, their list in order")
            << 0x700u << 40 << three
            << QStringList{"ext >=V1.01.7 (3)",
                           "ext hint 0x0E: V1.02.3 (Holzkessel)\n0x12: V1.01.7 (Heizkreis 3)\n"
                           "0x13: V1.05.0 (Schwimmbad)\n"};
        // Both carry 102, so the build decides: 3 is below 5.
        QTest::newRow("same version, the lower build")
            << 0x4100u << 40 << QList<Placed>{{6, dotted(1, 2, 5)}, {30, dotted(1, 2, 3)}}
            << QStringList{"ext >=V1.02.3 (2)", "ext hint 0x0E: V1.02.5 (Holzkessel)\n0x16: V1.02.3 (KAS + SI)\n"};
        // A decoder taking version 0 for "nothing found yet" would let 0.00.1 replace it and
        // report the wrong minimum.
        QTest::newRow("the first module is the lowest until a lower one comes")
            << 0x30000u << 40 << QList<Placed>{{6, dotted(0, 0, 0)}, {9, dotted(0, 0, 1)}}
            << QStringList{"ext2 >=V0.00.0 (2)", "ext2 hint 0x0E: V0.00.0 (Holzkessel)\n0x12: V0.00.1 (Heizkreis 3)\n"};
        QTest::newRow("Rev. 2 with module 0x17")
            << 0x810000u << 40 << QList<Placed>{{6, dotted(2, 0, 0)}, {37, dotted(1, 9, 9)}}
            << QStringList{"ext2 >=V1.09.9 (2)", "ext2 hint 0x0E: V2.00.0 (Holzkessel)\n0x17: V1.09.9 (Kaskade 3/4)\n"};
        // T(37) is still payload here, T(38) is the checksum and T(39) stale, so a device with
        // just its first byte inside does not count and the caption falls back to the form for one
        // module.
        QTest::newRow("module 0x17 in an answer of 36: checksum and a stale byte, not a version")
            << 0x810000u << 36 << QList<Placed>{{6, dotted(2, 0, 0)}, {37, dotted(1, 9, 9)}}
            << QStringList{"ext2 V2.00.0"};
        QTest::newRow("module 0x17 in an answer of 37: its checksum, not a version")
            << 0x810000u << 37 << QList<Placed>{{6, dotted(2, 0, 0)}, {37, dotted(1, 9, 9)}}
            << QStringList{"ext2 V2.00.0"};
        QTest::newRow("both series side by side")
            << 0x10100u << 40 << QList<Placed>{{6, dotted(1, 1, 1)}}
            << QStringList{"ext V1.01.1", "ext2 V1.01.1"};
        QTest::newRow("connection module reporting zeros: not there")
            << 0x2000u << 40 << QList<Placed>{{26, v3(0, 0, 0)}} << QStringList();
        QTest::newRow("connection module, both forms set: FU BUS")
            << 0x3000u << 40 << QList<Placed>{{26, dotted(1, 0, 0)}} << QStringList{"lixl V1.00.0", "FU BUS"};
        QTest::newRow("no flag: nothing, whatever the bytes")
            << 0u << 40 << QList<Placed>{{6, dotted(1, 0, 0)}, {20, v3(1, 2, 3)}, {34, v3(1, 1, 1)}} << QStringList();
        // Bits 0x100 and 0x4000 give ext two modules; 0x10000, 0x8000 and 0x800000 give ext2
        // three.
        QTest::newRow("every device at once")
            << 0x181D91Cu << 40
            << QList<Placed>{{6, dotted(1, 0, 0)}, {17, dotted(1, 1, 0)}, {20, v3(1, 2, 3)}, {23, v3(1, 9, 5)},
                             {26, dotted(1, 3, 0)}, {30, dotted(1, 4, 0)}, {34, dotted(1, 5, 0)}, {37, dotted(1, 6, 0)}}
            << QStringList{"solar V1.23", "solar2 V1.23", "frescado2 V1.95", "gate V1.01.0", "lixl V1.03.0",
                           "kopp V1.05.0", "fwrVersion 195", "ext >=V1.00.0 (2)",
                           "ext hint 0x0E: V1.00.0 (Holzkessel)\n0x16: V1.04.0 (KAS + SI)\n", "ext2 >=V1.00.0 (3)",
                           "ext2 hint 0x0E: V1.00.0 (Holzkessel)\n0x16: V1.04.0 (KAS + SI)\n0x17: V1.06.0 (Kaskade 3/4)\n",
                           "FU BUS"};
    }
    void decode() {
        QFETCH(uint32_t, flags);
        QFETCH(int, n);
        QFETCH(QList<Placed>, placed);
        QFETCH(QStringList, shows);
        const QByteArray buffer = answer(flags, n, placed);
        // Code, n and checksum add 3 to the payload; the four stale bytes are left out of the
        // length, though they are in the buffer.
        const int length = n + 3;
        QCOMPARE(describe(update::DecodeModuleVersions(flags, testbytes::Data(buffer), length)), shows);
    }

    void connectionModuleCaption() {
        QCOMPARE(update::ConnectionModuleCaption(true), QStringLiteral("FU BUS :"));
        QCOMPARE(update::ConnectionModuleCaption(false), QStringLiteral("Lind. Modul XL II :"));
    }
};

QTEST_GUILESS_MAIN(TestModuleVersions)
#include "test_moduleversions.moc"
