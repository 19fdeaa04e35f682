// The bus monitor's logic: load statistics, line text and the log file bytes.
#include "link/busmonitor.h"
#include "support/alarmanswer.h"
#include "support/filemode.h"
#include "support/testenv.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// `count` telegrams of `bytes` bytes, `gap` ms apart; count 0 shows the window
// again (the statistics restart with the next telegram).
struct Segment {
    int count;
    uint32_t gap;
    uint32_t bytes;
};
constexpr Segment kShowAgain{0, 0, 0};

QByteArray readAll(const QString &fileName) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

const QDateTime kNow(QDate(2024, 1, 2), QTime(3, 4, 5));
const QByteArray kHeader("\r\r\n\r\r\nBus-Monitor 2024-01-02 03:04:05\r\r\n\r\r\n");

} // namespace

Q_DECLARE_METATYPE(QList<Segment>)

class TestBusMonitor : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // Telegram 1 after a show only restarts; 2 to 33 fill the ring; figures
    // come from the 34th on and never while no time has passed.
    void loadFigures_data() {
        QTest::addColumn<QList<Segment>>("segments");
        QTest::addColumn<int>("first"); // number of the first telegram with figures, 0: none
        QTest::addColumn<int>("last");  // number of the last telegram with figures
        QTest::addColumn<qulonglong>("maximum");
        QTest::addColumn<qulonglong>("average");
        QTest::addColumn<qulonglong>("current");

        QTest::newRow("33 telegrams only fill the ring") << QList<Segment>{{32, 10, 13}} << 0 << 0 << 0ull << 0ull << 0ull;
        QTest::newRow("13 bytes 10 ms apart, 34th telegram")
            << QList<Segment>{{33, 10, 13}} << 34 << 34 << 135ull << 135ull << 135ull;
        QTest::newRow("a gap above 65535 ms does not wrap")
            << QList<Segment>{{31, 10, 258}, {1, 65546, 258}, {1, 10, 258}} << 34 << 34 << 13ull << 13ull << 13ull;
        QTest::newRow("load above 255 %")
            << QList<Segment>{{33, 1, 258}} << 34 << 34 << 26832ull << 26832ull << 26832ull;
        QTest::newRow("the maximum outlives a quieter bus")
            << QList<Segment>{{33, 1, 258}, {32, 10, 13}} << 34 << 66 << 26832ull << 2630ull << 135ull;
        QTest::newRow("no time passes") << QList<Segment>{{40, 0, 13}} << 0 << 0 << 0ull << 0ull << 0ull;
        QTest::newRow("a ring of 0 ms leaves the last figures")
            << QList<Segment>{{33, 10, 13}, {32, 0, 13}} << 34 << 65 << 4326ull << 262ull << 4326ull;
        QTest::newRow("showing again restarts the totals, not the maximum")
            << QList<Segment>{{33, 1, 258}, kShowAgain, {33, 10, 13}} << 34 << 68 << 26832ull << 135ull << 135ull;
    }
    void loadFigures() {
        QFETCH(QList<Segment>, segments);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(qulonglong, maximum);
        QFETCH(qulonglong, average);
        QFETCH(qulonglong, current);

        BusLoad load;
        load.RequestRestart();
        uint32_t t = 5000;
        int number = 1;
        auto restart = [&] {
            const auto counted = load.Count(t, 13);
            QVERIFY(!counted.figures);
            QCOMPARE(counted.gap, 0u);
        };
        restart();
        int seenFirst = 0, seenLast = 0;
        LoadFigures figures;
        for (const Segment &s : segments) {
            if (s.count == 0) {
                load.RequestRestart();
                ++number;
                restart();
                continue;
            }
            for (int i = 0; i < s.count; ++i) {
                t += s.gap;
                ++number;
                const auto counted = load.Count(t, s.bytes);
                QCOMPARE(counted.gap, s.gap);
                if (counted.figures) {
                    if (!seenFirst)
                        seenFirst = number;
                    seenLast = number;
                    figures = *counted.figures;
                }
            }
        }
        QCOMPARE(seenFirst, first);
        QCOMPARE(seenLast, last);
        QCOMPARE(figures, (LoadFigures{maximum, average, current}));
    }

    void loadText_data() {
        QTest::addColumn<qulonglong>("maximum");
        QTest::addColumn<qulonglong>("average");
        QTest::addColumn<qulonglong>("current");
        QTest::addColumn<QString>("text");
        QTest::newRow("three digits") << 135ull << 135ull << 135ull
                                      << "Bus-Auslastung maximal: 135%, durchschnittlich: 135%, aktuell: 135%";
        QTest::newRow("padded to three, wider when larger")
            << 26832ull << 5ull << 0ull << "Bus-Auslastung maximal: 26832%, durchschnittlich:   5%, aktuell:   0%";
    }
    void loadText() {
        QFETCH(qulonglong, maximum);
        QFETCH(qulonglong, average);
        QFETCH(qulonglong, current);
        QFETCH(QString, text);
        QCOMPARE(BusLoadText({maximum, average, current}), text);
    }

    // A translated text with placeholders this formatter does not take, or
    // more placeholders than values, shows them as written.
    void formatterLeavesStrangePlaceholders() {
        QCOMPARE(FormatUnsigned(QStringLiteral("%s %3u %d %u %"), {7}), QStringLiteral("%s   7 %d %u %"));
    }

    void lineText_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<uint>("t");
        QTest::addColumn<uint>("gap");
        QTest::addColumn<QByteArray>("telegram");
        QTest::addColumn<QString>("line");

        QTest::newRow("time 0, checksum not shown")
            << QTime(12, 34) << 0u << 0u << QByteArray("\x0A\x01\x08\xED", 4) << "12:34 0:00:000 - 0.000: 0A 01 08 ";
        QTest::newRow("largest fields") << QTime(23, 59, 59) << 599999u << 9999u << QByteArray("\xFD\x00\x03", 3)
                                        << "23:59 9:59:999 - 9.999: FD 00 ";
        QTest::newRow("minutes and gap seconds count mod 10")
            << QTime(0, 5) << 661001u << 10042u << QByteArray("\xFD\x00\x03", 3) << "00:05 1:01:001 - 0.042: FD 00 ";
        QTest::newRow("highest tick, gap above 65535 ms")
            << QTime(7, 8) << 4294967295u << 66770u << QByteArray("\x24\x01\xD0\x0B", 4)
            << "07:08 2:47:295 - 6.770: 24 01 D0 ";
    }
    void lineText() {
        QFETCH(QTime, now);
        QFETCH(uint, t);
        QFETCH(uint, gap);
        QFETCH(QByteArray, telegram);
        QFETCH(QString, line);
        const QString text = FormatMonitorLine(QDateTime(QDate(2024, 1, 2), now), t, gap,
                                               reinterpret_cast<const uint8_t *>(telegram.constData()), telegram.size());
        QCOMPARE(text, line);
        QCOMPARE(text.indexOf(QStringLiteral(": ")) + 2, 24);
    }

    // Code, length and payload up to 132 bytes in all.
    void longTelegram_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("shown");
        QTest::newRow("n 129: all 131") << 129 << 131;
        QTest::newRow("n 130: all 132") << 130 << 132;
        QTest::newRow("n 131: 132 of 133") << 131 << 132;
        QTest::newRow("n 255: 132 of 257") << 255 << 132;
    }
    void longTelegram() {
        QFETCH(int, n);
        QFETCH(int, shown);
        QByteArray telegram(n + 3, '\0');
        telegram[0] = char(0xFD);
        telegram[1] = char(n);
        for (int i = 2; i < n + 3; ++i)
            telegram[i] = char(i * 7);
        const QString line = FormatMonitorLine(kNow, 0, 0, reinterpret_cast<const uint8_t *>(telegram.constData()),
                                               telegram.size());
        QCOMPARE(line.size(), 24 + 3 * shown);
        QCOMPARE(line.right(3), QStringLiteral("%1 ").arg(uint8_t((shown - 1) * 7), 2, 16, QLatin1Char('0')).toUpper());
    }

    // The SIM PIN of an alarm record answer is never shown; every other
    // byte, and the same bytes in any other telegram, are.
    void alarmAnswerHidesPin_data() {
        QTest::addColumn<QByteArray>("telegram");
        QTest::addColumn<bool>("pinHidden");
        using alarmanswer::Answer;
        using alarmanswer::Record;
        QTest::newRow("the record answer") << Answer("4711") << true;
        QTest::newRow("an answer cut short inside the PIN") << Answer("4711", 79) << true;
        QTest::newRow("an answer that ends before the PIN") << Answer("4711", 60) << true;
        QTest::newRow("another logger command's answer")
            << testbytes::Telegram(0x0A, QByteArray(1, 0x11) + Record("4711")) << false;
        QTest::newRow("a controller's answer with 11 at T2")
            << testbytes::Telegram(0xFA, QByteArray(1, 0x0B) + Record("4711")) << false;
    }
    void alarmAnswerHidesPin() {
        QFETCH(QByteArray, telegram);
        QFETCH(bool, pinHidden);
        const QString line = FormatMonitorLine(kNow, 0, 0, testbytes::Data(telegram), int(telegram.size()));
        QCOMPARE(line, QStringLiteral("03:04 0:00:000 - 0.000: ") + alarmanswer::LineBytes(telegram, pinHidden));
        QCOMPARE(line.contains(QStringLiteral("34 37 31 31")), !pinHidden && telegram.size() > 84);
    }

    // The log records the user's traffic: for its owner only, also when a
    // file readable by everyone was there before (its lines are kept).
    void logIsOwnerOnly_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("a new file") << false;
        QTest::newRow("a file readable by everyone") << true;
    }
    void logIsOwnerOnly() {
#ifndef Q_OS_UNIX
        QSKIP("file modes are POSIX");
#else
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("templog.txt"));
        if (existing) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("before\r\n");
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        MonitorLog log(name, [] { return kNow; });
        log.OpenLogFile();
        QVERIFY(log.isOpen());
        log.Flush();
        QCOMPARE(FileMode(name), 0600);
        QCOMPARE(readAll(name), (existing ? QByteArray("before\r\n") : QByteArray()) + kHeader);
