// The boiler, circuit, wood boiler, pellet stove and circulation dialogs as
// forms: their [KelvoComfort] lines through the page's slots as a case table
// (round trip, older short lines, malformed lines, long names, boiler types,
// refused digits, the Compact's lines), the gates of the section at each
// line, and what Edit shows and stores for each firmware and code.
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/anlageholzform.h"
#include "dialogs/comfort/anlagepelletform.h"
#include "dialogs/comfort/comfortdialoglines.h"
#include "dialogs/comfort/kesselform.h"
#include "dialogs/comfort/pelletform.h"
#include "dialogs/comfort/zirkform.h"
#include "mainwindow/config/configfile.h"
#include "plantfixture.h"
#include "platform/numbers.h"
#include "support/maptexts.h"
#include "support/bytes.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QtTest>
#include <vector>

using Slot = ComfortConfigLines::Slot;
using Changes = QMap<int, QByteArray>;

namespace {

// Starting image for the tests: the fixture's values are what the expected lines and the "round
// trip" rows below are worked out from, so changing one there changes many expectations here.
void plausible(ComfortSettings &c) { PlausiblePlantData(c.view()); }

// An empty circuit name as the image stores it: NUL, 14 spaces, NUL. The length must be given,
// because a constructor that looks for the terminator would stop at the leading NUL.
const QByteArray kNoName("\0              \0", 16);
const QString kStructure = QStringLiteral("Fehler im Aufbau der Konfigurationsdatei");
// The 21 fields of a circuit line with the starting image's values. The rows below shorten it from
// the right: fields 18 and 19 are the two flags kept in the bit array, field 20 is CB_TR's and
// field 21 the name.
const QString kHK1 = QStringLiteral("AnlHK1= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;1;1;2;Wohnen");

// Copies a few raw bytes so that QCOMPARE can compare them as hex text and print both sides when
// they differ.
QByteArray bytesAt(const uint8_t *data, int offset, int count) {
    return QByteArray(reinterpret_cast<const char *>(data + offset), count);
}

} // namespace

// QtTest runs init() before and cleanup() after every test function and every data row, so a row
// starts with new dialogs, the installer's role and version 20000. Tests write into the shared
// state and bit arrays, run a dialog or a line, then look at those same bytes; the dialogs keep no
// result of their own that a test has to fetch.
class TestPlantDialogs : public QObject {
    Q_OBJECT
    TestEnv env;
    // Declared before the dialogs, which are handed it by SetShared(), and so destroyed after
    // them.
    SharedState state;
    // A reference into the shared state, not a copy: a version set through it in a test is the one
    // the dialogs see.
    ControllerVersions &versions = state.Versions;
    std::unique_ptr<TKesselForm> kessel;
    std::unique_ptr<TAnlageForm> anlage;
    std::unique_ptr<TAnlageHolzForm> wood;
    std::unique_ptr<TAnlagePelletForm> plantPellet;
    std::unique_ptr<TPelletForm> pellet;
    std::unique_ptr<TZirkForm> zirk;
    // Switch bits outside the image. The circuit and wood boiler dialogs get this array at
    // construction and change it in place, so it must outlive them and can be refilled between
    // tests without telling them.
    uint8_t comfortBits[16] = {};
    uint8_t compactBits[8] = {};

    // Borrowed pointers in the member order of ComfortDialogs. Ownership stays with the
    // unique_ptrs, so the result must not be used after cleanup().
    ComfortDialogs dialogs() const {
        return {kessel.get(), anlage.get(), zirk.get(), pellet.get(), plantPellet.get(), wood.get()};
    }

private slots:
    // The expected texts are written with a decimal comma ("2,5"), so the separator is fixed here
    // and does not depend on the machine's locale.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    // Messages, image, role and versions are reset before the dialogs are built, so a dialog that
    // looks at the shared state on SetShared() finds the defaults and not the last test's values.
    void init() {
        env.messages.clear();
        state.ComfortImage = ComfortSettings();
        state.Role = AccessRole::Installer;
        versions = {};
        versions.ComfortVersion = 20000;
        versions.ComfortII = true;
        kessel = std::make_unique<TKesselForm>();
        kessel->SetShared(state);
        anlage = std::make_unique<TAnlageForm>(comfortBits, compactBits);
        anlage->SetShared(state);
        wood = std::make_unique<TAnlageHolzForm>(comfortBits);
        plantPellet = std::make_unique<TAnlagePelletForm>();
        // The stove dialog opens the plant data dialog from its own button and is given a pointer
        // to it, so plantPellet has to exist first.
        pellet = std::make_unique<TPelletForm>(plantPellet.get());
        zirk = std::make_unique<TZirkForm>();
        for (PlantDataDialog *d : std::initializer_list<PlantDataDialog *>{wood.get(), plantPellet.get(),
                                                                           pellet.get(), zirk.get()})
            d->SetShared(state);
        std::fill(std::begin(comfortBits), std::end(comfortBits), 0);
        std::fill(std::begin(compactBits), std::end(compactBits), 0);
        // Together these two bytes give the "4004" that the tables use as the unchanged state of
        // the bits.
        comfortBits[0] = 0x40; // hot-water priority HK1
        comfortBits[1] = 0x04; // optimisation HK1
    }
    // Reverse order of init(): the stove dialog goes before the plant data dialog it points to.
    void cleanup() {
        zirk.reset();
        pellet.reset();
        plantPellet.reset();
        wood.reset();
        anlage.reset();
        kessel.reset();
    }

