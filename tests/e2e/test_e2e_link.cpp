// The link form against the simulated interface device: opening by
// "PortName", interface commands with and without acknowledgement, version
// answers, the connection module's telegram, the lamps, unplug and replug
// (polled or by device events, a device back under its old name, a link
// closed on purpose), and the UDP link with its sender check and its bus
// monitor times.
#include "e2e.h"
#include "link/led.h"
#include "link/monitorform.h"
#include "link/udp.h"
#include "linkforms.h"
#include "platform/netifaces.h"
#include "platform/serialports.h"
#include "sim/ptydevice.h"
#include "sim/udpdevice.h"
#include "support/testenv.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>
#include <memory>

namespace {

QByteArray ack(uint8_t cmd) { return sim::encode(10, QByteArray(1, char(cmd))); }

platform::SerialPortEntry adapter(const QString &location, int com) {
    platform::SerialPortEntry e;
    e.portName = location.section(QLatin1Char('/'), -1);
    e.systemLocation = location;
    e.manufacturer = QStringLiteral("FTDI");
    e.comNumber = com;
    return e;
}

// A pseudo-terminal behind a link of its own, as /dev/serial/by-id/... names
// an adapter: the name stays when the device behind it is replaced.
class LinkedPty {
public:
    explicit LinkedPty(const QString &path) : m_path(path) { plug(); }
    QString path() const { return m_path; }
    sim::PtyDevice &device() { return *m_dev; }
    void unplug() {
        QFile::remove(m_path);
        m_dev.reset(); // hangs the port up
    }
    void plug() {
        m_dev = std::make_unique<sim::PtyDevice>();
        QVERIFY(QFile::link(m_dev->slavePath(), m_path));
    }

private:
    QString m_path;
    std::unique_ptr<sim::PtyDevice> m_dev;
};

} // namespace

class TestE2eLink : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    platform::FakeSerialPortEnumerator ports;
    platform::FakeNetworkInterfaceSource nics;

    // The UDP link to the simulated device on loopback, sent to its address
    // (never by broadcast).
    int openUdp(quint16 port) {
        nics.list = {LoopbackTestInterface()};
        options->Settings.ComPort = -1;
        options->Settings.Direktverbindung = false;
        options->Settings.UdpAdress = QStringLiteral("127.0.0.1");
        options->Settings.UdpPort = port;
        return com->OpenLink();
    }

    // The serial link is open, its lamp green, and a telegram reaches `dev`.
    bool serialLinkCarries(sim::PtyDevice &dev) {
        if (!com->serialOpen() || com->Led1->Farbe() != TLed::Gruen)
            return false;
        const uint8_t cmd = 18;
        com->SendTelegram(10, &cmd, 1);
        return dev.waitForReceived(1, 2000);
    }

