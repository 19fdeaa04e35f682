// The Solar plant data as one table: a field's text typed over what the
// block showed (or left alone) in either plant variant, and the bytes
// stored or the message and the default; every other byte of the block
// keeps its value. Then the order of several messages, and the history
// word's text.
#include "dialogs/solar/solarfields.h"
#include "platform/numbers.h"
#include "support/plausiblesolar.h"
#include "support/bytes.h"
#include "support/maptexts.h"
#include "support/testenv.h"

#include <QtTest>

namespace {

// The two lists define which radios exclude each other. In both, a name's position is also the
// byte the table expects for it, such as 1 for water.
const char *const kMedium[] = {"RB_Glykol", "RB_Wasser"};
const char *const kFunctions[] = {"RB_NoFunc",      "RB_Zweispeicher", "RB_SpFrost",    "RB_LowFlow",
                                  "RB_Umschaltung", "RB_Zusatz_TWO",   "RB_Dampfsperre"};

// The label is the field's wording in the message, not the control's name: Edt_Max1 is reported as
// "Sp1 Max".
QString bad(const char *label) { return QString::fromUtf8("Ungültiger Wert für ") + QString::fromUtf8(label); }
const QString kHeightWarning = QString::fromUtf8("Statische Höhe passt nicht zu Betriebsdruck");

// A radio typed: the one checked, the others of its group clear.
bool typeRadio(MapTexts &texts, const QString &radio) {
    // Spans let one loop run over two arrays of different length. A name found in neither group
    // returns false, which tells the caller to treat the text as ordinary input.
    for (const auto &group : {std::span<const char *const>(kMedium), std::span<const char *const>(kFunctions)})
        for (const char *name : group)
            if (radio == QLatin1String(name)) {
                // The whole group is cleared first, the chosen radio included, and then that one
                // is set, so exactly one ends up checked.
                for (const char *other : group)
                    texts.setText(QString::fromLatin1(other), QStringLiteral("0"));
                texts.setText(radio, QStringLiteral("1"));
                return true;
            }
    return false;
}

QByteArray bytesOf(const SolarSettings &s) { return QByteArray(reinterpret_cast<const char *>(s.data()), s.size()); }

} // namespace

