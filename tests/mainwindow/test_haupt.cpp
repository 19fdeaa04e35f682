// The main window frame against the link form and the simulated interface
// device: status bar, first show, version-poll countdown, the delayed close,
// the network link's pages and buttons, the language switch and the menus.
#include "dialogs/clock/schaltform.h"
#include "dialogs/monitors/monicomfortform.h"
#include "link/catalogue.h"
#include "link/com.h"
#include "link/lan/ethernet_config.h"
#include "link/monitorform.h"
#include "link/udp.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/compact/compactpage.h"
#include "mainwindow/forms.h"
#include "mainwindow/haupt.h"
#include "mainwindow/logger/alarmpage.h"
#include "mainwindow/logger/datalogpage.h"
#include "mainwindow/solar/solarpage.h"
#include "mainwindow/update/updatepage.h"
#include "mainwindow/userlevelcontrols.h"
#include "platform/clock.h"
#include "platform/localizer.h"
#include "platform/modemline.h"
#include "platform/netifaces.h"
#include "platform/numbers.h"
#include "platform/protect.h"
#include "platform/serialports.h"
#include "platform/settings.h"
#include "sim/ptydevice.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QScreen>
#include <QSerialPort>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A modem line without hardware. Call does nothing, so a test chooses online or offline by setting
// `connected` itself, and `hangUps` counts how often the program asked to disconnect.
class FakeModemLine : public platform::ModemLine {
public:
    // The same name the modem cases put into the Modem setting and expect in the status bar.
    QStringList devices() const override { return {QStringLiteral("USB Modem")}; }
    void Call() override {}
    // Drops the connection as well as counting, so isConnected answers false from then on. The
    // count runs on until init sets it back to 0.
    void HangUp() override {
        ++hangUps;
        connected = false;
    }
    bool isConnected() const override { return connected; }
    void write(const uint8_t *, int) override {}
    void clearInput() override {}

    bool connected = false;
    int hangUps = 0;
};

// Waits for a condition instead of a fixed time, since the simulated device receives its telegrams
// some time after they were sent. The result is false when the limit passes first, so callers put
// it into QVERIFY. A wait that is longer by design, such as five timer ticks of a second each,
// needs its own limit.
bool waitUntil(const std::function<bool()> &done, uint32_t limitMs = 5000) {
    return platform::WaitUntil(done, limitMs);
}


// Records the boxes like the test sink, and how often `window` had been
// painted when the first box came.
class PaintWatchingSink : public QObject, public platform::RecordingMessageSink {
public:
    // The filter sits on the window alone: paint events of its child widgets are not counted. Qt
    // drops the filter by itself when this object is destroyed.
    explicit PaintWatchingSink(QWidget *window) { window->installEventFilter(this); }
    int messageBox(const QString &text, const QString &caption, int buttons) override {
        // Must run before the base class records the box, because an empty list is what marks the
        // first one.
        if (entries().isEmpty())
            paintsBeforeFirstBox = paints;
        return RecordingMessageSink::messageBox(text, caption, buttons);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on to the window; true would swallow it and the window would not
        // be drawn.
        return false;
    }
    int paints = 0;
    // Stays -1 until a box comes, so it differs from 0, a box that came before any paint.
    int paintsBeforeFirstBox = -1;
};

// The interface commands the device received, in order.
QList<int> commands(const sim::Device &dev) {
    // Picks out the telegrams with code 10 and exactly one payload byte, and returns that byte.
    // The telegram 10, 1, 18, 0xE3 (code, length, payload, checksum) gives 18. The cast to uint8_t
    // keeps values above 127 from turning negative where char is signed.
    QList<int> out;
    for (const auto &t : dev.received())
        if (t.code() == 10 && t.payload().size() == 1)
            out << uint8_t(t.payload()[0]);
    return out;
}

// Without the 8s the bus monitor sends to renew its mode on its own.
QList<int> commandsButModeRenewals(const sim::Device &dev) {
    // Drops an 8 whatever caused it, also one the test itself brought about. Cases that are about
    // the 8 use commands() instead.
    QList<int> out;
    for (int c : commands(dev))
        if (c != 8)
            out << c;
    return out;
}

} // namespace

// Runs the real main window, settings form, link and bus monitor; the serial port list, the
// network interfaces and the modem are fakes. init builds the forms anew for each case and cleanup
// destroys them, while the fakes and env live as long as this object. A case usually picks its
// link with serialLink or udpLink, shows the window, works menus, tabs or timer ticks, and then
// compares the controls, the recorded messages or the commands the simulated device received.
class TestHaupt : public QObject {
    Q_OBJECT
    TestEnv env;
    platform::FakeSerialPortEnumerator ports;
    platform::FakeNetworkInterfaceSource nics;
    FakeModemLine modem;
    std::unique_ptr<TOptionForm> options;
    std::unique_ptr<TCom> com;
    std::unique_ptr<TfrmMonitor> monitor;
    std::unique_ptr<THaupt> haupt;

    // Refers into the current options form, so a reference kept from here ends with that form in
    // cleanup.
    LinkSettings &settings() { return options->Settings; }

    // COM3 on the simulator's pseudo-terminal, listed as the settings dialog
    // lists serial ports.
    void serialLink(const sim::PtyDevice &dev) {
        // The port name is what follows the last slash: "/dev/pts/4" gives "4". The entry's number
        // must equal the ComPort set below for the two to belong together.
        platform::SerialPortEntry e;
        e.portName = dev.slavePath().section(QLatin1Char('/'), -1);
        e.systemLocation = dev.slavePath();
        e.comNumber = 3;
        ports.list = {e};
        settings().ComPort = 3;
        settings().PortName = dev.slavePath();
    }
    void udpLink(bool withInterface) {
        // Without an interface the list stays as init left it, empty, and the link cannot come
        // online; the "udp offline" case rests on this.
        if (withInterface) {
            nics.list = {LoopbackTestInterface()};
        }
        // The sign of ComPort selects the link: negative is the network, 0 the modem, and a
        // positive number the serial port of that number.
        settings().ComPort = -1;
        settings().Direktverbindung = false; // never a broadcast here
        settings().UdpAdress = QStringLiteral("127.0.0.1");
        settings().UdpPort = 9;
    }

