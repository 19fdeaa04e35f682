// The boiler and heating-circuit fields as one table: a field's bytes in the
// image, the text typed over what the image showed (or the shown text left
// alone) and the firmware, and the bytes stored or the message and default.
// Every other field of the dialog is left as shown and must keep its bytes.
#include "dialogs/comfort/anlagefields.h"
#include "dialogs/comfort/holzfields.h"
#include "dialogs/comfort/kesselfields.h"
#include "dialogs/comfort/kkfields.h"
#include "dialogs/comfort/pelletfields.h"
#include "dialogs/comfort/sbfields.h"
#include "dialogs/comfort/zirkfields.h"
#include "dialogs/comfort/zirkrecord.h"
#include "dialogs/plantaccess.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/config/configfile.h"
#include "platform/numbers.h"
#include "plantfixture.h"
#include "support/maptexts.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QtTest>
#include <vector>

namespace {

// Gives each Compact setting that a dialog row reads a value inside its range. The image starts as
// zeros, and a zero below a row's range would be replaced by that row's default and raise a
// message, which would break the "other bytes unchanged" check in field(). The view is passed by
// value, but the writes land in the caller's buffer.
void plausibleCompact(SettingsView v) {
    v.putU8(14, 2);
    v.putU16(15, 320);
    v.putU16(17, 14);
    v.putU8(19, 0);
    v.putU16(20, 700);
    v.putU8(22, 40);
    v.putU8(23, 20);
    v.putU16(28, 200);
    v.putU16(30, 100);
    v.putU16(32, 20);
    v.putU8(34, 200);
    v.putU8(35, 10);
    // The Compact's circulation record: run-on at 531 and, at 533, the difference in tenths, so 30
    // is 3,0 K. The ZirkCompact rows overwrite one of these and rely on the other being in range.
    v.putU8(531, 4);
    v.putU8(532, 10);
    v.putU16(533, 30);
}

// Takes int because the test tables carry versions as int columns. The cast to 16 bits loses
// nothing for the numbers used here, the highest being 20315.
ControllerVersions versionsOf(int version, bool ii) {
    ControllerVersions v;
    v.ComfortVersion = uint16_t(version);
    v.ComfortII = ii;
    return v;
}

} // namespace

