// The fresh-water page's entries: the clock for every minute of a day (the
// integers typed, never a day fraction cut) and a few dates, the refused
// texts; contrast, pump power and hardware texts; the serial field; the
// heat counters as the page shows them; what the generation shows.
#include "mainwindow/fresh/freshpagerules.h"
#include "platform/numbers.h"
#include "support/testenv.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<uint8_t>)

class TestFreshRules : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    void everyMinuteOfADay() {
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const QString time = QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0'))
                                     .arg(minute % 60, 2, 10, QLatin1Char('0'));
            const auto clock = freshpage::FreshClockOf(time, QStringLiteral("15.06.24"));
            QVERIFY2(std::holds_alternative<ControllerClock>(clock), qPrintable(time));
            QCOMPARE(std::get<ControllerClock>(clock), (ControllerClock{uint16_t(8932), uint16_t(minute)}));
        }
    }

    void dates_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("days");
        QTest::newRow("base") << "01.01.00" << 0;
        QTest::newRow("leap day") << "29.02.24" << 8825;
        QTest::newRow("end of a year") << "31.12.99" << 36524;
        QTest::newRow("16:45's day") << "01.03.18" << 6634;
    }
    void dates() {
        QFETCH(QString, date);
        QFETCH(int, days);
        const auto clock = freshpage::FreshClockOf(QStringLiteral("16:45"), date);
        QVERIFY(std::holds_alternative<ControllerClock>(clock));
        QCOMPARE(std::get<ControllerClock>(clock), (ControllerClock{uint16_t(days), uint16_t(16 * 60 + 45)}));
    }

    void refused_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("7:30") << "7:30" << "01.01.18" << "Uhrzeit bitte im Format hh:mm";
        QTest::newRow("7.30") << "07.30" << "01.01.18" << "Uhrzeit bitte im Format hh:mm";
        QTest::newRow("1.1.18") << "07:30" << "1.1.18" << "Datum bitte im Format tt.mm.yy";
        QTest::newRow("both") << "7:30" << "1.1.18" << "Uhrzeit bitte im Format hh:mm";
        QTest::newRow("31.02.24") << "07:30" << "31.02.24" << "Ungültiger Wert für Datum";
        QTest::newRow("month 13") << "07:30" << "01.13.24" << "Ungültiger Wert für Datum";
        QTest::newRow("24:00") << "24:00" << "01.01.24" << "Ungültiger Wert für Uhrzeit";
        QTest::newRow("12:60") << "12:60" << "01.01.24" << "Ungültiger Wert für Uhrzeit";
        QTest::newRow("letters") << "ab:cd" << "01.01.24" << "Ungültiger Wert für Uhrzeit";
    }
    void refused() {
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, message);
        const auto clock = freshpage::FreshClockOf(time, date);
        QVERIFY(std::holds_alternative<QString>(clock));
        QCOMPARE(std::get<QString>(clock), message);
    }

    void percent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<uint8_t>>("value");
        QTest::newRow("100") << "100" << std::optional<uint8_t>(100);
        QTest::newRow("250 as 100") << "250" << std::optional<uint8_t>(100);
        QTest::newRow("0") << "0" << std::optional<uint8_t>(0);
        QTest::newRow("-5 as 0") << "-5" << std::optional<uint8_t>(0);
        QTest::newRow("abc") << "abc" << std::optional<uint8_t>();
        QTest::newRow("empty") << "" << std::optional<uint8_t>();
        QTest::newRow("5,5") << "5,5" << std::optional<uint8_t>();
    }
    void percent() {
        QFETCH(QString, text);
        QFETCH(std::optional<uint8_t>, value);
        QCOMPARE(freshpage::PercentOf(text), value);
    }

    void hardwareAndSerial() {
        QCOMPARE(freshpage::HardwareOf(QStringLiteral("120")), std::optional<uint16_t>(120));
        QCOMPARE(freshpage::HardwareOf(QStringLiteral("65535")), std::optional<uint16_t>(65535));
        QCOMPARE(freshpage::HardwareOf(QStringLiteral("65536")), std::optional<uint16_t>());
        QCOMPARE(freshpage::HardwareOf(QStringLiteral("-1")), std::optional<uint16_t>());
        QCOMPARE(freshpage::HardwareOf(QStringLiteral("1x")), std::optional<uint16_t>());
        const auto serial = freshpage::SerialOf(QStringLiteral("123-4567"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(serial.data()), 11), QByteArray("123-4567\0\0\0", 11));
        const auto full = freshpage::SerialOf(QStringLiteral("123-45678901"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(full.data()), 11), QByteArray("123-4567890"));
    }

    void counters_data() {
        QTest::addColumn<quint32>("hotWater");
        QTest::addColumn<quint32>("total");
        QTest::addColumn<QString>("shownHotWater");
        QTest::addColumn<QString>("shownCirculation");
        QTest::newRow("fractions cut") << 36000u * 12 + 35999 << 36000u * 20 + 1 << "12" << "7";
        QTest::newRow("total below") << 36000u * 5 << 36000u * 4 << "5" << "0";
        QTest::newRow("total equal") << 36000u * 5 << 36000u * 5 << "5" << "0";
        QTest::newRow("above 99999") << 36000u * 100000 << 36000u * 100001 << "100000" << "1";
    }
    void counters() {
        QFETCH(quint32, hotWater);
        QFETCH(quint32, total);
        FreshSettings image;
        image.putU32(fwr::HeatHotWater, hotWater);
        image.putU32(fwr::HeatTotal, total);
        const freshpage::CounterTexts shown = freshpage::CounterTextsOf(image);
        QTEST(shown.hotWater, "shownHotWater");
        QTEST(shown.circulation, "shownCirculation");
    }

    void visibility() {
        for (const auto &[version, level, first, errors] :
             {std::tuple{0, true, true, true}, {189, true, true, true}, {189, false, true, false},
              {190, true, false, false}, {250, true, false, false}}) {
            const freshpage::Visibility v = freshpage::VisibilityOf(uint16_t(version), level);
            QCOMPARE(v.firstGeneration, first);
            QCOMPARE(v.hotWaterOff, !first);
            QCOMPARE(v.errorMemory, errors);
        }
    }
};

QTEST_GUILESS_MAIN(TestFreshRules)
#include "test_freshrules.moc"
