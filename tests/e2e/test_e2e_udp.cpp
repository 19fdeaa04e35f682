// The telegram link over UDP on loopback: the program's UDP component sends
// to the simulated network interface device on 127.0.0.1, from a socket that
// the fake interface list puts on 127.0.0.2. Nothing is broadcast.
#include "e2e.h"
#include "link/linksettings.h"
#include "link/udp.h"
#include "platform/netifaces.h"
#include "sim/udpdevice.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QtTest>
#include <memory>

namespace {

using testbytes::Hex;

// Members are built from top to bottom, so settings exists when link takes it and link exists when
// dispatcher takes it. They are destroyed in reverse, so dispatcher and link go before the udp
// they are wired to.
struct UdpRig {
    platform::FakeNetworkInterfaceSource interfaces;
    sim::UdpDevice device;
    LinkSettings settings;
    TUDP udp;
    ComLink link{settings};
    RecordingDispatcher dispatcher{link};

    // The interface list, target and callbacks are all set before SetActive(true) at the end, so
    // the socket never starts with half a configuration.
    explicit UdpRig(const QString &password) {
        interfaces.list = {LoopbackTestInterface()};

        settings.Direktverbindung = false; // to the remote host, never a broadcast
        settings.UdpPasswort = password;
        udp.SetCallback(true);
        udp.SetBroadcasting(false);
        udp.SetRemoteHost(QStringLiteral("127.0.0.1"));
        udp.SetRemotePort(device.port());
        // Only the byte count goes on to the link. The lambda holds this, and the link gets the
        // addresses of udp and dispatcher, so a rig must stay where it was built.
        udp.OnDataReceived = [this](TUDP *, int numberBytes, const QString &, int) {
            link.UDPDataReceived(numberBytes);
        };
        link.setUdp(&udp);
        link.setDispatcher(&dispatcher);
        udp.SetActive(true);
    }

    // Only the loopback test address, so nothing can leave this machine.
    bool onTestAddressOnly() const {
        // Compares the whole list: a second address fails as well, and so does an empty list.
        return udp.SocketAddresses() == QList<QHostAddress>{QHostAddress(QStringLiteral("127.0.0.2"))};
    }

    void send(uint8_t code, const QByteArray &payload) {
        link.SendTelegram(code, reinterpret_cast<const uint8_t *>(payload.constData()), int(payload.size()));
    }
};

// Builds the rig on the heap, since its members point at each other. It returns null when the
// device is not open or the socket sits anywhere but on the test address; the tests check for that
// before they send.
std::unique_ptr<UdpRig> openRig(const QString &password = QStringLiteral("ab")) {
    auto rig = std::make_unique<UdpRig>(password);
    if (!rig->device.isOpen() || !rig->onTestAddressOnly())
        return nullptr;
    return rig;
}

const QByteArray kComfort = sim::encode(12, Hex("01020304"));
const QByteArray kSolar = sim::encode(11, Hex("55"));
const QByteArray kAck22 = sim::command(22);
// Four different bytes, so a stamp put together in the wrong byte order cannot compare equal.
constexpr uint32_t kStamp = 0xF1E2D3C4u;

} // namespace

Q_DECLARE_METATYPE(QList<sim::Reply>)
Q_DECLARE_METATYPE(QList<Delivered>)

