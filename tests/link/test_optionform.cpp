// The link settings dialog: its list of links, the selection of the current
// link, "Auto", "...", and what OK and Abbruch do.
#include "link/catalogue.h"
#include "link/linksettingsstore.h"
#include "link/optionform.h"
#include "platform/localizer.h"
#include "platform/serialports.h"
#include "platform/settings.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

namespace {

// The link form as the dialog sees it.
class FakeAccess : public LinkDeviceAccess {
public:
    // An entry is the name followed by device path and description in brackets. The dialog shows
    // the name alone, "COM3", but looks for an override device by the path.
    QStringList ports{QStringLiteral("COM3 (/dev/ttyUSB2 FT232R USB UART)"), QStringLiteral("COM7 (/dev/ttyUSB6 FT232R)")};
    QStringList modems{QStringLiteral("Modem A")};
    int usbPort = 0; // the COM number the USB search finds; 0: no interface present
    // Not owned; create() sets it after building the form. FindUsbInterfacePort() needs it as soon
    // as usbPort is not 0.
    TOptionForm *form = nullptr;
    int usbSearches = 0;
    int lanDialogs = 0;
    QStringList modemDialogs;

    QStringList serialPortEntries() override { return ports; }
    QStringList modemDevices() override { return modems; }
    // Counts the search whether or not it succeeds. With usbPort 0 it returns before touching the
    // form.
    bool FindUsbInterfacePort() override {
        ++usbSearches;
        if (usbPort == 0)
            return false;
        // A successful search changes the form's settings and saves them itself, so the dialog has
        // to read the new link from Settings afterwards. Saving also writes the other values held
        // at that moment, "Auto" among them.
        form->Settings.ComPort = usbPort;
        form->SaveSettings();
        return true;
    }
    void OpenLanDialog() override { ++lanDialogs; }
    void OpenModemConfigDialog(const QString &device) override { modemDialogs << device; }
};

// Records the calls in one list, in the order they arrive, so a comparison also shows missing,
// additional and swapped calls.
class FakeHost : public OptionFormHost {
public:
    QStringList calls;
    void SetEthernetMenu(bool visible, const QString &caption) override {
        // Hiding the menu comes with an empty caption, which would leave "menu 0 " with a blank at
        // the end; trimmed() makes it "menu 0".
        calls << QStringLiteral("menu %1 %2").arg(int(visible)).arg(caption).trimmed();
    }
    void SetLoggerPagesVisible(bool visible) override { calls << QStringLiteral("logger %1").arg(int(visible)); }
    void SetNetworkDownloadButtons(bool network) override { calls << QStringLiteral("download %1").arg(int(network)); }
    void DeactivateUdp() override { calls << QStringLiteral("udp off"); }
};

QStringList items(const QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Reads the store through a settings object of its own, so it shows what was saved and not what
// the form holds in memory. A missing key and a stored empty text both give an empty string.
QString stored(const QString &key) { return platform::OpenSettings()->value(key).toString(); }

} // namespace

class TestOptionForm : public QObject {
    Q_OBJECT
    TestEnv env;
    // The form keeps pointers to both fakes, so they are declared before it and outlive it.
    FakeAccess access;
    FakeHost host;
    std::unique_ptr<TOptionForm> form;

    // A form created over a store holding `values`, with the fakes plugged in.
    void create(const std::map<QString, QString> &values = {}) {
        {
            // The store is filled, and the settings object released, before the form is built,
            // because the constructor already reads its settings from there.
            auto st = platform::OpenSettings();
            for (const auto &[key, value] : values)
                st->setValue(key, value);
        }
        form = std::make_unique<TOptionForm>();
        access.form = form.get();
        form->SetDeviceAccess(&access);
        form->SetHost(&host);
    }
    // What the user does to pick an entry.
    void choose(const QString &text) {
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user,
        // so the signal is sent by hand. A failed QVERIFY2 leaves just this helper: the failure is
        // recorded, but the calling test runs on.
        const int i = form->CB_Com->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        form->CB_Com->setCurrentIndex(i);
        emit form->CB_Com->activated(i);
    }

private slots:
    // Runs before each test function and each data row, so every one starts with an empty store
    // and fresh fakes. The old form is already gone by then.
    void init() {
        platform::OpenSettings()->clear();
        access = FakeAccess();
        host = FakeHost();
    }
    // Destroys the form while the fakes it points to still exist, before the next init()
    // overwrites them.
    void cleanup() { form.reset(); }

