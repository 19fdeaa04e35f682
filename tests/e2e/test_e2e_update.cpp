// The update page on a real link form and the Comfort and Compact transfer
// dialogs, over a paced serial line to a simulated interface device and
// controller: the file pickers, every "Down" by link and generation flags,
// the extension rows through the expansion stage, "Get Version" with its
// answer's faults and the versions passed on while its bus monitor mode
// runs, the tab's version polling, "Weitere Versionen" from both dialogs
// with the answers' faults, and extension and connection-module downloads
// into a simulated bus of bootloaders; the port lost in each.
#include "e2e.h"
#include "firmware/downform.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/exchange/kommfrischform.h"
#include "link/interfacecommands.h"
#include "link/linksettings.h"
#include "link/optionform.h"
#include "linkforms.h"
#include "mainwindow/forms.h"
#include "mainwindow/update/updatepage.h"
#include "platform/filedialogs.h"
#include "sim/bootloader.h"
#include "sim/controllerbus.h"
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

// The one message expected when the expansion stage could not be read, whether the answer is
// missing, late, from the other controller or cut off by a lost port.
const QString kNoParameters = QStringLiteral("Keine Parameter empfangen");
// A fault row's adapter pulled out while the run waits for its answer.
constexpr int kPortLost = -1;

// The one-byte interface commands the device received, in order.
QList<int> commands(const sim::Device &dev) {
    // Telegrams with another code or a longer payload are left out, so a test that must exclude
    // them also compares receivedCount(). The cast to uint8_t keeps bytes above 127 from coming
    // out negative.
    QList<int> out;
    for (const sim::Received &t : dev.received())
        if (t.code() == 10 && t.payload().size() == 1)
            out << uint8_t(t.payload()[0]);
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so a row starts with new models and
// builds its own device, link, dialogs and page through rig(). The models exist before rig(),
// which lets a row set payloads, delays and faults before the link opens.
class TestE2eUpdate : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    // Holds the firmware files the download tests write; it lives as long as the test object and
    // removes its contents at the end.
    QTemporaryDir dir;
    std::unique_ptr<sim::PtyDevice> dev;
    std::shared_ptr<sim::ComfortModel> comfortModel;
    std::shared_ptr<sim::CompactModel> compactModel;
    std::unique_ptr<TKommComfortForm> comfort;
    std::unique_ptr<TKommCompactForm> compact;
    std::unique_ptr<TKommFrischForm> fresh;
    // Shared with the page: tests set the version flags here before a click and read back the
    // countdown that the page writes.
    SharedState state;
    std::unique_ptr<QTabWidget> tabs;
    std::unique_ptr<UpdatePage> page;
    // One call of the download replacement: the file and the code the page asked for.
    struct Started {
        QString file;
        int code;
    };
    QList<Started> started;

    // The page over a paced line to `personality` (a Comfort unless given),
    // the downloads recorded unless `realDownloads`.
    void rig(std::shared_ptr<sim::Personality> personality = {}, bool realDownloads = false) {
        // The device comes first because makeLink() needs the path of its slave end; the dialogs
        // follow because they are built on com.
        dev = std::make_unique<sim::PtyDevice>();
        dev->setBaudPace(9600);
        // Without an argument the line ends in comfortModel, the same object a test has already
        // prepared or will query later.
        dev->setPersonality(personality ? personality : comfortModel);
        makeLink(dev->slavePath());
        comfort = std::make_unique<TKommComfortForm>(*com);
        compact = std::make_unique<TKommCompactForm>(*com);
        fresh = std::make_unique<TKommFrischForm>(*com);
        // Reset before the page is built on it, so no version flag or countdown of an earlier row
        // is seen.
        state = SharedState();
        tabs = std::make_unique<QTabWidget>();
        // addTab() below hands this widget to tabs, which deletes it. The pointer is therefore
        // good only until cleanup() resets tabs.
        tab = new QWidget;
        // Takes index 0 and so is the current tab at first; the update tab counts as shown only
        // once a test switches to index 1.
        tabs->addTab(new QWidget, QStringLiteral("other"));
        tabs->addTab(tab, QStringLiteral("Softwareupdate"));
        page = std::make_unique<UpdatePage>(tab, state);
        page->SetLink(com.get(), options.get());
        com->router().setVersionDisplay(page.get());
        // All three dialogs report module versions to the same page, so its labels can be checked
        // whichever dialog did the asking.
        comfort->SetModuleVersionDisplay(page.get());
        compact->SetModuleVersionDisplay(page.get());
        fresh->SetModuleVersionDisplay(page.get());
        started.clear();
        // The replacement notes the call and returns 0 without sending anything, so what the
        // device receives comes from the page alone. With realDownloads the page keeps its own
        // download.
        if (!realDownloads)
            page->SetDownload([this](const QString &f, int code) {
                started.append({f, code});
                return 0;
            });
        // Without a link no later check would mean anything, so the whole program is stopped
        // instead of one row failing.
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
        QVERIFY(settled(*dev));
        // Drops what opening the link sent, and the next line drops its messages, so the tests can
        // count telegrams and messages from zero.
        dev->clearRecord();
        env.messages.clear();
    }

    // Not owned here; see rig(). The lookups below go through it by object name and give null for
    // a name that does not exist, so the names in the tables must match exactly.
    QWidget *tab = nullptr;
    QPushButton *button(const QString &name) { return tab->findChild<QPushButton *>(name); }
    QLabel *label(const QString &name) { return tab->findChild<QLabel *>(name); }
    // The recorded codes in the order of the calls, ready to compare with a table's list.
    QList<int> codes() const {
        QList<int> out;
        for (const Started &s : started)
            out << s.code;
        return out;
    }

private slots:
    // Dialogs and the tab widget open and close during the tests; closing the last visible window
    // would otherwise make Qt quit the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        // New models for each row, so faults, delays, expansion flags and recorded requests do not
        // carry over to the next.
        comfortModel = std::make_shared<sim::ComfortModel>();
        compactModel = std::make_shared<sim::CompactModel>();
    }

    // ---- the rows ------------------------------------------------------------------

    // Every "...": the picker preset with the edit and the hex filter; a pick
    // goes into the edit and the stored path, a cancel changes neither.
    void pickFile_data() {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("field");
        // The position in this list is the index into fields in pickFile(), so both lists must
        // keep the same order; a row added here needs its setting at the same place there.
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
        // Pointers to members let one test body reach each of the fifteen settings. In
        // Settings.*fields[field] the index binds first, then the member is taken from Settings.
        QString LinkSettings::*const fields[] = {
            &LinkSettings::AppService, &LinkSettings::AppServLAN,  &LinkSettings::AppSolar,
            &LinkSettings::AppHeizG,   &LinkSettings::AppHeizU,    &LinkSettings::AppFWR,
            &LinkSettings::AppExt,     &LinkSettings::AppGate,     &LinkSettings::AppKopp,
            &LinkSettings::AppSolar2,  &LinkSettings::AppComfort2, &LinkSettings::AppCompact2,
            &LinkSettings::AppLiXL,    &LinkSettings::AppFrescado2, &LinkSettings::AppExt2,
        };
        rig();
        auto *e = tab->findChild<QLineEdit *>(edit);
        // Edit and setting start with the same old path, so a cancelled dialog that clears or
        // changes either of them shows up.
        e->setText(QStringLiteral("/old/file.hex"));
        options->Settings.*fields[field] = QStringLiteral("/old/file.hex");
        platform::ScriptedFileDialogs dialogs;
        // A null string is the dialog's answer when the user cancels.
        dialogs.answers = {QString()};
        button(pick)->click();
        QCOMPARE(e->text(), QStringLiteral("/old/file.hex"));
        QCOMPARE(options->Settings.*fields[field], QStringLiteral("/old/file.hex"));
        dialogs.answers = {QStringLiteral("/new/firmware.hex")};
        button(pick)->click();
        // Both calls were preset with the old path: the second shows that the cancel before it
        // left the edit alone.
        QCOMPARE(dialogs.asked, QStringList({QStringLiteral("/old/file.hex|Hex-Files (*.hex)"),
                                             QStringLiteral("/old/file.hex|Hex-Files (*.hex)")}));
        QCOMPARE(e->text(), QStringLiteral("/new/firmware.hex"));
        QCOMPARE(options->Settings.*fields[field], QStringLiteral("/new/firmware.hex"));
        // Stored, not only set: a new settings form reads it back.
        TOptionForm again;
        QCOMPARE(again.Settings.*fields[field], QStringLiteral("/new/firmware.hex"));
        // Choosing a file must not start a download.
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
        // The whole set is built twice; the link's name is part of the row name, so the rows stay
        // distinct.
        for (const bool udp : {false, true}) {
            const char *link = udp ? "UDP" : "serial";
            // The interface's own download sends 18 and 8, the same pair as "Get Version", on
            // either link.
            QTest::addRow("Service, %s", link) << "BtnKelvoServiceDown" << udp << false << QList<int>{10} << ""
                                               << QList<int>{18, 8};
            // The LAN, Comfort II and Compact II downloads need the UDP setting. On a serial link
            // nothing starts, nothing is sent and no message appears.
            QTest::addRow("Service LAN, %s", link) << "BtnKelvoServiceLANDown" << udp << false
                                                   << (udp ? QList<int>{1000} : QList<int>{}) << "" << QList<int>{};
            QTest::addRow("Comfort II, %s", link) << "BtnKelvoComfortIIDown" << udp << true
                                                  << (udp ? QList<int>{1001} : QList<int>{}) << "" << QList<int>{};
            QTest::addRow("Compact II, %s", link) << "BtnKelvoCompactIIDown" << udp << true
                                                  << (udp ? QList<int>{1002} : QList<int>{}) << "" << QList<int>{};
            // These two buttons depend on the generation flag, not on the link: with it set there
            // is no code but a refusal message, without it the download starts.
            for (const bool second : {false, true}) {
                const char *gen = second ? "II" : "I";
                QTest::addRow("Comfort, %s, %s known", link, gen)
                    << "BtnKelvoComfortDown" << udp << second << (second ? QList<int>{} : QList<int>{12})
                    << (second ? comfortRefused : QString()) << QList<int>{};
                QTest::addRow("Compact, %s, %s known", link, gen)
                    << "BtnKelvoCompactDown" << udp << second << (second ? QList<int>{} : QList<int>{13})
                    << (second ? compactRefused : QString()) << QList<int>{};
            }
            // Command 9 goes out with this download; connectionModuleDownload() checks that it
            // comes before the download's own traffic.
            QTest::addRow("connection module, %s", link) << "Button30" << udp << false << QList<int>{35} << ""
                                                         << QList<int>{9};
            // These downloads ignore both link and flags. They run with the second generation set,
            // so a refusal that spread to them would be noticed.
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
        // Each edit gets its own object name as text, so a recorded file names the edit it was
        // read from: Button2 must give "Edt_SolarFile.hex".
        for (QLineEdit *e : edits)
            e->setText(e->objectName() + QStringLiteral(".hex"));
        state.Versions.ComfortII = state.Versions.CompactII = second;
        // Only the setting changes, -1 standing for UDP; the open link stays on the simulated
        // serial line, so the sent commands can still be recorded. The setting goes back to 3
        // right after the click.
        options->Settings.ComPort = udp ? -1 : 3;
        button(down)->click();
        options->Settings.ComPort = 3;
        // Compared first, so a refused download that started anyway fails here, before the loop
        // over started.
        QCOMPARE(codes.size(), started.size());
        // The fetched variable codes hides the method of that name, hence this->.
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
        // Where no download is expected this loop does nothing; the count above has already shown
        // that the list is empty.
        for (const Started &s : started)
            QCOMPARE(s.file, editOf.value(down) + QStringLiteral(".hex"));
        if (refusal.isEmpty()) {
            QVERIFY(env.messages.entries().isEmpty());
        } else {
            QCOMPARE(env.messages.entries().size(), 1);
            QCOMPARE(env.messages.entries().at(0).text, refusal);
            QCOMPARE(env.messages.entries().at(0).caption, QStringLiteral("Fehler"));
        }
        // Commands may still be on the paced line when the click returns, so the record is read
        // only once the traffic has settled.
        QVERIFY(settled(*dev));
        QCOMPARE(commands(*dev), sent);
        // Nothing else went out: no request, no refused download's telegram.
        QCOMPARE(dev->receivedCount(), int(sent.size()));
    }

    // The extension rows: the expansion stage asked with its caption, then
    // each module found, in the fixed order, with the row's file.
    void extensionDown_data() {
        // flags are the bits the controller reports, n the length setting of its answer, and
        // answers whether it replies at all.
        QTest::addColumn<QString>("down");
        QTest::addColumn<uint32_t>("flags");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QList<int>>("codes");
        // 0x4700 sets bits 8, 9, 10 and 14. The row with 0x600, bits 9 and 10, gives 18 and 19, so
        // the expected order does not follow the bit numbers: bit 8 is the lowest here and its
        // module is not the first.
        QTest::newRow("first series, all four") << "Button27" << 0x4700u << 6 << true << QList<int>{18, 19, 14, 22};
        QTest::newRow("first series, 0x12 and 0x13") << "Button27" << 0x600u << 6 << true << QList<int>{18, 19};
        // None of the bits 4, 11 and 15 belongs to this row's modules. The page then falls back to
        // one download with code 14, the same as when the job fails.
        QTest::newRow("first series, none listed") << "Button27" << 0x8810u << 6 << true << QList<int>{14};
        QTest::newRow("first series, job fails") << "Button27" << 0x4700u << 6 << false << QList<int>{14};
        // 0x78000 sets bits 15 to 18. Bit 15 alone gives 251, as the row with 0x8000 shows, yet
        // 251 comes last here.
        QTest::newRow("Rev. 2, all four") << "Button34" << 0x78000u << 32 << true << QList<int>{253, 252, 254, 251};
        // Bit 23 is a known module without a download from this row: nothing starts, and the
        // fallback to 254 does not apply because a module was found.
        QTest::newRow("Rev. 2, 0x800000 alone") << "Button34" << 0x800000u << 32 << true << QList<int>{};
        QTest::newRow("Rev. 2, only 0x16") << "Button34" << 0x8000u << 6 << true << QList<int>{251};
        // The bits of the first series mean nothing to this row, so 0x4700 counts as no module and
        // gives the fallback 254.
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
        // Different files in the two edits, so the recorded path shows which row's edit was used.
        page->Edt_Ext->setText(QStringLiteral("/x/ext.hex"));
        page->Edt_Ext2->setText(QStringLiteral("/x/ext2.hex"));
        comfortModel->setExpansion(flags, n);
        // Only the expansion stage request goes unanswered.
        if (!answers)
            comfortModel->setFault({Fault::NoAnswer, {sim::ControllerModel::Expansion}});
        QString caption;
        QTimer poll;
        // click() returns only when the dialog's job is over, so the caption has to be read by a
        // timer that fires while the click is still running.
        onceWhen(poll, [&] { return comfort->isVisible(); }, [&] { caption = comfort->Lbl_Job->text(); });
        button(down)->click();
        QCOMPARE(caption, QStringLiteral("Ausbaustufe ermitteln"));
        QCOMPARE(this->codes(), codes);
        for (const Started &s : started)
            QCOMPARE(s.file, down == QLatin1String("Button27") ? QStringLiteral("/x/ext.hex") : QStringLiteral("/x/ext2.hex"));
        // A failed job raises one message, and the fallback download expected above starts all the
        // same.
        QCOMPARE(env.messages.entries().size(), answers ? 0 : 1);
        // One request even when no answer came: the job does not ask again by itself.
        QCOMPARE(comfortModel->requests().size(), 1);
        QCOMPARE(comfortModel->requests().at(0).function, uint8_t(sim::ControllerModel::Expansion));
    }


    // ---- version display -----------------------------------------------------------

    // "Get Version": [18], the answer into the labels and the six buttons,
    // then [8] and the countdown to [9].
    void getVersion_data() {
        QTest::addColumn<QByteArray>("answer"); // the [18] answer's payload; "-": none
        QTest::addColumn<QString>("flags");      // "u" UDP, "v" Vlt, "c" Cmf, "2" Comfort II
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QString>("enabled"); // the six buttons enabled afterwards
        using D = sim::InterfaceDevice;
        const QString all = QStringLiteral("Service LAN Comfort Compact ComfortII CompactII");
        // 1, 7, 3 becomes V1.07.3: the middle number is padded to two digits, the last is not. The
        // label of the other interface kind is emptied, and its button is not among the enabled
        // ones.
        QTest::newRow("serial device") << D::serialVersion(1, 7, 3) << "" << "V1.07.3" << ""
                                       << "Service Comfort Compact CompactII";
        QTest::newRow("network device") << D::serialVersion(2, 1, 5) << "u" << "" << "V2.01.5"
                                        << "LAN Comfort Compact";
        // Needs the Comfort II flag in addition to the UDP setting, and leaves the
        // first-generation Comfort disabled.
        QTest::newRow("Comfort II reached directly") << D::directVersion(3, 0, 9) << "u2" << "" << "V3.00.9"
                                                     << "Compact ComfortII";
        // A version of zeros is treated like no answer: both labels show question marks.
        QTest::newRow("zeros") << D::serialVersion(0, 0, 0) << "" << "???" << "???" << "Service Comfort Compact";
        QTest::newRow("no answer, serial") << QByteArray("-") << "" << "???" << "???" << "Service Comfort Compact";
        // Without an answer over UDP, the settings Vlt and Cmf decide which buttons are enabled;
        // the next two rows cover Cmf and neither of them.
        QTest::newRow("no answer, UDP, Vlt") << QByteArray("-") << "uv" << "???" << "???"
                                             << "Service LAN Comfort Compact";
        QTest::newRow("no answer, UDP, Cmf") << QByteArray("-") << "uc" << "???" << "???"
                                             << "Service Comfort Compact ComfortII";
        QTest::newRow("no answer, UDP, neither") << QByteArray("-") << "u" << "???" << "???"
                                                 << "Service Comfort Compact CompactII";
        QTest::newRow("acknowledgement only") << QByteArray() << "" << "???" << "???" << "Service Comfort Compact";
        // Past the wait it counts as none, and ends the wait of the [8] behind it.
        QTest::newRow("answer late") << QByteArray("late") << "" << "???" << "???" << "Service Comfort Compact";
        // The second copy must not disturb the result: labels and buttons are those of a single
        // answer.
        QTest::newRow("answer twice") << QByteArray("twice") << "" << "V1.07.3" << ""
                                      << "Service Comfort Compact CompactII";
        QTest::newRow("port lost") << QByteArray("lost") << "" << "???" << "???" << "Service Comfort Compact";
    }
    void getVersion() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, flags);
        QFETCH(QString, service);
        QFETCH(QString, lan);
        QFETCH(QString, enabled);
        const QByteArray version = sim::InterfaceDevice::serialVersion(1, 7, 3);
        const bool faulted = answer == "late" || answer == "twice" || answer == "lost";
        comfortModel->versionPayload = faulted ? version : answer;
        // A delay of -1 means no answer. The lost port needs this too: the page must still be
        // waiting when the adapter is pulled. For "late" the delay is the program's own wait plus
        // 100, so the row follows if that wait is changed.
        if (answer == "-" || answer == "lost")
            comfortModel->ackDelayMs[18] = -1;
        else if (answer == "late")
            comfortModel->ackDelayMs[18] = InterfaceCommandWait(InterfaceCommand::RequestInterfaceVersion) + 100;
        rig(comfortModel);
        // Set only after rig(), which creates dev.
        if (answer == "twice")
            dev->answer(sim::Match::command(18), {sim::Reply::telegram(10, version), sim::Reply::telegram(10, version).after(5)});
        options->Settings.Vlt = flags.contains(QLatin1Char('v'));
        options->Settings.Cmf = flags.contains(QLatin1Char('c'));
        state.Versions.ComfortII = flags.contains(QLatin1Char('2'));
        // six and names run in parallel, and the order of names is also the order of the words in
        // the table's enabled column.
        const QPushButton *six[] = {page->BtnKelvoServiceDown, page->BtnKelvoServiceLANDown, page->BtnKelvoComfortDown,
                                    page->BtnKelvoCompactDown, page->BtnKelvoComfortIIDown, page->BtnKelvoCompactIIDown};
        const char *names[] = {"Service", "LAN", "Comfort", "Compact", "ComfortII", "CompactII"};
        // The Compact II's button keeps its state where no branch sets it.
        page->BtnKelvoCompactIIDown->setEnabled(true);
        bool disabledWhileRunning = false;
        comfortModel->ackDelayMs[8] = 0;
        QTimer poll;
        // Fires while click() is still waiting, as soon as the device has received the first
        // telegram; only then can the disabled button be seen and the port be pulled in the middle
        // of the run.
        onceWhen(poll, [&] { return dev->receivedCount() > 0; }, [&] {
            disabledWhileRunning = !page->Button12->isEnabled();
            if (answer == "lost")
                dev->unplug();
        });
        // The port setting is changed for the click alone, as in down().
        options->Settings.ComPort = flags.contains(QLatin1Char('u')) ? -1 : 3;
        page->Button12->click();
        options->Settings.ComPort = 3;
        QVERIFY(disabledWhileRunning);
        QVERIFY(page->Button12->isEnabled());
        QCOMPARE(page->Lbl_V_Interface->text(), service);
        QCOMPARE(page->Lbl_V_InterfaceLAN->text(), lan);
        QStringList on;
        for (int i = 0; i < 6; ++i)
            if (six[i]->isEnabled())
                on << QLatin1String(names[i]);
        // All six are compared as one string, so a button enabled by mistake fails the row just
        // like a missing one.
        QCOMPARE(on.join(QLatin1Char(' ')), enabled);
        // The countdown is started in all rows, even without an answer or with the port gone.
        QCOMPARE(state.VersionPollCountdown, UpdatePage::kVersionPollTicks);
        QVERIFY(env.messages.entries().isEmpty());
        // With the port gone the [8] does not reach the device, and there is no traffic left to
        // wait for.
        if (answer == "lost") {
            QCOMPARE(commands(*dev), QList<int>({18}));
            return;
        }
        QVERIFY(settled(*dev));
        QCOMPARE(commands(*dev), QList<int>({18, 8}));
        // What came late or twice went into no label meanwhile.
        QCOMPARE(page->Lbl_V_Interface->text(), service);
        QCOMPARE(page->Lbl_V_InterfaceLAN->text(), lan);
    }

    // While "Get Version"'s bus monitor mode runs, the devices' version
    // answers that the interface passes on go into their labels: a version
    // only from bytes the answer carries, the second controller's answer
    // emptying the first one's, a repeat changing nothing; no message.
    void versionsWhilePolling_data() {
        QTest::addColumn<QList<QByteArray>>("answers"); // the payloads, code 253
        QTest::addColumn<QString>("labels");             // label=text of every label not empty
        QTest::addColumn<bool>("moreVersions");
        // Builds a payload of 0xAA, the device's address and its version bytes: {12, 2, 3, 114}
        // becomes AA 0C 02 03 72.
        const auto answer = [](std::initializer_list<int> bytes) {
            QByteArray p("\xAA", 1);
            for (const int b : bytes)
                p.append(char(b));
            return p;
        };
        QTest::newRow("Comfort") << QList<QByteArray>{answer({12, 2, 3, 114})} << "Comfort=V2.03.114" << true;
        // An answer with the address alone still identifies the controller; it is shown as older
        // than V1.20 and does not bring up the button for more versions.
        QTest::newRow("Comfort, old firmware") << QList<QByteArray>{answer({12})} << "Comfort=< V1.20" << false;
        // Two of the three version bytes: no partial version may be shown, and not the
        // old-firmware text either.
        QTest::newRow("Comfort, cut after the major") << QList<QByteArray>{answer({12, 2, 3})} << "" << false;
        QTest::newRow("Comfort twice") << QList<QByteArray>{answer({12, 2, 3, 114}), answer({12, 2, 3, 114})}
                                       << "Comfort=V2.03.114" << true;
        QTest::newRow("Comfort, then a Compact") << QList<QByteArray>{answer({12, 2, 3, 114}), answer({13, 1, 20, 3})}
                                                 << "Compact=V1.20.3" << true;
        // The first three-byte version begins with zeros here; the version shown comes from the
        // last three bytes, 3, 1, 4, and goes into the label of the second generation.
        QTest::newRow("Comfort II") << QList<QByteArray>{answer({12, 0, 0, 3, 1, 4})} << "Comfort2=V3.01.4" << true;
        QTest::newRow("fresh-water 190") << QList<QByteArray>{answer({20, 1, 9, 0})} << "Frescado2=V1.90" << false;
        QTest::newRow("fresh-water, cut") << QList<QByteArray>{answer({20, 1, 8})} << "" << false;
        // Three numbers become V1.23, without a second point. The expected text is sorted by
        // character, and "2" comes before "=", so Solar2 stands before Solar.
        QTest::newRow("Solar and Solar II") << QList<QByteArray>{answer({11, 1, 2, 3}), answer({36, 2, 0, 1})}
                                            << "Solar2=V2.01 Solar=V1.23" << false;
    }
    void versionsWhilePolling() {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QString, labels);
        QFETCH(bool, moreVersions);
        comfortModel->versionPayload = sim::InterfaceDevice::serialVersion(1, 7, 3);
        // The answers are spaced 40 apart, the first at 40 and the second at 80, so they arrive
        // one by one in the order of the table.
        for (int i = 0; i < answers.size(); ++i)
            comfortModel->monitorTraffic << sim::Reply::telegram(253, answers[i]).after(40.0 * (i + 1));
        rig(comfortModel);
        // Labels and button start empty and hidden, so whatever is seen at the end was put there
        // by the answers.
        page->ClearVersionLabels();
        page->btn_WeitereVersionen->hide();
        page->Button12->click();
        QCOMPARE(state.VersionPollCountdown, UpdatePage::kVersionPollTicks);
        QVERIFY(settled(*dev));
        QStringList shown;
        // The two interface labels are left out because "Get Version" fills or empties them
        // itself; V1.07.3 is checked separately below.
        for (QLabel *l : tab->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("Lbl_V_")) && l != page->Lbl_V_Interface &&
                l != page->Lbl_V_InterfaceLAN && !l->text().isEmpty())
                shown << l->objectName().mid(6) + QLatin1Char('=') + l->text();
        // Sorted so that the result does not depend on the order in which the labels were created.
        shown.sort();
        QCOMPARE(shown.join(QLatin1Char(' ')), labels);
        // The tabs are never shown in this test, so isVisible() would be false in any case;
        // isVisibleTo() tells whether the button itself was unhidden.
        QCOMPARE(page->btn_WeitereVersionen->isVisibleTo(tab), moreVersions);
        QCOMPARE(page->Lbl_V_Interface->text(), QStringLiteral("V1.07.3"));
        QVERIFY(env.messages.entries().isEmpty());
        QCOMPARE(commands(*dev), QList<int>({18, 8}));
    }

    // The tab shown: version polling on; left: off, then the interface back
    // to normal unless the bus monitor or the download dialog is shown.
    void showAndHide_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("sent");
        // The list is everything received by the end: 22 on entering the tab, 23 on leaving it,
        // and 9 only if no other window still needs the interface.
        QTest::newRow("nothing else shown") << "" << QList<int>{22, 23, 9};
        QTest::newRow("bus monitor shown") << "frmMonitor" << QList<int>{22, 23};
        QTest::newRow("download dialog shown") << "DownForm" << QList<int>{22, 23};
    }
    void showAndHide() {
        QFETCH(QString, shown);
        QFETCH(QList<int>, sent);
        rig();
        QDialog other;
        if (!shown.isEmpty()) {
            // A plain dialog registered under the form's name is enough to stand in for the real
            // one.
            RegisterForm(shown, &other);
            other.show();
        }
        tabs->show();
        QVERIFY(settled(*dev));
        // The other tab is in front at first, so showing the window alone must send nothing.
        QCOMPARE(commands(*dev), QList<int>());
        tabs->setCurrentIndex(1);
        QVERIFY(settled(*dev));
        QCOMPARE(commands(*dev), QList<int>({22}));
        tabs->setCurrentIndex(0);
        QVERIFY(settled(*dev));
        QCOMPARE(commands(*dev), sent);
    }

    // "Weitere Versionen": the nine labels and both hints emptied, then the
    // expansion stage of the controller that answered the polling, whose
    // answer fills them.
    void moreVersions_data() {
        QTest::addColumn<bool>("viaComfort");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("ext2");
        QTest::addColumn<QString>("solar");
        QTest::addColumn<int>("messages");
        // Module 0x0E reports 105 and 0x17 reports 102, that is V1.05.0 and V1.02.0. With two
        // modules the label gives the lower version and, in brackets, their number.
        const QString full = QStringLiteral(">=V1.02.0 (2)");
        QTest::newRow("Comfort") << true << int(Fault::None) << 40 << full << "V1.23" << 0;
        QTest::newRow("Compact") << false << int(Fault::None) << 40 << "" << "V1.23" << 0;
        QTest::newRow("Comfort, answer repeated") << true << int(Fault::Duplicate) << 40 << full << "V1.23" << 0;
        QTest::newRow("Comfort, no answer") << true << int(Fault::NoAnswer) << 40 << "" << "" << 1;
        QTest::newRow("Comfort, answer late") << true << int(Fault::Late) << 40 << "" << "" << 1;
        QTest::newRow("Comfort, answer of the Compact") << true << int(Fault::OtherDevice) << 40 << "" << "" << 1;
        QTest::newRow("Comfort, port lost") << true << kPortLost << 40 << "" << "" << 1;
        // n = 37: module 0x17's last byte would be the checksum.
        QTest::newRow("Comfort, too short for module 0x17") << true << int(Fault::None) << 37 << "V1.05.0" << "V1.23"
                                                            << 0;
    }
    void moreVersions() {
        QFETCH(bool, viaComfort);
        QFETCH(int, fault);
        QFETCH(int, n);
        QFETCH(QString, ext2);
        QFETCH(QString, solar);
        QFETCH(int, messages);
        // A null personality makes rig() use comfortModel.
        rig(viaComfort ? std::shared_ptr<sim::Personality>() : compactModel);
        sim::ControllerModel &model = viaComfort ? static_cast<sim::ControllerModel &>(*comfortModel)
                                                 : static_cast<sim::ControllerModel &>(*compactModel);
        // This value decides which dialog the button uses: nonzero asks the Comfort, 0 the
        // Compact.
        state.Versions.ComfortVersion = viaComfort ? 20414 : 0;
        // The Compact dialog keeps bits 0 to 15: its answer names no Rev. 2 module.
        model.setExpansion(0x810010, n,
                           {{Bus::Solar, {1, 2, 3}}, {Bus::Module0E, {0, 105, 0}}, {Bus::Module17, {0, 102, 0}}});
        // No answer is given, so the run is certainly still waiting when the port is pulled below.
        if (fault == kPortLost)
            model.setFault({Fault::NoAnswer, {sim::ControllerModel::Expansion}});
        else if (fault != int(Fault::None))
            model.setFault({Fault(fault), {sim::ControllerModel::Expansion}});
        // Old text in each version label shows both that the button empties its own ones, even if
        // the job then fails, and that it leaves the others alone.
        for (QLabel *l : tab->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("Lbl_V_")))
                l->setText(QStringLiteral("old"));
        page->Lbl_V_EXT2->setToolTip(QStringLiteral("old hint"));
        ControllerTransferDialog *dialog = viaComfort ? static_cast<ControllerTransferDialog *>(comfort.get())
                                                      : static_cast<ControllerTransferDialog *>(compact.get());
        QString caption;
        QTimer poll;
        onceWhen(poll, [&] { return dialog->isVisible(); }, [&] { caption = dialog->Lbl_Job->text(); });
        QTimer lose;
        // Waits for the request to reach the model, so the port goes after the question and before
        // any answer.
        if (fault == kPortLost)
            onceWhen(lose, [&] { return !model.requests().isEmpty(); }, [&] { dev->unplug(); });
        page->btn_WeitereVersionen->click();
        QCOMPARE(caption, QString::fromUtf8("Ermittle Version der angeschlossenen Geräte"));
        QCOMPARE(page->Lbl_V_Solar->text(), solar);
        QCOMPARE(page->Lbl_V_EXT2->text(), ext2);
        QCOMPARE(page->Lbl_V_EXT2->toolTip(),
                 ext2.startsWith(QLatin1String(">=")) ? QStringLiteral("0x0E: V1.05.0 (Holzkessel)\n0x17: V1.02.0 (Kaskade 3/4)\n")
                                                      : QString());
        // None of these devices is named in the flags, so their labels must stay empty even after
        // a good answer.
        for (const char *emptied : {"Lbl_V_Solar2", "Lbl_V_FWR", "Lbl_V_EXT", "Lbl_V_Gate", "Lbl_V_Kopp", "Lbl_V_LiXL",
                                    "Lbl_V_Frescado2"})
            QCOMPARE(label(QLatin1String(emptied))->text(), QString());
        // The controllers' and the interface's own labels are not this button's.
        QCOMPARE(page->Lbl_V_Comfort->text(), QStringLiteral("old"));
        QCOMPARE(page->Lbl_V_Interface->text(), QStringLiteral("old"));
        QCOMPARE(env.messages.entries().size(), messages);
        if (messages)
            QCOMPARE(env.messages.entries().at(0).text, kNoParameters);
        // Neither a missing nor a repeated answer leads to a second request.
        QCOMPARE(model.requests().size(), 1);
    }


    // The fresh-water dialog's job 18 asks the Comfort for its expansion
    // stage: the module versions reach the page as by "Weitere Versionen".
    void freshWaterModuleVersions() {
        rig();
        comfortModel->setExpansion(0x810010, 40,
                                   {{Bus::Solar, {1, 2, 3}}, {Bus::Module0E, {0, 105, 0}}, {Bus::Module17, {0, 102, 0}}});
        // On failure the messages raised so far are printed, since they tell why the job returned
        // false.
        QVERIFY2(fresh->RunJob(18), qPrintable(env.messages.texts().join(" | ")));
        QCOMPARE(page->Lbl_V_Solar->text(), QStringLiteral("V1.23"));
        QCOMPARE(page->Lbl_V_EXT2->text(), QStringLiteral(">=V1.02.0 (2)"));
        QVERIFY(env.messages.entries().isEmpty());
    }

    // ---- downloads into a bus of bootloaders -----------------------------------------

    // An extension row writes every module the expansion stage names, one
    // after the other, each into its own bootloader; a module that fails
    // does not keep the next from being written.
    void moduleDownloads_data() {
        QTest::addColumn<QString>("down");
        QTest::addColumn<uint32_t>("flags");
        QTest::addColumn<QList<int>>("order"); // the module addresses entered, in order
        QTest::addColumn<int>("failing");      // the address whose check fails (0: none)
        QTest::newRow("first series, all four") << "Button27" << 0x4700u << QList<int>{18, 19, 14, 22} << 0;
        QTest::newRow("Rev. 2, all four") << "Button34" << 0x78000u << QList<int>{18, 19, 14, 22} << 0;
        QTest::newRow("Rev. 2, the second fails") << "Button34" << 0x78000u << QList<int>{18, 19, 14, 22} << 19;
        // Module 0x17 is reported but has no download, as in extensionDown(), so only address 14
        // is entered.
        QTest::newRow("Rev. 2, 0x0E and 0x17") << "Button34" << 0x810000u << QList<int>{14} << 0;
        // Pulled out while the first module takes its blocks: the others are not entered.
        QTest::newRow("Rev. 2, port lost in the first") << "Button34" << 0x78000u << QList<int>{18} << kPortLost;
    }
    void moduleDownloads() {
        QFETCH(QString, down);
        QFETCH(uint32_t, flags);
        QFETCH(QList<int>, order);
        QFETCH(int, failing);
        const bool rev2 = down == QLatin1String("Button34");
        sim::BootloaderBus::Faults f;
        // The comparison with 0 keeps both "none" and kPortLost, which is -1, from turning into a
        // failing check.
        f.checkFails = failing > 0;
        f.address = uint8_t(failing);
        // One line has to answer as two things: the controller, which names the modules, and the
        // bus of bootloaders, which takes the blocks. comfortModel is shared, so what is set on it
        // below applies to this line.
        auto both = std::make_shared<sim::ControllerWithModules>();
        both->controller = comfortModel;
        both->bus = std::make_shared<sim::BootloaderBus>(sim::ExtensionModules(rev2), f);
        // n is above 27, so bits 16 to 23 of the Rev. 2 flags reach the page.
        comfortModel->setExpansion(flags, 32);
        TDownForm downForm;
        rig(both, true);
        downForm.SetCom(com.get());
        com->router().setDownload(&downForm);
        dev->setWholeChunks(true);
        QByteArray image = testfirmware::Pattern(0x300, 7);
        const uint32_t start = rev2 ? 0x1800 : 0x2000;
        // The length is given for 0B 00 because a plain C string would end at the zero byte. Two
        // bytes replace two, so the image keeps its size.
        image.replace(rev2 ? 0 : 0x120, 2, rev2 ? QByteArray("\x06\x09") : QByteArray("\x0B\x00", 2));
        // The two series take different kinds of file, and their images start at different
        // addresses.
        const QString file = testfirmware::WriteFile(dir.path(), rev2 ? testfirmware::HeadedFile(start, image)
                                                                     : testfirmware::HexFile(start, image));
        (rev2 ? page->Edt_Ext2 : page->Edt_Ext)->setText(file);
        // A module that fails leaves the dialog open for the user to close.
        QTimer closer;
        // click() does not return while a download dialog is open. The dialog is closed only when
        // no start is pending and the engine has stopped, so neither a download about to begin nor
        // one in progress is cut short.
        connect(&closer, &QTimer::timeout, &closer, [&] {
            if (downForm.isVisible() && !downForm.StartPending && !downForm.Engine().Running())
                downForm.Btn_Abbruch->click();
        });
        closer.start(1);
        QTimer lose;
        // Three blocks taken by address 18 mean that the first module is partly written when the
        // port goes.
        if (failing == kPortLost)
            onceWhen(lose, [&] { return both->bus->blocks(18) >= 3; }, [&] { dev->unplug(); });
        // Runs the expansion stage and all the downloads, and returns only after the last.
        button(down)->click();
        closer.stop();
        // The router holds the address of a local object, while com lives on until cleanup().
        com->router().setDownload(nullptr);
        QList<int> entered;
        for (const uint8_t a : both->bus->entered())
            entered << a;
        QCOMPARE(entered, order);
        if (failing == kPortLost) {
            // The loss once, and the master it left paused.
            QCOMPARE(env.messages.texts().replaceInStrings(options->Settings.PortName, QStringLiteral("<link>")),
                     QStringList({QString::fromUtf8("Die Verbindung über <link> ist unterbrochen: der Download ist "
                                                    "nicht abgeschlossen."),
                                  QStringLiteral("Der Busmaster KelvoComfort konnte nicht fortgesetzt werden und "
                                                 "bleibt angehalten.")}));
            // A module that has received only part of its image must not be started.
            QVERIFY(!both->bus->applicationStarted(18));
            return;
        }
        // Holds for the row with the failing module too: that failure leaves its dialog open and
        // raises no message.
        QVERIFY(env.messages.entries().isEmpty());
        for (const int a : order) {
            // The image is in memory even in the module whose check fails; what differs is that
            // its application is not started.
            QCOMPARE(both->bus->memory(uint8_t(a)).mid(int(start), image.size()), image);
            QCOMPARE(both->bus->applicationStarted(uint8_t(a)), a != failing);
        }
        // Modules that were not to be written must not have been erased either.
        for (const uint8_t a : {14, 18, 19, 22})
            if (!order.contains(a))
                QCOMPARE(both->bus->erases(a), 0);
        // Every pause of the master was resumed.
        QCOMPARE(both->bus->paused(12), false);
    }

    // The connection module's "Down": the interface device back to normal
    // before the download starts.
    void connectionModuleDownload() {
        sim::BootloaderBus::Config c;
        c.module = true;
        c.target = 35;
        c.masters = {36};
        c.targetAnswersPolling = false;
        auto bus = std::make_shared<sim::BootloaderBus>(c);
        TDownForm downForm;
        // The bus alone is at the other end here; the button asks for no expansion stage, so no
        // controller model is needed.
        rig(bus, true);
        downForm.SetCom(com.get());
        com->router().setDownload(&downForm);
        dev->setWholeChunks(true);
        QByteArray image = testfirmware::Pattern(0x100, 3);
        image.replace(0x44, 4, "LXiL");
        page->Ed_LiXLFile->setText(testfirmware::WriteFile(dir.path(), testfirmware::HexFile(0x2000, image)));
        // No timer closes the dialog here, so the click returns only if the download ends by
        // itself.
        page->Button30->click();
        com->router().setDownload(nullptr);
        // value() gives 0 for an entry that does not exist, so too short a list fails the
        // comparison and is not read past its end. 9 has to come before 22.
        QCOMPARE(commands(*dev).value(0), 9);
        QCOMPARE(commands(*dev).value(1), 22);
        QVERIFY(bus->applicationStarted());
        QCOMPARE(bus->memory().mid(0x2000, image.size()), image);
    }

    // Runs after each row, also after a failed check. The router lets go of the page before the
    // page is deleted; the page and the two controller dialogs go before the link they were built
    // on, and the link before the device at its other end.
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

// The page and the dialogs are widgets, so this test needs the full application object.
QTEST_MAIN(TestE2eUpdate)
#include "test_e2e_update.moc"
