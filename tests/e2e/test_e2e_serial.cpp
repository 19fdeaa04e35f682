// The telegram link over a real serial line: the program's port on the slave
// side of a pseudo-terminal, the simulated interface device on the master.
#include "e2e.h"
#include "link/linksettings.h"
#include "link/serialbytelink.h"
#include "sim/ptydevice.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QSerialPort>
#include <QtTest>
#include <memory>

namespace {

// How the port's readyRead reaches the receive path. The link form connects
// it directly; queued, the handler runs from the event loop itself rather
// than from inside the port's notification.
enum class Wiring { Direct, Queued };

using testbytes::Hex;

struct SerialRig {
    sim::PtyDevice device;
    QSerialPort port;
    SerialByteLink line{&port};
    LinkSettings settings;
    ComLink link{settings};
    RecordingDispatcher dispatcher{link};

    explicit SerialRig(Wiring wiring) {
        port.setPortName(device.slavePath());
        port.setBaudRate(QSerialPort::Baud9600);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        link.setSerial(&line);
        link.setDispatcher(&dispatcher);
        QObject::connect(&port, &QSerialPort::readyRead, &port, [this] { receive(); },
                         wiring == Wiring::Queued ? Qt::QueuedConnection : Qt::AutoConnection);
    }

    // Everything available, also what came in while the receive path ran.
    void receive() {
        for (;;) {
            const QByteArray chunk = port.readAll();
            if (chunk.isEmpty())
                return;
            link.PortAfterReceive(reinterpret_cast<const uint8_t *>(chunk.constData()), int(chunk.size()));
        }
    }

    void send(uint8_t code, const QByteArray &payload) {
        link.SendTelegram(code, reinterpret_cast<const uint8_t *>(payload.constData()), int(payload.size()));
    }
};

std::unique_ptr<SerialRig> openRig(Wiring wiring = Wiring::Direct) {
    auto rig = std::make_unique<SerialRig>(wiring);
    if (!rig->device.isOpen()) {
        qWarning("no pseudo-terminal");
        return nullptr;
    }
    if (!rig->port.open(QIODevice::ReadWrite)) {
        qWarning("cannot open %s: %s", qPrintable(rig->device.slavePath()), qPrintable(rig->port.errorString()));
        return nullptr;
    }
    return rig;
}

// A Comfort answer whose tail (after the first three bytes) holds no byte
// that could begin a telegram, so a dropped head leaves nothing behind.
const QByteArray kComfort = sim::encode(12, Hex("01020304"));
const QByteArray kSolar = sim::encode(11, Hex("55"));
const QByteArray kAck22 = sim::command(22);

} // namespace

Q_DECLARE_METATYPE(QList<sim::Reply>)
Q_DECLARE_METATYPE(Wiring)

