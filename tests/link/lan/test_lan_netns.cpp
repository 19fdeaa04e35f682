// The exchanges with network devices and the LAN connection dialog against
// simulated devices, run by udp_netns.sh --lan inside network namespaces of
// its own: the program side has two veth links (10.231.0.1/24 and
// 10.231.1.1/24) to two peer namespaces, in which the test makes its
// devices on port 8001 (peer A also owns 10.231.0.3 and 10.232.0.2).
// Elsewhere every test skips: the discovery is a broadcast.
#include "link/catalogue.h"
#include "link/lan/ethernet_config.h"
#include "link/lan/ethernetform.h"
#include "link/lan/lansession.h"
#include "link/optionform.h"
#include "link/udp.h"
#include "platform/clock.h"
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

// The two peers sit on different veth links, so a search finds both devices just when it goes out
// on each link. A test that needs two devices puts one on each peer, because both listen on port
// 8001.
const QString kPeerA = QStringLiteral("10.231.0.2");
const QString kPeerB = QStringLiteral("10.231.1.2");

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
    // Set in the constructor so that each test starts with the callback on. Several tests check
    // afterwards that Callback() is true again, which says something only because it was true at
    // the start.
    LinkUdp() {
        SetBroadcasting(true);
        SetCallback(true);
    }
};

} // namespace

// One QtTest class whose slots share the namespaces, the list of live devices and the recorded
// messages. Each test makes its devices first, then a fresh LinkUdp, then a session or a dialog on
// it, and finally compares what the devices received with what the program side shows or stored.
class TestLanNetns : public QObject {
    Q_OBJECT
    TestEnv env;
    // Handles of the peer namespaces, filled once by initTestCase and used when a device, or the
    // source of its answers, is made.
    QByteArray nsA, nsB;
    // Held by pointer because device() hands out references: the vector may move its elements when
    // it grows, but the devices themselves stay where they are. Tests that make a second device go
    // on using the first one.
    std::vector<std::unique_ptr<LanDevice>> devices;

    // A device in peer namespace A or B, with its UDP settings.
    LanDevice &device(bool inA, const LanIdentity &id, const QByteArray &port = "8002",
                      const QByteArray &password = "PwX4") {
        // On Linux a socket belongs to the network namespace its thread is in when it is created.
        // The guard therefore has to live until the LanDevice constructor has bound its port;
        // afterwards the device goes on working in the peer namespace while the program side works
        // in its own.
        sim::EnterNetworkNamespace in(inA ? nsA : nsB);
        // Fatal rather than QFAIL, because QFAIL returns without a value and this function has to
        // return a reference.
        if (!in.isOpen())
            qFatal("cannot enter the peer namespace");
        devices.push_back(std::make_unique<LanDevice>(id));
        LanDevice &d = *devices.back();
        if (!d.isOpen())
            qFatal("cannot bind the simulated device's port");
        // These two values answer the queries "R UDP Port" and "R UDP Pass". Tests that need a
        // wrong password length or a second port pass them in here.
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
        // The timer is queued before Execute() blocks, so it fires inside the dialog's own event
        // loop. A failing QCOMPARE in `inside` returns from that lambda only; the reject() after
        // it still runs and the test cannot hang. If `inside` has already closed the form, as a
        // successful OK does, the reject is skipped and the Accepted result survives.
        QTimer::singleShot(0, &form, [&] {
            inside();
            if (form.isVisible())
                form.reject();
        });
        // Blocks until the dialog is closed, which keeps `inside` and the captured references
        // valid for the timer.
        return form.Execute();
    }
    // The same, once the dialog has read the device.
    int runDialog(TEthernet_config &form, const std::function<void()> &inside) {
        // The lambda queues itself again through its own reference, so it has to be a named
        // std::function that outlives each round; it lives in this frame until Execute() returns.
        std::function<void()> whenRead = [&] {
            // The opening reads let events through, so this timer can fire in the middle of them.
            // Acting then would compare half-filled fields, hence another look every millisecond
            // until the form is visible and no longer reading.
            if (!form.isVisible() || form.reading()) {
                QTimer::singleShot(1, &form, whenRead);
                return;
            }
            inside();
            if (form.isVisible())
                form.reject();
        };
        QTimer::singleShot(0, &form, whenRead);
        return form.Execute();
    }


