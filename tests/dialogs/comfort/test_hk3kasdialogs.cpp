// Heating circuit 3 and the cascade as forms: their lines through the
// page's slots (round trips with the clock lines as exact bytes, short,
// unseparated and malformed lines, the excess-heat field, the count "-1",
// the bytes no line carries), the lists' byte to item to byte, the
// plant-data button by role, the count rule of a loaded file, the gates of
// both slots at their boundaries, and the six option dialogs' texts after a
// language switch.
#include "dialogs/clock/clockprogram.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/anlagekkform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/comfortdialoglines.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/kkform.h"
#include "dialogs/comfort/sbform.h"
#include "mainwindow/config/configfile.h"
#include "plantfixture.h"
#include "platform/localizer.h"
#include "platform/numbers.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QGroupBox>
#include <QtTest>

using Slot = ComfortConfigLines::Slot;
using Changes = QMap<int, QByteArray>;

namespace {

const QString kStructure = QStringLiteral("Fehler im Aufbau der Konfigurationsdatei");
// Thirty-one fields. It differs from the line that the data of cascadeData produce in fields 21,
// 30 and 31 alone. Field 14 is the number of generators less one, so 2 stands for three.
const QString kCascade =
    QStringLiteral("AnlSiKas= 45;3;20;30;200;50;60;10;12;5;6;7;5;2;1;0;1;1;1;0;1;70;80;13;14;7;8;1;2;0;1");

// Has to run after PlausiblePlantData, whose 0x40 at 1283 it replaces with 0x49.
void cascadeData(SettingsView v) {
    v.putU8(2102, 45);
    v.putU8(2103, 1);
    v.putU8(2104, 3); // three generators
    v.putU8(2105, 0);
    v.putU8(2106, 1);
    v.putU8(2107, 1);
    v.putU8(2108, 3);
    v.putU8(2109, 5);
    v.putU8(2110, 6);
    v.putU8(2111, 30);
    v.putU8(2112, 10);
    v.putU8(2113, 12);
    v.putU16(2114, 200);
    // Both words hold 200, yet the written line shows one as 20 and the other as 200: just one of
    // them counts in tenths.
    v.putU16(2116, 200);
    v.putU16(2118, 500);
    v.putU16(2120, 600);
    v.putU16(2122, 70);
    v.putU8(2124, 5);
    v.putU8(1283, 0x40 | 0x01 | 0x08);
    // This word and those at 3656 and 3690 appear on no line of the configuration file;
    // cascadeLoadKeepsUnlined checks that loading leaves them alone.
    v.putU16(3654, uint16_t(-200));
    v.putU16(3656, 300);
    v.putU8(3662, 1);
    v.putU8(3663, 7);
    v.putU8(3664, 13);
    v.putU16(3665, 700);
    v.putU8(3676, 2);
    v.putU8(3677, 8);
    v.putU8(3678, 14);
    v.putU16(3679, 800);
    v.putU16(3690, 150);
}

// Also overrides values of PlausiblePlantData, for example the holidays at 1307, and so has to run
// after it.
void circuit3(SettingsView v) {
    v.putU8(1298, 4);
    v.putU16(1301, 205);
    v.putU16(1303, 220);
    v.putU16(1305, 150);
    // Days since 1 January 2000: 7297 is 24 December 2019, and 7310 below is 6 January 2020.
    // hk3Edit types the same two dates.
    v.putU16(1307, 7297);
    v.putU16(1309, 7310);
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < kClockProgramBytes; ++i)
            v.putU8(1340 + 112 * p, uint8_t(i < 56 ? (i * 3 + p) % 97 : i % 4));
}

} // namespace

// Checks two ways into the same image: configuration lines, which pass through the forms by way of
// ComfortDialogLines, and clicks in the open dialogs. Most tests take a copy of the image, act,
// and let CompareImage demand that nothing but the named bytes changed, so an unexpected write
// anywhere fails the row.
class TestHk3KasDialogs : public QObject {
    Q_OBJECT
    TestEnv env;
    SharedState state;
    // An alias into state. It stays valid because init assigns to state and does not replace the
    // object.
    ControllerVersions &versions = state.Versions;
    // Handed to the plant form and the circuit form, which work on this array itself: the tests
    // read the result in bits[10]. It has to outlive both forms.
    uint8_t bits[16] = {};
    std::unique_ptr<TAnlageForm> anlage;
    std::unique_ptr<THK3Form> hk3;
    std::unique_ptr<TAnlageSiKasForm> cascade;