#endif
    }

    // Each step on a fresh log; the file is compared byte for byte ("H" the
    // header, "L" a line).
    void logSteps_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("open");
        QTest::newRow("open writes a header") << "open" << "H" << true;
        QTest::newRow("opening twice keeps one header") << "open open" << "H" << true;
        QTest::newRow("every line ends in CR CR LF") << "open write write" << "H L L" << true;
        QTest::newRow("stop, clear, start") << "open write close restart open" << "H" << true;
        QTest::newRow("restart while open") << "open write restart" << "H" << true;
        QTest::newRow("restart while closed only deletes") << "open write close restart" << "absent" << false;
        QTest::newRow("closing twice") << "open close close" << "H" << false;
        QTest::newRow("reopening appends a header") << "open write close open write" << "H L H L" << true;
        QTest::newRow("a closed log takes no lines") << "open close write" << "H" << false;
    }
    void logSteps() {
        QFETCH(QString, steps);
        QFETCH(QString, content);
        QFETCH(bool, open);
        QTemporaryDir dir;
        MonitorLog log(dir.filePath(QStringLiteral("templog.txt")), [] { return kNow; });
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("open"))
                log.OpenLogFile();
            else if (step == QLatin1String("write"))
                log.WriteLogLine(QStringLiteral("12:00 0:00:000 - 0.000: 0A 01 08 "));
            else if (step == QLatin1String("close"))
                log.CloseLogFile();
            else if (step == QLatin1String("restart"))
                log.RestartLogFile();
        }
        QCOMPARE(log.isOpen(), open);
        log.Flush();
        QByteArray expected;
        if (content == QLatin1String("absent")) {
            expected = "<absent>";
        } else {
            for (const QString &part : content.split(QLatin1Char(' ')))
                expected += part == QLatin1String("H") ? kHeader : QByteArray("12:00 0:00:000 - 0.000: 0A 01 08 \r\r\n");
        }
        QCOMPARE(readAll(log.fileName()), expected);
    }

    void logThatCannotBeOpened() {
        QTemporaryDir dir;
        MonitorLog log(dir.filePath(QStringLiteral("missing/templog.txt")), [] { return kNow; });
        log.OpenLogFile();
        QVERIFY(!log.isOpen());
        log.WriteLogLine(QStringLiteral("x"));
        QVERIFY(!log.SaveCopy(dir.filePath(QStringLiteral("copy.txt"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("copy.txt"))));
    }
};

QTEST_GUILESS_MAIN(TestBusMonitor)
#include "test_busmonitor.moc"