    // A network interface device in peer A with every settings key.
    LanDevice &settingsDevice(const QByteArray &skills = "60") {
        LanDevice &d = device(true, Identity("00:1E:C0:00:00:01"));
        // Keys of hidden tabs are set as well. When a test finds that such a key was not read, the
        // reason is then the dialog's choice and not a device without an answer.
        for (const auto &[k, v] : settingsKeys())
            d.setKey(k, k == "SKILLS" ? skills : v);
        return d;
    }
    // Its keys and values (SKILLS: as the test asks).
    static QList<std::pair<QByteArray, QByteArray>> settingsKeys() {
        // The 23 keys are the base of several expectations. All but SKILLS and WLAN MAC come back
        // as writes, which makes the 21 entries of allWrites(). A key added or changed here needs
        // the same change in allWrites(), shownKeys() and allShown().
        return {{"ENET DNS1", "10.231.0.254"}, {"ENET DNS2", "8.8.8.8"},    {"SKILLS", ""},
                {"WEPO Port", "8080"},         {"WEPO Serv", "portal.example"}, {"WEPO RateN", "150"},
                {"WEPO RateF", "15"},          {"WEPO Crypt on", "1"},      {"WEPO Crypt key", "ck12"},
                {"WLAN IP", "10.5.0.2"},       {"WLAN Mask", "255.255.0.0"}, {"WLAN Gate", "10.5.0.1"},
                {"WLAN DNS1", "10.5.0.1"},     {"WLAN SSID", "Heizraum"},   {"WLAN Key", "wlan-geheim"},
                {"WLAN Auth", "3"},            {"WLAN DHCP", "0"},          {"WLAN MAC", "00:1E:C0:00:10:01"},
                {"GSM PIN", "1234"},           {"GSM PUK", "87654321"},     {"GSM APN", "internet.example"},
                {"GSM USER", "gsmuser"},       {"GSM PASS", "gsmpass"}};
    }
    // The link settings of a device chosen from the local network.
    static void localLink(TOptionForm &options, const QString &address = kPeerA) {
        // The two flags together choose the kind of link: direct cable, local network, or with
        // both off an Internet address. Exactly one is set here. The address is a parameter so
        // that configTakeOver can begin with one where the device no longer is.
        options.Settings.Direktverbindung = false;
        options.Settings.LokalesNetzwerk = true;
        options.Settings.UdpAdress = address;
        options.Settings.UdpPort = 8002;
        options.Settings.Mac = QStringLiteral("00:1E:C0:00:00:01");
        options.Settings.Vlt = true;
        options.Settings.Cmf = false;
    }
    // The commands that are writes or the IP command, in order.
    static QList<QByteArray> writes(const LanDevice &d) {
        // Two passes, because the IP command is looked up among the raw datagrams and not in
        // commands(). Each group keeps its own order, and IP commands are listed behind the writes
        // wherever they arrived.
        QList<QByteArray> out;
        for (const QByteArray &c : d.commands())
            if (c.startsWith("W "))
                out << c;
        for (const QByteArray &r : d.received())
            if (r.contains("  5  "))
                out << r;
        return out;
    }
    // What "Setzen" writes to settingsDevice("60") when everything was read
    // and nothing changed, in order, and the IP command it ends with.
    static QList<QByteArray> allWrites() {
        // The order is part of the check, for example PUK before PIN and the encryption keys last.
        // The rates return as the device's own numbers although the dialog shows texts: 150
        // appears as "5 Min" and 15 as "30 Sec", two seconds a unit in both.
        return {"W ENET DNS1 10.231.0.254", "W ENET DNS2 8.8.8.8", "W WEPO Serv portal.example",
                "W WEPO Port 8080", "W WEPO RateN 150", "W WEPO RateF 15", "W WLAN DHCP 0",
                "W WLAN IP 10.5.0.2", "W WLAN Mask 255.255.0.0", "W WLAN Gate 10.5.0.1",
                "W WLAN DNS1 10.5.0.1", "W WLAN SSID Heizraum", "W WLAN Auth 3",
                "W WLAN Key wlan-geheim", "W GSM PUK 87654321", "W GSM PIN 1234",
                "W GSM APN internet.example", "W GSM USER gsmuser", "W GSM PASS gsmpass",
                "W WEPO Crypt on 1", "W WEPO Crypt key ck12"};
    }
    // The fields are MAC, 5, the DHCP flag, address, mask and gateway, with two spaces between
    // them. The 0 means a fixed address. Address, mask and gateway come from the simulated
    // identity, not from settingsKeys().
    static constexpr char kIpCommand[] = "00:1E:C0:00:00:01  5  0  10.231.0.2  255.255.255.0  10.231.0.254";
    // The tab of a key's control.
    static QString tabOf(const QString &key) {
        // The results have to equal the tab titles, since they are looked up in visibleTabs().
        // ENET and WEPO differ from their titles and are mapped; for the others the first word is
        // the title, so "WLAN SSID" gives "WLAN".
        if (key.startsWith("ENET"))
            return QStringLiteral("Ethernet");
        if (key.startsWith("WEPO"))
            return QStringLiteral("Portal");
        return key.section(' ', 0, 0); // WLAN, GSM
    }
    // What the dialog shows of the keys of settingsDevice("60") on its
    // visible tabs, as "key=text"; the portal box belongs to "WEPO RateN".
    static QStringList shownKeys(const TEthernet_config &f) {
        // A plain array of pairs and not a map, because "WEPO RateN" occurs twice: once for the
        // rate's text and once for the portal box, which that key also decides. The order is that
        // of allShown(), so the two lists can be compared directly.
        const std::pair<const char *, QString> shown[] = {
            {"ENET DNS1", f.Edt_DNS1->text()},
            {"ENET DNS2", f.Edt_DNS2->text()},
            {"WEPO Port", f.Edt_WEPO_Port->text()},
            {"WEPO Serv", f.Edt_WEPO_Serv->text()},
            {"WEPO RateN", f.Cmb_WEPO_RateN->currentText()},
            {"WEPO RateN", f.Cb_WEPO_Aktiv->isChecked() ? QStringLiteral("on") : QString()},
            {"WEPO RateF", f.Cmb_WEPO_RateF->currentText()},
            {"WEPO Crypt key", f.Edt_WEPO_CryptKey->text()},
            {"WLAN IP", f.Edt_WLAN_IP->text()},
            {"WLAN Mask", f.Edt_WLAN_Mask->text()},
            {"WLAN Gate", f.Edt_WLAN_Gateway->text()},
            {"WLAN DNS1", f.Edt_WLAN_DNS1->text()},
            {"WLAN SSID", f.Edt_WLAN_SSID->text()},
            {"WLAN Key", f.Edt_WLAN_Schluessel->text()},
            {"WLAN Auth", f.Cmb_WLAN_AuthMode->currentText()},
            {"WLAN MAC", f.Edt_WLAN_MAC->text()},
            {"GSM PIN", f.Edt_GSM_Pin->text()},
            {"GSM PUK", f.Edt_GSM_Puk->text()},
            {"GSM APN", f.Edt_GSM_Apn->text()},
            {"GSM USER", f.Edt_GSM_User->text()},
            {"GSM PASS", f.Edt_GSM_Pass->text()}};
        // Controls on hidden tabs are left out, so a test says nothing about their contents when
        // the device does not offer them.
        const QStringList tabs = visibleTabs(f);
        QStringList out;
        for (const auto &[key, text] : shown)
            if (tabs.contains(tabOf(QString::fromLatin1(key))))
                out << QString::fromLatin1(key) + '=' + text;
        return out;
    }
    // shownKeys once every key was read, all tabs visible.
    static QStringList allShown() {
        // Texts as the controls show them, not as the device sends them: Auth 3 appears as "WPA2"
        // and RateN 150 as "5 Min". configLateAnswers cuts each entry at the first '=' to get its
        // key back.
        return {"ENET DNS1=10.231.0.254", "ENET DNS2=8.8.8.8", "WEPO Port=8080", "WEPO Serv=portal.example",
                "WEPO RateN=5 Min", "WEPO RateN=on", "WEPO RateF=30 Sec", "WEPO Crypt key=ck12",
                "WLAN IP=10.5.0.2", "WLAN Mask=255.255.0.0", "WLAN Gate=10.5.0.1", "WLAN DNS1=10.5.0.1",
                "WLAN SSID=Heizraum", "WLAN Key=wlan-geheim", "WLAN Auth=WPA2", "WLAN MAC=00:1E:C0:00:10:01",
                "GSM PIN=1234", "GSM PUK=87654321", "GSM APN=internet.example", "GSM USER=gsmuser",
                "GSM PASS=gsmpass"};
    }
    // Tabs are hidden, not removed, so the result keeps the page order Ethernet, Portal, GSM, WLAN
    // whichever of them are visible.
    static QStringList visibleTabs(const TEthernet_config &form) {
        QStringList out;
        for (int i = 0; i < form.Pages->count(); ++i)
            if (form.Pages->isTabVisible(i))
                out << form.Pages->tabText(i);
        return out;
    }

private slots:
    // A skip or failure in this slot keeps QtTest from running the test functions. Being outside
    // the namespaces is a skip; a problem inside them is a failure, so that a broken setup does
    // not pass as a skipped run.
    void initTestCase() {
        const LanTestNamespaces ns = LanNamespaces();
        if (ns.outside)
            QSKIP(qPrintable(ns.problem));
        if (!ns.problem.isEmpty())
            QFAIL(qPrintable(ns.problem));
        nsA = ns.a;
        nsB = ns.b;
    }

