// The Comfort settings image: big-endian accessors, tenths, dates, texts,
// the block tables with their firmware gates, and the defaults of a
// controller without the storage-type or extension blocks.
#include "link/helpers.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/config/dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/testenv.h"

#include <QtTest>
#include <cstring>

namespace {

// The gated steps of a table that run for a controller, as "offset+length"
// ("bits" for the switch bits).
QString plan(std::span<const SettingsBlock> table, uint16_t version, bool comfortII) {
    // Steps with the gate kind Always are left out because they run for any controller; the result
    // lists just those whose presence depends on version and generation, in table order.
    QStringList out;
    for (const SettingsBlock &b : table) {
        if (b.gate.kind == ControllerGate::Kind::Always || !b.gate.open(version, comfortII))
            continue;
        out << QStringLiteral("%1+%2").arg(b.offset).arg(b.length);
    }
    return out.join(QLatin1Char(' '));
}

const QString kE1 = QStringLiteral("1283+5");
const QString kE2 = QStringLiteral("1288+3");
// The read and write texts differ in one step, 1676+31 against 1688+19: the first twelve bytes of
// that block are read but not sent back.
const QString kExtRead = QStringLiteral("1291+50 1340+112 1452+112 1564+112 1676+31 1707+112 1819+112 1931+112 2043+56");
const QString kExtWrite = QStringLiteral("1291+50 1340+112 1452+112 1564+112 1688+19 1707+112 1819+112 1931+112 2043+56");
const QString kBoilerType = QStringLiteral("2099+26");
// One gate opens this whole group, from version 11501 of a Comfort II. The groups are kept in
// separate strings so that the gate rows can add them one by one as the version rises.
const QString kCooling = QStringLiteral("2125+4 2129+29 2158+112 2270+112 2382+112 2494+29 2523+112 2635+112 2747+112 "
                                        "2859+29 2888+112 3000+112 3112+112");
const QString kII = QStringLiteral("3224+25 3249+119 3368+119 3487+119");
const QString kIILate = QStringLiteral("3606+38");

// Leaves out empty parts, so that a group that does not run leaves no doubled blank. plan()
// returns single blanks, and the comparison is exact.
QString join(const QStringList &parts) {
    QStringList nonEmpty;
    for (const QString &p : parts)
        if (!p.isEmpty())
            nonEmpty << p;
    return nonEmpty.join(QLatin1Char(' '));
}

} // namespace