    // Each slot writes the image's lines exactly.
    void written() {
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        // With two dialogs given, only the boiler and circuit slots are used here; the other slots
        // have their own test below with the full set.
        ComfortDialogLines lines(kessel.get(), anlage.get());
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        lines.WriteLines(Slot::Boiler, file, versions);
        lines.WriteLines(Slot::PlantCircuits, file, versions);
        // Splitting at LF leaves the CR on each piece, hence the "\r" in the expectations. The
        // first two pieces are the section's opening, so index 2 is the first setting.
        const QList<QByteArray> got = file.bytes().split('\n').mid(2);
        QCOMPARE(got.mid(0, 4), (QList<QByteArray>{"AnlKessel= 2,5;10;5;45;85;30;-5,5;2;60\r", "Kessel= 1\r",
                                                   kHK1.toLatin1() + "\r",
                                                   "AnlHK2= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;0;0;1;Bad\r"}));
        // No boiler-type line for a first-generation controller.
        versions.ComfortII = false;
        // The expected 4 pieces are the two of the opening, the AnlKessel line and the empty rest
        // after its line end. A "Kessel=" line would make it 5.
        ConfigWriter first(QStringLiteral("KelvoComfort"));
        lines.WriteLines(Slot::Boiler, first, versions);
        QCOMPARE(first.bytes().split('\n').size(), 4);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // The wood boiler, pellet and circulation slots write the image's lines
    // exactly; the hidden power limits too.
    void writtenOptions() {
        plausible(state.ComfortImage);
        // This bit is the fifth field of the AnlHolz line. With it set the line reads
        // 30;65;10;40;1;..., without it the same field is 0, as in the round trip row of
        // read_data().
        comfortBits[1] |= 0x10; // heat with the wood boiler only
        ComfortDialogLines lines(dialogs());
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        // The lines appear in the order the slots are asked for, not in an order of their own, so
        // the expected list follows this one.
        for (Slot slot : {Slot::Circulation, Slot::Pellet, Slot::PlantPellet, Slot::WoodBoiler})
            lines.WriteLines(slot, file, versions);
        QCOMPARE(file.bytes().split('\n').mid(2),
                 (QList<QByteArray>{"AnlZirk= 5;20;2,5\r", "Pellet= 2;2,5\r", "AnlPellet= 45;20;60;30;5;15\r",
                                    "AnlHolz= 30;65;10;40;1;1;0;1\r", ""}));
        // At version 20000 with the installer's role the two power limits are not shown, yet the
        // AnlPellet line above ends in their values 5 and 15.
        QVERIFY(plantPellet->Ed_Pel_pwMin->isHidden());
        QVERIFY(env.messages.entries().isEmpty());
    }

    // A name from the controller that holds CR LF stays on its line, without them.
    void nameWithLineEndWritten() {
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        // 15 characters with the "HK1:" prefix the image carries. The written field drops the
        // prefix, the line end in the middle and the trailing spaces, which leaves "Wohnen" as in
        // kHK1.
        image.putText(2051, 15, QStringLiteral("HK1:Wo\r\nhnen   "));
        ComfortDialogLines lines(kessel.get(), anlage.get());
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        lines.WriteLines(Slot::PlantCircuits, file, versions);
        const QList<QByteArray> got = file.bytes().split('\n').mid(2);
        QCOMPARE(got, (QList<QByteArray>{kHK1.toLatin1() + "\r",
                                         "AnlHK2= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;0;0;1;Bad\r", ""}));
    }

    // A line read into the installation's image: the bytes that change, the
    // switch bits 0 and 1 afterwards, the messages.
    void read_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QByteArray>("bits");
        QTest::addColumn<QStringList>("messages");
        // Byte 0 is 0x40 and byte 1 is 0x04, as init() sets them.
        const QByteArray bits = QByteArray::fromHex("4004");
        // Adds one row. An empty change list means that no image byte may differ afterwards. The
        // default for the bits repeats the literal because a default argument cannot use the local
        // variable above.
        const auto row = [&](const char *name, Slot slot, const QString &line, const Changes &changes,
                             const QByteArray &after = QByteArray::fromHex("4004"), const QStringList &messages = {}) {
            QTest::newRow(name) << int(slot) << line << changes << after << messages;
        };
        row("boiler round trip", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;2;60", {});
        // File and image number the first two storage types the other way round: 0 becomes 1 and 1
        // becomes 0. The other values tried below, 3 and 6, pass through unchanged, so a
        // maintainer must not copy the digit directly.
        row("storage 0 in the file is image 1", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;0;60",
            {{1288, QByteArray::fromHex("01")}});
        row("storage 1 in the file is image 0", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;1;60",
            {{1288, QByteArray::fromHex("00")}});
        // Older lines end early and the two last fields get fixed values instead of keeping the
        // installation's: storage byte 1 and 0x01f4 = 500 tenths, which is 50,0 °C.
        row("7 fields: Zandor and 50 °C", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5",
            {{1288, QByteArray::fromHex("01")}, {1289, QByteArray::fromHex("01f4")}});
        row("8 fields: 50 °C", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;3",
            {{1288, QByteArray::fromHex("03")}, {1289, QByteArray::fromHex("01f4")}});
        // Texts need not survive exactly. 2,7 is stored as 0x19 = 25 (2,5) and 47 as 0x2d = 45,
        // while 4,6 gives 0x2e = 46 and 72,1 gives 0x02d1 = 721 tenths. An entry listed here may
        // equal the byte that was there before.
        row("changed values", Slot::Boiler, "AnlKessel= 2,7;12;4,6;47;72,1;30;-5,5;6;70",
            {{1015, QByteArray::fromHex("0019")}, {1022, QByteArray::fromHex("0c")}, {1021, QByteArray::fromHex("2e")},
             {1025, QByteArray::fromHex("2d")}, {1017, QByteArray::fromHex("02d1")}, {1288, QByteArray::fromHex("06")},
             {1289, QByteArray::fromHex("02bc")}});
        // Three fields are too few for even the oldest form of the line. Nothing is stored, not
        // even the fields that were readable, and the structure message appears once.
        row("missing ';'", Slot::Boiler, "AnlKessel= 2,5;10;5", {}, bits, {kStructure});
        row("boiler type 7", Slot::Boiler, "Kessel= 7", {{2099, QByteArray::fromHex("07")}});
        // A number outside the list is an error and keeps the byte, whereas the text in the next
        // row silently counts as 0.
        row("boiler type 12 refused", Slot::Boiler, "Kessel= 12", {}, bits, {kStructure});
        row("boiler type not a number", Slot::Boiler, "Kessel= x", {{2099, QByteArray::fromHex("00")}});
        row("HK1 round trip", Slot::PlantCircuits, kHK1, {});
        // The name field has 16 bytes: 4 for "HK1:", 11 for the name and a closing NUL.
        // "Wohnzimmer Ost1" therefore keeps "Wohnzimmer " with its space.
        row("16-character name cut to 11", Slot::PlantCircuits,
            QString(kHK1).replace(QStringLiteral("Wohnen"), QStringLiteral("Wohnzimmer Ost1")),
            {{2051, QByteArray("HK1:Wohnzimmer \0", 16)}});
        // A line without the later fields clears what they would have set. The hot-water bit 0x40
        // and the optimisation bit 0x04 both go to 0, so the installation's own switches do not
        // survive an older file.
        row("17 fields: flags, CB_TR and name cleared", Slot::PlantCircuits,
            QStringLiteral("AnlHK1= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1"),
            {{1286, QByteArray::fromHex("00")}, {2051, kNoName}}, QByteArray::fromHex("0000"));
        // Fields 18 and 19 are 1 and 0, so 0x40 stays and 0x04 is cleared. Field 20 holds 2, but
        // byte 1286 becomes 0 because the name that should follow is absent.
        row("20 fields: flags, but CB_TR only with a name", Slot::PlantCircuits,
            QStringLiteral("AnlHK1= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;1;0;2"),
            {{1286, QByteArray::fromHex("00")}, {2051, kNoName}}, QByteArray::fromHex("4000"));
        // Scales differ per field: 3 is stored as 30 and 40 as 0x0190 = 400 tenths, but 100 as
        // 0x32 = 50, half its value. The two flags add 0x01 and 0x08 to byte 1, giving 0x0d, and
        // leave circuit 1's 0x40 and 0x04 alone.
        row("HK2 changed", Slot::PlantCircuits,
            QStringLiteral("AnlHK2= 3;1;100;18;10;40;1,3;65;2;5;30;5;20;60;5;2;2;1;1;0;Bad2"),
            {{423, QByteArray::fromHex("001e")}, {433, QByteArray::fromHex("0a")}, {425, QByteArray::fromHex("32")},
             {406, QByteArray::fromHex("0190")}, {405, QByteArray::fromHex("02")}, {1287, QByteArray::fromHex("00")},
             {2067, QByteArray("HK2:Bad2       \0", 16)}},
            QByteArray::fromHex("400d"));
        row("missing ';' in the texts", Slot::PlantCircuits, QStringLiteral("AnlHK2= 3;1;100;18"), {}, bits,
            {kStructure});
        // One value out of range does not reject the line. 51 is replaced by 0x00c8 = 200 tenths
        // (20,0 °C) with a message naming the entry, and the other fields are taken as they stand.
        row("a bad entry takes its default", Slot::PlantCircuits,
            QString(kHK1).replace(QStringLiteral("2;-0,5;120;18"), QStringLiteral("2;-0,5;120;51")),
            {{29, QByteArray::fromHex("00c8")}}, bits,
            {QString::fromUtf8("Ungültiger Wert für Heizgrenze")});
        // The key in the line must fit the slot. A circuit 1 line offered to the circuit 3 slot is
        // passed over without a change and without a message.
        row("another slot's key", Slot::PlantCircuit3, kHK1, {});

        const QString kWood = QStringLiteral("AnlHolz= 30;65;10;40;0;1;0;1");
        // The byte at 1284 holds fields 6 and 7 of the line; 0 and 1 there give 0x11. Field 5 is
        // not in it but goes to the bit array, as the next constant shows.
        const Changes flags{{1284, QByteArray::fromHex("11")}};
        // 0x10 added to byte 1's 0x04 by field 5 = 1.
        const QByteArray woodOnly = QByteArray::fromHex("4014");
        row("wood round trip", Slot::WoodBoiler, kWood, {});
        row("wood flags 1, 0, 1 and PWM inv", Slot::WoodBoiler, QStringLiteral("AnlHolz= 30;65;10;40;1;0;1;2"),
            {{1284, QByteArray::fromHex("11")}, {3644, QByteArray::fromHex("02")}}, woodOnly);
        // The eighth field came later. Missing, empty or refused digits all leave byte 3644 as it
        // is and give no message, while the flags before it are still stored.
        row("wood without the PHK field keeps its byte", Slot::WoodBoiler,
            QStringLiteral("AnlHolz= 30;65;10;40;1;0;1"), flags, woodOnly);
        row("wood PHK digit 3 refused keeps its byte", Slot::WoodBoiler,
            QStringLiteral("AnlHolz= 30;65;10;40;1;0;1;3"), flags, woodOnly);
        row("wood line ending in ';' keeps its byte", Slot::WoodBoiler,
            QStringLiteral("AnlHolz= 30;65;10;40;1;0;1;"), flags, woodOnly);
        // Six fields stop before the last flag. The line is refused as a whole: field 5 is 1 here,
        // yet the bits stay "4004".
        row("wood too short for the flags", Slot::WoodBoiler, QStringLiteral("AnlHolz= 30;65;10;40;1;0"), {}, bits,
            {kStructure});
        row("wood missing ';' in the edits", Slot::WoodBoiler, QStringLiteral("AnlHolz= 30;65"), {}, bits,
            {kStructure});
        // 20 is below the accepted range, so the default 0x19 = 25 is stored together with the
        // message.
        row("wood speed 20 takes its default", Slot::WoodBoiler, QStringLiteral("AnlHolz= 30;65;10;20;0;1;0;1"),
            {{1297, QByteArray::fromHex("19")}}, bits, {QString::fromUtf8("Ungültiger Wert für Mindestdrehzahl")});
        // The three temperatures lie side by side in tenths: 750, 400 and 50. The speed is a
        // single byte, 0x64 = 100. Field 5 is 0, so the bits do not change although byte 1284
        // does.
        row("wood temperatures", Slot::WoodBoiler, QStringLiteral("AnlHolz= 75;40;5;100;0;0;1;0"),
            {{1291, QByteArray::fromHex("02ee01900032")}, {1297, QByteArray::fromHex("64")},
             {1284, QByteArray::fromHex("11")}, {3644, QByteArray::fromHex("00")}});

        row("pellet round trip", Slot::Pellet, QStringLiteral("Pellet= 2;2,5"), {});
        row("pellet changed", Slot::Pellet, QStringLiteral("Pellet= 3;2,7"),
            {{2043, QByteArray::fromHex("0319")}});
        // Unlike the boiler, wood and circulation lines, this one reports no structure error when
        // it is too short.
        row("pellet without ';' silent", Slot::Pellet, QStringLiteral("Pellet= 3"), {});
        row("pellet mode outside the list keeps its byte", Slot::Pellet, QStringLiteral("Pellet= 9;2,5"), {});
        // Text that is no number counts as 0, which is a mode in the list, and is stored; the 9 in
        // the row above is a number outside the list and is not.
        row("pellet mode not a number is 0", Slot::Pellet, QStringLiteral("Pellet= x;2,5"),
            {{2043, QByteArray::fromHex("00")}});
        // The default put in place of 0,5 is 0x14 = 20 tenths, so 2,0.
        row("pellet offset 0,5 takes its default", Slot::Pellet, QStringLiteral("Pellet= 2;0,5"),
            {{2044, QByteArray::fromHex("14")}}, bits, {QString::fromUtf8("Ungültiger Wert für Offset Raumtemp")});
        row("plant pellet round trip", Slot::PlantPellet, QStringLiteral("AnlPellet= 45;20;60;30;5;15"), {});
        // The image's order is not the line's: the fourth field, 0, is byte 2045 and the first,
        // 90, is byte 2046. The limits sit at the top of their fields: 25 gives 0xfa = 250 in one
        // byte, 6553 gives 0xfffa = 65530 in two.
        row("plant pellet changed", Slot::PlantPellet, QStringLiteral("AnlPellet= 90;1;1;0;25;6553"),
            {{2045, QByteArray::fromHex("005a000a01")}, {3659, QByteArray::fromHex("fafffa")}});
        row("plant pellet with five fields", Slot::PlantPellet, QStringLiteral("AnlPellet= 45;20;60;30;5"), {}, bits,
            {kStructure});
        // Hidden on this controller, yet a file's texts are checked.
        row("plant pellet hidden limits checked", Slot::PlantPellet, QStringLiteral("AnlPellet= 45;20;60;30;1;7000"),
            {{3659, QByteArray::fromHex("14fffa")}}, bits,
            {QString::fromUtf8("Ungültiger Wert für Minimale Leistung Pelletsofen"),
             QString::fromUtf8("Ungültiger Wert für Maximale Leistung Pelletsofen")});
        row("circulation round trip", Slot::Circulation, QStringLiteral("AnlZirk= 5;20;2,5"), {});
        // 60 and 0 take one byte each and the difference two: 2,35 is cut to tenths, 0x0017 = 23.
        row("circulation changed", Slot::Circulation, QStringLiteral("AnlZirk= 60;0;2,35"),
            {{1026, QByteArray::fromHex("3c000017")}});
        row("circulation without the difference", Slot::Circulation, QStringLiteral("AnlZirk= 6;0"), {}, bits,
            {kStructure});
    }
    // Runs one row: show the installation, read the line, then compare messages, image and bits.
    // The messages come first, since an unexpected one usually explains a wrong byte.
    void read() {
        QFETCH(int, slot);
        QFETCH(QString, line);
        QFETCH(Changes, changes);
        QFETCH(QByteArray, bits);
        QFETCH(QStringList, messages);
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        ComfortDialogLines lines(dialogs());
        // What the forms show before: the installation's (a file saved before).
        ConfigWriter before(QStringLiteral("S"));
        // Writing fills the forms from the image, so a field that a short or refused line does not
        // set still holds the installation's value when the form is stored. What this writer
        // collects is not looked at.
        lines.WriteLines(Slot(slot), before, versions);
        // Taken after the write and before the read, so the comparison covers what the line alone
        // changes.
        const ComfortSettings installation = image;
        lines.ReadLine(Slot(slot), line, versions);
        QCOMPARE(env.messages.texts(), messages);
        CompareImage(image, installation, changes);
        // The two bytes that hold the circuit 1 and 2 flags and the wood boiler's switch.
        QCOMPARE(bytesAt(comfortBits, 0, 2).toHex(), bits.toHex());
    }

    // A Compact "AnlHK" line carries all 21 fields; only the Compact's own
    // reach its image and bits, nothing reaches the Comfort.
    void compactLine() {
        ComfortSettings &comfort = state.ComfortImage;
        plausible(comfort);
        const ComfortSettings comfortBefore = comfort;
        // Filled with 0xAA so that a byte the line should not touch stands out from a stored 0.
        std::vector<uint8_t> bytes(anlage::kCompactImageSize, 0xAA);
        SettingsView compact(bytes, ByteOrder::Big);
        const QString line = QStringLiteral("AnlHK= 2;-4;200;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;1;1;2;Name");
        anlage->SetCompactImage(compact);
        // The last argument chooses the controller: false is the Compact, whose key "AnlHK"
        // carries no circuit number.
        QVERIFY(anlage->ReadCfgLine(line, 0, false));
        QCOMPARE(env.messages.texts(), QStringList());
        // Bytes 14 to 23 and 28 to 35 are stored, the 0xAA around them stay. Examples: 30 is
        // 0x012c = 300 tenths, 65 is 0x028a = 650, 200 is 0xc8 as it stands, and -4 is 0xd8, which
        // is -40 tenths as a signed byte.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()), 37).toHex(),
                 QByteArray("aaaaaaaaaaaaaaaaaaaaaaaaaaaa01012c000d14028a321eaaaaaaaa00b400640014c8d8aa"));
        QCOMPARE(std::memcmp(comfort.data(), comfortBefore.data(), size_t(comfort.size())), 0);
        // Both flags in the line are 1, but one bit arrives: the Compact has optimisation and no
        // hot-water priority switch, which anlageLayouts() finds hidden.
        QCOMPARE(bytesAt(compactBits, 0, 8).toHex(), QByteArray("0400000000000000"));
        QCOMPARE(bytesAt(comfortBits, 0, 2).toHex(), QByteArray("4004"));
        // Written back: the Compact's fields as stored.
        ConfigWriter file(QStringLiteral("KelvoCompact"));
        anlage->WriteCfg(file, 0, false);
        QCOMPARE(file.bytes().split('\n').at(2),
                 QByteArray("AnlHK= 2;-4;200;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;1;1;2;Name\r"));
    }

