// Controller requests: the payload of every job of the five devices' tables,
// byte for byte, and the checks that decide which received telegrams answer
// a request.
#include "link/exchange/controllerrequest.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QtTest>
#include <array>

// Qt Test keeps column values by meta type, so addColumn and QFETCH of JobParameters need this
// declaration. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(request::JobParameters)

namespace {

// A settings image whose bytes tell their offsets apart.
const std::array<uint8_t, 3722> &image() {
    // Built once and kept for the whole run, because JobParameters holds a bare pointer into it
    // and table rows outlive the function that fills them.
    static const auto bytes = [] {
        std::array<uint8_t, 3722> b{};
        // Steps of 7 give 256 different bytes per 256 offsets, and `i >> 8` shifts each page by
        // one, so an offset wrong by a whole page shows too: offset 2 gives 15, offset 0x102 gives
        // 16.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = uint8_t(i * 7 + (i >> 8) + 1);
        return b;
    }();
    return bytes;
}

// A copy of part of the image, for expected payloads. Nothing is checked here: `from + count` must
// stay within 3722.
QByteArray imageBytes(int from, int count) {
    return QByteArray(reinterpret_cast<const char *>(image().data()) + from, count);
}

using testbytes::Hex;

// Bits block with distinct values at the bytes that writes take.
const std::array<uint8_t, 16> &bits() {
    // Bytes 0, 1, 10 and 11 are the ones a Comfort write sends; the others hold their index plus
    // one, so a byte taken from a wrong place changes the payload.
    static const std::array<uint8_t, 16> b{0x81, 0x42, 3, 4, 5, 6, 7, 8, 9, 10, 0x10, 0x01, 13, 14, 15, 16};
    return b;
}

// The base of all the helpers below: a full image and a full 16-byte bits block, everything else
// at its default. It only borrows the two static arrays, so copies of it can be stored freely in
// rows.
request::JobParameters params() {
    request::JobParameters p;
    p.image = image().data();
    p.imageSize = int(image().size());
    p.bits = bits().data();
    p.bitsSize = int(bits().size());
    return p;
}

// No range check on purpose: some rows ask for blocks that leave the image, to see Build refuse
// them.
request::JobParameters block(uint16_t position, uint8_t count) {
    auto p = params();
    p.position = position;
    p.count = count;
    return p;
}

request::JobParameters clock(uint16_t minutes, uint16_t days) {
    auto p = params();
    p.clockMinutes = minutes;
    p.clockDays = days;
    return p;
}

request::JobParameters clockBytes(std::array<uint8_t, 5> b) {
    auto p = params();
    p.clockBytes = b;
    return p;
}

// Sets both fields, so one helper serves the jobs that send a value (contrast, pump power) and
// those that name an error entry.
request::JobParameters value(uint8_t v) {
    auto p = params();
    p.value = v;
    p.index = v;
    return p;
}

request::JobParameters serialText(const QString &text, uint16_t hardware) {
    auto p = params();
    p.serialText = request::SerialField(text);
    p.hardware = hardware;
    return p;
}

// Takes only the `length` bytes in use, so whatever lies behind them in the buffer is not
// compared. Length 0, meaning no request, becomes an empty array.
QByteArray payload(const request::Payload &p) { return QByteArray(reinterpret_cast<const char *>(p.data()), p.length); }

using testbytes::Data;
using testbytes::Telegram;

// An expansion answer of `device` with length n and flags at T4, T5, T29, T33.
QByteArray expansion(int code, uint8_t device, int n, uint32_t flags) {
    // `n` counts the payload from the device byte on and must be at least 4, since the first two
    // flag bytes are written unconditionally. Payload index 2 is T4, because two bytes precede the
    // payload in a telegram.
    QByteArray p(n, '\0');
    p[0] = char(device);
    p[1] = 24;
    p[2] = char(flags);
    p[3] = char(flags >> 8);
    // The upper flag bytes exist only if the payload reaches them: index 27 needs n = 28, index 31
    // needs n = 32. With 0x12345678, n = 27 carries 0x5678, n = 28 carries 0x345678 and n = 32 all
    // of it.
    if (n > 27)
        p[27] = char(flags >> 16);
    if (n > 31)
        p[31] = char(flags >> 24);
    return Telegram(code, p);
}

} // namespace

