// The firmware file loader as a table of small files, and the device checks
// on a loaded image.
#include "firmware/firmwareimage.h"
#include "support/firmwarefiles.h"
#include "support/testenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using testfirmware::HeadedFile;
using testfirmware::HexRecord;

namespace {

const QString kFormat = QString::fromUtf8("Fehler im Aufbau des Hex-Files !!!!");

QByteArray lines(std::initializer_list<QByteArray> records) {
    QByteArray out;
    for (const QByteArray &r : records)
        out += r + "\r\n";
    return out;
}
QByteArray end() { return HexRecord(1, 0, {}); }
QByteArray linear(uint16_t upper) { return HexRecord(4, 0, QByteArray().append(char(upper >> 8)).append(char(upper))); }
QByteArray segment(uint16_t s) { return HexRecord(2, 0, QByteArray().append(char(s >> 8)).append(char(s))); }
QByteArray data(uint16_t at, const QByteArray &bytes) { return HexRecord(0, at, bytes); }
// The record with its checksum off by one.
QByteArray badSum(QByteArray record) {
    const QByteArray last = record.right(2);
    const uint8_t v = uint8_t(last.toInt(nullptr, 16) + 1);
    record.chop(2);
    return record + QByteArray::number(v | 0x100, 16).right(2).toUpper();
}
// An image part of `size` bytes with the identification bytes at their file offset.
QByteArray headedImage(int size, int identAt, const QByteArray &ident) {
    QByteArray image = testfirmware::Pattern(size, 3);
    image.replace(identAt - 96, ident.size(), ident);
    return image;
}

} // namespace

class TestFirmwareImage : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;
    std::unique_ptr<firmware::FirmwareImage> image = std::make_unique<firmware::FirmwareImage>();

    QString write(const QByteArray &content) { return testfirmware::WriteFile(dir.path(), content); }

