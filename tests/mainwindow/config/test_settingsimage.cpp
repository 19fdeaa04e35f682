// The settings-image base in both byte orders: words in the image's own
// order, nothing read or written outside the image, texts and spans cut at
// its end.
#include "mainwindow/config/settingsimage.h"

#include <QtTest>

namespace {

using Big = SettingsImage<8, ByteOrder::Big>;
using Little = SettingsImage<8, ByteOrder::Little>;

template <class Image> QByteArray all(const Image &image) {
    return QByteArray(reinterpret_cast<const char *>(image.data()), Image::size());
}

} // namespace

class TestSettingsImage : public QObject {
    Q_OBJECT

private slots:
    // A word put at `offset` into an image of 0xEE bytes: the image after,
    // and the word read back (0 where nothing was written).
    void words_data() {
        QTest::addColumn<bool>("little");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("readBack");
        auto add = [](const char *name, bool little, int offset, const char *hex, int readBack) {
            QTest::newRow(name) << little << offset << QByteArray::fromHex(hex) << readBack;
        };
        add("big-endian", false, 2, "eeee1234eeeeeeee", 0x1234);
        add("little-endian", true, 2, "eeee3412eeeeeeee", 0x1234);
        add("big-endian last word", false, 6, "eeeeeeeeeeee1234", 0x1234);
        add("little-endian last word", true, 6, "eeeeeeeeeeee3412", 0x1234);
        // Across the end: nothing written; the byte inside reads with 0 outside.
        add("big-endian across the end", false, 7, "eeeeeeeeeeeeeeee", 0xee00);
        add("little-endian across the end", true, 7, "eeeeeeeeeeeeeeee", 0x00ee);
        add("negative offset", true, -1, "eeeeeeeeeeeeeeee", 0xee00);
        add("outside", false, 8, "eeeeeeeeeeeeeeee", 0);
    }
    void words() {
        QFETCH(bool, little);
        QFETCH(int, offset);
        QFETCH(QByteArray, image);
        QFETCH(int, readBack);
        Big big;
        Little small;
        std::fill(big.data(), big.data() + 8, uint8_t(0xEE));
        std::fill(small.data(), small.data() + 8, uint8_t(0xEE));
        if (little) {
            small.putU16(offset, 0x1234);
            QCOMPARE(all(small).toHex(), image.toHex());
            QCOMPARE(int(small.u16(offset)), readBack);
        } else {
            big.putU16(offset, 0x1234);
            QCOMPARE(all(big).toHex(), image.toHex());
            QCOMPARE(int(big.u16(offset)), readBack);
        }
    }

    void bytesOutsideTheImage() {
        Little image;
        image.putU8(8, 1);
        image.putU8(-1, 1);
        QCOMPARE(all(image), QByteArray(8, '\0'));
        QCOMPARE(int(image.u8(8)), 0);
        QCOMPARE(int(image.u8(-1)), 0);
        QCOMPARE(int(image.bytes(6, 4).size()), 2);
        QCOMPARE(int(image.bytes(8, 1).size()), 0);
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
        QCOMPARE(all(image).left(5).toHex(), QByteArray("5820202000"));
        QCOMPARE(image.text(0, 4), QStringLiteral("X"));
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
        big.putDate(0, QDate(2021, 11, 26));
        QCOMPARE(all(big).left(2).toHex(), QByteArray("1f40"));
    }
};

QTEST_MAIN(TestSettingsImage)
#include "test_settingsimage.moc"