// Qt Test runs each `_data` slot first and then the slot of the same name once per row. QFETCH
// finds columns by name, so names and types must agree between the two.
class TestControllerRequest : public QObject {
    Q_OBJECT
    TestEnv env;

  private slots:
    // Every job of every device: parameters in, exact payload out (empty:
    // no request is sent).
    void payloads_data() {
        // Rows must stream their values in the order of these columns and with exactly these
        // types.
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("job");
        QTest::addColumn<request::JobParameters>("parameters");
        QTest::addColumn<QByteArray>("expected");
        const auto none = params();
        const QByteArray nothing;

        // Comfort and Compact share these jobs, and their payloads differ only in the device byte
        // `d`, so one set of rows checks both.
        for (int dev : {12, 13}) {
            const QByteArray d(1, char(dev));
            const char *name = dev == 12 ? "Comfort" : "Compact";
            auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s %s", name, what); };
            // Traced for the Comfort: 1c (28, a read), 0c (device 12), 03 (function), 0e 10
            // (position, high byte first), 77 (count 119).
            row("1 read block") << dev << 1 << block(0x0E10, 119) << Hex("1c") + d + Hex("030e1077");
            row("1 read block at position 0") << dev << 1 << block(0, 0) << Hex("1c") + d + Hex("03000000");
            // 3722 - 119 = 3603 = 0x0E13. The block ends exactly on the last byte and must still
            // be accepted; this is the upper limit.
            row("1 read block ending at the image's end")
                << dev << 1 << block(3722 - 119, 119) << Hex("1c") + d + Hex("030e1377");
            // 3720 + 4 = 3724 passes the end by two bytes. Even a read is refused then, since its
            // answer would have no room in the image.
            row("1 read block past the image's end") << dev << 1 << block(3720, 4) << nothing;
            row("2 write block") << dev << 2 << block(0x0102, 4)
                                 << Hex("1d") + d + Hex("11") + "SET" + Hex("010204") + imageBytes(0x102, 4);
            row("2 write block ending at the image's end")
                << dev << 2 << block(3722 - 119, 119)
                << Hex("1d") + d + Hex("11") + "SET" + Hex("0e1377") + imageBytes(3722 - 119, 119);
            row("2 write block past the image's end") << dev << 2 << block(3720, 4) << nothing;
            // 754 = 0x02F2 and 9131 = 0x23AB. The Frescado clock further down sends the same two
            // numbers in the opposite order.
            row("3 clock: minutes, then days, high bytes first")
                << dev << 3 << clock(754, 9131) << Hex("1d") + d + Hex("09") + "UHR" + Hex("02f223ab");
            row("4 read bits") << dev << 4 << none << Hex("1c") + d + Hex("14");
            row("6 find controller sends no request") << dev << 6 << none << nothing;
            row("7 read expansion stage") << dev << 7 << none << Hex("1c") + d + Hex("18");
        }
        QTest::newRow("Comfort 5 write bits 0, 1, 10, 11")
            << 12 << 5 << params() << Hex("1d0c15") + "SET" + Hex("81421001");
        // The Comfort takes bytes 10 and 11 and so needs at least 12 bytes of bits; with 8 it
        // sends nothing. The Compact takes only bytes 0 and 1, so the same short block is enough.
        auto shortBits = params();
        shortBits.bitsSize = 8;
        QTest::newRow("Comfort 5 with a bits block of 8 bytes") << 12 << 5 << shortBits << QByteArray();
        QTest::newRow("Compact 5 write bits 0, 1") << 13 << 5 << shortBits << Hex("1d0d15") + "SET" + Hex("8142");
        // 120 goes out as 00 78, the revision as the single byte 03, and 1234567 = 0x0012D687 as
        // four bytes.
        auto serial = params();
        serial.hardware = 120;
        serial.revision = 3;
        serial.serial = 1234567;
        QTest::newRow("Comfort 8 serial: hardware, revision, number, high bytes first")
            << 12 << 8 << serial << Hex("1d0c04") + "SET" + Hex("0078030012d687");
        QTest::newRow("Compact has no job 8") << 13 << 8 << serial << QByteArray();
        QTest::newRow("Comfort has no job 9") << 12 << 9 << none << QByteArray();
        // Nine bytes precede the data (three of header, SET, position and count), so 246 bytes
        // make a payload of 255. One more would make 256 and is refused.
        auto big = block(0, 246);
        QTest::newRow("Comfort 2 write block of 246 bytes")
            << 12 << 2 << big << Hex("1d0c11") + "SET" + Hex("0000f6") + imageBytes(0, 246);
        big.count = 247;
        QTest::newRow("Comfort 2 write block of 247 bytes") << 12 << 2 << big << QByteArray();
        // `imageSize` still says 3722 here, so the null pointer itself has to be noticed. The read
        // is refused as well, although it would send no image bytes.
        auto noImage = block(0, 4);
        noImage.image = nullptr;
        QTest::newRow("Comfort 2 write block without an image") << 12 << 2 << noImage << QByteArray();
        QTest::newRow("Comfort 1 read block without an image") << 12 << 1 << noImage << QByteArray();

        // Solar
        QTest::newRow("Solar 2 read settings") << 11 << 2 << none << Hex("1c0b02");
        QTest::newRow("Solar 3 read frost variables") << 11 << 3 << none << Hex("1c0b03");
        // Job numbers are not function codes: jobs 4, 5, 6 and 7 send functions 05, 04, 07 and 06.
        QTest::newRow("Solar 4 calibrate 0 NTC") << 11 << 4 << none << Hex("1d0b05") + "CAL";
        QTest::newRow("Solar 5 calibrate 100 NTC") << 11 << 5 << none << Hex("1d0b04") + "CAL";
        QTest::newRow("Solar 6 calibrate 0 PT1000") << 11 << 6 << none << Hex("1d0b07") + "CAL";
        QTest::newRow("Solar 7 calibrate 100 PT1000") << 11 << 7 << none << Hex("1d0b06") + "CAL";
        QTest::newRow("Solar 8 contrast: value before CAL") << 11 << 8 << value(0x2A) << Hex("1d0b082a") + "CAL";
        QTest::newRow("Solar 9 clock: BCD bytes as given")
            << 11 << 9 << clockBytes({0x14, 0x35, 0x31, 0x12, 0x24}) << Hex("1d0b09") + "UHR" + Hex("1435311224");
        QTest::newRow("Solar 11 write settings: 77 bytes")
            << 11 << 11 << none << Hex("1d0b11") + "SET" + imageBytes(0, 77);
        // One byte short of the 77 that this job sends: the write is dropped whole, not shortened.
        auto short76 = params();
        short76.imageSize = 76;
        QTest::newRow("Solar 11 with an image of 76 bytes") << 11 << 11 << short76 << QByteArray();
        QTest::newRow("Solar 12 error entry") << 11 << 12 << value(5) << Hex("1c0b1205");
        QTest::newRow("Solar 14 clear errors") << 11 << 14 << none << Hex("1d0b14") + "SET";

        // Fresh-water
        QTest::newRow("Frescado 1 write block")
            << 20 << 1 << block(0x0123, 3) << Hex("1d1411") + "SET" + Hex("012303") + imageBytes(0x123, 3);
        // Jobs 1 and 2 are the other way round from the Comfort's, where 1 reads and 2 writes, and
        // a block read is function 02 here instead of 03.
        QTest::newRow("Frescado 2 read block") << 20 << 2 << block(0x0123, 40) << Hex("1c1402012328");
        QTest::newRow("Frescado 4 calibrate 0") << 20 << 4 << none << Hex("1d1405") + "CAL";
        QTest::newRow("Frescado 5 calibrate 100") << 20 << 5 << none << Hex("1d1404") + "CAL";
        QTest::newRow("Frescado 6 commissioning: no marker") << 20 << 6 << none << Hex("1d1406");
        QTest::newRow("Frescado 8 contrast") << 20 << 8 << value(7) << Hex("1d140807") + "CAL";
        QTest::newRow("Frescado 9 clock: days, then minutes")
            << 20 << 9 << clock(754, 9131) << Hex("1d1409") + "UHR" + Hex("23ab02f2");
        QTest::newRow("Frescado 10 pump power") << 20 << 10 << value(80) << Hex("1d140a") + "SET" + Hex("50");
        QTest::newRow("Frescado 12 error entry") << 20 << 12 << value(9) << Hex("1c141209");
        QTest::newRow("Frescado 14 clear errors") << 20 << 14 << none << Hex("1d1414") + "SET";
        QTest::newRow("Frescado 15 hardware version 2") << 20 << 15 << none << Hex("1d1415") + "SET" + Hex("02");
        // Function 04 also serves the calibration at 100; the marker, SET instead of CAL, tells
        // the two apart. Hardware 0x0178 goes out as 78 01.
        QTest::newRow("Frescado 16 serial text, hardware low byte first")
            << 20 << 16 << serialText(QStringLiteral("120-1234567"), 0x0178)
            << Hex("1d1404") + "SET" + "120-1234567" + Hex("7801");
        // Ä becomes the single byte c4, so the text takes two bytes and nine NULs fill the field
        // to 11.
        QTest::newRow("Frescado 16 short serial NUL-padded")
            << 20 << 16 << serialText(QStringLiteral("Ä1"), 120)
            << Hex("1d1404") + "SET" + Hex("c431000000000000000000") + Hex("7800");
        QTest::newRow("Frescado 16 long serial cut to 11")
            << 20 << 16 << serialText(QStringLiteral("123456789012345"), 120)
            << Hex("1d1404") + "SET" + "12345678901" + Hex("7800");
        QTest::newRow("Frescado 17 find controller") << 20 << 17 << none << QByteArray();
        // The device byte is 0c although the job belongs to device 20: the answer comes from the
        // Comfort and is checked against device 12, as in the "Frescado view" row of otherAnswers.
        QTest::newRow("Frescado 18 asks the Comfort for its expansion stage") << 20 << 18 << none << Hex("1c0c18");

        // Solar II: little-endian
        QTest::newRow("Solar II 2 read settings") << 36 << 2 << none << Hex("1c2402");
        QTest::newRow("Solar II 4 serial") << 36 << 4 << serialText(QStringLiteral("120-7654321"), 0x0102)
                                           << Hex("1d2404") + "SET" + "120-7654321" + Hex("0201");
        // Takes clock bytes 2 to 4 and skips the first two: 31, 12, 24 become 1f 0c 18.
        QTest::newRow("Solar II 5 date: day, month, year of the clock bytes")
            << 36 << 5 << clockBytes({14, 35, 31, 12, 24}) << Hex("1d2405") + "SET" + Hex("1f0c18");
        // -2 as a 16-bit two's complement number is fe ff with the low byte first; 100000 =
        // 0x000186A0 gives a0 86 01 00.
        auto manual = params();
        manual.entryIndex = -2;
        manual.entryValue = 100000;
        QTest::newRow("Solar II 6 manual entry, low bytes first")
            << 36 << 6 << manual << Hex("1d2406") + "SET" + Hex("feffa0860100");
        QTest::newRow("Solar II 9 clock")
            << 36 << 9 << clockBytes({14, 35, 31, 12, 24}) << Hex("1d2409") + "UHR" + Hex("0e231f0c18");
        QTest::newRow("Solar II 11 write settings: first 92 bytes")
            << 36 << 11 << none << Hex("1d2411") + "SET" + imageBytes(0, 92);
    }
    void payloads() {
        QFETCH(int, device);
        QFETCH(int, job);
        QFETCH(request::JobParameters, parameters);
        QFETCH(QByteArray, expected);
        const request::Payload p = request::Build(uint8_t(device), job, parameters);
        QCOMPARE(payload(p).toHex(' '), expected.toHex(' '));
    }