private slots:
    void init() { env.messages.clear(); }

    void load_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // empty: loads
        QTest::addColumn<uint>("start");
        QTest::addColumn<uint>("end");
        QTest::addColumn<uint>("at");
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray four("\x01\x02\x03\x04", 4);
        QTest::newRow("plain data") << 12 << lines({data(0x2000, four), end()}) << QString() << 0x2000u << 0x2004u
                                    << 0x2000u << four;
        QTest::newRow("linear base") << 12 << lines({linear(1), data(0x0010, four), end()}) << QString() << 0x10010u
                                     << 0x10014u << 0x10010u << four;
        QTest::newRow("segment base") << 12 << lines({segment(0x1000), data(0x0010, four), end()}) << QString()
                                      << 0x10010u << 0x10014u << 0x10010u << four;
        QTest::newRow("segment then linear: only linear") << 12 << lines({segment(0x2000), linear(3), data(0, four), end()})
                                                           << QString() << 0x30000u << 0x30004u << 0x30000u << four;
        QTest::newRow("lower case") << 12 << lines({data(0x100, four).toLower(), end().toLower()}) << QString() << 0x100u
                                    << 0x104u << 0x100u << four;
        QTest::newRow("LF line ends, no final line end") << 12 << (data(0x100, four) + "\n" + end()) << QString()
                                                         << 0x100u << 0x104u << 0x100u << four;
        QTest::newRow("start segment record ignored") << 12 << lines({HexRecord(3, 0, QByteArray(4, '\x12')), data(0x40, four), end()})
                                                      << QString() << 0x40u << 0x44u << 0x40u << four;
        QTest::newRow("zero-count record moves nothing") << 12 << lines({data(0x10, {}), data(0x4000, four), data(0x7000, {}), end()})
                                                         << QString() << 0x4000u << 0x4004u << 0x4000u << four;
        const QByteArray full = testfirmware::Pattern(255, 9);
        QTest::newRow("255-byte record (a long line)") << 12 << lines({data(0x1000, full), end()}) << QString() << 0x1000u
                                                       << 0x10FFu << 0x1000u << full;
        const QByteArray thirtyTwo = testfirmware::Pattern(32, 1);
        QTest::newRow("record at 0x7FFF0 runs into the spare bytes")
            << 12 << lines({linear(7), data(0xFFF0, thirtyTwo), end()}) << QString() << 0x7FFF0u << 0x80010u << 0x7FFF0u
            << thirtyTwo;
        QTest::newRow("record at 0x80000 skipped") << 12 << lines({data(0x10, four), linear(8), data(0, four), end()})
                                                   << QString() << 0x10u << 0x14u << 0x80000u << QByteArray(4, '\xFF');

        QTest::newRow("bad checksum: data") << 12 << lines({badSum(data(0x10, four)), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("bad checksum: linear") << 12 << lines({badSum(linear(1)), data(0x10, four), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("bad checksum: segment") << 12 << lines({badSum(segment(1)), data(0x10, four), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("bad checksum: start segment") << 12 << lines({badSum(HexRecord(3, 0, four)), data(0x10, four), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("bad checksum: end") << 12 << lines({data(0x10, four), badSum(end())}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("bad checksum above the image") << 12 << lines({data(0x10, four), linear(8), badSum(data(0, four)), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("short line") << 12 << lines({data(0x10, four).chopped(4), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("line longer than its count") << 12 << lines({data(0x10, four) + "00", end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QByteArray nonHex = data(0x10, four);
        nonHex[10] = 'G';
        QTest::newRow("non-hex digit") << 12 << lines({nonHex, end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("blank line") << 12 << lines({data(0x10, four), "", end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("no end record") << 12 << lines({data(0x10, four)}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("no data record") << 12 << lines({linear(1), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("only data above the image") << 12 << lines({linear(9), data(0, four), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("record type 5") << 12 << lines({HexRecord(5, 0, four), data(0x10, four), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("linear record of three bytes") << 12 << lines({HexRecord(4, 0, QByteArray(3, '\0')), data(0x10, four), end()}) << kFormat << 0u << 0u << 0u << QByteArray();

        // The devices whose files may be headed read 165 bytes first.
        QTest::newRow("Solar: HEX shorter than 165 bytes") << 11 << lines({data(0x3000, four), end()}) << kFormat << 0u << 0u << 0u << QByteArray();
        const QByteArray longHex = lines({data(0x3000, full), end()});
        QTest::newRow("Solar II: no mark, read as HEX") << 36 << longHex << QString() << 0x3000u << 0x30FFu << 0x3000u << full;

        const QByteArray solar2 = headedImage(0x100, 160, "\x0B\x09");
        QTest::newRow("headed Solar II") << 36 << HeadedFile(0x1000, solar2) << QString() << 0x1000u << 0x1100u << 0x1000u << solar2;
        const QByteArray fresh2 = headedImage(0x80, 160, "\x0E\x09");
        QTest::newRow("headed Frescado II") << 255 << HeadedFile(0x200, fresh2) << QString() << 0x200u << 0x280u << 0x200u << fresh2;
        const QByteArray ext2 = headedImage(0x100, 96, "\x06\x09");
        QTest::newRow("headed extension module Rev. 2") << 252 << HeadedFile(0x1800, ext2) << QString() << 0x1800u << 0x1900u << 0x1800u << ext2;
        const QByteArray solar3 = headedImage(0x100, 160, "31KS");
        QTest::newRow("headed Solar rev. 3") << 11 << HeadedFile(0x3000, solar3) << QString() << 0x3000u << 0x3100u << 0x3000u << solar3;
        QTest::newRow("headed image one byte short") << 36 << HeadedFile(0x1000, solar2, 0x101) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("headed image past the image") << 36 << HeadedFile(0x7FF80, solar2) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("headed image that wraps") << 36 << HeadedFile(0xFFFFFF80u, solar2) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("headed image of length 0") << 36 << HeadedFile(0x1000, solar2, 0) << kFormat << 0u << 0u << 0u << QByteArray();
        QTest::newRow("headed file shorter than 165 bytes") << 36 << HeadedFile(0x1000, solar2.left(60)) << kFormat << 0u << 0u << 0u << QByteArray();

        QTest::newRow("wrong device: Solar II") << 36 << HeadedFile(0x1000, fresh2 + solar2) << QStringLiteral("HEX-File passt nicht zu KelvoSolarII") << 0u << 0u << 0u << QByteArray();
        QTest::newRow("wrong device: Frescado II") << 255 << HeadedFile(0x1000, solar2) << QStringLiteral("Hexfile passt nicht zum KelvoFrescado II") << 0u << 0u << 0u << QByteArray();
        QTest::newRow("wrong device: extension Rev. 2") << 251 << HeadedFile(0x1000, solar2) << QStringLiteral("Hexfile passt nicht zum KelvoExtender II") << 0u << 0u << 0u << QByteArray();
        QTest::newRow("extension Rev. 2 takes no HEX") << 254 << longHex << QStringLiteral("Hexfile passt nicht zum KelvoExtender II") << 0u << 0u << 0u << QByteArray();
        QTest::newRow("wrong device: Solar rev. 3") << 11 << HeadedFile(0x3000, solar2) << QStringLiteral("Hexfile passt nicht zum KelvoSolar I, rev.3") << 0u << 0u << 0u << QByteArray();
        QTest::newRow("Comfort takes no headed file") << 12 << HeadedFile(0x1000, solar2) << kFormat << 0u << 0u << 0u << QByteArray();
    }
    void load() {
        QFETCH(int, device);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(uint, start);
        QFETCH(uint, end);
        QFETCH(uint, at);
        QFETCH(QByteArray, bytes);
        image->deviceCode = device;
        const bool ok = firmware::LoadFirmwareFile(*image, write(file));
        if (message.isEmpty()) {
            QVERIFY2(ok, qPrintable(env.messages.texts().join(QLatin1Char('|'))));
            QVERIFY(env.messages.entries().isEmpty());
            QCOMPARE(image->start, start);
            QCOMPARE(image->end, end);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(image->bytes.data() + at), bytes.size()), bytes);
            // Around the loaded bytes the image is erased flash.
            if (start > 0)
                QCOMPARE(image->bytes[start - 1], uint8_t(0xFF));
        } else {
            QVERIFY(!ok);
            QCOMPARE(env.messages.entries().size(), 1);
            QCOMPARE(env.messages.entries().at(0).text, message);
            QCOMPARE(env.messages.entries().at(0).caption, QStringLiteral("Fehler"));
        }
    }

    void missingFile() {
        image->deviceCode = 12;
        QVERIFY(!firmware::LoadFirmwareFile(*image, dir.filePath(QStringLiteral("none.hex"))));
        QCOMPARE(env.messages.texts(), QStringList{QString::fromUtf8("HEX-File konnte nicht geöffnet werden.")});
    }

    // Nothing of an earlier file travels with the next one: the spare bytes
    // behind the image are erased too.
    void everyLoadStartsErased() {
        image->deviceCode = 12;
        QVERIFY(firmware::LoadFirmwareFile(*image, write(lines({linear(7), data(0xFFF0, QByteArray(32, '\x5A')), end()}))));
        QCOMPARE(image->bytes[0x80008], uint8_t(0x5A));
        QVERIFY(firmware::LoadFirmwareFile(*image, write(lines({data(0x10, "ab"), end()}))));
        for (uint32_t a : {0x7FFF0u, 0x80008u, 0x8000Fu, 0x801FFu})
            QCOMPARE(image->bytes[a], uint8_t(0xFF));
    }

    void fileLength() {
        QCOMPARE(firmware::FileLength(write(QByteArray(1234, 'x'))), 1234);
        QCOMPARE(firmware::FileLength(dir.filePath(QStringLiteral("none"))), -1);
    }

    void hexByte_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("upper") << QByteArray("AF") << 0xAF;
        QTest::newRow("lower") << QByteArray("af") << 0xAF;
        QTest::newRow("digits") << QByteArray("09") << 0x09;
        QTest::newRow("first not hex") << QByteArray("G1") << 0;
        QTest::newRow("second not hex") << QByteArray("1 ") << 0;
    }
    void hexByte() {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(int(firmware::HexByte(text.constData())), value);
    }

    // The device checks on a loaded image: what each device needs at its
    // addresses, by hardware variant.
    void checks_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("variant");
        QTest::addColumn<uint>("start");
        QTest::addColumn<uint>("at");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("failure");
        using F = firmware::CheckFailure;
        QTest::newRow("service good") << 10 << 0 << 0x4000u << 0x4020u << QByteArray("\x55\x10") << int(F::None);
        QTest::newRow("service wrong start") << 10 << 0 << 0x4100u << 0x4020u << QByteArray("\x55\x10") << int(F::ServiceLabels);
        QTest::newRow("service wrong mark") << 10 << 0 << 0x4000u << 0x4020u << QByteArray("\x55\x11") << int(F::ServiceLabels);
        QTest::newRow("Comfort rev 2 good") << 12 << 2 << 0u << 0x2120u << QByteArray("\x02") << int(F::None);
        QTest::newRow("Comfort rev 2 with 16") << 12 << 2 << 0u << 0x2120u << QByteArray("\x10") << int(F::ComfortHardware);
        QTest::newRow("Comfort 16 with 2") << 12 << 16 << 0u << 0x2120u << QByteArray("\x02") << int(F::None);
        QTest::newRow("Comfort 16 with 16") << 12 << 16 << 0u << 0x2120u << QByteArray("\x10") << int(F::None);
        QTest::newRow("Comfort 16 with 3") << 12 << 16 << 0u << 0x2120u << QByteArray("\x03") << int(F::ComfortHardware);
        QTest::newRow("Comfort 4 unchecked") << 12 << 4 << 0u << 0x2120u << QByteArray("\x77") << int(F::None);
        QTest::newRow("Compact 7 good") << 13 << 7 << 0u << 0x2120u << QByteArray("\x07") << int(F::None);
        QTest::newRow("Compact 3 with 7") << 13 << 3 << 0u << 0x2120u << QByteArray("\x07") << int(F::CompactHardware);
        QTest::newRow("Solar 1 good") << 11 << 1 << 0x4000u << 0x4006u << QByteArray("\x01") << int(F::None);
        QTest::newRow("Solar 1 too new") << 11 << 1 << 0x4000u << 0x4006u << QByteArray("\x02") << int(F::SolarHardware);
        QTest::newRow("Solar 1 at 0x3000") << 11 << 1 << 0x3000u << 0x4006u << QByteArray("\x00", 1) << int(F::SolarHardware);
        QTest::newRow("Solar 2 at 0x3000") << 11 << 2 << 0x3000u << 0x4006u << QByteArray("\x00", 1) << int(F::SolarHardware);
        QTest::newRow("Solar 3 good") << 11 << 3 << 0x3000u << 0x3040u << QByteArray("31KS") << int(F::None);
        QTest::newRow("Solar 3 elsewhere") << 11 << 3 << 0x4000u << 0x3040u << QByteArray("31KS") << int(F::SolarHardware);
        QTest::newRow("extender good") << 18 << 0 << 0u << 0x2120u << QByteArray("\x0B") << int(F::None);
        QTest::newRow("extender wrong") << 22 << 0 << 0u << 0x2120u << QByteArray("\x0C") << int(F::ModuleSoftware);
        QTest::newRow("extender Rev. 2") << 253 << 0 << 0x1800u << 0x1800u << QByteArray("\x06\x09") << int(F::None);
        QTest::newRow("gateway is no coupler") << 21 << 0 << 0u << 0x830u << QByteArray("\x09\x14") << int(F::ModuleSoftware);
        QTest::newRow("coupler") << 38 << 0 << 0u << 0x830u << QByteArray("\x09\x14") << int(F::None);
        QTest::newRow("connection module") << 35 << 0 << 0u << 0x2044u << QByteArray("LXiL") << int(F::None);
        QTest::newRow("connection module wrong") << 35 << 0 << 0u << 0x2044u << QByteArray("LXiX") << int(F::ModuleSoftware);
        QTest::newRow("Frescado unchecked") << 20 << 0 << 0u << 0u << QByteArray() << int(F::None);
    }
    void checks() {
        QFETCH(int, device);
        QFETCH(int, variant);
        QFETCH(uint, start);
        QFETCH(uint, at);
        QFETCH(QByteArray, bytes);
        QFETCH(int, failure);
        image->bytes.fill(0xFF);
        image->start = start;
        std::copy(bytes.begin(), bytes.end(), image->bytes.begin() + at);
        QCOMPARE(int(firmware::CheckImage(*image, device, variant)), failure);
    }

    void checkMessages() {
        image->bytes.fill(0xFF);
        image->bytes[0x2120] = 16;
        QCOMPARE(firmware::CheckMessage(firmware::CheckFailure::ComfortHardware, *image),
                 QString::fromUtf8("Die ausgewählte Applikation für Hardware Rev2\n passt nicht zur Hardware Rev1 ! Code=16"));
        QCOMPARE(firmware::CheckMessage(firmware::CheckFailure::ModuleSoftware, *image),
                 QString::fromUtf8("Die gewählte Software\npasst nicht zum Gerät"));
    }
};

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "test_firmwareimage.moc"
