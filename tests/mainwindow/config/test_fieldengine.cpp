// The field engine as tables: a typed text and the bytes it stores (or the
// message and the fallback) for every conversion in both byte orders and
// widths of 8, 16 and 32 bits, with a divisor and decimals, the texts an
// image shows, read-only rows, and the dialog file line written and read
// back.
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/configfile.h"
#include "platform/numbers.h"
#include "support/maptexts.h"
#include "support/testenv.h"

#include <QMap>
#include <QtTest>

using namespace fields;

namespace {

using C = Conversion;

// One image of each byte order; rows are tested on either.
struct Images {
    SettingsImage<16, ByteOrder::Big> big;
    SettingsImage<16, ByteOrder::Little> little;
    // Both images get the same filling, so a row behaves alike from either start. Tests of storing
    // use 0xAA to make untouched bytes visible.
    explicit Images(uint8_t fill) {
        std::fill(big.data(), big.data() + 16, fill);
        std::fill(little.data(), little.data() + 16, fill);
    }
    // Hands out a view of one of the two images. Each test keeps its Images object for as long as
    // it uses the view.
    SettingsView view(bool isLittle) { return isLittle ? little.view() : big.view(); }
};

// The image's first bytes.
void setHead(SettingsView &v, const char *hex) {
    // Takes hex digits and writes them from offset 0 on, bypassing the engine's conversions. Bytes
    // behind the given ones keep their value.
    const QByteArray b = QByteArray::fromHex(hex);
    std::memcpy(v.bytes(0, int(b.size())).data(), b.constData(), size_t(b.size()));
}

// Copies the bytes out, so a result kept from earlier does not change when the image is written
// again.
QByteArray head(const SettingsView &v, int n) {
    const auto b = v.bytes(0, n);
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

// The two keys belong to the two variants of a record: variant index 0 takes the first text, index
// 1 the second.
constexpr Label kRoom{"_SRaumtemperaturHK1", "_SRaumtemperaturHK2"};
constexpr Label kMode{"_SBetriebsartHeizkreisAuswahlen"};
constexpr Label kMonth{"_SDatumBitteImFormat"};

// Builds the single row used by the table tests, at offset 0 under the control name "Ed_X". The
// conversion decides the label and what a bad entry does, so the data rows need not say it.
Field row(int conversion, int width, bool isSigned, double minimum, double maximum, double fallback, int mask,
          int divisor = 1, int decimals = 0) {
    Field f{"Ed_X", 0, Conversion(conversion)};
    f.divisor = divisor;
    f.decimals = decimals;
    f.width = width;
    f.isSigned = isSigned;
    f.minimum = minimum;
    f.maximum = maximum;
    f.fallback = fallback;
    f.mask = mask;
    f.label = kRoom;
    if (f.conversion == C::Index)
        f.label = kMode;
    if (f.conversion == C::MonthYear)
        f.label = kMonth;
    // These two refuse a bad entry: the bytes stay and the store returns false. The other
    // conversions keep the field's default, which in the rows below is the fallback with a
    // message.
    if (f.conversion == C::Index || f.conversion == C::MonthYear)
        f.onBad = OnBad::Refuse;
    // The label is optional, and these conversions run here without one.
    if (f.conversion == C::Date || f.conversion == C::Text || f.conversion == C::Bit)
        f.label.reset();
    return f;
}

// The wording around a bad value followed by the text of the first key of kRoom.
const QString kBad = QString::fromUtf8("Ungültiger Wert für Raumtemperatur HK1");

// The circulation record's line: two whole minutes and a signed difference
// in tenths.
constexpr Field kRecord[] = {
    {"Ed_NL", 0, C::Whole, 1, false, 1, 60, 3, Label{"_SRaumtemperaturHK1"}, OnBad::Fallback, 0},
    {"Ed_Sperr", 1, C::Whole, 1, false, 0, 60, 15, Label{"_SKomforttemperaturHK1"}, OnBad::Fallback, 1},
    {"Ed_Diff", 2, C::Tenths, 2, true, 2, 50, 5, Label{"_SAbsenktemperaturHK1"}, OnBad::Fallback, 2},
};

} // namespace

// Each table test builds a Field, puts bytes or texts in place, and compares the image, the
// control texts and the recorded messages. MapTexts stands in for the dialog's controls, so no
// widgets are involved. The decimal separator is set once for the whole run, the messages are
// cleared before each row.
class TestFieldEngine : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The rows are typed with a comma, as in "4,6". With another separator they would be bad
    // entries, and "22.5" would no longer be one.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    void init() { env.messages.clear(); }

