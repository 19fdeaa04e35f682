// The update page on a real link form and the Comfort and Compact transfer
// dialogs, over a paced serial line to a simulated interface device and
// controller: the file pickers, every "Down" by link and generation flags,
// the extension rows through the expansion stage, "Get Version", the tab's
// version polling, "Weitere Versionen" from both dialogs with the answers'
// faults, and extension and connection-module downloads into a simulated
// bus of bootloaders.
#include "e2e.h"
#include "firmware/downform.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/linksettings.h"
#include "link/optionform.h"
#include "linkforms.h"
#include "mainwindow/forms.h"
#include "mainwindow/update/updatepage.h"
#include "platform/filedialogs.h"
#include "sim/bootloader.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/firmwarefiles.h"
#include "support/testenv.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(QList<int>)

namespace {

using Fault = sim::ControllerModel::Fault;
using Bus = sim::ControllerModel::BusDevice;

const QString kNoParameters = QStringLiteral("Keine Parameter empfangen");

// The controller answers the requests the interface forwards; the bus of
// bootloaders behind it everything else (the interface commands, the
// masters' pause and resume, the modules' bootloaders).
struct ControllerWithModules : sim::Personality {
    std::shared_ptr<sim::ControllerModel> controller;
    std::shared_ptr<sim::BootloaderBus> bus;
    QList<sim::Reply> onTelegram(const sim::Received &t) override {
        if (t.code() == 10 && t.payload().size() > 1)
            return controller->onTelegram(t);
        return bus->onTelegram(t);
    }
};

// The one-byte interface commands the device received, in order.
QList<int> commands(const sim::Device &dev) {
    QList<int> out;
    for (const sim::Received &t : dev.received())
        if (t.code() == 10 && t.payload().size() == 1)
            out << uint8_t(t.payload()[0]);
    return out;
}

} // namespace

