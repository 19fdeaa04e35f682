// Configuration files: exact bytes written, lines read with either line end,
// the section rules, key matching, number prefixes and clock programs.
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The file is opened without the Text flag, so the CR and LF in the rows reach the disk as given.
// Each call reuses the same name, and Truncate keeps a short file from ending in the tail of a
// longer one before it. The local QFile closes as the function returns, which flushes the bytes
// before a reader opens the name.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes) {
    const QString name = dir.filePath(QStringLiteral("test.cfg"));
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return name;
}

// Runs one reader from Open to the end of the section. NextLine is called even when Open reports
// no section, so the reader has to answer false at once in that state. The caller must pass a
// status pointer, while delivered may be null.
QStringList readSection(const QString &file, const QStringList &sections, ConfigReader::Status *status,
                        bool *delivered = nullptr) {
    ConfigReader r;
    *status = r.Open(file, sections);
    QStringList lines;
    QString line;
    while (r.NextLine(&line))
        lines << line;
    // Asked after the loop, because it reports on the lines handed out so far.
    if (delivered)
        *delivered = r.delivered();
    return lines;
}

} // namespace

// Pairs of slots work together: a _data slot fills a table, and the slot of the same name runs
// once for each row. The message recorder in env and the temporary folder are shared by all the
// slots, so what a test leaves there is still present for the next one unless it is cleared or
// overwritten.
class TestConfigFile : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;

