// The boiler and plant-data dialogs as forms: their [KelvoComfort] lines
// through the page's slots as a case table (round trip, older short lines,
// malformed lines, long names, boiler types, the Compact's line), and what
// Edit shows and stores for each firmware.
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/comfortdialoglines.h"
#include "dialogs/comfort/kesselform.h"
#include "mainwindow/config/configfile.h"
#include "plantfixture.h"
#include "platform/numbers.h"
#include "support/bytes.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QtTest>
#include <vector>

using Slot = ComfortConfigLines::Slot;
using Changes = QMap<int, QByteArray>;

namespace {

void plausible(ComfortSettings &c) { PlausiblePlantData(c.view()); }

const QByteArray kNoName("\0              \0", 16);
const QString kStructure = QStringLiteral("Fehler im Aufbau der Konfigurationsdatei");
const QString kHK1 = QStringLiteral("AnlHK1= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;1;1;2;Wohnen");

QByteArray bytesAt(const uint8_t *data, int offset, int count) {
    return QByteArray(reinterpret_cast<const char *>(data + offset), count);
}

} // namespace

class TestPlantDialogs : public QObject {
    Q_OBJECT
    TestEnv env;
    SharedState state;
    ControllerVersions &versions = state.Versions;
    std::unique_ptr<TKesselForm> kessel;
    std::unique_ptr<TAnlageForm> anlage;
    uint8_t comfortBits[16] = {};
    uint8_t compactBits[8] = {};

private slots:
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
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
        std::fill(std::begin(comfortBits), std::end(comfortBits), 0);
        std::fill(std::begin(compactBits), std::end(compactBits), 0);
        comfortBits[0] = 0x40; // hot-water priority HK1
        comfortBits[1] = 0x04; // optimisation HK1
    }
    void cleanup() {
        anlage.reset();
        kessel.reset();
    }

    // Each slot writes the image's lines exactly.
    void written() {
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        ComfortDialogLines lines(kessel.get(), anlage.get());
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        lines.WriteLines(Slot::Boiler, file, versions);
        lines.WriteLines(Slot::PlantCircuits, file, versions);
        const QList<QByteArray> got = file.bytes().split('\n').mid(2);
        QCOMPARE(got.mid(0, 4), (QList<QByteArray>{"AnlKessel= 2,5;10;5;45;85;30;-5,5;2;60\r", "Kessel= 1\r",
                                                   kHK1.toLatin1() + "\r",
                                                   "AnlHK2= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;0;0;1;Bad\r"}));
        // No boiler-type line for a first-generation controller.
        versions.ComfortII = false;
        ConfigWriter first(QStringLiteral("KelvoComfort"));
        lines.WriteLines(Slot::Boiler, first, versions);
        QCOMPARE(first.bytes().split('\n').size(), 4);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // A name from the controller that holds CR LF stays on its line, without them.
    void nameWithLineEndWritten() {
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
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
        const QByteArray bits = QByteArray::fromHex("4004");
        const auto row = [&](const char *name, Slot slot, const QString &line, const Changes &changes,
                             const QByteArray &after = QByteArray::fromHex("4004"), const QStringList &messages = {}) {
            QTest::newRow(name) << int(slot) << line << changes << after << messages;
        };
        row("boiler round trip", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;2;60", {});
        row("storage 0 in the file is image 1", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;0;60",
            {{1288, QByteArray::fromHex("01")}});
        row("storage 1 in the file is image 0", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;1;60",
            {{1288, QByteArray::fromHex("00")}});
        row("7 fields: Zandor and 50 °C", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5",
            {{1288, QByteArray::fromHex("01")}, {1289, QByteArray::fromHex("01f4")}});
        row("8 fields: 50 °C", Slot::Boiler, "AnlKessel= 2,5;10;5;45;85;30;-5,5;3",
            {{1288, QByteArray::fromHex("03")}, {1289, QByteArray::fromHex("01f4")}});
        row("changed values", Slot::Boiler, "AnlKessel= 2,7;12;4,6;47;72,1;30;-5,5;6;70",
            {{1015, QByteArray::fromHex("0019")}, {1022, QByteArray::fromHex("0c")}, {1021, QByteArray::fromHex("2e")},
             {1025, QByteArray::fromHex("2d")}, {1017, QByteArray::fromHex("02d1")}, {1288, QByteArray::fromHex("06")},
             {1289, QByteArray::fromHex("02bc")}});
        row("missing ';'", Slot::Boiler, "AnlKessel= 2,5;10;5", {}, bits, {kStructure});
        row("boiler type 7", Slot::Boiler, "Kessel= 7", {{2099, QByteArray::fromHex("07")}});
        row("boiler type 12 refused", Slot::Boiler, "Kessel= 12", {}, bits, {kStructure});
        row("boiler type not a number", Slot::Boiler, "Kessel= x", {{2099, QByteArray::fromHex("00")}});
        row("HK1 round trip", Slot::PlantCircuits, kHK1, {});
        row("16-character name cut to 11", Slot::PlantCircuits,
            QString(kHK1).replace(QStringLiteral("Wohnen"), QStringLiteral("Wohnzimmer Ost1")),
            {{2051, QByteArray("HK1:Wohnzimmer \0", 16)}});
        row("17 fields: flags, CB_TR and name cleared", Slot::PlantCircuits,
            QStringLiteral("AnlHK1= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1"),
            {{1286, QByteArray::fromHex("00")}, {2051, kNoName}}, QByteArray::fromHex("0000"));
        row("20 fields: flags, but CB_TR only with a name", Slot::PlantCircuits,
            QStringLiteral("AnlHK1= 2;-0,5;120;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;1;0;2"),
            {{1286, QByteArray::fromHex("00")}, {2051, kNoName}}, QByteArray::fromHex("4000"));
        row("HK2 changed", Slot::PlantCircuits,
            QStringLiteral("AnlHK2= 3;1;100;18;10;40;1,3;65;2;5;30;5;20;60;5;2;2;1;1;0;Bad2"),
            {{423, QByteArray::fromHex("001e")}, {433, QByteArray::fromHex("0a")}, {425, QByteArray::fromHex("32")},
             {406, QByteArray::fromHex("0190")}, {405, QByteArray::fromHex("02")}, {1287, QByteArray::fromHex("00")},
             {2067, QByteArray("HK2:Bad2       \0", 16)}},
            QByteArray::fromHex("400d"));
        row("missing ';' in the texts", Slot::PlantCircuits, QStringLiteral("AnlHK2= 3;1;100;18"), {}, bits,
            {kStructure});
        row("a bad entry takes its default", Slot::PlantCircuits,
            QString(kHK1).replace(QStringLiteral("2;-0,5;120;18"), QStringLiteral("2;-0,5;120;51")),
            {{29, QByteArray::fromHex("00c8")}}, bits,
            {QString::fromUtf8("Ungültiger Wert für Heizgrenze")});
        row("another slot's key", Slot::PlantCircuit3, kHK1, {});
    }
    void read() {
        QFETCH(int, slot);
        QFETCH(QString, line);
        QFETCH(Changes, changes);
        QFETCH(QByteArray, bits);
        QFETCH(QStringList, messages);
        ComfortSettings &image = state.ComfortImage;
        plausible(image);
        ComfortDialogLines lines(kessel.get(), anlage.get());
        // What the forms show before: the installation's (a file saved before).
        ConfigWriter before(QStringLiteral("S"));
        lines.WriteLines(Slot(slot), before, versions);
        ComfortSettings expected = image;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            std::memcpy(expected.data() + it.key(), it.value().constData(), size_t(it.value().size()));
        lines.ReadLine(Slot(slot), line, versions);
        QCOMPARE(env.messages.texts(), messages);
        const QString difference = testbytes::FirstDifference(image.data(), expected.data(), image.size());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(bytesAt(comfortBits, 0, 2).toHex(), bits.toHex());
    }

    // A Compact "AnlHK" line carries all 21 fields; only the Compact's own
    // reach its image and bits, nothing reaches the Comfort.
    void compactLine() {
        ComfortSettings &comfort = state.ComfortImage;
        plausible(comfort);
        const ComfortSettings comfortBefore = comfort;
        std::vector<uint8_t> bytes(anlage::kCompactImageSize, 0xAA);
        SettingsView compact(bytes, ByteOrder::Big);
        const QString line = QStringLiteral("AnlHK= 2;-4;200;18;10;30;1,3;65;2;5;30;5;20;60;5;2;1;1;1;2;Name");
        anlage->SetCompactImage(compact);
        QVERIFY(anlage->ReadCfgLine(line, 0, false));
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()), 37).toHex(),
                 QByteArray("aaaaaaaaaaaaaaaaaaaaaaaaaaaa01012c000d14028a321eaaaaaaaa00b400640014c8d8aa"));
        QCOMPARE(std::memcmp(comfort.data(), comfortBefore.data(), size_t(comfort.size())), 0);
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
        image.putU8(kessel::StorageType, kessel::Nolvera);
        const auto edit = [&](int version, bool ii) {
            versions.ComfortVersion = uint16_t(version);
            versions.ComfortII = ii;
            whenShown(kessel.get(), [&] { kessel->Btn_Abbruch->click(); });
            kessel->Edit();
        };
        edit(13101, false);
        QCOMPARE(kessel->RB_Zandor->text(), QStringLiteral("kein Varell"));
        QVERIFY(kessel->RB_Zandor->isChecked());
        QVERIFY(kessel->RB_Nolvera->isHidden() && kessel->RB_PULV->isHidden());
        QVERIFY(kessel->RB_PSI->isHidden());
        QCOMPARE(kessel->Ed_WWMax->text(), QStringLiteral("85"));
        edit(20314, false);
        QCOMPARE(kessel->RB_Zandor->text(), QStringLiteral("Zandor"));
        QVERIFY(kessel->RB_Varell->isChecked());
        QVERIFY(!kessel->RB_PULV->isHidden() && kessel->RB_Nolvera->isHidden());
        QCOMPARE(kessel->Ed_WWMax->text(), QStringLiteral("60"));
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
        anlage->ShowValues(2, true);
        QVERIFY(anlage->CB_Fuehrung->isHidden());
        QVERIFY(anlage->Edt_HK_Prop->isHidden() && anlage->Edt_CP_Abgleich->isHidden());
        QVERIFY(!anlage->Grp_Anlage->isHidden());
        QCOMPARE(anlage->windowTitle(), QStringLiteral("Anlagendaten Heizkreis 3"));
        anlage->ShowValues(0, false);
        QVERIFY(!anlage->CB_Fuehrung->isHidden() && !anlage->Edt_HK_Prop->isHidden());
        QVERIFY(anlage->Grp_Anlage->isHidden() && anlage->CB_WW_Vorrang->isHidden());
        QCOMPARE(anlage->CB_Fuehrung->count(), 3);
        const double scale = anlage->logicalDpiX() / 96.0;
        QCOMPARE(anlage->width(), int(std::lround(440 * scale)));
        QCOMPARE(anlage->Btn_Cancel->x(), int(std::lround(300 * scale)));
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
        comfort.putU16(16, 325); // a device's 32,5 °C foot point
        const ComfortSettings before = comfort;
        std::vector<uint8_t> bytes(anlage::kCompactImageSize, 0);
        SettingsView compact(bytes, ByteOrder::Big);
        anlage->SetCompactImage(compact);
        whenShown(anlage.get(), [&] {
            anlage->Edt_HK_MaxVL->setText(QStringLiteral("60"));
            anlage->Btn_Cancel->click();
        });
        QCOMPARE(anlage->Edit(0, true), 2);
        QCOMPARE(std::memcmp(comfort.data(), before.data(), size_t(comfort.size())), 0);
        whenShown(anlage.get(), [&] {
            QCOMPARE(anlage->Edt_HK_Fuss->text(), QStringLiteral("32,5"));
            anlage->Edt_HK_MaxVL->setText(QStringLiteral("60"));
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
};

QTEST_MAIN(TestPlantDialogs)
#include "test_plantdialogs.moc"
