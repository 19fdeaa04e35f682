// The UDP component on loopback only: the fake interface list offers
// 127.0.0.x addresses, and every datagram goes to a partner on 127.0.0.1.
#include "link/catalogue.h"
#include "link/udp.h"
#include "platform/clock.h"
#include "platform/netifaces.h"
#include "support/testenv.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>
#include <functional>

namespace {

constexpr uint32_t kLimitMs = 20000; // generous: loopback answers take microseconds

platform::InterfaceAddress Address(const char *ip, const char *broadcast, bool canBroadcast, bool loopback = false) {
    platform::InterfaceAddress a;
    a.interfaceName = QStringLiteral("fake");
    a.ip = QHostAddress(QString::fromLatin1(ip));
    if (broadcast)
        a.broadcast = QHostAddress(QString::fromLatin1(broadcast));
    a.canBroadcast = canBroadcast;
    a.loopback = loopback;
    return a;
}

bool WaitUntil(const std::function<bool()> &done, uint32_t limitMs = kLimitMs) {
    return platform::WaitUntil(done, limitMs);
}

QByteArray Pattern(int n) {
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char('A' + i % 26);
    return bytes;
}

QStringList Dotted(const QList<QHostAddress> &addresses) {
    QStringList out;
    for (const QHostAddress &a : addresses)
        out << a.toString();
    return out;
}

struct Delivery {
    int count = 0;
    QString ip;
    int port = 0;
    QByteArray copied;
};

// The component with a fake interface list, a partner socket on 127.0.0.1,
// and records of what the component handed over and reported.
struct Rig {
    platform::FakeNetworkInterfaceSource interfaces;
    QUdpSocket peer;
    TUDP udp;
    QList<Delivery> deliveries;
    QStringList errors;
    // What a handler reads of each datagram: ReadBuffer(buffer of readSize, readN); readN < 0 is the count given.
    int readSize = 8192;
    int readN = -1;
    std::function<void(const Delivery &)> during;

    explicit Rig(QList<platform::InterfaceAddress> list) {
        interfaces.list = std::move(list);
        peer.bind(QHostAddress::LocalHost, 0);
        udp.SetRemoteHost(QStringLiteral("127.0.0.1"));
        udp.SetRemotePort(peer.localPort());
        udp.OnError = [this](TUDP *, const QString &message) { errors << message; };
        udp.OnDataReceived = [this](TUDP *sender, int numberBytes, const QString &fromIp, int port) {
            QVERIFY(sender == &udp);
            Delivery d{numberBytes, fromIp, port, {}};
            QByteArray buffer(readSize, '\0');
            d.copied = buffer.left(udp.ReadBuffer(buffer.data(), readSize, readN < 0 ? numberBytes : readN));
            deliveries << d;
            if (during)
                during(d);
        };
    }

    // The next datagram that reaches the partner.
    QNetworkDatagram next() {
        if (!WaitUntil([&] { return peer.hasPendingDatagrams(); }))
            return {};
        return peer.receiveDatagram();
    }
    // The partner sends to the component's socket `index`.
    void answer(int index, const QByteArray &bytes) {
        peer.writeDatagram(bytes, udp.SocketAddresses().at(index), udp.SocketPorts().at(index));
    }
};

} // namespace

