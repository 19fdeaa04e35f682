// The Comfort page's commands against a fake transfer dialog: the
// adaptation to the expansion stage when the page is shown (which jobs run,
// which option buttons show, their caption, what the dialogs are told), the
// serial number's refusals, the ten program buttons, each on its own
// program, and the heating circuit 3 and cascade buttons.
#include "dialogs/clock/clockprogram.h"
#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/kesselform.h"
#include "mainwindow/frageform.h"
#include "fakecomforttransfer.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/sharedstate.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

// AccessRole is a column type in adaptation_data, and Qt Test carries column values by metatype,
// so the enum has to be declared as one before the class uses it.
Q_DECLARE_METATYPE(AccessRole)

namespace {

// The order matters: shownOptions walks this list and the result is compared as an ordered list,
// so the expected lists in the rows must name the buttons in the same sequence.
const QStringList kOptionButtons = {"Btn_HK3",        "Btn_Schwimmbad", "Btn_Pellet",
                                    "Btn_Holzkessel", "Btn_Si_Kas",     "Btn_KelvoKlima"};
// Bits 0 to 23 all set, which covers each single flag the rows use, up to 0x800000.
constexpr uint32_t kEveryOption = 0xFFFFFF;

} // namespace

// Drives a ComfortPage built on a bare widget, with a fake in place of the transfer dialog, and
// checks what reaches the fake's job log, the shared settings image and the dialogs. Each test
// function, and each data row, gets a new state, fake, dialogs and page from init, while the
// message log and the question dialog live as long as the class. Tests either click a button, send
// a show event or call the page's slot directly. Where a modal dialog opens, its handler is armed
// first, because the opening call returns only once the dialog is closed.
class TestComfortCommands : public QObject {
    Q_OBJECT
    TestEnv env;
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<SharedState> state;
    std::unique_ptr<FakeComfortTransfer> fake;
    std::unique_ptr<TKesselForm> kessel;
    std::unique_ptr<TSchaltForm> editor;
    // Held by value and not rebuilt by init, so the same question dialog serves each row of
    // programButtons.
    TFrageForm question; // "Standard" asks first
    std::unique_ptr<ComfortPage> page;

    // Asks for each button's own hidden state after the page has been shown. The tab must contain
    // a button for every name in the list.
    QStringList shownOptions() const {
        QStringList out;
        for (const QString &name : kOptionButtons)
            if (!tab->findChild<QPushButton *>(name)->isHidden())
                out << name;
        return out;
    }

private slots:
    void init() {
        tab = std::make_unique<QWidget>();
        state = std::make_unique<SharedState>();
        // The fake works on the same image and versions that the page is given below, so both
        // sides of a test meet in state.
        fake = std::make_unique<FakeComfortTransfer>(state->ComfortImage, state->Versions);
        kessel = std::make_unique<TKesselForm>();
        kessel->SetShared(*state);
        editor = std::make_unique<TSchaltForm>();
        page = std::make_unique<ComfortPage>(
            tab.get(), ComfortShared{state->ComfortImage, state->Versions, state->ComfortDataValid}, fake.get());
        page->setState(*state);
        // Only the editor and the boiler dialog are handed over here. Tests of the circuit 3 and
        // cascade buttons build their own dialog and call setDialogs again.
        page->setDialogs({.editor = editor.get(), .kessel = kessel.get()});
        // The log outlives a single test, and several tests require it to be empty at their end,
        // so messages from earlier rows or from the setup must go.
        env.messages.clear();
    }
    void cleanup() {
        // The page was given pointers to the tab, the fake and the dialogs, so it is released
        // before them; the state, on which the fake and the dialogs were set up, goes last.
        page.reset();
        editor.reset();
        kessel.reset();
        fake.reset();
        tab.reset();
        state.reset();
    }