    // Edit: "OK" stores, "Abbrechen" and the close box leave the caller's
    // bytes.
    void kesselEdit_data() {
        QTest::addColumn<int>("button"); // 0 OK, 1 Abbrechen, 2 close
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("stored");
        // 80 °C is stored as 0x0320 = 800 tenths; the starting value 0x0352 = 850 is 85 °C. The
        // results tell the three ways out apart: 1 for OK, 2 for the button, 0 for the close box.
        QTest::newRow("OK") << 0 << 1 << QByteArray::fromHex("0320");
        QTest::newRow("Abbrechen") << 1 << 2 << QByteArray::fromHex("0352");
        QTest::newRow("closed") << 2 << 0 << QByteArray::fromHex("0352");
    }
    void kesselEdit() {
        QFETCH(int, button);
        QFETCH(int, result);
        QFETCH(QByteArray, stored);
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        // Edit() returns only when the dialog closes, so the clicks have to be arranged before the
        // call and run once the dialog is on screen.
        whenShown(kessel.get(), [&] {
            kessel->Ed_CF_KesselMax->setText(QStringLiteral("80"));
            if (button == 0)
                kessel->Btn_Ok->click();
            else if (button == 1)
                kessel->Btn_Abbruch->click();
            else
                kessel->reject();
        });
        QCOMPARE(kessel->Edit(), result);
        QCOMPARE(bytesAt(image.data(), 1017, 2).toHex(), stored.toHex());
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The storage choices each firmware offers, in turn on one dialog: the
    // early caption does not stay for the next controller.
    void kesselStorageOffer() {
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        // A type the older firmwares do not offer, so the dialog has to pick another choice to
        // show for it.
        image.putU8(kessel::StorageType, kessel::Nolvera);
        // Shows the dialog for one firmware and leaves it with "Abbrechen", so the stored type is
        // the same for the next version.
        const auto edit = [&](int version, bool ii) {
            versions.ComfortVersion = uint16_t(version);
            versions.ComfortII = ii;
            whenShown(kessel.get(), [&] { kessel->Btn_Abbruch->click(); });
            kessel->Edit();
        };
        // With Nolvera, PULV and PSI hidden, the stored type falls back to the first choice under
        // its early caption. Ed_WWMax shows 85 here and 60 at the later version, from the same
        // image.
        edit(13101, false);
        QCOMPARE(kessel->RB_Zandor->text(), QStringLiteral("kein Varell"));
        QVERIFY(kessel->RB_Zandor->isChecked());
        QVERIFY(kessel->RB_Nolvera->isHidden() && kessel->RB_PULV->isHidden());
        QVERIFY(kessel->RB_PSI->isHidden());
        QCOMPARE(kessel->Ed_WWMax->text(), QStringLiteral("85"));
        // The caption has to be set back here, as the dialog object is the one used for 13101.
        // PULV is offered now but Nolvera is not, so the stored Nolvera appears as Varell.
        edit(20314, false);
        QCOMPARE(kessel->RB_Zandor->text(), QStringLiteral("Zandor"));
        QVERIFY(kessel->RB_Varell->isChecked());
        QVERIFY(!kessel->RB_PULV->isHidden() && kessel->RB_Nolvera->isHidden());
        QCOMPARE(kessel->Ed_WWMax->text(), QStringLiteral("60"));
        // One version later Nolvera is offered and the stored type is shown as itself.
        edit(20315, false);
        QVERIFY(kessel->RB_Nolvera->isChecked());
        QVERIFY(!kessel->RB_Nolvera->isHidden() && !kessel->RB_PFW->isHidden());
        // Only one radio checked at any time, none for an unknown type.
        QCOMPARE(int(kessel->gbSpeicher->findChildren<QRadioButton *>().size()), 7);
        image.putU8(kessel::StorageType, 9);
        edit(20315, false);
        for (QRadioButton *b : kessel->gbSpeicher->findChildren<QRadioButton *>())
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        QVERIFY(image.u8(kessel::StorageType) == 9);
    }

    // Cascade and slave: shown, group disabled, OK writes them back.
    void kesselBoilerTypes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("gas condensing") << 1 << true;
        QTest::newRow("cascade") << 6 << false;
        QTest::newRow("slave") << 7 << false;
    }
    void kesselBoilerTypes() {
        QFETCH(int, type);
        QFETCH(bool, enabled);
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        image.putU8(kessel::BoilerType, uint8_t(type));
        // The group is looked at while the dialog is open, then OK is pressed without a change.
        // The type must come back as it was, although for 6 and 7 the user cannot reach the
        // controls.
        whenShown(kessel.get(), [&] {
            QCOMPARE(kessel->Grp_Kessel->isEnabled(), enabled);
            kessel->Btn_Ok->click();
        });
        QCOMPARE(kessel->Edit(), 1);
        QCOMPARE(int(image.u8(kessel::BoilerType)), type);
    }

