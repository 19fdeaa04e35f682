// The Comfort page's commands end to end against a simulated Comfort II on
// a pseudo-terminal paced at 9600 baud: the show with its expansion stage,
// the clock and serial number telegrams, a controller that does not answer,
// and every plant-data dialog opened by its button, one value changed and
// written by "Alles Setzen".
#include "comfortrig.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/anlageholzform.h"
#include "dialogs/comfort/anlagekkform.h"
#include "dialogs/comfort/anlagepelletform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/kesselform.h"
#include "dialogs/comfort/kkform.h"
#include "dialogs/comfort/pelletform.h"
#include "dialogs/comfort/sbform.h"
#include "dialogs/comfort/zirkform.h"
#include "e2e.h"
#include "platform/pcclock.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/plausiblecomfort.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(AccessRole)

namespace {

using Changes = QMap<int, QByteArray>;
constexpr uint32_t kEveryOption = 0xFFFFFF;
const QStringList kOptionButtons = {"Btn_HK3",        "Btn_Schwimmbad", "Btn_Pellet",
                                    "Btn_Holzkessel", "Btn_Si_Kas",     "Btn_KelvoKlima"};

} // namespace

class TestE2eComfortPage : public QObject, private ComfortOnPty {
    Q_OBJECT
    TestEnv env;
    std::unique_ptr<TKesselForm> kessel;
    std::unique_ptr<TAnlageForm> anlage;
    std::unique_ptr<TZirkForm> zirk;
    std::unique_ptr<TAnlagePelletForm> pelletPlant;
    std::unique_ptr<TPelletForm> pellet;
    std::unique_ptr<TAnlageHolzForm> holz;
    std::unique_ptr<TAnlageKKForm> kkPlant;
    std::unique_ptr<TKKForm> kk;
    std::unique_ptr<TAnlageSBForm> sbPlant;
    std::unique_ptr<TSBForm> sb;
    std::unique_ptr<THK3Form> hk3;
    std::unique_ptr<TAnlageSiKasForm> cascade;

    // A Comfort II 2.1.13 of installation A with every option, its page
    // and dialogs on one state, for `role`.
    void attach(AccessRole role, bool answers = true) {
        auto m = std::make_shared<sim::ComfortModel>();
        m->setMemory(plausible::ComfortImage());
        // A buffer minimum the wood boiler dialog takes (the installation's 0 it refuses on OK).
        m->poke(1291, QByteArray::fromHex("012c"));
        m->setBits(plausible::ComfortBits());
        m->setVersion(2, 2, 1, 13);
        m->setExpansion(kEveryOption, 32);
        m->setAnswersVersion(answers);
        attachTo(std::move(m));
        rig->state.Role = role;
        const std::span<uint8_t> bits(rig->transfer->BitsBlock(), kComfortBitsSize);
        kessel = std::make_unique<TKesselForm>();
        anlage = std::make_unique<TAnlageForm>(bits, std::span<uint8_t>());
        zirk = std::make_unique<TZirkForm>();
        pelletPlant = std::make_unique<TAnlagePelletForm>();
        pellet = std::make_unique<TPelletForm>(pelletPlant.get());
        holz = std::make_unique<TAnlageHolzForm>(bits);
        kkPlant = std::make_unique<TAnlageKKForm>();
        kk = std::make_unique<TKKForm>(kkPlant.get());
        sbPlant = std::make_unique<TAnlageSBForm>();
        sb = std::make_unique<TSBForm>(sbPlant.get());
        hk3 = std::make_unique<THK3Form>(bits, anlage.get());
        cascade = std::make_unique<TAnlageSiKasForm>();
        for (PlantDataDialog *d : std::initializer_list<PlantDataDialog *>{
                 kessel.get(), anlage.get(), zirk.get(), pelletPlant.get(), pellet.get(), holz.get(), kkPlant.get(),
                 kk.get(), sbPlant.get(), sb.get(), hk3.get(), cascade.get()})
            d->SetShared(rig->state);
        rig->page->setState(rig->state);
        rig->page->setDialogs({.plant = anlage.get(),
                               .kessel = kessel.get(),
                               .circulation = zirk.get(),
                               .pellet = pellet.get(),
                               .woodBoiler = holz.get(),
                               .cooling = kk.get(),
                               .pool = sb.get(),
                               .hk3 = hk3.get(),
                               .cascade = cascade.get()});
        env.messages.clear();
    }
    QStringList shownOptions() const {
        QStringList out;
        for (const QString &name : kOptionButtons)
            if (rig->tab->findChild<QPushButton *>(name)->isVisible())
                out << name;
        return out;
    }
    // The controller requests of `function` that reached the controller.
    QList<QByteArray> requestsOf(uint8_t function) const {
        QList<QByteArray> out;
        for (const auto &r : model->requests())
            if (r.function == function)
                out << r.payload;
        return out;
    }
    QByteArray writeAll() {
        rig->page->Btn_ComfortSetAllClick();
        if (!settled(*dev))
            return {};
        return model->memory() + model->bits();
    }
    // The shown page's read all and a write all straight after it: what
    // the controller holds without any change (empty when either failed).
    QByteArray readThenWriteAll() {
        rig->tab->show();
        rig->page->Btn_ComfortGetAllClick();
        return rig->valid ? writeAll() : QByteArray();
    }
    static void ok(PlantDataDialog *d) { d->findChild<QPushButton *>(QStringLiteral("Btn_Ok"))->click(); }
    static QByteArray dayBytes(const QDate &d) {
        const uint16_t n = ComfortDays(d);
        return QByteArray(1, char(n >> 8)) + QByteArray(1, char(n & 0xFF));
    }

private slots:
    void cleanup() {
        platform::SetPcClock({});
        if (rig)
            rig->tab->hide();
        cascade.reset();
        hk3.reset();
        sb.reset();
        sbPlant.reset();
        kk.reset();
        kkPlant.reset();
        holz.reset();
        pellet.reset();
        pelletPlant.reset();
        zirk.reset();
        anlage.reset();
        kessel.reset();
        detach();
    }