private slots:

    void init() {
        ports.list.clear();
        ports.announcesChanges = false;
        ports.watchedFolder.clear();
        nics.list.clear();
        makeLink();
    }
    void cleanup() { dropLink(); }

    void serialOpensByPortName() {
        sim::PtyDevice dev;
        options->Settings.ComPort = 3;
        options->Settings.PortName = dev.slavePath();
        QCOMPARE(com->OpenLink(), 0);
        QCOMPARE(com->Led1->Farbe(), TLed::Gruen);
        QCOMPARE(com->Label4->text(), dev.slavePath());
        QVERIFY(com->Timer.isActive());
        com->CloseLink();
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        QVERIFY(!com->serialOpen());
    }

    void serialPortAbsent() {
        options->Settings.ComPort = 3;
        QCOMPARE(com->OpenLink(), 1);
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        QVERIFY(!com->Timer.isActive());
    }

    void serialOpensByComNumber() {
        sim::PtyDevice dev;
        ports.list = {adapter(dev.slavePath(), 3)};
        options->Settings.ComPort = 3;
        QCOMPARE(com->OpenLink(), 0);
        QCOMPARE(com->Label4->text(), QStringLiteral("COM3"));
    }

    // Each command waits for its acknowledgement or its limit.
    void interfaceCommands_data() {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<bool>("acknowledged");
        QTest::addColumn<int>("limit");
        QTest::newRow("8 acknowledged") << 8 << true << 300;
        QTest::newRow("8 unanswered") << 8 << false << 300;
        QTest::newRow("9 unanswered") << 9 << false << 1300;
        QTest::newRow("22 acknowledged") << 22 << true << 300;
        QTest::newRow("30 unanswered") << 30 << false << 300;
    }
    void interfaceCommands() {
        QFETCH(int, cmd);
        QFETCH(bool, acknowledged);
        QFETCH(int, limit);
        sim::PtyDevice dev;
        if (acknowledged)
            dev.answer(sim::Match::command(uint8_t(cmd)), {sim::Reply::raw(ack(uint8_t(cmd))).after(100)});
        else
            dev.drop(sim::Match::command(uint8_t(cmd)));
        options->Settings.PortName = dev.slavePath();
        QCOMPARE(com->OpenLink(), 0);

        const uint32_t start = platform::TickCount();
        switch (cmd) {
        case 8: com->StartBusMonitor(); break;
        case 9: com->StopBusMonitor(); break;
        case 22: com->StartVersionPolling(); break;
        case 30: com->PrepareLanDownload(); break;
        }
        const uint32_t took = platform::TicksSince(start);
        QVERIFY(dev.waitForReceived(1, 2000));
        QCOMPARE(dev.received().at(0).bytes, sim::encode(10, QByteArray(1, char(cmd))));
        if (acknowledged) {
            QVERIFY(!com->link().answerAwaited); // the acknowledgement ended the wait
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(com->link().answerCopy), 3), ack(uint8_t(cmd)).left(3));
        } else {
            QVERIFY2(took > uint32_t(limit), qPrintable(QString::number(took)));
        }
    }

    // Version polling: every device answers, the version display follows.
    void versionAnswersAfterPolling() {
        sim::PtyDevice dev;
        auto bus = std::make_shared<sim::InterfaceDevice>();
        bus->ackDelayMs[22] = 100;
        bus->polledVersions = {sim::encode(250, QByteArray::fromHex("aa0c020372")),
                               sim::encode(253, QByteArray::fromHex("aa14010900"))};
        dev.setPersonality(bus);
        options->Settings.PortName = dev.slavePath();
        QCOMPARE(com->OpenLink(), 0);
        RecordedVersionDisplay display;
        com->router().setVersionDisplay(&display);
        com->StartVersionPolling();
        QVERIFY(waitUntil([&] { return display.state.FWRVersion == 190; }, 3000));
        QCOMPARE(display.texts[size_t(VersionLabel::Comfort)], QStringLiteral("V2.03.114"));
        QCOMPARE(display.state.ComfortVersion, uint16_t(20414));
        QCOMPARE(display.texts[size_t(VersionLabel::Frescado2)], QStringLiteral("V1.90"));
        com->router().setVersionDisplay(nullptr);
    }

    // The connection module's telegram switches the device back to normal,
    // but only after the receive path has returned.
    void moduleTelegramQueuesStop() {
        sim::PtyDevice dev;
        options->Settings.PortName = dev.slavePath();
        QCOMPARE(com->OpenLink(), 0);
        QByteArray p(30, '\0');
        p[0] = char(0xD0);
        p[10] = char(112);
        dev.inject(sim::Reply::telegram(36, p));
        QVERIFY(dev.waitForReceived(0, 10));
        QVERIFY(waitUntil([&] { return dev.receivedCount() >= 1; }, 3000));
        QCOMPARE(dev.received().at(0).bytes, sim::encode(10, QByteArray(1, '\x09')));
        QCOMPARE(com->router().versionDisplay().versions().ComfortVersion, uint16_t(0));
    }

    void lamps() {
        sim::PtyDevice dev;
        options->Settings.PortName = dev.slavePath();
        QCOMPARE(com->OpenLink(), 0);
        QCOMPARE(com->Led2->Farbe(), TLed::Aus);
        const uint8_t cmd = 18;
        com->SendTelegram(10, &cmd, 1);
        QCOMPARE(com->Led3->Farbe(), TLed::Gruen);
        dev.inject(sim::Reply::telegram(10, QByteArray("\x12", 1)));
        QVERIFY(waitUntil([&] { return com->Led2->Farbe() == TLed::Gruen; }, 2000));
        // Two ticks of 100 ms, then off.
        QVERIFY(waitUntil([&] { return com->Led2->Farbe() == TLed::Aus && com->Led3->Farbe() == TLed::Aus; }, 2000));
        dev.inject(sim::Reply::telegram(10, QByteArray("\x12", 1)).badChecksum());
        QVERIFY(waitUntil([&] { return com->Led2->Farbe() == TLed::Rot; }, 2000));
    }

    // The adapter is found by its maker, taken over, unplugged and plugged in again.
    void unplugAndReplug() {
        sim::PtyDevice dev;
        ports.list = {adapter(dev.slavePath(), 7)};
        options->Settings.Auto = true;
        options->Settings.ComPort = 1;
        QVERIFY(com->FindUsbInterfacePort());
        QCOMPARE(options->Settings.ComPort, 7);
        QCOMPARE(TOptionForm().Settings.ComPort, 7); // saved
        QCOMPARE(com->OpenLink(), 0);
        platform::WaitFor(1500); // the port list is polled about once a second

        ports.list.clear();
        QVERIFY(waitUntil([&] { return com->Led1->Farbe() == TLed::Rot; }, 5000));
        QVERIFY(!com->serialOpen());

        ports.list = {adapter(dev.slavePath(), 7)};
        QVERIFY(waitUntil([&] { return com->Led1->Farbe() == TLed::Gruen; }, 5000));
        QVERIFY(serialLinkCarries(dev));
    }

    void arrivalWhileOpenChangesNothing() {
        sim::PtyDevice dev;
        options->Settings.Auto = false;
        options->Settings.PortName = dev.slavePath();
        QCOMPARE(com->OpenLink(), 0);
        com->WMDeviceChange(true);
        QVERIFY(com->serialOpen());
        QCOMPARE(com->Led1->Farbe(), TLed::Gruen);
    }

    // Another adapter unplugged while the link is open leaves the link alone,
    // also when the open device is not in the port list at all.
    void otherAdapterUnplugged_data() {
        QTest::addColumn<bool>("ownPortListed");
        QTest::newRow("open port listed") << true;
        QTest::newRow("open port named outside the list") << false;
    }
    void otherAdapterUnplugged() {
        QFETCH(bool, ownPortListed);
        sim::PtyDevice dev;
        const platform::SerialPortEntry other = adapter(QStringLiteral("/dev/ttyUSB9"), 10);
        ports.list = {other};
        if (ownPortListed)
            ports.list.prepend(adapter(dev.slavePath(), 3));
        makeLink(); // the link form takes the port list as it is now
        options->Settings.Auto = false;
        options->Settings.ComPort = 3;
        if (!ownPortListed)
            options->Settings.PortName = dev.slavePath();
        QCOMPARE(com->OpenLink(), 0);

        ports.list.removeLast();
        platform::WaitFor(2500); // the port list is polled about once a second
        QVERIFY(serialLinkCarries(dev));
    }

    // With device events nothing reads the port list while nothing happens,
    // nor while the lost adapter is awaited; an adapter unplugged or plugged
    // in is seen at its event, at the cost of one reading of the list.
    void deviceEventsInsteadOfPolling_data() {
        QTest::addColumn<bool>("autoPort");
        QTest::newRow("chosen port") << false;
        QTest::newRow("adapter found by its maker") << true;
    }
    void deviceEventsInsteadOfPolling() {
        QFETCH(bool, autoPort);
        sim::PtyDevice dev;
        ports.announcesChanges = true;
        ports.list = {adapter(dev.slavePath(), 7)};
        makeLink();
        options->Settings.Auto = autoPort;
        options->Settings.ComPort = 7;
        QCOMPARE(com->OpenLink(), 0);
        int reads = ports.enumerations;
        platform::WaitFor(3500);
        QCOMPARE(ports.enumerations, reads);

        ports.list.clear();
        ports.announceChange();
        QVERIFY(!com->serialOpen());
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        reads = ports.enumerations;
        platform::WaitFor(3500);
        QCOMPARE(ports.enumerations, reads);
        QVERIFY(!com->serialOpen());

        ports.list = {adapter(dev.slavePath(), 7)};
        reads = ports.enumerations;
        ports.announceChange();
        QCOMPARE(ports.enumerations, reads + 1);
        QVERIFY(serialLinkCarries(dev));
    }

    // Without a udev daemon the device folder is watched instead: nothing
    // reads the list while nothing changes there, nor while the link
    // carries telegrams; the adapter's node going is one reading of the
    // list, and once it is back and open the list is left alone again.
    void deviceFolderInsteadOfPolling() {
        QTemporaryDir dir;
        LinkedPty pty(dir.filePath(QStringLiteral("ttyUSB0")));
        ports.watchedFolder = dir.path();
        const platform::SerialPortEntry entry = adapter(pty.path(), 7);
        ports.list = {entry};
        makeLink();
        options->Settings.Auto = false;
        options->Settings.ComPort = 7;
        QCOMPARE(com->OpenLink(), 0);
        int reads = ports.enumerations;
        QVERIFY(serialLinkCarries(pty.device()));
        platform::WaitFor(3500);
        QCOMPARE(ports.enumerations, reads);

        ports.list.clear();
        pty.unplug();
        QVERIFY(waitUntil([&] { return ports.enumerations > reads; }, 5000));
        QVERIFY(waitUntil([&] { return !com->serialOpen(); }, 5000));
        platform::WaitFor(3500);
        QCOMPARE(ports.enumerations, reads + 1);
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);

        ports.list = {entry};
        pty.plug();
        QVERIFY(waitUntil([&] { return com->serialOpen(); }, 5000));
        QVERIFY(serialLinkCarries(pty.device()));
        platform::WaitFor(1000);
        reads = ports.enumerations;
        platform::WaitFor(3500);
        QCOMPARE(ports.enumerations, reads);
    }

    // The device goes away under the open link and comes back under the same
    // name: the link reopens on its own, whether the list showed the gap, did
    // not (replugged between two looks, or between two events), or never
    // shows the device at all. With device events the lost device is looked
    // for without reading the list.
    void lostDeviceBackUnderItsName_data() {
        QTest::addColumn<bool>("events");
        QTest::addColumn<bool>("inList");
        QTest::addColumn<bool>("leavesList");
        QTest::newRow("polled, leaves the list") << false << true << true;
        QTest::newRow("polled, back between two looks") << false << true << false;
        QTest::newRow("polled, outside the list") << false << false << false;
        QTest::newRow("events, leaves the list") << true << true << true;
        QTest::newRow("events, back between two events") << true << true << false;
        QTest::newRow("events, outside the list") << true << false << false;
    }
    void lostDeviceBackUnderItsName() {
        QFETCH(bool, events);
        QFETCH(bool, inList);
        QFETCH(bool, leavesList);
        QTemporaryDir dir;
        LinkedPty pty(dir.filePath(QStringLiteral("usb-FTDI_Service-if00")));
        ports.announcesChanges = events;
        const platform::SerialPortEntry entry = adapter(pty.path(), 7);
        if (inList)
            ports.list = {entry};
        makeLink();
        options->Settings.Auto = false;
        options->Settings.ComPort = 7;
        if (!inList)
            options->Settings.PortName = pty.path();
        QCOMPARE(com->OpenLink(), 0);

        pty.unplug();
        if (leavesList) {
            ports.list.clear();
            ports.announceChange();
        }
        QVERIFY(waitUntil([&] { return !com->serialOpen(); }, 5000));
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        const int reads = ports.enumerations;
        platform::WaitFor(1500);
        QVERIFY(!com->serialOpen());
        if (events)
            QCOMPARE(ports.enumerations, reads);

        pty.plug();
        if (leavesList) {
            ports.list = {entry};
            ports.announceChange();
        }
        QVERIFY(waitUntil([&] { return com->serialOpen(); }, 5000));
        QVERIFY(serialLinkCarries(pty.device()));
    }

    // A link closed by the user, or moved to the modem or to UDP, stays as
    // it was when its device comes and goes.
    void closedOnPurposeStaysClosed_data() {
        QTest::addColumn<int>("comPort"); // after the change; > 0: closed by the user
        QTest::newRow("closed by the user") << 7;
        QTest::newRow("moved to the modem") << 0;
        QTest::newRow("moved to UDP") << -1;
    }
    void closedOnPurposeStaysClosed() {
        QFETCH(int, comPort);
        QTemporaryDir dir;
        LinkedPty pty(dir.filePath(QStringLiteral("usb-FTDI_Service-if00")));
        ports.list = {adapter(pty.path(), 7)};
        makeLink();
        options->Settings.Auto = false;
        options->Settings.ComPort = 7;
        options->Settings.PortName = pty.path();
        QCOMPARE(com->OpenLink(), 0);

        com->CloseLink();
        if (comPort <= 0) {
            options->Settings.ComPort = comPort;
            com->OpenLink();
        }
        pty.unplug();
        ports.list.clear();
        platform::WaitFor(1500);
        pty.plug();
        ports.list = {adapter(pty.path(), 7)};
        platform::WaitFor(3000);
        QVERIFY(!com->serialOpen());
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
    }

    // Without any usable interface socket the UDP link is a failure.
    void udpWithoutSocketFails() {
        options->Settings.ComPort = -1;
        options->Settings.Direktverbindung = false;
        options->Settings.UdpAdress = QStringLiteral("127.0.0.1");
        QCOMPARE(com->OpenLink(), 1);
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        QCOMPARE(com->Label4->text(), QStringLiteral("Ethernet"));
    }

    // Answers count only from the configured device.
    void udpSenderCheck() {
        sim::UdpDevice dev;
        options->Settings.UdpPasswort = QStringLiteral("ab");
        QCOMPARE(openUdp(dev.port()), 0);
        QCOMPARE(com->Led1->Farbe(), TLed::Gruen);

        dev.answer(sim::Match::command(18), {sim::Reply::raw(ack(18))});
        com->RequestInterfaceVersion();
        QVERIFY(!com->link().answerAwaited);
        QCOMPARE(dev.received().at(0).prefix, QByteArray("ab\0\0", 4));

        // A stranger's acknowledgement is ignored: the wait runs to its limit.
        dev.drop(sim::Match::command(18));
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        const quint16 ours = com->UDP->SocketPorts().at(0);
        QTimer::singleShot(50, [&] {
            stranger.writeDatagram(QByteArray(4, '\0') + ack(18), QHostAddress(QStringLiteral("127.0.0.2")), ours);
        });
        const uint32_t again = platform::TickCount();
        com->RequestInterfaceVersion();
        QVERIFY(platform::TicksSince(again) > 300);
        QVERIFY(com->link().answerAwaited);
        com->CloseLink();
    }

    // Sent to "UdpAdress" (not by broadcast), an acknowledgement counts only
    // from that address and the port "UdpPort".
    void udpSenderRule_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fromDevicePort");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the device") << QStringLiteral("127.0.0.1") << true << true;
        QTest::newRow("another port") << QStringLiteral("127.0.0.1") << false << false;
        QTest::newRow("another address") << QStringLiteral("127.0.0.3") << true << false;
    }
    void udpSenderRule() {
        QFETCH(QString, address);
        QFETCH(bool, fromDevicePort);
        QFETCH(bool, accepted);
        QUdpSocket device, stranger;
        QVERIFY(device.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        QCOMPARE(openUdp(device.localPort()), 0);
        options->Settings.UdpAdress = address;
        com->CloseLink();
        QCOMPARE(com->OpenLink(), 0);

        // Queued before the wait starts: its first step takes it in.
        com->link().answerAwaited = true;
        QUdpSocket &sender = fromDevicePort ? device : stranger;
        QVERIFY(sender.writeDatagram(QByteArray(4, '\0') + ack(18), com->UDP->SocketAddresses().at(0),
                                     com->UDP->SocketPorts().at(0)) > 0);
        platform::WaitWhile(com->link().answerAwaited, 300);
        QCOMPARE(!com->link().answerAwaited, accepted);
        com->CloseLink();
    }

    // A UDP link that cannot carry a telegram does not open: a port the
    // socket layer would wrap or never reach, or (when telegrams go to the
    // device's address) an address that names no host.
    void udpLinkThatCannotWork_data() {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<int>("opened");
        QTest::newRow("port 0") << 0 << QStringLiteral("127.0.0.1") << false << 1;
        QTest::newRow("port 70000") << 70000 << QStringLiteral("127.0.0.1") << false << 1;
        QTest::newRow("port 65536") << 65536 << QStringLiteral("127.0.0.1") << false << 1;
        QTest::newRow("port -1") << -1 << QStringLiteral("127.0.0.1") << false << 1;
        QTest::newRow("broadcast, port 0") << 0 << QString() << true << 1;
        QTest::newRow("no address") << 8001 << QString() << false << 1;
        QTest::newRow("blank address") << 8001 << QStringLiteral("   ") << false << 1;
        QTest::newRow("port 65535") << 65535 << QStringLiteral("127.0.0.1") << false << 0;
        QTest::newRow("broadcast ignores the address") << 8001 << QString() << true << 0;
    }
    void udpLinkThatCannotWork() {
        QFETCH(int, port);
        QFETCH(QString, address);
        QFETCH(bool, direct);
        QFETCH(int, opened);
        // Open first, so that a refused reopen must also close what was open.
        QCOMPARE(openUdp(9), 0);
        options->Settings.UdpPort = port;
        options->Settings.UdpAdress = address;
        options->Settings.Direktverbindung = direct;
        QCOMPARE(com->OpenLink(), opened);
        QCOMPARE(com->UDP->Active(), opened == 0);
        QCOMPARE(com->Led1->Farbe(), opened == 0 ? TLed::Gruen : TLed::Rot);
        com->CloseLink();
    }

    // A host name is looked up once when the link opens, not for every
    // telegram: the lookup blocks the program.
    void udpHostLookedUpOncePerLink() {
        sim::UdpDevice dev;
        QCOMPARE(openUdp(dev.port()), 0);
        options->Settings.UdpAdress = QStringLiteral("localhost");
        com->CloseLink();
        QCOMPARE(com->OpenLink(), 0);
        const int before = com->UDP->HostLookups();
        const uint8_t cmd = 18;
        for (int i = 0; i < 3; ++i)
            com->SendTelegram(10, &cmd, 1);
        QVERIFY(dev.waitForReceived(3, 5000));
        QCOMPARE(com->UDP->HostLookups(), before);
        com->CloseLink();
        QCOMPARE(com->OpenLink(), 0);
        QCOMPARE(com->UDP->HostLookups(), before + 1);
        com->CloseLink();
    }

    // The bus monitor takes its times from the device's time stamps.
    void busMonitorOverUdp() {
        sim::UdpDevice dev;
        QCOMPARE(openUdp(dev.port()), 0);

        // Once in monitor mode the device forwards 34 telegrams of 13 bytes,
        // 10 ms apart by its own clock (after the window's 300 ms wait for
        // the acknowledgement, which clears the list).
        auto bus = std::make_shared<sim::InterfaceDevice>();
        bus->ackDelayMs[8] = -1; // its acknowledgement would be the first line
        const QByteArray t13 = sim::encode(12, QByteArray(10, '\x01'));
        for (int i = 0; i < 34; ++i)
            bus->monitorTraffic << sim::Reply::raw(t13).after(400 + 5 * i).stamped(uint32_t(61234 + 10 * i));
        dev.setPersonality(bus);
        TfrmMonitor monitor(com.get());
        monitor.SetLoadLabelVisible(true);
        com->router().setBusMonitor(&monitor);
        monitor.show();
        QVERIFY(dev.waitForReceived(1, 2000));
        QCOMPARE(dev.received().at(0).payload(), QByteArray("\x08", 1));
        QVERIFY(waitUntil([&] { return monitor.Memo2->count() >= 35; }, 5000));
        const QString first = monitor.Memo2->item(0)->text();
        QVERIFY2(first.mid(5).startsWith(QStringLiteral(" 1:01:234 - 0.000: 0C 0A ")), qPrintable(first));
        QCOMPARE(monitor.Memo2->item(1)->text().mid(5), QStringLiteral(" 1:01:244 - 0.010: 0C 0A 01 01 01 01 01 01 01 01 01 01 "));
        QVERIFY2(monitor.lblAuslastung->text().contains(QStringLiteral("aktuell: 135%")),
                 qPrintable(monitor.lblAuslastung->text()));
        monitor.close();
        monitor.btnStopClick(); // closes the log, which stays open after the window
        // The log holds the same lines, each ending in CR CR LF.
        QFile log(monitor.log().fileName());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        QVERIFY(bytes.startsWith("\r\r\n\r\r\nBus-Monitor "));
        QVERIFY(bytes.contains(" 1:01:244 - 0.010: 0C 0A 01 01 01 01 01 01 01 01 01 01 \r\r\n"));
        QCOMPARE(bytes.count(": 0C 0A 01 01 01 01 01 01 01 01 01 01 \r\r\n"), 34);
        com->router().setBusMonitor(nullptr);
        com->CloseLink();
    }
};

QTEST_MAIN(TestE2eLink)
#include "test_e2e_link.moc"