    // A typed text and what the image holds afterwards (from 0xAA bytes).
    void store_data() {
        QTest::addColumn<int>("conversion");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("fallback");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("little");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("decimals");
        const QStringList none;
        const QStringList bad{kBad};
        // For rows without scaling: divisor 1 and no decimals. The mask comes last because few
        // conversions use it.
        auto add = [&](const char *name, C c, int width, bool isSigned, double lo, double hi, double fb, bool little,
                       const char *text, const char *hex, const QStringList &messages, int mask = 0) {
            QTest::newRow(name) << int(c) << width << isSigned << lo << hi << fb << mask << little
                                << QString::fromUtf8(text) << QByteArray::fromHex(hex) << messages << 1 << 0;
        };
        // A whole number with a divisor and decimals, rounded at the half on
        // its decimal digits.
        auto scaled = [&](const char *name, int divisor, int decimals, int width, bool isSigned, double lo, double hi,
                          double fb, bool little, const char *text, const char *hex, const QStringList &messages) {
            QTest::newRow(name) << int(C::Whole) << width << isSigned << lo << hi << fb << 0 << little
                                << QString::fromUtf8(text) << QByteArray::fromHex(hex) << messages << divisor
                                << decimals;
        };
        add("whole u8", C::Whole, 1, false, 0, 255, 7, false, "200", "c8", none);
        // A value out of range is replaced by the fallback and reported, and the store goes on.
        add("whole u8 above range: fallback", C::Whole, 1, false, 0, 60, 7, false, "61", "07", bad);
        add("whole s8", C::Whole, 1, true, -10, 10, 0, false, "-5", "fb", none);
        // 4660 is 0x1234, so the two bytes show directly which of them comes first.
        add("whole u16 big-endian", C::Whole, 2, false, 0, 65535, 0, false, "4660", "1234", none);
        add("whole u16 little-endian", C::Whole, 2, false, 0, 65535, 0, true, "4660", "3412", none);
        add("whole s16 big-endian", C::Whole, 2, true, -100, 100, 0, false, "-2", "fffe", none);
        add("whole s16 little-endian", C::Whole, 2, true, -100, 100, 0, true, "-2", "feff", none);
        // The whole text has to be a number. The leading 4 is not taken from "4x", unlike the
        // prefix rule for the plain settings of the configuration file. The fallback 42 is 0x2a.
        add("whole: letters fall back", C::Whole, 2, false, 0, 100, 42, true, "4x", "2a00", bad);
        // The limit does not fit a signed 32-bit number, and a float could not hold it exactly.
        // The range is therefore given in double.
        add("whole u32 big-endian at its limit", C::Whole, 4, false, 0, 4294967295.0, 7, false, "4294967295",
            "ffffffff", none);
        add("whole u32 little-endian", C::Whole, 4, false, 0, 4294967295.0, 7, true, "305419896", "78563412", none);
        add("whole u32 beyond its limit: fallback", C::Whole, 4, false, 0, 4294967295.0, 7, false, "4294967296",
            "00000007", bad);
        add("whole s32 big-endian lowest", C::Whole, 4, true, -2147483648.0, 2147483647, 0, false, "-2147483648",
            "80000000", none);
        add("whole s32 little-endian lowest", C::Whole, 4, true, -2147483648.0, 2147483647, 0, true, "-2147483648",
            "00000080", none);
        add("whole s32 big-endian highest", C::Whole, 4, true, -2147483648.0, 2147483647, 0, false, "2147483647",
            "7fffffff", none);
        add("whole s32 little-endian highest", C::Whole, 4, true, -2147483648.0, 2147483647, 0, true, "2147483647",
            "ffffff7f", none);
        add("whole s32 little-endian -2", C::Whole, 4, true, -10, 10, 0, true, "-2", "feffffff", none);
        // 100000 * 10 is 1000000, or 0x000f4240, which needs more than 16 bits.
        add("times ten 32 bits", C::TimesTen, 4, false, 0, 1000000, 0, false, "100000", "000f4240", none);
        // Single precision: 4,6 * 10 is 46 as a float product, 45 in double.
        add("tenths 4,6", C::Tenths, 2, false, 0, 100, 0, false, "4,6", "002e", none);
        add("tenths 72,1", C::Tenths, 2, false, 0, 100, 0, false, "72,1", "02d1", none);
        add("tenths 2,3", C::Tenths, 2, false, 0, 100, 0, false, "2,3", "0017", none);
        add("tenths 20,3", C::Tenths, 2, false, 5, 50, 20, true, "20,3", "cb00", none);
        // 0,45 * 10 rounds to 4,5 in single precision and truncates to 4.
        add("tenths 0,45 truncates", C::Tenths, 2, false, 0, 100, 0, false, "0,45", "0004", none);
        // A half is added before the cut: 4,5 + 0,5 gives 5, while 0,44 in the next row reaches
        // 4,9 and gives 4.
        add("rounded tenths 0,45", C::RoundedTenths, 2, false, 0, 2, 6, false, "0,45", "0005", none);
        add("rounded tenths 0,44", C::RoundedTenths, 2, false, 0, 2, 6, true, "0,44", "0400", none);
        add("rounded tenths 8 bits", C::RoundedTenths, 1, false, 0, 20, 0, false, "1,96", "14", none);
        // The half is added to negative values too: -12,6 + 0,5 is -12,1, cut to -12, which is
        // fff4. Rounding to the nearest number would give -13.
        add("rounded tenths: a negative sum truncates toward zero", C::RoundedTenths, 2, true, -5, 5, 0, false, "-1,26",
            "fff4", none);
        // The fallback goes through the same conversion as a typed value, so 0,6 is stored as 6.
        add("rounded tenths above range: fallback", C::RoundedTenths, 2, false, 0, 2, 0.6, false, "2,1", "0006",
            bad);
        add("tenths 8 bits", C::Tenths, 1, false, 2, 20, 5, false, "2,5", "19", none);
        // 2,35 is 23,5 tenths and is cut to 23, or 0x17. Only the rounded conversion would make 24
        // of it.
        add("tenths 2,35 in 8 bits", C::Tenths, 1, false, 2, 20, 5, false, "2,35", "17", none);
        add("tenths below range: fallback", C::Tenths, 1, false, 2, 20, 5, false, "1,9", "32", bad);
        add("tenths signed big-endian", C::Tenths, 2, true, -10, 50, 40, false, "-10", "ff9c", none);
        // -9,5 is -95, in two's complement ffa1, with the low byte first here.
        add("tenths signed little-endian", C::Tenths, 2, true, -10, 50, 40, true, "-9,5", "a1ff", none);
        add("tenths: a point is no decimal separator", C::Tenths, 2, false, 5, 50, 22, false, "22.5", "00dc", bad);
        add("tenths: empty falls back", C::Tenths, 2, false, 5, 50, 20, true, "", "c800", bad);
        add("times ten 16 bits", C::TimesTen, 2, false, 5, 90, 50, false, "60", "0258", none);
        add("times ten little-endian", C::TimesTen, 2, false, 5, 90, 50, true, "60", "5802", none);
        add("times ten 8 bits", C::TimesTen, 1, false, 2, 20, 5, false, "20", "c8", none);
        // This conversion takes whole numbers alone. 2,5 lies within the range but is still a bad
        // entry, and the fallback 5 is stored as 50, or 0x32.
        add("times ten: decimals fall back", C::TimesTen, 1, false, 2, 20, 5, false, "2,5", "32", bad);
        // Cut down to the half below: 2,7 becomes 2,5 and is stored in tenths as 25, or 0x19.
        add("halves 2,7", C::Halves, 2, false, 0.5, 60, 10, false, "2,7", "0019", none);
        add("halves 8 bits", C::Halves, 1, false, 1, 10, 2, false, "10", "64", none);
        add("halves below range: fallback", C::Halves, 2, false, 0.5, 60, 10, true, "0,4", "6400", bad);
        // Cut down to a multiple of five without a message: 47 becomes 45, and 33 in the next row
        // becomes 30.
        add("fives 47", C::Fives, 1, false, 10, 100, 25, false, "47", "2d", none);
        add("fives 33", C::Fives, 1, false, 25, 100, 25, false, "33", "1e", none);
        add("fives below range: fallback", C::Fives, 1, false, 25, 100, 25, false, "20", "19", bad);
        add("index", C::Index, 1, false, 0, 255, 0, false, "3", "03", none);
        // With nothing selected the byte stays aa. The message is the label's text itself, without
        // the wording for an invalid value.
        add("index: no selection refuses", C::Index, 1, false, 0, 255, 0, false, "-1", "aa",
            {QString::fromUtf8("Betriebsart Heizkreis auswählen")});
        add("date", C::Date, 2, false, 0, 0, 0, false, "2000-01-02", "0001", none);
        // The date is stored as days since 1 January 2000: this one is day 8000, or 0x1f40.
        add("date little-endian", C::Date, 2, false, 0, 0, 0, true, "2021-11-26", "401f", none);
        // A short text is filled up with blanks (0x20), and a longer one is cut without a message.
        add("text padded", C::Text, 4, false, 0, 0, 0, false, "AB", "41422020", none);
        add("text cut to its field", C::Text, 4, false, 0, 0, 0, false, "ABCDEF", "41424344", none);
        // Stored is a count of months from January 2000. The month is not held to 12: 19 * 12 + 12
        // is 240, or 0xf0, the same number as for 01/2020 in the next row.
        add("month 13 of 2019", C::MonthYear, 2, false, 0, 0, 0, false, "13/2019", "00f0", none);
        add("month little-endian", C::MonthYear, 2, false, 0, 0, 0, true, "01/2020", "f000", none);
        add("month: one digit refuses", C::MonthYear, 2, false, 0, 0, 0, false, "1/2020", "aaaa",
            {QStringLiteral("Datum bitte im Format mm/jjjj")});
        // The bit is changed within the byte that is there: aa with 0x04 set is ae, and aa with
        // 0x02 cleared is a8. The other bits belong to other settings or rows and have to survive.
        add("bit set", C::Bit, 1, false, 0, 0, 0, false, "1", "ae", none, 0x04);
        add("bit cleared", C::Bit, 1, false, 0, 0, 0, false, "0", "a8", none, 0x02);
        scaled("/100 4,25", 100, 2, 2, false, 1, 5, 1, false, "4,25", "01a9", none);
        scaled("/100 little-endian", 100, 2, 2, false, 1, 5, 1, true, "4,25", "a901", none);
        // 4,255 * 100 is 425,5 and becomes 426 (0x01aa). The next row, at 425,49, stays at 425.
        scaled("/100 a half rounds up", 100, 2, 2, false, 1, 5, 1, false, "4,255", "01aa", none);
        scaled("/100 below the half", 100, 2, 2, false, 1, 5, 1, false, "4,2549", "01a9", none);
        // 1,005 is a double just below 1.005: rounded on its digits.
        scaled("/100 1,005 is a half", 100, 2, 2, false, 1, 5, 1, false, "1,005", "0065", none);
        scaled("/100 a whole number", 100, 2, 2, false, 1, 5, 1, false, "3", "012c", none);
        scaled("/100 8 bits", 100, 2, 1, false, 0.1, 0.99, 0.5, false, "0,99", "63", none);
        // 14,5 is a half again and gives 15, or 0x0f.
        scaled("/100 8 bits 0,145", 100, 2, 1, false, 0.1, 0.99, 0.5, false, "0,145", "0f", none);
        scaled("/10 one decimal", 10, 1, 1, false, 0.5, 5, 1, false, "0,5", "05", none);
        scaled("/100 below the range: fallback", 100, 2, 2, false, 1, 5, 1, false, "0,99", "0064", bad);
        scaled("/100 not a number: fallback", 100, 2, 2, false, 1, 5, 2.5, true, "x", "fa00", bad);
        // -12,5 becomes -13, so halves go away from zero here. The rounded tenths above treat
        // negative values differently.
        scaled("/100 a negative half away from zero", 100, 2, 2, true, -5, 5, 0, false, "-0,125", "fff3", none);
        // The two ends of the signed 32-bit range, reached through hundredths: the product has to
        // be exact to the last digit or it would miss the limit or overflow.
        scaled("/100 s32 highest", 100, 2, 4, true, -21474836.48, 21474836.47, 0, false, "21474836,47", "7fffffff",
            none);
        scaled("/100 s32 lowest little-endian", 100, 2, 4, true, -21474836.48, 21474836.47, 0, true, "-21474836,48",
            "00000080", none);
        scaled("/100 u32 highest", 100, 2, 4, false, 0, 42949672.95, 0, true, "42949672,95", "ffffffff", none);
        // A float would take 42949673 for the maximum.
        scaled("/100 u32 beyond the range: fallback", 100, 2, 4, false, 0, 42949672.95, 0, false, "42949673",
            "00000000", bad);
        // The typed number is multiplied by the divisor: 5 * 3600 is 18000, or 0x4650.
        scaled("/3600 typed whole", 3600, 0, 4, false, 0, 99999, 0, false, "5", "00004650", none);
        // With 0 decimals the text has to be whole. 1,5 is not rounded but replaced by the
        // fallback 1, stored as 3600 (0x0e10).
        scaled("/3600 decimals are a bad entry", 3600, 0, 4, false, 0, 99999, 1, false, "1,5", "00000e10", bad);
        // 99999 * 36000 is 3599964000, more than a signed 32-bit number holds, so the product must
        // not be formed in int.
        scaled("/36000 at the top of its range", 36000, 0, 4, false, 0, 99999, 0, false, "99999", "d6931760", none);
        scaled("/36000 little-endian", 36000, 0, 4, false, 0, 99999, 0, true, "99999", "601793d6", none);
        scaled("/1200", 1200, 0, 4, false, 0, 99999, 0, false, "12", "00003840", none);
        scaled("/1440", 1440, 0, 2, false, 0, 40, 0, false, "1", "05a0", none);
    }
    // Stores one text through a table of a single row and checks three results: the return value,
    // the bytes and the messages.
    void store() {
        QFETCH(int, conversion);
        QFETCH(int, width);
        QFETCH(bool, isSigned);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, fallback);
        QFETCH(int, mask);
        QFETCH(bool, little);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, messages);
        QFETCH(int, divisor);
        QFETCH(int, decimals);
        const Field f = row(conversion, width, isSigned, minimum, maximum, fallback, mask, divisor, decimals);
        // The bytes start as aa, so a refused row can expect aa back.
        Images images(0xAA);
        SettingsView image = images.view(little);
        MapTexts texts;
        texts.setText(QStringLiteral("Ed_X"), text);
        // A message alone does not make the store fail: a fallback is reported and still counts as
        // stored. It fails when the row refuses bad entries and this entry is bad, which the
        // expected message tells.
        const bool refuses = f.onBad == OnBad::Refuse && !messages.isEmpty();
        QCOMPARE(StoreValues(std::span(&f, 1), image, texts), !refuses);
        // Compared as hex so that a failure prints readable bytes. The number of bytes compared
        // comes from the row's expectation.
        QCOMPARE(head(image, int(stored.size())).toHex(), stored.toHex());
        QCOMPARE(env.messages.texts(), messages);
    }

    // What an image shows for a row.
    void shown_data() {
        QTest::addColumn<int>("conversion");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("little");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("decimals");
        auto add = [](const char *name, C c, int width, bool isSigned, bool little, const char *hex, const char *text,
                      int mask = 0) {
            QTest::newRow(name) << int(c) << width << isSigned << mask << little << QByteArray::fromHex(hex)
                                << QString::fromUtf8(text) << 1 << 0;
        };
        // Divided, with its decimals or cut to a whole number.
        auto scaled = [](const char *name, int divisor, int decimals, int width, bool isSigned, bool little,
                         const char *hex, const char *text) {
            QTest::newRow(name) << int(C::Whole) << width << isSigned << 0 << little << QByteArray::fromHex(hex)
                                << QString::fromUtf8(text) << divisor << decimals;
        };
        add("whole u16 big-endian", C::Whole, 2, false, false, "1234", "4660");
        // The same bytes as in the row above, read low byte first: 0x3412 is 13330.
        add("whole u16 little-endian", C::Whole, 2, false, true, "1234", "13330");
        // One byte read two ways: fb is -5 when signed and 251 when not.
        add("whole s8", C::Whole, 1, true, false, "fb", "-5");
        add("whole u8", C::Whole, 1, false, false, "fb", "251");
        // Two words, not the first of them.
        add("whole u32 big-endian", C::Whole, 4, false, false, "00010002", "65538");
        add("whole u32 little-endian", C::Whole, 4, false, true, "02000100", "65538");
        add("whole u32 highest", C::Whole, 4, false, true, "ffffffff", "4294967295");
        add("whole s32 big-endian lowest", C::Whole, 4, true, false, "80000000", "-2147483648");
        add("whole s32 little-endian lowest", C::Whole, 4, true, true, "00000080", "-2147483648");
        add("whole s32 little-endian highest", C::Whole, 4, true, true, "ffffff7f", "2147483647");
        add("whole s32 -1", C::Whole, 4, true, false, "ffffffff", "-1");
        add("tenths with decimal comma", C::Tenths, 2, false, false, "00cb", "20,3");
        // A whole result is shown without ",0", unlike the rows with a number of decimals, where
        // 300 hundredths appear as "3,00".
        add("tenths whole", C::Tenths, 2, false, false, "0064", "10");
        add("tenths signed", C::Tenths, 2, true, true, "a1ff", "-9,5");
        add("tenths 8 bits", C::Tenths, 1, false, false, "19", "2,5");
        add("rounded tenths", C::RoundedTenths, 2, false, false, "0006", "0,6");
        // 0x01f9 is 505. The last digit is cut, not rounded, so 50 is shown. Storing that text
        // would give 500, which is why the kept-when-unchanged rows exist.
        add("times ten shows whole degrees", C::TimesTen, 2, false, false, "01f9", "50");
        // ffc9 is -55. Cutting toward zero shows -5, where rounding down would show -6.
        add("times ten signed truncates toward zero", C::TimesTen, 2, true, false, "ffc9", "-5");
        add("halves", C::Halves, 2, false, false, "0019", "2,5");
        add("fives", C::Fives, 1, false, false, "2d", "45");
        add("index", C::Index, 1, false, false, "03", "3");
        add("date", C::Date, 2, false, false, "1f40", "2021-11-26");
        // 240 months are shown as 01/2020, so an entry typed as 13/2019 comes back in this form.
        add("month count", C::MonthYear, 2, false, false, "00f0", "01/2020");
        add("bit", C::Bit, 1, false, false, "04", "1", 0x04);
        // fb has all bits set except the one in the mask, so the result does not depend on its
        // neighbours.
        add("bit clear", C::Bit, 1, false, false, "fb", "0", 0x04);
        scaled("/100 two decimals", 100, 2, 2, false, false, "01a9", "4,25");
        scaled("/100 little-endian", 100, 2, 2, false, true, "a901", "4,25");
        scaled("/100 a whole number keeps its places", 100, 2, 2, false, false, "012c", "3,00");
        scaled("/100 8 bits", 100, 2, 1, false, false, "05", "0,05");
        scaled("/10 one decimal", 10, 1, 1, false, false, "05", "0,5");
        scaled("/100 signed", 100, 2, 2, true, false, "fff3", "-0,13");
        scaled("/100 s32 lowest", 100, 2, 4, true, false, "80000000", "-21474836,48");
        scaled("/100 u32 highest", 100, 2, 4, false, true, "ffffffff", "42949672,95");
        // 0x545f is 21599, one short of 6 * 3600, and still shows 5.
        scaled("/3600 cut to whole hours", 3600, 0, 4, false, false, "0000545f", "5");
        scaled("/3600 little-endian", 3600, 0, 4, false, true, "5f540000", "5");
        // The highest unsigned number divided by 36000 is 119304,6 and is cut. Read as signed it
        // would be -1 and show 0.
        scaled("/36000 u32 highest", 36000, 0, 4, false, false, "ffffffff", "119304");
        scaled("/1200", 1200, 0, 4, false, false, "00003840", "12");
        scaled("/1440", 1440, 0, 2, false, false, "05a0", "1");
    }
    void shown() {
        QFETCH(int, conversion);
        QFETCH(int, width);
        QFETCH(bool, isSigned);
        QFETCH(int, mask);
        QFETCH(bool, little);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, divisor);
        QFETCH(int, decimals);
        // The range of -1000 to 1000 plays no part in showing: rows with 4660 or 4294967295 are
        // shown as they are.
        const Field f = row(conversion, width, isSigned, -1000, 1000, 0, mask, divisor, decimals);
        Images images(0);
        SettingsView image = images.view(little);
        // The raw bytes go in directly, so the row tests reading alone and does not lean on the
        // engine's store.
        std::memcpy(image.bytes(0, int(bytes.size())).data(), bytes.constData(), size_t(bytes.size()));
        MapTexts texts;
        ShowValues(std::span(&f, 1), image, texts);
        QCOMPARE(texts.text(QStringLiteral("Ed_X")), text);
    }

    // Texts: shown only up to the first NUL and without trailing blanks; the
    // shown part may be shorter than the field.
    void shownText() {
        Images images(0);
        SettingsView image = images.view(false);
        image.putText(0, 6, QStringLiteral("AB C"));
        // For a text row the mask is the number of characters shown. Three characters of "AB C"
        // are "AB" and a blank, and the blank is then dropped. Mask 0 shows the whole field.
        Field f = row(int(C::Text), 6, false, 0, 0, 0, 3);
        QCOMPARE(ShownText(f, image), QStringLiteral("AB"));
        f.mask = 0;
        QCOMPARE(ShownText(f, image), QStringLiteral("AB C"));
        // A NUL at the second byte ends the text there, although "B" was in its place and more
        // characters follow.
        image.putU8(1, 0);
        QCOMPARE(ShownText(f, image), QStringLiteral("A"));
    }

    // Every value a field shows is stored back as the same bytes: nothing
    // drifts through "show, then store" (tenths in double arithmetic would).
    void shownValuesStoredUnchanged_data() {
        QTest::addColumn<int>("conversion");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("decimals");
        QTest::newRow("tenths 16 bits") << int(C::Tenths) << 2 << false << 0 << 2000 << 1 << 1 << 0;
        QTest::newRow("tenths signed") << int(C::Tenths) << 2 << true << -1000 << 1000 << 1 << 1 << 0;
        QTest::newRow("tenths 8 bits") << int(C::Tenths) << 1 << false << 0 << 255 << 1 << 1 << 0;
        QTest::newRow("rounded tenths") << int(C::RoundedTenths) << 2 << false << 0 << 2000 << 1 << 1 << 0;
        QTest::newRow("halves") << int(C::Halves) << 2 << false << 0 << 2000 << 5 << 1 << 0;
        QTest::newRow("times ten") << int(C::TimesTen) << 2 << false << 0 << 2000 << 10 << 1 << 0;
        QTest::newRow("fives") << int(C::Fives) << 1 << false << 0 << 255 << 5 << 1 << 0;
        QTest::newRow("whole 32 bits signed") << int(C::Whole) << 4 << true << -1000 << 1000 << 1 << 1 << 0;
        QTest::newRow("tenths 32 bits") << int(C::Tenths) << 4 << false << 0 << 2000 << 1 << 1 << 0;
        QTest::newRow("/100 two decimals") << int(C::Whole) << 2 << false << 0 << 20000 << 1 << 100 << 2;
        QTest::newRow("/100 two decimals signed") << int(C::Whole) << 4 << true << -1000 << 1000 << 1 << 100 << 2;
        QTest::newRow("/10 one decimal 8 bits") << int(C::Whole) << 1 << false << 0 << 255 << 1 << 10 << 1;
        QTest::newRow("/3600 whole hours") << int(C::Whole) << 4 << false << 0 << 360000 << 3600 << 3600 << 0;
        QTest::newRow("rounded tenths \"#0.0\"") << int(C::RoundedTenths) << 2 << false << 0 << 2000 << 1 << 1 << 1;
        QTest::newRow("hours and minutes") << int(C::HoursMinutes) << 4 << false << 0 << 7200000 << 1200 << 1 << 0;
        QTest::newRow("flag") << int(C::Flag) << 1 << false << 0 << 1 << 1 << 1 << 0;
    }
    // Walks through all raw values of a row in both byte orders, using ShownText and StoreText on
    // the field itself, without controls in between.
    void shownValuesStoredUnchanged() {
        QFETCH(int, conversion);
        QFETCH(int, width);
        QFETCH(bool, isSigned);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, step);
        QFETCH(int, divisor);
        QFETCH(int, decimals);
        const Field f = row(conversion, width, isSigned, -1000, 1000, 0, 0, divisor, decimals);
        Images images(0);
        for (bool little : {false, true}) {
            SettingsView image = images.view(little);
            for (int raw = from; raw <= to; raw += step) {
                // The raw number is written by width. Negative ones are converted to unsigned
                // first, which gives their two's complement bytes.
                if (width == 1)
                    image.putU8(0, uint8_t(raw));
                else if (width == 4)
                    image.putU32(0, uint32_t(raw));
                else
                    image.putU16(0, uint16_t(raw));
                const QByteArray before = head(image, width);
                const QString text = ShownText(f, image);
                // Overwrites the field before storing. Otherwise a StoreText that wrote nothing
                // would pass, because the right bytes would still be there. Four bytes cover the
                // widest row.
                image.putU32(0, 0x55555555);
                QVERIFY(StoreText(f, text, image));
                QVERIFY2(head(image, width) == before, qPrintable(text));
            }
        }
        // A value shown by the engine itself must not be reported as a bad entry on its way back.
        QVERIFY(env.messages.entries().isEmpty());
    }

    // A read-only row (a counter) is shown and written to the line, but
    // never stored: not from its control, not from a line read, and no
    // text of it is a bad entry.
    void readOnlyRows() {
        static constexpr Field table[] = {
            {.control = "Ed_Hours", .offset = 0, .conversion = C::Whole, .width = 4, .maximum = 99999,
             .label = kRoom, .file = 0, .divisor = 3600, .readOnly = true},
            {.control = "Ed_Set", .offset = 4, .conversion = C::Whole, .width = 1, .maximum = 255, .file = 1},
        };
        Images images(0);
        SettingsView image = images.view(false);
        setHead(image, "0000545f07");
        MapTexts texts;
        ShowValues(table, image, texts);
        QCOMPARE(texts.texts, (QMap<QString, QString>{{"Ed_Hours", "5"}, {"Ed_Set", "7"}}));
        // "x" would be a bad entry for a row that is stored, so the empty message list at the end
        // also covers this text.
        texts.texts = {{"Ed_Hours", "x"}, {"Ed_Set", "9"}};
        QVERIFY(StoreValues(table, image, texts));
        QCOMPARE(head(image, 5).toHex(), QByteArray("0000545f09"));
        ConfigWriter file(QStringLiteral("S"));
        // The line is formed from the image: 5 for the counter, although its control holds "x" at
        // this point, and 9 from the store just made.
        WriteCfg(file, QStringLiteral("K"), table, image, texts);
        QCOMPARE(file.bytes().split('\n').at(2), QByteArray("K= 5;9\r"));
        // The value 8 read from the line reaches the control of the read-only row but not its four
        // bytes. The row beside it takes its 3 as usual.
        QVERIFY(ReadCfgLine(QStringLiteral("K= 8;3"), QStringLiteral("K"), table, image, texts));
        QCOMPARE(texts.text(QStringLiteral("Ed_Hours")), QStringLiteral("8"));
        QCOMPARE(head(image, 5).toHex(), QByteArray("0000545f03"));
        QVERIFY(env.messages.entries().isEmpty());
    }

    // One message per bad field, in table order, and the fields around it
    // are stored as entered; a refusing row stops the store where it stands.
    void storeValuesInTableOrder() {
        static constexpr Field table[] = {
            {"Ed_A", 0, C::Tenths, 2, false, 5, 50, 20, kRoom},
            {"Ed_M", 2, C::Index, 1, false, 0, 255, 0, kMode, OnBad::Refuse},
            {"Ed_B", 3, C::Tenths, 2, false, 5, 50, 15, Label{"_SAbsenktemperaturHK1"}},
        };
        Images images(0);
        SettingsView image = images.view(false);
        MapTexts texts;
        // 99 is above 50 and gives the fallback 20, stored as 200 (00c8). The rows behind it are
        // stored as entered: 2, and 16,5 as 165 (00a5).
        texts.texts = {{"Ed_A", "99"}, {"Ed_M", "2"}, {"Ed_B", "16,5"}};
        QVERIFY(StoreValues(table, image, texts));
        QCOMPARE(head(image, 5).toHex(), QByteArray("00c80200a5"));
        QCOMPARE(env.messages.texts(), QStringList{kBad});

        env.messages.clear();
        // 21 is stored as 210 (00d2) before the second row refuses. 17 would be 00aa, but the
        // store has already ended, so 00a5 from the first run remains. Nothing is rolled back.
        texts.texts = {{"Ed_A", "21"}, {"Ed_M", "-1"}, {"Ed_B", "17"}};
        QVERIFY(!StoreValues(table, image, texts));
        QCOMPARE(head(image, 5).toHex(), QByteArray("00d20200a5"));
        QCOMPARE(env.messages.texts(), QStringList{QString::fromUtf8("Betriebsart Heizkreis auswählen")});
    }

    // A stopping row: the message of the others with its own wording, the
    // rows before it stored, it and those behind it not. Hundredths in
    // single precision: 0,265 is 26 (the decimal rule's 27).
    void stoppingRowAndSinglePrecision() {
        static constexpr Field table[] = {
            {.control = "Ed_A", .offset = 0, .conversion = C::Whole, .width = 1, .minimum = 0, .maximum = 2,
             .label = Label{Label::Wording{"Tau1"}}, .onBad = OnBad::Stop, .divisor = 100, .decimals = 2,
             .single = true},
            {.control = "Ed_B", .offset = 1, .conversion = C::Whole, .width = 1, .minimum = 0, .maximum = 2,
             .label = Label{Label::Wording{"T kühl"}}, .onBad = OnBad::Stop, .divisor = 100, .decimals = 2},
            {.control = "Ed_C", .offset = 2, .conversion = C::Whole, .width = 1, .maximum = 9, .label = kRoom},
        };
        Images images(0);
        SettingsView image = images.view(false);
        MapTexts texts;
        texts.texts = {{"Ed_A", "0,265"}, {"Ed_B", "0,265"}, {"Ed_C", "5"}};
        QVERIFY(StoreValues(table, image, texts));
        QCOMPARE(head(image, 3).toHex(), QByteArray("1a1b05"));
        // 1,045 is also a half and is cut to 104 (0x68) in single precision. 2,01 exceeds the
        // maximum 2 and stops the store, so Ed_B keeps 1b although the row has a fallback, and
        // Ed_C keeps 5 instead of taking 7.
        texts.texts = {{"Ed_A", "1,045"}, {"Ed_B", "2,01"}, {"Ed_C", "7"}};
        QVERIFY(!StoreValues(table, image, texts));
        QCOMPARE(head(image, 3).toHex(), QByteArray("681b05"));
        QCOMPARE(env.messages.texts(), QStringList{QString::fromUtf8("Ungültiger Wert für T kühl")});
    }

    // What the user cannot have changed keeps or shows what it should: a
    // byte outside a combo's range shows its first item, and a hidden field
    // left as shown keeps its bytes whatever they hold, without a message;
    // a text that is not the one shown is checked as ever.
    void keptWhenUnchanged_data() {
        QTest::addColumn<int>("row"); // 0 a combo in range, 1 a hidden field, 2 the same field shown
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // null: left as shown
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("message");
        // A default-constructed QString is null, which the test tells apart with isNull(). An
        // empty text would not be null and would be typed in.
        const QString asShown;
        const auto add = [](const char *name, int row, const char *hex, const QString &text, const char *shown,
                            const char *stored, bool message = false) {
            QTest::newRow(name) << row << QByteArray::fromHex(hex) << text << QString::fromLatin1(shown)
                                << QByteArray::fromHex(stored) << message;
        };
        add("combo in range", 0, "01", asShown, "1", "01");
        // 5 is above the maximum 2, so the first item is shown. Since that text differs from the
        // byte, storing it unchanged writes 00.
        add("combo beyond its items shows the first", 0, "05", asShown, "0", "00");
        add("combo 0xFF shows the first", 0, "ff", asShown, "0", "00");
        // -1 as the text means no selection. With OnBad::Keep the byte stays and, unlike with
        // Refuse, the store succeeds without a message.
        add("combo without a selection keeps the byte", 0, "01", QStringLiteral("-1"), "1", "01");
        add("hidden 0 kept", 1, "00", asShown, "0", "00");
        // 255 shows as 25, and storing that would write 250 (fa). The unchanged text keeps ff,
        // although the value is beyond the maximum.
        add("hidden 0xFF kept", 1, "ff", asShown, "25", "ff");
        // 0x37 is 55 and shows as 5. Without the rule it would come back as 50 (0x32), losing the
        // half degree.
        add("hidden 5,5 kept", 1, "37", asShown, "5", "37");
        add("hidden typed", 1, "00", QStringLiteral("7"), "0", "46");
        // Being hidden protects a text only while it is the one shown. 30 is above 25, so the
        // fallback 2 is stored as 20 (0x14) and reported.
        add("hidden typed out of range", 1, "00", QStringLiteral("30"), "0", "14", true);
        // The same byte as in the hidden case, but a visible field must also be in range to be
        // kept: 0 is below 2, so the fallback is stored with a message.
        add("shown 0 falls back", 2, "00", asShown, "0", "14", true);
        add("shown 5,5 kept", 2, "37", asShown, "5", "37");
    }
    void keptWhenUnchanged() {
        QFETCH(int, row);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        QFETCH(bool, message);
        static constexpr Field rows[] = {
            {.control = "Ed_X", .conversion = C::Index, .width = 1, .isSigned = true, .maximum = 2,
             .onBad = OnBad::Keep, .shown = Shown::InRange},
            {.control = "Ed_X", .conversion = C::TimesTen, .width = 1, .minimum = 2, .maximum = 25, .fallback = 2,
             .label = kRoom, .keepUnchanged = true, .hidden = true},
            {.control = "Ed_X", .conversion = C::TimesTen, .width = 1, .minimum = 2, .maximum = 25, .fallback = 2,
             .label = kRoom, .keepUnchanged = true},
        };
        // The index follows the row column, so the order of the array and the numbers in the table
        // have to stay in step.
        const Field &f = rows[row];
        Images images(0xAA);
        SettingsView image = images.view(false);
        setHead(image, bytes.toHex().constData());
        MapTexts texts;
        // Showing comes before storing, as in a dialog: the text left in the control is then the
        // one that counts as unchanged.
        ShowValues(std::span(&f, 1), image, texts);
        QCOMPARE(texts.text(QStringLiteral("Ed_X")), shown);
        if (!text.isNull())
            texts.setText(QStringLiteral("Ed_X"), text);
        QVERIFY(StoreValues(std::span(&f, 1), image, texts));
        // One byte more than the field is compared. It has to be aa still, so a store wider than
        // the row's one byte would be noticed.
        QCOMPARE(head(image, 2).toHex(), (stored + QByteArray::fromHex("aa")).toHex());
        QCOMPARE(env.messages.texts(), message ? QStringList{kBad} : QStringList());
    }

    // An index field that holds no number reads as its absent text (a combo
    // would take it for its first item); a dialog may take a line without
    // any ';' for none of its own.
    void lineRules_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ignoresUnseparated");
        QTest::addColumn<QStringList>("texts"); // Ed_M, Ed_N
        QTest::addColumn<bool>("message");
        QTest::addColumn<QByteArray>("image"); // from 01 03
        const auto add = [](const char *name, const char *line, bool ignores, const QStringList &texts, bool message,
                            const char *image) {
            QTest::newRow(name) << QString::fromLatin1(line) << ignores << texts << message << QByteArray(image);
        };
        add("a number", "K= 2;7", false, {"2", "7"}, false, "0207");
        // The index reads as -1, its absent text, and Keep then leaves the 01 in place. The number
        // behind it is taken all the same.
        add("an empty index keeps its byte", "K= ;7", false, {"-1", "7"}, false, "0107");
        add("letters keep it", "K= x;7", false, {"-1", "7"}, false, "0107");
        // The value starts two characters after the key, so the second blank belongs to the text
        // and reaches the control as " 0". It still counts as a number and is stored as 0.
        add("a blank before the number", "K=  0;7", false, {" 0", "7"}, false, "0007");
        // A line without ";" changes neither control nor image. The two rows differ in the message
        // alone: it is a broken line for one dialog and none of its own for the other.
        add("no ';'", "K= 2", false, {"-", "-"}, true, "0103");
        add("no ';', ignored", "K= 2", true, {"-", "-"}, false, "0103");
        // As soon as there is one ";", the ignoring mode reads the line as usual.
        add("one ';', taken", "K= 0;8", true, {"0", "8"}, false, "0008");
    }
    void lineRules() {
        QFETCH(QString, line);
        QFETCH(bool, ignoresUnseparated);
        QFETCH(QStringList, texts);
        QFETCH(bool, message);
        QFETCH(QByteArray, image);
        static constexpr Field rows[] = {
            {.control = "Ed_M", .conversion = C::Index, .width = 1, .maximum = 2, .onBad = OnBad::Keep, .file = 0,
             .absent = "-1"},
            {.control = "Ed_N", .offset = 1, .conversion = C::Whole, .width = 1, .maximum = 9, .file = 1},
        };
        Images images(0);
        SettingsView view = images.view(false);
        setHead(view, "0103");
        MapTexts controls;
        controls.texts = {{"Ed_M", "-"}, {"Ed_N", "-"}};
        Bytes bytes{view};
        // The result is true in all rows because the key matches. It tells that the line was
        // recognised, not that it could be used.
        QVERIFY(ReadCfgLine(line, QStringLiteral("K"), rows, bytes, controls, {}, {},
                            ignoresUnseparated ? Unseparated::Ignored : Unseparated::Malformed));
        QCOMPARE((QStringList{controls.text(QStringLiteral("Ed_M")), controls.text(QStringLiteral("Ed_N"))}), texts);
        QCOMPARE(env.messages.texts().size(), message ? 1 : 0);
        QCOMPARE(head(view, 2).toHex(), image);
    }

    // A record variant: the same rows at another base, its controls named
    // with its suffix and its messages with its label.
    void variant() {
        const Field f{"Ed_Soll", 3, C::Tenths, 2, false, 5, 50, 20, kRoom};
        Images images(0);
        SettingsView image = images.view(false);
        image.putU16(10 + 3, 195);
        MapTexts texts;
        const Variant second{10, "2", 1};
        ShowValues(std::span(&f, 1), image, texts, second);
        QCOMPARE(texts.texts, (QMap<QString, QString>{{"Ed_Soll2", "19,5"}}));
        // 4 is below the minimum 5, so the fallback 20 is stored as 200 at byte 13.
        texts.setText(QStringLiteral("Ed_Soll2"), QStringLiteral("4"));
        QVERIFY(StoreValues(std::span(&f, 1), image, texts, second));
        QCOMPARE(int(image.u16(13)), 200);
        // The place without the base stays 0, so the store did not write to the first record.
        QCOMPARE(int(image.u16(3)), 0);
        QCOMPARE(env.messages.texts(), QStringList{QString::fromUtf8("Ungültiger Wert für Raumtemperatur HK2")});
    }

    // The file line is written from the image (not from what the controls
    // held), in file order.
    void writeLine() {
        Images images(0);
        SettingsView image = images.view(false);
        setHead(image, "030f0017");
        MapTexts texts;
        texts.texts = {{"Ed_NL", "old"}};
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        WriteCfg(file, QStringLiteral("AnlZirk"), kRecord, image, texts);
        QCOMPARE(file.bytes(), QByteArray("// Konfigurationsfile System Kelvo \r\n[KelvoComfort]\r\nAnlZirk= 3;15;2,3\r\n"));
    }

    // The line follows the rows' file places, not the table order. A row
    // without one is not in the line; the store after a complete line takes
    // it from its control as it stands.
    void fileOrder() {
        static constexpr Field table[] = {
            {.control = "Ed_A", .offset = 0, .conversion = C::Whole, .width = 1, .maximum = 255, .file = 1},
            {.control = "Ed_B", .offset = 1, .conversion = C::Whole, .width = 1, .maximum = 255, .file = 0},
            {.control = "Ed_C", .offset = 2, .conversion = C::Whole, .width = 1, .maximum = 255},
        };
        Images images(0);
        SettingsView image = images.view(false);
        setHead(image, "010203");
        MapTexts texts;
        ConfigWriter file(QStringLiteral("S"));
        WriteCfg(file, QStringLiteral("K"), table, image, texts);
        QCOMPARE(file.bytes().split('\n').at(2), QByteArray("K= 2;1\r"));
        texts.setText(QStringLiteral("Ed_C"), QStringLiteral("9"));
        // Read in the same order: 7 goes to Ed_B at byte 1 and 8 to Ed_A at byte 0. Ed_C is not in
        // the line, yet its typed 9 is stored too, because a complete line is followed by a store
        // of the whole table.
        QVERIFY(ReadCfgLine(QStringLiteral("K= 7;8"), QStringLiteral("K"), table, image, texts));
        QCOMPARE(head(image, 3).toHex(), QByteArray("080709"));
        QVERIFY(env.messages.entries().isEmpty());
    }

    // A line read: the texts it sets, the messages and the image afterwards
    // (the image starts as 01 02 00 03).
    void readLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QStringList>("texts"); // Ed_NL, Ed_Sperr, Ed_Diff ("-" untouched)
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArray>("image");
        const QString structure = QStringLiteral("Fehler im Aufbau der Konfigurationsdatei");
        // 2,35 stays in the control as read, while the image gets 23 (0x17), since tenths are cut.
        QTest::newRow("complete") << "AnlZirk= 5;20;2,35" << true << QStringList{"5", "20", "2,35"} << QStringList()
                                  << QByteArray::fromHex("05140017");
        // The control keeps the bad 0 from the line; the image gets the fallback 3. The fields
        // behind it are stored normally, with 3 as 30 (0x1e).
        QTest::newRow("bad field falls back") << "AnlZirk= 0;20;3" << true << QStringList{"0", "20", "3"}
                                              << QStringList{QString::fromUtf8("Ungültiger Wert für Raumtemperatur HK1")}
                                              << QByteArray::fromHex("0314001e");
        QTest::newRow("no ';' after the first field") << "AnlZirk= 5" << true << QStringList{"-", "-", "-"}
                                                      << QStringList{structure} << QByteArray::fromHex("01020003");
        // Controls are set as the fields are split off, so the first one already holds 5 when the
        // fault is found. The image is written after a complete line alone and stays as it was.
        QTest::newRow("no ';' after the second field") << "AnlZirk= 5;20" << true << QStringList{"5", "-", "-"}
                                                       << QStringList{structure} << QByteArray::fromHex("01020003");
        QTest::newRow("empty value") << "AnlZirk= " << true << QStringList{"-", "-", "-"} << QStringList{structure}
                                     << QByteArray::fromHex("01020003");
        QTest::newRow("other key") << "AnlZirkX= 5;20;3" << false << QStringList{"-", "-", "-"} << QStringList()
                                   << QByteArray::fromHex("01020003");
        QTest::newRow("key without '='") << "AnlZirk 5;20;3" << false << QStringList{"-", "-", "-"} << QStringList()
                                         << QByteArray::fromHex("01020003");
        // The value begins two characters after the key, blank or not.
        QTest::newRow("no blank after '='") << "AnlZirk=15;20;3" << true << QStringList{"5", "20", "3"}
                                            << QStringList() << QByteArray::fromHex("0514001e");
    }
    void readLine() {
        QFETCH(QString, line);
        QFETCH(bool, matched);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, image);
        Images images(0);
        SettingsView view = images.view(false);
        setHead(view, "01020003");
        MapTexts controls;
        const QString names[] = {"Ed_NL", "Ed_Sperr", "Ed_Diff"};
        // The mark "-" is put into each control, so a field that the line did not reach can be
        // told from one that was set.
        for (const QString &n : names)
            controls.setText(n, QStringLiteral("-"));
        QCOMPARE(ReadCfgLine(line, QStringLiteral("AnlZirk"), kRecord, view, controls), matched);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(controls.text(names[i]), texts[i]);
        QCOMPARE(env.messages.texts(), messages);
        QCOMPARE(head(view, 4).toHex(), image.toHex());
    }

    // A record written and read back gives the same bytes.
    void lineRoundTrip() {
        Images images(0);
        SettingsView image = images.view(true);
        image.putU8(0, 60);
        image.putU8(1, 0);
        image.putU16(2, uint16_t(int16_t(-15)));
        MapTexts texts;
        ConfigWriter file(QStringLiteral("S"));
        WriteCfg(file, QStringLiteral("AnlZirk"), kRecord, image, texts);
        // Taking the third line and cutting one character removes the CR and nothing else, so a
        // stray blank at the end would still be seen.
        const QString line = QString::fromLatin1(file.bytes().split('\n').at(2)).chopped(1);
        QCOMPARE(line, QStringLiteral("AnlZirk= 60;0;-1,5"));
        const QByteArray before = head(image, 4);
        // All four bytes are cleared, so what is found after the read came from the line or from a
        // fallback.
        image.putU16(0, 0);
        image.putU16(2, 0);
        QVERIFY(ReadCfgLine(line, QStringLiteral("AnlZirk"), kRecord, image, texts));
        // -1,5 is outside 2..50: the fallback.
        QCOMPARE(head(image, 4).toHex(), QByteArray("3c003200"));
        QCOMPARE(before.toHex(), QByteArray("3c00f1ff"));
    }
};

QTEST_MAIN(TestFieldEngine)
#include "test_fieldengine.moc"