    // Shown, the page asks for the version and the expansion stage; a
    // controller that does not answer leaves only the first factory code
    // the options.
    void show_data() {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<AccessRole>("role");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("expansionRequests");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("every option, installer")
            << true << AccessRole::Installer << QStringList() << 1 << kOptionButtons;
        QTest::newRow("every option, no code") << true << AccessRole::None << QStringList() << 1
                                               << QStringList{"Btn_HK3", "Btn_Schwimmbad", "Btn_Pellet"};
        QTest::newRow("silent, installer") << false << AccessRole::Installer
                                           << QStringList{"Kein KelvoComfort gefunden"} << 0 << QStringList();
        QTest::newRow("silent, factory") << false << AccessRole::Factory1
                                         << QStringList{"Kein KelvoComfort gefunden"} << 0 << kOptionButtons;
    }
    void show() {
        QFETCH(bool, answers);
        QFETCH(AccessRole, role);
        QFETCH(QStringList, messages);
        QFETCH(int, expansionRequests);
        QFETCH(QStringList, shown);
        attach(role, answers);
        rig->tab->show();
        QCOMPARE(env.messages.texts(), messages);
        QCOMPARE(requestsOf(sim::ControllerModel::Expansion).size(), expansionRequests);
        QCOMPARE(shownOptions(), shown);
        QCOMPARE(rig->state.ComfortVersionAtShow, uint16_t(answers ? 20113 : 0));
    }