    // Circuit 3 shows neither its control mode nor the curve controls it
    // lacks; the Compact has no plant group and a narrower window.
    void anlageLayouts() {
        ComfortSettings &comfort = state.ComfortImage;
        plausible(comfort);
        std::vector<uint8_t> bytes(anlage::kCompactImageSize, 0);
        SettingsView compact(bytes, ByteOrder::Big);
        anlage->SetCompactImage(compact);
        versions.ComfortVersion = 11000;
        // The circuit index counts from 0, so 2 is "Heizkreis 3" in the title; true means the
        // Comfort.
        anlage->ShowValues(2, true);
        QVERIFY(anlage->CB_Fuehrung->isHidden());
        QVERIFY(anlage->Edt_HK_Prop->isHidden() && anlage->Edt_CP_Abgleich->isHidden());
        QVERIFY(!anlage->Grp_Anlage->isHidden());
        QCOMPARE(anlage->windowTitle(), QStringLiteral("Anlagendaten Heizkreis 3"));
        // The same form changes from Comfort to Compact and back, so this checks that what one
        // layout hides the next one shows again.
        anlage->ShowValues(0, false);
        QVERIFY(!anlage->CB_Fuehrung->isHidden() && !anlage->Edt_HK_Prop->isHidden());
        QVERIFY(anlage->Grp_Anlage->isHidden() && anlage->CB_WW_Vorrang->isHidden());
        QCOMPARE(anlage->CB_Fuehrung->count(), 3);
        // Sizes in the form are given for 96 dpi. At 120 dpi the factor is 1.25 and the Compact's
        // 440 become 550, so the test holds on a scaled desktop too.
        const double scale = anlage->logicalDpiX() / 96.0;
        QCOMPARE(anlage->width(), int(std::lround(440 * scale)));
        QCOMPARE(anlage->Btn_Cancel->x(), int(std::lround(300 * scale)));
        // Back to the Comfort: the fourth control mode and the full width of 662 return after the
        // Compact's three and 440.
        anlage->ShowValues(1, true);
        QCOMPARE(anlage->CB_Fuehrung->count(), 4);
        QCOMPARE(anlage->CB_Fuehrung->currentIndex(), 1);
        QCOMPARE(anlage->Ed_Name_HK->text(), QStringLiteral("Bad"));
        QCOMPARE(anlage->width(), int(std::lround(662 * scale)));
    }

