// The exchanges with network devices and the LAN connection dialog against
// simulated devices, run by udp_netns.sh --lan inside network namespaces of
// its own: the program side has two veth links (10.231.0.1/24 and
// 10.231.1.1/24) to two peer namespaces, in which the test makes its
// devices on port 8001 (peer A also owns 10.231.0.3 and 10.232.0.2).
// Elsewhere every test skips: the discovery is a broadcast.
#include "link/catalogue.h"
#include "link/lan/ethernetform.h"
#include "link/lan/lansession.h"
#include "link/optionform.h"
#include "link/udp.h"
#include "platform/netifaces.h"
#include "sim/landevice.h"
#include "support/testenv.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using sim::LanDevice;
using sim::LanIdentity;

namespace {

const QString kPeerA = QStringLiteral("10.231.0.2");
const QString kPeerB = QStringLiteral("10.231.1.2");

bool InTestSubnets(const QHostAddress &a) {
    return a.isInSubnet(QHostAddress(QStringLiteral("127.0.0.0")), 8) ||
           a.isInSubnet(QHostAddress(QStringLiteral("10.231.0.0")), 16);
}

LanIdentity Identity(const QByteArray &mac, const QByteArray &name = "Service LAN", const QByteArray &kind = "VLT") {
    LanIdentity id;
    id.mac = mac;
    id.name = name;
    id.kind = kind;
    return id;
}

// The link form's component as it sets it up: broadcasts permitted, the
// telegram link's callback on.
struct LinkUdp : TUDP {
    LinkUdp() {
        SetBroadcasting(true);
        SetCallback(true);
    }
};

} // namespace

class TestLanNetns : public QObject {
    Q_OBJECT
    TestEnv env{10};
    QByteArray nsA, nsB;
    std::vector<std::unique_ptr<LanDevice>> devices;

    // A device in peer namespace A or B, with its UDP settings.
    LanDevice &device(bool inA, const LanIdentity &id, const QByteArray &port = "8002",
                      const QByteArray &password = "PwX4") {
        sim::EnterNetworkNamespace in(inA ? nsA : nsB);
        if (!in.isOpen())
            qFatal("cannot enter the peer namespace");
        devices.push_back(std::make_unique<LanDevice>(id));
        LanDevice &d = *devices.back();
        if (!d.isOpen())
            qFatal("cannot bind the simulated device's port");
        d.setKey("UDP Port", port);
        d.setKey("UDP Pass", password);
        return d;
    }
    // Its answers to queries leave from another address or port of peer A.
    void answerFrom(LanDevice &d, const QByteArray &address, uint16_t port) {
        sim::EnterNetworkNamespace in(nsA);
        d.setAnswerSource(address, port);
    }

    // Runs `inside` while the dialog is shown; what is still open is cancelled.
    int runDialog(TEthernetForm &form, const std::function<void()> &inside) {
        QTimer::singleShot(0, &form, [&] {
            inside();
            if (form.isVisible())
                form.reject();
        });
        return form.Execute();
    }

private slots:
    void initTestCase() {
        nsA = qgetenv("MV_LAN_NETNS_A");
        nsB = qgetenv("MV_LAN_NETNS_B");
        if (nsA.isEmpty() || nsB.isEmpty())
            QSKIP("run through udp_netns.sh --lan: these tests broadcast and belong inside its namespaces");
        // Never broadcast on anything but the script's own links.
        for (const platform::InterfaceAddress &a : platform::NetworkInterfaces().addresses())
            if (!InTestSubnets(a.ip))
                QFAIL(qPrintable(QStringLiteral("foreign interface address %1: not inside the test namespace")
                                     .arg(a.ip.toString())));
    }

    void cleanup() {
        devices.clear();
        env.messages.clear();
    }

    // ---- exchanges ---------------------------------------------------------