    // Runs after each data row. Destroying the devices frees port 8001 in the peers for the next
    // row, and clearing the messages matters because the tests compare the whole recorded list.
    void cleanup() {
        devices.clear();
        env.messages.clear();
    }

    // ---- exchanges ---------------------------------------------------------

    void discovery_data() {
        // `datagrams` counts what arrived and `rows` what was recognised. The repeated answer and
        // the stray datagram raise the count to 2 while the list keeps one device.
        QTest::addColumn<int>("knob"); // 0 none, 1 repeated answer, 2 stray datagram, 3 no second text, 4 two devices
        QTest::addColumn<QStringList>("rows"); // "IP MAC Name|Version"
        QTest::addColumn<int>("datagrams");
        QTest::newRow("one device") << 0 << QStringList{kPeerA + " 00:1E:C0:00:00:01 Service LAN|2.3.5"} << 1;
        QTest::newRow("answer repeated") << 1 << QStringList{kPeerA + " 00:1E:C0:00:00:01 Service LAN|2.3.5"} << 2;
        QTest::newRow("stray datagram") << 2 << QStringList{kPeerA + " 00:1E:C0:00:00:01 Service LAN|2.3.5"} << 2;
        // Without the second text both MAC and version are empty. The row is put together as IP,
        // space, MAC, space, name, bar, version, so the empty MAC leaves two spaces after the
        // address.
        QTest::newRow("no second text") << 3 << QStringList{kPeerA + "  Service LAN|"} << 1;
        // The device on peer B has the lower MAC but the higher address, and it is created second.
        // Only an order by MAC puts it first; order of address or creation would give the reverse.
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
        // Declared outside the session's scope because it is read after the session has ended.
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
        // The program side has two links, yet peer A must see the search exactly once: one
        // broadcast a link and no repetition.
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
        // An empty source leaves the device answering from its own socket, which is the positive
        // case.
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
        // The command reached the device in every row. A missing result is therefore due to the
        // answer's source and not to a lost query, and the query was sent once, without a second
        // try.
        QCOMPARE(a.commands(), QList<QByteArray>{"R UDP Port"});
        // Nothing without a device.
        session.ClearDevice();
        // The count below stays at 1: without a device the query returns empty and sends nothing.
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
        // Set after the first query, whose answer is already on its way with the old delay. The
        // second query must be answered at once, so that the two answers cannot be confused by
        // their timing.
        a.setAnswerDelayMs(0);
        // The first query gave up after about 50 ms, and 60 more make 110, past the 80 ms delay.
        // The old answer "8002" now lies in the socket, and the next query has to return "PwX4"
        // instead of it.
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
        // The character '1' accepts and '0' refuses, and either ends the command after one try.
        // The number 0 is not the character '0': it stands for no answer, after which the command
        // is sent five times in all.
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
        // The test is against the number 0, so the character '0' (48) is passed on as a refusal.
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
        // The address fields are sent with DHCP on as well; only the flag changes from 0 to 1.
        QCOMPARE(a.received().last(), QByteArray("00:1E:C0:00:00:01  5  ") + (dhcp ? "1" : "0") +
                                          "  10.231.0.3  255.255.255.0  10.231.0.254");
    }