    // The port and the modem are added after the form was created and still appear, so the list is
    // read when the dialog is shown. The order is serial ports, modems, Ethernet.
    void listsPortsModemsAndEthernet() {
        create();
        access.ports << QStringLiteral("COM12");
        access.modems << QStringLiteral("Modem B (2)");
        form->show();
        // The bracket is cut off a serial entry but belongs to the name of a modem: "COM3 (...)"
        // becomes "COM3", while "Modem B (2)" stays whole.
        const QStringList expected = {"COM3", "COM7", "COM12", "Modem A", "Modem B (2)", "Ethernet"};
        QCOMPARE(items(form->CB_Com), expected);
        // Counts the serial ports alone. They stand at the front of the list, so the modems begin
        // at this index.
        QCOMPARE(form->SerialEntryCount(), 3);
        QVERIFY(!form->CB_Com->isEditable());
        // Shown again, the list is built anew.
        form->hide();
        access.ports.removeLast();
        form->show();
        QCOMPARE(items(form->CB_Com), QStringList({"COM3", "COM7", "Modem A", "Modem B (2)", "Ethernet"}));
        QCOMPARE(form->SerialEntryCount(), 2);
    }

    // The current link is selected; when it is not in the list the first
    // entry is, and "ComPort" follows it (stored only by OK).
    void selectsCurrentLink_data() {
        QTest::addColumn<QString>("comPort");
        QTest::addColumn<QString>("modem");
        QTest::addColumn<bool>("withPorts");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("comPortAfter");
        QTest::addColumn<QString>("modemAfter");
        // "ComPort" also tells the kind of link: a positive number is a serial port, 0 is the
        // modem named in "Modem", and a negative number is UDP.
        QTest::newRow("COM7 present") << "7" << "" << true << "COM7" << 7 << "";
        // Falling back to the first entry changes the setting in memory to COM3, while the store
        // keeps 5 until OK.
        QTest::newRow("COM5 absent") << "5" << "" << true << "COM3" << 3 << "";
        QTest::newRow("modem present") << "0" << "Modem A" << true << "Modem A" << 0 << "Modem A";
        // The first entry is a serial port, so "ComPort" becomes 3. The name of the absent modem
        // is left as it was.
        QTest::newRow("modem absent") << "0" << "Modem X" << true << "COM3" << 3 << "Modem X";
        QTest::newRow("UDP") << "-1" << "" << true << "Ethernet" << -1 << "";
        // Selecting Ethernet turns -3 into -1 in memory.
        QTest::newRow("any negative is UDP") << "-3" << "" << true << "Ethernet" << -1 << "";
        // Without serial ports the first entry is a modem, so the fallback sets "ComPort" to 0 and
        // takes over the modem's name.
        QTest::newRow("COM5 absent, no serial ports") << "5" << "" << false << "Modem A" << 0 << "Modem A";
        // "COM7" is a modem name here, and it is looked up among the modems only. The serial port
        // of the same name must not match, so the fallback to COM3 applies.
        QTest::newRow("modem named like a port") << "0" << "COM7" << true << "COM3" << 3 << "COM7";
    }
    void selectsCurrentLink() {
        QFETCH(QString, comPort);
        QFETCH(QString, modem);
        QFETCH(bool, withPorts);
        QFETCH(QString, selected);
        QFETCH(int, comPortAfter);
        QFETCH(QString, modemAfter);
        create({{"ComPort", comPort}, {"Modem", modem}});
        if (!withPorts)
            access.ports.clear();
        form->show();
        QCOMPARE(form->CB_Com->currentText(), selected);
        QCOMPARE(form->Settings.ComPort, comPortAfter);
        QCOMPARE(form->Settings.Modem, modemAfter);
        // Showing the dialog may change Settings but not the store.
        QCOMPARE(stored(QStringLiteral("ComPort")), comPort);
    }