class TestE2eUdp : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void passwordInFront_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("prefix");
        // The prefix is four bytes in these rows: a shorter password is filled up with zeros, a
        // longer one is cut ("abcdef" gives 61 62 63 64), and the umlaut takes one byte, E4, not
        // the two of UTF-8.
        QTest::newRow("two characters") << QStringLiteral("ab") << Hex("61620000");
        QTest::newRow("empty") << QString() << Hex("00000000");
        QTest::newRow("six characters") << QStringLiteral("abcdef") << Hex("61626364");
        QTest::newRow("umlaut") << QStringLiteral("\u00e4b") << Hex("E4620000");
    }
    void passwordInFront() {
        QFETCH(QString, password);
        QFETCH(QByteArray, prefix);
        auto rig = openRig(password);
        QVERIFY(rig);
        rig->send(10, Hex("16"));
        QVERIFY(waitUntil([&] { return rig->device.receivedCount() >= 1; }, 3000));
        // The telegram follows the prefix directly: code 0A, length 01, payload 16 and checksum
        // DF, which brings the sum to 0x100.
        QCOMPARE(rig->device.receivedBytes(), prefix + Hex("0A0116DF"));
        QCOMPARE(rig->device.received().first().prefix, prefix);
        // The device's acknowledgement comes back to the sending socket.
        QVERIFY(drain(rig->device, rig->dispatcher, 1));
        QCOMPARE(rig->dispatcher.beforeEnd().size(), 1);
        QCOMPARE(rig->dispatcher.beforeEnd().first().bytes, kAck22);
    }

    // The device's answer datagrams to one command and what is dispatched.
    void answerDatagrams_data() {
        QTest::addColumn<QList<sim::Reply>>("replies");
        QTest::addColumn<QList<Delivered>>("expected");
        using sim::Reply;
        // The stamp belongs to the datagram, so both telegrams in it are expected with the same
        // value.
        QTest::newRow("two telegrams, one time stamp")
            << QList<Reply>{Reply::raw(kComfort + kSolar).stamped(kStamp)}
            << QList<Delivered>{{kComfort, kStamp}, {kSolar, kStamp}};
        // left(2) leaves kSolar's code and length without payload or checksum; the whole telegram
        // before it must still be delivered.
        QTest::newRow("last telegram cut off")
            << QList<Reply>{Reply::raw(kComfort + kSolar.left(2)).stamped(kStamp)}
            << QList<Delivered>{{kComfort, kStamp}};
        // The stub 0D 0A 01 01 announces ten payload bytes and carries two. Were it kept, kSolar's
        // bytes would be taken for the rest of its payload and kSolar would be missing.
        QTest::newRow("a cut-off telegram does not reach into the next datagram")
            << QList<Reply>{Reply::raw(kComfort + sim::encode(13, QByteArray(10, '\1')).left(4)).stamped(kStamp),
                            Reply::raw(kSolar).stamped(7)}
            << QList<Delivered>{{kComfort, kStamp}, {kSolar, 7}};
        // Neither part of the seven-byte kComfort may be kept and joined to the other, so nothing
        // is dispatched.
        QTest::newRow("telegram split over two datagrams is lost")
            << QList<Reply>{Reply::raw(kComfort).splitAt({3}, 0).stamped(kStamp)} << QList<Delivered>{};
        // Read as a telegram, 00 01 09 would be code 0 with one payload byte, and would swallow
        // kSolar's first byte as its checksum.
        QTest::newRow("noise behind the time stamp")
            << QList<Reply>{Reply::raw(Hex("000109") + kSolar).stamped(kStamp)} << QList<Delivered>{{kSolar, kStamp}};
        // The stamp has the same bytes as the telegram for command 22, so it must be taken off as
        // a number before telegrams are looked for.
        QTest::newRow("time stamp bytes that look like a telegram")
            << QList<Reply>{Reply::raw(kSolar).stamped(0x0A0116DFu)} << QList<Delivered>{{kSolar, 0x0A0116DFu}};
        QTest::newRow("wrong checksum is still handed on")
            << QList<Reply>{Reply::raw(kSolar).badChecksum().stamped(kStamp)}
            << QList<Delivered>{{sim::withBadChecksum(kSolar), kStamp}};
    }
    void answerDatagrams() {
        QFETCH(QList<sim::Reply>, replies);
        QFETCH(QList<Delivered>, expected);
        auto rig = openRig();
        QVERIFY(rig);
        // The answer is set up before the command goes out, so the device has it when the command
        // arrives.
        rig->device.answer(sim::Match::command(22), replies);
        rig->send(10, Hex("16"));
        QVERIFY(drain(rig->device, rig->dispatcher, 1));
        QCOMPARE(rig->dispatcher.beforeEnd(), expected);
    }

    // A dispatch that waits while more datagrams arrive.
    void nestedWaitKeepsOrder() {
        auto rig = openRig();
        QVERIFY(rig);
        using sim::Reply;
        const QByteArray c = sim::encode(13, Hex("0A0B0C0D0E"));
        const QByteArray d = sim::encode(20, Hex("AA140109"));
        const QByteArray e = sim::encode(36, Hex("D0"));
        rig->device.answer(sim::Match::command(22),
                           {Reply::raw(kAck22).stamped(1), Reply::raw(kComfort).after(50).stamped(2),
                            Reply::raw(c + d).after(100).stamped(3), Reply::raw(e).after(170).stamped(4)});
        // The wait of 200 is longer than the longest delay, 170, so the other three datagrams
        // arrive while the first dispatch is still running.
        rig->dispatcher.duringFirst = [] { platform::WaitFor(200); };
        rig->send(10, Hex("16"));
        QVERIFY(drain(rig->device, rig->dispatcher, 1));
        // c and d came in one datagram and share stamp 3; the order must be that of arrival
        // although the first dispatch had not returned.
        QCOMPARE(rig->dispatcher.beforeEnd(),
                 (QList<Delivered>{{kAck22, 1}, {kComfort, 2}, {c, 3}, {d, 3}, {e, 4}}));
        QVERIFY(rig->dispatcher.intact);
    }

    // The acknowledgement of a command sent from inside a dispatch is not
    // lost, and comes after the telegram whose dispatch sent it.
    void acknowledgementOfCommandSentDuringDispatch() {
        auto rig = openRig();
        QVERIFY(rig);
        const QByteArray module = sim::encode(36, Hex("D000000000000000000070"));
        rig->device.answer(sim::Match::command(22), {sim::Reply::raw(module).stamped(1)});
        // Runs inside the dispatch of module: it sends a second command and stays there until the
        // link no longer awaits an answer, or the limit of 1300 is reached.
        rig->dispatcher.duringFirst = [&] {
            rig->send(10, QByteArray(1, char(9)));
            platform::WaitWhile(rig->link.answerAwaited, 1300);
        };
        rig->send(10, Hex("16"));
        QVERIFY(drain(rig->device, rig->dispatcher, 2));
        const QList<Delivered> got = rig->dispatcher.beforeEnd();
        // A failed QCOMPARE leaves the test here, so the indexing below is reached only with two
        // entries.
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].bytes, module);
        QCOMPARE(got[1].bytes, sim::command(9));
    }
};

// There are no widgets in this test, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(TestE2eUdp)
#include "test_e2e_udp.moc"
