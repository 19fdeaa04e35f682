// The cooling-circuit and pool-circuit dialogs as forms: the holidays the
// Comfort page hands the cooling dialog and takes back (OK and
// "Abbrechen"), the mode, TR and control combos from the device's byte to
// the shown item to the stored byte, the plant-data buttons by role, circuit
// 3's group and controls, the twelve program buttons, and the pool's
// [KelvoComfort] lines through the page's slots.
#include "dialogs/clock/clockprogram.h"
#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlagekkform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "dialogs/comfort/comfortdialoglines.h"
#include "dialogs/comfort/kkform.h"
#include "dialogs/comfort/sbform.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/frageform.h"
#include "mainwindow/sharedstate.h"
#include "plantfixture.h"
#include "platform/numbers.h"
#include "support/bytes.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QtTest>
#include <memory>

// Runs the cooling and pool dialogs against an in-memory plant image and compares the bytes they
// leave in it. Before each row, init fills a new state with plausible plant data and hands it to
// four freshly built forms. A test then sets single bytes, shows and stores a dialog or clicks
// through it, and reads the image back. A modal dialog blocks the call that opens it, so its
// callback is registered with whenShown beforehand and has to close the dialog itself. Qt Test
// takes the rows from the method of the same name ending in _data, and cleanup takes the forms
// down after each row.
Q_DECLARE_METATYPE(AccessRole)

using Slot = ComfortConfigLines::Slot;

namespace {

// Copies the bytes, so the result does not follow later changes of the image. The caller has to
// keep offset + count within the image.
QByteArray bytesOf(const ComfortSettings &image, int offset, int count) {
    return QByteArray(reinterpret_cast<const char *>(image.data() + offset), count);
}

// Compared word for word with the messages the test environment recorded, so a new wording in the
// program has to be repeated here.
const QString kStructure = QStringLiteral("Fehler im Aufbau der Konfigurationsdatei");

} // namespace

// Owns the forms that refer to one another by raw pointer: the circuit dialogs open the plant-data
// forms and the shared program editor they were built with.
class TestCoolPool : public QObject {
    Q_OBJECT
    TestEnv env;
    // The tests change this object after SetShared and expect the dialogs to see the change. It
    // therefore has to outlive the forms, and init assigns into it instead of creating another.
    SharedState state;
    std::unique_ptr<TAnlageKKForm> plantKK;
    std::unique_ptr<TSchaltForm> editor;
    std::unique_ptr<TKKForm> kk;
    std::unique_ptr<TAnlageSBForm> plantSB;
    std::unique_ptr<TSBForm> sb;
    TFrageForm question; // "Standard" asks first