class TestSolarFields : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // With the comma as separator, "2,5" is a number and "2.5" is refused; the table relies on
    // both.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    // QtTest calls this before every row, so a message from one row can't be counted in the next.
    void init() { env.messages.clear(); }

    // `before`: the field's bytes (empty: the installation's); `shown`: the
    // text the block shows (empty: not looked at); `text`: typed (null: left
    // as shown; a radio's name checks it, "0" or "1" for a check box).
    void field_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("messages");
        // A null text stays a null QString, while "" becomes an empty one that isn't null. field()
        // needs the difference: null leaves the control alone, empty means the user cleared it.
        const auto add = [](const char *name, bool large, const char *control, int offset, const char *before,
                            const char *shown, const char *text, const char *stored, QStringList messages = {}) {
            QTest::newRow(name) << large << QString::fromLatin1(control) << offset << QByteArray::fromHex(before)
                                << QString::fromUtf8(shown) << (text ? QString::fromUtf8(text) : QString())
                                << QByteArray::fromHex(stored) << messages;
        };
        constexpr bool S = false, L = true;
        // Left alone, every field keeps its bytes.
        add("small plant left alone", S, "Edt_Max1", 21, "", "60", nullptr, "0258");
        add("large plant left alone", L, "Edt_Max1", 21, "", "60", nullptr, "0258");

        // Ranges by variant, at their limits.
        add("Sp1 Max 10", S, "Edt_Max1", 21, "", "", "10", "0064");
        // A refused value stores the default, not what was there before: the block held 60 (0258
        // in tenths) and ends with 80 (0320).
        add("Sp1 Max 9", S, "Edt_Max1", 21, "", "", "9", "0320", {bad("Sp1 Max")});
        add("Sp1 Max 90 small", S, "Edt_Max1", 21, "", "", "90", "0384");
        add("Sp1 Max 91 small", S, "Edt_Max1", 21, "", "", "91", "0320", {bad("Sp1 Max")});
        // The upper limit depends on the variant: 90 in a small plant, 160 in a large one, stored
        // as 1600 tenths, 0640.
        add("Sp1 Max 160 large", L, "Edt_Max1", 21, "", "", "160", "0640");
        add("Sp1 Max 161 large", L, "Edt_Max1", 21, "", "", "161", "0320", {bad("Sp1 Max")});
        add("Sp2 Max 91 small", S, "Edt_Max2", 23, "", "55", "91", "01f4", {bad("Sp2 Max")});
        add("Sp2 Max 160 large", L, "Edt_Max2", 23, "", "", "160", "0640");
        // The tenths the device holds, kept while left alone; typed, a
        // whole number.
        add("Sp2 Max 65,5 left alone", S, "Edt_Max2", 23, "028f", "65,5", nullptr, "028f");
        // The block starts at 60 here, so 65,5 is a real change and is refused for its decimal,
        // giving 50 (01f4). In the row above the same text was only shown, and its 028f survives.
        add("Sp2 Max 65,5 typed", S, "Edt_Max2", 23, "0258", "60", "65,5", "01f4", {bad("Sp2 Max")});
        // The lower limit is 5 in a small plant and 4 in a large one, while the default is 10
        // (0064) in both.
        add("Diff 5 small", S, "Edt_Diff", 25, "", "8", "5", "0032");
        add("Diff 4 small", S, "Edt_Diff", 25, "", "", "4", "0064", {bad("Diff")});
        add("Diff 4 large", L, "Edt_Diff", 25, "", "", "4", "0028");
        add("Diff 3 large", L, "Edt_Diff", 25, "", "", "3", "0064", {bad("Diff")});
        add("Diff 31", L, "Edt_Diff", 25, "", "", "31", "0064", {bad("Diff")});
        // A single byte holding the whole number, without tenths: 25 is 19 in hex.
        add("KP Min 25", S, "Edt_MinKP", 28, "", "50", "25", "19");
        add("KP Min 24 small", S, "Edt_MinKP", 28, "", "", "24", "32", {bad("KP Min")});
        // The lower limit is the same in both variants, but the default is not: 50 (32) for small,
        // 25 (19) for large.
        add("KP Min 24 large", L, "Edt_MinKP", 28, "", "", "24", "19", {bad("KP Min")});
        add("KP Min 101", S, "Edt_MinKP", 28, "", "", "101", "32", {bad("KP Min")});
        add("Länge VL 25", S, "Edt_Len", 31, "", "8", "25", "19");
        add("Länge VL 0", L, "Edt_Len", 31, "", "", "0", "08", {bad("Länge VL")});
        add("Länge VL 26", S, "Edt_Len", 31, "", "", "26", "08", {bad("Länge VL")});

        // "#0.0": one decimal always, the comma, to the nearest tenth.
        add("Soll Fluss shown 2,5", S, "Edt_SollF", 29, "", "2,5", nullptr, "0019");
        add("Soll Fluss shown 3,0", L, "Edt_SollF", 29, "001e", "3,0", nullptr, "001e");
        add("Soll Fluss 50 small", S, "Edt_SollF", 29, "", "", "50", "01f4");
        add("Soll Fluss 50,1 small", S, "Edt_SollF", 29, "", "", "50,1", "000a", {bad("Soll Fluss")});
        // The refused value falls back to 1,0 (000a) in a small plant; in a large one the default
        // is 30,0 (012c).
        add("Soll Fluss 0,9", S, "Edt_SollF", 29, "", "", "0,9", "000a", {bad("Soll Fluss")});
        add("Soll Fluss 3200 large", L, "Edt_SollF", 29, "", "", "3200", "7d00");
        add("Soll Fluss 3200,1 large", L, "Edt_SollF", 29, "", "", "3200,1", "012c", {bad("Soll Fluss")});
        // 2,45 is 24.5 tenths and goes up to 25 (0019); 2,44 is 24.4 and goes down to 24 (0018).
        add("Soll Fluss 2,45 rounds up", S, "Edt_SollF", 29, "", "", "2,45", "0019");
        add("Soll Fluss 2,44 rounds down", S, "Edt_SollF", 29, "", "", "2,44", "0018");
        add("Soll Fluss with a point", S, "Edt_SollF", 29, "", "", "2.5", "000a", {bad("Soll Fluss")});
        add("Betriebsdruck shown 1,5", L, "Edt_OpPress", 69, "", "1,5", nullptr, "000f");
        // The lowest pressure accepted. It is stored, yet it draws the warning, since 4 tenths are
        // less than the height of 8 plus 3.
        add("Betriebsdruck 0,4", L, "Edt_OpPress", 69, "", "", "0,4", "0004", {kHeightWarning});
        // Two messages: the value is refused, and the warning then judges the default that
        // replaced it, 10 tenths against 11.
        add("Betriebsdruck 0,3", L, "Edt_OpPress", 69, "", "", "0,3", "000a", {bad("Betriebsdruck"), kHeightWarning});
        add("Betriebsdruck 10", L, "Edt_OpPress", 69, "", "", "10", "0064");
        add("Betriebsdruck 10,1", L, "Edt_OpPress", 69, "", "", "10,1", "000a",
            {bad("Betriebsdruck"), kHeightWarning});
        add("Statische Höhe 1", L, "Edt_StHeight", 71, "", "8", "1", "01");
        // The default height of 5 needs only 8 tenths and the pressure is 15, so no warning
        // follows the refusal.
        add("Statische Höhe 0", L, "Edt_StHeight", 71, "", "", "0", "05", {bad("Statische Höhe")});
        add("Statische Höhe 101", L, "Edt_StHeight", 71, "", "", "101", "05", {bad("Statische Höhe")});

        // The warning at its boundary: pressure × 10 against height + 3.
        add("height 12 fits 1,5 bar", L, "Edt_StHeight", 71, "", "", "12", "0c");
        // 13 + 3 is 16, more than the 15 tenths of pressure, whereas 12 + 3 just fits. The warning
        // doesn't stop the value from being stored.
        add("height 13 does not, stored", L, "Edt_StHeight", 71, "", "", "13", "0d", {kHeightWarning});
        add("height 100 does not, stored", L, "Edt_StHeight", 71, "", "", "100", "64", {kHeightWarning});
        // 11 tenths equal 8 + 3, and equality is enough; the next row is one tenth short.
        add("1,1 bar holds 8 m", L, "Edt_OpPress", 69, "", "", "1,1", "000b");
        add("1,0 bar does not", L, "Edt_OpPress", 69, "", "", "1,0", "000a", {kHeightWarning});
        // The warning doesn't depend on typing: the untouched pressure of 7 tenths is still
        // checked against the height.
        add("0,7 bar holds 4 m", L, "Edt_OpPress", 69, "0007", "0,7", nullptr, "0007", {kHeightWarning});

        // Gravity counter: bits 6..0 counted, stored as that many low bits.
        add("gravity 3 shown and stored", S, "Ed_Schwer", 39, "", "3", "3", "07");
        add("gravity 0", S, "Ed_Schwer", 39, "", "", "0", "00");
        add("gravity 7", L, "Ed_Schwer", 39, "", "", "7", "7f");
        // Only seven bits count, so 7 is the most that can be stored; beyond it the default 0 is
        // used.
        add("gravity 8", S, "Ed_Schwer", 39, "", "", "8", "00", {bad("Zähler Schwerkraft")});
        add("gravity -1", S, "Ed_Schwer", 39, "", "", "-1", "00", {bad("Zähler Schwerkraft")});
        add("gravity bit 7 ignored", S, "Ed_Schwer", 39, "87", "3", nullptr, "07");
        // d4 is 1101 0100: without bit 7, three bits are set, so 3 is shown. Storing packs them
        // into the low bits, so even an untouched field can change its byte.
        add("gravity scattered bits counted", L, "Ed_Schwer", 39, "d4", "3", nullptr, "07");

        // Frost run time, h:mm of minutes × 1200.
        add("frost 12:05 shown and stored", S, "Ed_ZeitFrost", 40, "", "12:05", "12:05", "000d4670");
        add("frost 0:00", S, "Ed_ZeitFrost", 40, "", "", "0:00", "00000000");
        // 59 minutes × 1200 is 70800, or 00011490, stored high byte first.
        add("frost 0:59", S, "Ed_ZeitFrost", 40, "", "", "0:59", "00011490");
        // 59652:19 is 3579139 minutes, and × 1200 that is 4294966800. One more minute would pass
        // the 32-bit limit of 4294967295, which is why 59652:20 is among the refused texts.
        add("frost 59652:19 is the last count", L, "Ed_ZeitFrost", 40, "", "", "59652:19", "fffffe10");
        add("frost 59652:19 shown", L, "Ed_ZeitFrost", 40, "fffffe10", "59652:19", nullptr, "fffffe10");
        // Shown in whole minutes, and stored so.
        add("frost count between minutes", L, "Ed_ZeitFrost", 40, "ffffffff", "59652:19", nullptr, "fffffe10");
        // Minutes need exactly two digits from 00 to 59. Signs, blanks, a missing colon or hour,
        // an empty text and hours too large for the count are refused as well.
        const char *refused[] = {"12:5", "12:ab", "-5:00", "1:75", "1:60", "59652:20", "99999999999999:00", "",
                                 ":05", " 1:05", "1:05 ", "+1:05", "1205", "1,5:00"};
        // The default, 12:05, is also what the block held before, so in these rows it is the
        // message that proves the refusal.
        for (const char *text : refused)
            add(qPrintable(QStringLiteral("frost \"%1\" refused").arg(QString::fromUtf8(text))), S, "Ed_ZeitFrost",
                40, "", "", text, "000d4670", {bad("Laufzeit Frost")});

        // Medium and extra function; other values show water and "keine".
        add("glycol", S, "RB_Glykol", 1, "", "", "RB_Glykol", "00");
        add("water", S, "RB_Wasser", 1, "00", "", "RB_Wasser", "01");
        // An unknown value isn't preserved: it is shown as water, and storing writes 01 in place
        // of 02 although nothing was typed.
        add("medium 2 shows water", L, "RB_Wasser", 1, "02", "1", nullptr, "01");
        add("medium 0 shows glycol", L, "RB_Glykol", 1, "00", "1", nullptr, "00");
        add("function 4 shown", L, "RB_Umschaltung", 33, "04", "1", nullptr, "04");
        add("function 6 typed", L, "RB_Dampfsperre", 33, "", "", "RB_Dampfsperre", "06");
        add("function keine typed", S, "RB_NoFunc", 33, "", "", "RB_NoFunc", "00");
        // Functions run from 0 to 6; 7 is the first value beyond and is rewritten as 00.
        add("function 7 shows keine", S, "RB_NoFunc", 33, "07", "1", nullptr, "00");
        add("function 255 shows keine", L, "RB_NoFunc", 33, "ff", "1", nullptr, "00");

        // Check boxes: any value but 0 checks them; stored 1 or 0.
        add("Varell 2 shown checked", S, "CB_Varell", 27, "02", "1", nullptr, "01");
        add("Varell cleared", S, "CB_Varell", 27, "", "", "0", "00");
        add("flat collector", S, "CB_Flach", 32, "", "0", "1", "01");
        add("cascade", L, "CB_Kaskade", 34, "", "0", "1", "01");
        add("frost protection off", L, "CB_Frost", 35, "", "1", "0", "00");
        // Offset 69 belongs to this check box in a small plant and to the operating pressure in a
        // large one, so the variant decides what the byte means.
        add("speed control off, small", S, "CB_Drehzahl", 69, "", "1", "0", "00");
        add("hot start off, large", L, "CB_HotStart", 72, "", "1", "0", "00");
    }
    void field() {
        QFETCH(bool, large);
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(QByteArray, before);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, messages);
        SolarSettings image;
        PlausibleSolar(image, large);
        // Laid over the plausible block before the expected bytes are copied, so they count as the
        // starting state.
        for (int i = 0; i < before.size(); ++i)
            image.putU8(offset + i, uint8_t(before[i]));
        // The copy is made before storing, and only the field's own bytes are replaced in it. A
        // change anywhere else in the block therefore shows up as a difference.
        QByteArray expected = bytesOf(image);
        expected.replace(offset, stored.size(), stored);

        // The same variant must go to Fields, PlausibleSolar and StoreValues, since offsets,
        // limits and defaults depend on it.
        const std::vector<fields::Field> rows = solar::Fields(large);
        MapTexts texts;
        fields::ShowValues(rows, image.view(), texts);
        // Stops a row whose control isn't among the fields of this variant.
        QVERIFY2(texts.texts.contains(control), qPrintable(control));
        if (!shown.isEmpty())
            QCOMPARE(texts.text(control), shown);
        // The test is for null, not empty, so that a cleared field is typed too. typeRadio does
        // its work inside the condition; only when it finds no radio is the text set on the
        // control itself.
        if (!text.isNull() && !typeRadio(texts, text))
            texts.setText(control, text);
        solar::StoreValues(rows, image, texts, large);
        QCOMPARE(env.messages.texts(), messages);
        // Comes out empty when both blocks are equal; otherwise it is printed as the reason for
        // the failure.
        const QString difference = testbytes::FirstDifference(bytesOf(image), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Several refused fields: one message each, in the order of the checks,
    // the warning last; each refused field stores its default.
    void messageOrder() {
        SolarSettings image;
        PlausibleSolar(image, true);
        const std::vector<fields::Field> rows = solar::Fields(true);
        MapTexts texts;
        fields::ShowValues(rows, image.view(), texts);
        // Typed in the reverse order of the checks, so the expected order can't come from the
        // typing. The first entry names std::pair because the type of the whole list is deduced
        // from it.
        for (auto [control, text] : {std::pair{"Edt_StHeight", "50"}, {"Edt_OpPress", "x"}, {"Edt_Len", "0"},
                                     {"Edt_SollF", "0"}, {"Edt_MinKP", "x"}, {"Edt_Diff", "x"}, {"Edt_Max2", "x"},
                                     {"Edt_Max1", "x"}, {"Ed_ZeitFrost", "x"}, {"Ed_Schwer", "x"}})
            texts.setText(QString::fromLatin1(control), QString::fromLatin1(text));
        solar::StoreValues(rows, image, texts, true);
        QCOMPARE(env.messages.texts(),
                 (QStringList{bad("Zähler Schwerkraft"), bad("Laufzeit Frost"), bad("Sp1 Max"), bad("Sp2 Max"),
                              bad("Diff"), bad("KP Min"), bad("Soll Fluss"), bad("Länge VL"), bad("Betriebsdruck"),
                              kHeightWarning}));
        QCOMPARE(int(image.u8(39)), 0);
        // 870000 is 725 minutes × 1200, the default of 12:05.
        QCOMPARE(image.u32(40), 870000u);
        QCOMPARE(int(image.u16(21)), 800);
        QCOMPARE(int(image.u16(23)), 500);
        QCOMPARE(int(image.u16(25)), 100);
        // The default of the large plant, as are the 300 tenths of Soll Fluss below.
        QCOMPARE(int(image.u8(28)), 25);
        QCOMPARE(int(image.u16(29)), 300);
        QCOMPARE(int(image.u8(31)), 8);
        QCOMPARE(int(image.u16(69)), 10);
        // 50 is the one accepted value here. With the default pressure of 10 tenths against 53 it
        // causes the warning at the end.
        QCOMPARE(int(image.u8(71)), 50);
    }

    // The history word's text: the numbers of its bits, each with a blank.
    void errorBitsText_data() {
        QTest::addColumn<uint32_t>("word");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0u << QString();
        for (int bit = 0; bit < 32; ++bit) {
            // Bits 26, 27 and 28 stand for 34, 35 and 50; every other bit is its position plus
            // one, so 27, 28 and 29 never appear.
            const int number = bit == 26 ? 34 : bit == 27 ? 35 : bit == 28 ? 50 : bit + 1;
            QTest::newRow(qPrintable(QStringLiteral("bit %1").arg(bit)))
                << (uint32_t(1) << bit) << QStringLiteral("%1 ").arg(number);
        }
        // The numbers follow the bits from lowest to highest, and the blank after the last one
        // stays.
        QTest::newRow("bits 0 and 27") << 0x08000001u << QStringLiteral("1 35 ");
        QTest::newRow("all") << 0xFFFFFFFFu
                             << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 "
                                               "34 35 50 30 31 32 ");
    }
    void errorBitsText() {
        QFETCH(uint32_t, word);
        QFETCH(QString, text);
        QCOMPARE(solar::ErrorBitsText(word), text);
    }

    // The word as the block holds it: big-endian at 70 (small) or 73
    // (large), bit 0 in its last byte.
    void errorHistoryByteOrder_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        for (bool large : {false, true}) {
            const char *v = large ? "large " : "small ";
            QTest::newRow(qPrintable(QString::fromLatin1(v) + "last byte")) << large << QByteArray::fromHex("00000001")
                                                                           << QStringLiteral("1 ");
            QTest::newRow(qPrintable(QString::fromLatin1(v) + "first byte"))
                << large << QByteArray::fromHex("01000000") << QStringLiteral("25 ");
            // As one word this is 0x08008002, with bits 1, 15 and 27 set, hence 2, 16 and 35.
            QTest::newRow(qPrintable(QString::fromLatin1(v) + "bytes 08 00 80 02"))
                << large << QByteArray::fromHex("08008002") << QStringLiteral("2 16 35 ");
        }
    }
    void errorHistoryByteOrder() {
        QFETCH(bool, large);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        SolarSettings image;
        // The small plant's word covers 70 to 73 and the large one's 73 to 76, so byte 73 belongs
        // to both. That is why the last check asks only that the two readings differ, not that the
        // other is zero.
        const int at = large ? 73 : 70;
        for (int i = 0; i < 4; ++i)
            image.putU8(at + i, uint8_t(bytes[i]));
        QCOMPARE(solar::ErrorBitsText(image.ErrorHistory(large)), text);
        // The other variant's place holds none of it.
        QCOMPARE(image.ErrorHistory(!large) == image.ErrorHistory(large), false);
    }
};

// No widgets are involved, as the texts live in a MapTexts, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TestSolarFields)
#include "test_solarfields.moc"