    void discovery_data() {
        QTest::addColumn<int>("knob"); // 0 none, 1 repeated answer, 2 stray datagram, 3 no second text, 4 two devices
        QTest::addColumn<QStringList>("rows"); // "IP MAC Name|Version"
        QTest::addColumn<int>("datagrams");
        QTest::newRow("one device") << 0 << QStringList{kPeerA + " 00:1E:C0:00:00:01 Service LAN|2.3.5"} << 1;
        QTest::newRow("answer repeated") << 1 << QStringList{kPeerA + " 00:1E:C0:00:00:01 Service LAN|2.3.5"} << 2;
        QTest::newRow("stray datagram") << 2 << QStringList{kPeerA + " 00:1E:C0:00:00:01 Service LAN|2.3.5"} << 2;
        QTest::newRow("no second text") << 3 << QStringList{kPeerA + "  Service LAN|"} << 1;
        QTest::newRow("two devices, sorted by MAC")
            << 4 << QStringList{kPeerB + " 00:1E:C0:00:00:00 Service LAN|2.3.5", kPeerA + " 00:1E:C0:00:00:01 Service LAN|2.3.5"}
            << 2;
    }
    void discovery() {
        QFETCH(int, knob);
        LanDevice &a = device(true, Identity("00:1E:C0:00:00:01"));
        a.setDuplicateAnswer(knob == 1);
        a.setStrayDatagram(knob == 2);
        a.setNoSecondText(knob == 3);
        if (knob == 4)
            device(false, Identity("00:1E:C0:00:00:00"));

        LinkUdp udp;
        lan::DeviceList list;
        {
            lan::LanSession session(udp);
            session.SearchDevices(list);
        }
        QStringList rows;
        for (const lan::_Reglerdaten &d : list.devices())
            rows << d.IP + ' ' + d.MAC + ' ' + d.Name + '|' + d.Version;
        QTEST(rows, "rows");
        QTEST(list.datagramCount(), "datagrams");
        QCOMPARE(a.received().count("0 1 A"), 1);
    }

    // Only the chosen device's answer from port 8001 counts; a late answer
    // is not the next query's.
    void queryTakesOnlyTheDevice_data() {
        QTest::addColumn<QString>("source"); // where A's answers leave from
        QTest::addColumn<int>("sourcePort");
        QTest::addColumn<bool>("answered");
        QTest::newRow("the device") << QString() << 0 << true;
        QTest::newRow("another address") << "10.231.0.3" << 8001 << false;
        QTest::newRow("another port") << kPeerA << 8003 << false;
    }
    void queryTakesOnlyTheDevice() {
        QFETCH(QString, source);
        QFETCH(int, sourcePort);
        LanDevice &a = device(true, Identity("00:1E:C0:00:00:01"));
        if (!source.isEmpty())
            answerFrom(a, source.toLatin1(), uint16_t(sourcePort));
        LinkUdp udp;
        lan::LanSession session(udp);
        session.SetDevice(QStringLiteral("00:1E:C0:00:00:01"), kPeerA);
        const std::optional<QString> port = session.QueryDevice(QStringLiteral("R UDP Port"));
        QFETCH(bool, answered);
        QCOMPARE(port.has_value(), answered);
        if (answered)
            QCOMPARE(*port, QStringLiteral("8002"));
        QCOMPARE(a.commands(), QList<QByteArray>{"R UDP Port"});
        // Nothing without a device.
        session.ClearDevice();
        QVERIFY(!session.QueryDevice(QStringLiteral("R UDP Pass")));
        QCOMPARE(a.commands().size(), 1);
    }

    void lateAnswerIsDropped() {
        LanDevice &a = device(true, Identity("00:1E:C0:00:00:01"));
        a.setAnswerDelayMs(80); // the query waits 50 ms real time at this clock
        LinkUdp udp;
        lan::LanSession session(udp);
        session.SetDevice(QStringLiteral("00:1E:C0:00:00:01"), kPeerA);
        QVERIFY(!session.QueryDevice(QStringLiteral("R UDP Port")));
        a.setAnswerDelayMs(0);
        QTest::qWait(60); // the late answer is waiting now
        QCOMPARE(session.QueryDevice(QStringLiteral("R UDP Pass")), std::optional<QString>(QStringLiteral("PwX4")));
    }

    void ipCommand_data() {
        QTest::addColumn<int>("answer"); // the last character, 0 none
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("tries");
        using R = lan::IpCommandResult;
        QTest::newRow("accepted") << int('1') << true << QString() << int(R::Accepted) << 1;
        QTest::newRow("refused") << int('0') << true << QString() << int(R::Refused) << 1;
        QTest::newRow("silent: five tries") << 0 << true << QString() << int(R::Silent) << 5;
        QTest::newRow("answer from the address set") << int('1') << false << "10.231.0.3" << int(R::Accepted) << 1;
        QTest::newRow("answer from elsewhere with DHCP") << int('1') << true << "10.231.0.3" << int(R::Silent) << 5;
    }
    void ipCommand() {
        QFETCH(int, answer);
        QFETCH(bool, dhcp);
        QFETCH(QString, source);
        LanDevice &a = device(true, Identity("00:1E:C0:00:00:01"));
        a.setIpCommandAnswer(answer ? std::optional<char>(char(answer)) : std::nullopt);
        if (!source.isEmpty())
            answerFrom(a, source.toLatin1(), 8001);
        LinkUdp udp;
        lan::LanSession session(udp);
        session.SetDevice(QStringLiteral("00:1E:C0:00:00:01"), kPeerA);
        const auto result = session.SendIpCommand(dhcp, QStringLiteral("10.231.0.3"), QStringLiteral("255.255.255.0"),
                                                  QStringLiteral("10.231.0.254"));
        QTEST(int(result), "result");
        QTEST(a.ipCommands(), "tries");
        QCOMPARE(a.received().last(), QByteArray("00:1E:C0:00:00:01  5  ") + (dhcp ? "1" : "0") +
                                          "  10.231.0.3  255.255.255.0  10.231.0.254");
    }