    ComfortDialogs dialogs() const { return {.anlage = anlage.get(), .hk3 = hk3.get(), .cascade = cascade.get()}; }
    // Writes the lines of one slot and returns them without the two pieces ahead of them. The last
    // element is the empty piece behind the final '\n'. Writing also makes the forms show the
    // image, which read relies on.
    QList<QByteArray> written(Slot slot) {
        ComfortDialogLines lines(dialogs());
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        lines.WriteLines(slot, file, versions);
        return file.bytes().split('\n').mid(2);
    }

private slots:
    void initTestCase() {
        platform::SetDecimalSeparator(QLatin1Char(','));
        // The translations for the language switch in english are looked up here.
        platform::Localizer::instance().setDirectory(QStringLiteral(MV_BUILD_DIR));
    }
    void init() {
        env.messages.clear();
        state = SharedState();
        state.Role = AccessRole::Installer;
        versions.ComfortVersion = 20000;
        versions.ComfortII = true;
        std::fill(std::begin(bits), std::end(bits), 0);
        // Set again for each row, since tests clear it through the box.
        bits[10] = 0x04; // excess heat of circuit 3
        // The circuit form takes the pointer of the plant form, so that one is built first;
        // cleanup goes the other way round.
        anlage = std::make_unique<TAnlageForm>(bits, std::span<uint8_t>());
        hk3 = std::make_unique<THK3Form>(bits, anlage.get());
        cascade = std::make_unique<TAnlageSiKasForm>();
        for (PlantDataDialog *d : std::initializer_list<PlantDataDialog *>{anlage.get(), hk3.get(), cascade.get()})
            d->SetShared(state);
        // General data first, then the two functions that overwrite parts of it. The forms already
        // hold the state and pick these values up when they show or write.
        PlausiblePlantData(state.ComfortImage.view());
        circuit3(state.ComfortImage.view());
        cascadeData(state.ComfortImage.view());
    }
    void cleanup() {
        cascade.reset();
        hk3.reset();
        anlage.reset();
    }

    // The image's lines exactly, the clock programs as their bytes.
    void writtenLines() {
        const QList<QByteArray> h = written(Slot::HeatingCircuit3);
        // The circuit's line, three program lines and the empty piece at the end.
        QCOMPARE(h.size(), 5);
        // Temperatures are kept in tenths: 205 is written as 20,5 and 220 as 22, without a
        // trailing ",0". The last 1 is the box, bit 0x04 of bits[10].
        QCOMPARE(h[0], QByteArray("HK3= 4;20,5;22;15;1\r"));
        for (int p = 0; p < 3; ++p) {
            QByteArray expected = "Uhr" + QByteArray::number(p + 1) + "HK3= ";
            const uint8_t *prog = state.ComfortImage.data() + 1340 + 112 * p;
            // A program keeps its 112 bytes as two halves of 56, but the line pairs them: byte 0,
            // byte 56, byte 1, byte 57 and so on, with a comma behind the last number too.
            for (int i = 0; i < 56; ++i)
                expected += QByteArray::number(prog[i]) + "," + QByteArray::number(prog[56 + i]) + ",";
            QCOMPARE(h[p + 1], expected + "\r");
        }
        // Field 14 is 2 for the three generators at 2104.
        QCOMPARE(written(Slot::Cascade),
                 (QList<QByteArray>{"AnlSiKas= 45;3;20;30;200;50;60;10;12;5;6;7;5;2;1;0;1;1;1;0;0;70;80;13;14;7;8;1;2;1;0\r", ""}));
        QVERIFY(env.messages.entries().isEmpty());
    }