    void comboEnabledOnlyWithoutAuto_data() {
        QTest::addColumn<QString>("autoStored");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Auto on") << "1" << false;
        QTest::newRow("Auto off") << "0" << true;
    }
    void comboEnabledOnlyWithoutAuto() {
        QFETCH(QString, autoStored);
        QFETCH(bool, enabled);
        create({{"Auto", autoStored}});
        form->show();
        // The box is checked exactly when the combo box is disabled, so one column serves for both
        // checks.
        QCOMPARE(form->CB_Auto->isChecked(), !enabled);
        QCOMPARE(form->CB_Com->isEnabled(), enabled);
        // click() goes the user's way and emits clicked(), which setChecked() does not. The search
        // finds nothing here, and the combo box follows the box all the same.
        form->CB_Auto->click();
        QCOMPARE(form->CB_Com->isEnabled(), !enabled);
        form->CB_Auto->click();
        QCOMPARE(form->CB_Com->isEnabled(), enabled);
    }

    // Switching "Auto" on searches the USB interface and selects the link in
    // force afterwards.
    void autoOnSearchesInterface_data() {
        QTest::addColumn<QString>("comPort");
        QTest::addColumn<int>("usbPort");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("storedAfter");
        // usbPort 0 means that the search fails. The link in force before stays selected and
        // stored.
        QTest::newRow("UDP, no interface") << "-1" << 0 << "Ethernet" << "-1";
        QTest::newRow("modem, no interface") << "0" << 0 << "Modem A" << "0";
        QTest::newRow("UDP, interface on COM7") << "-1" << 7 << "COM7" << "7";
        // The search wins over a serial port that is present and selected: COM3 gives way to COM7,
        // in the store as well.
        QTest::newRow("COM3, interface on COM7") << "3" << 7 << "COM7" << "7";
    }
    void autoOnSearchesInterface() {
        QFETCH(QString, comPort);
        QFETCH(int, usbPort);
        QFETCH(QString, selected);
        QFETCH(QString, storedAfter);
        create({{"ComPort", comPort}, {"Modem", "Modem A"}, {"Auto", "0"}});
        access.usbPort = usbPort;
        form->show();
        // Showing the dialog with "Auto" off does not search, so the count of 1 below belongs to
        // the click alone.
        QCOMPARE(access.usbSearches, 0);
        form->CB_Auto->click();
        QCOMPARE(access.usbSearches, 1);
        QCOMPARE(form->CB_Com->currentText(), selected);
        QCOMPARE(stored(QStringLiteral("ComPort")), storedAfter);
        // "Auto" itself is stored only by OK or by a search that succeeds, because the latter
        // saves the settings with the box already on. After a failed search the store still holds
        // "0".
        QCOMPARE(stored(QStringLiteral("Auto")), usbPort ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void okWithEthernet_data() {
        QTest::addColumn<QString>("vlt");
        QTest::addColumn<QString>("cmf");
        QTest::addColumn<QString>("device");
        // "Vlt" decides first and hides "Cmf": both rows with "Vlt" 1 name the same device. With
        // "Vlt" 0, "Cmf" chooses between the other two.
        QTest::newRow("interface device") << "1" << "0" << "KelvoService LAN";
        QTest::newRow("interface device, Cmf set") << "1" << "1" << "KelvoService LAN";
        QTest::newRow("Comfort II") << "0" << "1" << "KelvoComfort II";
        QTest::newRow("Compact II") << "0" << "0" << "KelvoCompact II";
    }
    void okWithEthernet() {
        QFETCH(QString, vlt);
        QFETCH(QString, cmf);
        QFETCH(QString, device);
        create({{"ComPort", "7"}, {"Vlt", vlt}, {"Cmf", cmf}, {"Auto", "0"}});
        form->show();
        // The entry's text comes from the text catalogue, so it is looked up under the same key.
        choose(LoadText("_SEthernet"));
        form->OKButton->click();
        // Choosing Ethernet shows the menu with the device in its caption, hides the logger pages
        // and switches the download buttons to the network. "udp off" must not be among the calls.
        QCOMPARE(host.calls, QStringList({"menu 1 Netzwerkeinstellungen " + device, "logger 0", "download 1"}));
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(!form->isVisible());
        QCOMPARE(stored(QStringLiteral("ComPort")), QStringLiteral("-1"));
    }

    void okWithOtherLink_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("storedComPort");
        QTest::addColumn<QString>("storedModem");
        // A serial port is stored by its number and leaves the modem name empty. A modem is stored
        // as port 0 together with its name.
        QTest::newRow("serial port") << "COM3" << "3" << "";
        QTest::newRow("modem") << "Modem A" << "0" << "Modem A";
    }
    void okWithOtherLink() {
        QFETCH(QString, entry);
        QFETCH(QString, storedComPort);
        QFETCH(QString, storedModem);
        // The stored link is UDP, so OK has to leave the network link for another one.
        create({{"ComPort", "-1"}, {"Auto", "0"}});
        form->show();
        choose(entry);
        form->OKButton->click();
        // The reverse of the calls for Ethernet, followed by DeactivateUdp(). Nothing reaches the
        // host before OK, or the list would be longer.
        QCOMPARE(host.calls, QStringList({"menu 0", "logger 1", "download 0", "udp off"}));
        QCOMPARE(stored(QStringLiteral("ComPort")), storedComPort);
        QCOMPARE(stored(QStringLiteral("Modem")), storedModem);
    }

    // Closing with "Auto" on searches the interface once more.
    void closeSearchesInterfaceWithAuto_data() {
        QTest::addColumn<QString>("autoStored");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("searches");
        QTest::newRow("OK, Auto on") << "1" << true << 1;
        QTest::newRow("OK, Auto off") << "0" << true << 0;
        QTest::newRow("Abbruch, Auto on") << "1" << false << 1;
        QTest::newRow("Abbruch, Auto off") << "0" << false << 0;
    }
    void closeSearchesInterfaceWithAuto() {
        QFETCH(QString, autoStored);
        QFETCH(bool, ok);
        QFETCH(int, searches);
        create({{"Auto", autoStored}});
        form->show();
        (ok ? form->OKButton : form->AbbruchButton)->click();
        // The count covers showing and closing together. With "Auto" on, the single search is the
        // one on closing; showing the dialog does not add another.
        QCOMPARE(access.usbSearches, searches);
    }

    // Abbruch, Escape and the window's close button undo every change made in
    // the dialog.
    void cancelUndoesChanges_data() {
        // A number for the way of closing: 0 the button, 1 the Escape key, 2 closing the window.
        // For the last two QDialog ends in reject(), so undoing must not depend on a click on the
        // button.
        QTest::addColumn<int>("how");
        QTest::newRow("Abbruch") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }
    void cancelUndoesChanges() {
        QFETCH(int, how);
        create({{"ComPort", "7"}, {"Auto", "0"}, {"Monitor", "0"}});
        form->show();
        choose(QStringLiteral("Modem A"));
        form->cbMonitor->click();
        // The choice reached Settings at once, 0 being the modem. Without this check the
        // comparison with 7 below would also pass if choosing had no effect.
        QCOMPARE(form->Settings.ComPort, 0);
        switch (how) {
        case 0: form->AbbruchButton->click(); break;
        case 1: QTest::keyClick(form.get(), Qt::Key_Escape); break;
        case 2: form->close(); break;
        }
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        // Settings in memory return to the values from before the dialog, the modem name and the
        // check box included. The store still holds what create() put there, and the host was not
        // called.
        QCOMPARE(form->Settings.ComPort, 7);
        QCOMPARE(form->Settings.Modem, QString());
        QVERIFY(!form->cbMonitor->isChecked());
        QCOMPARE(stored(QStringLiteral("ComPort")), QStringLiteral("7"));
        QCOMPARE(stored(QStringLiteral("Monitor")), QStringLiteral("0"));
        QVERIFY(host.calls.isEmpty());
    }

    void dotsButtonOpensLinkDialog_data() {
        QTest::addColumn<QString>("comPort");
        QTest::addColumn<int>("lanDialogs");
        QTest::addColumn<QStringList>("modemDialogs");
        // Ethernet opens the network dialog, and a modem its own configuration dialog with its
        // name handed over. For a serial port the button opens neither.
        QTest::newRow("UDP") << "-1" << 1 << QStringList();
        QTest::newRow("modem") << "0" << 0 << QStringList{"Modem A"};
        QTest::newRow("serial") << "3" << 0 << QStringList();
    }
    void dotsButtonOpensLinkDialog() {
        QFETCH(QString, comPort);
        QFETCH(int, lanDialogs);
        QFETCH(QStringList, modemDialogs);
        // The modem name is stored in each row, so a dialog that went by the name and not by the
        // selected link would fail for UDP and serial.
        create({{"ComPort", comPort}, {"Modem", "Modem A"}, {"Auto", "0"}});
        form->show();
        form->Button1->click();
        QCOMPARE(access.lanDialogs, lanDialogs);
        QCOMPARE(access.modemDialogs, modemDialogs);
    }

    // The device "PortName" names is shown as the current link, listed or
    // not; OK or Abbruch without a change leave every stored value as it was.
    void showsOverrideDevice_data() {
        QTest::addColumn<QString>("comPort");
        QTest::addColumn<QString>("listed"); // an entry of the port list, or none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("serialEntries");
        QTest::addColumn<bool>("ok");
        // Runs the four cases twice, once closing with OK and once with Abbruch. The addition to
        // the row name keeps the names distinct.
        for (bool ok : {true, false}) {
            const QByteArray how = ok ? ", OK" : ", Abbruch";
            // A device missing from the port list gets an entry of its own under its path. It
            // counts as a serial entry: two ports from the fake and this one make 3.
            QTest::newRow("not listed" + how) << "7" << "" << "/dev/pts/3" << 3 << ok;
            QTest::newRow("listed as its COM number" + how) << "9" << "COM9 (/dev/pts/3 pty)" << "COM9" << 3 << ok;
            // The entry is found by the path in its brackets, not by the stored number. COM7 is in
            // the list too but is not selected, and "ComPort" stays 7 although COM9 is shown.
            QTest::newRow("listed as another COM number" + how) << "7" << "COM9 (/dev/pts/3)" << "COM9" << 3 << ok;
            // The name needs no COM number; the path in the brackets is enough to find the entry.
            QTest::newRow("listed without a number" + how) << "7" << "pts3 (/dev/pts/3)" << "pts3" << 3 << ok;
        }
    }
    void showsOverrideDevice() {
        QFETCH(QString, comPort);
        QFETCH(QString, listed);
        QFETCH(QString, shown);
        QFETCH(int, serialEntries);
        QFETCH(bool, ok);
        create({{"ComPort", comPort}, {"PortName", "/dev/pts/3"}, {"Auto", "0"}});
        // create() stored three keys, and OK saves the whole set. Saving first keeps OK from
        // adding keys that would make the two snapshots differ.
        form->SaveSettings(); // every value stored, to compare with after
        if (!listed.isEmpty())
            access.ports << listed;
        // Takes the whole store as text, key by key. Comparing two such maps also notices a key
        // that was added or removed.
        auto snapshot = [] {
            auto st = platform::OpenSettings();
            std::map<QString, QString> values;
            for (const QString &key : st->allKeys())
                values[key] = st->value(key).toString();
            return values;
        };
        const auto before = snapshot();
        form->show();
        QCOMPARE(form->CB_Com->currentText(), shown);
        QCOMPARE(form->SerialEntryCount(), serialEntries);
        // Here the number is not moved to the entry shown, unlike the fallback for a link that is
        // not in the list.
        QCOMPARE(form->Settings.ComPort, comPort.toInt());
        QCOMPARE(form->Settings.PortName, QStringLiteral("/dev/pts/3"));
        (ok ? form->OKButton : form->AbbruchButton)->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(form->Settings.ComPort, comPort.toInt());
        QCOMPARE(form->Settings.PortName, QStringLiteral("/dev/pts/3"));
        QVERIFY(snapshot() == before);
    }

    // Picking another device drops the override; picking its own entry or
    // another kind of link keeps it.
    void overrideGoesWithOtherDevice_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("portName");
        QTest::addColumn<int>("comPort");
        QTest::newRow("its own entry") << "/dev/pts/3" << "/dev/pts/3" << 7;
        // "ComPort" is 7 before and after, so comparing numbers would not reveal that the user
        // left the override device. The choice of the entry itself has to clear "PortName".
        QTest::newRow("the port of its COM number") << "COM7" << "" << 7;
        QTest::newRow("other port") << "COM3" << "" << 3;
        // Ethernet changes the kind of link and names no other serial device, so the override
        // stays stored beside -1.
        QTest::newRow("Ethernet") << "Ethernet" << "/dev/pts/3" << -1;
    }
    void overrideGoesWithOtherDevice() {
        QFETCH(QString, entry);
        QFETCH(QString, portName);
        QFETCH(int, comPort);
        create({{"ComPort", "7"}, {"PortName", "/dev/pts/3"}, {"Auto", "0"}});
        form->show();
        choose(entry);
        form->OKButton->click();
        QCOMPARE(stored(QStringLiteral("PortName")), portName);
        QCOMPARE(stored(QStringLiteral("ComPort")), QString::number(comPort));
    }