    // The component is as before, with its callback on and nothing waiting.
    void guardRestores_data() {
        QTest::addColumn<bool>("active");
        QTest::newRow("inactive (serial link)") << false;
        QTest::newRow("active (UDP link)") << true;
    }
    void guardRestores() {
        QFETCH(bool, active);
        LanDevice &a = device(true, Identity("00:1E:C0:00:00:01"));
        a.setAnswerDelayMs(80);
        LinkUdp udp;
        udp.SetRemoteHost(QStringLiteral("10.231.0.2"));
        udp.SetRemotePort(8002);
        udp.SetActive(active);
        int delivered = 0;
        udp.OnDataReceived = [&](TUDP *, int, const QString &, int) { ++delivered; };
        {
            lan::LanSession session(udp);
            QVERIFY(udp.Active());
            QVERIFY(!udp.Callback());
            udp.SetBroadcastAdress(QStringLiteral("192.168.47.255"));
            session.SetDevice(QStringLiteral("00:1E:C0:00:00:01"), kPeerA);
            QVERIFY(!session.QueryDevice(QStringLiteral("R UDP Port")));
            QTest::qWait(60);
        }
        QCOMPARE(udp.Active(), active);
        QCOMPARE(udp.HasUsableSocket(), active);
        QVERIFY(udp.Callback());
        QCOMPARE(udp.RemoteHost(), QStringLiteral("10.231.0.2"));
        QCOMPARE(udp.RemotePort(), 8002);
        QCOMPARE(udp.BroadcastAdress(), QStringLiteral("255.255.255.255"));
        QCOMPARE(udp.ReceiveTimeout(), 1);
        QTest::qWait(30);
        QCOMPARE(delivered, 0); // the late answer did not reach the telegram link
    }

    // ---- the LAN connection dialog -----------------------------------------