class TestE2eSerial : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void sendArrivesAsBytes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("interface command") << 10 << Hex("16") << Hex("0A0116DF");
        QTest::newRow("no payload") << 10 << QByteArray() << Hex("0A00F6");
        QByteArray longest;
        for (int i = 0; i < 255; ++i)
            longest.append(char(i));
        QTest::newRow("255 payload bytes") << 12 << longest << sim::encode(12, longest);
    }
    void sendArrivesAsBytes() {
        QFETCH(int, code);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        auto rig = openRig();
        QVERIFY(rig);
        rig->send(uint8_t(code), payload);
        QVERIFY(waitUntil([&] { return rig->device.receivedCount() >= 1; }, 3000));
        QCOMPARE(rig->device.receivedBytes(), expected);
        QVERIFY(rig->device.received().first().checksumOk);
    }

    // On a line paced at 9600 baud the pseudo-terminal still hands the bytes
    // over at once; the device must take each telegram only once the line
    // would have carried its last byte, or a benchmark's floor is wrong.
    void pacedArrival_data() {
        QTest::addColumn<QByteArrayList>("telegrams"); // written in one go
        QByteArray longest;
        for (int i = 0; i < 255; ++i)
            longest.append(char(i));
        QTest::newRow("interface command") << QByteArrayList{sim::command(22)};
        QTest::newRow("255 payload bytes") << QByteArrayList{sim::encode(12, longest)};
        QTest::newRow("three in one chunk, each in with its own last byte")
            << QByteArrayList{sim::encode(12, longest), sim::command(22), sim::encode(12, Hex("0102"))};
    }
    void pacedArrival() {
        QFETCH(QByteArrayList, telegrams);
        auto rig = openRig();
        QVERIFY(rig);
        rig->device.setBaudPace(9600);
        const double byteMs = 10.0 * 1000.0 / 9600.0;
        const double t0 = sim::clockNow();
        QCOMPARE(rig->port.write(telegrams.join()), telegrams.join().size());
        QVERIFY(waitUntil([&] { return rig->device.receivedCount() >= telegrams.size(); }, 5000));
        const QList<sim::Received> got = rig->device.received();
        QCOMPARE(got.size(), telegrams.size());
        qsizetype carried = 0;
        for (qsizetype i = 0; i < telegrams.size(); ++i) {
            carried += telegrams[i].size();
            QCOMPARE(got[i].bytes, telegrams[i]);
            // A lower bound only: the line may well be later, never earlier.
            const double earliest = t0 + double(carried) * byteMs - 0.01;
            if (got[i].atMs < earliest)
                QFAIL(qPrintable(QStringLiteral("telegram %1 in at %2 ms, its last byte is on the line until %3 ms")
                                     .arg(i)
                                     .arg(got[i].atMs - t0)
                                     .arg(earliest - t0)));
        }
    }

    // The answers to one interface command, as the device sends them, and
    // what the receive path hands on before the next telegram.
    void answersAreFramed_data() {
        QTest::addColumn<QList<sim::Reply>>("replies"); // none: the device's own acknowledgement
        QTest::addColumn<QByteArrayList>("expected");
        using sim::Reply;
        QTest::newRow("acknowledgement") << QList<Reply>{} << QByteArrayList{kAck22};
        QTest::newRow("split, 500 ms apart") << QList<Reply>{Reply::raw(kComfort).splitAt({3}, 500)}
                                             << QByteArrayList{kComfort};
        QTest::newRow("split after the code, 500 ms apart")
            << QList<Reply>{Reply::raw(kComfort).splitAt({1}, 500)} << QByteArrayList{kComfort};
        QTest::newRow("byte by byte, 100 ms apart")
            << QList<Reply>{Reply::raw(kComfort).splitAt({1, 2, 3, 4, 5, 6}, 100)} << QByteArrayList{kComfort};
        QTest::newRow("split, 1500 ms apart: dropped, the next one comes")
            << QList<Reply>{Reply::raw(kComfort).splitAt({3}, 1500), Reply::raw(kSolar).after(1800)}
            << QByteArrayList{kSolar};
        QTest::newRow("two in one chunk behind noise")
            << QList<Reply>{Reply::raw(Hex("000109") + kComfort + kSolar)} << QByteArrayList{kComfort, kSolar};
        QTest::newRow("noise start byte takes its length from the next byte")
            << QList<Reply>{Reply::raw(Hex("0B0005") + kSolar)} << QByteArrayList{Hex("0B0005"), kSolar};
        QTest::newRow("wrong checksum is still handed on")
            << QList<Reply>{Reply::raw(kComfort).badChecksum()} << QByteArrayList{sim::withBadChecksum(kComfort)};
    }
    void answersAreFramed() {
        QFETCH(QList<sim::Reply>, replies);
        QFETCH(QByteArrayList, expected);
        auto rig = openRig();
        QVERIFY(rig);
        if (!replies.isEmpty())
            rig->device.answer(sim::Match::command(22), replies);
        rig->send(10, Hex("16"));
        QVERIFY(drain(rig->device, rig->dispatcher, 1));
        QList<QByteArray> got;
        for (const Delivered &d : rig->dispatcher.beforeEnd()) {
            got.append(d.bytes);
            QCOMPARE(d.udpTimestamp, 0u);
        }
        QCOMPARE(got, expected);
    }

    // A caller's wait for the acknowledgement of an interface command.
    void acknowledgementWait_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("ackAfterMs"); // < 0: the device's own behaviour
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("acknowledged");
        for (uint8_t cmd : sim::InterfaceDevice::acknowledgedCommands())
            QTest::addRow("command %d", cmd) << int(cmd) << -1.0 << false << true;
        QTest::newRow("command the device does not know") << 19 << -1.0 << false << false;
        QTest::newRow("acknowledgement dropped") << 22 << -1.0 << true << false;
        QTest::newRow("acknowledgement after 100 ms") << 22 << 100.0 << false << true;
        QTest::newRow("acknowledgement after 500 ms") << 22 << 500.0 << false << false;
    }
    void acknowledgementWait() {
        QFETCH(int, command);
        QFETCH(double, ackAfterMs);
        QFETCH(bool, dropped);
        QFETCH(bool, acknowledged);
        auto rig = openRig();
        QVERIFY(rig);
        const sim::Match match = sim::Match::command(uint8_t(command));
        if (dropped)
            rig->device.drop(match);
        else if (ackAfterMs >= 0)
            rig->device.answer(match, {sim::Reply::raw(sim::command(uint8_t(command))).after(ackAfterMs)});
        rig->send(10, QByteArray(1, char(command)));
        QCOMPARE(platform::WaitWhile(rig->link.answerAwaited, 300), acknowledged);
        QCOMPARE(rig->device.receivedBytes(), sim::command(uint8_t(command)));
    }

    // A dispatch that waits (as a form does while it handles a telegram)
    // while more of the device's answer arrives.
    void nestedWaitKeepsOrder_data() {
        QTest::addColumn<Wiring>("wiring");
        QTest::newRow("direct") << Wiring::Direct;
        QTest::newRow("queued") << Wiring::Queued;
    }
    void nestedWaitKeepsOrder() {
        QFETCH(Wiring, wiring);
        auto rig = openRig(wiring);
        QVERIFY(rig);
        using sim::Reply;
        const QByteArray c = sim::encode(13, Hex("0A0B0C0D0E"));
        const QByteArray d = sim::encode(20, Hex("AA140109"));
        const QByteArray e = sim::encode(36, Hex("D0"));
        rig->device.answer(sim::Match::command(22), {Reply::raw(kAck22), Reply::raw(kComfort).after(50),
                                                     Reply::raw(c).after(100).splitAt({2}, 40),
                                                     Reply::raw(d + e).after(170)});
        rig->dispatcher.duringFirst = [] { platform::WaitFor(200); };
        rig->send(10, Hex("16"));
        QVERIFY(drain(rig->device, rig->dispatcher, 1));
        QCOMPARE(rig->dispatcher.telegrams(), (QByteArrayList{kAck22, kComfort, c, d, e, endMarker()}));
        QVERIFY(rig->dispatcher.intact);
    }

    // A dispatch that sends an interface command and waits for its
    // acknowledgement, as the module-version telegram's handling does with
    // the stop of the bus monitor: the acknowledgement arrives during that
    // wait and must be dispatched there, not only after the wait gave up.
    // A wait inside a dispatch does not see what arrives meanwhile: nested
    // arrivals are only appended, and the outer loop dispatches them once the
    // dispatch has returned, in order and none lost. (That is why a command
    // a dispatch needs answered is queued to run after it.)
    void acknowledgementDuringDispatch_data() { nestedWaitKeepsOrder_data(); }
    void acknowledgementDuringDispatch() {
        QFETCH(Wiring, wiring);
        auto rig = openRig(wiring);
        QVERIFY(rig);
        const QByteArray module = sim::encode(36, Hex("D000000000000000000070"));
        bool acknowledged = true;
        rig->dispatcher.duringFirst = [&] {
            rig->send(10, QByteArray(1, char(9)));
            acknowledged = platform::WaitWhile(rig->link.answerAwaited, 300);
        };
        rig->device.inject(sim::Reply::raw(module));
        QVERIFY(drain(rig->device, rig->dispatcher, 1));
        QCOMPARE(rig->dispatcher.telegrams(), (QByteArrayList{module, sim::command(9), endMarker()}));
        QVERIFY(!acknowledged);
    }
};

QTEST_GUILESS_MAIN(TestE2eSerial)
#include "test_e2e_serial.moc"
