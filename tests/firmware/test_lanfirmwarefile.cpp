// The network devices' firmware file (both formats, the sums computed by
// the test's own helper) and whether a file fits the device that answered.
#include "firmware/lanfirmwarefile.h"
#include "firmware/lanupdate.h"
#include "support/firmwarefiles.h"
#include "support/testenv.h"

#include <QTemporaryDir>
#include <QtTest>

using firmware::LanFirmwareFile;
using testfirmware::LanFields;
using testfirmware::LanNewFile;
using testfirmware::LanOldFile;
using testfirmware::LanResummed;
using testfirmware::Pattern;

namespace {

// Takes the file by value, so the caller's array stays as it was. The stored sum is not renewed: a
// row that wants another error than the checksum's wraps the result in LanResummed.
QByteArray changed(QByteArray file, int at, char to) {
    file[at] = to;
    return file;
}

// Writes the four bytes at `at` to `at + 3`, most significant first: 0x1000 becomes 00 00 10 00.
// The array must already reach that far.
void putBigEndian(QByteArray &b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(uint8_t(v >> (24 - 8 * i)));
}

// A new-format file whose table says `count` and lists these entries, its
// bytes `data`.
QByteArray segmentTable(int count, const QList<std::pair<uint32_t, uint32_t>> &entries, const QByteArray &data) {
    // Builds a valid one-segment file first, so that header and data are in place, and then
    // overwrites its table. `count` is given apart from `entries`, so the two need not agree.
    QByteArray file = LanNewFile({{0x1000, data}});
    file[42] = char(count);
    for (int i = 0; i < entries.size(); ++i) {
        // An entry takes 8 bytes from offset 43 on, the length first and the address behind it,
        // whereas the pair holds address, then length. Entry 1 thus has its length at 51 and its
        // address at 55.
        putBigEndian(file, 43 + 8 * i, entries.at(i).second);
        putBigEndian(file, 47 + 8 * i, entries.at(i).first);
    }
    // The table was changed after the helper had summed the file. Without a new sum each of these
    // rows would end in the checksum error.
    return LanResummed(file);
}

// "address:bytes" of each packet.
QStringList plan(const LanFirmwareFile &f) {
    // Keeps the order of the packets, so a comparison also proves the order of sending. Addresses
    // are lower-case hex without leading zeros, sizes are decimal: "8000200:188".
    QStringList out;
    for (const firmware::LanPacket &p : f.packets())
        out << QStringLiteral("%1:%2").arg(p.address, 0, 16).arg(p.bytes);
    return out;
}

} // namespace

// Qt Test runs a slot once for each row its `_data` slot adds. The rows of check() and
// deviceFields() go through real files in `dir`, while the other tests set the fields or pass the
// bytes directly.
class TestLanFirmwareFile : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;