    void directConnection_data() {
        QTest::addColumn<int>("devicesThere");
        QTest::addColumn<int>("knob"); // 1 repeated answer, 2 stray datagram
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::addColumn<int>("passwordReads");
        QTest::newRow("no device") << 0 << 0 << QByteArray("PwX4") << LoadText("_SKonnteKeinenRegler") << 0;
        QTest::newRow("one device") << 1 << 0 << QByteArray("PwX4") << QString() << 1;
        QTest::newRow("one device answering twice") << 1 << 1 << QByteArray("PwX4") << QString() << 1;
        QTest::newRow("one device and a stray datagram") << 1 << 2 << QByteArray("PwX4") << QString() << 1;
        QTest::newRow("two devices") << 2 << 0 << QByteArray("PwX4") << LoadText("_SMehrereReglerGefunden") << 0;
        QTest::newRow("password of 3") << 1 << 0 << QByteArray("abc") << LoadText("_SFehlerBeimAuslesenDes") << 3;
        QTest::newRow("password of 5") << 1 << 0 << QByteArray("abcde") << LoadText("_SFehlerBeimAuslesenDes") << 3;
    }
    void directConnection() {
        QFETCH(int, devicesThere);
        QFETCH(int, knob);
        QFETCH(QByteArray, password);
        QFETCH(QString, message);
        LanDevice *a = nullptr;
        if (devicesThere >= 1) {
            a = &device(true, Identity("00:1E:C0:00:00:01", "Service LAN", "KV2"), "8002", password);
            a->setDuplicateAnswer(knob == 1);
            a->setStrayDatagram(knob == 2);
        }
        if (devicesThere >= 2)
            device(false, Identity("00:1E:C0:00:00:00"));

        TOptionForm options;
        options.Settings.Direktverbindung = true;
        options.Settings.LokalesNetzwerk = false;
        options.Settings.UdpAdress = QStringLiteral("1.2.3.4");
        options.Settings.UdpPort = 7000;
        options.Settings.UdpPasswort = QStringLiteral("old1");
        LinkUdp udp;
        TEthernetForm form(options, udp);
        const int result = runDialog(form, [&] { QTest::mouseClick(form.Btn_Ok, Qt::LeftButton); });
        if (message.isEmpty()) {
            QCOMPARE(result, int(QDialog::Accepted));
            QCOMPARE(env.messages.texts(), QStringList{});
            QCOMPARE(options.Settings.UdpAdress, QStringLiteral("255.255.255.255"));
            QCOMPARE(options.Settings.UdpPort, 8002);
            QCOMPARE(options.Settings.UdpPasswort, QString::fromLatin1(password));
            QCOMPARE(options.Settings.Mac, QStringLiteral("00:1E:C0:00:00:01"));
            QVERIFY(options.Settings.Direktverbindung);
            QVERIFY(!options.Settings.Vlt);
            QVERIFY(options.Settings.Cmf);
            QCOMPARE(udp.RemoteHost(), QStringLiteral("255.255.255.255"));
            QCOMPARE(udp.RemotePort(), 8002);
            // What was stored is what the next run reads.
            TOptionForm again;
            QCOMPARE(again.Settings.UdpPasswort, QString::fromLatin1(password));
            QCOMPARE(again.Settings.UdpPort, 8002);
        } else {
            QCOMPARE(result, int(QDialog::Rejected));
            QCOMPARE(env.messages.texts(), QStringList{message});
            QCOMPARE(env.messages.entries().first().caption, LoadText("_SFehler"));
            QCOMPARE(options.Settings.UdpAdress, QStringLiteral("1.2.3.4"));
            QCOMPARE(options.Settings.UdpPort, 7000);
            QCOMPARE(options.Settings.UdpPasswort, QStringLiteral("old1"));
            QCOMPARE(udp.RemotePort(), 0);
        }
        if (a) {
            QFETCH(int, passwordReads);
            QCOMPARE(a->commands().count("R UDP Pass"), passwordReads);
        }
        QVERIFY(!udp.Active());
        QVERIFY(udp.Callback());
    }

    // Rows are the devices; choosing one reads its port and password; the
    // header and an empty row clear the choice; Cancel stores nothing.
    void localNetwork() {
        device(true, Identity("00:1E:C0:00:00:01", "Keller"), "8002", "kel1");
        device(false, Identity("00:1E:C0:00:00:00", "Dach", "KP2"), "8005", "dac1");
        TOptionForm options;
        options.Settings.Direktverbindung = false;
        options.Settings.LokalesNetzwerk = true;
        options.Settings.UdpPort = 7000;
        LinkUdp udp;
        udp.SetRemoteHost(QStringLiteral("9.9.9.9"));
        udp.SetRemotePort(7000);
        TEthernetForm form(options, udp);
        QStringList header, cells;
        int rowsBefore = 0;
        QString label;
        QString port0, pass0, address0, portEmpty;
        bool kp2 = false;
        const int result = runDialog(form, [&] {
            rowsBefore = form.IPCGrid->rowCount();
            for (int c = 0; c < 4; ++c)
                header << form.IPCGrid->horizontalHeaderItem(c)->text();
            QTest::mouseClick(form.btnSuchen, Qt::LeftButton);
            label = form.lblAnzahl->text();
            for (int r = 0; r < form.IPCGrid->rowCount(); ++r)
                for (int c = 0; c < 4; ++c)
                    cells << form.IPCGrid->item(r, c)->text();
            QCOMPARE(form.mac(), QString()); // the fill selects nothing
            form.IPCGrid->setCurrentCell(0, 2); // as a click on the first row
            port0 = form.edtUdpPort->text();
            pass0 = form.edtPasswort->text();
            address0 = form.edtAdresse->text();
            kp2 = form.rbKP2->isChecked();
            QVERIFY(!form.IPCGridSelectCell(0)); // the header row
            portEmpty = form.edtUdpPort->text() + form.edtPasswort->text() + form.edtAdresse->text() + form.mac();
            QVERIFY(!form.rbKP2->isChecked());
            QVERIFY(!form.IPCGridSelectCell(3)); // beyond the devices
            QTest::mouseClick(form.cbTP_BC, Qt::LeftButton);
            QCOMPARE(udp.BroadcastAdress(), QStringLiteral("192.168.47.255"));
        });
        QCOMPARE(rowsBefore, 1);
        QCOMPARE(header, (QStringList{"IP", "MAC-Addr", "Devicename", "Version"}));
        QCOMPARE(label, QString::fromUtf8("2 Geräte gefunden"));
        QCOMPARE(cells, (QStringList{kPeerB, "00:1E:C0:00:00:00", "Dach", "2.3.5", kPeerA, "00:1E:C0:00:00:01",
                                     "Keller", "2.3.5"}));
        QCOMPARE(port0, QStringLiteral("8005"));
        QCOMPARE(pass0, QStringLiteral("dac1"));
        QCOMPARE(address0, kPeerB);
        QVERIFY(kp2);
        QCOMPARE(portEmpty, QString());
        // Cancel: nothing stored, the component as before.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(options.Settings.UdpPort, 7000);
        QVERIFY(!options.Settings.TP_BC);
        QCOMPARE(udp.RemoteHost(), QStringLiteral("9.9.9.9"));
        QCOMPARE(udp.RemotePort(), 7000);
        QCOMPARE(udp.BroadcastAdress(), QStringLiteral("255.255.255.255"));
        QVERIFY(!udp.Active());
        QVERIFY(udp.Callback());
    }

