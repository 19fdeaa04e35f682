// The settings-image base in both byte orders: 16- and 32-bit words in the
// image's own order, signed reads at their limits, nothing read or written outside the image, texts and spans cut at
// its end.
#include "mainwindow/config/settingsimage.h"

#include <QtTest>

namespace {

using Big = SettingsImage<8, ByteOrder::Big>;
using Little = SettingsImage<8, ByteOrder::Little>;

// Copies the whole image into a byte array for comparison. The length is passed explicitly because
// images hold zero bytes, at which a plain C string would end.
template <class Image> QByteArray all(const Image &image) {
    return QByteArray(reinterpret_cast<const char *>(image.data()), Image::size());
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot named with the suffix _data fills
// the table for the slot of the same name, which then runs once per row. Each test builds its own
// images, so no state passes between them.
class TestSettingsImage : public QObject {
    Q_OBJECT

private slots:
    // A word put at `offset` into an image of 0xEE bytes (0x1234, or
    // 0x12345678 of 32 bits): the image after, and the word read back (0
    // where nothing was written).
    void words_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("little");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<uint>("readBack");
        // The typed parameters turn each literal into the exact type of its column, which
        // streaming into a row requires; the values must follow the order of the columns.
        auto add = [](const char *name, int width, bool little, int offset, const char *hex, uint readBack) {
            QTest::newRow(name) << width << little << offset << QByteArray::fromHex(hex) << readBack;
        };
        add("big-endian", 2, false, 2, "eeee1234eeeeeeee", 0x1234);
        add("little-endian", 2, true, 2, "eeee3412eeeeeeee", 0x1234);
        add("big-endian last word", 2, false, 6, "eeeeeeeeeeee1234", 0x1234);
        add("little-endian last word", 2, true, 6, "eeeeeeeeeeee3412", 0x1234);
        // Across the end: nothing written; the byte inside reads with 0 outside.
        add("big-endian across the end", 2, false, 7, "eeeeeeeeeeeeeeee", 0xee00);
        // Byte 7 (0xEE) is the low byte here and the missing byte 8 counts as 0 in the high place,
        // giving 0x00ee; big-endian swaps the two places.
        add("little-endian across the end", 2, true, 7, "eeeeeeeeeeeeeeee", 0x00ee);
        // The missing byte can also lie before the image: byte -1 is the low byte and reads 0,
        // byte 0 is the high byte, so the result is 0xee00.
        add("negative offset", 2, true, -1, "eeeeeeeeeeeeeeee", 0xee00);
        add("outside", 2, false, 8, "eeeeeeeeeeeeeeee", 0);
        add("32 bits big-endian", 4, false, 1, "ee12345678eeeeee", 0x12345678u);
        add("32 bits little-endian", 4, true, 1, "ee78563412eeeeee", 0x12345678u);
        add("32 bits big-endian last word", 4, false, 4, "eeeeeeee12345678", 0x12345678u);
        add("32 bits little-endian last word", 4, true, 4, "eeeeeeee78563412", 0x12345678u);
        add("32 bits big-endian across the end", 4, false, 6, "eeeeeeeeeeeeeeee", 0xeeee0000u);
        add("32 bits little-endian across the end", 4, true, 6, "eeeeeeeeeeeeeeee", 0x0000eeeeu);
        add("32 bits, one byte inside", 4, false, 7, "eeeeeeeeeeeeeeee", 0xee000000u);
        // Bytes -2 and -1 read as 0 in the low half, bytes 0 and 1 fill the high half.
        add("32 bits, negative offset", 4, true, -2, "eeeeeeeeeeeeeeee", 0xeeee0000u);
        add("32 bits outside", 4, false, 8, "eeeeeeeeeeeeeeee", 0u);
    }
    void words() {
        QFETCH(int, width);
        QFETCH(bool, little);
        QFETCH(int, offset);
        QFETCH(QByteArray, image);
        QFETCH(uint, readBack);
        Big big;
        Little small;
        // 0xEE differs from every byte of the test words and from the 0 read outside, so a stray
        // write or a wrong fill value shows up.
        std::fill(big.data(), big.data() + 8, uint8_t(0xEE));
        std::fill(small.data(), small.data() + 8, uint8_t(0xEE));
        // Generic because the two byte orders are distinct types. A width other than 2 is taken as
        // 32 bits.
        auto check = [&](auto &img) {
            if (width == 2)
                img.putU16(offset, 0x1234);
            else
                img.putU32(offset, 0x12345678);
            // Comparing the whole image also catches changes to bytes next to the word. A failed
            // comparison returns from the lambda, so the read below is then skipped.
            QCOMPARE(all(img).toHex(), image.toHex());
            QCOMPARE(width == 2 ? uint(img.u16(offset)) : uint(img.u32(offset)), readBack);
        };
        if (little)
            check(small);
        else
            check(big);
    }

    // Signed reads of the same bytes, at their limits, in both orders.
    void signedReads_data() {
        QTest::addColumn<bool>("little");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("s8");
        QTest::addColumn<int>("s16");
        // 64 bits wide, like the unsigned column, so that 0xffffffff and -1 stay distinct.
        QTest::addColumn<qint64>("s32");
        QTest::addColumn<qint64>("u32");
        auto add = [](const char *name, bool little, const char *hex, int s8, int s16, qint64 s32, qint64 u32) {
            QTest::newRow(name) << little << QByteArray::fromHex(hex) << s8 << s16 << s32 << u32;
        };
        add("all ones", false, "ffffffff", -1, -1, -1, 0xffffffffLL);
        add("all ones little-endian", true, "ffffffff", -1, -1, -1, 0xffffffffLL);
        add("lowest big-endian", false, "80000000", -128, -32768, INT32_MIN, 0x80000000LL);
        // The sign bit sits in the last byte, so only the 32-bit read is negative; the 8- and
        // 16-bit reads at offset 0 see zeros.
        add("lowest little-endian", true, "00000080", 0, 0, INT32_MIN, 0x80000000LL);
        add("highest big-endian", false, "7fffffff", 127, 32767, INT32_MAX, 0x7fffffffLL);
        add("highest little-endian", true, "ffffff7f", -1, -1, INT32_MAX, 0x7fffffffLL);
        add("two words big-endian", false, "00010002", 0, 1, 65538, 65538);
        // The bytes 02 00 01 00 make 0x00010002, which is 65538, while the first two alone make 2.
        add("two words little-endian", true, "02000100", 2, 2, 65538, 65538);
    }
    void signedReads() {
        QFETCH(bool, little);
        QFETCH(QByteArray, bytes);
        QFETCH(int, s8);
        QFETCH(int, s16);
        QFETCH(qint64, s32);
        QFETCH(qint64, u32);
        Big big;
        Little small;
        // Raw bytes are copied in without the put functions, so byte order matters only in the
        // reads.
        std::memcpy(big.data(), bytes.constData(), 4);
        std::memcpy(small.data(), bytes.constData(), 4);
        const SettingsView v = little ? small.view() : big.view();
        QCOMPARE(int(v.s8(0)), s8);
        QCOMPARE(int(v.s16(0)), s16);
        QCOMPARE(qint64(v.s32(0)), s32);
        QCOMPARE(qint64(v.u32(0)), u32);
    }

    void bytesOutsideTheImage() {
        Little image;
        image.putU8(8, 1);
        image.putU8(-1, 1);
        // This also relies on a new image starting out as all zeros.
        QCOMPARE(all(image), QByteArray(8, '\0'));
        QCOMPARE(int(image.u8(8)), 0);
        QCOMPARE(int(image.u8(-1)), 0);
        QCOMPARE(int(image.bytes(6, 4).size()), 2);
        QCOMPARE(int(image.bytes(8, 1).size()), 0);
        // A span starting before the image is empty even though byte 0 lies within it; only the
        // end is cut, as with the two bytes left of four at offset 6.
        QCOMPARE(int(image.bytes(-1, 2).size()), 0);
    }

    // A text field reaching past the end is cut at it; what is shown stops
    // at the first NUL and loses its trailing blanks.
    void texts() {
        Big image;
        image.putText(5, 6, QStringLiteral("ABCDEF"));
        QCOMPARE(all(image).toHex(), QByteArray("0000000000414243"));
        QCOMPARE(image.text(5, 6), QStringLiteral("ABC"));
        image.putText(0, 4, QStringLiteral("X"));
        // A short text is padded with blanks to the field's length of 4; the fifth byte stays 0,
        // showing that the padding stops there.
        QCOMPARE(all(image).left(5).toHex(), QByteArray("5820202000"));
        QCOMPARE(image.text(0, 4), QStringLiteral("X"));
        // The field is now 58 00 59 20, so the Y behind the NUL must stay hidden.
        image.putU8(1, 0);
        image.putU8(2, 'Y');
        QCOMPARE(image.text(0, 4), QStringLiteral("X"));
    }

    // Dates as days since 1 January 2000, in the image's own order.
    void dates() {
        Little image;
        image.putDate(0, QDate(2000, 1, 2));
        QCOMPARE(all(image).left(2).toHex(), QByteArray("0100"));
        QCOMPARE(image.date(0), QDate(2000, 1, 2));
        Big big;
        // This date is day 8000, or 0x1f40, whose two unequal bytes show the high byte stored
        // first.
        big.putDate(0, QDate(2021, 11, 26));
        QCOMPARE(all(big).left(2).toHex(), QByteArray("1f40"));
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestSettingsImage)
#include "test_settingsimage.moc"