    // A block answer counts only for the request made, with all its data.
    void blockAnswers_data() {
        QTest::addColumn<QByteArray>("telegram");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        const QByteArray data = Hex("a1a2a3");
        QTest::newRow("exact, code 253") << Telegram(253, Hex("0c03012303") + data) << 12 << 0x123 << 3 << true;
        QTest::newRow("exact, code 250") << Telegram(250, Hex("0d03012303") + data) << 13 << 0x123 << 3 << true;
        QTest::newRow("code 252") << Telegram(252, Hex("0c03012303") + data) << 12 << 0x123 << 3 << false;
        // A count of 0 is a valid request, so a complete header without data is an answer to it.
        QTest::newRow("position 0, no data") << Telegram(253, Hex("0c03000000")) << 12 << 0 << 0 << true;
        QTest::newRow("more bytes than the count")
            << Telegram(253, Hex("0c03012303") + data + "x") << 12 << 0x123 << 3 << true;
        QTest::newRow("other position high") << Telegram(253, Hex("0c03022303") + data) << 12 << 0x123 << 3 << false;
        QTest::newRow("other position low") << Telegram(253, Hex("0c03012403") + data) << 12 << 0x123 << 3 << false;
        // This answer is consistent in itself, two announced and two present, but 3 were asked
        // for.
        QTest::newRow("other count") << Telegram(253, Hex("0c03012302") + data.left(2)) << 12 << 0x123 << 3 << false;
        QTest::newRow("data cut short") << Telegram(253, Hex("0c03012303") + data.left(2)) << 12 << 0x123 << 3 << false;
        // Position and count are asked for as 0 so that missing header bytes read as zeros would
        // match; the answer must be refused for its length.
        QTest::newRow("no position bytes") << Telegram(253, Hex("0c03")) << 12 << 0 << 0 << false;
        QTest::newRow("other device") << Telegram(253, Hex("0d03012303") + data) << 12 << 0x123 << 3 << false;
        QTest::newRow("other function") << Telegram(253, Hex("0c14012303") + data) << 12 << 0x123 << 3 << false;
        // Nine bytes hold the two leading ones, five of header and two of data. The n inside still
        // announces the third, so the received size has to be checked as well as n.
        QTest::newRow("telegram shorter than its n")
            << Telegram(253, Hex("0c03012303") + data).left(9) << 12 << 0x123 << 3 << false;
    }
    void blockAnswers() {
        QFETCH(QByteArray, telegram);
        QFETCH(int, device);
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(bool, accepted);
        const auto data = request::BlockAnswerData(Data(telegram), int(telegram.size()), uint8_t(device),
                                                   uint16_t(position), uint8_t(count));
        // Must come before the dereference below: a failed QCOMPARE leaves the function, so an
        // empty result is never read. The data start at byte 7, after two leading bytes and
        // device, function, position (two bytes) and count.
        QCOMPARE(data.has_value(), accepted);
        if (accepted)
            QCOMPARE(*data, Data(telegram) + 7);
    }

