// The log file's lines: each format's fields at and above its table's limit,
// the locale-independent number conversions, the header and the records of a
// block decoded by the device's masks.
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/solartexts.h"
#include "mainwindow/logger/logrecords.h"
#include "platform/localizer.h"
#include "platform/numbers.h"
#include "support/testenv.h"

#include <QLocale>
#include <QtTest>

using namespace logger;

namespace {
// Fields end with a tab instead of being separated by one, so the last field of a line has its tab
// too. Counting tabs therefore counts columns.
const QString T = QStringLiteral("\t");
QString unk() { return QStringLiteral("unbekannt\t"); }

// Bits 0 and 1 are set beforehand because date and time open a record. A channel c goes to bit c %
// 32 of mask c / 32, so 51 becomes bit 19 of mask 1. Channels must stay below 128, the end of the
// four masks.
LogSettings settingsWith(const QList<int> &channels) {
    LogSettings s;
    uint32_t m[4] = {3, 0, 0, 0};
    for (int c : channels)
        m[c / 32] |= 1u << (c % 32);
    for (int k = 0; k < 4; ++k)
        s.setMask(k, m[k]);
    return s;
}

// A block of records of `size` words: time 18:30 + n minutes (BCD), date 24.12,
// then words 0x0100 + n*16 + k.
QByteArray block(int size, int first) {
    // A block is 128 bytes, or 64 words with the high byte first, so it holds 64 / size records.
    QByteArray b(128, '\0');
    for (int r = 0; r < 64 / size; ++r) {
        const int n = first + r;
        char *p = b.data() + 2 * size * r;
        p[0] = 0x18;
        // The minutes are n itself in BCD: 19 becomes 0x19 and reads 18:19. Keep n below 60 for a
        // valid time.
        p[1] = char(((n / 10) << 4) | (n % 10));
        p[2] = 0x24;
        p[3] = 0x12;
        for (int k = 2; k < size; ++k) {
            p[2 * k] = 0;
            // With a high byte of 0 the word is n * 4 + k, so an expected line can be worked out:
            // word 2 of record 19 holds 78, which a channel in tenths prints as 7,8.
            p[2 * k + 1] = char(n * 4 + k);
        }
    }
    return b;
}
} // namespace