    // FormClose ends every event loop of the thread; later loops of this
    // process must run again.
    static void clearQuit() {
        // Starting the application's loop clears the quit state that FormClose left behind. The
        // exit has to be queued before exec, otherwise exec would have nothing to end it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Looks a language up by the short name stored in the action's data, such as "de". An unknown
    // name gives a null pointer, so check the result before using it where the menu's content is
    // itself in question.
    QAction *languageAction(const QString &ext) {
        for (QAction *a : haupt->Sprachmenu->actions())
            if (a->data().toString() == ext)
                return a;
        return nullptr;
    }

private slots:
    void initTestCase() {
        // Cases close the main window and go on. With Qt's default, closing the last window would
        // ask the application to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        // Takes the program's catalogues from the build directory, so the language cases need no
        // installed program.
        platform::Localizer::instance().setDirectory(QStringLiteral(MV_BUILD_DIR));
    }

    void init() {
        // The fakes outlive a case, so what the last one listed or counted is taken back here.
        ports.list.clear();
        nics.list.clear();
        modem.connected = false;
        modem.hangUps = 0;
        options = std::make_unique<TOptionForm>();
        settings().Monitor = false;
        settings().Auto = false;
        // The order is fixed by the constructors: the link needs the options, the monitor needs
        // the link, and the window needs all three.
        com = std::make_unique<TCom>(*options);
        com->SetModemLine(&modem);
        monitor = std::make_unique<TfrmMonitor>(com.get());
        haupt = std::make_unique<THaupt>(*options, *com, *monitor);
        // Forms are also found by name, which is why a case can register a plain QDialog as
        // "DownForm" and have the window take it for the download dialog.
        RegisterForm(QStringLiteral("OptionForm"), options.get());
        RegisterForm(QStringLiteral("Com"), com.get());
        RegisterForm(QStringLiteral("frmMonitor"), monitor.get());
        RegisterForm(QStringLiteral("Haupt"), haupt.get());
        platform::SetMessageSink(&env.messages); // a test may have put its own
        // Comes after the forms are built, so a message recorded during construction does not
        // count towards the case.
        env.messages.clear();
    }

    void cleanup() {
        // The reverse of the order in init: the window refers to the other three forms, and the
        // monitor and the link to what was built before them.
        haupt.reset();
        monitor.reset();
        com.reset();
        options.reset();
        // The names still stand for forms that are gone by now, so they are removed before init
        // registers the next ones.
        UnregisterForms();
        clearQuit();
    }

    // The default SIM PIN comes from the protected setting "SimPin" into the
    // alarm record's bytes 77..80 only; a clear value is stored protected at
    // once; the page shows stars for it, never the digits.
    void defaultSimPin_data() {
        // A PIN counts when it has exactly four digits. "12a4" has the right length but holds a
        // letter, and "12345" is refused whole, not cut to "1234"; both leave four zero bytes in
        // the record, like a setting that is not there.
        QTest::addColumn<QString>("stored"); // "-": no setting
        QTest::addColumn<bool>("protect");
        QTest::addColumn<QByteArray>("pin");
        QTest::newRow("not set") << "-" << false << QByteArray(4, '\0');
        QTest::newRow("protected") << "0815" << true << QByteArray("0815");
        QTest::newRow("written in clear") << "1234" << false << QByteArray("1234");
        QTest::newRow("not four digits") << "12a4" << false << QByteArray(4, '\0');
        QTest::newRow("five digits") << "12345" << true << QByteArray(4, '\0');
    }
    void defaultSimPin() {
        QFETCH(QString, stored);
        QFETCH(bool, protect);
        QFETCH(QByteArray, pin);
        const QString key = QStringLiteral("SimPin");
        // Runs also when a failed check returns early, so the setting does not reach the cases
        // that follow.
        const auto clear = qScopeGuard([&] { platform::OpenSettings()->remove(key); });
        if (stored != QLatin1String("-"))
            platform::OpenSettings()->setValue(key, protect ? platform::ProtectText(stored) : stored);
        // The window built in init came before the setting was written, so a new one has to read
        // it. Resetting first destroys the old window before the new one is made; the assignment
        // alone would have both alive for a moment.
        haupt.reset();
        haupt = std::make_unique<THaupt>(*options, *com, *monitor);
        AlarmPage *page = haupt->alarmPage();
        // mid(77, 4) takes the bytes 77 to 80. The check after it makes sure that the 77 bytes
        // before them are still zero, so setting the PIN touched nothing in front of it.
        QCOMPARE(page->AlarmSettings.toBytes().mid(77, 4), pin);
        QCOMPARE(page->AlarmSettings.toBytes().left(77), QByteArray(77, '\0'));
        QCOMPARE(page->Ed_PIN->text(), pin == QByteArray(4, '\0') ? QString() : QStringLiteral("****"));
        QVERIFY(!page->CB_AlarmAkt->isChecked());
        if (stored != QLatin1String("-")) {
            const QString now = platform::OpenSettings()->value(key).toString();
            // A value written in clear must no longer be stored as it was. The protected rows pass
            // this check in any case; for them the next line counts.
            QVERIFY(now != stored || protect);
            // Holds for refused values too: "12a4" is stored protected and comes back unchanged,
            // although it never gets into the record.
            QCOMPARE(platform::UnprotectText(now), stored);
        }
    }

    void construction() {
        QCOMPARE(haupt->PageControl->currentWidget(), haupt->Tab_Solar);
        QStringList pages;
        for (int i = 0; i < haupt->PageControl->count(); ++i)
            pages << haupt->PageControl->widget(i)->objectName();
        // count() includes tabs that are hidden at the current user level, so this is the full
        // order of the pages and not what a user sees.
        QCOMPARE(pages, QStringList({"Tab_Update", "Tab_Solar", "TabSheet1", "Tab_Frost", "Tab_Compact",
                                     "Tab_Comfort", "Tab_Frischwasser", "Tab_Datalog", "Tab_Alarm"}));
        QCOMPARE(haupt->windowTitle(), QStringLiteral("Serviceprogramm Morvantek V1.60"));
        QCOMPARE(haupt->datalogPage()->CB_PreSample->currentIndex(), 5);
        QCOMPARE(haupt->datalogPage()->CB_PostSample->currentIndex(), 0);
        QCOMPARE(haupt->datalogPage()->CB_Filter->count(), 11);
        QCOMPARE(haupt->datalogPage()->CB_Filter->currentIndex(), 0);
        QVERIFY(!haupt->Ethernetmenu->isVisible());
        // The menu action must be found under its object name as well as through the member.
        QCOMPARE(haupt->findChild<QAction *>(QStringLiteral("Bus1")), haupt->Bus1);
        QCOMPARE(haupt->solarPage()->SolarModeWords[0], QStringLiteral("Auto"));
        QCOMPARE(haupt->solarPage()->SolarStrategyWords[2], QStringLiteral("Maximum"));
        // The timer already runs before the window is first shown.
        QVERIFY(haupt->Timer1->isActive());
    }

    // Each page sets its layout up in the window's tab of its name, so the
    // user-level table, which looks controls up by object name in the
    // window, reaches the pages' controls; a level applied through the
    // window changes them.
    void pageControlsByName_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tab");
        QTest::newRow("update version") << "Lbl_V_FWR" << "Tab_Update";
        QTest::newRow("update file") << "Ed_Frescado2File" << "Tab_Update";
        QTest::newRow("update module") << "Label136" << "Tab_Update";
        QTest::newRow("solar clock") << "Edt_SetUhr" << "Tab_Solar";
        QTest::newRow("logger rate") << "CB_PreSample" << "Tab_Datalog";
        QTest::newRow("logger state") << "Edt_Status" << "Tab_Datalog";
        QTest::newRow("comfort field") << "Ed_CF_NWart" << "Tab_Comfort";
    }
    void pageControlsByName() {
        QFETCH(QString, control);
        QFETCH(QString, tab);
        // Exactly one match is required: with a second control of the same name, a lookup by name
        // could reach the wrong one.
        const QList<QWidget *> found = haupt->findChildren<QWidget *>(control);
        QCOMPARE(found.size(), 1);
        auto *page = haupt->findChild<QWidget *>(tab);
        QVERIFY(page && page->isAncestorOf(found.at(0)));
        if (control == QLatin1String("Ed_CF_NWart")) {
            auto *edit = qobject_cast<QLineEdit *>(found.at(0));
            // Level 0 locks the field first, so that finding it editable after level 1 proves a
            // change and not just the state it started in.
            haupt->SetUserLevel(0);
            QVERIFY(edit->isReadOnly());
            ApplyUserLevel(1, AccessRole::Installer);
            QVERIFY(!edit->isReadOnly());
        }
    }

