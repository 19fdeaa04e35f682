// Broadcasts of the UDP component over real interfaces, run by udp_netns.sh
// inside network namespaces of its own: the program side has two veth links
// (10.231.0.1/24 and 10.231.1.1/24), each leading to a peer namespace with a
// responder (this binary with --responder PORT). The responder answers
// "PING tag" with "PONG tag" and "COUNT tag" with how many pings of that tag
// it has seen, so that "once on each interface" is counted, not timed.
#include "link/udp.h"
#include "platform/clock.h"
#include "platform/netifaces.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QHash>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

constexpr uint32_t kLimitMs = 20000;

// Pumps until done() holds or limitMs has passed, and returns whether it held, so callers wrap it
// in QVERIFY.
bool WaitUntil(const std::function<bool()> &done, uint32_t limitMs = kLimitMs) {
    return platform::WaitUntil(done, limitMs);
}

int RunResponder(quint16 port) {
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, port)) {
        qCritical("responder: cannot bind port %u: %s", unsigned(port), qPrintable(socket.errorString()));
        return 1;
    }
    QHash<QByteArray, int> pings;
    // The lambda holds references to socket and pings; both outlive it because exec() below keeps
    // this function on the stack until the loop ends.
    QObject::connect(&socket, &QUdpSocket::readyRead, [&] {
        // Drain everything on each signal: Qt does not emit readyRead again for datagrams left
        // unread.
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram();
            const QList<QByteArray> words = d.data().split(' ');
            // A tag must be a single word. One containing a space would split into three or more
            // parts and get no answer.
            if (words.size() != 2)
                continue;
            QByteArray answer;
            if (words.at(0) == "PING") {
                ++pings[words.at(1)];
                answer = "PONG " + words.at(1);
            } else if (words.at(0) == "COUNT") {
                // value() yields 0 for a tag never pinged, without adding it to the hash.
                answer = "COUNT " + words.at(1) + ' ' + QByteArray::number(pings.value(words.at(1)));
            } else {
                continue;
            }
            // The answer is unicast to the source address and port of the request, so it reaches
            // the very socket that sent it.
            socket.writeDatagram(answer, d.senderAddress(), quint16(d.senderPort()));
        }
    });
    return QCoreApplication::exec();
}

bool InTestSubnets(const QHostAddress &a) {
    return a.isInSubnet(QHostAddress(QStringLiteral("127.0.0.0")), 8) ||
           a.isInSubnet(QHostAddress(QStringLiteral("10.231.0.0")), 16);
}

// Text order makes the comparison independent of the order in which the sockets were opened.
QStringList Sorted(const QList<QHostAddress> &addresses) {
    QStringList out;
    for (const QHostAddress &a : addresses)
        out << a.toString();
    out.sort();
    return out;
}

} // namespace

class TestUdpNetns : public QObject {
    Q_OBJECT
    TestEnv env;
    // Filled once by initTestCase. The order matters: entry i here belongs to entry i of a row's
    // "pings".
    QList<QHostAddress> peers;
    quint16 port = 0;
    QUdpSocket probe; // asks the responders for their counts, apart from the component

    // Pings of `tag` that `peer` has seen; -1 when it does not answer.
    int countAt(const QHostAddress &peer, const QByteArray &tag) {
        // The trailing space ends the tag, so a tag that merely begins with this one does not
        // match.
        const QByteArray prefix = "COUNT " + tag + ' ';
        // UDP may lose the question or the answer, so it is asked again. Repeating is harmless,
        // since COUNT does not change the responder's tally.
        for (int attempt = 0; attempt < 100; ++attempt) {
            probe.writeDatagram("COUNT " + tag, peer, port);
            const uint32_t start = platform::TickCount();
            while (platform::TicksSince(start) < 1000) {
                // Qt waits in real time while the loop around it counts ticks of the scaled clock,
                // hence the conversion of the interval.
                probe.waitForReadyRead(platform::RealInterval(10));
                while (probe.hasPendingDatagrams()) {
                    const QNetworkDatagram d = probe.receiveDatagram();
                    if (d.senderAddress() == peer && d.data().startsWith(prefix))
                        return d.data().mid(prefix.size()).toInt();
                }
            }
        }
        return -1;
    }

private slots:
    void initTestCase() {
        // Comma-separated peer addresses; their absence means the test was started outside the
        // script, and it is skipped before anything is sent.
        const QByteArray peerList = qgetenv("MV_UDP_NETNS_PEERS");
        if (peerList.isEmpty())
            QSKIP("run through udp_netns.sh: these tests broadcast and belong inside its namespaces");
        // Never broadcast on anything but the script's own links.
        for (const platform::InterfaceAddress &a : platform::NetworkInterfaces().addresses())
            if (!InTestSubnets(a.ip))
                QFAIL(qPrintable(QStringLiteral("foreign interface address %1: not inside the test namespace")
                                     .arg(a.ip.toString())));
        for (const QByteArray &p : peerList.split(','))
            peers << QHostAddress(QString::fromLatin1(p));
        port = quint16(qEnvironmentVariableIntValue("MV_UDP_NETNS_PORT"));
        // An unset or non-numeric variable converts to 0.
        QVERIFY(port != 0);
        QVERIFY(probe.bind(QHostAddress::AnyIPv4, 0));
        // No row uses the tag "ready", so a running responder must report 0, while silence gives
        // -1.
        for (const QHostAddress &peer : peers)
            QVERIFY2(countAt(peer, "ready") == 0, qPrintable(QStringLiteral("responder %1 silent").arg(peer.toString())));
    }