    // "Abbrechen" on a circuit leaves image and bits; OK stores the change
    // and nothing else.
    void anlageEdit() {
        ComfortSettings &comfort = state.ComfortImage;
        plausible(comfort);
        // A value with half a degree: it must be shown as "32,5" and come through OK unchanged, so
        // storing may not round the fields the user left alone.
        comfort.putU16(16, 325); // a device's 32,5 °C foot point
        const ComfortSettings before = comfort;
        std::vector<uint8_t> bytes(anlage::kCompactImageSize, 0);
        SettingsView compact(bytes, ByteOrder::Big);
        anlage->SetCompactImage(compact);
        // The cancelled edit runs first with the same new value, so the second run also shows that
        // the discarded 60 was replaced by the image's values on opening.
        whenShown(anlage.get(), [&] {
            anlage->Edt_HK_MaxVL->setText(QStringLiteral("60"));
            anlage->Btn_Cancel->click();
        });
        QCOMPARE(anlage->Edit(0, true), 2);
        QCOMPARE(std::memcmp(comfort.data(), before.data(), size_t(comfort.size())), 0);
        whenShown(anlage.get(), [&] {
            QCOMPARE(anlage->Edt_HK_Fuss->text(), QStringLiteral("32,5"));
            anlage->Edt_HK_MaxVL->setText(QStringLiteral("60"));
            // Clears bit 0x04 in byte 1, which turns "4004" into "4000"; the image itself has no
            // byte for it, as the comparison against 600 tenths at offset 21 shows.
            anlage->CB_Optimierung->setChecked(false);
            anlage->Btn_Ok->click();
        });
        QCOMPARE(anlage->Edit(0, true), 1);
        QCOMPARE(env.messages.texts(), QStringList());
        ComfortSettings expected = before;
        expected.putU16(21, 600);
        QCOMPARE(std::memcmp(comfort.data(), expected.data(), size_t(comfort.size())), 0);
        QCOMPARE(bytesAt(comfortBits, 0, 2).toHex(), QByteArray("4000"));
    }