    void statusBar_data() {
        // Each kind of link appears once online and once offline. The text starts with the port
        // number, the word Ethernet or the modem's name, and the modem menu is expected for the
        // modem alone, whether it is connected or not.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("modemMenu");
        QTest::newRow("serial online") << "serial" << true << "COM3 : Online" << false;
        QTest::newRow("serial offline") << "serial" << false << "COM3 : Offline" << false;
        QTest::newRow("udp online") << "udp" << true << "Ethernet : Online" << false;
        QTest::newRow("udp offline") << "udp" << false << "Ethernet : Offline" << false;
        QTest::newRow("modem online") << "modem" << true << "USB Modem : Online" << true;
        QTest::newRow("modem offline") << "modem" << false << "USB Modem : Offline" << true;
    }
    void statusBar() {
        QFETCH(QString, link);
        QFETCH(bool, online);
        QFETCH(QString, text);
        QFETCH(bool, modemMenu);
        sim::PtyDevice dev;
        if (link == QLatin1String("serial")) {
            settings().ComPort = 3;
            // The online row alone names a device to open; the other sets just the port number.
            if (online)
                settings().PortName = dev.slavePath();
        } else if (link == QLatin1String("udp")) {
            udpLink(online);
        } else {
            settings().ComPort = 0;
            settings().Modem = QStringLiteral("USB Modem");
            modem.connected = online;
        }
        haupt->show();
        // The tick is called by hand, so the text can be checked without waiting for the timer.
        haupt->Timer1Timer();
        QCOMPARE(haupt->Status->currentMessage(), text);
        QCOMPARE(haupt->ModemMenu->menuAction()->isVisible(), modemMenu);
        com->CloseLink();
    }

    // At first show and after the settings dialog, a link that does not open
    // is reported once, over a window already painted; the window stays
    // usable.
    void linkFailure() {
        // init emptied the port list and no device path is set here, so COM3 has nothing to open.
        settings().ComPort = 3;
        PaintWatchingSink sink(haupt.get());
        haupt->show();
        // The box may come after show() has returned, since the window is to be painted first;
        // hence the wait.
        QVERIFY(waitUntil([&] { return !sink.entries().isEmpty(); }));
        QVERIFY2(sink.paintsBeforeFirstBox > 0, "the box came before the window was painted");
        QCOMPARE(sink.entries().size(), 1);
        const auto e = sink.entries().at(0);
        QCOMPARE(e.text, QStringLiteral("Fehler beim Öffnen der Schnittstelle"));
        QCOMPARE(e.caption, QStringLiteral("Fehlermeldung"));
        QCOMPARE(e.buttons, platform::msg::ButtonsOk);
        QVERIFY(haupt->isEnabled());
    }