// Tests ComfortSettings and the two block tables on their own, without page or transfer. Each test
// fills a fresh image through one accessor and looks at the raw bytes or through another accessor,
// so that a matching mistake in a put and its get cannot cancel out unseen.
class TestComfortSettings : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void words_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("high byte first") << 1254 << 0x1234 << QByteArray("\x12\x34", 2);
        QTest::newRow("500") << 1289 << 500 << QByteArray("\x01\xF4", 2);
        QTest::newRow("at offset 0") << 0 << 0xFFFF << QByteArray("\xFF\xFF", 2);
        // The highest offset at which both bytes of a word still fit.
        QTest::newRow("last word") << kComfortImageSize - 2 << 0x0102 << QByteArray("\x01\x02", 2);
        // A word across the end would write one byte past the image.
        QTest::newRow("across the end") << kComfortImageSize - 1 << 0x0102 << QByteArray("\x00", 1);
        // With the offset behind the last byte, bytes() returns an empty range instead of reaching
        // outside.
        QTest::newRow("outside") << kComfortImageSize << 0x0102 << QByteArray();
    }
    void words() {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QByteArray, stored);
        ComfortSettings s;
        s.putU16(offset, uint16_t(value));
        // bytes() cuts the range at the end of the image: for the last byte it gives one byte,
        // although two are asked for. That is why the size of "stored" tells below whether the
        // word did fit.
        const auto b = s.bytes(offset, 2);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size())), stored);
        if (stored.size() == 2)
            QCOMPARE(int(s.u16(offset)), value);
        else
            QCOMPARE(int(s.u16(offset)), 0); // nothing was written
    }

    // Set points: the product in single precision, truncated toward zero.
    void tenths_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("word");
        // As a float, 20.3 is slightly smaller, about 20.2999992. Multiplied in double precision
        // it would give 202.99999 and be truncated to 202; the product in single precision rounds
        // to 203 first.
        QTest::newRow("20,3") << 20.3f << 203;
        QTest::newRow("20,0") << 20.0f << 200;
        QTest::newRow("5,0") << 5.0f << 50;
        QTest::newRow("50,0") << 50.0f << 500;
        QTest::newRow("22,7") << 22.7f << 227;
        // 199.9 becomes 199, not 200: nothing is rounded up. Such values arise only from texts
        // with more than one decimal place.
        QTest::newRow("19,99 truncated") << 19.99f << 199;
        QTest::newRow("15,05 truncated") << 15.05f << 150;
    }
    void tenths() {
        QFETCH(float, value);
        QFETCH(int, word);
        QCOMPARE(int(ComfortSettings::TenthsOf(value)), word);
        ComfortSettings s;
        s.putTenths(7, value);
        QCOMPARE(int(s.u16(7)), word);
    }

    // What the page shows of a set point (word / 10) is read back to the same
    // word, over the whole range the page accepts.
    void tenthsShownAndTakenBack() {
        // Goes through all 451 words from 5,0 to 50,0 degrees. Were one of them to come back a
        // tenth lower, reading and writing the settings without an edit would change the
        // controller.
        for (int word = 50; word <= 500; ++word) {
            const QString shown = platform::FormatGeneral(word / 10.0);
            float value = 0;
            QVERIFY(CheckFloatText(shown, &value, QString(), 5.0f, 50.0f));
            QCOMPARE(int(ComfortSettings::TenthsOf(value)), word);
        }
    }

    void dates_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("date");
        QTest::newRow("0") << 0 << QDate(2000, 1, 1);
        // January has 31 days, so day 31 is 1 February and day 59 is 29 February. The year 2000
        // has 366 days, which makes 365 its last day and 366 the first of 2001.
        QTest::newRow("leap day 2000") << 59 << QDate(2000, 2, 29);
        QTest::newRow("31.12.2000") << 365 << QDate(2000, 12, 31);
        QTest::newRow("01.01.2001") << 366 << QDate(2001, 1, 1);
        // The largest count the word can hold, so no later date can be stored.
        QTest::newRow("last 16-bit day") << 0xFFFF << QDate(2179, 6, 6);
    }
    void dates() {
        QFETCH(int, days);
        QFETCH(QDate, date);
        QCOMPARE(AddDaysToDate(days, ControllerDateBase()), date);
        ComfortSettings s;
        // Checks both directions at the same offset: the date must give the expected count, and
        // the count must give the date again.
        s.putDate(11, date);
        QCOMPARE(int(s.u16(11)), days);
        QCOMPARE(s.date(11), date);
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("padded") << QStringLiteral("0761 12345") << QByteArray("0761 12345      ");
        QTest::newRow("15 characters, one blank") << QStringLiteral("012345678901234") << QByteArray("012345678901234 ");
        QTest::newRow("16 exactly") << QStringLiteral("0123456789ABCDEF") << QByteArray("0123456789ABCDEF");
        QTest::newRow("longer is cut") << QStringLiteral("0123456789ABCDEFGHIJ") << QByteArray("0123456789ABCDEF");
        // The umlaut takes one byte in this encoding. In UTF-8 it would take two, and the padding
        // would come out one blank shorter.
        QTest::newRow("Windows-1252") << QStringLiteral("Müller") << QByteArray("M\xFCller          ");
        QTest::newRow("empty") << QString() << QByteArray(16, ' ');
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        ComfortSettings s;
        // A marker directly behind the field. A padding loop or a terminating NUL that ran one
        // byte too far would overwrite it.
        s.putU8(comfort::Telephone + 16, 0x5A);
        s.putText(comfort::Telephone, kComfortTelephoneBytes, text);
        const auto b = s.bytes(comfort::Telephone, 16);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b.data()), 16), field);
        QCOMPARE(int(s.u8(comfort::Telephone + 16)), 0x5A); // the next setting is untouched
        // Reading removes the padding again, so the text returns as it was given, cut to 16
        // characters where it was longer.
        QCOMPARE(s.text(comfort::Telephone, 16), text.left(16));
    }

    // A text field read from a controller: up to the first NUL, without the
    // trailing blanks; what follows a NUL is never shown.
    void textsRead_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("all NUL") << QByteArray(16, '\0') << QString();
        QTest::newRow("NUL-padded") << QByteArray("0761123\0\0\0\0\0\0\0\0\0", 16) << QStringLiteral("0761123");
        // The literal is split on purpose: written in one piece, the NUL and the digits after it
        // would be read as one octal escape, \007. The explicit size keeps the bytes behind the
        // NUL.
        QTest::newRow("NUL, then old bytes") << QByteArray("112\0" "0761 99999  ", 16) << QStringLiteral("112");
        QTest::newRow("blanks before the NUL") << QByteArray("112   \0\0\0\0\0\0\0\0\0\0", 16) << QStringLiteral("112");
        QTest::newRow("blank-padded") << QByteArray("0761 12345      ") << QStringLiteral("0761 12345");
        // Only trailing blanks count as padding; leading ones belong to the text.
        QTest::newRow("leading blanks kept") << QByteArray("  112           ") << QStringLiteral("  112");
        QTest::newRow("full length") << QByteArray("0123456789ABCDEF") << QStringLiteral("0123456789ABCDEF");
        QTest::newRow("all blank") << QByteArray(16, ' ') << QString();
    }
    void textsRead() {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        ComfortSettings s;
        std::memcpy(s.data() + comfort::Telephone, field.constData(), 16);
        QCOMPARE(s.text(comfort::Telephone, 16), text);
    }

    // Which gated blocks run, just at and just above every boundary.
    void gates_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("write");
        QTest::newRow("I 11999") << 11999 << false << QString() << QString();
        QTest::newRow("I 12000") << 12000 << false << kE1 << kE1;
        QTest::newRow("I 13101") << 13101 << false << kE1 << kE1;
        QTest::newRow("I 13102") << 13102 << false << join({kE1, kE2}) << join({kE1, kE2});
        QTest::newRow("I 13319") << 13319 << false << join({kE1, kE2}) << join({kE1, kE2});
        QTest::newRow("I 13320") << 13320 << false << join({kE1, kE2, kExtRead}) << join({kE1, kE2, kExtWrite});
        QTest::newRow("I 20113 has no second-generation blocks")
            << 20113 << false << join({kE1, kE2, kExtRead}) << join({kE1, kE2, kExtWrite});
        QTest::newRow("II 0") << 0 << true << join({kE1, kE2, kExtRead}) << join({kE1, kE2, kExtWrite});
        QTest::newRow("II 11200") << 11200 << true << join({kE1, kE2, kExtRead}) << join({kE1, kE2, kExtWrite});
        QTest::newRow("II 11201") << 11201 << true << join({kE1, kE2, kExtRead, kBoilerType})
                                  << join({kE1, kE2, kExtWrite, kBoilerType});
        QTest::newRow("II 11500") << 11500 << true << join({kE1, kE2, kExtRead, kBoilerType})
                                  << join({kE1, kE2, kExtWrite, kBoilerType});
        QTest::newRow("II 11501") << 11501 << true << join({kE1, kE2, kExtRead, kBoilerType, kCooling})
                                  << join({kE1, kE2, kExtWrite, kBoilerType, kCooling});
        QTest::newRow("II 11743") << 11743 << true << join({kE1, kE2, kExtRead, kBoilerType, kCooling})
                                  << join({kE1, kE2, kExtWrite, kBoilerType, kCooling});
        QTest::newRow("II 11744") << 11744 << true << join({kE1, kE2, kExtRead, kBoilerType, kCooling, kII})
                                  << join({kE1, kE2, kExtWrite, kBoilerType, kCooling, kII});
        const QString upTo11745 = join({kE1, kE2, kExtRead, kBoilerType, kCooling, kII, kIILate});
        const QString upTo11745w = join({kE1, kE2, kExtWrite, kBoilerType, kCooling, kII, kIILate});
        QTest::newRow("II 11745") << 11745 << true << upTo11745 << upTo11745w;
        QTest::newRow("II 11747") << 11747 << true << upTo11745 << upTo11745w;
        // The block at 3644 stands for three lengths: 1 byte from 11748, 18 from 20108 and 78 from
        // 20113. The gates must exclude one another, for two open at once would show as a second
        // 3644 entry in the text.
        QTest::newRow("II 11748: 1 byte") << 11748 << true << upTo11745 + " 3644+1" << upTo11745w + " 3644+1";
        QTest::newRow("II 20107: 1 byte") << 20107 << true << upTo11745 + " 3644+1" << upTo11745w + " 3644+1";
        QTest::newRow("II 20108: 18 bytes") << 20108 << true << upTo11745 + " 3644+18" << upTo11745w + " 3644+18";
        QTest::newRow("II 20112: 18 bytes") << 20112 << true << upTo11745 + " 3644+18" << upTo11745w + " 3644+18";
        QTest::newRow("II 20113: 78 bytes") << 20113 << true << upTo11745 + " 3644+78" << upTo11745w + " 3644+78";
        // The highest version 16 bits can hold: the last range is open upwards.
        QTest::newRow("II 65535") << 65535 << true << upTo11745 + " 3644+78" << upTo11745w + " 3644+78";
    }
    void gates() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(QString, read);
        QFETCH(QString, write);
        QCOMPARE(plan(ComfortReadAllBlocks(), uint16_t(version), comfortII), read);
        QCOMPARE(plan(ComfortWriteAllBlocks(), uint16_t(version), comfortII), write);
    }

    // Every read block lies inside the image, and the last one ends at its end.
    void blocksInsideImage() {
        // The highest end found equals the image size, so no block reaches beyond the image and no
        // tail of it is left that is never read. The furthest block is 3644+78, which ends at
        // 3722.
        int end = 0;
        for (const SettingsBlock &b : ComfortReadAllBlocks()) {
            QVERIFY(b.offset + b.length <= kComfortImageSize);
            end = std::max(end, b.offset + b.length);
        }
        QCOMPARE(end, kComfortImageSize);
        for (const SettingsBlock &b : ComfortWriteAllBlocks())
            QVERIFY(b.offset + b.length <= kComfortImageSize);
    }

    void extensionDefaults_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("value");
        QTest::newRow("1291") << 1291 << 2 << 300;
        QTest::newRow("1293") << 1293 << 2 << 650;
        QTest::newRow("1297 byte") << 1297 << 1 << 25;
        QTest::newRow("1298 byte") << 1298 << 1 << 0;
        QTest::newRow("1300 byte") << 1300 << 1 << 1;
        QTest::newRow("1307") << 1307 << 2 << 1827;
        QTest::newRow("1309 as 1307") << 1309 << 2 << 1827;
        QTest::newRow("1311 byte") << 1311 << 1 << 0;
        QTest::newRow("1312") << 1312 << 2 << 350;
        QTest::newRow("1314") << 1314 << 2 << 13;
        // The rows named "untouched" are as important as the others: the defaults leave these
        // bytes alone, and they keep the 0xAA of the fill.
        QTest::newRow("1316 untouched") << 1316 << 1 << 0xAA;
        QTest::newRow("1317") << 1317 << 2 << 700;
        QTest::newRow("1319 untouched") << 1319 << 2 << 0xAAAA;
        QTest::newRow("1329") << 1329 << 2 << 20;
        QTest::newRow("1331 byte") << 1331 << 1 << 120;
        QTest::newRow("1334") << 1334 << 2 << 200;
        QTest::newRow("1336 byte") << 1336 << 1 << 100;
        QTest::newRow("1337 byte") << 1337 << 1 << 5;
        QTest::newRow("1338 byte") << 1338 << 1 << 2;
        QTest::newRow("1339 untouched") << 1339 << 1 << 0xAA;
        QTest::newRow("1688") << 1688 << 1 << 0;
        // The pair 2083 and 2084 marks an edge: the first is set to 0, the next byte is left as it
        // was.
        QTest::newRow("2083") << 2083 << 1 << 0;
        QTest::newRow("2084 untouched") << 2084 << 1 << 0xAA;
    }
    void extensionDefaults() {
        QFETCH(int, offset);
        QFETCH(int, bytes);
        QFETCH(int, value);
        ComfortSettings s;
        // Filled with 0xAA because a fresh image reads as 0: a default of 0, such as the byte at
        // 1298, could then not be told from one that was never written.
        std::fill(s.data(), s.data() + s.size(), uint8_t(0xAA));
        s.SetExtensionDefaults();
        QCOMPARE(bytes == 2 ? int(s.u16(offset)) : int(s.u8(offset)), value);
    }

    // Heating circuit 3 gets the default heating programs 1 to 3.
    void extensionPrograms_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("level");
        // Times are counted in quarters of an hour: 24 is 06:00, 62 is 15:30 and 88 is 22:00. An
        // unused switching point carries 96, which is 24:00, together with level 0.
        QTest::newRow("1 Monday 06:00") << 1 << 0 << 0 << 24 << 1;
        QTest::newRow("1 Monday 22:00") << 1 << 0 << 1 << 88 << 3;
        QTest::newRow("1 Monday unused") << 1 << 0 << 2 << 96 << 0;
        QTest::newRow("1 Saturday 07:00") << 1 << 5 << 0 << 28 << 1;
        QTest::newRow("1 Sunday 23:00") << 1 << 6 << 1 << 92 << 3;
        QTest::newRow("2 Thursday 15:30") << 2 << 3 << 2 << 62 << 1;
        QTest::newRow("2 Friday 23:00") << 2 << 4 << 3 << 92 << 3;
        QTest::newRow("2 Sunday 22:00") << 2 << 6 << 1 << 88 << 3;
        QTest::newRow("2 Sunday unused") << 2 << 6 << 7 << 96 << 0;
        QTest::newRow("3 Friday 23:00") << 3 << 4 << 1 << 92 << 3;
        QTest::newRow("3 Sunday 22:00") << 3 << 6 << 1 << 88 << 3;
    }
    void extensionPrograms() {
        QFETCH(int, program);
        QFETCH(int, day);
        QFETCH(int, point);
        QFETCH(int, time);
        QFETCH(int, level);
        ComfortSettings s;
        s.SetExtensionDefaults();
        // Each program takes 112 bytes: 7 days of 8 times, then 56 bytes with the levels in the
        // same order. For program 2 on Thursday, point 2, the base is 1452, the time is at 1452 +
        // 24 + 2 = 1478 and the level 56 bytes further on, at 1534.
        const int base = 1340 + 112 * (program - 1);
        QCOMPARE(int(s.u8(base + day * 8 + point)), time);
        QCOMPARE(int(s.u8(base + 56 + day * 8 + point)), level);
    }

    // Without the storage-type block: 50 °C, and the type from bit 4 of bits byte 1.
    void storageDefaults_data() {
        QTest::addColumn<int>("bitsByte1");
        QTest::addColumn<int>("storageType");
        QTest::newRow("bit 4 clear") << 0x00 << 1;
        QTest::newRow("bit 4 set") << 0x10 << 0;
        // All bits but the fourth are set, so the result must be the same as for 0x00: the other
        // bits have no say in the type.
        QTest::newRow("other bits only") << 0xEF << 1;
    }
    void storageDefaults() {
        QFETCH(int, bitsByte1);
        QFETCH(int, storageType);
        uint8_t bits[kComfortBitsSize] = {};
        bits[1] = uint8_t(bitsByte1);
        ComfortSettings s;
        // Neither of the two possible results, so a type that was not written would be noticed.
        s.putU8(comfort::StorageType, 7);
        s.SetStorageDefaults(bits);
        QCOMPARE(int(s.u8(comfort::StorageType)), storageType);
        // 50 °C in tenths. The limit is fixed and does not depend on the bits.
        QCOMPARE(int(s.u16(comfort::HotWaterMaximum)), 500);
    }
};

// No widgets are used here, so the macro without a user interface is enough, and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestComfortSettings)
#include "test_comfortsettings.moc"