    // The section's gates at each line: the wood boiler's line before the
    // version that opens the extension area is not read, the pellet's
    // behind it is.
    void optionLinesGatedAtTheirLine() {
        plausible(state.ComfortImage);
        const ComfortSettings before = state.ComfortImage;
        ComfortDialogLines lines(dialogs());
        // The order of the lines matters: a gate uses the version read so far. The wood line comes
        // under 13319, the pellet line after 13320 has replaced it.
        const QString file[] = {QStringLiteral("SW-VERSION= 13319"), QStringLiteral("COMFORTII= 0"),
                                QStringLiteral("AnlHolz= 75;40;5;100;1;0;1;2"), QStringLiteral("SW-VERSION= 13320"),
                                QStringLiteral("Pellet= 3;2,7")};
        // Starts empty and is filled from the lines, separate from the versions the dialogs share.
        ControllerVersions known;
        MapTexts page;
        ReadComfortSection(file, state.ComfortImage, comfortBits, known, page, &lines);
        QCOMPARE(int(known.ComfortVersion), 13320);
        // A wood line that had been read would show here as changed temperatures and in the bits
        // as 0x14 in byte 1.
        CompareImage(state.ComfortImage, before, {{2043, QByteArray::fromHex("0319")}});
        QCOMPARE(bytesAt(comfortBits, 0, 2).toHex(), QByteArray("4004"));
        QVERIFY(env.messages.entries().isEmpty());
    }