    // The component is as before, with its callback on and nothing waiting.
    void guardRestores_data() {
        // The serial case has a closed component which the session must open and close again; the
        // UDP case has an open one that must be open afterwards.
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
        // Counts what the telegram link would receive. It is installed before the session so that
        // anything the session lets through is counted.
        udp.OnDataReceived = [&](TUDP *, int, const QString &, int) { ++delivered; };
        {
            lan::LanSession session(udp);
            // Both rows need this: the session opens the component even if it was inactive, and
            // turns the callback off so that answers are fetched by the session and not delivered
            // to OnDataReceived.
            QVERIFY(udp.Active());
            QVERIFY(!udp.Callback());
            udp.SetBroadcastAdress(QStringLiteral("192.168.47.255"));
            session.SetDevice(QStringLiteral("00:1E:C0:00:00:01"), kPeerA);
            // The query ends after 50 ms and the answer comes after 80. The wait below lets it
            // arrive while the session still exists, so the session's end has to get rid of a
            // datagram that is really waiting.
            QVERIFY(!session.QueryDevice(QStringLiteral("R UDP Port")));
            QTest::qWait(60);
        }
        QCOMPARE(udp.Active(), active);
        // Checked beside Active() because the flag alone would not show whether a socket is open
        // behind it.
        QCOMPARE(udp.HasUsableSocket(), active);
        QVERIFY(udp.Callback());
        QCOMPARE(udp.RemoteHost(), QStringLiteral("10.231.0.2"));
        QCOMPARE(udp.RemotePort(), 8002);
        QCOMPARE(udp.BroadcastAdress(), QStringLiteral("255.255.255.255"));
        QCOMPARE(udp.ReceiveTimeout(), 1);
        // Gives pending events time to run; without it the counter could be 0 merely because
        // nothing had been delivered yet.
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
        // The direct cable needs exactly one device. With none or two the password is not read at
        // all; a repeated answer or a stray datagram does not make a second device. A password
        // that is not 4 characters long is read three times before the error.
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
        // Stays null in the row without devices, which is why the password count at the end is
        // guarded.
        LanDevice *a = nullptr;
        if (devicesThere >= 1) {
            // The kind "KV2" is given so that the stored flags can be checked: it must end as Vlt
            // off and Cmf on. The password goes to this device alone; the second one is there to
            // be counted.
            a = &device(true, Identity("00:1E:C0:00:00:01", "Service LAN", "KV2"), "8002", password);
            a->setDuplicateAnswer(knob == 1);
            a->setStrayDatagram(knob == 2);
        }
        if (devicesThere >= 2)
            device(false, Identity("00:1E:C0:00:00:00"));

        TOptionForm options;
        // Values that no device here answers. If they are still there after a failed run, nothing
        // was stored; if replaced, the dialog did it.
        options.Settings.Direktverbindung = true;
        options.Settings.LokalesNetzwerk = false;
        options.Settings.UdpAdress = QStringLiteral("1.2.3.4");
        options.Settings.UdpPort = 7000;
        options.Settings.UdpPasswort = QStringLiteral("old1");
        LinkUdp udp;
        TEthernetForm form(options, udp);
        // The search and the reads happen within the click. runDialog cancels a form that is still
        // open afterwards, so an error message leads to Rejected.
        const int result = runDialog(form, [&] { QTest::mouseClick(form.Btn_Ok, Qt::LeftButton); });
        if (message.isEmpty()) {
            QCOMPARE(result, int(QDialog::Accepted));
            QCOMPARE(env.messages.texts(), QStringList{});
            // For the direct cable the broadcast address is stored and not the device's
            // 10.231.0.2. The device remains identifiable by the MAC, which is stored with it.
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
            // A new component has port 0, so a failed run has not touched it.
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
        // The device made first has the higher MAC, so "Dach" must become the first row. Port,
        // password and kind differ between the two, which shows that the values read belong to the
        // chosen row.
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
            // The grid has one row before any search, the empty one.
            rowsBefore = form.IPCGrid->rowCount();
            for (int c = 0; c < 4; ++c)
                header << form.IPCGrid->horizontalHeaderItem(c)->text();
            QTest::mouseClick(form.btnSuchen, Qt::LeftButton);
            label = form.lblAnzahl->text();
            for (int r = 0; r < form.IPCGrid->rowCount(); ++r)
                for (int c = 0; c < 4; ++c)
                    cells << form.IPCGrid->item(r, c)->text();
            QCOMPARE(form.mac(), QString()); // the fill selects nothing
            // The grid counts its rows from 0 without the header, so this is the first device,
            // "Dach"; the column plays no part in the choice.
            form.IPCGrid->setCurrentCell(0, 2); // as a click on the first row
            port0 = form.edtUdpPort->text();
            pass0 = form.edtPasswort->text();
            address0 = form.edtAdresse->text();
            kp2 = form.rbKP2->isChecked();
            // IPCGridSelectCell counts the header as row 0. Two devices are therefore rows 1 and
            // 2, and row 3 is the first one beyond them.
            QVERIFY(!form.IPCGridSelectCell(0)); // the header row
            // The four texts are joined so that one comparison with an empty string proves that
            // each of them was cleared.
            portEmpty = form.edtUdpPort->text() + form.edtPasswort->text() + form.edtAdresse->text() + form.mac();
            QVERIFY(!form.rbKP2->isChecked());
            QVERIFY(!form.IPCGridSelectCell(3)); // beyond the devices
            // The box changes the component's broadcast address at once, before OK. That makes the
            // check after Cancel worthwhile: address and setting must both be as before.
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
        // An empty message stands for the successful case. The rows of 3 and 5 characters lie on
        // either side of the one length accepted.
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
            // Choosing the row reads port and password from the device, which is how a password of
            // the wrong length gets past the edit's limit.
            form.IPCGrid->setCurrentCell(0, 0);
            QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
        });
        if (!message.isEmpty()) {
            // The message leaves the dialog open, and runDialog then cancels it; hence Rejected,
            // and the password must not have reached the settings.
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
        // Left over from an earlier device. An address typed by hand has no known MAC, so OK must
        // empty it.
        options.Settings.Mac = QStringLiteral("AA");
        LinkUdp udp;
        TEthernetForm form(options, udp);
        QString typedHigh, typedMixed;
        // Starts as true so that the later check fails if the lambda did not run.
        bool listShown = true;
        const int result = runDialog(form, [&] {
            listShown = form.gbReglerliste->isVisible();
            QCOMPARE(form.lblAdresse->text(), QStringLiteral("Internet-Adresse"));
            // A port above the range is pulled down to 65535 while typing. In the mixed input
            // below, "8-a01", the minus and the letter are dropped and "801" remains, which is
            // then the port stored.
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
        // KP2 is the kind for which both flags are off; KV2 in the direct connection test sets
        // Cmf.
        QVERIFY(!options.Settings.Vlt);
        QVERIFY(!options.Settings.Cmf);
    }

    // ---- the network device settings dialog --------------------------------

    // SKILLS decides the tabs; what the device answers fills the fields.
    void configReads_data() {
        // The skills add up from single bits, as the rows show: 4 portal, 8 WLAN, 16 GSM, 32
        // encryption. So 28 = 4 + 8 + 16 has the three tabs, and 36 = 4 + 32 has the portal with
        // its encryption. An answer that is not a number gives Ethernet alone.
        QTest::addColumn<QByteArray>("skills");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<bool>("crypt");
        QTest::newRow("28: portal, WLAN, GSM") << QByteArray("28") << QStringList{"Ethernet", "Portal", "GSM", "WLAN"} << false;
        QTest::newRow("36: portal with encryption") << QByteArray("36") << QStringList{"Ethernet", "Portal"} << true;
        QTest::newRow("8: WLAN") << QByteArray("8") << QStringList{"Ethernet", "WLAN"} << false;
        QTest::newRow("not a number") << QByteArray("x4") << QStringList{"Ethernet"} << false;
    }
    void configReads() {
        QFETCH(QByteArray, skills);
        QFETCH(bool, crypt);
        LanDevice &d = settingsDevice(skills);
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        TEthernet_config form(options, udp);
        form.SetUserLevel(3);
        QStringList tabs, fields;
        bool cryptShown = false, setzen = false, dnsShown = false;
        runDialog(form, [&] {
            tabs = visibleTabs(form);
            // isHidden() and not isVisible(): a control on a tab that is not in front is invisible
            // in any case, while isHidden() tells whether it was hidden itself.
            cryptShown = !form.Cb_WEPO_Crypt->isHidden();
            setzen = form.Btn_Setzen->isEnabled();
            dnsShown = !form.Edt_DNS1->isHidden();
            // Address, mask and gateway have no entry in settingsKeys(); they are the identity's
            // values. The two DNS fields do have keys.
            fields << form.edtAdresse->text() << form.edtMAC->text() << form.edtName->text() << form.Edt_IP->text()
                   << form.Edt_Mask->text() << form.Edt_Gateway->text() << form.Edt_DNS1->text()
                   << form.Edt_DNS2->text();
        });
        QTEST(tabs, "tabs");
        QCOMPARE(cryptShown, crypt);
        QVERIFY(setzen);
        QVERIFY(dnsShown);
        QCOMPARE(fields, (QStringList{kPeerA, "00:1E:C0:00:00:01", "Service LAN", "10.231.0.2", "255.255.255.0",
                                      "10.231.0.254", "10.231.0.254", "8.8.8.8"}));
        // Only the keys of the tabs shown are read.
        const QList<QByteArray> c = d.commands();
        // Each expectation is taken from the tabs seen, so the same three lines prove in every row
        // both that needed keys are read and that others are not.
        QCOMPARE(c.contains("R WLAN SSID"), tabs.contains("WLAN"));
        QCOMPARE(c.contains("R GSM PIN"), tabs.contains("GSM"));
        QCOMPARE(c.contains("R WEPO Crypt key"), crypt);
        QCOMPARE(env.messages.texts(), QStringList{});
    }

    // Every key read back unchanged, in the device's order, then the IP
    // command; the telegram link reaches "UdpPort" again afterwards.
    void configWritesAll() {
        LanDevice &d = settingsDevice("60");
        // The device's telegram port, where the link's telegrams go.
        std::unique_ptr<LanDevice> telegramPort;
        {
            sim::EnterNetworkNamespace in(nsA);
            telegramPort = std::make_unique<LanDevice>(Identity("00:1E:C0:00:00:01"), uint16_t(8002));
        }
        LanDevice &telegrams = *telegramPort;
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        udp.SetRemoteHost(kPeerA);
        udp.SetRemotePort(8002);
        // The dialog starts on an open telegram link here, so it has to borrow the component and
        // give it back open, with the same remote host and port.
        udp.SetActive(true);
        TEthernet_config form(options, udp);
        form.SetUserLevel(2);
        QStringList shown;
        runDialog(form, [&] {
            shown << form.Edt_WEPO_Port->text() << form.Edt_WEPO_Serv->text() << form.Cmb_WEPO_RateN->currentText()
                  << form.Cmb_WEPO_RateF->currentText() << form.Edt_WEPO_CryptKey->text() << form.Edt_WLAN_IP->text()
                  << form.Edt_WLAN_SSID->text() << form.Cmb_WLAN_AuthMode->currentText()
                  << form.Edt_WLAN_Schluessel->text() << form.Edt_WLAN_MAC->text() << form.Edt_GSM_Pin->text()
                  << form.Edt_GSM_Pass->text();
            QVERIFY(form.Cb_WEPO_Aktiv->isChecked());
            QVERIFY(form.Cb_WEPO_Crypt->isChecked());
            QVERIFY(!form.CB_WLAN_DHCP->isChecked());
            // Keys and passwords are not shown in clear.
            for (QLineEdit *e : {form.Edt_WLAN_Schluessel, form.Edt_GSM_Pass, form.Edt_GSM_Pin, form.Edt_GSM_Puk,
                                 form.Edt_WEPO_CryptKey})
                QCOMPARE(e->echoMode(), QLineEdit::Password);
            // Drops the opening reads from the record. What is counted afterwards belongs to
            // "Setzen": 21 writes and one IP command, the 22 datagrams checked at the end.
            d.clearRecord();
            QTest::mouseClick(form.Btn_Setzen, Qt::LeftButton);
        });
        QCOMPARE(shown, (QStringList{"8080", "portal.example", "5 Min", "30 Sec", "ck12", "10.5.0.2", "Heizraum",
                                     "WPA2", "wlan-geheim", "00:1E:C0:00:10:01", "1234", "gsmpass"}));
        QCOMPARE(writes(d), allWrites() << kIpCommand);
        QCOMPARE(env.messages.texts(), QStringList{LoadText("_SKonfigurationErfolgreichGesetzt")});
        QCOMPARE(env.messages.entries().first().caption, LoadText("_SMeldung"));
        // The telegram link as before, and its next telegram on "UdpPort".
        QVERIFY(udp.Active());
        QVERIFY(udp.Callback());
        QCOMPARE(udp.RemoteHost(), kPeerA);
        QCOMPARE(udp.RemotePort(), 8002);
        // Checked before sending, so that the one telegram counted below is certainly the one sent
        // here and none of the dialog's traffic strayed to port 8002.
        QCOMPARE(telegrams.received(), QList<QByteArray>{});
        QVERIFY(udp.Send(QStringLiteral("telegram")));
        // The datagram needs a moment and the event loop, hence the repeated comparison and not a
        // single one.
        QTRY_COMPARE(telegrams.received().size(), 1);
        QVERIFY(telegrams.received().first().endsWith("telegram"));
        QCOMPARE(d.received().size(), 22); // nothing more reached port 8001
    }

    // A read without answer leaves its key unwritten, unless the user
    // changes the control; success needs every write and the IP command.
    void configUnansweredAndResult_data() {
        QTest::addColumn<QStringList>("unanswered");
        QTest::addColumn<QString>("typedPin"); // empty: not typed
        QTest::addColumn<int>("ipAnswer");     // 0: silent
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("message");
        const QString ok = LoadText("_SKonfigurationErfolgreichGesetzt");
        const QString refused = LoadText("_SKonfigurationAbgelehnt");
        // Unanswered reads do not make the result a failure: their writes are left out, everything
        // sent is answered, and the message is the success one.
        QTest::newRow("WLAN key and PIN unanswered")
            << QStringList{"WLAN Key", "GSM PIN", "WEPO RateN"} << QString() << int('1')
            << QStringList{"W WLAN Key", "W GSM PIN", "W WEPO RateN"} << ok;
        // An unanswered key is silent for reads and writes alike. Typing "4321" makes the dialog
        // write the PIN although its read failed; the write then gets no answer, and the whole run
        // counts as refused.
        QTest::newRow("PIN typed, its write unanswered")
            << QStringList{"GSM PIN"} << "4321" << int('1') << QStringList{} << refused;
        QTest::newRow("IP command refused") << QStringList{} << QString() << int('0') << QStringList{} << refused;
        QTest::newRow("IP command silent") << QStringList{} << QString() << 0 << QStringList{} << refused;
    }
    void configUnansweredAndResult() {
        QFETCH(QStringList, unanswered);
        QFETCH(QString, typedPin);
        QFETCH(int, ipAnswer);
        LanDevice &d = settingsDevice("28");
        QSet<QByteArray> keys;
        for (const QString &k : unanswered)
            keys.insert(k.toLatin1());
        d.setUnanswered(keys);
        d.setIpCommandAnswer(ipAnswer ? std::optional<char>(char(ipAnswer)) : std::nullopt);
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        TEthernet_config form(options, udp);
        // A value the field will not show, so an empty string later means that the field was read
        // and was empty.
        QString pinShown = QStringLiteral("?");
        runDialog(form, [&] {
            pinShown = form.Edt_GSM_Pin->text();
            if (!typedPin.isEmpty())
                QTest::keyClicks(form.Edt_GSM_Pin, typedPin);
            QTest::mouseClick(form.Btn_Setzen, Qt::LeftButton);
        });
        if (unanswered.contains("GSM PIN"))
            QCOMPARE(pinShown, QString());
        const QList<QByteArray> w = writes(d);
        QFETCH(QStringList, absent);
        // The space behind the prefix ends the key's name, so that one key cannot match another
        // that merely begins the same way.
        for (const QString &prefix : absent)
            for (const QByteArray &c : w)
                QVERIFY2(!c.startsWith(prefix.toLatin1() + ' '), c.constData());
        // Shows that leaving out some keys, or failing on one, does not stop the rest from being
        // written.
        QVERIFY(w.contains("W WLAN SSID Heizraum"));
        if (!typedPin.isEmpty())
            QVERIFY(w.contains("W GSM PIN " + typedPin.toLatin1()));
        QCOMPARE(d.ipCommands(), ipAnswer ? 1 : 5);
        QFETCH(QString, message);
        QCOMPARE(env.messages.texts(), QStringList{message});
        QCOMPARE(env.messages.entries().first().caption,
                 ipAnswer == '1' && typedPin.isEmpty() ? LoadText("_SMeldung") : LoadText("_SFehler"));
    }

    // A device that answers just after the 500 ms wait: each answer counts
    // only for the query it answers, so no command goes out while an answer
    // is still owed (the device's record alternates command and answer),
    // and a key whose answer came late is neither shown nor written.
    void configLateAnswers_data() {
        QTest::addColumn<QStringList>("readsLate");  // keys answered late while reading; "*": every answer
        QTest::addColumn<QStringList>("setzenLate"); // the same from "Setzen" on
        QTest::addColumn<QStringList>("unwritten");  // "*": all
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<int>("ipTries");
        QTest::addColumn<QString>("message");
        const QString ok = LoadText("_SKonfigurationErfolgreichGesetzt");
        const QString refused = LoadText("_SKonfigurationAbgelehnt");
        const QStringList all = {"Ethernet", "Portal", "GSM", "WLAN"};
        // Names each key so that SKILLS alone is answered in time; "*" would delay it too and hide
        // the tabs.
        QStringList allButSkills;
        for (const auto &[k, v] : settingsKeys())
            if (k != "SKILLS")
                allButSkills << QString::fromLatin1(k);
        // The delay is not lifted for "Setzen" in this row. SKILLS comes late, so just Ethernet is
        // visible; the DNS keys stay unwritten; and each IP command is answered late, so it is
        // sent five times and the run ends as refused.
        QTest::newRow("every answer late")
            << QStringList{"*"} << QStringList{} << QStringList{"*"} << QStringList{"Ethernet"} << 5 << refused;
        QTest::newRow("every read but SKILLS late")
            << allButSkills << QStringList{} << QStringList{"*"} << all << 1 << ok;
        QTest::newRow("one read late: WLAN SSID")
            << QStringList{"WLAN SSID"} << QStringList{} << QStringList{"WLAN SSID"} << all << 1 << ok;
        // The two DNS entries are written together or not at all, so one late answer keeps both
        // back.
        QTest::newRow("one read late: ENET DNS1, both DNS unwritten")
            << QStringList{"ENET DNS1"} << QStringList{} << QStringList{"ENET DNS1", "ENET DNS2"} << all << 1 << ok;
        // RateN also tells whether the portal is on. While that is unknown, neither rate is
        // written.
        QTest::newRow("one read late: WEPO RateN, the portal state unknown")
            << QStringList{"WEPO RateN"} << QStringList{} << QStringList{"WEPO RateN", "WEPO RateF"} << all << 1
            << ok;
        // GSM PASS is the last key read, so its answer is still owed when "Setzen" is clicked. It
        // must not be taken for the answer to the first write.
        QTest::newRow("the last read late, its answer during Setzen")
            << QStringList{"GSM PASS"} << QStringList{} << QStringList{"GSM PASS"} << all << 1 << ok;
        // Here the reads are in time and all keys are written. The late answer makes just that
        // write fail, which is enough for the refused message though the IP command is accepted.
        QTest::newRow("a write answered late during Setzen")
            << QStringList{} << QStringList{"WLAN SSID"} << QStringList{} << all << 1 << refused;
    }
    void configLateAnswers() {
        QFETCH(QStringList, readsLate);
        QFETCH(QStringList, setzenLate);
        QFETCH(QStringList, unwritten);
        LanDevice &d = settingsDevice("60");
        // 100 ms after the query's wait, in the device's real milliseconds.
        const int lateMs = int(std::lround((lan::kAnswerTimeoutMs + 100) / platform::ClockScale()));
        // "*" is left out of the set, and with an empty set the delay applies to every answer. An
        // empty list of keys, on the other hand, sets the delay to 0 and turns lateness off.
        auto answerLate = [&](const QStringList &keys) {
            QSet<QByteArray> set;
            for (const QString &k : keys)
                if (k != "*")
                    set.insert(k.toLatin1());
            d.setLateKeys(set);
            d.setAnswerDelayMs(keys.isEmpty() ? 0 : lateMs);
        };
        answerLate(readsLate);
        // A computer with one network: the component waits on each of its
        // sockets in turn, which would stretch the wait past the late answers.
        const QList<platform::InterfaceAddress> real = platform::NetworkInterfaces().addresses();
        platform::FakeNetworkInterfaceSource oneNetwork;
        for (const platform::InterfaceAddress &a : real)
            if (a.ip == QHostAddress(QStringLiteral("10.231.0.1")))
                oneNetwork.list << a;
        // Without this, a changed setup of the links would show as confusing timing failures
        // further down.
        QCOMPARE(oneNetwork.list.size(), 1);
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        TEthernet_config form(options, udp);
        form.SetUserLevel(2);
        QStringList shown, shownTabs;
        runDialog(form, [&] {
            shown = shownKeys(form);
            shownTabs = visibleTabs(form);
            // An empty list leaves the lateness of the reads in force during "Setzen"; the row in
            // which every answer is late depends on that.
            if (!setzenLate.isEmpty())
                answerLate(setzenLate);
            QTest::mouseClick(form.Btn_Setzen, Qt::LeftButton);
        });
        auto in = [](const QStringList &keys, const QString &key) { return keys.contains("*") || keys.contains(key); };
        // Shown empty: what came late while reading.
        QStringList expectShown;
        QFETCH(QStringList, tabs);
        for (const QString &entry : allShown()) {
            const QString key = entry.section('=', 0, 0);
            // For a late key the control is expected empty, so its entry ends at the '='. A late
            // RateN yields "WEPO RateN=" twice, for the rate and for the unchecked portal box.
            if (tabs.contains(tabOf(key)))
                expectShown << (in(readsLate, key) ? key + '=' : entry);
        }
        QCOMPARE(shown, expectShown);
        QCOMPARE(shownTabs, tabs);
        QList<QByteArray> expectWrites;
        // Cuts the key out of a write: from "W WLAN SSID Heizraum" the "W " and everything from
        // the last space go, leaving "WLAN SSID". This works because no value in allWrites()
        // contains a space.
        for (const QByteArray &w : allWrites())
            if (!in(unwritten, QString::fromLatin1(w.mid(2, w.lastIndexOf(' ') - 2))))
                expectWrites << w;
        QFETCH(int, ipTries);
        for (int i = 0; i < ipTries; ++i)
            expectWrites << kIpCommand;
        QCOMPARE(writes(d), expectWrites);
        // Every answer came, in its turn: none was still owed when the next
        // command went out.
        const QList<QByteArray> record = d.transcript();
        // Even positions must be commands and odd ones answers marked "-> ". Two commands in a row
        // would mean that one went out while an answer was still owed; the even size below adds
        // that the last command was answered too.
        for (qsizetype i = 0; i < record.size(); ++i)
            QVERIFY2(record.at(i).startsWith("-> ") == (i % 2 == 1), record.at(i).constData());
        QCOMPARE(record.size() % 2, 0);
        QFETCH(QString, message);
        QCOMPARE(env.messages.texts(), QStringList{message});
    }

    // A field that fails its check shows its message and sends nothing.
    void configValidation_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("message"); // empty: written
        QTest::newRow("IP") << "Edt_IP" << "1x.2.3.4" << false << LoadText("_SFalschesFormatIPAdresse");
        // DHCP makes an address of zeros acceptable. The next row enters zeros for the gateway
        // without DHCP and expects the error.
        QTest::newRow("IP 0.0.0.0 with DHCP") << "Edt_IP" << "0.0.0.0" << true << QString();
        QTest::newRow("gateway 0.x without DHCP") << "Edt_Gateway" << "0.0.0.0" << false << LoadText("_SFalschesFormatGateway");
        QTest::newRow("DNS2") << "Edt_DNS2" << "8.8.8" << false << LoadText("_SFalschesFormatDNS2");
        QTest::newRow("WLAN mask") << "Edt_WLAN_Mask" << "255.255.0.0 x" << false << LoadText("_SFalschesFormatWLANSubnetmaske");
        QTest::newRow("portal port 70000") << "Edt_WEPO_Port" << "70000" << false << LoadText("_SUngultigeWebPortalPort");
        QTest::newRow("portal port -5") << "Edt_WEPO_Port" << "-5" << false << LoadText("_SUngultigeWebPortalPort");
        // Three digits are refused, while an empty PIN in the next row is allowed and the settings
        // are written.
        QTest::newRow("PIN 999") << "Edt_GSM_Pin" << "999" << false << LoadText("_SUngultigeGSMPin");
        QTest::newRow("PIN empty") << "Edt_GSM_Pin" << "" << false << QString();
    }
    void configValidation() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, dhcp);
        QFETCH(QString, message);
        LanDevice &d = settingsDevice("28");
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        TEthernet_config form(options, udp);
        runDialog(form, [&] {
            // The data rows name the edit by its object name. If it is not found, QVERIFY leaves
            // the lambda and runDialog closes the form.
            auto *edit = form.findChild<QLineEdit *>(field);
            QVERIFY(edit);
            edit->clear();
            QTest::keyClicks(edit, text);
            if (dhcp)
                form.CB_DHCP->click();
            // The opening reads are removed here, so an empty record afterwards means that the
            // failed check came before the first write.
            d.clearRecord();
            QTest::mouseClick(form.Btn_Setzen, Qt::LeftButton);
        });
        if (message.isEmpty()) {
            QCOMPARE(env.messages.texts(), QStringList{LoadText("_SKonfigurationErfolgreichGesetzt")});
            QCOMPARE(d.ipCommands(), 1);
        } else {
            QCOMPARE(env.messages.texts(), QStringList{message});
            QCOMPARE(env.messages.entries().first().caption, LoadText("_SFehler"));
            QCOMPARE(d.received(), QList<QByteArray>{});
        }
    }

    // The rate answers choose the combo items; a RateN below 5 is the
    // portal switched off.
    void configRates_data() {
        QTest::addColumn<QByteArray>("rateN");
        QTest::addColumn<QByteArray>("rateF");
        QTest::addColumn<bool>("portal");
        QTest::addColumn<int>("itemN");
        QTest::addColumn<int>("itemF");
        // With the portal off, or RateN not a number, the combo stands at item 2. The value 50000
        // lies beyond the tables and selects the last items, 10 of the 11 and 7 of the 8.
        QTest::newRow("3: portal off") << QByteArray("3") << QByteArray("5") << false << 2 << 0;
        QTest::newRow("100 and 16") << QByteArray("100") << QByteArray("16") << true << 3 << 2;
        QTest::newRow("beyond the tables") << QByteArray("50000") << QByteArray("50000") << true << 10 << 7;
        QTest::newRow("not numbers") << QByteArray("abc") << QByteArray("") << false << 2 << 0;
    }
    void configRates() {
        QFETCH(QByteArray, rateN);
        QFETCH(QByteArray, rateF);
        LanDevice &d = settingsDevice("4");
        d.setKey("WEPO RateN", rateN);
        d.setKey("WEPO RateF", rateF);
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        TEthernet_config form(options, udp);
        bool portal = false, resetShown = false;
        int itemN = -1, itemF = -1, countN = 0, countF = 0;
        runDialog(form, [&] {
            portal = form.Cb_WEPO_Aktiv->isChecked();
            // The reset button goes with the portal box: hidden while the portal is off, shown
            // while it is on.
            resetShown = !form.Btn_WepoReset->isHidden();
            itemN = form.Cmb_WEPO_RateN->currentIndex();
            itemF = form.Cmb_WEPO_RateF->currentIndex();
            countN = form.Cmb_WEPO_RateN->count();
            countF = form.Cmb_WEPO_RateF->count();
        });
        QTEST(portal, "portal");
        QCOMPARE(resetShown, portal);
        QTEST(itemN, "itemN");
        QTEST(itemF, "itemF");
        QCOMPARE(countN, 11);
        QCOMPARE(countF, 8);
    }

    // The portal controls by user level, and the portal reset question.
    void configLevelAndReset_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("answer");
        // One character for each control in the order named, 1 for enabled. At level 1, "10110"
        // frees the portal box, the reset and the encryption box, but neither the rates nor the
        // key; from level 2 on all five are free.
        QTest::addColumn<QString>("enabled"); // portal box, rates, reset, crypt box, crypt key
        QTest::newRow("level 0, No") << 0 << int(platform::msg::No) << "00000";
        QTest::newRow("level 1, Yes") << 1 << int(platform::msg::Yes) << "10110";
        QTest::newRow("level 2, No") << 2 << int(platform::msg::No) << "11111";
        QTest::newRow("level 3, Yes") << 3 << int(platform::msg::Yes) << "11111";
    }
    void configLevelAndReset() {
        QFETCH(int, level);
        QFETCH(int, answer);
        LanDevice &d = settingsDevice("36");
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        TEthernet_config form(options, udp);
        form.SetUserLevel(level);
        // Queued before the dialog runs, because the question comes up inside the click handler
        // and is answered from this queue.
        env.messages.queueAnswer(answer);
        QString enabled;
        runDialog(form, [&] {
            for (QWidget *w : std::initializer_list<QWidget *>{form.Cb_WEPO_Aktiv, form.Cmb_WEPO_RateN,
                                                                form.Btn_WepoReset, form.Cb_WEPO_Crypt,
                                                                form.Edt_WEPO_CryptKey})
                enabled += w->isEnabled() ? '1' : '0';
            // Leaves the reset as the one command that can follow, so with No the list must be
            // empty.
            d.clearRecord();
            form.Btn_WepoResetClick(); // the button itself needs level 1
        });
        QTEST(enabled, "enabled");
        QCOMPARE(env.messages.entries().size(), 1);
        QCOMPARE(env.messages.entries().first().caption, LoadText("_SSicherheitsabfragePortalRESET"));
        QCOMPARE(env.messages.entries().first().buttons, platform::msg::ButtonsYesNo);
        QVERIFY(env.messages.texts().first().startsWith(LoadText("_SDerZugangZumPortal")));
        QCOMPARE(d.commands(), answer == platform::msg::Yes ? QList<QByteArray>{"W WEPO Reset"} : QList<QByteArray>{});
    }

    // Closed before or while the opening reads run (they let the user act):
    // the dialog closes once they are over instead of hanging in its loop.
    void configClosedWhileReading() {
        LanDevice &d = settingsDevice("4");
        TOptionForm options;
        localLink(options);
        LinkUdp udp;
        TEthernet_config form(options, udp);
        // Calls Execute() directly because runDialog would wait until the reads are over, and the
        // point is to close the dialog earlier.
        QTimer::singleShot(0, &form, [&] { form.reject(); });
        QCOMPARE(form.Execute(), int(QDialog::Rejected));
        QVERIFY(!form.isVisible());
        // RateF is read although the dialog was already rejected: the reads are carried through,
        // and closing takes effect after them.
        QVERIFY(d.commands().contains("R WEPO RateF"));
        QVERIFY(!udp.Active());
        QVERIFY(udp.Callback());
    }

    // The device is not there (another MAC), or no device is set at all.
    void configNotFound() {
        LanDevice &d = settingsDevice("60");
        TOptionForm options;
        localLink(options);
        // The device does answer the search, but with a MAC ending in 01, so it must not be taken
        // for the one wanted.
        options.Settings.Mac = QStringLiteral("00:1E:C0:00:00:09");
        LinkUdp udp;
        TEthernet_config form(options, udp);
        QStringList fields, tabs;
        bool setzen = true;
        runDialog(form, [&] {
            fields << form.edtName->text() << form.edtAdresse->text() << form.edtMAC->text() << form.Edt_IP->text();
            tabs = visibleTabs(form);
            setzen = form.Btn_Setzen->isEnabled();
            // The button is disabled, so the handler is called directly. It must send nothing by
            // itself: the device's record holds the search and no more.
            form.Btn_SetzenClick();
        });
        QCOMPARE(fields, (QStringList{"Unbekannt", "Unbekannt", "00:1E:C0:00:00:09", ""}));
        QCOMPARE(tabs, QStringList{"Ethernet"});
        QVERIFY(!setzen);
        QCOMPARE(d.received(), QList<QByteArray>{"0 1 A"});
        QCOMPARE(env.messages.texts(), QStringList{});

        options.Settings.Mac.clear();
        d.clearRecord();
        // The same form a second time, now without a MAC. It must show the message and return
        // before it searches.
        QCOMPARE(form.Execute(), int(QDialog::Rejected));
        QCOMPARE(env.messages.texts(), QStringList{LoadText("_SEsIstKeinGerat")});
        // Leaves time for a datagram to arrive, since an empty record right after the call would
        // prove little.
        QTest::qWait(20);
        QCOMPARE(d.received(), QList<QByteArray>{});
    }

    // A device of the local network that moved is followed; the direct
    // cable keeps its broadcast address; a Compact II is found by its MAC.
    void configTakeOver_data() {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // No device has 10.231.0.9. The search finds the MAC at peer A's address, and settings,
        // stored settings and component must all move there.
        QTest::newRow("local network, moved") << false << "10.231.0.9" << kPeerA;
        QTest::newRow("local network, same") << false << kPeerA << kPeerA;
        QTest::newRow("direct cable") << true << "255.255.255.255" << "255.255.255.255";
    }
    void configTakeOver() {
        QFETCH(bool, direct);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // SKILLS 0 keeps the optional tabs away, so the dialog reads few keys; the address is what
        // matters here.
        device(true, Identity("00:1E:C0:00:00:01", "Service LAN", "KP2")).setKey("SKILLS", "0");
        TOptionForm options;
        localLink(options, before);
        options.Settings.Direktverbindung = direct;
        options.Settings.LokalesNetzwerk = !direct;
        LinkUdp udp;
        udp.SetRemoteHost(before);
        udp.SetRemotePort(8002);
        TEthernet_config form(options, udp);
        // A new TOptionForm reads the stored settings. The value is taken before the dialog runs
        // because `options` was changed in memory only: when the address stays the same, the store
        // must still hold this value.
        const QString stored = TOptionForm().Settings.UdpAdress;
        QString shown;
        runDialog(form, [&] { shown = form.edtAdresse->text(); });
        // The dialog shows the address where the device was found, also for the direct cable,
        // where the settings keep 255.255.255.255.
        QCOMPARE(shown, kPeerA);
        QCOMPARE(options.Settings.UdpAdress, after);
        QCOMPARE(TOptionForm().Settings.UdpAdress, before == after ? stored : after);
        QCOMPARE(udp.RemoteHost(), after);
        QCOMPARE(udp.RemotePort(), 8002);
        QVERIFY(!udp.Active());
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // Set before a test runs, because the delays above are chosen for it: a wait of 500 ms lasts
    // 50 real ones. The devices' delays and QTest::qWait are in real milliseconds, so another
    // scale would need new values for 80, 60 and 30.
    platform::SetClockScale(10.0); // the real clock, ten times as fast
    TestLanNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_lan_netns.moc"