    // Each setter keeps its one value and saves at once.
    void settersSave_data() {
        QTest::addColumn<QString>("key");
        for (const char *key : {"AppService", "AppServLAN", "AppSolar", "AppSolar2", "AppComfort2", "AppCompact2",
                                "AppHeizG", "AppHeizU", "AppFWR", "AppExt", "AppGate", "AppKopp", "AppLiXL",
                                "AppFrescado2", "AppExt2", "UdpAdress", "UdpPasswort", "Mac"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void settersSave() {
        using Setter = void (TOptionForm::*)(const QString &);
        // Must hold every key listed in the data function, since at() throws for a key it does not
        // find. A new setter needs an entry in both places.
        static const std::map<QString, Setter> setters = {
            {"AppService", &TOptionForm::SetAppService},   {"AppServLAN", &TOptionForm::SetAppServLAN},
            {"AppSolar", &TOptionForm::SetAppSolar},       {"AppSolar2", &TOptionForm::SetAppSolar2},
            {"AppComfort2", &TOptionForm::SetAppComfort2}, {"AppCompact2", &TOptionForm::SetAppCompact2},
            {"AppHeizG", &TOptionForm::SetAppHeizG},       {"AppHeizU", &TOptionForm::SetAppHeizU},
            {"AppFWR", &TOptionForm::SetAppFWR},           {"AppExt", &TOptionForm::SetAppExt},
            {"AppGate", &TOptionForm::SetAppGate},         {"AppKopp", &TOptionForm::SetAppKopp},
            {"AppLiXL", &TOptionForm::SetAppLiXL},         {"AppFrescado2", &TOptionForm::SetAppFrescado2},
            {"AppExt2", &TOptionForm::SetAppExt2},         {"UdpAdress", &TOptionForm::SetUdpAdress},
            {"UdpPasswort", &TOptionForm::SetUdpPasswort}, {"Mac", &TOptionForm::SetMac},
        };
        QFETCH(QString, key);
        create();
        const LinkSettings before = form->Settings;
        // The key within the value shows up a setter that writes to the wrong field, "neu-" makes
        // the value easy to find in the store, and the umlaut checks that text beyond ASCII
        // survives saving and reading.
        const QString value = QString::fromUtf8("neu-%1-ä").arg(key);
        (form.get()->*setters.at(key))(value);

        // Read back by a second form: exactly this one value changed.
        TOptionForm other;
        // Building a second form moves the global pointer to it. Its constructor has read the
        // store, so its Settings show what the setter saved.
        QCOMPARE(OptionForm, &other);
        auto st = platform::OpenSettings();
        // Goes through all the stored keys, not just the one that was set. The password is
        // compared as the second form reads it back, without assuming how its text looks in the
        // store.
        for (const QString &k : LinkSettingsKeys()) {
            if (k == QLatin1String("UdpPasswort"))
                QCOMPARE(other.Settings.UdpPasswort, k == key ? value : QString());
            else if (k == key)
                QCOMPARE(st->value(k).toString(), value);
            else
                QVERIFY2(!st->value(k).toString().contains(QStringLiteral("neu-")), qPrintable(k));
        }
        // The loop did not look at the stored text of the password, so a value that another setter
        // put there by mistake is caught here.
        if (key != QLatin1String("UdpPasswort"))
            QVERIFY(!st->value(QStringLiteral("UdpPasswort")).toString().contains(QStringLiteral("neu-")));
        QCOMPARE(other.Settings.ComPort, before.ComPort);
    }

    // The firmware path default is the directory current when the form was
    // created, not when it reads the settings again.
    void defaultPathFixedAtCreation() {
        // The current directory belongs to the whole process. It is put back before
        // LoadSettings(), which makes the directory at creation and the one at reading differ, and
        // before the temporary directory is removed.
        const QString start = QDir::currentPath();
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        create();
        QVERIFY(QDir::setCurrent(start));
        form->LoadSettings();
        // The store is empty, so "AppSolar" comes from the default: the directory at creation,
        // written with the platform's separators, and a *.hex pattern at the end.
        QVERIFY2(form->Settings.AppSolar.startsWith(QDir::toNativeSeparators(elsewhere.path())),
                 qPrintable(form->Settings.AppSolar));
        QVERIFY(form->Settings.AppSolar.endsWith(QStringLiteral("*.hex")));
    }

    // Without the link form the platform's serial ports are listed, and OK
    // has no further effect.
    void worksWithoutLinkFormAndHost() {
        // Stands in for the platform's ports as long as it exists. It is not passed to the form,
        // so it has to be there before the dialog is shown.
        platform::FakeSerialPortEnumerator ports;
        platform::SerialPortEntry adapter;
        adapter.portName = QStringLiteral("ttyUSB4");
        adapter.systemLocation = QStringLiteral("/dev/ttyUSB4");
        adapter.description = QStringLiteral("FT232R USB UART");
        // The list shows this number and not portName: the adapter appears as "COM5".
        adapter.comNumber = 5;
        ports.list << adapter;
        // Built without create(), so neither the device access nor the host is set. Listing the
        // ports and pressing OK must manage without them.
        auto alone = std::make_unique<TOptionForm>();
        QCOMPARE(OptionForm, alone.get());
        alone->show();
        QCOMPARE(items(alone->CB_Com), QStringList({"COM5", "Ethernet"}));
        // The first entry was selected and "ComPort" follows it, which OK then stores as usual.
        QCOMPARE(alone->Settings.ComPort, 5);
        alone->OKButton->click();
        QCOMPARE(stored(QStringLiteral("ComPort")), QStringLiteral("5"));
        alone.reset();
        // Destroying the form clears the global pointer, so code that tests it does not reach a
        // form that is gone.
        QCOMPARE(OptionForm, nullptr);
    }

    void followsLanguageSwitch() {
        auto &loc = platform::Localizer::instance();
        // The translations are looked up in the build directory, which has to be set before
        // SetLanguage() can find the English texts.
        loc.setDirectory(QStringLiteral(MV_BUILD_DIR));
        create();
        QCOMPARE(form->windowTitle(), QStringLiteral("Schnittstellenparameter"));
        // The application posts the change to its windows.
        QVERIFY(loc.SetLanguage(QStringLiteral("en")));
        // No event loop runs in this test, so the posted language change is delivered by hand. The
        // null receiver means every object with such an event waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(form->windowTitle(), QStringLiteral("Interface parameters"));
        QCOMPARE(form->AbbruchButton->text(), QStringLiteral("Cancel"));
        // Checks the way back and also leaves the process in German, because the localizer is a
        // single shared instance that outlives this test.
        QVERIFY(loc.SetLanguage(QStringLiteral("de")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(form->AbbruchButton->text(), QStringLiteral("Abbruch"));
    }
};

// Supplies main() with the application object the widgets need. As the Q_OBJECT class is defined
// in this .cpp file, its generated .moc file has to be included after it.
QTEST_MAIN(TestOptionForm)
#include "test_optionform.moc"