    void read_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<int>("bits10");
        QTest::addColumn<QStringList>("messages");
        // The defaults mean "box still set, no message", so a row names just what it expects to
        // change. The slot travels as int, which spares registering the enum with Qt's type
        // system.
        const auto row = [](const char *name, Slot slot, const QString &line, const Changes &changes, int bits10 = 4,
                            const QStringList &messages = {}) {
            QTest::newRow(name) << int(slot) << line << changes << bits10 << messages;
        };
        const Slot H = Slot::HeatingCircuit3;
        row("HK3 round trip", H, "HK3= 4;20,5;22;15;1", {});
        // Mode 17 is 0x11, and 21 °C is 210 = 0x00d2. The 0 in the fifth field clears the box, so
        // bits[10] ends as 0.
        row("HK3 changed, box cleared", H, "HK3= 17;21;23,7;5;0",
            {{1298, QByteArray::fromHex("11")}, {1301, QByteArray::fromHex("00d200eb0032")}}, 0);
        // The fifth field is optional. Missing, empty or unreadable, it leaves the box alone, and
        // the other four are stored without a message.
        row("HK3 four fields leave the box", H, "HK3= 2;20,5;22;15", {{1298, QByteArray::fromHex("02")}});
        row("HK3 fifth field empty leaves the box", H, "HK3= 2;20,5;22;15;", {{1298, QByteArray::fromHex("02")}});
        row("HK3 fifth field other leaves the box", H, "HK3= 2;20,5;22;15;x", {{1298, QByteArray::fromHex("02")}});
        row("HK3 without ';' silent", H, "HK3= 2", {});
        row("HK3 three fields malformed", H, "HK3= 2;20;22", {}, 4, {kStructure});
        // The modes run from 0 to 17. 18 selects nothing, so the 4 in the image stays, and no
        // message appears.
        row("HK3 mode beyond the list keeps its byte", H, "HK3= 18;20,5;22;15;1", {});
        // The refused 4 is replaced by 15, which the image already holds as 150. That is why a
        // message is expected but no changed byte.
        row("HK3 set-back 4 takes 15", H, "HK3= 4;20,5;22;4;1", {}, 4,
            {QString::fromUtf8("Ungültiger Wert für Absenktemperatur HK3")});
        // The pairs are split up again: 56 ones from 1452 = 1340 + 112, then 56 twos.
        row("HK3 programs", H, "Uhr2HK3= " + QString("1,2,").repeated(56),
            {{1452, QByteArray(56, '\1') + QByteArray(56, '\2')}});
        // The complete pair 5,1 is stored at 1564 and 56 bytes further on at 1620. The 6 has no
        // partner; it brings the message and is not stored.
        row("HK3 program short", H, "Uhr3HK3= 5,1,6", {{1564, QByteArray::fromHex("05")}, {1620, QByteArray::fromHex("01")}},
            4, {kStructure});
        // In the cascade rows byte 1283 goes from 0x49 to 0x53: bit 0x08 falls, while 0x02 and
        // 0x10 rise.
        const Slot C = Slot::Cascade;
        // The second-stage box (field 21) decides the bit it shares with generator 2.
        row("cascade line stored", C, kCascade,
            {{1283, QByteArray::fromHex("53")}, {2103, QByteArray::fromHex("01")}});
        // The byte is the field plus one, so -1 is stored as 0. The values behind it must still be
        // read from their own places.
        row("cascade count -1 keeps the places", C,
            QString(kCascade).replace(";2;1;0;1;1;1;0;1;", ";-1;1;0;1;1;1;0;1;"),
            {{1283, QByteArray::fromHex("53")}, {2104, QByteArray::fromHex("00")}});
        // Numbers that are no item of the type list, here 7, -1, 9 and 5, leave their bytes. The 3
        // in field 29 is an item and is stored as 5 at 3676.
        row("cascade types outside keep their bytes", C,
            QString(kCascade).replace(";2;1;0;1;1;1;0;1;", ";2;1;7;-1;9;1;0;1;").replace(";7;8;1;2;0;1", ";7;8;5;3;0;1"),
            {{1283, QByteArray::fromHex("53")}, {3676, QByteArray::fromHex("05")}});
        // 120 is stored in tenths, 1200 = 0x04b0, while field 22 keeps its 70.
        row("cascade field 23 is generator 4's power", C, QString(kCascade).replace(";70;80;", ";70;120;"),
            {{1283, QByteArray::fromHex("53")}, {2103, QByteArray::fromHex("01")}, {3679, QByteArray::fromHex("04b0")}});
        // Seventeen fields instead of thirty-one: the line is refused as a whole, and no byte
        // changes.
        row("cascade short line", C, "AnlSiKas= 45;3;20;30;200;50;60;10;12;5;6;7;5;2;1;0;1", {}, 4, {kStructure});
    }
    void read() {
        QFETCH(int, slot);
        QFETCH(QString, line);
        QFETCH(Changes, changes);
        QFETCH(int, bits10);
        QFETCH(QStringList, messages);
        ComfortDialogLines lines(dialogs());
        written(Slot(slot)); // the forms show the installation first
        // Copied after the forms have shown the image, so that the comparison covers the reading
        // of the line alone.
        const ComfortSettings before = state.ComfortImage;
        lines.ReadLine(Slot(slot), line, versions);
        QCOMPARE(env.messages.texts(), messages);
        CompareImage(state.ComfortImage, before, changes);
        QCOMPARE(int(bits[10]), bits10);
    }

    // A fresh run: the line leaves 3654, 3656 and 3690, no message.
    void cascadeLoadKeepsUnlined() {
        // An empty image instead of the fixture's data. The marks put at 3654 and 3690 must
        // survive, and 3656 must keep its 0.
        state.ComfortImage = ComfortSettings();
        state.ComfortImage.view().putU16(3654, 0x1234);
        state.ComfortImage.view().putU16(3690, 0xFFFF);
        ComfortDialogLines lines(dialogs());
        lines.ReadLine(Slot::Cascade, kCascade, versions);
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(int(state.ComfortImage.u16(3654)), 0x1234);
        QCOMPARE(int(state.ComfortImage.u16(3656)), 0);
        QCOMPARE(int(state.ComfortImage.u16(3690)), 0xFFFF);
        QCOMPARE(int(state.ComfortImage.u8(2104)), 3);
    }

    // A file of a version below 20201 into a page that last saw one above.
    void loadedCountRule() {
        // The line asks for three generators both times. With the file at 20200 the count becomes
        // 0, and from 20201 on it is stored as 3.
        state.ComfortVersionAtShow = 20201;
        ControllerVersions file{.ComfortVersion = 20200, .ComfortII = true};
        ComfortDialogLines lines(dialogs());
        lines.ReadLine(Slot::Cascade, kCascade, file);
        QCOMPARE(int(state.ComfortImage.u8(2104)), 0);
        file.ComfortVersion = 20201;
        lines.ReadLine(Slot::Cascade, kCascade, file);
        QCOMPARE(int(state.ComfortImage.u8(2104)), 3);
    }

    // Device byte, item shown, byte stored after OK.
    void lists_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("stored");
        const auto row = [](const char *control, int offset, int byte, int shown, int stored) {
            QTest::addRow("%s %d", control, byte) << offset << control << byte << shown << stored;
        };
        // Item n stands for n + 1 generators. 0 selects nothing and stays 0, while a count above 4
        // falls back to the first item and is stored as 1.
        for (auto [b, s, st] : {std::tuple{0, -1, 0}, {1, 0, 1}, {4, 3, 4}, {5, 0, 1}, {255, 0, 1}})
            row("CB_Anzahl_WEZ", 2104, b, s, st);
        // Items 0 to 3 stand for the bytes 0, 1, 2 and 5. A 3 also shows item 3 and is turned into
        // 5 by OK; 4 and 6 fall back to 0.
        for (auto [b, s, st] : {std::tuple{0, 0, 0}, {2, 2, 2}, {3, 3, 5}, {4, 0, 0}, {5, 3, 5}, {6, 0, 0}})
            row("CB_Kas_Typ_WEZ1", 2105, b, s, st);
        // Three items, equal to their bytes; 3 and 200 lie past the list and become 0.
        for (auto [b, s, st] : {std::tuple{0, 0, 0}, {2, 2, 2}, {3, 0, 0}, {200, 0, 0}})
            row("CB_Ansteuerung_PK", 2103, b, s, st);
    }
    void lists() {
        QFETCH(int, offset);
        QFETCH(QString, control);
        QFETCH(int, byte);
        QFETCH(int, shown);
        QFETCH(int, stored);
        // Set before the dialog opens, since opening it fills the lists from the image.
        state.ComfortImage.view().putU8(offset, uint8_t(byte));
        auto *combo = cascade->findChild<QComboBox *>(control);
        whenShown(cascade.get(), [&] {
            QCOMPARE(combo->currentIndex(), shown);
            cascade->Btn_Ok->click();
        });
        // Edit returns 1 after OK; cascadeHandlers gets 2 after cancelling.
        QCOMPARE(cascade->Edit(), 1);
        QCOMPARE(int(state.ComfortImage.u8(offset)), stored);
    }

    // The circuit's modes: beyond 17 nothing selected, and the byte stays.
    void hk3Modes_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("17") << 17 << 17;
        QTest::newRow("18") << 18 << -1;
        QTest::newRow("255") << 255 << -1;
    }
    void hk3Modes() {
        QFETCH(int, byte);
        QFETCH(int, shown);
        // In front of "::" the name hk3 is looked up as a namespace, so the member of the same
        // name is not in the way.
        state.ComfortImage.view().putU8(hk3::Mode, uint8_t(byte));
        const ComfortSettings before = state.ComfortImage;
        whenShown(hk3.get(), [&] {
            QCOMPARE(hk3->CB_CF_BA3->currentIndex(), shown);
            hk3->Btn_Ok->click();
        });
        QCOMPARE(hk3->exec(), 1);
        // OK on untouched values must leave the whole image alone, also where no mode is selected.
        CompareImage(state.ComfortImage, before, {});
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The plant-data button by role; the excess-heat box by firmware; the
    // holiday dates typed are stored as their day numbers.
    void hk3Edit_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("plantData");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("surplus");
        // The excess-heat box appears from version 11000, with 10999 as the last one without it.
        QTest::newRow("installer 11000") << int(AccessRole::Installer) << true << 11000 << true;
        QTest::newRow("level 2 10999") << int(AccessRole::Level2) << true << 10999 << false;
        QTest::newRow("factory 1") << int(AccessRole::Factory1) << true << 20000 << true;
        QTest::newRow("factory 2") << int(AccessRole::Factory2) << true << 20000 << true;
        QTest::newRow("diagnostics") << int(AccessRole::Diagnostics) << false << 20000 << true;
        QTest::newRow("none") << int(AccessRole::None) << false << 20000 << true;
    }
    void hk3Edit() {
        QFETCH(int, role);
        QFETCH(bool, plantData);
        QFETCH(int, version);
        QFETCH(bool, surplus);
        state.Role = AccessRole(role);
        versions.ComfortVersion = uint16_t(version);
        // Clears the stored start date before the copy is taken, so the date typed below must show
        // up as a change.
        state.ComfortImage.view().putU16(1307, 0);
        const ComfortSettings before = state.ComfortImage;
        whenShown(hk3.get(), [&] {
            QCOMPARE(hk3->Btn_Anlage3->isVisible(), plantData);
            QCOMPARE(hk3->CB_CF_HKUS3->isVisible(), surplus);
            QCOMPARE(hk3->Ed_CF_HKSoll3->text(), QStringLiteral("20,5"));
            hk3->DTP_CF_Start3->setDate(QDate(2019, 12, 24));
            hk3->DTP_CF_Ende3->setDate(QDate(2020, 1, 6));
            // Cleared in all rows, also where the firmware hides the box: bits[10] has to end as 0
            // at version 10999 too.
            hk3->CB_CF_HKUS3->setChecked(false);
            if (plantData) {
                // Nested because the button opens a second modal dialog on top of the first. The
                // callback must be in place before the click below, which waits for that dialog to
                // close.
                whenShown(anlage.get(), [&] {
                    QCOMPARE(anlage->windowTitle(), QStringLiteral("Anlagendaten Heizkreis 3"));
                    anlage->Ed_Anlage_Spreiz->setText(QStringLiteral("12"));
                    anlage->Btn_Ok->click();
                });
                hk3->Btn_Anlage3->click();
            }
            hk3->Btn_Ok->click();
        });
        QCOMPARE(hk3->exec(), 1);
        QCOMPARE(env.messages.texts(), QStringList());
        // 0x1c81 = 7297 and 0x1c8e = 7310, the two dates typed, start first.
        Changes changes{{1307, QByteArray::fromHex("1c811c8e")}};
        // 12 K is stored in tenths: 120 = 0x0078 takes the place of the fixture's 150.
        if (plantData)
            changes[1334] = QByteArray::fromHex("0078");
        CompareImage(state.ComfortImage, before, changes);
        QCOMPARE(int(bits[10]), 0);
    }

    // In variant 2 the count cannot go below three and generators 1..3
    // never show the Modbus boiler; Modbus for generator 1 in variant 0
    // makes all Modbus. The lists act on activation only.
    void cascadeHandlers() {
        // The variant stays 2 after the second call: passing 0 does not take it back.
        cascade->SetVariant(0x800000);
        cascade->SetVariant(0);
        QCOMPARE(cascade->variant(), 2);
        whenShown(cascade.get(), [&] {
            // setCurrentIndex changes the list without emitting activated, which Qt reserves for a
            // choice by the user. The group of generator 3 is still visible at this point; the
            // signal emitted next runs the handler, which puts the index back to 2, three
            // generators.
            cascade->CB_Anzahl_WEZ->setCurrentIndex(0);
            QVERIFY(cascade->gbWEZ3->isVisible());
            emit cascade->CB_Anzahl_WEZ->activated(0);
            QCOMPARE(cascade->CB_Anzahl_WEZ->currentIndex(), 2);
            // Item 3 is the Modbus boiler. In this variant the handler turns it back to item 0.
            cascade->CB_Kas_Typ_WEZ2->setCurrentIndex(3);
            emit cascade->CB_Kas_Typ_WEZ2->activated(3);
            QCOMPARE(cascade->CB_Kas_Typ_WEZ2->currentIndex(), 0);
            cascade->Btn_Cancel->click();
        });
        QCOMPARE(cascade->Edit(), 2);
        // A new form starts in variant 0, where the same choice is allowed and spreads to the
        // other three generators.
        TAnlageSiKasForm fresh;
        fresh.SetShared(state);
        whenShown(&fresh, [&] {
            QCOMPARE(fresh.windowTitle(), QStringLiteral("Anlagendaten KAS + SI"));
            fresh.CB_Kas_Typ_WEZ1->setCurrentIndex(3);
            emit fresh.CB_Kas_Typ_WEZ1->activated(3);
            for (QComboBox *c : {fresh.CB_Kas_Typ_WEZ2, fresh.CB_Kas_Typ_WEZ3, fresh.CB_Kas_Typ_WEZ4})
                QCOMPARE(c->currentIndex(), 3);
            // With the first entry chosen for the base-load boiler, the peak-load list has to move
            // to the second.
            fresh.CB_Grundlastkessel->setCurrentIndex(0);
            emit fresh.CB_Grundlastkessel->activated(0);
            QCOMPARE(fresh.CB_Spitzenlastkessel->currentIndex(), 1);
            fresh.Btn_Ok->click();
        });
        QCOMPARE(fresh.Edit(), 1);
        // Item 3 is stored as 5, here in the type byte of each generator.
        for (int at : sikas::TypeOf)
            QCOMPARE(int(state.ComfortImage.u8(at)), 5);
    }

    // Heating circuit 3's lines travel with the extension area (above 13319
    // or a Comfort II), the cascade's only on a Comfort II from 11504:
    // written and read at each boundary.
    void slotGates_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("travels");
        // Stops before the last field, so the state of the excess-heat box does not matter.
        const QByteArray hk3 = "\nHK3= 4;20,5;22;15;";
        const QString hk3Line = QStringLiteral("HK3= 7;20,5;22;15");
        QTest::newRow("HK3, I 13319") << hk3 << hk3Line << 1298 << 7 << 13319 << false << false;
        QTest::newRow("HK3, I 13320") << hk3 << hk3Line << 1298 << 7 << 13320 << false << true;
        QTest::newRow("HK3, II 10000") << hk3 << hk3Line << 1298 << 7 << 10000 << true << true;
        const QByteArray kas = "\nAnlSiKas= 45;3;";
        QString kasLine = kCascade;
        // 60 instead of the 45 in the image, so a line that was read can be told from one held
        // back.
        kasLine.replace(QStringLiteral("= 45;"), QStringLiteral("= 60;"));
        QTest::newRow("AnlSiKas, II 11503") << kas << kasLine << 2102 << 60 << 11503 << true << false;
        QTest::newRow("AnlSiKas, II 11504") << kas << kasLine << 2102 << 60 << 11504 << true << true;
        // A high version does not help the cascade without Comfort II, whereas circuit 3 travels
        // at 13320 without it.
        QTest::newRow("AnlSiKas, I 20113") << kas << kasLine << 2102 << 60 << 20113 << false << false;
    }
    void slotGates() {
        QFETCH(QByteArray, written);
        QFETCH(QString, line);
        QFETCH(int, offset);
        QFETCH(int, read);
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(bool, travels);
        ComfortDialogLines lines(dialogs());
        QCOMPARE(SectionHolds(written, state.ComfortImage, version, comfortII, lines), travels);
        // Taken before reading: where the gate is shut, the byte must still have this value.
        const int before = state.ComfortImage.u8(offset);
        ReadSectionLine(line, state.ComfortImage, version, comfortII, lines);
        QCOMPARE(int(state.ComfortImage.u8(offset)), travels ? read : before);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The six option dialogs follow a language switch made after they
    // exist, and come back to German.
    void english_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The German texts contain umlauts and are decoded as UTF-8.
        const auto row = [](const char *form, const char *control, const char *german, const char *english) {
            QTest::addRow("%s.%s", form, control) << form << control << QString::fromUtf8(german) << english;
        };
        row("TKKForm", "GB_KK1", "Kühlkreis 1", "Cooling circuit 1");
        row("TKKForm", "Lbl_KKSoll1", "Raumtemperatur Normal :", "Room temperature normal :");
        row("TAnlageKKForm", "Lbl_Fuehrung", "Regelung KK nach :", "Control CC by :");
        row("TSBForm", "Lbl_Komfort_SB", "Erhöht :", "Raised :");
        row("TAnlageSBForm", "Lbl_HK_MaxVL", "Max.Vorlauf :", "Max. flow :");
        row("THK3Form", "CB_CF_HKUS3", "Überschusswärme abführen", "Dissipate surplus heat");
        row("THK3Form", "Lbl_CF_Start3", "Ferienbeginn:", "Holiday start:");
        row("TAnlageSiKasForm", "gbSchicht", "Schichtenspeicher", "Stratified store");
        row("TAnlageSiKasForm", "gbWEZ4", "Wärmeerzeuger 4", "Heat generator 4");
        row("TAnlageSiKasForm", "Lbl_Anzahl_WEZ", "Anzahl Wärmeerzeuger :", "Number of heat generators :");
    }
    void english() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        TAnlageKKForm kkPlant;
        TKKForm kk(&kkPlant);
        TAnlageSBForm sbPlant;
        TSBForm sb(&sbPlant);
        QWidget *dialog = nullptr;
        // The dialogs are told apart by object name, which equals the class name in the row. They
        // all exist before the switch, so they have to change their texts in place.
        for (QWidget *w : std::initializer_list<QWidget *>{&kk, &kkPlant, &sb, &sbPlant, hk3.get(), cascade.get()})
            if (w->objectName() == form)
                dialog = w;
        QVERIFY(dialog);
        QWidget *w = dialog->findChild<QWidget *>(control);
        QVERIFY(w);
        // A group box carries its caption in "title", the labels and the check box in "text".
        const char *property = qobject_cast<QGroupBox *>(w) ? "title" : "text";
        QCOMPARE(w->property(property).toString(), german);
        auto &localizer = platform::Localizer::instance();
        // A failing QCOMPARE leaves the method early; the guard still brings German back for the
        // tests that follow.
        const auto backToGerman = qScopeGuard([&] { localizer.SetLanguage(QStringLiteral("de")); });
        QVERIFY(localizer.SetLanguage(QStringLiteral("en")));
        // Qt posts the language change to the widgets as an event. No event loop runs here, so it
        // is delivered by hand before the texts are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w->property(property).toString(), english);
        QVERIFY(localizer.SetLanguage(QStringLiteral("de")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w->property(property).toString(), german);
    }
};

QTEST_MAIN(TestHk3KasDialogs)
#include "test_hk3kasdialogs.moc"