// Table-driven tests: QtTest runs each slot once per row of its "_data" slot. The tests build
// their own settings image and a MapTexts in place of dialog controls, so rows do not depend on
// each other. What they share is env, whose recorded messages init() has to empty.
class TestPlantFields : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The entries in the tables are written with a comma, and one loadedTenths row expects "72.5"
    // to be refused. Both depend on this separator being set before the first test runs.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    // QtTest calls this before each data row. field() and loadedTenths() compare the complete
    // message list, so a message left over from an earlier row would fail the next one.
    void init() { env.messages.clear(); }

    // dialog: "Kessel", "HK1", "HK2", "HK3", "Compact", "Holz", "Pellet",
    // "AnlPellet" (an installer's), "Zirk", "ZirkCompact", "KK" (the three
    // cooling circuits), "AnlKK1".."AnlKK3", "SB", "AnlSB". `before`: the
    // field's bytes in the image (empty: the installation's); `text`: typed
    // (null: left as shown).
    void field_data() {
        // The order of these columns must match the order in which add() streams its values.
        // QFETCH finds a column by name, but the stream operator fills them by position.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("message");
        const QString none;
        const QString unchanged;
        // Builds one row from plain literals. A null text becomes a null QString, which field()
        // takes as "do not type". Bytes are given in hex in the image's big-endian order, so
        // "02d1" is 721. A label stands for the complete expected message, and without one the row
        // expects silence.
        auto add = [&](const char *name, const char *dialog, const char *control, int offset, const char *before,
                       const char *text, int version, bool ii, const char *stored, const char *label = nullptr) {
            QTest::newRow(name) << QString::fromLatin1(dialog) << QString::fromLatin1(control) << offset
                                << QByteArray::fromHex(before) << (text ? QString::fromUtf8(text) : QString())
                                << version << ii << QByteArray::fromHex(stored)
                                << (label ? QString::fromUtf8("Ungültiger Wert für ") + QString::fromUtf8(label)
                                          : QString());
        };
        // Single precision: the product is rounded to a float before it is cut.
        add("boiler difference 4,6", "Kessel", "Ed_CF_KesselDiff", 1021, "", "4,6", 20000, true, "2e");
        // 2,3 as a float lies just below 2.3, so the exact product with ten is about 22.9999995
        // and would be cut to 22. Rounded to a float first it becomes 23, which is 0x17.
        add("boiler difference 2,3", "Kessel", "Ed_CF_KesselDiff", 1021, "", "2,3", 20000, true, "17");
        add("buffer maximum 72,1", "Kessel", "Ed_CF_KesselMax", 1017, "", "72,1", 20000, true, "02d1");
        // The slope rounds where the boiler difference cuts: 0,45 gives 4.5 tenths and is stored
        // as 5.
        add("slope 0,45 rounds", "HK1", "Edt_HK_Steil", 18, "", "0,45", 20000, true, "0005");
        add("slope 1,3", "HK2", "Edt_HK_Steil", 408, "", "1,3", 20000, true, "000d");
        // 19.6 tenths round up to 20 (0x14); a cut would leave 19.
        add("room influence 1,96", "HK1", "Edt_HK_Raum", 20, "", "1,96", 20000, true, "14");
        // Negative tenths in a single byte are two's complement: -5 is stored as 256 - 5 = 251, or
        // 0xfb.
        add("trim -0,5", "HK1", "Edt_CP_Abgleich", 43, "", "-0,5", 20000, true, "fb");
        // 2,7 falls back to the half minute 2,5 and is stored in tenths: 25, or 0x0019.
        add("run-on 2,7 in half minutes", "Kessel", "Ed_CF_KesselNL", 1015, "", "2,7", 20000, true, "0019");
        add("pump minimum 47 in fives", "Kessel", "Ed_CF_KesselPMin", 1025, "", "47", 20000, true, "2d");
        // A signed 16-bit value in tenths: -100 is 65536 - 100 = 65436, or 0xff9c.
        add("outdoor cut-off -10", "Kessel", "Ed_CF_KesselAT", 1023, "", "-10", 20000, true, "ff9c");
        // 111 is refused and the row's default goes in, 0x0384 = 900, or 90 degrees, together with
        // the message.
        add("buffer maximum out of range", "Kessel", "Ed_CF_KesselMax", 1017, "", "111", 20000, true, "0384",
            "Max.Puffertemperatur");
        add("boiler run time letters", "Kessel", "Ed_CF_KesselMinZ", 1022, "", "x", 20000, true, "05",
            "Kesselmindestlaufzeit");
        add("hot-water maximum 55", "Kessel", "Ed_WWMax", 1289, "", "55", 20000, true, "0226");
        // No default of its own: a bad entry keeps the controller's value.
        add("hot-water maximum bad keeps", "Kessel", "Ed_WWMax", 1289, "0258", "95", 20000, true, "0258",
            "Max WW");
        add("hot-water maximum 55,5 left alone", "Kessel", "Ed_WWMax", 1289, "022b", nullptr, 20000, true, "022b");

        // Whole degrees shown as the tenths the device holds, left alone.
        add("foot point 32,5 left alone", "HK1", "Edt_HK_Fuss", 16, "0145", nullptr, 20000, true, "0145");
        add("maximum flow 72,5 left alone", "HK2", "Edt_HK_MaxVL", 411, "02d5", nullptr, 20000, true, "02d5");
        add("heating limit -1,5 left alone", "HK1", "Edt_CP_HG", 29, "fff1", nullptr, 20000, true, "fff1");
        add("set-back limit 10,5 left alone", "HK3", "Edt_CP_HGA", 1327, "0069", nullptr, 20000, true, "0069");
        add("frost 2,5 left alone", "Compact", "Edt_CP_Frost", 32, "0019", nullptr, 0, false, "0019");
        add("boiler raise 7,5 left alone", "HK1", "Ed_Anlage_Ueber", 36, "004b", nullptr, 20000, true, "004b");
        add("spread 12,5 left alone", "HK3", "Ed_Anlage_Spreiz", 1334, "007d", nullptr, 20000, true, "007d");
        add("proportional band 2,5 left alone", "HK1", "Edt_HK_Prop", 23, "19", nullptr, 20000, true, "19");
        // Typed: the entry's own value; "32,5" typed over another value is
        // no whole number.
        add("foot point typed", "HK1", "Edt_HK_Fuss", 16, "0145", "33", 20000, true, "014a");
        // The image holds 30 degrees (0x012c), so "32,5" is not the shown text. It is checked as a
        // whole number, fails, and the default 35 degrees (0x015e) is stored.
        add("foot point typed with decimals", "HK1", "Edt_HK_Fuss", 16, "012c", "32,5", 20000, true, "015e",
            "Fußpunkt");
        // Leaving a text alone does not exempt it from the range check: the shown 75 degrees
        // (0x02ee) are replaced by the default 35.
        add("foot point left alone out of range", "HK1", "Edt_HK_Fuss", 16, "02ee", nullptr, 20000, true, "015e",
            "Fußpunkt");
        add("proportional band typed", "HK2", "Edt_HK_Prop", 413, "19", "3", 20000, true, "1e");

        // Firmware: the trim's range and the pre-heating time's storage.
        add("trim wide on Comfort II", "HK1", "Edt_CP_Abgleich", 43, "", "-7", 11000, true, "ba");
        add("trim narrow before 11000", "HK1", "Edt_CP_Abgleich", 43, "", "-7", 10999, true, "00", "Abgleich");
        add("trim narrow on Comfort I", "HK2", "Edt_CP_Abgleich", 433, "", "4", 20000, false, "28");
        // 300 minutes do not fit in one byte, so these versions store half of it, 150 or 0x96. The
        // next row shows the cost: 301 also ends up as 150.
        add("pre-heating halved on Comfort II", "HK1", "Edt_CP_Vorhalte", 35, "", "300", 10000, true, "96");
        add("pre-heating halved from 20104", "HK2", "Edt_CP_Vorhalte", 425, "", "301", 20104, false, "96");
        // 20103 is the last version without Comfort II that stores the minutes as entered, so 200
        // stays 0xc8. The default in the following row, 120 or 0x78, is likewise unhalved.
        add("pre-heating as entered to 20103", "HK1", "Edt_CP_Vorhalte", 35, "", "200", 20103, false, "c8");
        add("pre-heating above 240 before 20104", "HK1", "Edt_CP_Vorhalte", 35, "", "300", 20103, false, "78",
            "Vorhaltezeit");
        // The Compact's own entries, whatever Comfort was read before.
        add("Compact pre-heating after a Comfort II", "Compact", "Edt_CP_Vorhalte", 34, "", "200", 20200, true,
            "c8");
        add("Compact pre-heating above 240", "Compact", "Edt_CP_Vorhalte", 34, "", "300", 20200, true, "78",
            "Vorhaltezeit");
        add("Compact trim within 4 K", "Compact", "Edt_CP_Abgleich", 35, "", "-7", 20200, true, "00", "Abgleich");
        // 2,25 gives 22.5 tenths, which round up to 23 or 0x17, as on the heating circuits.
        add("Compact slope", "Compact", "Edt_HK_Steil", 17, "", "2,25", 0, false, "0017");
        add("HK3 foot point", "HK3", "Edt_HK_Fuss", 1312, "", "40", 20000, true, "0190");
        add("HK3 mixer below range", "HK3", "Ed_Anlage_Mischer", 1338, "", "0", 20000, true, "02",
            "Laufzeit Mischer");
        add("reset time 240", "HK2", "Edt_HK_Tn", 414, "", "240", 20000, true, "f0");

        // Wood boiler: steps of five, whole degrees, the switch word's two bits alone.
        add("wood pump speed 33 in fives", "Holz", "Ed_Holz_MinDZ", 1297, "", "33", 20000, true, "1e");
        // Below the range the default is 25 (0x19). In the row before, 33 is cut down to the step
        // 30 and not taken to the nearer 35.
        add("wood pump speed 20 below range", "Holz", "Ed_Holz_MinDZ", 1297, "", "20", 20000, true, "19",
            "Mindestdrehzahl");
        add("wood buffer 40", "Holz", "Ed_Holz_MinPuffer", 1291, "", "40", 20000, true, "0190");
        add("wood buffer 32,5 left alone", "Holz", "Ed_Holz_MinPuffer", 1291, "0145", nullptr, 20000, true, "0145");
        add("wood boiler 39 below range", "Holz", "Ed_Holz_MinKessel", 1293, "", "39", 20000, true, "028a",
            "Min.Kessel");
        add("wood spread 11 above range", "Holz", "Ed_Holz_MinSpreiz", 1295, "", "11", 20000, true, "0064",
            "Min.Spreizung");
        // Parallel is bit 0x08 of the byte at 1284: 0xf1 becomes 0xf9. The next row clears bit
        // 0x10, from 0xff to 0xef. The pool's hot-water priority uses bit 0x40 of the same byte,
        // so a store that wrote the byte whole would damage settings of another dialog.
        add("parallel set, the other bits kept", "Holz", "CB_Parallel", 1284, "f1", "1", 20000, true, "f9");
        add("buffer heating cleared, the other bits kept", "Holz", "CB_KesselPuffer", 1284, "ff", "0", 20000, true,
            "ef");
        // Here leaving the control alone does change the image: 0xff shows the first choice, and
        // storing writes that choice's 0. The stove mode below behaves differently and keeps an
        // unknown byte.
        add("pump signal never set shows and stores the first", "Holz", "CB_Ansteuerung_PHK", 3644, "ff", nullptr,
            20000, true, "00");
        add("pump signal PWM inv", "Holz", "CB_Ansteuerung_PHK", 3644, "", "2", 11000, false, "02");
        // Pellet stove: half-kelvin steps in a byte, a mode outside the list kept.
        add("stove offset 2,7 in half kelvin", "Pellet", "Ed_Pel_Offset", 2044, "", "2,7", 20000, true, "19");
        add("stove offset 10,5 above range", "Pellet", "Ed_Pel_Offset", 2044, "", "10,5", 20000, true, "14",
            "Offset Raumtemp");
        add("stove mode outside the list kept", "Pellet", "CB_BA_Pel", 2043, "07", nullptr, 20000, true, "07");
        add("stove proportional band 60", "AnlPellet", "Ed_Pel_Prop", 2047, "", "60", 20202, true, "0258");
        add("stove delay 121 above range", "AnlPellet", "Ed_Pel_Delay", 2045, "", "121", 20202, true, "1e",
            "Verzögerung 1.Kessel");
        add("stove run time 14 below range", "AnlPellet", "Ed_Pel_MinLZ", 2046, "", "14", 20202, true, "1e",
            "Mindestlaufzeit");
        // The minimum takes one byte in tenths of a kilowatt, so 25 kW is 250 (0xfa). The maximum
        // has two bytes.
        add("minimum power 25 kW in one byte", "AnlPellet", "Ed_Pel_pwMin", 3659, "", "25", 20202, true, "fa");
        // 7000 kW would need 70000 tenths, more than 16 bits hold. The default stored in its place
        // is 0xfffa = 65530, or 6553 kW.
        add("maximum power 7000 kW takes the 16-bit default", "AnlPellet", "Ed_Pel_pwMax", 3660, "", "7000", 20202,
            true, "fffa", "Maximale Leistung Pelletsofen");
        // From 20202 on the field is visible, so the shown 0 is checked like an entry and replaced
        // by 2,0 kW (0x14) with a message. One version lower the same byte is kept in silence.
        add("shown minimum power 0 falls back", "AnlPellet", "Ed_Pel_pwMin", 3659, "00", nullptr, 20202, true, "14",
            "Minimale Leistung Pelletsofen");
        // Hidden up to 20201: what the block never held stays, silently.
        add("hidden minimum power 0 kept", "AnlPellet", "Ed_Pel_pwMin", 3659, "00", nullptr, 20201, true, "00");
        add("hidden maximum power 0 kept", "AnlPellet", "Ed_Pel_pwMax", 3660, "0000", nullptr, 20201, true, "0000");
        add("hidden maximum power 0xFFFF kept", "AnlPellet", "Ed_Pel_pwMax", 3660, "ffff", nullptr, 20201, true,
            "ffff");
        // Hiding suppresses the check of an untouched value, not the storing: a text of 8 is still
        // written as 80 tenths, 0x50.
        add("hidden minimum power typed is stored", "AnlPellet", "Ed_Pel_pwMin", 3659, "00", "8", 20201, true, "50");
        // Circulation: single-precision tenths, in either controller's record.
        add("circulation difference 2,35", "Zirk", "Ed_CF_ZirkDiff", 1028, "", "2,35", 20000, true, "0017");
        // The difference is cut and not rounded: 2,35 in the row above gives 23 tenths, where the
        // slope rule would give 24. 20,3 must come out as 203 (0xcb), not 202.
        add("circulation difference 20,3", "Zirk", "Ed_CF_ZirkDiff", 1028, "", "20,3", 20000, true, "00cb");
        add("circulation run-on 0 below range", "Zirk", "Ed_CF_ZirkNL", 1026, "", "0", 20000, true, "03",
            "Pumpennachlauf");
        add("circulation lock 61 above range", "Zirk", "Ed_CF_ZirkSperr", 1027, "", "61", 20000, true, "0f",
            "Pumpensperrzeit");
        add("circulation difference 1,9 below range", "Zirk", "Ed_CF_ZirkDiff", 1028, "", "1,9", 20000, true, "0032",
            "Zirkulationsdifferenz");
        // The same rows as for the Comfort, applied to the Compact's record: the difference sits
        // at 533 here and at 1028 there, with the same cut to 23 tenths.
        add("Compact circulation difference 2,35", "ZirkCompact", "Ed_CF_ZirkDiff", 533, "", "2,35", 0, false,
            "0017");
        add("Compact circulation run-on 61", "ZirkCompact", "Ed_CF_ZirkNL", 531, "", "61", 0, false, "03",
            "Pumpennachlauf");

        // Cooling circuits: set points in half degrees, each circuit's label.
        add("cooling normal 23,7 in halves", "KK", "Ed_CF_KKSoll1", 2140, "", "23,7", 20113, true, "00eb");
        // Each circuit's block lies 365 bytes after the one before: the normal, economy and
        // comfort set points start at 2140, so circuit 2's economy value is at 2140 + 365 + 2 =
        // 2507. The default is 24,0 degrees (0x00f0).
        add("cooling economy 28,5 above range", "KK", "Ed_CF_KKOekologie2", 2507, "", "28,5", 20113, true, "00f0",
            "Raumtemperatur Ökologie KK2");
        add("cooling comfort 19 below range", "KK", "Ed_CF_KKKomfort3", 2874, "", "19", 20113, true, "00c8",
            "Raumtemperatur Komfort KK3");
        // The mode: index + 18; a heating code shows Auto1, one past the list none.
        add("cooling mode Deaktiviert", "KK", "CB_CF_BA2", 2494, "", "14", 20113, true, "20");
        add("cooling mode 5 shows and stores Auto1", "KK", "CB_CF_BA1", 2129, "05", nullptr, 20113, true, "12");
        add("cooling mode 33 selects none and is kept", "KK", "CB_CF_BA3", 2859, "21", nullptr, 20113, true, "21");
        // Dates are stored as days counted from 2000-01-01 as day 0. 2024-06-30 is 24 years with 6
        // leap days, 8766, plus 181 days: 8947, or 0x22f3. The next row's 2000-01-02 is day 1.
        add("cooling holiday of circuit 3", "KK", "DTP_CF_Ende3", 1309, "", "2024-06-30", 20113, true, "22f3");
        add("cooling holiday of circuit 2 is heating circuit 2's", "KK", "DTP_CF_Start2", 401, "", "2000-01-02",
            20113, true, "0001");
        // Plant data at 2129 + 365·n: rounded tenths, signed, whole degrees.
        add("cooling slope 0,64", "AnlKK1", "Edt_KK_Steil", 2148, "", "0,64", 20113, true, "0006");
        // The pair 0,64 and 0,65 marks the rounding point: 6.4 tenths become 6 and 6.5 become 7.
        add("cooling slope 0,65", "AnlKK2", "Edt_KK_Steil", 2513, "", "0,65", 20113, true, "0007");
        add("cooling slope 2,1 above range", "AnlKK3", "Edt_KK_Steil", 2878, "", "2,1", 20113, true, "0006",
            "Steilheit");
        add("cooling room influence 1,25 rounds", "AnlKK1", "Edt_KK_Raum", 2133, "", "1,25", 20113, true, "0d");
        add("cooling frost -5", "AnlKK2", "Edt_CP_Frost", 2521, "", "-5", 20113, true, "ffce");
        add("cooling frost -10 below range", "AnlKK1", "Edt_CP_Frost", 2156, "", "-10", 20113, true, "0014",
            "Frostschutztemperatur");
        // The cooling lead time has two bytes and is stored as entered, 480 or 0x01e0, unlike the
        // heating circuits' pre-heating time, which is halved to fit in one.
        add("cooling lead time 480", "AnlKK3", "Edt_CP_Vorhalte", 2868, "", "480", 20113, true, "01e0");
        add("cooling band 51 above range", "AnlKK2", "Edt_KK_Prop", 2501, "", "51", 20113, true, "012c",
            "Proportionalbereich");
        add("cooling reset time 0 below range", "AnlKK1", "Edt_KK_Tn", 2134, "", "0", 20113, true, "1e",
            "Nachstellzeit");
        add("cooling limit economy 33 above range", "AnlKK3", "Edt_CP_KGO", 2884, "", "33", 20113, true, "00f0",
            "Kühlgrenze Ökologie");
        add("cooling minimum flow 4 below range", "AnlKK2", "Edt_KK_MinVL", 2515, "", "4", 20113, true, "0064",
            "Minimale Vorlauftemperatur");
        add("cooling base point typed", "AnlKK1", "Edt_KK_Fuss", 2146, "", "25", 20113, true, "00fa");
        // Shown as tenths, checked whole: left alone, the device's tenths stay.
        add("cooling band 2,5 left alone", "AnlKK1", "Edt_KK_Prop", 2136, "0019", nullptr, 20113, true, "0019");
        add("cooling base point 18,5 left alone", "AnlKK2", "Edt_KK_Fuss", 2511, "00b9", nullptr, 20113, true,
            "00b9");
        add("cooling minimum flow 10,5 left alone", "AnlKK3", "Edt_KK_MinVL", 2880, "0069", nullptr, 20113, true,
            "0069");
        add("cooling limit 20,5 left alone", "AnlKK1", "Edt_CP_KG", 2152, "00cd", nullptr, 20113, true, "00cd");
        add("cooling limit economy 24,5 left alone", "AnlKK2", "Edt_CP_KGO", 2519, "00f5", nullptr, 20113, true,
            "00f5");
        add("cooling frost -2,5 left alone", "AnlKK3", "Edt_CP_Frost", 2886, "ffe7", nullptr, 20113, true, "ffe7");
        // CB_TR: index + 3; a byte past the list selects none and is kept.
        add("cooling TR Kühlung extern Aus", "AnlKK1", "CB_TR", 2135, "04", nullptr, 20113, true, "04");
        // The list starts at value 3, so a byte below it shows the first entry, and storing turns
        // the 2 into 3. A byte above the list, as in the 7 below, selects none and survives.
        add("cooling TR 2 shows and stores extern Ökologie", "AnlKK2", "CB_TR", 2500, "02", nullptr, 20113, true,
            "03");
        add("cooling TR 7 is kept", "AnlKK3", "CB_TR", 2865, "07", nullptr, 20113, true, "07");
        add("cooling control by room", "AnlKK2", "CB_Fuehrung", 2497, "", "0", 20113, true, "00");
        add("cooling control 5 is kept", "AnlKK1", "CB_Fuehrung", 2132, "05", nullptr, 20113, true, "05");

        // Pool circuit.
        add("pool raised 27,8 in halves", "SB", "Ed_CF_Komfort_SB", 1694, "", "27,8", 20113, true, "0113");
        add("pool normal 4 below range", "SB", "Ed_CF_Soll_SB", 1692, "", "4", 20113, true, "00fa",
            "Normaltemperatur SB");
        add("pool mode Gesperrt", "SB", "CB_CF_BA_SB", 1690, "", "5", 20113, true, "05");
        add("pool mode 6 is kept", "SB", "CB_CF_BA_SB", 1690, "06", nullptr, 20113, true, "06");
        add("pool pump speed 10 below range", "AnlSB", "Ed_Anlage_MinPumpe", 1705, "", "10", 20113, true, "64",
            "Mindestdrehzahl");
        add("pool mixer 9 above range", "AnlSB", "Ed_Anlage_Mischer", 1706, "", "9", 20113, true, "02",
            "Laufzeit Mischer");
        add("pool maximum flow 72,5 left alone", "AnlSB", "Edt_HK_MaxVL", 1696, "02d5", nullptr, 20113, true, "02d5");
        add("pool boiler raise 7,5 left alone", "AnlSB", "Ed_Anlage_Ueber", 1701, "004b", nullptr, 20113, true,
            "004b");
        add("pool spread 12,5 left alone", "AnlSB", "Ed_Anlage_Spreiz", 1703, "007d", nullptr, 20113, true, "007d");
        add("pool band 2,5 left alone", "AnlSB", "Edt_HK_Prop", 1698, "0019", nullptr, 20113, true, "0019");
        add("pool spread 4 below range", "AnlSB", "Ed_Anlage_Spreiz", 1703, "", "4", 20113, true, "00c8",
            "Spreizung");
        // Priority is bit 0x40: 0x09 becomes 0x49. The 0x09 holds bit 0x08, which is the wood
        // boiler's parallel setting and has to survive.
        add("pool hot-water priority set, the other bits kept", "AnlSB", "CB_WW_Vorrang", 1284, "09", "1", 20113,
            true, "49");
        add("pool hot-water priority cleared", "AnlSB", "CB_WW_Vorrang", 1284, "ff", "0", 20113, true, "bf");
    }
    // Plays one dialog session on an image: seed the field, show the values, type the text if
    // there is one, store, then compare messages and the whole image. Comparing the whole image
    // also catches a row that writes to a wrong offset or rewrites a neighbour.
    void field() {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(QByteArray, before);
        QFETCH(QString, text);
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(QByteArray, stored);
        QFETCH(QString, message);
        ComfortSettings comfort;
        PlausiblePlantData(comfort.view());
        // The view works on this vector's memory, so the vector has to live as long as compact,
        // image and target do.
        std::vector<uint8_t> compactBytes(anlage::kCompactImageSize, 0);
        SettingsView compact(compactBytes, ByteOrder::Big);
        plausibleCompact(compact);
        uint8_t bits[16] = {};
        const bool isCompact = dialog == QLatin1String("Compact") || dialog == QLatin1String("ZirkCompact");
        // A view and not a copy: seeding, storing and the final comparison reach the same buffer
        // through it, whichever controller the row is for.
        SettingsView image = isCompact ? compact : comfort.view();
        for (int i = 0; i < before.size(); ++i)
            image.putU8(offset + i, uint8_t(before[i]));
        // Taken after seeding and before anything is stored. QByteArray copies the bytes here, so
        // later writes through the view do not change the snapshot.
        const QByteArray imageBefore(reinterpret_cast<const char *>(image.bytes(0, image.size()).data()),
                                     image.size());

        std::vector<fields::Field> rows;
        fields::Variant variant;
        // The circulation rows address their record.
        SettingsView target = image;
        // The dialogs hand out their rows in different forms, a table or, for the heating
        // circuits, a vector built for the firmware. Copying them into one vector lets the rest of
        // the test treat them alike.
        const auto assign = [&](fields::Table t) { rows.assign(t.begin(), t.end()); };
        if (dialog == QLatin1String("Kessel")) {
            assign(kessel::Fields());
        } else if (dialog == QLatin1String("Holz")) {
            assign(holz::Fields());
        } else if (dialog == QLatin1String("Pellet")) {
            assign(pellet::Fields());
        } else if (dialog == QLatin1String("AnlPellet")) {
            // The gate decides how the two power rows behave, which is why the "hidden" rows use
            // 20201 and the others 20202. The role is fixed to the installer, as the first factory
            // code would show them on older firmware too.
            assign(pellet::PlantFields(pellet::ShowsPowerLimits(uint16_t(version), AccessRole::Installer)));
        } else if (dialog == QLatin1String("KK")) {
            assign(kk::Fields());
        } else if (dialog.startsWith(QLatin1String("AnlKK"))) {
            // The last character numbers the circuit from 1, while kk counts from 0: "AnlKK3"
            // gives 2. The variant must belong to the same circuit as the rows, and both showing
            // and storing need it.
            const int circuit = dialog.back().digitValue() - 1;
            assign(kk::PlantFields(circuit));
            variant = kk::PlantVariant(circuit);
        } else if (dialog == QLatin1String("SB")) {
            assign(sb::Fields());
        } else if (dialog == QLatin1String("AnlSB")) {
            assign(sb::PlantFields());
        } else if (dialog.startsWith(QLatin1String("Zirk"))) {
            assign(zirk::Fields());
            // Zirk and ZirkCompact share one table, with offsets counted from the start of the
            // record, so the rows get the record's view. The offset column and the comparison stay
            // in terms of the whole image, because image itself is left as it is.
            target = (isCompact ? ZirkRecord::Compact(image) : ZirkRecord::Comfort(image)).view();
        } else {
            // A name not matched by the branches above or here ends up as HK3. A new dialog name
            // therefore needs its own branch, or its rows run against the wrong table.
            const anlage::Circuit c = isCompact ? anlage::Circuit::Compact
                                      : dialog == QLatin1String("HK1") ? anlage::Circuit::HK1
                                      : dialog == QLatin1String("HK2") ? anlage::Circuit::HK2
                                                                       : anlage::Circuit::HK3;
            rows = anlage::Fields(c, versionsOf(version, comfortII));
        }
        // The rows get a second, zeroed block of 16 bytes beside the settings. It is kept apart
        // from the image, so what they put there does not enter the comparison.
        fields::Bytes bytes{target, SettingsView(std::span(bits, 16), ByteOrder::Big)};
        MapTexts texts;
        // Has to come before the typing: it fills the text of each control, and StoreValues reads
        // those texts back for the whole table. Shown afterwards, the values would overwrite the
        // typed entry.
        fields::ShowValues(rows, bytes, texts, variant);
        // Catches a misspelled control name or the wrong table. Otherwise setText would add a text
        // that no row reads, and the failure would look like a fault in storing.
        QVERIFY(texts.texts.contains(control));
        if (!text.isNull())
            texts.setText(control, text);
        // Must return true for bad entries as well. A refused value is reported through the
        // message and the default, not through the result.
        QVERIFY(fields::StoreValues(rows, bytes, texts, variant));
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QByteArray expected = imageBefore;
        // Replaces as many bytes as stored holds, so the length stays the same. The width of the
        // hex text thus also states how wide the field is: "2e" expects the byte behind it
        // untouched, "0017" claims both.
        expected.replace(offset, stored.size(), stored);
        const QByteArray after(reinterpret_cast<const char *>(image.bytes(0, image.size()).data()), image.size());
        const QString difference = testbytes::FirstDifference(after, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The storage type: the image and the file number the first two the
    // other way round, both ways; the others keep their numbers.
    void storageNumbering_data() {
        // The swap is its own inverse: image 0 is written as 1 and image 1 as 0, so the same table
        // serves writing and reading. Numbers from 2 to 6 must pass through unchanged.
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("file");
        for (auto [i, f] : {std::pair{0, "1"}, {1, "0"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}})
            QTest::newRow(qPrintable(QStringLiteral("image %1").arg(i))) << i << QString::fromLatin1(f);
    }
    void storageNumbering() {
        QFETCH(int, image);
        QFETCH(QString, file);
        const fields::Field &f = kessel::StorageField();
        ComfortSettings comfort;
        comfort.putU8(kessel::StorageType, uint8_t(image));
        MapTexts texts;
        fields::ShowValues(std::span(&f, 1), comfort.view(), texts);
        // Showing does not renumber; the checked choice is the image's own number. The swap
        // belongs to the file format alone.
        QCOMPARE(fields::CheckedChoice(f, texts), image);
        // Written as the file numbers it, read back to the image's number.
        fields::Field line = f;
        // Works on a copy, as the field itself is shared. Position 0 makes it the first value of
        // the line, which is what the one-value line "K= 1" needs.
        line.file = 0;
        ConfigWriter writer(QStringLiteral("S"));
        fields::WriteCfg(writer, QStringLiteral("K"), std::span(&line, 1), comfort.view(), texts);
        // The third piece of the output is the line for K. Splitting at the line feed leaves the
        // carriage return on it, so the expected text carries one too.
        QCOMPARE(writer.bytes().split('\n').at(2), QByteArray("K= ") + file.toLatin1() + "\r");
        // Puts in a number that no row expects, so the comparison below can succeed only if
        // reading the line really wrote the byte.
        comfort.putU8(kessel::StorageType, 9);
        SettingsView v = comfort.view();
        QVERIFY(fields::ReadCfgLine(QStringLiteral("K= ") + file, QStringLiteral("K"), std::span(&line, 1), v, texts));
        QCOMPARE(int(comfort.u8(kessel::StorageType)), image);
    }

    // A value outside the radios shows none checked and stores 0; a file
    // number outside reads as "Zandor".
    void storageOutside() {
        const fields::Field &f = kessel::StorageField();
        ComfortSettings comfort;
        comfort.putU8(kessel::StorageType, 7);
        MapTexts texts;
        fields::ShowValues(std::span(&f, 1), comfort.view(), texts);
        QCOMPARE(fields::CheckedChoice(f, texts), -1);
        SettingsView v = comfort.view();
        // Unlike the lists that keep an unknown byte, radios with none checked store 0, so the 7
        // is lost as soon as the dialog is stored.
        QVERIFY(fields::StoreValues(std::span(&f, 1), v, texts));
        QCOMPARE(int(comfort.u8(kessel::StorageType)), 0);
        fields::Field line = f;
        line.file = 0;
        QVERIFY(fields::ReadCfgLine(QStringLiteral("K= 9"), QStringLiteral("K"), std::span(&line, 1), v, texts));
        QCOMPARE(int(comfort.u8(kessel::StorageType)), int(kessel::Zandor));
    }

    // Which storage choices each firmware offers, and where a hidden one goes.
    void storageOffer_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("early");
        QTest::addColumn<bool>("ulvLp");
        QTest::addColumn<bool>("nolveraPfw");
        // For each choice the list gives the number it ends up as. A choice that is offered keeps
        // its own number, as 5, 6 and 2 do in the last row; a hidden one moves to 1 on early
        // firmware and to 0 later.
        QTest::addColumn<QList<int>>("moved"); // Nolvera, PFW, PULV checked before
        QTest::newRow("I 13101") << 13101 << false << true << false << false << QList<int>{1, 1, 1};
        // The limit between the early offer and the later one without Comfort II: at 13101 a
        // checked PULV moves to 1, at 13102 it keeps its 2. A Comfort II already has the later
        // offer at 10000.
        QTest::newRow("I 13102") << 13102 << false << false << true << false << QList<int>{0, 0, 2};
        QTest::newRow("II 10000") << 10000 << true << false << true << false << QList<int>{0, 0, 2};
        QTest::newRow("20314") << 20314 << false << false << true << false << QList<int>{0, 0, 2};
        // From 20315 on Nolvera and PFW are offered and keep their numbers 5 and 6. One version
        // lower both still move to 0.
        QTest::newRow("20315") << 20315 << false << false << true << true << QList<int>{5, 6, 2};
    }
    void storageOffer() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(bool, early);
        QFETCH(bool, ulvLp);
        QFETCH(bool, nolveraPfw);
        QFETCH(QList<int>, moved);
        const kessel::StorageOffer o = kessel::StorageOfferFor(uint16_t(version), comfortII);
        QCOMPARE(o.early, early);
        QCOMPARE(o.bufferUlvLp, ulvLp);
        QCOMPARE(o.nolveraPfw, nolveraPfw);
        QCOMPARE(kessel::OfferedStorage(o, kessel::Nolvera), moved[0]);
        QCOMPARE(kessel::OfferedStorage(o, kessel::BufferFreshWater), moved[1]);
        QCOMPARE(kessel::OfferedStorage(o, kessel::BufferUlv), moved[2]);
        QCOMPARE(kessel::OfferedStorage(o, kessel::Varell), 0);
    }

    // What the boiler and storage groups allow by type and role.
    void groups_data() {
        QTest::addColumn<int>("storage");
        QTest::addColumn<int>("boiler");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("factory");
        // One digit per flag, in the order of the loop in groups(). "101100" reads: storage
        // enabled, SI hidden, heat pump and mode group visible, boiler disabled, no cooling.
        QTest::addColumn<QString>("state"); // storage enabled, SI, heat pump, mode group, boiler enabled, cooling
        QTest::newRow("single stage") << 0 << 0 << 0 << false << "100010";
        // The same plant as in the row before: the factory code additionally shows SI and the heat
        // pump, while the mode group stays hidden because it depends on the boiler type.
        QTest::newRow("single stage, factory code") << 0 << 0 << 0 << true << "111010";
        QTest::newRow("storage SI") << 4 << 1 << 0 << false << "010010";
        QTest::newRow("heat pump heating") << 2 << 4 << 0 << false << "101100";
        // The factory code also enables the boiler group, which a heat pump otherwise locks. The
        // last digit follows the plant mode, 1 here and 0 in the row before.
        QTest::newRow("heat pump cooling, factory code") << 2 << 4 << 1 << true << "111111";
        QTest::newRow("cascade") << 0 << 6 << 0 << false << "100000";
        QTest::newRow("slave like cascade") << 0 << 7 << 0 << false << "100000";
        QTest::newRow("pellet modbus") << 0 << 5 << 0 << false << "100010";
    }
    void groups() {
        QFETCH(int, storage);
        QFETCH(int, boiler);
        QFETCH(int, mode);
        QFETCH(bool, factory);
        QFETCH(QString, state);
        ComfortSettings comfort;
        comfort.putU8(kessel::StorageType, uint8_t(storage));
        comfort.putU8(kessel::BoilerType, uint8_t(boiler));
        comfort.putU8(kessel::PlantMode, uint8_t(mode));
        const kessel::GroupState s =
            kessel::GroupStateFor(comfort.view(), factory ? AccessRole::Factory1 : AccessRole::Factory2);
        QString got;
        // Joined into one text so that a failure prints the six flags together and can be read
        // against the table.
        for (bool b : {s.storageEnabled, s.storageSiVisible, s.heatPumpVisible, s.plantModeVisible, s.boilerEnabled,
                       s.cooling})
            got += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, state);
    }

    // The circuit name: prefix, cut to 11 characters, characters other than
    // letters, digits, '.' and blanks as blanks, terminated; empty: a first
    // byte 0.
    void name_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // Four characters of prefix, eleven of name padded with blanks, and a terminating 0 make
        // 16 bytes. The length is passed explicitly because QByteArray would otherwise end at the
        // first 0, which in the row for the empty name is the first byte.
        QTest::newRow("short") << "Bad" << QByteArray("HK2:Bad        \0", 16) << "Bad";
        // The cut after 11 characters leaves "Wohnzimmer " with its blank, and showing the name
        // drops the trailing blank again.
        QTest::newRow("16 characters cut to 11") << "Wohnzimmer Ost1" << QByteArray("HK2:Wohnzimmer \0", 16)
                                                 << "Wohnzimmer";
        // The umlaut counts as one character and becomes one blank, so "che" stays in its place.
        QTest::newRow("umlauts keep the length") << QString::fromUtf8("Küche;1") << QByteArray("HK2:K che 1    \0", 16)
                                                 << "K che 1";
        QTest::newRow("empty") << "" << QByteArray("\0              \0", 16) << "";
    }
    void name() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        ComfortSettings comfort;
        // Filled with X so that a byte the store skips stands out. The field ends at 2083, exactly
        // where circuit 3's name begins, so a name written one byte too long would damage that
        // one.
        comfort.putText(2067, 16, QStringLiteral("XXXXXXXXXXXXXXXX"));
        comfort.putText(2083, 16, QStringLiteral("HK3:Next       "));
        const std::vector<fields::Field> rows = anlage::Fields(anlage::Circuit::HK2, versionsOf(20000, true));
        const fields::Field *f = nullptr;
        // f points into rows, so the vector must stay alive and unchanged until the last use of f.
        // The names are compared by content, since equal literals need not share an address.
        for (const fields::Field &r : rows)
            if (QLatin1String(r.control) == QLatin1String("Ed_Name_HK"))
                f = &r;
        QVERIFY(f);
        SettingsView v = comfort.view();
        QVERIFY(fields::StoreText(*f, name, v));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(comfort.data() + 2067), 16), bytes);
        // The next circuit's name is untouched.
        QCOMPARE(comfort.text(2083, 16), QStringLiteral("HK3:Next"));
        QCOMPARE(fields::ShownText(*f, v), shown);
    }

    // The circuit dialogs' plant-data buttons: the level codes and both
    // factory codes, not the diagnostics code.
    void plantDataRoles() {
        QCOMPARE(PlantDataAllowed(AccessRole::None), false);
        QCOMPARE(PlantDataAllowed(AccessRole::Installer), true);
        QCOMPARE(PlantDataAllowed(AccessRole::Level2), true);
        QCOMPARE(PlantDataAllowed(AccessRole::Factory1), true);
        QCOMPARE(PlantDataAllowed(AccessRole::Factory2), true);
        QCOMPARE(PlantDataAllowed(AccessRole::Diagnostics), false);
    }

    // Which firmware and code show the PHK signal and the stove's power
    // limits: a Comfort II above 11747; above 20201 or the first factory code.
    void firmwareGates_data() {
        // Two independent gates in one table. The version limits are tested on both sides, 11747
        // and 11748 for the signal, 20201 and 20202 for the limits, because both start above their
        // limit and not at it.
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("pumpSignal");
        QTest::addColumn<bool>("powerLimits");
        const int installer = int(AccessRole::Installer);
        QTest::newRow("II 11747") << 11747 << true << installer << false << false;
        QTest::newRow("II 11748") << 11748 << true << installer << true << false;
        // A high version alone does not show the pump signal; it also takes a Comfort II. The
        // power limits do not look at that flag.
        QTest::newRow("I 20300") << 20300 << false << installer << false << true;
        QTest::newRow("II 20201") << 20201 << true << installer << true << false;
        QTest::newRow("II 20202") << 20202 << true << installer << true << true;
        QTest::newRow("II 20201, first factory code") << 20201 << true << int(AccessRole::Factory1) << true << true;
        QTest::newRow("II 20201, second factory code") << 20201 << true << int(AccessRole::Factory2) << true << false;
        // The first factory code shows the limits whatever the version, here far below 20202. The
        // second one, in the row before, does not.
        QTest::newRow("I 13319, first factory code") << 13319 << false << int(AccessRole::Factory1) << false << true;
    }
    void firmwareGates() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(int, role);
        QFETCH(bool, pumpSignal);
        QFETCH(bool, powerLimits);
        QCOMPARE(holz::ShowsPumpSignal(versionsOf(version, comfortII)), pumpSignal);
        QCOMPARE(pellet::ShowsPowerLimits(uint16_t(version), AccessRole(role)), powerLimits);
    }

    // The Compact's control modes are circuit 1's without the decentralised
    // one, whatever Comfort is known; circuit 3 only offers its own.
    void modeItems() {
        const ControllerVersions ii = versionsOf(11000, true);
        // The fourth mode, the decentralised one, appears on circuit 1 from 11000; at 10999 there
        // are three. The sizes are cast because QCOMPARE wants the same type on both sides.
        QCOMPARE(anlage::ModeItems(anlage::Circuit::HK1, ii).size(), size_t(4));
        QCOMPARE(anlage::ModeItems(anlage::Circuit::HK1, versionsOf(10999, true)).size(), size_t(3));
        QCOMPARE(anlage::ModeItems(anlage::Circuit::Compact, ii).size(), size_t(3));
        QCOMPARE(anlage::ModeItems(anlage::Circuit::HK3, ii).size(), size_t(2));
        QCOMPARE(anlage::ModeItems(anlage::Circuit::HK3, versionsOf(20000, false)).size(), size_t(1));
    }

    // A loaded line carries what the dialog showed: a one-decimal text of a
    // row entered whole but shown as tenths is taken as those tenths when
    // in range, on the pool's plant data and on a heating circuit's.
    void loadedTenths_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("message");
        // %1 is the maximum flow. The 7,5 and 12,5 further on are the boiler raise and the spread,
        // checked by the rows that put a plain 45 in front. Typed by hand, such decimals would be
        // refused in these whole-number fields.
        const QString pool = QStringLiteral("AnlSB= %1;20;30;7,5;12,5;60;3;1");
        QTest::newRow("pool maximum flow 72,5") << pool.arg("72,5") << 1696 << QByteArray::fromHex("02d5") << "";
        QTest::newRow("pool boiler raise 7,5") << pool.arg("45") << 1701 << QByteArray::fromHex("004b") << "";
        QTest::newRow("pool spread 12,5") << pool.arg("45") << 1703 << QByteArray::fromHex("007d") << "";
        // The tenths are still checked against the range: 90,5 is refused and the default 70
        // degrees (0x02bc) stored. The next two rows get the same result for a second decimal and
        // for a point as separator.
        QTest::newRow("pool maximum flow 90,5 out of range")
            << pool.arg("90,5") << 1696 << QByteArray::fromHex("02bc") << "Ungültiger Wert für Max.Vorlauf";
        QTest::newRow("pool maximum flow 72,55 is no tenth")
            << pool.arg("72,55") << 1696 << QByteArray::fromHex("02bc") << "Ungültiger Wert für Max.Vorlauf";
        QTest::newRow("pool maximum flow 72,5 with a point")
            << pool.arg("72.5") << 1696 << QByteArray::fromHex("02bc") << "Ungültiger Wert für Max.Vorlauf";
        // %1 is the heating limit and %2 the foot point. Each row varies one of them and gives the
        // other a plain whole number.
        const QString hk1 = QStringLiteral("AnlHK1= 2;-0,5;120;%1;10;%2;1,3;65;2;5;30;5;20;60;5;2;1;1;1;2;Wohnen");
        QTest::newRow("heating limit 18,5") << hk1.arg("18,5", "30") << 29 << QByteArray::fromHex("00b9") << "";
        QTest::newRow("foot point 32,5") << hk1.arg("18", "32,5") << 16 << QByteArray::fromHex("0145") << "";
        QTest::newRow("heating limit -1,5") << hk1.arg("-1,5", "30") << 29 << QByteArray::fromHex("fff1") << "";
    }
    void loadedTenths() {
        QFETCH(QString, line);
        QFETCH(int, offset);
        QFETCH(QByteArray, stored);
        QFETCH(QString, message);
        ComfortSettings comfort;
        PlausiblePlantData(comfort.view());
        uint8_t bits[16] = {};
        fields::Bytes bytes{comfort.view(), SettingsView(std::span(bits, 16), ByteOrder::Big)};
        MapTexts texts;
        const bool pool = line.startsWith(QLatin1String("AnlSB"));
        // Held in a variable of its own because the table made from it below is used until the
        // line has been read.
        const std::vector<fields::Field> hk1 = anlage::Fields(anlage::Circuit::HK1, versionsOf(20113, true));
        const fields::Table rows = pool ? sb::PlantFields() : fields::Table(hk1);
        // Returns true even for a refused value, which shows in the messages instead. The heating
        // circuit also passes the shorter line lengths it accepts; the pool has none.
        QVERIFY(fields::ReadCfgLine(line, pool ? QStringLiteral("AnlSB") : QStringLiteral("AnlHK1"), rows, bytes,
                                    texts, {}, pool ? std::span<const int>() : anlage::ShorterLines()));
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Compares the one field's bytes and not the whole image, since the other values in the
        // line are stored as well. The hex form makes a failure readable.
        const auto got = comfort.view().bytes(offset, int(stored.size()));
        QCOMPARE(testbytes::ToHex(QByteArray(reinterpret_cast<const char *>(got.data()), qsizetype(got.size()))),
                 testbytes::ToHex(stored));
    }

    // Cooling circuit 3 has no control mode, room influence, proportional
    // band or reset time: whatever their controls hold, its plant data
    // never reach those bytes.
    void coolingCircuit3() {
        ComfortSettings comfort;
        PlausiblePlantData(comfort.view());
        // Circuit 3's places for the four missing settings, 730 bytes after circuit 1's: mode
        // 2862, influence 2863, reset time 2864, band 2866 and 2867. 2865 is left out because it
        // holds CB_TR, which this circuit does have.
        for (int at : {2862, 2863, 2864, 2866, 2867})
            comfort.putU8(at, 0xA5);
        // A copy of the settings, taken after the marks are set. The view below works on comfort
        // itself, so before keeps the state to compare with.
        const ComfortSettings before = comfort;
        MapTexts texts;
        fields::Bytes bytes{comfort.view()};
        fields::ShowValues(kk::PlantFields(2), bytes, texts, kk::PlantVariant(2));
        for (const char *control : {"CB_Fuehrung", "Edt_KK_Raum", "Edt_KK_Prop", "Edt_KK_Tn"}) {
            QVERIFY(!texts.texts.contains(QLatin1String(control)));
            // Gives the controls a text although no row showed them. If the table still held a row
            // for one of them, StoreValues would now write over its 0xA5 mark.
            texts.setText(QLatin1String(control), QStringLiteral("1"));
        }
        QVERIFY(fields::StoreValues(kk::PlantFields(2), bytes, texts, kk::PlantVariant(2)));
        QCOMPARE(env.messages.texts(), QStringList());
        const QString difference = testbytes::FirstDifference(comfort.data(), before.data(), comfort.size());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Supplies main() and runs the slots. The class carries Q_OBJECT inside a .cpp file, so the moc
// output has to be included after it, or its meta-object would be undefined at link time.
QTEST_MAIN(TestPlantFields)
#include "test_plantfields.moc"