    void broadcast_data() {
        QTest::addColumn<QString>("broadcastAdress");
        QTest::addColumn<QString>("broadcastNic");
        QTest::addColumn<bool>("broadcasting");
        QTest::addColumn<QStringList>("sockets");
        QTest::addColumn<QList<int>>("pings"); // per peer, in the order of MV_UDP_NETNS_PEERS
        const QString all = QStringLiteral("255.255.255.255");
        const QString first = QStringLiteral("10.231.0.1");
        const QString second = QStringLiteral("10.231.1.1");
        QTest::newRow("limited broadcast leaves once on each interface")
            << all << all << true << QStringList{first, second} << QList<int>{1, 1};
        QTest::newRow("BroadcastNIC limits to one interface")
            << all << second << true << QStringList{second} << QList<int>{0, 1};
        QTest::newRow("directed broadcast selects its interface")
            << "10.231.0.255" << all << true << QStringList{first} << QList<int>{1, 0};
        // The sockets are still expected on both interfaces; only the sending is refused.
        QTest::newRow("broadcast not permitted") << all << all << false << QStringList{first, second}
                                                 << QList<int>{0, 0};
    }
    void broadcast() {
        QFETCH(QString, broadcastAdress);
        QFETCH(QString, broadcastNic);
        QFETCH(bool, broadcasting);
        QFETCH(QStringList, sockets);
        QFETCH(QList<int>, pings);
        QCOMPARE(pings.size(), peers.size());

        TUDP udp;
        udp.SetBroadcastAdress(broadcastAdress);
        udp.SetBroadcastNIC(broadcastNic);
        udp.SetBroadcasting(broadcasting);
        udp.SetRemotePort(port);
        udp.SetCallback(true);
        QStringList errors;
        QStringList pongsFrom;
        // Each row gets its own tag, so its counts start at 0 in responders that keep running
        // between rows. Underscores keep it one word for the responder's split.
        const QByteArray tag = QByteArray(QTest::currentDataTag()).replace(' ', '_');
        udp.OnError = [&](TUDP *, const QString &message) { errors << message; };
        udp.OnDataReceived = [&](TUDP *, int numberBytes, const QString &fromIp, int) {
            char buffer[64];
            // The longest tag has 47 characters, so its PONG takes 52 bytes and fits the buffer.
            const QByteArray bytes(buffer, udp.ReadBuffer(buffer, sizeof buffer, numberBytes));
            if (bytes == "PONG " + tag)
                pongsFrom << fromIp;
        };
        udp.SetActive(true);
        QCOMPARE(Sorted(udp.SocketAddresses()), sockets);

        const QByteArray ping = "PING " + tag;
        const int sent = udp.BroadcastBuffer(ping.constData(), int(ping.size()), int(ping.size()));
        // Each reached peer answers once: {1, 1} gives 2 pongs, {0, 1} gives 1 and {0, 0} gives 0,
        // which lets the wait below finish at once.
        const int expectedPongs = int(std::count_if(pings.begin(), pings.end(), [](int n) { return n > 0; }));
        if (broadcasting) {
            // The result is the length of one ping, even when it left on two interfaces.
            QCOMPARE(sent, int(ping.size()));
            QCOMPARE(errors, QStringList{});
        } else {
            QCOMPARE(sent, 0);
            QCOMPARE(errors.size(), 1); // the first failure ends the broadcast
        }

        // The answers come back to whichever socket the ping left from.
        QStringList expectedFrom;
        for (int i = 0; i < peers.size(); ++i)
            if (pings.at(i) > 0)
                expectedFrom << peers.at(i).toString();
        // Waiting comes before counting, so that the expected pings have arrived when the
        // responders are asked. The test is >= because surplus pongs are caught by the exact
        // comparison at the end.
        QVERIFY(WaitUntil([&] { return pongsFrom.size() >= expectedPongs; }));
        for (int i = 0; i < peers.size(); ++i)
            QCOMPARE(countAt(peers.at(i), tag), pings.at(i));
        // expectedFrom keeps the order of peers, so the row with two pongs matches only if
        // MV_UDP_NETNS_PEERS lists its addresses in text order.
        pongsFrom.sort();
        QCOMPARE(pongsFrom, expectedFrom);
    }
};

int main(int argc, char **argv) {
    // The responder branch returns before the clock is scaled and never reaches QTest, which would
    // not know the option.
    if (argc == 3 && qstrcmp(argv[1], "--responder") == 0) {
        QCoreApplication app(argc, argv);
        return RunResponder(quint16(QByteArray(argv[2]).toUInt()));
    }
    QCoreApplication app(argc, argv);
    platform::SetClockScale(10.0); // the real clock, ten times as fast
    TestUdpNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_udp_netns.moc"
