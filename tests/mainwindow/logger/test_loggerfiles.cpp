// The logger's [KelvoLogging] and [KelvoAlarm] files: exact bytes written,
// and what a load takes from files written by hand (line ends, comments, the
// section's end, keys that begin alike, broken selection lines).
#include "mainwindow/logger/loggerfiles.h"
#include "support/testenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace logger;

namespace {
// Written as -1 in the "Sel=" line and held as 255. With date, time and the 95 offered channels
// these 18 make up all 115.
const QSet<int> kNeverOffered{30, 32, 40, 42, 44, 51, 52, 54, 55, 56, 57, 58, 59, 68, 77, 79, 88, 90};

// A logging page with two trigger lines, one alarm line, and channels 2 and
// 41 (two words) recorded.
LoggingFileValues loggingFixture() {
    LoggingFileValues v;
    v.PreSample = 3;
    v.PostSample = 0;
    v.Trigg = {1, 0, 7, -1};
    v.Cond = {2, -1, 0, -1};
    v.TrigVal = {QStringLiteral("-20"), QString(), QStringLiteral("0"), QString()};
    v.Alarm = {4, 0, 0, 0};
    v.CondA = {0, -1, -1, -1};
    v.AlarmVal = {QStringLiteral("85"), QString(), QString(), QString()};
    for (int c = 0; c < kChannelCount; ++c)
        v.Sel[size_t(c)] = kNeverOffered.contains(c) ? 255 : (c < 2 || c == 2 || c == 41) ? 1 : 0;
    return v;
}
// Builds the line apart from the writer under test by spelling out the rule: 255 becomes -1, 1
// stays 1, all else is 0, and the last value has its ';' too.
QByteArray selLine(const LoggingFileValues &v) {
    QByteArray out = "Sel=";
    for (uint8_t s : v.Sel)
        out += s == 255 ? "-1;" : s == 1 ? "1;" : "0;";
    return out;
}
AlarmFileValues alarmFixture() {
    AlarmFileValues v;
    v.Alarm = {3, 0, 12, 0};
    v.CondA = {2, -1, 1, -1};
    v.AlarmVal = {QStringLiteral("60"), QString(), QStringLiteral("-5"), QString()};
    v.AlarmTel = QStringLiteral("01711234567");
    v.AlarmBez = QString::fromUtf8("Anlage Müller");
    v.AlarmTelE = QStringLiteral("+4930123");
    v.AlarmModem = 2;
    v.Routine = 24;
    v.AlarmInv = true;
    v.AlarmTel2 = QStringLiteral("0160987654");
    return v;
}
} // namespace

class TestLoggerFiles : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;

    // Replaces the same logger.cfg at each call, so a returned path is good only until the next
    // one. The file is closed, and so flushed, when f goes out of scope, before the caller loads
    // it.
    QString file(const QByteArray &bytes) {
        const QString name = dir.filePath(QStringLiteral("logger.cfg"));
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the test file");
        f.write(bytes);
        return name;
    }