// Qt Test runs the private slots in order, and a slot with a _data twin once per row. They share
// the process-wide language, decimal separator and text tables, so a slot that changes the
// language has to put it back.
class TestLogRecords : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void initTestCase() {
        // A German process locale and the program's decimal comma must not
        // change what the file holds.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::SetDecimalSeparator(QLatin1Char(','));
    }

    void formats_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("w0");
        QTest::addColumn<int>("w1");
        QTest::addColumn<QString>("fields");
        const ComfortTextTables &ct = ComfortTables();
        const SolarTextTables &st = SolarTables();
        // As a signed word 0xFF9C is -100, in tenths -10,0. A value that is not negative gets a
        // blank in the sign's place.
        QTest::newRow("0 negative") << 0 << 0xFF9C << 0 << "-10,0\t";
        QTest::newRow("0 positive") << 0 << 0x00EB << 0 << " 23,5\t";
        QTest::newRow("0 highest") << 0 << 0x7FFF << 0 << " 3276,7\t";
        QTest::newRow("0 lowest") << 0 << 0x8000 << 0 << "-3276,8\t";
        QTest::newRow("1") << 1 << 0x0509 << 0 << "  5\t  9\t";
        QTest::newRow("1 wide") << 1 << 0xFF0C << 0 << " 255\t  12\t";
        // The high byte picks the text and the low byte is the number: 0x0803 gives text 8 and 3.
        // Above the limit just the text turns unknown; the number is still printed.
        QTest::newRow("2 at limit") << 2 << 0x0803 << 0 << st.SolarStatusTexts[8] + T + "  3\t";
        QTest::newRow("2 above") << 2 << 0x0903 << 0 << unk() + "  3\t";
        QTest::newRow("3 at limit") << 3 << 0x06FF << 0 << st.SolarFrostTexts[6] + T + " 25,5\t";
        QTest::newRow("3 above") << 3 << 0x0700 << 0 << unk() + " 0,0\t";
        QTest::newRow("4 unsigned") << 4 << 0xFFFF << 0 << "65535\t";
        QTest::newRow("5 all") << 5 << 0xFFFF << 0 << QString("1\t").repeated(13);
        QTest::newRow("5 bit 0") << 5 << 0x0001 << 0 << "1\t" + QString("0\t").repeated(12);
        QTest::newRow("6 at limit") << 6 << 7 << 0 << ct.StoveMessageTexts[7] + T;
        QTest::newRow("6 above") << 6 << 8 << 0 << unk();
        // The columns do not follow the order of the bits: bit 7 fills the first, bits 9 and 2 the
        // middle two, bit 10 the last.
        QTest::newRow("8 bit 7") << 8 << 0x0080 << 0 << "1\t0\t0\t0\t";
        QTest::newRow("8 bits 9 2") << 8 << 0x0204 << 0 << "0\t1\t1\t0\t";
        QTest::newRow("8 bit 10") << 8 << 0x0400 << 0 << "0\t0\t0\t1\t";
        // The high byte chooses the table as well: 5 is still a program, 6 already a comfort mode.
        // The low byte is the switch level; level 0 prints an empty text but keeps its tab, as the
        // row for mode 16 shows.
        QTest::newRow("9 program") << 9 << 0x0501 << 0 << ct.ProgramTexts[5] + T + ct.SwitchLevelTexts[1] + T;
        QTest::newRow("9 mode") << 9 << 0x0603 << 0 << ct.ComfortModeTexts[6] + T + ct.SwitchLevelTexts[3] + T;
        QTest::newRow("9 mode at limit") << 9 << 0x1000 << 0 << ct.ComfortModeTexts[16] + T + T;
        QTest::newRow("9 above") << 9 << 0x1104 << 0 << unk() + unk();
        // Mode 17 is accepted here though format 9 has just refused it: the limit belongs to the
        // format, not to the table.
        QTest::newRow("10 at limit") << 10 << 0x1103 << 0 << ct.ComfortModeTexts[17] + T + ct.ComfortLevelTexts[3] + T;
        QTest::newRow("10 above") << 10 << 0x1204 << 0 << unk() + unk();
        QTest::newRow("11") << 11 << 0x0A0B << 0 << "10\t11\t";
        QTest::newRow("12") << 12 << 0x00AB << 0 << "00AB\t";
        // The high byte 0x32 is 50 and prints as 1,00, a step of 0,02. The low byte is printed
        // plainly.
        QTest::newRow("13") << 13 << 0x3207 << 0 << "1,00\t7\t";
        QTest::newRow("14 negative") << 14 << 0xFF9C << 0 << "-1,00\t";
        QTest::newRow("14 positive") << 14 << 0x00EB << 0 << " 2,35\t";
        // Two flags sit in the lowest bits, and the six bits above them count in steps of 5: 0xFF
        // leaves 63, which gives 315, and 0x04 leaves 1, which gives 5.
        QTest::newRow("15 all") << 15 << 0x00FF << 0 << "1\t1\t315\t";
        QTest::newRow("15 small") << 15 << 0x0004 << 0 << "0\t0\t  5\t";
        QTest::newRow("16") << 16 << 0x0005 << 0 << "1\t0\t1\t";
        // The first word is the high half: 0xFFFF and 0xFFFE join to 0xFFFFFFFE, which is -2 as a
        // signed number.
        QTest::newRow("20 negative") << 20 << 0xFFFF << 0xFFFE << "-2\t";
        QTest::newRow("20 high word") << 20 << 0x0001 << 0x0000 << "65536\t";
        // 125 tenths print with a point although the program's separator is the comma; formats 35
        // and 36 do the same.
        QTest::newRow("21 keeps its point") << 21 << 70 << 125 << "Heizen 12.5 kW\t";
        QTest::newRow("22") << 22 << 0x1234 << 0xABCD << "1234ABCD\t";
        QTest::newRow("30 at limit") << 30 << 6 << 0 << ct.BoilerStateTexts[6] + T;
        // The table has a text at this index, so a check against the table's length instead of the
        // format's limit would print it.
        QTest::newRow("30 above, table longer") << 30 << 7 << 0 << unk();
        QTest::newRow("31 at limit") << 31 << 5 << 0 << ct.CirculationStateTexts[5] + T;
        QTest::newRow("31 above") << 31 << 6 << 0 << unk();
        QTest::newRow("32 at limit") << 32 << 15 << 0 << ct.CircuitStateTexts[15] + T;
        QTest::newRow("32 above, table longer") << 32 << 16 << 0 << unk();
        QTest::newRow("33 at limit") << 33 << 7 << 0 << ct.PelletStateTexts[7] + T;
        QTest::newRow("33 above, table longer") << 33 << 8 << 0 << unk();
        QTest::newRow("34 at limit") << 34 << 6 << 0 << ct.WoodBoilerStateTexts[6] + T;
        QTest::newRow("34 above") << 34 << 7 << 0 << unk();
        // The top bit is the second column and the other 15 bits are unsigned tenths: 0x80EB
        // splits into 1 and 0x00EB, which is 235 or 23.5.
        QTest::newRow("35 point") << 35 << 0x80EB << 0 << "23.5\t1\t";
        QTest::newRow("36 point") << 36 << 0x7FFF << 0 << "3276.7\t0\t";
        QTest::newRow("37 at limit") << 37 << 0x0902 << 0 << st.Solar2StatusText[9] + T + "  2\t";
        QTest::newRow("37 above") << 37 << 0x0A02 << 0 << unk() + "  2\t";
    }
    void formats() {
        QFETCH(int, format);
        QFETCH(int, w0);
        QFETCH(int, w1);
        QTEST(FormatFields(uint8_t(format), uint16_t(w0), uint16_t(w1)), "fields");
    }

    void header_data() {
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QByteArray>("header");
        // Date and time are two words of the record but share one heading.
        QTest::newRow("date and time") << QList<int>{} << QByteArray("DatumUhr\t\r\n");
        QTest::newRow("blanks kept") << QList<int>{8} << QByteArray("DatumUhr\tStat. Frost\tCtr  \t\r\n");
        QTest::newRow("two '#'") << QList<int>{68} << QByteArray("DatumUhr\tPHK3\tM3auf\tM3zu\t\r\n");
        // Channel 29 alone brings 13 headings, as many as format 5 has flags.
        QTest::newRow("format 5") << QList<int>{2, 29}
                                  << QByteArray("DatumUhr\tTSA\tPHK1\tPHK2\tPK\tM1A\tM1Z\tM2A\tM2Z\tULV\tPZ\tB1\tTst\tLON\tOT\t\r\n");
        QTest::newRow("two words, one column") << QList<int>{41, 42} << QByteArray("DatumUhr\tTEnerg\t\r\n");
        QTest::newRow("Windows-1252") << QList<int>{50} << QByteArray("DatumUhr\tFWRSt\xf6r\t\r\n");
    }
    void header() {
        QFETCH(QList<int>, channels);
        LogSettings s;
        uint32_t m[4] = {0, 0, 0, 0}; // the device's bits of date and time missing too
        for (int c : channels)
            m[c / 32] |= 1u << (c % 32);
        for (int k = 0; k < 4; ++k)
            s.setMask(k, m[k]);
        const LogRecordWriter w(s, InitialChannels(), 0);
        QTEST(w.Header(), "header");
    }

    // Each channel recorded alone, with words that reach the texts' limits and
    // beyond: every line has as many columns as the header.
    void columnsUnderTheirHeadings_data() {
        QTest::addColumn<int>("channel");
        for (int c = 2; c < kChannelCount; ++c)
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    void columnsUnderTheirHeadings() {
        QFETCH(int, channel);
        const ChannelTable &t = InitialChannels();
        const bool twoWords = IsTwoWordFormat(t[size_t(channel)].format);
        QList<int> bits{channel};
        // A two-word value takes its second half from the next channel, so that bit must be set
        // too. The bound keeps the last channel from asking for one past the table.
        if (twoWords && channel + 1 < kChannelCount)
            bits << channel + 1;
        const LogSettings s = settingsWith(bits);
        const uint16_t words[] = {0x0000, 0x0001, 0x0203, 0x1112, 0x7FFF, 0x8000, 0xFFFF};
        constexpr int kRecords = int(sizeof(words) / sizeof(words[0]));
        LogRecordWriter w(s, t, kRecords);
        const int size = w.recordSize();
        QByteArray b(128, '\0');
        for (int r = 0; r < kRecords && (r + 1) * size <= 64; ++r)
            for (int k = 2; k < size; ++k) {
                b[2 * (r * size + k)] = char(words[r] >> 8);
                b[2 * (r * size + k) + 1] = char(words[r]);
            }
        const int columns = int(w.Header().count('\t'));
        QVERIFY(columns >= 2); // date and time, then the channel's own
        const QList<QByteArray> lines = w.Block(reinterpret_cast<const uint8_t *>(b.constData())).split('\n');
        QVERIFY(lines.size() > 1);
        // The text ends with a line end, so split leaves an empty piece at the back; mid drops it.
        for (const QByteArray &line : lines.mid(0, lines.size() - 1))
            QCOMPARE(int(line.count('\t')), columns);
    }

    // After a switch the header and the texts of the lines are English.
    void englishAfterASwitch() {
        auto &loc = platform::Localizer::instance();
        loc.setDirectory(QStringLiteral(MV_BUILD_DIR));
        QVERIFY(loc.SetLanguage(QStringLiteral("en")));
        // The tables keep the texts of the language they were loaded in, so they are loaded again
        // after each switch.
        ComfortTables().LoadTexts();
        SolarTables().LoadTexts();
        LogRecordWriter w(settingsWith({7, 8}), InitialChannels(), 1);
        const QByteArray header = w.Header();
        const QString status = FormatFields(2, 0x0900, 0);
        const QString frost = FormatFields(3, 0x0100, 0);
        // The results are collected first and compared after the return to German: a failing
        // QCOMPARE leaves the slot at once and would leave the later slots in English.
        QVERIFY(loc.SetLanguage(QStringLiteral("de")));
        ComfortTables().LoadTexts();
        SolarTables().LoadTexts();
        QCOMPARE(header, QByteArray("DateTime\tSolar status\tFault\tFrost stat.\tCtr  \t\r\n"));
        QCOMPARE(status, QStringLiteral("unknown\t  0\t"));
        QCOMPARE(frost, QStringLiteral("Flushing\t 0,0\t"));
    }

    // Record size 4: 16 lines per block, the last block ending early.
    void recordsEndInsideABlock() {
        // Date, time and two channels make 4 words, so 20 records fill one block of 16 and 4
        // places of the next.
        LogRecordWriter w(settingsWith({2, 3}), InitialChannels(), 20);
        QCOMPARE(int(w.recordSize()), 4);
        const QByteArray b1 = block(4, 0), b2 = block(4, 16);
        const QByteArray first = w.Block(reinterpret_cast<const uint8_t *>(b1.constData()));
        QCOMPARE(first.count("\r\n"), 16);
        QVERIFY(first.startsWith("24.12 18:00\t 0,2\t 0,3\t\r\n24.12 18:01\t 0,6\t 0,7\t\r\n"));
        const QByteArray second = w.Block(reinterpret_cast<const uint8_t *>(b2.constData()));
        QCOMPARE(second.count("\r\n"), 4);
        QVERIFY(second.endsWith("24.12 18:19\t 7,8\t 7,9\t\r\n"));
        QCOMPARE(w.RecordCounter, 20u);
        // The counter has reached its 20 records, so a further block adds nothing.
        QVERIFY(w.Block(reinterpret_cast<const uint8_t *>(b2.constData())).isEmpty());
    }

    // A channel this level does not list (51) is still in the device's record:
    // the columns after it stay in place.
    void channelNotOfferedIsDecoded() {
        const ChannelTable &t = InitialChannels();
        QCOMPARE(int(t[51].selection), 255);
        // Three channels with date and time are five words, yet the record takes 8; the words left
        // over print nothing.
        LogRecordWriter w(settingsWith({2, 51, 53}), t, 1);
        QCOMPARE(int(w.recordSize()), 8);
        QCOMPARE(w.Header(), QByteArray("DatumUhr\tTSA\tdVkwdt\tWWsoll\t\r\n"));
        QByteArray b = block(8, 0);
        const QByteArray line = w.Block(reinterpret_cast<const uint8_t *>(b.constData()));
        // Words 2, 3 and 4 hold 2, 3 and 4, printed as tenths, hundredths and tenths. If channel
        // 51 were skipped, WWsoll would show the 3 that belongs to dVkwdt.
        QCOMPARE(line, QByteArray("24.12 18:00\t 0,2\t 0,03\t 0,4\t\r\n"));
    }

    // More than 64 words claimed: the line stops at the record's end.
    void neverPastTheRecord() {
        LogSettings s;
        for (int k = 0; k < 4; ++k)
            s.setMask(k, 0xFFFFFFFF);
        LogRecordWriter w(s, InitialChannels(), 1);
        // 128 set bits claim 128 words, but a record cannot be longer than the block's 64.
        QCOMPARE(int(w.recordSize()), 64);
        QByteArray b(128, '\0');
        const QByteArray line = w.Block(reinterpret_cast<const uint8_t *>(b.constData()));
        QCOMPARE(line.count("\r\n"), 1);
        QCOMPARE(w.RecordCounter, 1u);
    }
};

QTEST_GUILESS_MAIN(TestLogRecords)
#include "test_logrecords.moc"