    // The settings dialog opened from the menu and closed without a change,
    // while "PortName" names a device the port list does not show: the
    // stored settings stay, and the link opens again on that device.
    void settingsDialogKeepsUnlistedDevice_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbruch") << false;
    }
    void settingsDialogKeepsUnlistedDevice() {
        QFETCH(bool, ok);
        sim::PtyDevice dev;
        // The list holds one adapter that is not the stored device, so a dialog that fell back to
        // a listed port would show up as COM1 or as a changed PortName.
        platform::SerialPortEntry other;
        other.portName = QStringLiteral("ttyUSB0");
        other.systemLocation = QStringLiteral("/dev/mv-other-adapter");
        other.comNumber = 1;
        ports.list = {other};
        settings().ComPort = 3;
        settings().PortName = dev.slavePath();
        // Saved before the snapshot, so the stored values are complete and a later save of the
        // same settings leaves them equal.
        options->SaveSettings();
        // Reads all keys into a sorted map, which makes the comparison cover added, removed and
        // changed settings in one step, independent of their order in the store.
        auto snapshot = [] {
            auto st = platform::OpenSettings();
            QMap<QString, QString> values;
            for (const QString &key : st->allKeys())
                values[key] = st->value(key).toString();
            return values;
        };
        const auto before = snapshot();
        haupt->show();
        // The other adapter does not exist: an open port is the simulator's.
        QVERIFY(com->serialOpen());
        // Qt gives the port name without "/dev/", for example "pts/4" for "/dev/pts/4", so the end
        // of the path is compared.
        QVERIFY2(dev.slavePath().endsWith(com->Port->portName()), qPrintable(com->Port->portName()));
        QString shown;
        // Set up before the menu item is triggered, because trigger() does not return until the
        // dialog has been closed, and this callback is what closes it.
        whenShown(options.get(), [&] {
            shown = options->CB_Com->currentText();
            (ok ? options->OKButton : options->AbbruchButton)->click();
        });
        haupt->Schnittstelle1->trigger();
        // A device missing from the list is shown by its path, so the user sees which one is kept.
        QCOMPARE(shown, dev.slavePath());
        QCOMPARE(settings().ComPort, 3);
        QCOMPARE(settings().PortName, dev.slavePath());
        QCOMPARE(snapshot(), before);
        // Open again after OK and after Abbruch alike: leaving the dialog without a change must
        // not cost the link.
        QVERIFY(com->serialOpen());
        QVERIFY2(dev.slavePath().endsWith(com->Port->portName()), qPrintable(com->Port->portName()));
        QCOMPARE(env.messages.texts(), QStringList());
        com->CloseLink();
    }

    // At level 3 the window opens wide enough for all nine pages: the tab bar
    // needs no scroll arrows. Where the screen is narrower than the tabs
    // (the test screen is 800 pixels wide), the window takes the screen's
    // whole width.
    void levelThreeShowsAllTabs_data() {
        // The width of the tabs depends on the font, so several families and sizes are tried. An
        // empty family keeps the window's own font.
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("default font") << "" << 1.0;
        QTest::newRow("Arial's metrics") << "Liberation Sans" << 1.0;
        QTest::newRow("smaller font") << "DejaVu Sans" << 0.95;
        QTest::newRow("wider font") << "DejaVu Sans" << 1.15;
    }
    void levelThreeShowsAllTabs() {
        QFETCH(QString, family);
        QFETCH(qreal, scale);
        sim::PtyDevice dev;
        serialLink(dev);
        QFont font = haupt->font();
        if (!family.isEmpty())
            font.setFamily(family);
        font.setPointSizeF(font.pointSizeF() * scale);
        // The font goes in before the level is applied and the window shown, because the width to
        // open with has to be worked out from it.
        haupt->setFont(font);
        ApplyUserLevel(3, AccessRole::Factory1);
        haupt->show();
        // Tab positions are settled once the window is on the screen; reading them earlier could
        // give sizes from before the layout.
        QVERIFY(QTest::qWaitForWindowExposed(haupt.get()));
        QTabWidget *tabs = haupt->PageControl;
        QTabBar *bar = tabs->tabBar();
        int shown = 0;
        for (int i = 0; i < tabs->count(); ++i)
            shown += tabs->isTabVisible(i);
        QCOMPARE(shown, 9);
        // What the window needs beside the tab bar, such as borders and margins. With 12 pixels
        // outside and a bar that wants 820, 832 exceeds a screen of 800, so the window must fill
        // the screen. A bar that wants 700 needs 712, and then the tabs must all lie within the
        // bar.
        const int outside = haupt->frameGeometry().width() - bar->width();
        const int room = haupt->screen()->availableGeometry().width();
        if (bar->sizeHint().width() + outside > room) {
            QVERIFY(haupt->frameGeometry().width() >= room);
        } else {
            for (int i = 0; i < tabs->count(); ++i)
                QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
            // Qt builds the scroll arrows as tool buttons inside the tab bar. They may exist while
            // hidden, so their visibility is checked and not their number.
            for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
                QVERIFY(!arrow->isVisible());
        }
        com->CloseLink();
    }

    // Qt's own texts (here a standard button) follow the program's language,
    // from the start on, German included.
    void qtTextsFollowLanguage() {
        // Without Qt's own file "Abbrechen" cannot appear, so the case is skipped instead of
        // failing over the installation.
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German language file is not installed (scripts/setup installs it)");
        auto &localizer = platform::Localizer::instance();
        // The localizer is shared by the whole process; German has to be back for the next case
        // even when a check here fails.
        const auto german = qScopeGuard([&] { localizer.SetLanguage(QStringLiteral("de")); });
        QVERIFY(localizer.SetLanguage(QStringLiteral("en")));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // The same button is looked at throughout: it has to change its text while it exists, not
        // just when a new one is made.
        QPushButton *cancel = box.button(QDialogButtonBox::Cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        // SetLanguage stores its choice, so the kept value must be removed to imitate a first
        // start.
        platform::OpenSettings()->remove(QStringLiteral("LocalizerExt"));
        localizer.InitReg(); // the start with nothing kept: German
        QCOMPARE(localizer.current(), QStringLiteral("de"));
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        QVERIFY(localizer.SetLanguage(QStringLiteral("en")));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        localizer.InitReg(); // the start with English kept
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(localizer.SetLanguage(QStringLiteral("de")));
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    }

    void settingsDialogReopensLink_data() {
        QTest::addColumn<bool>("portPresent");
        QTest::newRow("port present") << true;
        QTest::newRow("port gone") << false;
    }
    void settingsDialogReopensLink() {
        QFETCH(bool, portPresent);
        sim::PtyDevice dev;
        serialLink(dev);
        haupt->show();
        QVERIFY(com->serialOpen());
        // Messages up to here belong to the first show; what is compared below comes from the
        // reopening alone.
        env.messages.clear();
        bool closedMeanwhile = false;
        whenShown(options.get(), [&] {
            // Looked at while the dialog is up: the link must be closed by then, so that the port
            // is free and its settings can change.
            closedMeanwhile = !com->serialOpen();
            if (!portPresent)
                settings().PortName = QStringLiteral("/dev/mv-no-such-port");
            options->done(QDialog::Accepted);
        });
        haupt->Schnittstelle1->trigger();
        QVERIFY(closedMeanwhile);
        QCOMPARE(com->serialOpen(), portPresent);
        QCOMPARE(env.messages.texts(),
                 portPresent ? QStringList() : QStringList{QStringLiteral("Fehler beim Öffnen der Schnittstelle")});
    }

    // Five ticks after a version query the device is switched back to
    // normal, unless the bus monitor or the download dialog is shown then.
    void versionPollCountdown_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stops");
        QTest::newRow("nothing shown") << "" << true;
        QTest::newRow("bus monitor") << "frmMonitor" << false;
        QTest::newRow("download dialog") << "DownForm" << false;
    }
    void versionPollCountdown() {
        QFETCH(QString, shown);
        QFETCH(bool, stops);
        sim::PtyDevice dev;
        dev.setPersonality(std::make_shared<sim::InterfaceDevice>());
        serialLink(dev);
        haupt->show();
        // With the timer stopped, the ticks called below are the only ones, and the countdown can
        // be followed exactly.
        haupt->Timer1->stop();
        QDialog downForm;
        // Registered in all three rows, so "nothing shown" also covers a download dialog that
        // exists but is hidden.
        RegisterForm(QStringLiteral("DownForm"), &downForm);
        if (shown == QLatin1String("frmMonitor"))
            monitor->show();
        else if (shown == QLatin1String("DownForm"))
            downForm.show();
        QVERIFY(waitUntil([&] { return dev.waitUntilSent(0); }));
        dev.clearRecord();

        // Four ticks take 5 down to 1. The fifth reaches 0, and that is the moment at which the
        // command 9 is sent or held back.
        haupt->state().VersionPollCountdown = 5;
        for (int i = 0; i < 4; ++i)
            haupt->Timer1Timer();
        QCOMPARE(haupt->state().VersionPollCountdown, 1);
        // Telegrams arrive in the order sent, so an 18 before and another after the last ticks
        // frame whatever these send: 18, 9, 18 when the device is switched back, 18, 18 when not.
        com->RequestInterfaceVersion(); // marks what came before the fifth tick
        haupt->Timer1Timer();
        haupt->Timer1Timer(); // at 0 the countdown rests
        QCOMPARE(haupt->state().VersionPollCountdown, 0);
        com->RequestInterfaceVersion();
        // The second 18 was sent last. Once it is there, anything the ticks sent has arrived too,
        // so a missing 9 is really missing and not just late.
        QVERIFY(waitUntil([&] { return commands(dev).count(18) == 2; }));
        QCOMPARE(commandsButModeRenewals(dev), stops ? QList<int>({18, 9, 18}) : QList<int>({18, 18}));
    }

    // The update page inside the window: its tab shown switches version
    // polling on, left off and the interface device back to normal unless
    // the bus monitor or the download dialog is shown; "Get Version" turns
    // the bus monitor mode on, and the window's timer turns it off five
    // ticks later.
    void updatePageInWindow_data() {
        // The commands expected on leaving the page: 23 in each row, and 9 after it when neither
        // of the two forms is shown.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("nothing else shown") << "" << QList<int>{23, 9};
        QTest::newRow("bus monitor shown") << "frmMonitor" << QList<int>{23};
        QTest::newRow("download dialog shown") << "DownForm" << QList<int>{23};
    }
    void updatePageInWindow() {
        QFETCH(QString, shown);
        QFETCH(QList<int>, left);
        auto device = std::make_shared<sim::InterfaceDevice>();
        // Version 1, 7, 3 must appear as "V1.07.3", with the middle number filled up to two
        // digits.
        device->versionPayload = sim::InterfaceDevice::serialVersion(1, 7, 3);
        sim::PtyDevice dev;
        dev.setPersonality(device);
        serialLink(dev);
        ApplyUserLevel(3, AccessRole::Factory1);
        haupt->show();
        QVERIFY(com->serialOpen());
        QDialog downForm;
        RegisterForm(QStringLiteral("DownForm"), &downForm);
        // Compares the whole list, not just its end: one command too many keeps it unequal and
        // lets the wait run out. The renewals of the monitor mode are left out, as they come at
        // times of their own.
        const auto settledCommands = [&](const QList<int> &expected) {
            return waitUntil([&] {
                const QList<int> seen = commandsButModeRenewals(dev);
                return dev.waitUntilSent(0) && seen == expected;
            });
        };
        QVERIFY(settledCommands({}));
        // The record is emptied after each stage once it has settled, so each list below starts
        // with the action under test.
        dev.clearRecord();

        UpdatePage *page = haupt->updatePage();
        haupt->PageControl->setCurrentWidget(haupt->Tab_Update);
        QVERIFY(settledCommands({22}));
        page->Button12->click();
        // Read straight after the click without a wait, so the click must not return before the
        // version has come in and been shown.
        QCOMPARE(page->Lbl_V_Interface->text(), QStringLiteral("V1.07.3"));
        // Needs more than the usual 5 seconds, because the 9 comes at the fifth tick of a
        // one-second timer.
        QVERIFY(waitUntil([&] { return commands(dev).count(9) == 1; }, 8000));
        QList<double> at; // of the [8] and the [9]
        for (const sim::Received &t : dev.received())
            if (t.code() == 10 && t.payload().size() == 1 && (t.payload()[0] == 8 || t.payload()[0] == 9))
                at << t.atMs;
        // With exactly one 8 and one 9 in the list, `at` has two entries and the indexes below are
        // valid.
        QCOMPARE(commands(dev), QList<int>({22, 18, 8, 9}));
        // Five ticks of one second, the first one second or less after the click.
        QVERIFY2(at[1] - at[0] > 4000 && at[1] - at[0] < 5000 + 300, qPrintable(QString::number(at[1] - at[0])));
        dev.clearRecord();

        if (shown == QLatin1String("frmMonitor"))
            monitor->show();
        else if (shown == QLatin1String("DownForm"))
            downForm.show();
        // Showing the monitor may send an 8, which the helper leaves out; apart from that, opening
        // either form must send nothing.
        QVERIFY(settledCommands({}));
        dev.clearRecord();
        haupt->PageControl->setCurrentWidget(haupt->Tab_Solar);
        QVERIFY(settledCommands(left));
        monitor->close();
        downForm.close();
        com->CloseLink();
    }

    void closeTwiceQuickly() {
        sim::PtyDevice dev;
        serialLink(dev);
        haupt->show();
        // The first close is refused: it closes the link, disables the window and leaves it on the
        // screen with ClosePending set. A second close while that is pending goes through at once,
        // without waiting for the timer.
        QVERIFY(!haupt->close());
        QVERIFY(haupt->ClosePending);
        QVERIFY(!haupt->isEnabled());
        QVERIFY(!com->serialOpen());
        QVERIFY(haupt->isVisible());
        QVERIFY(haupt->close());
        QVERIFY(!haupt->isVisible());
    }

    // The delayed close: the link is closed at once, the window 300 ms later
    // by the timer, and the bus monitor is left stopped with its placeholder.
    void delayedCloseEndsLoop() {
        sim::PtyDevice dev;
        dev.setPersonality(std::make_shared<sim::InterfaceDevice>());
        serialLink(dev);
        haupt->show();
        monitor->show();
        // Code 10, length 1, payload 18 and the checksum 0xE3: 10 + 1 + 18 + 227 is 256, so the
        // low byte of the sum is 0.
        const uint8_t line[] = {10, 1, 18, 0xE3};
        monitor->AddTelegram({line, 4, 0});
        // Two rows now, so the single "..." row at the end shows that the list was emptied by the
        // close.
        QCOMPARE(monitor->Memo2->count(), 2);

        // Stands in for the loop the program runs in. Closing must end it with 0, while the guard
        // ends it with -5, so the result tells which of the two happened.
        QEventLoop loop;
        bool linkClosedFirst = false;
        QTimer::singleShot(0, haupt.get(), [&] {
            haupt->close();
            // Taken right after close() returns: the link is already closed, but the window still
            // stands.
            linkClosedFirst = !com->serialOpen() && haupt->isVisible();
        });
        QTimer::singleShot(20000, &loop, [&] { loop.exit(-5); }); // a guard, not a limit
        QCOMPARE(loop.exec(), 0);
        QVERIFY(linkClosedFirst);
        QVERIFY(!haupt->isVisible());
        QVERIFY(!haupt->Timer1->isActive());
        QVERIFY(monitor->paused());
        QCOMPARE(monitor->Memo2->count(), 1);
        QCOMPARE(monitor->Memo2->item(0)->text(), QStringLiteral("..."));
    }

    void runModalReturnsOnClose() {
        sim::PtyDevice dev;
        serialLink(dev);
        bool modalWhileShown = false;
        // Queued before RunModal, which blocks until the window is closed. The callback runs
        // inside it, notes the modality while the window is up and then leaves through the menu
        // item.
        QTimer::singleShot(0, haupt.get(), [&] {
            modalWhileShown = haupt->isVisible() && haupt->windowModality() == Qt::ApplicationModal;
            haupt->beenden1->trigger();
        });
        haupt->RunModal();
        QVERIFY(modalWhileShown);
        QVERIFY(!haupt->isVisible());
        QVERIFY(haupt->ClosePending);
    }

    void networkLinkAtFirstShow_data() {
        // When both flags are set, Vlt wins over Cmf; with neither, the caption names Compact II.
        // The serial row sets Vlt as well, to show that the flags have no effect without the
        // network link.
        QTest::addColumn<int>("comPort");
        QTest::addColumn<bool>("vlt");
        QTest::addColumn<bool>("cmf");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Service LAN") << -1 << true << false << "Netzwerkeinstellungen KelvoService LAN";
        QTest::newRow("Service LAN before Comfort II") << -1 << true << true << "Netzwerkeinstellungen KelvoService LAN";
        QTest::newRow("Comfort II") << -1 << false << true << "Netzwerkeinstellungen KelvoComfort II";
        QTest::newRow("Compact II") << -1 << false << false << "Netzwerkeinstellungen KelvoCompact II";
        QTest::newRow("serial") << 3 << true << false << "";
    }
    void networkLinkAtFirstShow() {
        QFETCH(int, comPort);
        QFETCH(bool, vlt);
        QFETCH(bool, cmf);
        QFETCH(QString, caption);
        sim::PtyDevice dev;
        if (comPort < 0)
            udpLink(true);
        else
            serialLink(dev);
        settings().Vlt = vlt;
        settings().Cmf = cmf;
        haupt->show();
        const bool network = comPort < 0;
        QCOMPARE(haupt->Ethernetmenu->isVisible(), network);
        if (network)
            QCOMPARE(haupt->Ethernetmenu->text(), caption);
        QTabWidget *tabs = haupt->PageControl;
        // The alarm and logger pages are there for the serial link and hidden on the network.
        QCOMPARE(tabs->isTabVisible(tabs->indexOf(haupt->Tab_Alarm)), !network);
        QCOMPARE(tabs->isTabVisible(tabs->indexOf(haupt->Tab_Datalog)), !network);
        // isHidden tells whether the button itself was hidden. isVisible would be false in both
        // cases, as the update page is not the tab in front.
        QCOMPARE(!haupt->updatePage()->BtnKelvoCompactIIDown->isHidden(), network);
        QCOMPARE(!haupt->updatePage()->BtnKelvoComfortIIDown->isHidden(), network);
        QCOMPARE(!haupt->updatePage()->BtnKelvoServiceLANDown->isHidden(), network);
        // The opposite of the three buttons above: this one belongs to the serial link.
        QCOMPARE(!haupt->updatePage()->BtnKelvoServiceDown->isHidden(), !network);
        QVERIFY(env.messages.entries().isEmpty());
        com->CloseLink();
    }

    // English and back: catalogue texts follow, the caption keeps its
    // version once, the rate combos and the filter keep their selections,
    // and code-set texts are not undone by the layout's retranslation.
    void languageSwitch() {
        auto &localizer = platform::Localizer::instance();
        // German is set explicitly, so the first step below, to English, is a real change whatever
        // language was in use before.
        QVERIFY(localizer.SetLanguage(QStringLiteral("de")));
        settings().ComPort = -1; // the network menu caption is set by code
        udpLink(true);
        haupt->show();
        QCOMPARE(haupt->windowTitle(), QStringLiteral("Serviceprogramm Morvantek V1.60"));
        QVERIFY(languageAction(QStringLiteral("de")) && languageAction(QStringLiteral("en")));
        QVERIFY(languageAction(QStringLiteral("de"))->isChecked());
        QVERIFY(languageAction(QStringLiteral("en"))->actionGroup()->isExclusive());

        // The selections differ from one another and from 0, so a combo that is refilled and falls
        // back to its first entry is noticed.
        haupt->datalogPage()->CB_PreSample->setCurrentIndex(3);
        haupt->datalogPage()->CB_PostSample->setCurrentIndex(6);
        haupt->datalogPage()->CB_Filter->setCurrentIndex(4);
        // A text that fits no state. The expected status can appear only if the switch writes it
        // anew from LoggerState, not by translating what the field shows.
        haupt->datalogPage()->Edt_Status->setText(QStringLiteral("?"));
        haupt->datalogPage()->LoggerState = 1;
        // The code changes this label from its layout text; a retranslation of the layout alone
        // would bring the old text back.
        haupt->updatePage()->setConnectionModule(QStringLiteral("FU BUS :"), false);
        // The clock editor's texts are the main window's to rebuild.
        TSchaltForm clockEditor;

        struct Expect {
            const char *ext, *all, *status, *hand, *menu, *monday;
        };
        // English comes first and German second, so each step changes the language and the second
        // shows that the way back works too.
        const Expect steps[] = {
            {"en", "All", "Before trigger", "Manual", "Network settings KelvoService LAN", "Monday"},
            {"de", "Alle", "Vor Trigger", "Hand", "Netzwerkeinstellungen KelvoService LAN", "Montag"}};
        for (const Expect &e : steps) {
            const QString ext = QLatin1String(e.ext);
            languageAction(ext)->trigger();
            QCOMPARE(localizer.current(), ext);
            QCOMPARE(platform::OpenSettings()->value(QStringLiteral("LocalizerExt")).toString(), ext);
            QVERIFY(languageAction(ext)->isChecked());
            QCOMPARE(haupt->datalogPage()->CB_Filter->itemText(0), QString::fromUtf8(e.all));
            QCOMPARE(haupt->datalogPage()->CB_Filter->count(), 11);
            QCOMPARE(haupt->datalogPage()->CB_Filter->currentIndex(), 4);
            QCOMPARE(haupt->datalogPage()->CB_PreSample->currentIndex(), 3);
            QCOMPARE(haupt->datalogPage()->CB_PostSample->currentIndex(), 6);
            QCOMPARE(haupt->datalogPage()->Edt_Status->text(), QString::fromUtf8(e.status));
            QCOMPARE(haupt->solarPage()->SolarModeWords[3], QString::fromUtf8(e.hand));
            QVERIFY2(haupt->windowTitle().endsWith(QStringLiteral(" V1.60")), qPrintable(haupt->windowTitle()));
            // The version is appended to a translated title. A switch that appended it to the old
            // caption would give it twice.
            QCOMPARE(haupt->windowTitle().count(QStringLiteral("V1.60")), 1);
            QCOMPARE(haupt->updatePage()->Label136->text(), QStringLiteral("FU BUS :"));
            QCOMPARE(haupt->Ethernetmenu->text(), QString::fromUtf8(e.menu));
            QCOMPARE(clockEditor.SG_Prog->item(1, 0)->text(), QString::fromUtf8(e.monday));
        }
        com->CloseLink();
    }

    // Under a German process locale: the Comfort monitor's tables hold the new
    // language before the pages' mode combos are refilled from them (the
    // Compact's from the first 17 modes), the combos keep their items, the
    // next telegram shows its states in the new language and its numbers
    // with a point.
    void comfortMonitorFollowsLanguage() {
        auto &localizer = platform::Localizer::instance();
        QVERIFY(localizer.SetLanguage(QStringLiteral("de")));
        // A default-constructed QLocale is a copy of the current default, kept so the guard can
        // restore it.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Starts with a comma as decimal separator, so the point in "21.5" cannot come from the
        // settings the case began with.
        platform::SetDecimalSeparator(QLatin1Char(','));
        const auto restore = qScopeGuard([&] {
            localizer.SetLanguage(QStringLiteral("de"));
            QLocale::setDefault(before);
        });
        TMoniComfortForm moni(com.get());
        // Not the serial line an earlier case stored: its terminal's number
        // may be another test's by now.
        udpLink(true);
        haupt->show();
        QComboBox *mode1 = haupt->comfortPage()->CB_CF_BA1;
        QComboBox *mode2 = haupt->comfortPage()->CB_CF_BA2;
        QComboBox *compactMode = haupt->compactPage()->CB_CP_BA;
        // Modes 17 and 16 are the last entries of their lists of 18 and 17. They would be lost
        // first if a combo were refilled with too few items or reset.
        mode1->setCurrentIndex(5);
        mode2->setCurrentIndex(17);
        compactMode->setCurrentIndex(16);
        QCOMPARE(compactMode->count(), 17);
        QCOMPARE(compactMode->itemText(5), QStringLiteral("Absenken"));
        moni.show();

        QVERIFY(localizer.SetLanguage(QStringLiteral("en")));
        QCOMPARE(mode1->count(), 18);
        QCOMPARE(mode1->currentIndex(), 5);
        QCOMPARE(mode1->itemText(5), QStringLiteral("Set-back"));
        QCOMPARE(mode2->currentIndex(), 17);
        QCOMPARE(mode2->itemText(17), QStringLiteral("Disabled"));
        QCOMPARE(compactMode->count(), 17);
        QCOMPARE(compactMode->currentIndex(), 16);
        QCOMPARE(compactMode->itemText(5), QStringLiteral("Set-back"));
        // The Compact list ends with the same text the Comfort list has at that place, so it is
        // cut off at the end and not shifted.
        QCOMPARE(compactMode->itemText(16), mode1->itemText(16));
        // Page 1: TA 21.5, boiler state 1, circuit 1 in state 18.
        QByteArray payload(33, '\0');
        payload[0] = char(12);
        payload[1] = char(1);
        payload[6] = char(0x00);
        // The temperature is held in tenths with the high byte first: 0x00D7 is 215, shown as
        // 21.5.
        payload[7] = char(0xD7);
        payload[32] = char(1);
        // The whole telegram is built: code, length 33, payload and, below, a checksum that brings
        // the low byte of the sum to 0. Here the bytes add up to 252 + 33 + 12 + 1 + 215 + 1 =
        // 514, so the checksum is 254 and the total 768, three times 256.
        QByteArray telegram = QByteArray(1, char(0xFC)) + char(payload.size()) + payload;
        int sum = 0;
        for (char c : telegram)
            sum += uint8_t(c);
        telegram.append(char(-sum & 0xFF));
        moni.OnLiveValues(reinterpret_cast<const uint8_t *>(telegram.constData()), int(telegram.size()));
        QCOMPARE(moni.Lbl_Status_Kessel_Val->text(), QStringLiteral("On"));
        QCOMPARE(moni.Lbl_TA->text(), QString::fromUtf8("TA  = 21.5 °C"));
        QCOMPARE(moni.Lbl_Anlagenbetriebsart->text(), QStringLiteral("Heating"));

        QVERIFY(localizer.SetLanguage(QStringLiteral("de")));
        QCOMPARE(mode1->itemText(5), QStringLiteral("Absenken"));
        QCOMPARE(mode1->currentIndex(), 5);
        QCOMPARE(compactMode->itemText(5), QStringLiteral("Absenken"));
        QCOMPARE(compactMode->currentIndex(), 16);
        // The same telegram again: the state texts are written when a telegram comes in, so it
        // takes another one to show them in German.
        moni.OnLiveValues(reinterpret_cast<const uint8_t *>(telegram.constData()), int(telegram.size()));
        QCOMPARE(moni.Lbl_Status_Kessel_Val->text(), QStringLiteral("Ein"));
        moni.close();
        com->CloseLink();
    }

    // The router writes the versions into the update page's labels and the shared state.
    void versionDisplay_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("control");
        QTest::newRow("Solar") << int(VersionLabel::Solar) << "Lbl_V_Solar";
        QTest::newRow("Solar2") << int(VersionLabel::Solar2) << "Lbl_V_Solar2";
        QTest::newRow("Comfort") << int(VersionLabel::Comfort) << "Lbl_V_Comfort";
        QTest::newRow("Comfort2") << int(VersionLabel::Comfort2) << "Lbl_V_Comfort2";
        QTest::newRow("Compact") << int(VersionLabel::Compact) << "Lbl_V_Compact";
        QTest::newRow("Compact2") << int(VersionLabel::Compact2) << "Lbl_V_Compact2";
        QTest::newRow("FWR") << int(VersionLabel::FWR) << "Lbl_V_FWR";
        QTest::newRow("Frescado2") << int(VersionLabel::Frescado2) << "Lbl_V_Frescado2";
        QTest::newRow("LiXL") << int(VersionLabel::LiXL) << "Lbl_V_LiXL";
    }
    void versionDisplay() {
        QFETCH(int, label);
        QFETCH(QString, control);
        VersionDisplay &display = com->router().versionDisplay();
        // Compares addresses: the router's display and the window must share one set of versions,
        // not hold equal copies.
        QCOMPARE(&display.versions(), &haupt->state().Versions);
        display.setVersionText(VersionLabel(label), QStringLiteral("V9.99"));
        // Goes through all version labels of the page, so a text written to a second label fails
        // the case as well as one missing from the right label.
        for (QLabel *l : haupt->Tab_Update->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Lbl_V_"))))
            QCOMPARE(l->text(), l->objectName() == control ? QStringLiteral("V9.99") : QString());
    }

    void modemMenu() {
        settings().ComPort = 0;
        settings().Modem = QStringLiteral("USB Modem");
        haupt->show();
        modem.connected = true;
        // Counted from here on, so a hang-up during the first show would not matter.
        const int before = modem.hangUps;
        haupt->Trennen1->trigger();
        QCOMPARE(modem.hangUps, before + 1);

        QDialog dial;
        // A plain dialog under the registered name is enough: the menu item finds the form by name
        // and has to run it modally.
        RegisterForm(QStringLiteral("ModemCallForm"), &dial);
        bool ranModal = false;
        // Must be set up before the trigger, which returns after the dialog has been accepted
        // here.
        whenShown(&dial, [&] {
            ranModal = dial.isModal();
            dial.accept();
        });
        haupt->Verbinden1->trigger();
        QVERIFY(ranModal);
    }

    // The Ethernet menu item opens the network device settings with the
    // user level, which need a device (with one it would broadcast: see the
    // namespace tests).
    void ethernetMenu() {
        // An empty address means that no device is chosen, so the dialog reports this and does not
        // stay open.
        settings().Mac.clear();
        TEthernet_config dialog(*options, *com->UDP);
        RegisterForm(QStringLiteral("Ethernet_config"), &dialog);
        const uint8_t level = haupt->state().UserLevel;
        // The level is changed just for the trigger and put back before the checks, so a failing
        // check cannot leave it altered. The value 2 must arrive in the dialog.
        haupt->state().UserLevel = 2;
        haupt->Ethernetmenu->trigger();
        haupt->state().UserLevel = level;
        QCOMPARE(dialog.userLevel(), 2);
        QCOMPARE(env.messages.texts(), QStringList{LoadText("_SEsIstKeinGerat")});
        QCOMPARE(env.messages.entries().first().caption, LoadText("_SFehler"));
        QVERIFY(!dialog.isVisible());
    }

    // The bus monitor menu item shows the monitor, and renews the monitor
    // mode when it is already shown.
    void busMonitorMenu() {
        sim::PtyDevice dev;
        dev.setPersonality(std::make_shared<sim::InterfaceDevice>());
        serialLink(dev);
        haupt->show();
        haupt->Bus1->trigger();
        QVERIFY(monitor->isVisible());
        // The 8 is what is counted here, so this uses commands() and not the helper that drops it.
        // Showing the monitor sends the first one.
        QVERIFY(waitUntil([&] { return commands(dev).count(8) == 1; }));
        // The monitor is already visible, so this trigger has no window to open; a second 8 is its
        // visible effect.
        haupt->Bus1->trigger();
        QVERIFY(waitUntil([&] { return commands(dev).count(8) == 2; }));
        monitor->close();
    }
};

QTEST_MAIN(TestHaupt)
#include "test_haupt.moc"