    // Bits and expansion answers yield no more than they hold and the target
    // takes; acknowledgements are any code-10 telegram starting with 29.
    void otherAnswers_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QByteArray>("telegram");
        // 64 bits wide, so that all 32-bit flag values fit beside -1.
        QTest::addColumn<qint64>("result"); // -1: not taken

        const QByteArray b20 = QByteArray(20, '\x05');
        QTest::newRow("Comfort bits n = 14: 12 bytes")
            << "comfortBits" << Telegram(253, Hex("0c14") + b20.left(12)) << qint64(12);
        QTest::newRow("Comfort bits n = 22: 16 bytes") << "comfortBits" << Telegram(250, Hex("0c14") + b20) << qint64(16);
        // 0 is not -1: the answer is accepted and ends the wait, it just brings no bytes.
        QTest::newRow("Comfort bits n = 2: none") << "comfortBits" << Telegram(253, Hex("0c14")) << qint64(0);
        QTest::newRow("Comfort bits from the Compact") << "comfortBits" << Telegram(253, Hex("0d14") + b20) << qint64(-1);
        QTest::newRow("Compact bits n = 10: 8 bytes")
            << "compactBits" << Telegram(253, Hex("0d14") + b20.left(8)) << qint64(8);
        QTest::newRow("Compact bits n = 22: 8 bytes") << "compactBits" << Telegram(253, Hex("0d14") + b20) << qint64(8);
        QTest::newRow("Compact bits n = 6: 4 bytes")
            << "compactBits" << Telegram(253, Hex("0d14") + b20.left(4)) << qint64(4);