    // Each row: the controller, the role, job 7's flags or its failure →
    // the jobs, the option buttons shown, Btn_Si_Kas's caption and the
    // cascade dialog's groups ("SI", "KAS"), the pellet power limits and
    // the boiler type group.
    void adaptation_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<AccessRole>("role");
        // The values streamed into a row must have exactly the column's type, hence the uint casts
        // and the u suffixes in the rows below.
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("answers");
        // Whether job 7 is expected in the log after "find". It differs from "answers": a job that
        // fails has still been asked.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<bool>("power");
        QTest::addColumn<bool>("boilerType");
        const auto I = AccessRole::Installer;
        // The caption expected when no store or cascade flag is known. Both groups of the cascade
        // dialog are then expected, not none.
        const QString unknown = QStringLiteral("? KAS + SI ?");
        // the gate of job 7
        QTest::newRow("I 13319 installer: no job 7")
            << 13319 << false << I << uint(kEveryOption) << true << false << QStringList() << unknown << "SI KAS"
            << false << false;
        // The buttons come from the role here, not from the flags: job 7 is not asked, so the
        // caption stays the unknown one although the fake would report every option.
        QTest::newRow("I 13319 factory: every option")
            << 13319 << false << AccessRole::Factory1 << uint(kEveryOption) << true << false << kOptionButtons
            << unknown << "SI KAS" << true << false;
        QTest::newRow("I 13320 installer") << 13320 << false << I << uint(kEveryOption) << true << true
                                           << kOptionButtons << "KAS + SI" << "SI KAS" << false << false;
        // The boiler type group follows the controller generation and not the version number:
        // 11000 shows it as a Comfort II, while the higher 13320 above does not.
        QTest::newRow("II 11000 installer") << 11000 << true << I << uint(kEveryOption) << true << true
                                            << kOptionButtons << "KAS + SI" << "SI KAS" << false << true;
        // each option by either revision of its module
        const struct {
            const char *name;
            // Where a module has two revisions, the second flag is the first moved up by eight
            // bits: 0x200 is bit 9 and 0x20000 is bit 17, and both must show Btn_HK3.
            uint32_t flag;
            const char *button;
        } single[] = {
            {"circuit 3, first revision", 0x200, "Btn_HK3"},     {"circuit 3, second revision", 0x20000, "Btn_HK3"},
            {"pool, first revision", 0x400, "Btn_Schwimmbad"},   {"pool, second revision", 0x40000, "Btn_Schwimmbad"},
            {"pellet stove", 0x800, "Btn_Pellet"},               {"wood boiler, first revision", 0x100, "Btn_Holzkessel"},
            {"wood boiler, second revision", 0x10000, "Btn_Holzkessel"}, {"cooling", 0x200000, "Btn_KelvoKlima"},
        };
        // One flag per row, so exactly one button may appear; a flag tied to a wrong or an
        // additional button fails the list comparison. None of these flags is a store or cascade
        // bit, so the caption stays unknown.
        for (const auto &o : single)
            QTest::addRow("II 20113 %s", o.name) << 20113 << true << I << uint(o.flag) << true << true
                                                 << QStringList{o.button} << unknown << "SI KAS" << false << true;
        // 0x80000 is bit 19, the store alone: the cascade group must be absent.
        QTest::newRow("SI") << 20113 << true << I << 0x80000u << true << true << QStringList{"Btn_Si_Kas"} << "SI"
                            << "SI" << false << true;
        QTest::newRow("KAS, bit 20") << 20113 << true << I << 0x100000u << true << true
                                     << QStringList{"Btn_Si_Kas"} << "KAS" << "KAS" << false << true;
        QTest::newRow("KAS, bit 22") << 20113 << true << I << 0x400000u << true << true
                                     << QStringList{"Btn_Si_Kas"} << "KAS" << "KAS" << false << true;
        // 0x480000 is 0x80000 plus 0x400000. Bit 22 has to combine with the store just as bit 20
        // does.
        QTest::newRow("bits 19 and 22") << 20113 << true << I << 0x480000u << true << true
                                        << QStringList{"Btn_Si_Kas"} << "KAS + SI" << "SI KAS" << false << true;
        // the roles: the level codes see the plant options, nobody else but the first factory code
        const QStringList modules = {"Btn_HK3", "Btn_Schwimmbad", "Btn_Pellet"};
        // Caption and groups do not depend on the role: they are still "KAS + SI" and both groups,
        // although Btn_Si_Kas itself is not among the buttons shown.
        QTest::newRow("no code") << 20113 << true << AccessRole::None << uint(kEveryOption) << true << true << modules
                                 << "KAS + SI" << "SI KAS" << false << true;
        QTest::newRow("diagnostics") << 20113 << true << AccessRole::Diagnostics << uint(kEveryOption) << true << true
                                     << modules << "KAS + SI" << "SI KAS" << false << true;
        QTest::newRow("level 2") << 20113 << true << AccessRole::Level2 << uint(kEveryOption) << true << true
                                 << kOptionButtons << "KAS + SI" << "SI KAS" << false << true;
        QTest::newRow("second factory code") << 20113 << true << AccessRole::Factory2 << uint(kEveryOption) << true
                                             << true << kOptionButtons << "KAS + SI" << "SI KAS" << false << true;
        // With no flag set, all six buttons and the pellet power limits can come only from the
        // role; version 20113 gives an installer no such limits.
        QTest::newRow("first factory code, no options") << 20113 << true << AccessRole::Factory1 << 0u << true << true
                                                        << kOptionButtons << unknown << "SI KAS" << true << true;
        // job 7 fails: no options but the first factory code's
        QTest::newRow("silent, installer") << 20113 << true << I << uint(kEveryOption) << false << true
                                           << QStringList() << unknown << "SI KAS" << false << true;
        QTest::newRow("silent, factory") << 20113 << true << AccessRole::Factory1 << uint(kEveryOption) << false
                                         << true << kOptionButtons << unknown << "SI KAS" << true << true;
        // the pellet power limits by version
        QTest::newRow("II 20201") << 20201 << true << I << 0x800u << true << true << QStringList{"Btn_Pellet"}
                                  << unknown << "SI KAS" << false << true;
        // Together with the row above this pins the boundary: the same flag and role give no power
        // limits at 20201 and give them at 20202.
        QTest::newRow("II 20202") << 20202 << true << I << 0x800u << true << true << QStringList{"Btn_Pellet"}
                                  << unknown << "SI KAS" << true << true;
    }
    void adaptation() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(AccessRole, role);
        QFETCH(uint, flags);
        QFETCH(bool, answers);
        QFETCH(bool, asked);
        QFETCH(QStringList, shown);
        QFETCH(QString, caption);
        QFETCH(QString, groups);
        QFETCH(bool, power);
        QFETCH(bool, boilerType);
        state->Role = role;
        fake->secondGeneration = true;
        // A show before, of a Comfort II with every option, must not stay.
        fake->expansion = kEveryOption;
        // Leaves the page, the options and the boiler dialog in the state of a fully equipped
        // controller, so that a row expecting less fails if the next show merely adds to what was
        // there.
        page->Tab_ComfortShow();
        fake->version = uint16_t(version);
        fake->secondGeneration = comfortII;
        fake->expansion = flags;
        if (!answers)
            fake->failing << QStringLiteral("expansion");
        // Drops the jobs logged by the earlier show; otherwise the exact comparison of names below
        // would see both runs.
        fake->clear();

        tab->show(); // the show event adapts the page
        const QStringList jobs = asked ? QStringList{"find", "expansion"} : QStringList{"find"};
        // Compares order and number too: "find" comes first, each job runs once, and nothing
        // follows.
        QCOMPARE(fake->names(), jobs);
        QCOMPARE(shownOptions(), shown);
        QCOMPARE(page->Btn_Si_Kas->text(), caption);
        const ComfortOptions &o = page->options();
        QStringList g;
        if (o.stratifiedStoreGroup)
            g << "SI";
        if (o.cascadeGroup)
            g << "KAS";
        QCOMPARE(g.join(' '), groups);
        QCOMPARE(o.heatingCircuit3, shown.contains("Btn_HK3")); // the cooling dialog's circuit 3
        QCOMPARE(o.pelletPowerLimits, power);
        // The boiler dialog is never opened here, so isVisible would be false in each row.
        // isVisibleTo tells whether the group would appear if the dialog were shown.
        QCOMPARE(kessel->Grp_Kessel->isVisibleTo(kessel.get()), boilerType);
        QCOMPARE(state->ComfortVersionAtShow, uint16_t(version));
        // A job 7 without an answer must also pass silently, without a message to the user.
        QVERIFY(env.messages.entries().isEmpty());
    }

    // The found version is the one the cascade dialog takes, also when
    // the controller has changed since an earlier show.
    void versionAtShow() {
        fake->version = 20113;
        page->Tab_ComfortShow();
        // Lower than the first version on purpose: keeping the first value or the larger of the
        // two would both fail.
        fake->version = 11000;
        page->Tab_ComfortShow();
        QCOMPARE(state->ComfortVersionAtShow, uint16_t(11000));
    }

    // "Heizkreis 3" shows the circuit's dialog modally on the page's image;
    // its OK stores there.
    void heatingCircuit3Button() {
        THK3Form hk3(fake->bits);
        hk3.SetShared(*state);
        // The whole set of dialogs is passed again, so the editor and the boiler dialog are
        // repeated next to the new one.
        page->setDialogs({.editor = editor.get(), .kessel = kessel.get(), .hk3 = &hk3});
        state->ComfortImage.putU8(1298, 5);
        // Three adjacent 16-bit values in tenths, so 200 stands for 20,0.
        for (auto [at, tenths] : {std::pair{1301, 200}, {1303, 220}, {1305, 150}})
            state->ComfortImage.putU16(at, uint16_t(tenths));
        // Armed before the click because Btn_HK3Click stays in the modal dialog until Btn_Ok
        // closes it.
        whenShown(&hk3, [&] {
            QVERIFY(hk3.isModal());
            QCOMPARE(hk3.CB_CF_BA3->currentIndex(), 5);
            hk3.Ed_CF_HKSoll3->setText(QStringLiteral("23"));
            hk3.Btn_Ok->click();
        });
        page->Btn_HK3Click();
        // The text "23" is stored in tenths: 23 × 10 = 230, in place of the 200 set above.
        QCOMPARE(int(state->ComfortImage.u16(1301)), 230);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // "KAS + SI": the variant from job 7's flags of the last show, never
    // set back by flags of neither variant; the caption and groups of the
    // dialog from that show's adaptation.
    void cascadeButton_data() {
        // "before" is passed to the dialog as flags, not as a variant number, to give it a variant
        // ahead of the show: 0x100000 makes it 1, 0x800000 makes it 2, and 0 leaves a new dialog
        // at 0.
        QTest::addColumn<uint>("before");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("store");
        QTest::addColumn<bool>("cascade");
        QTest::newRow("SI and KAS") << 0u << 0x180000u << true << 1 << "Anlagendaten KAS + SI" << true << true;
        QTest::newRow("SI, variant 2 kept") << 0x800000u << 0x80000u << true << 2 << "Anlagendaten SI" << true << false;
        // Bit 22 is enough for the cascade caption and group but selects no variant, so the 1 from
        // bit 20 before must remain.
        QTest::newRow("KAS by bit 22, variant 1 kept")
            << 0x100000u << 0x400000u << true << 1 << "Anlagendaten KAS" << false << true;
        // 0x900000 holds both variant bits, 20 and 23, and bit 23 wins.
        QTest::newRow("variant 2 over 1") << 0u << 0x900000u << true << 2 << "Anlagendaten KAS" << false << true;
        // The flags prepared here would give variant 2, but they never arrive, so the dialog stays
        // at 0 and shows both groups under the unknown caption.
        QTest::newRow("job 7 fails") << 0u << 0x980000u << false << 0 << "Anlagendaten ? KAS + SI ?" << true << true;
    }
    void cascadeButton() {
        QFETCH(uint, before);
        QFETCH(uint, flags);
        QFETCH(bool, answers);
        QFETCH(int, variant);
        QFETCH(QString, caption);
        QFETCH(bool, store);
        QFETCH(bool, cascade);
        TAnlageSiKasForm dialog;
        dialog.SetShared(*state);
        dialog.SetVariant(before);
        page->setDialogs({.editor = editor.get(), .kessel = kessel.get(), .cascade = &dialog});
        fake->version = 20113;
        fake->secondGeneration = true;
        fake->expansion = flags;
        if (!answers)
            fake->failing << QStringLiteral("expansion");
        page->Tab_ComfortShow();
        // A copy taken after the show and before the button, so the comparison at the end covers
        // just the dialog's opening and its cancelling.
        const ComfortSettings image = state->ComfortImage;
        whenShown(&dialog, [&] {
            QCOMPARE(dialog.windowTitle(), caption);
            QCOMPARE(dialog.gbSchicht->isVisible(), store);
            QCOMPARE(dialog.gbKaskade->isVisible(), cascade);
            dialog.Btn_Cancel->click();
        });
        page->Btn_Si_KasClick();
        QCOMPARE(dialog.variant(), variant);
        QVERIFY(std::equal(image.data(), image.data() + kComfortImageSize, state->ComfortImage.data()));
    }

    // Each row: the three texts → job 8's parameters, or nothing sent.
    void serial_data() {
        // Accepted are 0 to 65535 for the hardware, 0 to 255 for the revision and 0 to 9999999 for
        // the number; the rows take both ends of each range and the first value past it.
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << "300" << "2" << "1234567" << "serial 300 2 1234567";
        QTest::newRow("lower bounds") << "0" << "0" << "0" << "serial 0 0 0";
        QTest::newRow("upper bounds") << "65535" << "255" << "9999999" << "serial 65535 255 9999999";
        QTest::newRow("hardware above") << "65536" << "2" << "1" << "";
        // Cut to eight bits, 300 would turn into 44 and 256 into 0, both acceptable revisions. The
        // rows therefore require that nothing is sent, not merely that a value in range is sent.
        QTest::newRow("revision 300") << "300" << "300" << "1" << "";
        QTest::newRow("revision 256") << "1" << "256" << "1" << "";
        QTest::newRow("number above") << "1" << "1" << "10000000" << "";
        QTest::newRow("minus hardware") << "-1" << "1" << "1" << "";
        QTest::newRow("minus revision") << "1" << "-1" << "1" << "";
        QTest::newRow("minus number") << "1" << "1" << "-1" << "";
        QTest::newRow("letters") << "30a" << "1" << "1" << "";
        QTest::newRow("empty") << "1" << "" << "1" << "";
        QTest::newRow("decimal") << "1" << "1" << "1,5" << "";
    }
    void serial() {
        QFETCH(QString, hardware);
        QFETCH(QString, revision);
        QFETCH(QString, number);
        QFETCH(QString, sent);
        page->Ed_C2_HW->setText(hardware);
        page->Ed_C2_Revision->setText(revision);
        page->Ed_C2_Serial->setText(number);
        page->Button99->click();
        const QStringList jobs = sent.isEmpty() ? QStringList() : QStringList{sent};
        // An accepted entry gives exactly one job, a refused one leaves the log empty; in neither
        // case may a message appear.
        QCOMPARE(fake->names(), jobs);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // Every program button opens the editor on its own 112 bytes, with
    // its caption and its defaults; OK writes the program back.
    void programButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("caption");
        // Index into kDefaultClockPrograms: 0 for hot water, 1 for circulation, 2 to 4 for heating
        // programs 1 to 3, which both circuits share.
        QTest::addColumn<int>("defaults");
        QTest::newRow("hot water 1") << "Btn_CF_WWProg1" << 791 << "Warmwasserprogramm 1" << 0;
        QTest::newRow("hot water 2") << "Btn_CF_WWProg2" << 903 << "Warmwasserprogramm 2" << 0;
        // The programs of a group lie back to back, 112 bytes apart: 44, 156, 268. An offset wrong
        // by one program would thus hit a neighbour, which the check of the surrounding bytes
        // catches.
        QTest::newRow("circuit 1, 1") << "Btn_HK1Prog1" << 44 << "Heizzeitprogramm 1 HK1" << 2;
        QTest::newRow("circuit 1, 2") << "Btn_HK1Prog2" << 156 << "Heizzeitprogramm 2 HK1" << 3;
        QTest::newRow("circuit 1, 3") << "Btn_HK1Prog3" << 268 << "Heizzeitprogramm 3 HK1" << 4;
        QTest::newRow("circuit 2, 1") << "Btn_HK2Prog1" << 434 << "Heizzeitprogramm 1 HK2" << 2;
        QTest::newRow("circuit 2, 2") << "Btn_HK2Prog2" << 546 << "Heizzeitprogramm 2 HK2" << 3;
        QTest::newRow("circuit 2, 3") << "Btn_HK2Prog3" << 658 << "Heizzeitprogramm 3 HK2" << 4;
        QTest::newRow("circulation 1") << "Btn_CF_ZirkProg1" << 1030 << "Zirkulationszeitprogramm 1" << 1;
        QTest::newRow("circulation 2") << "Btn_CF_ZirkProg2" << 1142 << "Zirkulationszeitprogramm 2" << 1;
    }
    void programButtons() {
        QFETCH(QString, button);
        QFETCH(int, offset);
        QFETCH(QString, caption);
        QFETCH(int, defaults);
        uint8_t *image = state->ComfortImage.data();
        // A filler over the whole image, so that any byte changed outside the chosen program
        // stands out later.
        std::memset(image, 0xEE, kComfortImageSize);
        QString title;
        whenShown(editor.get(), [&] {
            title = editor->windowTitle();
            // Nested because Btn_Standard opens the question modally: its answer has to be armed
            // inside the editor's handler, before the click that waits for it.
            whenShown(&question, [&] { question.Btn_Ja->click(); });
            editor->Btn_Standard->click();
            editor->Btn_Close->click();
        });
        tab->findChild<QPushButton *>(button)->click();
        QCOMPARE(title, caption);
        // The editor was filled by "Standard", so the bytes stored must equal the default program
        // for this button; a wrong index fails here even when the offset is right.
        const ClockProgram &expected = kDefaultClockPrograms[defaults].program;
        const QByteArray all(reinterpret_cast<const char *>(image), kComfortImageSize);
        QCOMPARE(all.mid(offset, kClockProgramBytes),
                 QByteArray(reinterpret_cast<const char *>(expected.data()), kClockProgramBytes));
        // Nothing outside the program.
        QCOMPARE(all.left(offset), QByteArray(offset, char(0xEE)));
        // The rest of the image after the program: for offset 1142 it starts at 1142 + 112 = 1254.
        QCOMPARE(all.mid(offset + kClockProgramBytes),
                 QByteArray(kComfortImageSize - offset - kClockProgramBytes, char(0xEE)));
    }
};

QTEST_MAIN(TestComfortCommands)
#include "test_comfortcommands.moc"