    // Wood boiler: a first-generation controller does not show the PHK
    // signal, yet OK stores it (the first after a byte never set); only the
    // three bits of its boxes change; "Abbrechen" stores nothing.
    void woodEdit_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("signalShown");
        // The signal needs both conditions: a second-generation controller and version 11748 or
        // later. 20000 without ComfortII is not enough, nor is 11747 with it.
        QTest::newRow("Comfort I, OK") << 20000 << false << true << false;
        QTest::newRow("Comfort II 11747, OK") << 11747 << true << true << false;
        QTest::newRow("Comfort II 11748, OK") << 11748 << true << true << true;
        QTest::newRow("Comfort II 11748, Abbrechen") << 11748 << true << false << true;
    }
    void woodEdit() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(bool, ok);
        QFETCH(bool, signalShown);
        versions.ComfortVersion = uint16_t(version);
        versions.ComfortII = comfortII;
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        image.putU8(holz::PumpSignal, 0xFF);
        // All bits set but 0x10, the one CB_NurHolz stands for. After OK the byte must be 0xff,
        // which would fail if storing cleared a neighbour's bit.
        comfortBits[1] = 0xEF;
        const ComfortSettings before = image;
        whenShown(wood.get(), [&] {
            QCOMPARE(wood->CB_Ansteuerung_PHK->isVisible(), signalShown);
            // 0xFF matches no choice, so the box stands on its first one. OK then stores that 0,
            // shown or not.
            QCOMPARE(wood->CB_Ansteuerung_PHK->currentIndex(), 0);
            QCOMPARE(wood->Ed_Holz_MinKessel->text(), QStringLiteral("65"));
            wood->CB_NurHolz->setChecked(true);
            wood->CB_Parallel->setChecked(false);
            wood->CB_KesselPuffer->setChecked(true);
            (ok ? wood->Btn_Ok : wood->Btn_Cancel)->click();
        });
        QCOMPARE(wood->Edit(), ok ? 1 : 2);
        QCOMPARE(env.messages.texts(), QStringList());
        CompareImage(image, before,
                     ok ? Changes{{1284, QByteArray::fromHex("11")}, {3644, QByteArray::fromHex("00")}} : Changes{});
        QCOMPARE(bytesAt(comfortBits, 1, 1).toHex(), ok ? QByteArray("ff") : QByteArray("ef"));
    }

    // Pellet stove: the page shows it; "Anlagendaten" only for the codes of
    // the pattern opens the plant data, whose OK stores there; the stove's
    // OK stores its own fields; a mode outside the list selects nothing and
    // stays. The mode texts are refilled keeping the selection.
    void pelletEdit_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("plantData");
        QTest::newRow("installer") << int(AccessRole::Installer) << true;
        QTest::newRow("diagnostics") << int(AccessRole::Diagnostics) << false;
    }
    void pelletEdit() {
        QFETCH(int, role);
        QFETCH(bool, plantData);
        state.Role = AccessRole(role);
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        // Outside the list of modes, so nothing is selected. The expected changes below do not
        // name byte 2043: OK with an empty selection must not overwrite the 7.
        image.putU8(pellet::Mode, 7);
        const ComfortSettings before = image;
        whenShown(pellet.get(), [&] {
            QCOMPARE(pellet->Btn_AnlagePellet->isVisible(), plantData);
            QCOMPARE(pellet->CB_BA_Pel->currentIndex(), -1);
            QCOMPARE(pellet->Ed_Pel_Offset->text(), QStringLiteral("2,5"));
            // Stored as 0x1e = 30 tenths: 3,3 becomes 3,0, as 2,7 becomes 2,5 in read_data().
            pellet->Ed_Pel_Offset->setText(QStringLiteral("3,3"));
            if (plantData) {
                // Arranged before the click, because the click opens the second dialog and does
                // not return until that one closes.
                whenShown(plantPellet.get(), [&] {
                    plantPellet->Ed_Pel_Tn->setText(QStringLiteral("90"));
                    plantPellet->Btn_Ok->click();
                });
                pellet->Btn_AnlagePellet->click();
            }
            pellet->Btn_Ok->click();
        });
        QCOMPARE(pellet->exec(), 1);
        QCOMPARE(env.messages.texts(), QStringList());
        // The stove's own field changes for both roles. Byte 2049, 0x5a = 90, joins it where the
        // plant data could be opened.
        Changes changes{{2044, QByteArray::fromHex("1e")}};
        if (plantData)
            changes[2049] = QByteArray::fromHex("5a");
        CompareImage(image, before, changes);

        // A selection in the middle of the list, so a refill that falls back to the first entry or
        // to none would be noticed.
        pellet->CB_BA_Pel->setCurrentIndex(2);
        const std::array<QString, 4> texts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                           QStringLiteral("d")};
        pellet->FillModes(texts);
        QCOMPARE(pellet->CB_BA_Pel->currentIndex(), 2);
        QCOMPARE(pellet->CB_BA_Pel->currentText(), QStringLiteral("c"));
    }

    // The stove's power limits: hidden up to 20201 unless the first factory
    // code is in use; hidden ones left as shown keep what the controller's
    // block never held, without a message; shown ones are checked.
    void pelletPowerLimits_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("shown");
        // 20201 and 20202 lie on both sides of the limit. The role matters on the lower side, and
        // there the two factory codes give different results.
        QTest::newRow("20201 installer") << 20201 << int(AccessRole::Installer) << false;
        QTest::newRow("20201 second factory code") << 20201 << int(AccessRole::Factory2) << false;
        QTest::newRow("20201 first factory code") << 20201 << int(AccessRole::Factory1) << true;
        QTest::newRow("20202 installer") << 20202 << int(AccessRole::Installer) << true;
    }
    void pelletPowerLimits() {
        QFETCH(int, version);
        QFETCH(int, role);
        QFETCH(bool, shown);
        versions.ComfortVersion = uint16_t(version);
        state.Role = AccessRole(role);
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        // Clears three bytes, one for the minimum and two for the maximum. 0 is outside both
        // ranges, so a check that runs cannot go unnoticed.
        for (int at = pellet::MinimumPower; at < pellet::MaximumPower + 2; ++at)
            image.putU8(at, 0);
        const ComfortSettings before = image;
        whenShown(plantPellet.get(), [&] {
            QCOMPARE(plantPellet->Ed_Pel_pwMin->isVisible(), shown);
            QCOMPARE(plantPellet->Lbl_Pel_pwMax->isVisible(), shown);
            plantPellet->Btn_Ok->click();
        });
        QCOMPARE(plantPellet->Edit(), 1);
        // Shown zeros are checked as if typed in: they become 0x14 = 2,0 and 0xfffa = 6553,0 with
        // two messages. Hidden zeros stay. Reading a file differs, since there the hidden limits
        // are checked too.
        if (shown) {
            QCOMPARE(env.messages.texts(),
                     (QStringList{QString::fromUtf8("Ungültiger Wert für Minimale Leistung Pelletsofen"),
                                  QString::fromUtf8("Ungültiger Wert für Maximale Leistung Pelletsofen")}));
            CompareImage(image, before, {{3659, QByteArray::fromHex("14fffa")}});
        } else {
            QCOMPARE(env.messages.texts(), QStringList());
            CompareImage(image, before, {});
        }
    }

    // One circulation form for both controllers: the Comfort's and the
    // Compact's records edited in turn, neither touching the other nor
    // anything around it; the Comfort's line afterwards is the Comfort's
    // again, and the Compact's line reads into the Compact's record.
    void circulationRecords() {
        ComfortSettings &comfort = state.ComfortImage;
        plausible(comfort);
        const ComfortSettings comfortBefore = comfort;
        std::vector<uint8_t> bytes(anlage::kCompactImageSize, 0xAA);
        SettingsView compact(bytes, ByteOrder::Big);
        // Four bytes make one record: 4, 10 and the two-byte 0x001e = 30 tenths, which the form
        // shows as 4, 10 and 3.
        compact.putU32(ZirkRecord::kCompactOffset, 0x040a001e);
        // Copied after the record is put in, so it is the state before the edit, including the
        // 0xAA around the record.
        const std::vector<uint8_t> compactBefore = bytes;
        whenShown(zirk.get(), [&] {
            QCOMPARE(zirk->Ed_CF_ZirkNL->text(), QStringLiteral("5"));
            zirk->Ed_CF_ZirkDiff->setText(QStringLiteral("2,35"));
            zirk->BitBtn1->click();
        });
        // The record given to Edit() decides which image is shown and stored; the form itself is
        // the same for both calls.
        QCOMPARE(zirk->Edit(ZirkRecord::Comfort(comfort.view())), 1);
        whenShown(zirk.get(), [&] {
            QCOMPARE(zirk->Ed_CF_ZirkNL->text(), QStringLiteral("4"));
            QCOMPARE(zirk->Ed_CF_ZirkDiff->text(), QStringLiteral("3"));
            zirk->Ed_CF_ZirkSperr->setText(QStringLiteral("0"));
            zirk->BitBtn1->click();
        });
        QCOMPARE(zirk->Edit(ZirkRecord::Compact(compact)), 1);
        QCOMPARE(env.messages.texts(), QStringList());
        // Only the lower half of the record changes: 2,35 is stored as 0x0017 = 23 tenths. The
        // Compact's edit in between left no trace here.
        CompareImage(comfort, comfortBefore, {{1028, QByteArray::fromHex("0017")}});
        std::vector<uint8_t> compactExpected = compactBefore;
        // The second byte of the record, which Ed_CF_ZirkSperr edits; its 10 becomes 0.
        compactExpected[ZirkRecord::kCompactOffset + 1] = 0;
        QVERIFY(bytes == compactExpected);

        ComfortDialogLines lines(dialogs());
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        lines.WriteLines(Slot::Circulation, file, versions);
        // The last edit was the Compact's, yet the line carries the Comfort's 5 and 20, and the
        // difference as stored, 2,3, not as typed.
        QCOMPARE(file.bytes().split('\n').at(2), QByteArray("AnlZirk= 5;20;2,3\r"));
        zirk->SetCompactImage(compact);
        // Without a record in the call, ReadCfgLine() uses the one chosen here, so the image must
        // have been set first.
        zirk->SetRecord(TZirkForm::CompactRecord);
        QVERIFY(zirk->ReadCfgLine(QStringLiteral("AnlZirk= 7;1;4,5")));
        // 7, 1 and 0x002d = 45 tenths, packed as in the record above.
        QCOMPARE(int(compact.u32(ZirkRecord::kCompactOffset)), 0x0701002d);
        CompareImage(comfort, comfortBefore, {{1028, QByteArray::fromHex("0017")}});
        // A record that does not lie wholly in its image reads zeros and stores nothing.
        std::vector<uint8_t> small(ZirkRecord::kCompactOffset + 3, 0x11);
        const ZirkRecord cut = ZirkRecord::Compact(SettingsView(small, ByteOrder::Big));
        // The line itself is well formed, so the result is true although nothing is stored. The
        // record passed here takes the place of the one chosen by SetRecord().
        QVERIFY(zirk->ReadCfgLine(QStringLiteral("AnlZirk= 7;1;4,5"), cut));
        QVERIFY(std::all_of(small.begin(), small.end(), [](uint8_t b) { return b == 0x11; }));
    }
};

QTEST_MAIN(TestPlantDialogs)
#include "test_plantdialogs.moc"