class TestUdp : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void defaults() {
        TUDP udp;
        QCOMPARE(udp.Active(), false);
        QCOMPARE(udp.Callback(), false);
        QCOMPARE(udp.ReceiveTimeout(), 1);
        QCOMPARE(udp.ThreadInterval(), quint16(10));
        QCOMPARE(udp.Broadcasting(), false);
        QCOMPARE(udp.BufferLength(), quint16(8192));
        QCOMPARE(udp.BroadcastAdress(), QStringLiteral("255.255.255.255"));
        QCOMPARE(udp.BroadcastNIC(), QStringLiteral("255.255.255.255"));
        QCOMPARE(udp.RemotePort(), 0);
        QCOMPARE(udp.RemoteHost(), QStringLiteral("0.0.0.0"));
        QCOMPARE(udp.LocalPort(), 0);
        QCOMPARE(udp.AnswerTimeout(), 1);
        QVERIFY(!udp.HasUsableSocket());
    }

    void receiveTimeoutRule_data() {
        QTest::addColumn<bool>("callbackBefore");
        QTest::addColumn<bool>("callbackAfter");
        QTest::addColumn<int>("expected");
        QTest::newRow("synchronous keeps the value") << false << false << 500;
        QTest::newRow("callback mode stores 1") << true << true << 1;
        QTest::newRow("switching callback on forces 1") << false << true << 1;
        QTest::newRow("switching callback off keeps 1") << true << false << 1;
    }
    void receiveTimeoutRule() {
        QFETCH(bool, callbackBefore);
        QFETCH(bool, callbackAfter);
        QFETCH(int, expected);
        TUDP udp;
        udp.SetCallback(callbackBefore);
        udp.SetReceiveTimeout(500);
        udp.SetCallback(callbackAfter);
        QCOMPARE(udp.ReceiveTimeout(), expected);
    }

    void localPortClamp_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0 << 1024;
        QTest::newRow("negative") << -5 << 1024;
        QTest::newRow("1023") << 1023 << 1024;
        QTest::newRow("link port") << 2842 << 2842;
        QTest::newRow("65535") << 65535 << 65535;
        QTest::newRow("65536") << 65536 << 65535;
    }
    void localPortClamp() {
        QFETCH(int, set);
        QFETCH(int, expected);
        TUDP udp;
        udp.SetLocalPort(set);
        QCOMPARE(udp.LocalPort(), expected);
    }

    // Which interface addresses get a socket.
    void socketSelection_data() {
        QTest::addColumn<QString>("broadcastAdress");
        QTest::addColumn<QString>("broadcastNic");
        QTest::addColumn<QStringList>("expected");
        const QString all = QStringLiteral("255.255.255.255");
        QTest::newRow("every broadcast or loopback interface, not 127.0.0.1, not unbindable")
            << all << all << QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.5"};
        QTest::newRow("NIC picks one") << all << "127.0.0.3" << QStringList{"127.0.0.3"};
        QTest::newRow("NIC 127.0.0.1 is never used") << all << "127.0.0.1" << QStringList{};
        QTest::newRow("NIC that is no interface") << all << "127.0.0.9" << QStringList{};
        QTest::newRow("directed broadcast picks its network") << "127.0.1.255" << all << QStringList{"127.0.0.3"};
        QTest::newRow("directed broadcast ignores the broadcast flag")
            << "127.0.2.255" << all << QStringList{"127.0.0.4"};
        QTest::newRow("directed broadcast shared by two") << "127.0.0.255" << all
                                                          << QStringList{"127.0.0.2", "127.0.0.5"};
        QTest::newRow("directed broadcast and NIC") << "127.0.0.255" << "127.0.0.5" << QStringList{"127.0.0.5"};
        QTest::newRow("directed broadcast and NIC of another network")
            << "127.0.0.255" << "127.0.0.3" << QStringList{};
        QTest::newRow("no interface in that network") << "192.168.47.255" << all << QStringList{};
    }
    void socketSelection() {
        QFETCH(QString, broadcastAdress);
        QFETCH(QString, broadcastNic);
        QFETCH(QStringList, expected);
        Rig rig({
            Address("127.0.0.1", nullptr, false, true),
            Address("127.0.0.2", "127.0.0.255", true),
            Address("127.0.0.3", "127.0.1.255", true),
            Address("127.0.0.4", "127.0.2.255", false),
            Address("127.0.0.5", "127.0.0.255", false, true),
            Address("203.0.113.77", "203.0.113.255", true), // not on this machine: bind fails
        });
        rig.udp.SetBroadcastAdress(broadcastAdress);
        rig.udp.SetBroadcastNIC(broadcastNic);
        rig.udp.SetActive(true);
        QVERIFY(rig.udp.Active());
        QCOMPARE(Dotted(rig.udp.SocketAddresses()), expected);
        QCOMPARE(rig.udp.HasUsableSocket(), !expected.isEmpty());
        for (quint16 port : rig.udp.SocketPorts())
            QVERIFY(port != 0);
        rig.udp.SetActive(false);
        QVERIFY(!rig.udp.HasUsableSocket());
    }

    // A send reaches the partner from the socket's address; nothing at all
    // leaves when the destination cannot be resolved.
    void sendBuffer_data() {
        QTest::addColumn<QString>("remoteHost");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("dotted, n below size") << "127.0.0.1" << 10 << 4 << 4;
        QTest::newRow("dotted, size below n") << "127.0.0.1" << 3 << 10 << 3;
        QTest::newRow("host name") << "localhost" << 10 << 10 << 10;
        QTest::newRow("unresolvable host name") << "no-such-host.invalid" << 10 << 10 << 0;
        QTest::newRow("empty host") << "" << 10 << 10 << 0;
    }
    void sendBuffer() {
        QFETCH(QString, remoteHost);
        QFETCH(int, size);
        QFETCH(int, n);
        QFETCH(int, expected);
        Rig rig({Address("127.0.0.2", "127.0.0.255", true)});
        rig.udp.SetRemoteHost(remoteHost);
        rig.udp.SetActive(true);
        const QByteArray data = Pattern(10);
        QCOMPARE(rig.udp.SendBuffer(data.constData(), size, n), expected);
        QCOMPARE(rig.errors, QStringList{});

        // Whatever the partner sees first must be that send, or else the marker.
        rig.udp.SetRemoteHost(QStringLiteral("127.0.0.1"));
        QVERIFY(rig.udp.Send(QStringLiteral("marker")));
        const QNetworkDatagram first = rig.next();
        QCOMPARE(first.data(), expected ? data.left(expected) : QByteArray("marker"));
        QCOMPARE(first.senderAddress(), QHostAddress(QStringLiteral("127.0.0.2")));
        QCOMPARE(first.senderPort(), int(rig.udp.SocketPorts().at(0)));
    }

    // BroadcastBuffer and Broadcast go out once on every socket, in order.
    // The "broadcast" destination here is the partner's loopback address, so
    // nothing is broadcast on this machine.
    void broadcastOnEverySocket() {
        Rig rig({Address("127.0.0.2", "127.0.0.1", true), Address("127.0.0.3", "127.0.0.1", true)});
        rig.udp.SetBroadcastAdress(QStringLiteral("127.0.0.1"));
        rig.udp.SetActive(true);
        QCOMPARE(rig.udp.SocketAddresses().size(), 2);

        const QByteArray data = Pattern(10);
        QCOMPARE(rig.udp.BroadcastBuffer(data.constData(), 10, 6), 6);
        QCOMPARE(rig.udp.Broadcast(QStringLiteral("Grüße")), 5);
        const QByteArray text("Gr\xFC\xDF" "e");
        const QList<QByteArray> expected{data.left(6), data.left(6), text, text};
        for (int i = 0; i < expected.size(); ++i) {
            const QNetworkDatagram d = rig.next();
            QCOMPARE(d.data(), expected.at(i));
            QCOMPARE(d.senderAddress(), rig.udp.SocketAddresses().at(i % 2));
            QCOMPARE(d.senderPort(), int(rig.udp.SocketPorts().at(i % 2)));
        }
        QCOMPARE(rig.errors, QStringList{});
    }

    // Port 0 cannot be sent to, so every socket fails.
    void errorReports_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("noBytesText");
        QTest::newRow("SendBuffer reports once after trying every socket") << "SendBuffer" << 5 << 1 << false;
        QTest::newRow("BroadcastBuffer stops at the first failure") << "BroadcastBuffer" << 5 << 1 << false;
        QTest::newRow("Broadcast reports every socket") << "Broadcast" << 5 << 2 << false;
        QTest::newRow("SendBuffer of no bytes") << "SendBuffer" << 0 << 1 << true;
        QTest::newRow("Broadcast of no bytes") << "Broadcast" << 0 << 2 << true;
    }
    void errorReports() {
        QFETCH(QString, operation);
        QFETCH(int, bytes);
        QFETCH(int, reports);
        QFETCH(bool, noBytesText);
        Rig rig({Address("127.0.0.2", "127.0.0.1", true), Address("127.0.0.3", "127.0.0.1", true)});
        rig.udp.SetBroadcastAdress(QStringLiteral("127.0.0.1"));
        if (!noBytesText)
            rig.udp.SetRemotePort(0);
        rig.udp.SetActive(true);
        const QByteArray data = Pattern(bytes);
        int result = -1;
        if (operation == QLatin1String("SendBuffer"))
            result = rig.udp.SendBuffer(data.constData(), bytes, bytes);
        else if (operation == QLatin1String("BroadcastBuffer"))
            result = rig.udp.BroadcastBuffer(data.constData(), bytes, bytes);
        else
            result = rig.udp.Broadcast(QString::fromLatin1(data));
        QCOMPARE(result, 0);
        QCOMPARE(rig.errors.size(), reports);
        for (const QString &message : rig.errors) {
            if (noBytesText)
                QCOMPARE(message, LoadText("_SKeineBytesEmpfangenGesendet"));
            else
                QVERIFY(!message.isEmpty() && message != LoadText("_SKeineBytesEmpfangenGesendet"));
        }
        if (noBytesText) { // and no empty datagram left either
            QVERIFY(rig.udp.Send(QStringLiteral("marker")));
            QCOMPARE(rig.next().data(), QByteArray("marker"));
        }
    }

    // The partner's answer comes to OnDataReceived inside a wait loop.
    void callbackDelivery_data() {
        QTest::addColumn<int>("datagram");
        QTest::addColumn<int>("bufferLength");
        QTest::addColumn<int>("readSize");
        QTest::addColumn<int>("readN");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("copied");
        QTest::newRow("whole datagram") << 100 << 8192 << 200 << -1 << 100 << 100;
        QTest::newRow("read size 50 of 100") << 100 << 8192 << 50 << 100 << 100 << 50;
        QTest::newRow("n 30 of 100") << 100 << 8192 << 200 << 30 << 100 << 30;
        QTest::newRow("one past the end is the terminating zero") << 100 << 8192 << 200 << 101 << 100 << 101;
        QTest::newRow("cut to BufferLength - 1") << 100 << 64 << 200 << -1 << 63 << 63;
        QTest::newRow("never beyond BufferLength") << 100 << 64 << 200 << 100 << 63 << 64;
    }
    void callbackDelivery() {
        QFETCH(int, datagram);
        QFETCH(int, bufferLength);
        QFETCH(int, readSize);
        QFETCH(int, readN);
        QFETCH(int, count);
        QFETCH(int, copied);
        Rig rig({Address("127.0.0.2", "127.0.0.255", true)});
        rig.readSize = readSize;
        rig.readN = readN;
        rig.udp.SetBufferLength(quint16(bufferLength));
        rig.udp.SetCallback(true);
        rig.udp.SetActive(true);
        QVERIFY(rig.udp.Send(QStringLiteral("hello")));
        const QNetworkDatagram request = rig.next();
        QCOMPARE(request.data(), QByteArray("hello"));
        const QByteArray reply = Pattern(datagram);
        rig.peer.writeDatagram(request.makeReply(reply));

        QVERIFY(WaitUntil([&] { return !rig.deliveries.isEmpty(); }));
        const Delivery d = rig.deliveries.at(0);
        QCOMPARE(d.count, count);
        QCOMPARE(d.ip, QStringLiteral("127.0.0.1"));
        QCOMPARE(d.port, int(rig.peer.localPort()));
        QCOMPARE(d.copied, (reply.left(count) + QByteArray(1, '\0')).left(copied));

        char buffer[200];
        rig.udp.SetCallback(false);
        QCOMPARE(rig.udp.ReadBuffer(buffer, 200, 100), 0);
    }

    // Polling visits the sockets from the last one that had data.
    void synchronousRoundRobin() {
        Rig rig({Address("127.0.0.2", "127.0.0.255", true), Address("127.0.0.3", "127.0.0.255", true)});
        rig.udp.SetActive(true);
        rig.udp.SetReceiveTimeout(200);
        char buffer[64];
        QString from;
        int port = 0;
        const auto receive = [&] {
            from.clear();
            port = 0;
            return QByteArray(buffer, rig.udp.ReceiveBuffer(buffer, sizeof buffer, &from, &port));
        };

        rig.answer(1, "one");
        platform::WaitFor(50); // the event loop runs, but polling mode takes nothing
        QCOMPARE(receive(), QByteArray("one"));
        QCOMPARE(from, QStringLiteral("127.0.0.1"));
        QCOMPARE(port, int(rig.peer.localPort()));
        QCOMPARE(rig.errors.size(), 1); // socket 0 had nothing

        rig.answer(0, "two");
        rig.answer(1, "three");
        QCOMPARE(receive(), QByteArray("three")); // socket 1 first: it had the last datagram
        QCOMPARE(receive(), QByteArray("two"));
        QCOMPARE(rig.errors.size(), 2);
        QCOMPARE(receive(), QByteArray());
        QCOMPARE(rig.errors.size(), 4);

        rig.answer(0, "HELLO");
        int portOnly = 0;
        QCOMPARE(rig.udp.ReceiveBuffer(buffer, 4, &portOnly), 3);
        QCOMPARE(QByteArray(buffer, 4), QByteArray("HEL\0", 4));
        QCOMPARE(portOnly, int(rig.peer.localPort()));
        QVERIFY(rig.deliveries.isEmpty());
    }

    // What queued up while the callers polled arrives once callback mode is back.
    void queuedDatagramsAfterSwitchingBack() {
        Rig rig({Address("127.0.0.2", "127.0.0.255", true)});
        rig.udp.SetActive(true);
        rig.answer(0, "late");
        platform::WaitFor(50);
        QVERIFY(rig.deliveries.isEmpty());
        rig.udp.SetCallback(true);
        char buffer[16];
        QCOMPARE(rig.udp.ReceiveBuffer(buffer, sizeof buffer, nullptr), 0);
        QVERIFY(WaitUntil([&] { return !rig.deliveries.isEmpty(); }));
        QCOMPARE(rig.deliveries.at(0).copied, QByteArray("late"));
    }

    // A handler that waits must not be re-entered, or the next datagram would
    // overwrite the one it is still reading.
    void waitingHandlerIsNotReentered() {
        Rig rig({Address("127.0.0.2", "127.0.0.255", true), Address("127.0.0.3", "127.0.0.255", true)});
        int depth = 0;
        int deepest = 0;
        QList<QByteArray> readAfterWait;
        rig.udp.OnDataReceived = [&](TUDP *, int numberBytes, const QString &, int) {
            deepest = std::max(deepest, ++depth);
            char buffer[16];
            if (rig.udp.ReadBuffer(buffer, sizeof buffer, numberBytes) == 1 && buffer[0] == 'a') {
                // To the other socket: a socket never re-signals while it is signalling.
                rig.answer(1, "b");
                rig.answer(1, "c");
                platform::WaitFor(100);
            }
            readAfterWait << QByteArray(buffer, rig.udp.ReadBuffer(buffer, sizeof buffer, numberBytes));
            --depth;
        };
        rig.udp.SetCallback(true);
        rig.udp.SetActive(true);
        rig.answer(0, "a");
        QVERIFY(WaitUntil([&] { return readAfterWait.size() == 3; }));
        QCOMPARE(readAfterWait, (QList<QByteArray>{"a", "b", "c"}));
        QCOMPARE(deepest, 1);
    }

    void handlerMayCloseTheComponent() {
        Rig rig({Address("127.0.0.2", "127.0.0.255", true), Address("127.0.0.3", "127.0.0.255", true)});
        rig.during = [&](const Delivery &) { rig.udp.SetActive(false); };
        rig.udp.SetCallback(true);
        rig.udp.SetActive(true);
        rig.answer(0, "x");
        rig.answer(0, "y");
        rig.answer(1, "z");
        QVERIFY(WaitUntil([&] { return !rig.deliveries.isEmpty(); }));
        platform::WaitFor(50);
        QCOMPARE(rig.deliveries.size(), 1);
        QVERIFY(!rig.udp.Active());
        QVERIFY(!rig.udp.HasUsableSocket());
    }

    void noSocketsNoTraffic() {
        Rig rig({Address("127.0.0.2", "127.0.0.255", true)});
        rig.udp.SetBroadcastAdress(QStringLiteral("192.168.47.255"));
        rig.udp.SetActive(true);
        QVERIFY(rig.udp.Active());
        QVERIFY(!rig.udp.HasUsableSocket());
        const QByteArray data = Pattern(8);
        QCOMPARE(rig.udp.SendBuffer(data.constData(), 8, 8), 0);
        QCOMPARE(rig.udp.BroadcastBuffer(data.constData(), 8, 8), 0);
        QCOMPARE(rig.udp.Broadcast(QStringLiteral("0 1 A")), 0);
        QVERIFY(!rig.udp.Send(QStringLiteral("0 1 A")));
        char buffer[16];
        int port = 0;
        QCOMPARE(rig.udp.ReceiveBuffer(buffer, sizeof buffer, &port), 0);
    }
};

QTEST_GUILESS_MAIN(TestUdp)
#include "test_udp.moc"
