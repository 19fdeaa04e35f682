// The Comfort text tables and the pellet stove's mode text.
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/livevalues.h"
#include "platform/numbers.h"
#include "support/testenv.h"

#include <QtTest>

// Covers what the Comfort window draws on without opening it: the stove's mode text, the entries
// of the text tables, and the limits within which LiveTelegram hands out fields.
class TestComfortTexts : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // Runs once before all tests. With a comma set as the decimal separator, expected texts such
    // as "12.5 kW" prove that the mode text keeps its point whatever the setting.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    // The modes sit at the edges of the groups that share a text, with neighbours such as 9, 11
    // and 77 that belong to none. A moved group border therefore turns a row red.
    void pelletModeText_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The value 99 must not appear in the text: standby ignores it, as do the off, plain
        // run-on and on modes.
        QTest::newRow("standby") << 10 << 99 << "Standby";
        QTest::newRow("off 12") << 12 << 0 << "Aus";
        QTest::newRow("off 13") << 13 << 0 << "Aus";
        QTest::newRow("off 15") << 15 << 0 << "Aus";
        QTest::newRow("run-on 20") << 20 << 0 << "Nachlauf";
        QTest::newRow("run-on 25") << 25 << 0 << "Nachlauf";
        QTest::newRow("run-on 26") << 26 << 0 << "Nachlauf";
        QTest::newRow("run-on start") << 27 << 5 << "Nachl.Start 5 min";
        QTest::newRow("run-on start negative") << 27 << -3 << "Nachl.Start -3 min";
        QTest::newRow("run-on cleaning") << 29 << 0 << "Nachl.Reinig. 0 min";
        QTest::newRow("on 30") << 30 << 0 << "Ein";
        QTest::newRow("on 31") << 31 << 0 << "Ein";
        QTest::newRow("on 40") << 40 << 0 << "Ein";
        QTest::newRow("on 45") << 45 << 0 << "Ein";
        QTest::newRow("cleaning") << 50 << 30 << "Reinig. 30 sec";
        QTest::newRow("heating up 60") << 60 << 12 << "Anheizen 12 min";
        QTest::newRow("heating up 65") << 65 << 1 << "Anheizen 1 min";
        // In the heating modes the value counts tenths of a kilowatt, so 125 reads 12.5; in the
        // other modes with a number it is printed whole.
        QTest::newRow("heating 70") << 70 << 125 << "Heizen 12.5 kW";
        QTest::newRow("heating 72") << 72 << 153 << "Heizen 15.3 kW";
        QTest::newRow("heating 75 zero") << 75 << 0 << "Heizen 0.0 kW";
        // A value between -9 and -1 has a whole part of 0, which carries no sign. Expecting -0.5
        // makes sure that the minus is not lost when the tenths are split off.
        QTest::newRow("heating 76 negative") << 76 << -5 << "Heizen -0.5 kW";
        QTest::newRow("unknown 9") << 9 << 0 << "unbekannt 9";
        QTest::newRow("unknown 11") << 11 << 0 << "unbekannt 11";
        QTest::newRow("unknown 77") << 77 << 0 << "unbekannt 77";
        QTest::newRow("unknown 0") << 0 << 0 << "unbekannt 0";
        QTest::newRow("unknown negative") << -1 << 0 << "unbekannt -1";
        // The lowest 16-bit number, the hardest case for code that negates or takes an absolute
        // value. The columns hold int, and the cast to int16_t in pelletModeText() leaves it
        // unchanged.
        QTest::newRow("unknown lowest") << -32768 << 0 << "unbekannt -32768";
    }
    void pelletModeText() {
        QFETCH(int, mode);
        QFETCH(int, value);
        QTEST(PelletModeText(int16_t(mode), int16_t(value)), "text");
    }

    void tables() {
        // Many of these indexes are the highest the window accepts, such as 32 for modes, 23 for
        // circuit states and 13 for the boiler. An entry lost or added earlier in a table shifts
        // them and fails here.
        const ComfortTextTables &t = ComfortTables();
        QCOMPARE(t.ComfortModeTexts[0], QStringLiteral("Auto1"));
        QCOMPARE(t.ComfortModeTexts[17], QStringLiteral("Deaktiviert"));
        QCOMPARE(t.ComfortModeTexts[22], QString::fromUtf8("Ökologie"));
        QCOMPARE(t.ComfortModeTexts[32], QStringLiteral("Deaktiviert"));
        QCOMPARE(t.SwitchLevelTexts[0], QString());
        QCOMPARE(t.SwitchLevelTexts[3], QStringLiteral("Gesperrt"));
        QCOMPARE(t.CircuitStateTexts[18], QString::fromUtf8("Kühlbetrieb"));
        QCOMPARE(t.CircuitStateTexts[23], QStringLiteral("Heizbetrieb"));
        QCOMPARE(t.PelletStateTexts[8], QStringLiteral("unbekannt"));
        QCOMPARE(t.BoilerStateTexts[13], QString::fromUtf8("Startverzögerung"));
        QCOMPARE(t.StoreStateTexts[5], QStringLiteral("Puffer/Kessel zu warm"));
        QCOMPARE(t.StoveMessageTexts[7], QStringLiteral("Kein RS485 Bus"));
        QCOMPARE(t.PoolModeTexts[4], QString::fromUtf8("Erhöht"));
        QCOMPARE(t.ProgramTexts[5], QStringLiteral("Dauernd Gesperrt"));
        QCOMPARE(t.PelletPlantModeTexts[1], QStringLiteral("1.Kessel nur WW"));
        QCOMPARE(t.WoodBoilerStateTexts[6], QStringLiteral("Anschieben"));
        QCOMPARE(t.CirculationStateTexts[5], QStringLiteral("Ein"));
        QCOMPARE(t.ComfortLevelTexts[3], QStringLiteral("Absenken"));
    }

    // Fields exist only inside the payload, also when the length byte claims more.
    void reader_data() {
        // Field Tk is the byte at offset k: offset 0 holds 0xFC, offset 1 the length n, and the
        // payload runs from T2 to T(n+1). The 0x99 stands behind the payload and must not be
        // readable as a field.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("hasT5");
        QTest::addColumn<bool>("hasT4T5");
        QTest::newRow("n 3: T2..T4") << QByteArray("\xFC\x03\x0C\x01\x10\x99", 6) << 3 << false << false;
        QTest::newRow("n 4: T2..T5") << QByteArray("\xFC\x04\x0C\x01\x10\x20\x99", 7) << 4 << true << true;
        // Six bytes less the two in front leave four, so n() must give 4 and not the claimed 9.
        QTest::newRow("claims 9, holds 4") << QByteArray("\xFC\x09\x0C\x01\x10\x20", 6) << 4 << true << true;
        // The explicit size matters: the data contain a zero byte, at which a QByteArray made from
        // the bare literal would end.
        QTest::newRow("empty") << QByteArray("\xFC\x00\x99", 3) << 0 << false << false;
    }
    void reader() {
        QFETCH(QByteArray, bytes);
        const LiveTelegram t(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
        QTEST(t.n(), "n");
        QTEST(t.u8(5).has_value(), "hasT5");
        // A 16-bit field needs both of its bytes. With n = 3, T4 is there but T5 is not, so the
        // whole field is empty.
        QTEST(t.s16(4).has_value(), "hasT4T5");
        QVERIFY(!t.u8(1).has_value()); // the length byte is no field
    }
};

QTEST_GUILESS_MAIN(TestComfortTexts)
#include "test_comforttexts.moc"