        QTest::newRow("Comfort expansion n = 6") << "comfortExp" << expansion(253, 12, 6, 0x12345678) << qint64(0x5678);
        QTest::newRow("Comfort expansion n = 27")
            << "comfortExp" << expansion(253, 12, 27, 0x12345678) << qint64(0x5678);
        QTest::newRow("Comfort expansion n = 28")
            << "comfortExp" << expansion(250, 12, 28, 0x12345678) << qint64(0x345678);
        QTest::newRow("Comfort expansion n = 31")
            << "comfortExp" << expansion(253, 12, 31, 0x12345678) << qint64(0x345678);
        QTest::newRow("Comfort expansion n = 32")
            << "comfortExp" << expansion(253, 12, 32, 0x12345678) << qint64(0x12345678);
        // Only one of the two low flag bytes is there, so the answer is refused instead of
        // yielding half a value.
        QTest::newRow("Comfort expansion n = 3") << "comfortExp" << Telegram(253, Hex("0c1801")) << qint64(-1);
        QTest::newRow("Comfort expansion of the Compact") << "comfortExp" << expansion(253, 13, 6, 1) << qint64(-1);
        // The width caps the result even when the answer carries all 32 bits: Low16 leaves 0x5678,
        // and Upto24 in the Frescado row leaves 0x345678.
        QTest::newRow("Compact expansion n = 32")
            << "compactExp" << expansion(253, 13, 32, 0x12345678) << qint64(0x5678);
        QTest::newRow("Frescado view n = 32") << "freshExp" << expansion(253, 12, 32, 0x12345678) << qint64(0x345678);