    // Each row: the two texts → job 3's request as the controller gets it
    // (minutes, then days), or the format message and nothing sent.
    void clock_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray uhr = QByteArray::fromHex("1d0c09") + "UHR";
        QTest::newRow("leap day noon") << "29.02.24" << "12:00" << uhr + QByteArray::fromHex("02d02279");
        QTest::newRow("last minute") << "28.02.23" << "23:59" << uhr + QByteArray::fromHex("059f210b");
        QTest::newRow("first day") << "01.01.00" << "00:00" << uhr + QByteArray::fromHex("00000000");
        QTest::newRow("no leap day") << "29.02.23" << "12:00" << QByteArray();
        QTest::newRow("month 13") << "12.13.24" << "12:00" << QByteArray();
        QTest::newRow("hour 24") << "01.01.24" << "24:00" << QByteArray();
        QTest::newRow("time with a dot") << "01.01.24" << "12.00" << QByteArray();
        QTest::newRow("empty") << "" << "" << QByteArray();
    }
    void clock() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QByteArray, sent);
        attach(AccessRole::Installer);
        rig->page->Ed_CF_Date->setText(date);
        rig->page->Ed_CF_Uhr->setText(time);
        rig->page->Btn_SetUhrComfort->click();
        QVERIFY(settled(*dev));
        const QList<QByteArray> clocks = requestsOf(sim::ControllerModel::Clock);
        if (sent.isEmpty()) {
            QCOMPARE(env.messages.texts(), QStringList{
                "Bitte das Jahr im Format 'dd.mm.yy' und die Uhrzeit im Format 'hh:mm' eingeben"});
            QVERIFY(clocks.isEmpty());
        } else {
            QCOMPARE(env.messages.texts().join(" | "), QString());
            QCOMPARE(clocks, QList<QByteArray>{sent});
        }
    }

    // "von PC" on a fixed clock: the edits and the same telegram.
    void clockFromPc() {
        attach(AccessRole::Installer);
        platform::SetPcClock([] { return QDateTime(QDate(2024, 2, 29), QTime(23, 59, 40)); });
        rig->page->Button5->click();
        QVERIFY(settled(*dev));
        QCOMPARE(rig->page->Ed_CF_Date->text(), QStringLiteral("29.02.24"));
        QCOMPARE(rig->page->Ed_CF_Uhr->text(), QStringLiteral("23:59"));
        QCOMPARE(requestsOf(sim::ControllerModel::Clock),
                 QList<QByteArray>{QByteArray::fromHex("1d0c09") + "UHR" + QByteArray::fromHex("059f2279")});
        QCOMPARE(env.messages.texts().join(" | "), QString());
    }

    // Each row: the three texts → job 8's request, or nothing sent and
    // nothing said.
    void serial_data() {
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray set = QByteArray::fromHex("1d0c04") + "SET";
        QTest::newRow("plain") << "300" << "2" << "1234567" << set + QByteArray::fromHex("012c020012d687");
        QTest::newRow("lower bounds") << "0" << "0" << "0" << set + QByteArray::fromHex("00000000000000");
        QTest::newRow("upper bounds") << "65535" << "255" << "9999999" << set + QByteArray::fromHex("ffffff0098967f");
        QTest::newRow("revision 300") << "1" << "300" << "1" << QByteArray();
        QTest::newRow("hardware 65536") << "65536" << "1" << "1" << QByteArray();
        QTest::newRow("number 10000000") << "1" << "1" << "10000000" << QByteArray();
        QTest::newRow("minus sign") << "1" << "-1" << "1" << QByteArray();
        QTest::newRow("letters") << "1" << "1" << "12a" << QByteArray();
    }
    void serial() {
        QFETCH(QString, hardware);
        QFETCH(QString, revision);
        QFETCH(QString, number);
        QFETCH(QByteArray, sent);
        attach(AccessRole::Factory1);
        rig->page->Ed_C2_HW->setText(hardware);
        rig->page->Ed_C2_Revision->setText(revision);
        rig->page->Ed_C2_Serial->setText(number);
        rig->page->Button99->click();
        QVERIFY(settled(*dev));
        const QList<QByteArray> serials = requestsOf(sim::ControllerModel::Serial);
        QCOMPARE(serials, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
        QCOMPARE(env.messages.texts().join(" | "), QString());
    }

    // Every dialog opened by its button on the shown page, one value
    // changed, OK; "Alles Setzen" then changes exactly those bytes of the
    // controller against a write all without the changes.
    void everyDialog() {
        attach(AccessRole::Installer);
        rig->tab->show();
        QCOMPARE(shownOptions(), kOptionButtons);
        rig->page->Btn_ComfortGetAllClick();
        QVERIFY(rig->valid);
        const QByteArray without = writeAll();
        QVERIFY(!without.isEmpty());
        QCOMPARE(env.messages.texts().join(" | "), QString());

        const auto change = [&](QDialog *form, const QString &button, std::function<void()> edit,
                                const char *ok = "Btn_Ok") {
            whenShown(form, [form, edit, ok] {
                edit();
                form->findChild<QPushButton *>(QLatin1String(ok))->click();
            });
            rig->tab->findChild<QPushButton *>(button)->click();
            QCOMPARE(env.messages.texts().join(" | "), QString());
        };
        const auto type = [](QDialog *form, const char *control, const char *text) {
            form->findChild<QLineEdit *>(QLatin1String(control))->setText(QLatin1String(text));
        };
        change(anlage.get(), "Btn_Anlage1", [&] { type(anlage.get(), "Edt_HK_Fuss", "33"); });
        change(kessel.get(), "Btn_SetKessel", [&] { type(kessel.get(), "Ed_CF_KesselMax", "80"); });
        change(zirk.get(), "Btn_SetZirk", [&] { type(zirk.get(), "Ed_CF_ZirkNL", "7"); }, "BitBtn1");
        change(holz.get(), "Btn_Holzkessel", [&] {
            type(holz.get(), "Ed_Holz_MinKessel", "71");
            holz->findChild<QComboBox *>(QStringLiteral("CB_Ansteuerung_PHK"))->setCurrentIndex(2);
        });
        change(pellet.get(), "Btn_Pellet", [&] {
            pellet->CB_BA_Pel->setCurrentIndex(2);
            // Its plant data from its own button, inside.
            whenShown(pelletPlant.get(), [&] {
                type(pelletPlant.get(), "Ed_Pel_MinLZ", "45");
                pelletPlant->findChild<QPushButton *>(QStringLiteral("Btn_Ok"))->click();
            });
            pellet->Btn_AnlagePellet->click();
        });

        const QByteArray with = writeAll();
        QCOMPARE(env.messages.texts().join(" | "), QString());
        const Changes changes = {
            {16, QByteArray::fromHex("014a")},   {1017, QByteArray::fromHex("0320")},
            {1026, QByteArray::fromHex("07")},   {1293, QByteArray::fromHex("02c6")},
            {2043, QByteArray::fromHex("02")},   {2046, QByteArray::fromHex("2d")},
            {3644, QByteArray::fromHex("02")},
        };
        QCOMPARE(UnexpectedBytes(with, without, changes), QString());

        // And the clock and the serial number go out.
        rig->page->Ed_CF_Date->setText(QStringLiteral("29.02.24"));
        rig->page->Ed_CF_Uhr->setText(QStringLiteral("12:00"));
        rig->page->Btn_SetUhrComfort->click();
        rig->page->Ed_C2_HW->setText(QStringLiteral("300"));
        rig->page->Ed_C2_Revision->setText(QStringLiteral("2"));
        rig->page->Ed_C2_Serial->setText(QStringLiteral("1234567"));
        rig->page->Button99->click();
        QVERIFY(settled(*dev));
        QVERIFY(model->lastClock() && model->lastClock()->days == 8825 && model->lastClock()->minutes == 720);
        QVERIFY(model->lastSerial() && model->lastSerial()->hardware == 300 && model->lastSerial()->revision == 2 &&
                model->lastSerial()->serial == 1234567);
        QCOMPARE(env.messages.texts().join(" | "), QString());
    }

    // A pump signal outside the dialog's list at 3644: "Alles Setzen"
    // sends it back as the controller had it; the dialog shows 0, and its
    // OK stores what it showed.
    void pumpSignalOutsideTheList_data() {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("dialog not opened") << false << QByteArray::fromHex("ff");
        QTest::newRow("dialog opened, OK") << true << QByteArray::fromHex("00");
    }
    void pumpSignalOutsideTheList() {
        QFETCH(bool, opened);
        QFETCH(QByteArray, stored);
        attach(AccessRole::Installer);
        model->poke(3644, QByteArray::fromHex("ff"));
        rig->tab->show();
        rig->page->Btn_ComfortGetAllClick();
        QVERIFY(rig->valid);
        if (opened) {
            whenShown(holz.get(), [&] {
                QCOMPARE(holz->findChild<QComboBox *>(QStringLiteral("CB_Ansteuerung_PHK"))->currentIndex(), 0);
                holz->findChild<QPushButton *>(QStringLiteral("Btn_Ok"))->click();
            });
            rig->page->Btn_Holzkessel->click();
        }
        QVERIFY(!writeAll().isEmpty());
        QCOMPARE(env.messages.texts().join(" | "), QString());
        QCOMPARE(model->memory().mid(3644, 1), stored);
    }

    // The cooling and pool dialogs by their buttons on a controller whose
    // blocks hold tenths that are not whole degrees and bytes outside their
    // lists: a few values changed and a holiday edited on the page, every
    // dialog and plant-data dialog closed with OK; "Alles Setzen" changes
    // exactly those bytes, the rest as the controller had it.
    void coolingAndPool() {
        attach(AccessRole::Installer);
        model->presetCoolingPoolFaults();
        const QByteArray without = readThenWriteAll();
        QVERIFY(!without.isEmpty());

        const QDate end1(2026, 1, 10);
        rig->page->DTP_CF_Ende1->setDate(end1);
        whenShown(kk.get(), [&] {
            QVERIFY(kk->GB_KK3->isVisible());
            QCOMPARE(kk->DTP_CF_Ende1->date(), end1);
            QCOMPARE(kk->CB_CF_BA2->currentIndex(), -1);
            kk->CB_CF_BA1->setCurrentIndex(3);
            kk->Ed_CF_KKSoll2->setText(QStringLiteral("24"));
            for (int circuit = 1; circuit <= 3; ++circuit) {
                whenShown(kkPlant.get(), [&, circuit] {
                    if (circuit == 3)
                        kkPlant->Edt_KK_Fuss->setText(QStringLiteral("20"));
                    ok(kkPlant.get());
                });
                kk->findChild<QPushButton *>(QStringLiteral("Btn_Anlage%1").arg(circuit))->click();
            }
            ok(kk.get());
        });
        rig->page->Btn_KelvoKlima->click();
        QCOMPARE(rig->page->DTP_CF_Ende1->date(), end1);
        whenShown(sb.get(), [&] {
            QCOMPARE(sb->CB_CF_BA_SB->currentIndex(), -1);
            sb->Ed_CF_Komfort_SB->setText(QStringLiteral("27,8"));
            whenShown(sbPlant.get(), [&] {
                sbPlant->CB_WW_Vorrang->setChecked(true);
                ok(sbPlant.get());
            });
            sb->Btn_Anlage3->click();
            ok(sb.get());
        });
        rig->page->Btn_Schwimmbad->click();
        QCOMPARE(env.messages.texts().join(" | "), QString());

        const QByteArray with = writeAll();
        QCOMPARE(env.messages.texts().join(" | "), QString());
        const Changes changes = {
            {13, dayBytes(end1)},
            {1284, QByteArray(1, char(uint8_t(without[1284]) | 0x40))},
            {1694, QByteArray::fromHex("0113")},
            {2129, QByteArray::fromHex("15")},
            {2505, QByteArray::fromHex("00f0")},
            {2876, QByteArray::fromHex("00c8")},
        };
        QCOMPARE(UnexpectedBytes(with, without, changes), QString());
        // The presets as the controller had them.
        QCOMPARE(with.mid(2136, 2).toHex(), QByteArray("0019"));
        QCOMPARE(with.mid(2494, 1).toHex(), QByteArray("21"));
        QCOMPARE(with.mid(1690, 1).toHex(), QByteArray("06"));
    }

    // Heating circuit 3 and the cascade by their buttons on a controller
    // whose circuit 3 mode is past its list, whose count is 0 and whose
    // fourth generator is a Modbus boiler: circuit 3's holiday changed in
    // the cooling dialog shows in heating circuit 3's dialog; a few values
    // changed there, in its plant data and in the cascade, every dialog
    // closed with OK; "Alles Setzen" changes exactly those bytes.
    void heatingCircuit3AndCascade() {
        attach(AccessRole::Installer);
        model->presetHeatingCircuit3CascadeFaults();
        const QByteArray without = readThenWriteAll();
        QVERIFY(!without.isEmpty());

        const QDate start3(2026, 10, 26), end3(2026, 11, 1);
        whenShown(kk.get(), [&] {
            kk->DTP_CF_Start3->setDate(start3);
            kk->DTP_CF_Ende3->setDate(end3);
            ok(kk.get());
        });
        rig->page->Btn_KelvoKlima->click();
        whenShown(hk3.get(), [&] {
            QCOMPARE(hk3->DTP_CF_Start3->date(), start3);
            QCOMPARE(hk3->DTP_CF_Ende3->date(), end3);
            QCOMPARE(hk3->CB_CF_BA3->currentIndex(), -1);
            hk3->Ed_CF_HKSoll3->setText(QStringLiteral("21"));
            whenShown(anlage.get(), [&] {
                QCOMPARE(anlage->windowTitle(), QStringLiteral("Anlagendaten Heizkreis 3"));
                anlage->Edt_HK_Fuss->setText(QStringLiteral("32"));
                ok(anlage.get());
            });
            hk3->Btn_Anlage3->click();
            ok(hk3.get());
        });
        rig->page->Btn_HK3->click();
        QCOMPARE(env.messages.texts().join(" | "), QString());
        whenShown(cascade.get(), [&] {
            QCOMPARE(cascade->windowTitle(), QStringLiteral("Anlagendaten KAS + SI"));
            QVERIFY(cascade->gbSchicht->isVisible() && cascade->gbKaskade->isVisible());
            QCOMPARE(cascade->CB_Anzahl_WEZ->currentIndex(), -1);
            QVERIFY(!cascade->gbWEZ1->isVisible());
            cascade->Ed_Si_MinDrehzahlPSL->setText(QStringLiteral("65"));
            cascade->Ed_Kas_Einschaltverz->setText(QStringLiteral("7"));
            ok(cascade.get());
        });
        rig->page->Btn_Si_Kas->click();
        QCOMPARE(cascade->variant(), 2);
        QCOMPARE(env.messages.texts().join(" | "), QString());

        const QByteArray with = writeAll();
        QCOMPARE(env.messages.texts().join(" | "), QString());
        const Changes changes = {
            {1301, QByteArray::fromHex("00d2")}, {1307, dayBytes(start3) + dayBytes(end3)},
            {1312, QByteArray::fromHex("0140")}, {2102, QByteArray::fromHex("41")},
            {2108, QByteArray::fromHex("07")},
        };
        QCOMPARE(UnexpectedBytes(with, without, changes), QString());
        // The presets as the controller had them.
        QCOMPARE(with.mid(1298, 1).toHex(), QByteArray("14"));
        QCOMPARE(with.mid(2104, 1).toHex(), QByteArray("00"));
        QCOMPARE(with.mid(3676, 1).toHex(), QByteArray("05"));
    }

    // A file saved from one controller, loaded into a fresh run against
    // another whose cooling blocks and 3224..3643 differ: "Alles Setzen"
    // leaves those as the second controller has them (they are not in the
    // file; the run reads them before their blocks go out).
    void fileIntoFreshRun() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("comfort.cfg"));
        attach(AccessRole::Installer);
        rig->tab->show();
        rig->page->Btn_ComfortGetAllClick();
        QVERIFY(rig->valid);
        rig->page->SaveComfortFile(file);
        cleanup();

        attach(AccessRole::Installer);
        QByteArray pattern(plausible::kComfortImageBytes, '\0');
        for (int i = 0; i < pattern.size(); ++i)
            pattern[i] = char(sim::ControllerModel::patternByte(i, 3));
        QByteArray other = plausible::ComfortImage(pattern);
        other.replace(2129, 3644 - 2129, pattern.mid(2129, 3644 - 2129));
        model->setMemory(other);
        rig->tab->show();
        rig->page->LoadComfortFile(file);
        QVERIFY(rig->valid);
        QVERIFY(!writeAll().isEmpty());
        QCOMPARE(env.messages.texts().join(" | "), QString());
        QCOMPARE(model->memory().mid(2129, 3644 - 2129).toHex(), other.mid(2129, 3644 - 2129).toHex());
    }
};

QTEST_MAIN(TestE2eComfortPage)
#include "test_e2e_comfortpage.moc"