private slots:
    // Qt Test runs init() before each test function and each data row, so messages from one row do
    // not count in the next.
    void init() { env.messages.clear(); }

    void loggingFileBytes() {
        const LoggingFileValues v = loggingFixture();
        // Empty texts still get their key, with the blank behind '=' left at the end of the line,
        // and -1 is written like any other number.
        const QByteArray expected = "// Konfigurationsfile System Kelvo \r\n[KelvoLogging]\r\n"
                                    "PreSample= 3\r\nPostSample= 0\r\n"
                                    "Trigg1= 1\r\nTrigg2= 0\r\nTrigg3= 7\r\nTrigg4= -1\r\n"
                                    "Cond1= 2\r\nCond2= -1\r\nCond3= 0\r\nCond4= -1\r\n"
                                    "TrigVal1= -20\r\nTrigVal2= \r\nTrigVal3= 0\r\nTrigVal4= \r\n"
                                    "Alarm1= 4\r\nAlarm2= 0\r\nAlarm3= 0\r\nAlarm4= 0\r\n"
                                    "CondA1= 0\r\nCondA2= -1\r\nCondA3= -1\r\nCondA4= -1\r\n"
                                    "AlarmVal1= 85\r\nAlarmVal2= \r\nAlarmVal3= \r\nAlarmVal4= \r\n" +
                                    selLine(v) + "\r\n";
        QCOMPARE(LoggingFile(v).bytes(), expected);
    }

    void alarmFileBytes() {
        // "Routine=24" is the one key here without a blank after '=', so a reader has to cope with
        // both forms. The order of the keys, with AlarmTel2 last, is checked as well, and the
        // umlaut is the single byte 0xFC.
        const QByteArray expected = "// Konfigurationsfile System Kelvo \r\n[KelvoAlarm]\r\n"
                                    "Alarm1= 3\r\nAlarm2= 0\r\nAlarm3= 12\r\nAlarm4= 0\r\n"
                                    "CondA1= 2\r\nCondA2= -1\r\nCondA3= 1\r\nCondA4= -1\r\n"
                                    "AlarmVal1= 60\r\nAlarmVal2= \r\nAlarmVal3= -5\r\nAlarmVal4= \r\n"
                                    "AlarmTel= 01711234567\r\nAlarmBez= Anlage M\xfcller\r\nAlarmTelE= +4930123\r\n"
                                    "AlarmModem= 2\r\nRoutine=24\r\nAlarmInv= 1\r\nAlarmTel2= 0160987654\r\n";
        QCOMPARE(AlarmFile(alarmFixture()).bytes(), expected);
    }

    // What is written comes back, into values that held something else.
    void roundTrips() {
        const LoggingFileValues logging = loggingFixture();
        LoggingFileValues l;
        // The file holds only 1, 0 and -1 for the channels, so an entry that the load left out
        // would still be 7 and fail the comparison.
        l.Sel.fill(7);
        const FileLoad lr = LoadLoggingFile(file(LoggingFile(logging).bytes()), l);
        QCOMPARE(int(lr.status), int(ConfigReader::Status::Ok));
        // PreSample and PostSample, six groups of four numbered keys, and Sel make 27. Keys with
        // an empty text count as read too.
        QCOMPARE(lr.keys.size(), 2 + 4 * 6 + 1);
        QCOMPARE(l.PreSample, 3);
        QCOMPARE(l.Trigg, logging.Trigg);
        QCOMPARE(l.Cond, logging.Cond);
        QCOMPARE(l.TrigVal, logging.TrigVal);
        QCOMPARE(l.Alarm, logging.Alarm);
        QCOMPARE(l.CondA, logging.CondA);
        QCOMPARE(l.AlarmVal, logging.AlarmVal);
        QCOMPARE(l.Sel, logging.Sel); // -1 back as 255

        const AlarmFileValues alarm = alarmFixture();
        AlarmFileValues a;
        const FileLoad ar = LoadAlarmFile(file(AlarmFile(alarm).bytes()), a);
        QCOMPARE(int(ar.status), int(ConfigReader::Status::Ok));
        // Three groups of four numbered keys and seven single ones make 19.
        QCOMPARE(ar.keys.size(), 12 + 7);
        QCOMPARE(a.Alarm, alarm.Alarm);
        QCOMPARE(a.CondA, alarm.CondA);
        QCOMPARE(a.AlarmVal, alarm.AlarmVal);
        QCOMPARE(a.AlarmTel, alarm.AlarmTel);
        QCOMPARE(a.AlarmBez, alarm.AlarmBez);
        QCOMPARE(a.AlarmTelE, alarm.AlarmTelE);
        QCOMPARE(a.AlarmModem, 2);
        QCOMPARE(a.Routine, 24);
        QCOMPARE(a.AlarmInv, true);
        QCOMPARE(a.AlarmTel2, alarm.AlarmTel2);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // Alarm files written by hand: each row's keys and what they hold after
    // the load ("key=value" as read), and the messages shown.
    void alarmReading_data() {
        QTest::addColumn<QByteArray>("body"); // what follows the header line
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("messages");
        const QByteArray s = "[KelvoAlarm]";
        QTest::newRow("LF line ends") << s + "\nAlarmTel= 0171\nRoutine=12\nAlarmInv= 1\n"
                                      << QStringList{"AlarmInv=1", "AlarmTel=0171", "Routine=12"} << QStringList{};
        QTest::newRow("CR LF line ends") << s + "\r\nAlarmTel= 0171\r\nRoutine=12\r\nAlarmInv= 0\r\n"
                                         << QStringList{"AlarmInv=0", "AlarmTel=0171", "Routine=12"} << QStringList{};
        // The last digit of an unterminated last line is a digit, not a line end.
        QTest::newRow("last line without line end") << s + "\r\nAlarmTel2= 0160987654"
                                                    << QStringList{"AlarmTel2=0160987654"} << QStringList{};
        // A match on the bare start "AlarmTel" would take both lines; neither may set that field
        // or be listed under that key.
        QTest::newRow("AlarmTel2 and AlarmTelE are not AlarmTel")
            << s + "\r\nAlarmTel2= 0222\r\nAlarmTelE= 0333\r\n"
            << QStringList{"AlarmTel2=0222", "AlarmTelE=0333"} << QStringList{};
        // The '=' has to follow the key directly. The line is passed over without ending the
        // section, as AlarmModem behind it is still read.
        QTest::newRow("key with a blank before '='") << s + "\r\nAlarmTel = 0171\r\nAlarmModem= 1\r\n"
                                                     << QStringList{"AlarmModem=1"} << QStringList{};
        QTest::newRow("comments skipped") << s + "\r\n// note\r\n;AlarmTel= 1\r\nAlarmModem= 1\r\n"
                                          << QStringList{"AlarmModem=1"} << QStringList{};
        QTest::newRow("empty line ends the section") << s + "\r\nAlarmModem= 1\r\n\r\nAlarmTel= 0171\r\n"
                                                     << QStringList{"AlarmModem=1"} << QStringList{};
        QTest::newRow("blank line start ends the section") << s + "\r\nAlarmModem= 1\r\n AlarmTel= 0171\r\n"
                                                           << QStringList{"AlarmModem=1"} << QStringList{};
        QTest::newRow("next section ends it") << s + "\r\nAlarmModem= 1\r\n[KelvoLogging]\r\nAlarmTel= 0171\r\n"
                                              << QStringList{"AlarmModem=1"} << QStringList{};
        // The literal is split after \xdf because the 'e' would otherwise be read as a further hex
        // digit. The file has one byte per umlaut, and the load must turn it into the same text as
        // the UTF-8 literal below.
        QTest::newRow("umlaut in the plant name") << s + "\r\nAlarmBez= Gr\xfc\xdf" "e\r\n"
                                                  << QStringList{QString::fromUtf8("AlarmBez=Grüße")}
                                                  << QStringList{};
        // The numbered keys count from 1 and the arrays from 0, so Alarm2 lands in Alarm[1].
        QTest::newRow("alarm lines") << s + "\r\nAlarm2= 5\r\nCondA2= 1\r\nAlarmVal2= 12\r\n"
                                     << QStringList{"Alarm2=5", "AlarmVal2=12", "CondA2=1"} << QStringList{};
        // The key is valid but stands in another section, so nothing is read and the absent
        // section is reported.
        QTest::newRow("no section") << QByteArray("[KelvoLogging]\r\nAlarmTel= 0171\r\n") << QStringList{}
                                    << QStringList{"Keine Alarmeinstellungen gefunden"};
    }
    void alarmReading() {
        QFETCH(QByteArray, body);
        AlarmFileValues v;
        const FileLoad load = LoadAlarmFile(file("// Konfigurationsfile System Kelvo \r\n" + body), v);
        ShowFileLoadMessages(load);
        QStringList read;
        for (const QString &key : load.keys) {
            QString value;
            // Each key is turned back into text from the field it should have filled. A key
            // without a branch here becomes "?", which no row expects, and so fails the
            // comparison.
            if (key == "AlarmTel") value = v.AlarmTel;
            else if (key == "AlarmTel2") value = v.AlarmTel2;
            else if (key == "AlarmTelE") value = v.AlarmTelE;
            else if (key == "AlarmBez") value = v.AlarmBez;
            else if (key == "AlarmModem") value = QString::number(v.AlarmModem);
            else if (key == "Routine") value = QString::number(v.Routine);
            else if (key == "AlarmInv") value = v.AlarmInv ? "1" : "0";
            else if (key == "Alarm2") value = QString::number(v.Alarm[1]);
            else if (key == "CondA2") value = QString::number(v.CondA[1]);
            else if (key == "AlarmVal2") value = v.AlarmVal[1];
            else value = "?";
            read << key + '=' + value;
        }
        // The rows list their keys in sorted order, so the test does not depend on the order in
        // which load.keys holds them.
        read.sort();
        QTEST(read, "read");
        QTEST(env.messages.texts(), "messages");
        // Keys not read keep what the values held.
        if (!load.keys.contains("AlarmTel"))
            QCOMPARE(v.AlarmTel, QString());
    }

    // "Sel=" lines: -1 is a channel never offered, a line that ends early
    // keeps the channels before the gap, date and time stay recorded.
    void selection_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("taken"); // channels set from the line
        QTest::addColumn<bool>("broken");
        // The three values repeat with the channel number: channel 0 gets 1, channel 1 gets 0,
        // channel 2 gets -1, channel 3 gets 1 again. selection() works out what it expects from
        // the same rule, so both must change together.
        QByteArray all = "Sel=";
        for (int c = 0; c < kChannelCount; ++c)
            all += c % 3 == 0 ? "1;" : c % 3 == 1 ? "0;" : "-1;";
        QTest::newRow("115 values") << all << kChannelCount << false;
        // "1;0;-1;" is 7 characters for 3 channels. 16 of them give 48 channels, and 4 more
        // characters, "1;0;", make 50. With "Sel=" in front, 4 + 112 + 4 = 120 characters are
        // kept.
        QTest::newRow("50 values") << all.left(all.indexOf("Sel=") + 4 + QByteArray("1;0;-1;").size() * 16 + 4) << 50
                                   << true;
        // Without its ';' the value of channel 114 is not taken and the channel keeps what it
        // held, while 0 to 113 are set.
        QTest::newRow("last value without ';'") << all.left(all.size() - 1) << kChannelCount - 1 << true;
        QTest::newRow("empty") << QByteArray("Sel=") << 0 << true;
        QByteArray spaced = "Sel=";
        for (int c = 0; c < kChannelCount; ++c)
            spaced += c % 3 == 0 ? " 1;" : c % 3 == 1 ? " 0 ;" : "-1x;";
        QTest::newRow("blanks and rubbish behind the digits") << spaced << kChannelCount << false;
    }
    void selection() {
        QFETCH(QByteArray, line);
        QFETCH(int, taken);
        LoggingFileValues v;
        // 9 marks the entries that the load did not touch.
        v.Sel.fill(9);
        // The rows give channel 1 a "0;" or, in the empty one, no value at all. Both channels must
        // still come out as 1, whatever the line or the old values say.
        v.Sel[0] = v.Sel[1] = 0; // a file that deselects date and time
        const FileLoad load =
            LoadLoggingFile(file("// Konfigurationsfile System Kelvo \r\n[KelvoLogging]\r\nPreSample= 2\r\n" + line +
                                 "\r\n"),
                            v);
        ShowFileLoadMessages(load);
        QFETCH(bool, broken);
        QCOMPARE(load.selectionBroken, broken);
        QCOMPARE(env.messages.texts(),
                 broken ? QStringList{"Fehler im Aufbau des Konfigurationfiles"} : QStringList{});
        QCOMPARE(v.PreSample, 2);
        QCOMPARE(int(v.Sel[0]), 1);
        QCOMPARE(int(v.Sel[1]), 1);
        // Starts at 2 because the first two are 1 in each row. With 50 values taken, channel 49
        // expects 0, as 49 % 3 is 1, and channel 50 still holds 9.
        for (int c = 2; c < kChannelCount; ++c) {
            const int expected = c >= taken ? 9 : c % 3 == 0 ? 1 : c % 3 == 1 ? 0 : 255;
            QCOMPARE(int(v.Sel[size_t(c)]), expected);
        }
    }

    void loggingFailures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no section") << QByteArray("// Konfigurationsfile System Kelvo \r\n[KelvoAlarm]\r\nPreSample= 2\r\n")
                                    << true << QStringList{"Keine KelvoLogging Konfiguration gefunden"};
        QTest::newRow("cannot open") << QByteArray() << false
                                     << QStringList{QString::fromUtf8("Fehler beim Öffnen der Konfiguartionsdatei")};
    }
    void loggingFailures() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        LoggingFileValues v;
        // file() writes only logger.cfg, so missing.cfg names a file that does not exist in the
        // directory.
        const FileLoad load = LoadLoggingFile(exists ? file(bytes) : dir.filePath("missing.cfg"), v);
        ShowFileLoadMessages(load);
        QTEST(env.messages.texts(), "messages");
        QVERIFY(load.keys.isEmpty());
        // PreSample must be -1 after either failure, not the 2 that stands in the other section.
        QCOMPARE(v.PreSample, -1);
    }

    void comboIndexes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::newRow("inside") << 3 << 4 << 3;
        QTest::newRow("first") << 0 << 4 << 0;
        // The index has to be below the count: four entries are 0 to 3, so 4 is the first to fall
        // out. In Qt, -1 is a combo box's index for no entry.
        QTest::newRow("one beyond") << 4 << 4 << -1;
        QTest::newRow("far beyond") << 99 << 4 << -1;
        QTest::newRow("none") << -1 << 4 << -1;
        QTest::newRow("negative") << -7 << 4 << -1;
        // Index 0 fits a combo with at least one entry, yet with none it must become -1 too.
        QTest::newRow("empty combo") << 0 << 0 << -1;
    }
    void comboIndexes() {
        QFETCH(int, index);
        QFETCH(int, count);
        QTEST(LoadedComboIndex(index, count), "shown");
    }
};

QTEST_GUILESS_MAIN(TestLoggerFiles)
#include "test_loggerfiles.moc"