class TestE2eUpdate : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;
    std::unique_ptr<sim::PtyDevice> dev;
    std::shared_ptr<sim::ComfortModel> comfortModel;
    std::shared_ptr<sim::CompactModel> compactModel;
    std::unique_ptr<TKommComfortForm> comfort;
    std::unique_ptr<TKommCompactForm> compact;
    SharedState state;
    std::unique_ptr<QTabWidget> tabs;
    std::unique_ptr<UpdatePage> page;
    struct Started {
        QString file;
        int code;
    };
    QList<Started> started;

    // The page over a paced line to `personality` (a Comfort unless given),
    // the downloads recorded unless `realDownloads`.
    void rig(std::shared_ptr<sim::Personality> personality = {}, bool realDownloads = false) {
        dev = std::make_unique<sim::PtyDevice>();
        dev->setBaudPace(9600);
        comfortModel = std::make_shared<sim::ComfortModel>();
        dev->setPersonality(personality ? personality : comfortModel);
        makeLink(dev->slavePath());
        comfort = std::make_unique<TKommComfortForm>(*com);
        compact = std::make_unique<TKommCompactForm>(*com);
        state = SharedState();
        tabs = std::make_unique<QTabWidget>();
        tab = new QWidget;
        tabs->addTab(new QWidget, QStringLiteral("other"));
        tabs->addTab(tab, QStringLiteral("Softwareupdate"));
        page = std::make_unique<UpdatePage>(tab, state);
        page->SetLink(com.get(), options.get());
        com->router().setVersionDisplay(page.get());
        comfort->SetModuleVersionDisplay(page.get());
        compact->SetModuleVersionDisplay(page.get());
        started.clear();
        if (!realDownloads)
            page->SetDownload([this](const QString &f, int code) {
                started.append({f, code});
                return 0;
            });
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
        QVERIFY(settled(*dev));
        dev->clearRecord();
        env.messages.clear();
    }

    QWidget *tab = nullptr;
    QPushButton *button(const QString &name) { return tab->findChild<QPushButton *>(name); }
    QLabel *label(const QString &name) { return tab->findChild<QLabel *>(name); }
    QList<int> codes() const {
        QList<int> out;
        for (const Started &s : started)
            out << s.code;
        return out;
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // ---- the rows ------------------------------------------------------------------

    // Every "...": the picker preset with the edit and the hex filter; a pick
    // goes into the edit and the stored path, a cancel changes neither.
    void pickFile_data() {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("field");
        const char *rows[][2] = {
            {"BtnKelvoService", "Edt_ServiceFile"}, {"Button4", "Edt_ServiceLANFile"}, {"Button1", "Edt_SolarFile"},
            {"Button7", "Edt_HRGFile"},             {"Button9", "Edt_HRUFile"},        {"Button14", "Edt_FWRFile"},
            {"Button23", "Edt_Ext"},                {"Button28", "Edt_Gateway"},       {"Button37", "Edt_Koppler"},
            {"Button13", "Ed_Solar2File"},          {"Button31", "Ed_Comf2File"},      {"Button6", "Ed_Comp2File"},
            {"Button20", "Ed_LiXLFile"},            {"Button10", "Ed_Frescado2File"},  {"Button33", "Edt_Ext2"},
        };
        for (int i = 0; i < int(std::size(rows)); ++i)
            QTest::newRow(rows[i][0]) << rows[i][0] << rows[i][1] << i;
    }
    void pickFile() {
        QFETCH(QString, pick);
        QFETCH(QString, edit);
        QFETCH(int, field);
        QString LinkSettings::*const fields[] = {
            &LinkSettings::AppService, &LinkSettings::AppServLAN,  &LinkSettings::AppSolar,
            &LinkSettings::AppHeizG,   &LinkSettings::AppHeizU,    &LinkSettings::AppFWR,
            &LinkSettings::AppExt,     &LinkSettings::AppGate,     &LinkSettings::AppKopp,
            &LinkSettings::AppSolar2,  &LinkSettings::AppComfort2, &LinkSettings::AppCompact2,
            &LinkSettings::AppLiXL,    &LinkSettings::AppFrescado2, &LinkSettings::AppExt2,
        };
        rig();
        auto *e = tab->findChild<QLineEdit *>(edit);
        e->setText(QStringLiteral("/old/file.hex"));
        options->Settings.*fields[field] = QStringLiteral("/old/file.hex");
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers = {QString()};
        button(pick)->click();
        QCOMPARE(e->text(), QStringLiteral("/old/file.hex"));
        QCOMPARE(options->Settings.*fields[field], QStringLiteral("/old/file.hex"));
        dialogs.answers = {QStringLiteral("/new/firmware.hex")};
        button(pick)->click();
        QCOMPARE(dialogs.asked, QStringList({QStringLiteral("/old/file.hex|Hex-Files (*.hex)"),
                                             QStringLiteral("/old/file.hex|Hex-Files (*.hex)")}));
        QCOMPARE(e->text(), QStringLiteral("/new/firmware.hex"));
        QCOMPARE(options->Settings.*fields[field], QStringLiteral("/new/firmware.hex"));
        // Stored, not only set: a new settings form reads it back.
        TOptionForm again;
        QCOMPARE(again.Settings.*fields[field], QStringLiteral("/new/firmware.hex"));
        QVERIFY(started.isEmpty());
    }

    // Every "Down" but the extension rows', on a serial and a UDP link
    // (the port the settings hold at the click), with the generation flags.
    void down_data() {
        QTest::addColumn<QString>("down");
        QTest::addColumn<bool>("udp");
        QTest::addColumn<bool>("second"); // Comfort II and Compact II flags
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QList<int>>("sent"); // interface commands around the download
        const QString comfortRefused = QStringLiteral("Es ist kein Comfort I angeschlossen");
        const QString compactRefused = QStringLiteral("Es ist kein Compact I angeschlossen");
        for (const bool udp : {false, true}) {
            const char *link = udp ? "UDP" : "serial";
            QTest::addRow("Service, %s", link) << "BtnKelvoServiceDown" << udp << false << QList<int>{10} << ""
                                               << QList<int>{18, 8};
            QTest::addRow("Service LAN, %s", link) << "BtnKelvoServiceLANDown" << udp << false
                                                   << (udp ? QList<int>{1000} : QList<int>{}) << "" << QList<int>{};
            QTest::addRow("Comfort II, %s", link) << "BtnKelvoComfortIIDown" << udp << true
                                                  << (udp ? QList<int>{1001} : QList<int>{}) << "" << QList<int>{};
            QTest::addRow("Compact II, %s", link) << "BtnKelvoCompactIIDown" << udp << true
                                                  << (udp ? QList<int>{1002} : QList<int>{}) << "" << QList<int>{};
            for (const bool second : {false, true}) {
                const char *gen = second ? "II" : "I";
                QTest::addRow("Comfort, %s, %s known", link, gen)
                    << "BtnKelvoComfortDown" << udp << second << (second ? QList<int>{} : QList<int>{12})
                    << (second ? comfortRefused : QString()) << QList<int>{};
                QTest::addRow("Compact, %s, %s known", link, gen)
                    << "BtnKelvoCompactDown" << udp << second << (second ? QList<int>{} : QList<int>{13})
                    << (second ? compactRefused : QString()) << QList<int>{};
            }
            QTest::addRow("connection module, %s", link) << "Button30" << udp << false << QList<int>{35} << ""
                                                         << QList<int>{9};
            const std::pair<const char *, int> direct[] = {{"Button2", 11},  {"Button16", 20}, {"Button29", 21},
                                                           {"Button38", 38}, {"Button11", 36}, {"Button32", 255}};
            for (const auto &[name, code] : direct)
                QTest::addRow("%s, %s", name, link) << name << udp << true << QList<int>{code} << "" << QList<int>{};
        }
    }
    void down() {
        QFETCH(QString, down);
        QFETCH(bool, udp);
        QFETCH(bool, second);
        QFETCH(QList<int>, codes);
        QFETCH(QString, refusal);
        QFETCH(QList<int>, sent);
        rig();
        const QList<QLineEdit *> edits = tab->findChildren<QLineEdit *>();
        for (QLineEdit *e : edits)
            e->setText(e->objectName() + QStringLiteral(".hex"));
        state.Versions.ComfortII = state.Versions.CompactII = second;
        options->Settings.ComPort = udp ? -1 : 3;
        button(down)->click();
        options->Settings.ComPort = 3;
        QCOMPARE(codes.size(), started.size());
        QCOMPARE(this->codes(), codes);
        // Each row downloads the file of its own edit.
        const QHash<QString, QString> editOf = {
            {"BtnKelvoServiceDown", "Edt_ServiceFile"}, {"BtnKelvoServiceLANDown", "Edt_ServiceLANFile"},
            {"Button2", "Edt_SolarFile"},               {"BtnKelvoComfortDown", "Edt_HRGFile"},
            {"BtnKelvoCompactDown", "Edt_HRUFile"},     {"Button16", "Edt_FWRFile"},
            {"Button29", "Edt_Gateway"},                {"Button38", "Edt_Koppler"},
            {"Button11", "Ed_Solar2File"},              {"BtnKelvoComfortIIDown", "Ed_Comf2File"},
            {"BtnKelvoCompactIIDown", "Ed_Comp2File"},  {"Button30", "Ed_LiXLFile"},
            {"Button32", "Ed_Frescado2File"},
        };
        for (const Started &s : started)
            QCOMPARE(s.file, editOf.value(down) + QStringLiteral(".hex"));
        if (refusal.isEmpty()) {
            QVERIFY(env.messages.entries().isEmpty());
        } else {
            QCOMPARE(env.messages.entries().size(), 1);
            QCOMPARE(env.messages.entries().at(0).text, refusal);
            QCOMPARE(env.messages.entries().at(0).caption, QStringLiteral("Fehler"));
        }
        QVERIFY(settled(*dev));
        QCOMPARE(commands(*dev), sent);
        // Nothing else went out: no request, no refused download's telegram.
        QCOMPARE(dev->receivedCount(), int(sent.size()));
    }

    // The extension rows: the expansion stage asked with its caption, then
    // each module found, in the fixed order, with the row's file.
    void extensionDown_data() {
        QTest::addColumn<QString>("down");
        QTest::addColumn<uint32_t>("flags");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("first series, all four") << "Button27" << 0x4700u << 6 << true << QList<int>{18, 19, 14, 22};
        QTest::newRow("first series, 0x12 and 0x13") << "Button27" << 0x600u << 6 << true << QList<int>{18, 19};
        QTest::newRow("first series, none listed") << "Button27" << 0x8810u << 6 << true << QList<int>{14};
        QTest::newRow("first series, job fails") << "Button27" << 0x4700u << 6 << false << QList<int>{14};
        QTest::newRow("Rev. 2, all four") << "Button34" << 0x78000u << 32 << true << QList<int>{253, 252, 254, 251};
        QTest::newRow("Rev. 2, 0x800000 alone") << "Button34" << 0x800000u << 32 << true << QList<int>{};
        QTest::newRow("Rev. 2, only 0x16") << "Button34" << 0x8000u << 6 << true << QList<int>{251};
        QTest::newRow("Rev. 2, none listed") << "Button34" << 0x4700u << 32 << true << QList<int>{254};
        QTest::newRow("Rev. 2, job fails") << "Button34" << 0x78000u << 32 << false << QList<int>{254};
        // Bits 16 to 23 come only with n > 27: the modules stay unknown.
        QTest::newRow("Rev. 2, answer too short for bits 16-23") << "Button34" << 0x70000u << 27 << true
                                                                 << QList<int>{254};
    }
    void extensionDown() {
        QFETCH(QString, down);
        QFETCH(uint32_t, flags);
        QFETCH(int, n);
        QFETCH(bool, answers);
        QFETCH(QList<int>, codes);
        rig();
        page->Edt_Ext->setText(QStringLiteral("/x/ext.hex"));
        page->Edt_Ext2->setText(QStringLiteral("/x/ext2.hex"));
        comfortModel->setExpansion(flags, n);
        if (!answers)
            comfortModel->setFault({Fault::NoAnswer, {sim::ControllerModel::Expansion}});
        QString caption;
        QTimer poll;
        onceWhen(poll, [&] { return comfort->isVisible(); }, [&] { caption = comfort->Lbl_Job->text(); });
        button(down)->click();
        QCOMPARE(caption, QStringLiteral("Ausbaustufe ermitteln"));
        QCOMPARE(this->codes(), codes);
        for (const Started &s : started)
            QCOMPARE(s.file, down == QLatin1String("Button27") ? QStringLiteral("/x/ext.hex") : QStringLiteral("/x/ext2.hex"));
        QCOMPARE(env.messages.entries().size(), answers ? 0 : 1);
        QCOMPARE(comfortModel->requests().size(), 1);
        QCOMPARE(comfortModel->requests().at(0).function, uint8_t(sim::ControllerModel::Expansion));
    }

    void cleanup() {
        if (com)
            com->router().setVersionDisplay(nullptr);
        page.reset();
        tabs.reset();
        compact.reset();
        comfort.reset();
        dropLink();
        dev.reset();
        UnregisterForms();
    }
};

QTEST_MAIN(TestE2eUpdate)
#include "test_e2e_update.moc"