private slots:
    // Qt Test calls this before each test function and before each data row, so a count of
    // messages covers one row alone.
    void init() { env.messages.clear(); }

    // Follows values from the widgets to the file: the writer gathers bytes in memory, Save puts
    // them on disk, and both are compared with the same expectation.
    void writerBytes() {
        ConfigWriter w(QStringLiteral("KelvoComfort"));
        QLineEdit edit(QString::fromUtf8("45,5 °C"));
        QLineEdit empty;
        QCheckBox box;
        box.setChecked(true);
        // A combo box without items has the current index -1, and that number is written like
        // another one, as "Betriebsart2= -1".
        QComboBox none, combo;
        combo.addItems({"a", "b", "c"});
        combo.setCurrentIndex(2);
        WriteCfgEdit(w, QStringLiteral("WWNormal1"), &edit);
        WriteCfgEdit(w, QStringLiteral("Telefon"), &empty);
        WriteCfgCheckBox(w, QStringLiteral("Frost"), &box);
        WriteCfgComboIndex(w, QStringLiteral("Betriebsart1"), &combo);
        WriteCfgComboIndex(w, QStringLiteral("Betriebsart2"), &none);
        w.WriteCfgByte(QStringLiteral("B"), 255);
        w.WriteCfgWord(QStringLiteral("W"), 65535);
        // The literal is split after \xb0 because a hex escape takes in all the hex digits that
        // follow, and the C of "°C" is one. The degree sign is a single byte here, not the two
        // bytes of UTF-8. An empty text still leaves the blank after "=".
        QCOMPARE(w.bytes(), QByteArray("// Konfigurationsfile System Kelvo \r\n[KelvoComfort]\r\n"
                                       "WWNormal1= 45,5 \xb0" "C\r\nTelefon= \r\nFrost= 1\r\nBetriebsart1= 2\r\n"
                                       "Betriebsart2= -1\r\nB= 255\r\nW= 65535\r\n"));
        const QString name = dir.filePath(QStringLiteral("w.cfg"));
        QVERIFY(w.Save(name));
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), w.bytes());
        // Save does not create missing folders: the path has to exist, or it returns false.
        QVERIFY(!w.Save(dir.filePath(QStringLiteral("no/such/folder/x.cfg"))));
        // A device that takes no bytes: the file opens, but the bytes never arrive.
        if (QFile::exists(QStringLiteral("/dev/full")))
            QVERIFY(!w.Save(QStringLiteral("/dev/full")));
    }

    // A text never carries a line end into its line (a circuit name from
    // the controller may hold one): CR and LF are dropped.
    void lineEndsDropped_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("CR LF inside") << "Wo\r\nhnen" << QByteArray("Name= Wohnen\r\n");
        QTest::newRow("LF alone") << "Wo\nhnen" << QByteArray("Name= Wohnen\r\n");
        QTest::newRow("CR alone") << "Wo\rhnen" << QByteArray("Name= Wohnen\r\n");
        // With all four characters dropped, the value is empty but the key, the blank and the
        // writer's own line end remain.
        QTest::newRow("line ends only") << "\r\n\r\n" << QByteArray("Name= \r\n");
        QTest::newRow("other control characters stay") << "a\tb" << QByteArray("Name= a\tb\r\n");
    }
    void lineEndsDropped() {
        QFETCH(QString, value);
        QFETCH(QByteArray, written);
        // The two lines a fresh writer already holds before the first setting. The setting line is
        // therefore at index 2 when the bytes are split at LF, which other tests rely on.
        const QByteArray head = "// Konfigurationsfile System Kelvo \r\n[S]\r\n";
        ConfigWriter w(QStringLiteral("S"));
        w.WriteCfgLine(QStringLiteral("Name"), value);
        QCOMPARE(w.bytes(), head + written);
        // A raw line brings its own key and "= ", yet goes through the same filter and gets its CR
        // LF from the writer.
        ConfigWriter raw(QStringLiteral("S"));
        raw.WriteCfgRawLine(QStringLiteral("Name= ") + value);
        QCOMPARE(raw.bytes(), head + written);
    }

    // Bytes 0 to 55 hold the times and the bytes from 56 on the levels, while the line alternates
    // time and level. The line starts 0,2,7,0,14,1 since times 0, 1 and 2 are 0, 7 and 14, and
    // their levels are 56 % 3 = 2, 57 % 3 = 0 and 58 % 3 = 1.
    void clockProgramRoundTrip() {
        uint8_t program[kClockProgramBytes];
        for (int i = 0; i < kClockProgramBytes; ++i)
            program[i] = uint8_t(i < 56 ? (i * 7) % 97 : i % 3);
        ConfigWriter w(QStringLiteral("S"));
        w.WriteCfgClockProgram(QStringLiteral("UhrWW1"), program);
        // Splitting at LF leaves the CR on the line, and trimmed() removes it so that endsWith
        // sees the last comma.
        const QString line = QString::fromLatin1(w.bytes().split('\n').at(2)).trimmed();
        QVERIFY(line.startsWith(QStringLiteral("UhrWW1= 0,2,7,0,14,1,")));
        QVERIFY(line.endsWith(QLatin1Char(',')));
        // Day 1, point 0 is the ninth pair: time byte 8, level byte 64.
        QCOMPARE(line.section(QLatin1Char(','), 16, 17), QStringLiteral("56,1"));
        // Starts at zero so that a byte the reader skips differs wherever the program holds
        // another value.
        uint8_t back[kClockProgramBytes] = {};
        QVERIFY(ReadCfgClockProgram(line, QStringLiteral("UhrWW1"), back));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(back), 112), QByteArray(reinterpret_cast<char *>(program), 112));
        QVERIFY(env.messages.entries().isEmpty());
    }

    // The filling of 9 marks bytes that were not written. The pairs 4,1 and 8,2 are complete and
    // stored, then the line stops after 12. The function still returns true because the key
    // matched, and the broken structure is told by the message alone.
    void clockProgramTooShort() {
        uint8_t program[kClockProgramBytes];
        std::fill(std::begin(program), std::end(program), uint8_t(9));
        QVERIFY(ReadCfgClockProgram(QStringLiteral("Uhr= 4,1,8,2,12"), QStringLiteral("Uhr"), program));
        QCOMPARE(program[0], uint8_t(4));
        QCOMPARE(program[56], uint8_t(1));
        QCOMPARE(program[1], uint8_t(8));
        QCOMPARE(program[57], uint8_t(2));
        QCOMPARE(program[2], uint8_t(9)); // the time before the gap is not taken without its level
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Fehler im Aufbau der Konfigurationsdatei")});
    }

    // A key matches when "=" follows it directly, and the value starts two characters after the
    // key. In "Diff=5" the second of these characters is the 5 itself, so the value is empty and
    // the number 0.
    void keys_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("with blank") << "Diff= 5" << true << "5" << 5;
        QTest::newRow("without blank the value starts after the 5") << "Diff=5" << true << "" << 0;
        QTest::newRow("nothing after =") << "Diff=" << true << "" << 0;
        QTest::newRow("longer key") << "DiffX= 5" << false << "" << 0;
        QTest::newRow("key alone") << "Diff" << false << "" << 0;
        QTest::newRow("other key") << "Dif= 5" << false << "" << 0;
        QTest::newRow("number with text behind") << "Diff= 12 Grad" << true << "12 Grad" << 12;
        QTest::newRow("negative") << "Diff= -3" << true << "-3" << -3;
        QTest::newRow("no digits") << "Diff= abc" << true << "abc" << 0;
    }
    void keys() {
        QFETCH(QString, line);
        QFETCH(bool, matches);
        QFETCH(QString, value);
        QFETCH(int, number);
        const QString key = QStringLiteral("Diff");
        QCOMPARE(KeyMatches(line, key), matches);
        // The start values "unchanged" and 77 show that a line with another key leaves the
        // caller's variable alone, so one variable can be offered line after line.
        QString text = QStringLiteral("unchanged");
        QCOMPARE(ReadCfgText(line, key, &text), matches);
        QCOMPARE(text, matches ? value : QStringLiteral("unchanged"));
        uint16_t word = 77;
        QCOMPARE(ReadCfgWord(line, key, &word), matches);
        // The number is narrowed to 16 bits on both sides, so the row with -3 expects 65533.
        QCOMPARE(word, matches ? uint16_t(number) : uint16_t(77));
    }

    void decimalPrefix_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("leading blanks") << "   7x" << 7;
        QTest::newRow("plus") << "+3" << 3;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("sign only") << "-" << 0;
        // A number too large for int stops at the highest int instead of wrapping round.
        QTest::newRow("beyond 32 bits") << "99999999999" << 2147483647;
    }
    void decimalPrefix() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(DecimalPrefix(text), value);
    }

    // Numbers are not checked against the width of their target; the low bits are taken. 258 is
    // 256 + 2 and gives 2, and 65537 is 65536 + 1 and gives 1.
    void bytesAndWordsTruncate() {
        uint8_t b = 0;
        QVERIFY(ReadCfgByte(QStringLiteral("B= 258"), QStringLiteral("B"), &b));
        QCOMPARE(b, uint8_t(2));
        uint16_t w = 0;
        QVERIFY(ReadCfgWord(QStringLiteral("W= 65537"), QStringLiteral("W"), &w));
        QCOMPARE(w, uint16_t(1));
        QCheckBox box;
        QVERIFY(ReadCfgCheckBox(QStringLiteral("C= 1"), QStringLiteral("C"), &box));
        QVERIFY(box.isChecked());
        QComboBox combo;
        // Adding items to an empty combo box selects index 0, so the 1 found below must come from
        // the line.
        combo.addItems({"a", "b"});
        QVERIFY(ReadCfgComboIndex(QStringLiteral("M= 1"), QStringLiteral("M"), &combo));
        QCOMPARE(combo.currentIndex(), 1);
    }

    // File bytes -> the setting lines of the section.
    void sections_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("delivered");
        const QByteArray head = "// Konfigurationsfile System Kelvo \r\n";
        QTest::newRow("CR LF") << head + "[KelvoComfort]\r\nA= 1\r\nB= 2\r\n" << 0 << QStringList{"A= 1", "B= 2"} << true;
        QTest::newRow("LF only") << head + "[KelvoComfort]\nA= 1\nB= 2\n" << 0 << QStringList{"A= 1", "B= 2"} << true;
        // Cutting off a line end without looking whether one is there would turn "B= 27" into "B=
        // 2".
        QTest::newRow("last line without line end keeps its last character")
            << head + "[KelvoComfort]\r\nA= 1\r\nB= 27" << 0 << QStringList{"A= 1", "B= 27"} << true;
        QTest::newRow("comments are skipped")
            << head + "[KelvoComfort]\r\n// note\r\n;x\r\nA= 1\r\n" << 0 << QStringList{"A= 1"} << true;
        QTest::newRow("an empty line ends the section")
            << head + "[KelvoComfort]\r\nA= 1\r\n\r\nB= 2\r\n" << 0 << QStringList{"A= 1"} << true;
        QTest::newRow("a blank line start ends it") << head + "[KelvoComfort]\r\nA= 1\r\n B= 2\r\n" << 0
                                                    << QStringList{"A= 1"} << true;
        QTest::newRow("the next section ends it") << head + "[KelvoComfort]\r\nA= 1\r\n[KelvoSolar]\r\nB= 2\r\n" << 0
                                                  << QStringList{"A= 1"} << true;
        // The status is still 0 because the section line was found. That nothing follows it shows
        // in delivered alone.
        QTest::newRow("empty line right after the section delivers nothing")
            << head + "[KelvoComfort]\r\n\r\nA= 1\r\n" << 0 << QStringList{} << false;
        // The text behind the closing bracket is not compared. The first line is a plain "x" here,
        // so finding the section does not depend on the usual heading.
        QTest::newRow("section line compared as a prefix")
            << QByteArray("x\r\n[KelvoComfort] old\r\nA= 1\r\n") << 0 << QStringList{"A= 1"} << true;
        QTest::newRow("no section") << head + "[KelvoSolar]\r\nA= 1\r\n" << 2 << QStringList{} << false;
        // The single byte fc has to become "ü", so the file is not read as UTF-8.
        QTest::newRow("code page") << head + "[KelvoComfort]\r\nT= M\xfcller\r\n" << 0
                                   << QStringList{QString::fromUtf8("T= Müller")} << true;
    }
    void sections() {
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        QFETCH(bool, delivered);
        ConfigReader::Status got;
        // Starts as true, so the rows expecting false need the reader's own answer.
        bool gotDelivered = true;
        // This comparison also does the reading: got and gotDelivered are filled by the call
        // inside it, so it has to stay ahead of the two checks below.
        QCOMPARE(readSection(writeFile(dir, file), {QStringLiteral("KelvoComfort")}, &got, &gotDelivered), lines);
        QCOMPARE(int(got), status);
        QCOMPARE(gotDelivered, delivered);
    }

    // The section line starts with "[KelvoSolar" as well, yet the second name is reported. The
    // closing bracket is part of the comparison, otherwise index 0 would win. The reader is then
    // opened again, and its status is that of the new file.
    void twoSectionNames() {
        ConfigReader r;
        const QString f = writeFile(dir, "// x\r\n[KelvoSolar SGA]\r\nA= 1\r\n");
        QCOMPARE(r.Open(f, {QStringLiteral("KelvoSolar"), QStringLiteral("KelvoSolar SGA")}), ConfigReader::Status::Ok);
        QCOMPARE(r.matchedSection(), 1);
        QCOMPARE(r.Open(dir.filePath(QStringLiteral("missing.cfg")), {QStringLiteral("X")}),
                 ConfigReader::Status::CannotOpen);
    }

    // The texts are compared letter for letter, in the order of the two calls: entry 0 comes from
    // saving, entry 1 from opening.
    void messages() {
        ShowConfigSaveError();
        ShowConfigOpenError();
        QCOMPARE(env.messages.entries().at(0).text, QString::fromUtf8("Fehler beim Öffnen des Konfigurationsfiles !"));
        QCOMPARE(env.messages.entries().at(0).caption, QStringLiteral("Dateifehler"));
        QCOMPARE(env.messages.entries().at(1).text, QString::fromUtf8("Fehler beim Öffnen der Konfiguartionsdatei"));
    }
};

// Supplies main with an application object, which the widgets created in the tests need.
QTEST_MAIN(TestConfigFile)
#include "test_configfile.moc"