    // The password edit limits typing, not what the device answers: five
    // characters fail the check.
    void localNetworkStores_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("4 characters") << QByteArray("kel1") << QString();
        QTest::newRow("5 characters") << QByteArray("kel12") << LoadText("_SUDPPasswortMussGenau");
        QTest::newRow("3 characters") << QByteArray("kel") << LoadText("_SUDPPasswortMussGenau");
    }
    void localNetworkStores() {
        QFETCH(QByteArray, password);
        QFETCH(QString, message);
        device(true, Identity("00:1E:C0:00:00:01", "Keller"), "8002", password);
        TOptionForm options;
        options.Settings.Direktverbindung = false;
        options.Settings.LokalesNetzwerk = true;
        LinkUdp udp;
        TEthernetForm form(options, udp);
        const int result = runDialog(form, [&] {
            QTest::mouseClick(form.btnSuchen, Qt::LeftButton);
            form.IPCGrid->setCurrentCell(0, 0);
            QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
        });
        if (!message.isEmpty()) {
            QCOMPARE(result, int(QDialog::Rejected));
            QCOMPARE(env.messages.texts(), QStringList{message});
            QVERIFY(options.Settings.UdpPasswort != QString::fromLatin1(password));
            return;
        }
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(options.Settings.UdpAdress, kPeerA);
        QCOMPARE(options.Settings.UdpPort, 8002);
        QCOMPARE(options.Settings.UdpPasswort, QStringLiteral("kel1"));
        QCOMPARE(options.Settings.Mac, QStringLiteral("00:1E:C0:00:00:01"));
        QVERIFY(options.Settings.LokalesNetzwerk);
        QVERIFY(!options.Settings.Direktverbindung);
        QCOMPARE(udp.RemoteHost(), kPeerA);
        QCOMPARE(udp.RemotePort(), 8002);
    }

    // Both flags off: typed by hand; the port edit takes digits only.
    void internet() {
        TOptionForm options;
        options.Settings.Direktverbindung = false;
        options.Settings.LokalesNetzwerk = false;
        options.Settings.Mac = QStringLiteral("AA");
        LinkUdp udp;
        TEthernetForm form(options, udp);
        QString typedHigh, typedMixed;
        bool listShown = true;
        const int result = runDialog(form, [&] {
            listShown = form.gbReglerliste->isVisible();
            QCOMPARE(form.lblAdresse->text(), QStringLiteral("Internet-Adresse"));
            QTest::keyClicks(form.edtUdpPort, QStringLiteral("70000"));
            typedHigh = form.edtUdpPort->text();
            form.edtUdpPort->clear();
            QTest::keyClicks(form.edtUdpPort, QStringLiteral("8-a01"));
            typedMixed = form.edtUdpPort->text();
            form.edtAdresse->setText(QStringLiteral("heizung.example"));
            form.edtPasswort->clear();
            QTest::keyClicks(form.edtPasswort, QStringLiteral("abcdef"));
            QCOMPARE(form.edtPasswort->text(), QStringLiteral("abcd"));
            form.rbKP2->setChecked(true);
            QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
        });
        QVERIFY(!listShown);
        QCOMPARE(typedHigh, QStringLiteral("65535"));
        QCOMPARE(typedMixed, QStringLiteral("801"));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(options.Settings.UdpAdress, QStringLiteral("heizung.example"));
        QCOMPARE(options.Settings.UdpPort, 801);
        QCOMPARE(options.Settings.Mac, QString());
        QVERIFY(!options.Settings.Vlt);
        QVERIFY(!options.Settings.Cmf);
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    TestLanNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_lan_netns.moc"