private slots:
    // Rows that expect an error fill the last three columns with 0, an empty list and 0, which
    // check() does not look at.
    void check_data() {
        QTest::addColumn<QByteArray>("content"); // "-": no file, "": no name
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("packets");
        // The address of the last byte, not the one behind it: 700 bytes from 0x10000 end at
        // 0x10000 + 0x2BB = 0x102BB. The filling of the last packet does not count.
        QTest::addColumn<uint>("lastAddress");
        const QString format = QStringLiteral("Falsches Format");
        const QString version = QString::fromUtf8("Ungültige Version");
        const QString sum = QString::fromUtf8("Ungültige Checksumme");
        const QStringList none;

        // The old format sends full packets of 512: 700 bytes take two, 1024 bytes in all. Later
        // rows damage copies of this file.
        const QByteArray old700 = LanOldFile(0x10000, Pattern(700, 1));
        QTest::newRow("old format 0202") << old700 << QString() << 202 << QStringList{"10000:512", "10200:512"}
                                         << 0x102BBu;
        // Exactly one packet's worth must not bring an empty second packet. 299 is also the
        // highest old-format version tried here.
        QTest::newRow("old format 0299") << LanOldFile(0x20000, Pattern(512, 2), {}, 299) << QString() << 299
                                         << QStringList{"20000:512"} << 0x201FFu;
        // The header announces 1100 bytes but the image has 600. Packets and last address follow
        // the 1100: three packets, and 0x30000 + 1099 = 0x3044B.
        QTest::newRow("old format shorter than its region (0xFF sent)")
            << LanOldFile(0x30000, Pattern(600, 3), 1100, {}, 202) << QString() << 202
            << QStringList{"30000:512", "30200:512", "30400:512"} << 0x3044Bu;
        // 0xFFFF0000 + 0x10000 is exactly 2^32, so the last byte still has an address. The empty
        // packet list makes check() leave out the comparison of the 128 packets.
        QTest::newRow("old format ending at the top of the address space")
            << LanOldFile(0xFFFF0000, Pattern(0x10000, 4)) << QString() << 202 << QStringList()
            << 0xFFFFFFFFu;
        // Unlike the old format, a segment's last packet is as short as what remains: 700 bytes
        // give 512 and 188. The next segment starts a packet of its own.
        QTest::newRow("new format 0300, 700 and 100 bytes")
            << LanNewFile({{0x8000000, Pattern(700, 5)}, {0x8010000, Pattern(100, 6)}}) << QString() << 300
            << QStringList{"8000000:512", "8000200:188", "8010000:100"} << 0x8010063u;
        // Packets keep the order of the table. The first segment ends at 0x9063 and the second at
        // 0x1257, so taking the last segment's end would give the wrong address.
        QTest::newRow("new format: the highest end, not the last segment's")
            << LanNewFile({{0x9000, Pattern(100, 7)}, {0x1000, Pattern(600, 8)}}, {}, 301) << QString() << 301
            << QStringList{"9000:100", "1000:512", "1200:88"} << 0x9063u;
        // Eight segments are accepted and nine refused further down. They lie at 0x10000 to
        // 0x80000 with 80 bytes each, so the last byte is at 0x8004F.
        QList<testfirmware::LanSegmentBytes> eight;
        for (int i = 0; i < 8; ++i)
            eight.append({uint32_t(0x10000 * (i + 1)), Pattern(80, uint8_t(i))});
        QStringList eightPlan;
        for (int i = 0; i < 8; ++i)
            eightPlan << QStringLiteral("%1:80").arg(0x10000 * (i + 1), 0, 16);
        QTest::newRow("new format, 8 segments") << LanNewFile(eight) << QString() << 300 << eightPlan << 0x8004Fu;
        // The table counts three entries, but the length 0 of the second ends the plan. The 50
        // bytes for 0x3000 are neither sent nor counted in the last address.
        QTest::newRow("new format: up to the first empty segment")
            << segmentTable(3, {{0x1000, 100}, {0x2000, 0}, {0x3000, 50}}, Pattern(150, 9)) << QString() << 300
            << QStringList{"1000:100"} << 0x1063u;
        // The file is not summed again: the sum stored before the change must still match.
        QTest::newRow("byte 12 counts as ';' whatever it holds")
            << changed(old700, 12, 'x') << QString() << 202 << QStringList{"10000:512", "10200:512"} << 0x102BBu;

        QTest::newRow("version 0201") << LanOldFile(0x10000, Pattern(700, 1), {}, 201) << version << 0 << none << 0u;
        // Offset 10 is one of the four version digits at 8 to 11, so 0202 reads 02A2. The new sum
        // leaves the version as the one thing wrong.
        QTest::newRow("version not digits") << LanResummed(changed(old700, 10, 'A')) << version << 0 << none << 0u;
        QTest::newRow("wrong mark") << LanResummed(changed(old700, 3, '_')) << format << 0 << none << 0u;
        // Just the count is raised, and no ninth entry is written. The count itself has to be
        // refused.
        QByteArray nine = LanNewFile(eight);
        nine[42] = 9;
        QTest::newRow("9 segments") << LanResummed(nine) << format << 0 << none << 0u;
        // The old-format files accepted above start at multiples of 0x10000, which 0x12000 is not.
        // The new format takes starts such as 0x1000.
        QTest::newRow("start 0x00012000") << LanOldFile(0x12000, Pattern(700, 1))
                                          << QString::fromUtf8("Ungültige Startadresse") << 0 << none << 0u;
        // A sum whose text has letters.
        QByteArray lower;
        // Tries patterns until the sum's eight characters at offset 50 contain a capital letter.
        // With digits alone the lower-case text would be the same, and the row would test nothing.
        for (uint8_t seed = 1; lower.isEmpty(); ++seed) {
            const QByteArray f = LanOldFile(0x10000, Pattern(700, seed));
            const QByteArray text = f.mid(50, 8);
            if (text != text.toLower())
                lower = QByteArray(f).replace(50, 8, text.toLower());
        }
        QTest::newRow("checksum in lower case") << lower << sum << 0 << none << 0u;
        // Byte 58 follows the sum's text at 50 to 57. A wrong separator there is reported as a
        // checksum error, not as a wrong format.
        QTest::newRow("byte 58 not ';'") << changed(old700, 58, ' ') << sum << 0 << none << 0u;
        // XOR changes the byte whatever the pattern put there. The old header takes 96 bytes, so
        // offset 300 is byte 204 of the image.
        QTest::newRow("old format, an image byte changed") << changed(old700, 300, char(old700[300] ^ 1)) << sum << 0
                                                           << none << 0u;
        const QByteArray new700 = LanNewFile({{0x8000000, Pattern(700, 5)}});
        // The new header takes 128 bytes, so offset 700 is byte 572 of the segment's data.
        QTest::newRow("new format, an image byte changed")
            << changed(new700, 700, char(new700[700] ^ 0x10)) << sum << 0 << none << 0u;
        QTest::newRow("new format, its sum changed") << changed(new700, 41, char(new700[41] ^ 1)) << sum << 0 << none
                                                     << 0u;

        // Shorter than what the header's fields are read from.
        QTest::newRow("old format, 176 bytes") << LanOldFile(0x10000, Pattern(80, 1)) << QString() << 202
                                               << QStringList{"10000:512"} << 0x1004Fu;
        // The device fields reach up to byte 175, so 176 bytes, a header of 96 and an image of 80,
        // are the least that can be read. The sum is made after the cut, so that the length alone
        // is wrong.
        QTest::newRow("old format, 175 bytes")
            << LanResummed(LanOldFile(0x10000, Pattern(80, 1)).left(175)) << format << 0 << none << 0u;
        // Here the fields end at byte 206. The table asks for 50 of the 79 data bytes, so the file
        // is long enough for its segment and the limit of 207 is tested by itself.
        QTest::newRow("new format, 207 bytes") << segmentTable(1, {{0x1000, 50}}, Pattern(79, 1)) << QString() << 300
                                               << QStringList{"1000:50"} << 0x1031u;
        QTest::newRow("new format, 206 bytes")
            << LanResummed(segmentTable(1, {{0x1000, 50}}, Pattern(79, 1)).left(206)) << format << 0 << none << 0u;
        QTest::newRow("12 bytes") << QByteArray("KWZ-ORN;0202") << format << 0 << none << 0u;
        // The table still asks for 700 bytes and 699 are left. Summing again after the cut keeps
        // the checksum from being the reason.
        QTest::newRow("new format shorter than its segments")
            << LanResummed(new700.left(new700.size() - 1)) << format << 0 << none << 0u;
        // The length is passed explicitly: the image has 100 bytes, but the header says 0.
        QTest::newRow("old format of length 0") << LanOldFile(0x10000, Pattern(100, 1), 0, {}, 202) << format << 0
                                                << none << 0u;
        QTest::newRow("new format without a segment") << segmentTable(0, {}, Pattern(100, 2)) << format << 0 << none
                                                      << 0u;

        // Packets would wrap to the bottom of the device's memory.
        QTest::newRow("old format wrapping") << LanOldFile(0xFFFF0000, Pattern(100, 1), 0x10001, {}, 202) << format
                                             << 0 << none << 0u;
        // 0xFFFFFF00 + 0x200 passes 2^32 and would go on at address 0x100. The old-format row
        // above goes one byte past the region that was still accepted, 0x10001 instead of 0x10000.
        QTest::newRow("new format wrapping")
            << segmentTable(1, {{0xFFFFFF00, 0x200}}, Pattern(0x200, 3)) << format << 0 << none << 0u;

        QTest::newRow("empty name") << QByteArray() << QStringLiteral("Keine Datei angegeben") << 0 << none << 0u;
        QTest::newRow("missing file") << QByteArray("-") << QString::fromUtf8("Fehler beim Öffnen") << 0 << none << 0u;
    }
    // Turns the content into a file name first: "-" becomes a path with no file behind it, and
    // empty content leaves the name empty. Anything else is written to `dir`.
    void check() {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QString name;
        if (content == "-")
            name = dir.filePath(QStringLiteral("none.bin"));
        else if (!content.isEmpty())
            name = testfirmware::WriteFile(dir.path(), content);
        LanFirmwareFile f;
        f.deviceType = 3; // as left by an earlier file
        QCOMPARE(f.CheckLanFirmwareFile(name), error);
        // A refused file must also clear the type set above; otherwise the type of an earlier file
        // would remain beside the error.
        if (!error.isEmpty()) {
            QCOMPARE(int(f.deviceType), int(LanFirmwareFile::kNoDevice));
            return;
        }
        QTEST(f.formatVersion, "version");
        // No row passes device fields of its own, so these are the defaults the helper writes into
        // each file.
        QCOMPARE(int(f.deviceType), 0x21);
        QCOMPARE(int(f.hardwareVariant), 11);
        QCOMPARE(int(f.firmwareVersion), 150);
        QFETCH(QStringList, packets);
        if (!packets.isEmpty())
            QCOMPARE(plan(f), packets);
        QTEST(uint(f.lastAddress()), "lastAddress");
    }

    // The device fields come from the file's own offsets, in both formats.
    void deviceFields_data() {
        QTest::addColumn<bool>("segmented");
        QTest::newRow("old format: 160 to 175") << false;
        QTest::newRow("new format: 192 to 206") << true;
    }
    void deviceFields() {
        QFETCH(bool, segmented);
        // Each value differs from the defaults check() expects. The two bytes of 0x0201 differ, so
        // a swapped order shows, and 7 and 8 tell the check bytes apart.
        LanFields fields;
        fields.hardwareVariant = 13;
        fields.deviceType = 0x44;
        fields.firmwareVersion = 0x0201;
        fields.check[0] = 7;
        fields.check[1] = 8;
        const QByteArray content = segmented ? LanNewFile({{0x1000, Pattern(300, 1)}}, fields)
                                             : LanOldFile(0x10000, Pattern(300, 1), fields);
        LanFirmwareFile f;
        QCOMPARE(f.CheckLanFirmwareFile(testfirmware::WriteFile(dir.path(), content)), QString());
        QCOMPARE(int(f.hardwareVariant), 13);
        QCOMPARE(int(f.deviceType), 0x44);
        QCOMPARE(int(f.firmwareVersion), 0x0201);
        QCOMPARE(int(f.checkBytes[0]), 7);
        QCOMPARE(int(f.checkBytes[1]), 8);
    }

    // The type must be equal in every case. The rows then go through the variants, the '-' module
    // and the firmware limit of 100 between variants 11 and 13.
    void fits_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<int>("fileVariant");
        QTest::addColumn<int>("fileFirmware");
        QTest::addColumn<int>("check"); // both check bytes
        QTest::addColumn<int>("moduleType");
        QTest::addColumn<int>("moduleVariant"); // 255: '-'
        QTest::addColumn<int>("moduleFirmware");
        QTest::addColumn<bool>("fits");
        QTest::newRow("same type and variant") << 0x21 << 12 << 150 << 0 << 0x21 << 12 << 150 << true;
        QTest::newRow("another type") << 0x21 << 12 << 150 << 0 << 0x22 << 12 << 150 << false;
        QTest::newRow("another variant") << 0x21 << 12 << 150 << 0 << 0x21 << 14 << 150 << false;
        QTest::newRow("variant 11, check bytes 9") << 0x21 << 11 << 150 << 9 << 0x21 << 11 << 150 << true;
        // A file of variant 11 needs its check bytes to be 9, even for a module of the same
        // variant. Files of other variants pass with 0.
        QTest::newRow("variant 11, check bytes not 9") << 0x21 << 11 << 150 << 8 << 0x21 << 11 << 150 << false;
        QTest::newRow("module '-'") << 0x21 << 12 << 150 << 0 << 0x21 << 255 << 150 << true;
        QTest::newRow("module '-', variant 11 file with its check bytes") << 0x21 << 11 << 150 << 9 << 0x21 << 255 << 150 << true;
        // A module that reports '-' accepts any variant tried here, but this does not excuse a
        // variant 11 file from its check bytes.
        QTest::newRow("module '-', variant 11 file without") << 0x21 << 11 << 150 << 0 << 0x21 << 255 << 150 << false;
        QTest::newRow("module '-', another type") << 0x21 << 12 << 150 << 0 << 0x22 << 255 << 150 << false;
        // Between 11 and 13 the firmware on the side of variant 11 decides, here the file's: 100
        // passes although the module has 300, and 101 fails although the module has 50.
        QTest::newRow("file 11 at firmware 100 on module 13") << 0x21 << 11 << 100 << 9 << 0x21 << 13 << 300 << true;
        QTest::newRow("file 11 at firmware 101 on module 13") << 0x21 << 11 << 101 << 9 << 0x21 << 13 << 50 << false;
        // Now the module is the side with variant 11, so its firmware counts and the file's 300
        // does not matter.
        QTest::newRow("file 13 on module 11 at firmware 100") << 0x21 << 13 << 300 << 0 << 0x21 << 11 << 100 << true;
        QTest::newRow("file 13 on module 11 at firmware 101") << 0x21 << 13 << 50 << 0 << 0x21 << 11 << 101 << false;
        // Both firmware numbers are below the limit, yet the file is refused: the exception holds
        // for 11 with 13, not for other pairs.
        QTest::newRow("file 12 on module 13") << 0x21 << 12 << 50 << 0 << 0x21 << 13 << 50 << false;
    }
    void fits() {
        QFETCH(int, fileType);
        QFETCH(int, fileVariant);
        QFETCH(int, fileFirmware);
        QFETCH(int, check);
        QFETCH(int, moduleType);
        QFETCH(int, moduleVariant);
        QFETCH(int, moduleFirmware);
        LanFirmwareFile f;
        f.deviceType = uint8_t(fileType);
        f.hardwareVariant = uint8_t(fileVariant);
        f.firmwareVersion = uint16_t(fileFirmware);
        f.checkBytes = {uint8_t(check), uint8_t(check)};
        firmware::ModuleInfo m;
        m.deviceType = uint8_t(moduleType);
        m.hardwareVariant = uint8_t(moduleVariant);
        m.firmwareVersion = uint16_t(moduleFirmware);
        QTEST(firmware::FitsModule(f, m), "fits");
    }

    // What INFO and a packet's answer are read from: only the bytes the
    // datagram brought.
    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("read"); // "type variant firmware", "" none
        // Type and variant are two hex digits each, the firmware is decimal: "210B 150" gives 33,
        // 11 and 150.
        QTest::newRow("INFO") << QByteArray("APP:210B 150 7 3") << "33 11 150";
        QTest::newRow("INFO, variant '-'") << QByteArray("APP:21-- 201 0 0") << "33 255 201";
        // The length is given because a QByteArray made from the bare literal would stop at the
        // NUL. The 16 bytes include it.
        QTest::newRow("INFO, a NUL behind") << QByteArray("APP:210D 99 1 2\0", 16) << "33 13 99";
        QTest::newRow("INFO without its numbers") << QByteArray("APP:210B") << "";
        QTest::newRow("INFO with two numbers") << QByteArray("APP:210B 150 7") << "";
        QTest::newRow("INFO, type not hex") << QByteArray("APP:2X0B 150 7 3") << "";
        // 65536 is one more than the 16-bit field holds. It must be refused, not cut down to 0.
        QTest::newRow("INFO, firmware beyond 16 bits") << QByteArray("APP:210B 65536 7 3") << "";
        QTest::newRow("not APP:") << QByteArray("APX:210B 150 7 3") << "";
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, read);
        const std::optional<firmware::ModuleInfo> m = firmware::ReadModuleInfoAnswer(answer);
        // An empty `read` stands for an answer that must not be accepted. The values are compared
        // only if there is a result.
        QCOMPARE(m.has_value(), !read.isEmpty());
        if (m)
            QCOMPARE(QStringLiteral("%1 %2 %3").arg(m->deviceType).arg(m->hardwareVariant).arg(m->firmwareVersion), read);
    }

    void programAnswer() {
        // Byte 3 is followed by two little-endian numbers: 00 02 01 08 is the address 0x08010200,
        // and 05 00 00 00 the status 5. The NULs inside make the explicit length necessary.
        const QByteArray erg("ERG\x01\x00\x02\x01\x08\x05\x00\x00\x00", 12);
        const std::optional<firmware::ProgramAnswer> a = firmware::ReadProgramAnswer(erg);
        // Ends the test when nothing was read, before the result is dereferenced.
        QVERIFY(a);
        QCOMPARE(a->address, 0x08010200u);
        QCOMPARE(a->status, 5u);
        // One byte less cuts the status, so the whole answer is refused.
        QVERIFY(!firmware::ReadProgramAnswer(erg.left(11)));
        QVERIFY(!firmware::ReadProgramAnswer(QByteArray("ERX") + erg.mid(3)));
    }
};

// Runs with a QCoreApplication, without a GUI. The .moc include below is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestLanFirmwareFile)
#include "test_lanfirmwarefile.moc"