        QTest::newRow("ack 29") << "ack" << Telegram(10, Hex("1d")) << qint64(1);
        QTest::newRow("ack 29 of another device") << "ack" << Telegram(10, Hex("1d1463")) << qint64(1);
        QTest::newRow("code 10 echo of 28") << "ack" << Telegram(10, Hex("1c0c")) << qint64(0);
        QTest::newRow("code 10 without payload") << "ack" << Telegram(10, QByteArray()) << qint64(0);
        QTest::newRow("29 in another code") << "ack" << Telegram(11, Hex("1d")) << qint64(0);
    }
    void otherAnswers() {
        QFETCH(QString, check);
        QFETCH(QByteArray, telegram);
        QFETCH(qint64, result);
        const uint8_t *t = Data(telegram);
        const int n = int(telegram.size());
        // No row expects -2, so a misspelt `check` that matches no branch fails instead of passing
        // unnoticed.
        qint64 got = -2;
        using request::ExpansionWidth;
        // Turns "no answer" into -1, which keeps it apart from an accepted answer whose flags are
        // 0.
        auto flags = [&](uint8_t device, ExpansionWidth w) {
            const auto f = request::ExpansionFlagsOf(t, n, device, w);
            return f ? qint64(*f) : qint64(-1);
        };
        if (check == QLatin1String("comfortBits"))
            got = request::BitsAnswerCount(t, n, 12, 0, 16);
        else if (check == QLatin1String("compactBits"))
            got = request::BitsAnswerCount(t, n, 13, 8, 8);
        else if (check == QLatin1String("comfortExp"))
            got = flags(12, ExpansionWidth::Full32);
        else if (check == QLatin1String("compactExp"))
            got = flags(13, ExpansionWidth::Low16);
        else if (check == QLatin1String("freshExp"))
            got = flags(12, ExpansionWidth::Upto24);
        else if (check == QLatin1String("ack"))
            got = request::IsWriteAck(t, n) ? 1 : 0;
        QCOMPARE(got, result);
    }
};

// These checks need no widgets, so a QCoreApplication is enough. The moc file is included last
// because it needs the full class definition above.
QTEST_GUILESS_MAIN(TestControllerRequest)
#include "test_controllerrequest.moc"
