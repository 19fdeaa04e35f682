// The fresh-water error report's entries as text, against a hand-made
// entry whose fields are all told apart: entry 0 and a later entry, the
// empty one, an unmarked one, one shorter than its 55 bytes, a divisor of
// 0, a range code beyond the table, no commissioning, an unknown mode,
// minutes past a day; numbers with a point under a German locale.
#include "mainwindow/fresh/fresherrorreport.h"
#include "platform/numbers.h"
#include "support/testenv.h"

#include <QtTest>

namespace {

QByteArray entry() {
    return QByteArray::fromHex("47"          // 'G'
                               "05dc" "223e" // 1500 minutes, day 8766 (1 January 2024)
                               "02" "07"     // Hand, fault code 7
                               "01c7" "ff05" "ff06" // TWW 45,5, TKW -25,1, TSP -25,0
                               "007b" "fffb" "01"   // VKW 12,3, VSP -0,5, circulation on
                               "0258" "0003" "028a" "0002" // Twwsoll, divisor, TSpsoll, dividend
                               "04d2" "00fa" "0055" "00a0" // Delta, Vsp Inb, hist Tkw min, max
                               "78" "50" "012c"             // hist Vkorr max 120, min 80, Vspsp
                               "0f" "0c" "01" "07"           // Vkw min, Tkühl, ranges 1 and 7
                               "0190" "0005" "03e7"          // Vsp max, Vzi max, Vzapf max
                               "01" "17" "04"                // version 1.23, four faults
                               "1f40" "0b8b");               // commissioned day 8000 + 2955 minutes
}

QByteArray patched(QByteArray e, int at, const QByteArray &hex) {
    const QByteArray b = QByteArray::fromHex(hex);
    e.replace(at, b.size(), b);
    return e;
}

const QString kHead0 = QStringLiteral("Fehlerspeicher Nr.\t0\n"
                                      "02.01.2024 01:00\n"
                                      "Version = \t1.23\n"
                                      "Inbetriebnahme = \t28.11.2021 01:15\n"
                                      "Anzahl Störungen = \t4\n"
                                      "\n");
const QString kHead3 = QStringLiteral("Fehlerspeicher Nr.\t3\n"
                                      "02.01.2024 01:00\n"
                                      "Störcode =\t7\n");
const QString kBody = QStringLiteral("Betriebsart = \tHand\n"
                                     "\n"
                                     "TWW = \t45.5 °C\n"
                                     "TKW = \t--.- °C\n"
                                     "TSP = \t-25.0 °C\n"
                                     "VKW = \t12.3 l/min\n"
                                     "VSP = \t-0.5 l/min\n"
                                     "WW-Zirkulation = \tEin\n"
                                     "\n"
                                     "Twwsoll = \t60.0 °C\n"
                                     "TSpsoll = \t65.0 °C\n"
                                     "Vspkorr = \t66.7 %\n"
                                     "Delta = \t12.3\n"
                                     "\n"
                                     "Vsp Inb = \t25.0 l/min\n"
                                     "Hist Tkw min = \t8.5 °C\n"
                                     "Hist Tkw max = \t16.0 °C\n"
                                     "Hist Vkorr min = \t80 %\n"
                                     "Hist Vkorr max = \t120 %\n"
                                     "Hist Vspsp = \t30.0 l/min\n"
                                     "\n"
                                     "Vkw min = \t1.5 l/min\n"
                                     "Tkühl = \t12 s\n"
                                     "Vkw Bereich = \t40 l/min\n"
                                     "VSp Bereich = \t300 l/min\n"
                                     "Vsp max = \t40.0 l/min\n"
                                     "Vzi max = \t0.5 l/min\n"
                                     "Vzapf max = \t99.9 l/min\n"
                                     "\n\n\n\n\n\n\n\n\n\n");

QString replaced(QString text, const QString &from, const QString &to) {
    Q_ASSERT(text.contains(from));
    return text.replace(from, to);
}

} // namespace

class TestFreshReport : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    void entries_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("entry 0") << entry() << 0 << kHead0 + kBody;
        QTest::newRow("entry 3") << entry() << 3 << kHead3 + kBody;
        QTest::newRow("empty") << patched(entry(), 5, "ff") << 2
                               << QStringLiteral("Fehlerspeicher Nr.\t2\n- leer -\n\n\n\n\n");
        QTest::newRow("not marked") << patched(entry(), 0, "46") << 1 << QString();
        QTest::newRow("short") << entry().left(54) << 1 << QString();
        QTest::newRow("longer") << entry() + QByteArray::fromHex("9999") << 3 << kHead3 + kBody;
        QTest::newRow("divisor 0") << patched(entry(), 20, "0000") << 3
                                   << kHead3 + replaced(kBody, "Vspkorr = \t66.7 %", "Vspkorr = \t100.0 %");
        QTest::newRow("range 0 and 2") << patched(entry(), 40, "0002") << 3
                                       << kHead3 + replaced(replaced(kBody, "Vkw Bereich = \t40", "Vkw Bereich = \t20"),
                                                            "VSp Bereich = \t300", "VSp Bereich = \t100");
        QTest::newRow("no commissioning")
            << patched(entry(), 51, "0000") << 0
            << replaced(kHead0, "28.11.2021 01:15", "Nicht durchgeführt") + kBody;
        QTest::newRow("mode unknown") << patched(entry(), 5, "04") << 3
                                      << kHead3 + replaced(kBody, "\tHand", "\tUnbekannt");
        QTest::newRow("Auto, Aus, circulation off")
            << patched(patched(entry(), 5, "01"), 17, "00") << 3
            << kHead3 + replaced(replaced(kBody, "\tHand", "\tAus"), "\tEin", "\tAus");
        QTest::newRow("at midnight, day 0") << patched(entry(), 1, "00000000") << 3
                                            << replaced(kHead3, "02.01.2024 01:00", "01.01.2000 00:00") + kBody;
        QTest::newRow("-250 and 0") << patched(patched(entry(), 9, "ff06"), 7, "0000") << 3
                                    << kHead3 + replaced(replaced(kBody, "TKW = \t--.-", "TKW = \t-25.0"),
                                                         "TWW = \t45.5", "TWW = \t0.0");
    }
    void entries() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, index);
        QFETCH(QString, text);
        const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
        QCOMPARE(FwrErrorEntryText(std::span<const uint8_t>(data, size_t(bytes.size())), index), text);
    }

    void flowRange() {
        for (const auto &[code, range] : {std::pair{0, 20}, {1, 40}, {2, 100}, {3, 300}, {7, 300}, {255, 300}})
            QCOMPARE(FwrFlowRange(code), range);
    }
};

QTEST_GUILESS_MAIN(TestFreshReport)
#include "test_freshreport.moc"