    // Pointers not named here stay null. The result is good only until cleanup, because init
    // builds new forms for the next row, so each test asks for it afresh.
    ComfortDialogs dialogs() const { return {.pool = sb.get(), .plantPool = plantSB.get()}; }

private slots:
    // Expected texts such as "72,5" need the comma whatever the locale of the machine.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    void init() {
        state = SharedState();
        state.Role = AccessRole::Installer;
        state.Versions.ComfortVersion = 20113;
        state.Versions.ComfortII = true;
        PlausiblePlantData(state.ComfortImage.view());
        // The plant form and the editor come first, since the constructor of the cooling dialog
        // takes their pointers; the pool dialog follows the same order below.
        plantKK = std::make_unique<TAnlageKKForm>();
        editor = std::make_unique<TSchaltForm>();
        kk = std::make_unique<TKKForm>(plantKK.get(), editor.get());
        plantSB = std::make_unique<TAnlageSBForm>();
        sb = std::make_unique<TSBForm>(plantSB.get(), editor.get());
        // The list type is spelled out because the four pointers have different classes, and a
        // plain braced list could not settle on one element type.
        for (PlantDataDialog *d : std::initializer_list<PlantDataDialog *>{plantKK.get(), kk.get(), plantSB.get(),
                                                                           sb.get()})
            d->SetShared(state);
        // The environment lives through all rows, so messages of the previous row or of building
        // the forms would otherwise count against this one.
        env.messages.clear();
    }
    void cleanup() {
        // Reverse order of construction: a dialog goes before the forms it points to.
        sb.reset();
        plantSB.reset();
        kk.reset();
        editor.reset();
        plantKK.reset();
    }

    // The page's pickers of heating circuits 1 and 2, edited on the page,
    // reach the cooling dialog; what the dialog holds when it closes comes
    // back to the page, and the image holds it big-endian. "Abbrechen"
    // gives the page its own dates back.
    void holidays_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("edited");
        // The end date of circuit 2 expected on the page and in the image after closing. The same
        // edit to 1 September survives OK and is dropped by "Abbrechen", which leaves 20 August.
        QTest::addColumn<QDate>("end2");
        QTest::newRow("OK, unchanged") << "Btn_Ok" << false << QDate(2024, 8, 20);
        QTest::newRow("OK, end of circuit 2 edited") << "Btn_Ok" << true << QDate(2024, 9, 1);
        QTest::newRow("Abbrechen after an edit") << "Btn_Cancel" << true << QDate(2024, 8, 20);
    }
    // Checks three stations: what the dialog shows on opening, what the page shows after it
    // closed, and what the image holds.
    void holidays() {
        QFETCH(QString, button);
        QFETCH(bool, edited);
        QFETCH(QDate, end2);
        QWidget tab;
        bool valid = false;
        ComfortPage page(&tab, ComfortShared{state.ComfortImage, state.Versions, valid, state.ComfortBitsKnown},
                         nullptr);
        page.setState(state);
        page.setDialogs({.cooling = kk.get()});
        // The image's older dates, which the page's edits replace.
        state.ComfortImage.putU16(11, 100);
        // 401 is 11 + 390, the same field in the block of circuit 2. Day number 100 matches none
        // of the dates below, so a dialog filled from the image instead of from the page would
        // show it.
        state.ComfortImage.putU16(401, 100);
        page.DTP_CF_Start1->setDate(QDate(2024, 7, 1));
        page.DTP_CF_Ende1->setDate(QDate(2024, 7, 14));
        page.DTP_CF_Start2->setDate(QDate(2024, 8, 3));
        page.DTP_CF_Ende2->setDate(QDate(2024, 8, 20));
        // Collected while the dialog is open and compared after it closed, because a failing
        // QCOMPARE leaves the function it stands in and would skip the click that closes the
        // dialog.
        QList<QDate> shown;
        whenShown(kk.get(), [&] {
            for (QDateEdit *d : {kk->DTP_CF_Start1, kk->DTP_CF_Ende1, kk->DTP_CF_Start2, kk->DTP_CF_Ende2})
                shown << d->date();
            if (edited)
                kk->DTP_CF_Ende2->setDate(QDate(2024, 9, 1));
            // Found by object name, so the row decides between OK and "Abbrechen".
            kk->findChild<QPushButton *>(button)->click();
        });
        page.Btn_KelvoKlimaClick();
        QCOMPARE(shown, (QList<QDate>{QDate(2024, 7, 1), QDate(2024, 7, 14), QDate(2024, 8, 3), QDate(2024, 8, 20)}));
        QCOMPARE(page.DTP_CF_Start1->date(), QDate(2024, 7, 1));
        QCOMPARE(page.DTP_CF_Ende2->date(), end2);
        // Day number as two bytes, high byte first. Day 0 is 1 January 2000, so 14 July 2024 is
        // 8961 = 0x2301 and gives the bytes 23 01.
        const auto day = [](QDate d) {
            const uint16_t n = ComfortDays(d);
            return QByteArray(1, char(n >> 8)) + QByteArray(1, char(n & 0xFF));
        };
        // Start and end lie next to each other, two bytes each. Circuit 1 is not edited in the
        // dialog and must hold the page's dates in all rows.
        QCOMPARE(bytesOf(state.ComfortImage, 11, 4), day(QDate(2024, 7, 1)) + day(QDate(2024, 7, 14)));
        QCOMPARE(bytesOf(state.ComfortImage, 401, 4), day(QDate(2024, 8, 3)) + day(end2));
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // Each combo from the device's byte to the item shown and the byte OK
    // stores: at both ends of its list, below it and past it.
    void combos_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("stored");
        // Mode bytes 18 to 32 are the items 0 to 14. A byte below the list shows the first item,
        // and storing then replaces it: 17 becomes 18. A byte past the list selects nothing and is
        // left as it is, so 33 stays 33.
        QTest::newRow("cooling mode 17, a heating mode") << "KK" << "CB_CF_BA1" << 2129 << 17 << 0 << 18;
        QTest::newRow("cooling mode Auto1") << "KK" << "CB_CF_BA2" << 2494 << 18 << 0 << 18;
        QTest::newRow("cooling mode Deaktiviert") << "KK" << "CB_CF_BA3" << 2859 << 32 << 14 << 32;
        QTest::newRow("cooling mode 33") << "KK" << "CB_CF_BA1" << 2129 << 33 << -1 << 33;
        QTest::newRow("cooling mode 255") << "KK" << "CB_CF_BA3" << 2859 << 255 << -1 << 255;
        // TR has two items, for the bytes 3 and 4, at offset 6 of each circuit's block: 2129 + 6 =
        // 2135, and 365 more for each further circuit. A 2 is lifted to 3, while a 5 stays.
        QTest::newRow("TR 2") << "AnlKK1" << "CB_TR" << 2135 << 2 << 0 << 3;
        QTest::newRow("TR extern Ökologie") << "AnlKK2" << "CB_TR" << 2500 << 3 << 0 << 3;
        QTest::newRow("TR Kühlung extern Aus") << "AnlKK3" << "CB_TR" << 2865 << 4 << 1 << 4;
        QTest::newRow("TR 5") << "AnlKK1" << "CB_TR" << 2135 << 5 << -1 << 5;
        QTest::newRow("control by room") << "AnlKK2" << "CB_Fuehrung" << 2497 << 1 << 1 << 1;
        QTest::newRow("control 2") << "AnlKK1" << "CB_Fuehrung" << 2132 << 2 << -1 << 2;
        // Here item and byte are equal, 0 to 5, so there is nothing below the list to test.
        QTest::newRow("pool mode Auto1") << "SB" << "CB_CF_BA_SB" << 1690 << 0 << 0 << 0;
        QTest::newRow("pool mode Gesperrt") << "SB" << "CB_CF_BA_SB" << 1690 << 5 << 5 << 5;
        QTest::newRow("pool mode 6") << "SB" << "CB_CF_BA_SB" << 1690 << 6 << -1 << 6;
    }
    // Shows and stores without opening the dialog or touching a control, so a stored byte differs
    // from the device's only where showing it already moved it to another item.
    void combos() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(int, device);
        QFETCH(int, shown);
        QFETCH(int, stored);
        state.ComfortImage.putU8(offset, uint8_t(device));
        // The branches of the conditional need one common type, hence the casts to the base class.
        PlantDataDialog *d = form == QLatin1String("KK") ? static_cast<PlantDataDialog *>(kk.get())
                             : form == QLatin1String("SB") ? static_cast<PlantDataDialog *>(sb.get())
                                                           : plantKK.get();
        // One plant form serves three circuits, and the record, counted from 0, picks the block:
        // "AnlKK3" gives 2, the block at 2859.
        if (form.startsWith(QLatin1String("AnlKK")))
            d->SetRecord(form.back().digitValue() - 1);
        d->ShowValues();
        QCOMPARE(d->findChild<QComboBox *>(control)->currentIndex(), shown);
        d->StoreValues();
        // Widened to int to match the type of the column and to print as a number on failure.
        QCOMPARE(int(state.ComfortImage.u8(offset)), stored);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The mode lists refilled in another language keep their items, none
    // selected too.
    void refilledModes() {
        // 33 selects nothing, 25 is item 25 - 18 = 7, and pool mode 4 is item 4. After the refill
        // these must read as no selection, "h" and "e".
        state.ComfortImage.putU8(2129, 33);
        state.ComfortImage.putU8(2494, 25);
        state.ComfortImage.putU8(1690, 4);
        kk->ShowValues();
        sb->ShowValues();
        const QString texts[15] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"};
        kk->FillModes(texts);
        sb->FillModes(std::span(texts).first(6));
        QCOMPARE(kk->CB_CF_BA1->currentIndex(), -1);
        QCOMPARE(kk->CB_CF_BA2->currentText(), QStringLiteral("h"));
        // Fifteen items show that the refill replaced the old texts and did not append to them.
        QCOMPARE(kk->CB_CF_BA3->count(), 15);
        QCOMPARE(sb->CB_CF_BA_SB->currentText(), QStringLiteral("e"));
    }

    // The plant-data buttons of both circuit dialogs, for every role.
    void plantDataButtons_data() {
        QTest::addColumn<AccessRole>("role");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << AccessRole::None << false;
        QTest::newRow("installer") << AccessRole::Installer << true;
        QTest::newRow("level 2") << AccessRole::Level2 << true;
        QTest::newRow("first factory") << AccessRole::Factory1 << true;
        QTest::newRow("second factory") << AccessRole::Factory2 << true;
        QTest::newRow("diagnostics") << AccessRole::Diagnostics << false;
    }
    // The role is set after the forms got the state, so it has to take effect when the dialog
    // opens.
    void plantDataButtons() {
        QFETCH(AccessRole, role);
        QFETCH(bool, shown);
        state.Role = role;
        for (PlantDataDialog *d : std::initializer_list<PlantDataDialog *>{kk.get(), sb.get()}) {
            whenShown(d, [d] { d->findChild<QPushButton *>(QStringLiteral("Btn_Cancel"))->click(); });
            d->exec();
        }
        // Asked with isHidden because both dialogs are closed by now: isVisible would be false for
        // any child of a closed window, while isHidden tells whether the button itself was hidden.
        for (QPushButton *b : {kk->Btn_Anlage1, kk->Btn_Anlage2, kk->Btn_Anlage3, sb->Btn_Anlage3})
            QCOMPARE(!b->isHidden(), shown);
    }

    // Circuit 3's group decides where the buttons sit and how high the
    // dialog is; its plant data lack the room controls and name the circuit.
    void circuit3() {
        // Without the group of circuit 3, buttons and lower edge move up by the same 176 pixels:
        // 540 to 364 and 571 to 395.
        for (bool third : {true, false}) {
            kk->GB_KK3->setVisible(third);
            whenShown(kk.get(), [this] { kk->Btn_Cancel->click(); });
            kk->exec();
            QCOMPARE(kk->Btn_Ok->y(), third ? 540 : 364);
            QCOMPARE(kk->Btn_Cancel->y(), third ? 540 : 364);
            QCOMPARE(kk->height(), third ? 571 : 395);
        }
        for (int circuit : {0, 1, 2}) {
            QString title;
            bool roomShown = false;
            // Title and visibility are read while the form is open, since closing it makes its
            // controls invisible. roomShown needs all four room controls to be visible.
            whenShown(plantKK.get(), [&] {
                title = plantKK->windowTitle();
                roomShown = plantKK->Edt_KK_Raum->isVisible() && plantKK->CB_Fuehrung->isVisible() &&
                            plantKK->Edt_KK_Prop->isVisible() && plantKK->Edt_KK_Tn->isVisible();
                plantKK->Btn_Cancel->click();
            });
            // The cooling dialog is closed at this point; click() works all the same and returns
            // once the plant form has closed.
            kk->findChild<QPushButton *>(QStringLiteral("Btn_Anlage%1").arg(circuit + 1))->click();
            QCOMPARE(title, QStringLiteral("Anlagendaten Kühlkreis %1 Kelvo Comfort II").arg(circuit + 1));
            QCOMPARE(roomShown, circuit != 2);
        }
    }

    // Every program button opens the editor on its own program with its
    // caption, defaults and kind; OK writes only that program back.
    void programButtons_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("defaults");
        // Programs lie 112 bytes apart within a circuit and circuits 365 apart, so program 3 of
        // circuit 2 starts at 2158 + 365 + 224 = 2747. The three cooling programs have defaults of
        // their own, entries 5 to 7, while the pool's three share entry 0.
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < 3; ++p)
                QTest::addRow("cooling %d, %d", c + 1, p + 1)
                    << "KK" << QStringLiteral("Btn_KK%1Prog%2").arg(c + 1).arg(p + 1) << 2158 + 365 * c + 112 * p
                    << QStringLiteral("Kühlzeitprogramm %1 KK%2").arg(p + 1).arg(c + 1) << 5 + p;
        for (int p = 0; p < 3; ++p)
            QTest::addRow("pool %d", p + 1) << "SB" << QStringLiteral("Btn_HK1Prog%1").arg(p + 1) << 1707 + 112 * p
                                            << QStringLiteral("Zeitprogramm Schwimmbad %1").arg(p + 1) << 0;
    }
    void programButtons() {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(int, offset);
        QFETCH(QString, caption);
        QFETCH(int, defaults);
        uint8_t *image = state.ComfortImage.data();
        // One filler value over the whole image makes a stray write visible wherever it lands.
        std::memset(image, 0xEE, kComfortImageSize);
        QString title;
        whenShown(editor.get(), [&] {
            title = editor->windowTitle();
            // Registered before "Standard" is clicked, because that click waits for the answer to
            // the question. Then the close button stores the defaults.
            whenShown(&question, [&] { question.Btn_Ja->click(); });
            editor->Btn_Standard->click();
            editor->Btn_Close->click();
        });
        QWidget *d = form == QLatin1String("KK") ? static_cast<QWidget *>(kk.get()) : sb.get();
        d->findChild<QPushButton *>(button)->click();
        QCOMPARE(title, caption);
        const ClockProgram &expected = kDefaultClockPrograms[defaults].program;
        // Copied after the editor closed. The three slices compared below, before, within and
        // behind the program, cover the image without a gap.
        const QByteArray all(reinterpret_cast<const char *>(image), kComfortImageSize);
        QCOMPARE(all.mid(offset, kClockProgramBytes),
                 QByteArray(reinterpret_cast<const char *>(expected.data()), kClockProgramBytes));
        QCOMPARE(all.left(offset), QByteArray(offset, char(0xEE)));
        QCOMPARE(all.mid(offset + kClockProgramBytes),
                 QByteArray(kComfortImageSize - offset - kClockProgramBytes, char(0xEE)));
    }

    // The pool's lines written from the image and read back into an image
    // without them, exactly.
    void poolLines() {
        ComfortSettings &image = state.ComfortImage;
        image.putU16(1698, 25); // proportional band 2,5, shown cut
        image.putU16(1696, 725); // maximum flow 72,5
        image.putU8(1284, 0x49); // hot-water priority among other bits
        // Since 112 is no multiple of 97, the programs start with 0, 15 and 30, and a mix-up of
        // two programs would show.
        for (int i = 0; i < 3 * kClockProgramBytes; ++i)
            image.putU8(1707 + i, uint8_t(i % 97));
        ComfortDialogLines lines(dialogs());
        ConfigWriter file(QStringLiteral("KelvoComfort"));
        lines.WriteLines(Slot::Pool, file, state.Versions);
        lines.WriteLines(Slot::PlantPool, file, state.Versions);
        // Drops the two pieces ahead of the first line. Five lines remain, each still ending in
        // '\r', and an empty piece behind the last '\n', hence six.
        const QList<QByteArray> got = file.bytes().split('\n').mid(2);
        QCOMPARE(got.size(), 6);
        QCOMPARE(got[0], QByteArray("SB= 1;26;28\r"));
        QCOMPARE(got[4], QByteArray("AnlSB= 72,5;2;30;5;10;60;3;1\r"));
        QVERIFY(got[1].startsWith("UhrSB1= ") && got[2].startsWith("UhrSB2= ") && got[3].startsWith("UhrSB3= "));
        ConfigWriter programs(QStringLiteral("KelvoComfort"));
        // The expected program lines come from the same writer, so this checks keys, order and
        // offsets, not the number format.
        for (int p = 0; p < 3; ++p)
            programs.WriteCfgClockProgram(QStringLiteral("UhrSB%1").arg(p + 1), image.data() + 1707 + 112 * p);
        QCOMPARE(got.mid(1, 3), programs.bytes().split('\n').mid(2, 3));

        const ComfortSettings written = image;
        // Wipes mode, set points, plant data and programs, so that whatever is there afterwards
        // came from the lines.
        std::memset(image.data() + 1690, 0, 1707 + 3 * kClockProgramBytes - 1690);
        // Takes 0x40 out of 0x49. The last field of the AnlSB line, 1, has to bring it back
        // without touching 0x09.
        image.putU8(1284, 0x09);
        for (const QByteArray &l : got.mid(0, 5)) {
            const QString line = QString::fromLatin1(l.chopped(1));
            lines.ReadLine(line.startsWith(QLatin1String("AnlSB")) ? Slot::PlantPool : Slot::Pool, line,
                           state.Versions);
        }
        QCOMPARE(env.messages.texts(), QStringList());
        // The band comes back cut: the file holds what the dialog showed.
        ComfortSettings expected = written;
        // 25 was written as "2" and is read back as 20, that is 2,0.
        expected.putU16(1698, 20);
        QCOMPARE(testbytes::FirstDifference(image.data(), expected.data(), kComfortImageSize), QString());
    }

    // Lines that are not the pool's, or malformed: a line without ';'
    // silently, a short one with the message; the image keeps its bytes.
    void poolLinesRefused_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("SB without ';'") << "SB= 3" << QString();
        // One ';' is enough to be taken for the pool's line, but the third field is missing.
        // Without any ';', as in the row above, the line is passed over.
        QTest::newRow("SB without the raised set point's ';'") << "SB= 3;25" << kStructure;
        QTest::newRow("AnlSB of seven fields") << "AnlSB= 70;20;30;0;20;100;2" << kStructure;
        QTest::newRow("AnlSB of three fields") << "AnlSB= 70;20;30" << kStructure;
        // The key has to match as a whole; beginning with "SB" is not enough.
        QTest::newRow("another key") << "SBX= 3;25;26" << QString();
        QTest::newRow("a program line short of a comma") << "UhrSB1= 1" << kStructure;
    }
    // Each line goes to both slots, and one message at most may result, so the slot whose key does
    // not match has to stay silent.
    void poolLinesRefused() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        const ComfortSettings before = state.ComfortImage;
        ComfortDialogLines lines(dialogs());
        lines.ReadLine(Slot::Pool, line, state.Versions);
        lines.ReadLine(Slot::PlantPool, line, state.Versions);
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Only the SB and AnlSB lines are held to leaving the image untouched; a program line is
        // checked for its message alone.
        if (!line.startsWith(QLatin1String("Uhr")))
            QCOMPARE(testbytes::FirstDifference(state.ComfortImage.data(), before.data(), kComfortImageSize),
                     QString());
    }

    // The pool's lines travel only with the extension area: above 13319 or
    // on a Comfort II, both ways.
    void poolGate_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("travels");
        QTest::newRow("13319") << 13319 << false << false;
        QTest::newRow("13320") << 13320 << false << true;
        QTest::newRow("Comfort II 10000") << 10000 << true << true;
    }
    void poolGate() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(bool, travels);
        ComfortDialogLines lines(dialogs());
        // The leading '\n' ties the match to the start of a line; "SB= " alone would also be found
        // inside "AnlSB= ".
        QCOMPARE(SectionHolds("\nSB= 1;26;28\r", state.ComfortImage, version, comfortII, lines), travels);
        QCOMPARE(SectionHolds("\nAnlSB= ", state.ComfortImage, version, comfortII, lines), travels);
        // 4 differs from the 2 in the line, so the byte tells whether the line was read or held
        // back.
        state.ComfortImage.putU8(1690, 4);
        ReadSectionLine(QStringLiteral("SB= 2;26;28"), state.ComfortImage, version, comfortII, lines);
        QCOMPARE(int(state.ComfortImage.u8(1690)), travels ? 2 : 4);
    }
};

// Creates the application object that widgets need before the fixture is built. The moc file is
// included below because a class with Q_OBJECT stands in this source file.
QTEST_MAIN(TestCoolPool)
#include "test_coolpool.moc"
