// Telegram building and the receive path: chunks, gaps and datagrams in,
// dispatched telegrams out.
#include "link/comlink.h"
#include "link/linksettings.h"
#include "platform/clock.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace {

using testbytes::Hex;

struct Recorder : TelegramDispatcher {
    QList<QByteArray> telegrams;
    QList<uint32_t> stamps;
    std::function<void(const ReceivedTelegram &)> during;
    void DispatchTelegram(const ReceivedTelegram &t) override {
        telegrams.append(QByteArray(reinterpret_cast<const char *>(t.bytes), t.length));
        stamps.append(t.udpTimestamp);
        if (during)
            during(t);
        // The copy must still be intact after whatever ran during the dispatch.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(t.bytes), t.length), telegrams.at(telegrams.size() - 1));
    }
};

struct FakeLine : ByteLink {
    bool open = true;
    QByteArray written;
    int clears = 0;
    bool isOpen() const override { return open; }
    void write(const uint8_t *data, int n) override { written.append(reinterpret_cast<const char *>(data), n); }
    void clearInput() override { ++clears; }
};

void feedSerial(ComLink &link, const QByteArray &bytes) {
    link.PortAfterReceive(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
}
void feedModem(ComLink &link, const QByteArray &bytes) {
    link.TAPIAfterReceive(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
}
void feedDatagram(ComLink &link, const QByteArray &bytes) {
    link.DatagramReceived(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
}

} // namespace

class TestTelegram : public QObject {
    Q_OBJECT
    TestEnv env;
    LinkSettings settings;

private slots:
    void build_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("interface command 22") << 10 << Hex("16") << Hex("0a0116df");
        QTest::newRow("empty payload") << 10 << QByteArray() << Hex("0a00f6");
        QTest::newRow("sum already zero") << 250 << Hex("05") << Hex("fa010500");
        QTest::newRow("payload wraps the sum") << 12 << Hex("ffff") << Hex("0c02fffff4");
    }
    void build() {
        QFETCH(int, code);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        uint8_t out[telegram::kMaxLength];
        const int n = telegram::Build(uint8_t(code), reinterpret_cast<const uint8_t *>(payload.constData()),
                                      int(payload.size()), out);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), n), expected);
        QVERIFY(telegram::SumIsZero(out, n));
    }

    void startCodes() {
        for (int b = 0; b < 256; ++b)
            QCOMPARE(IsTelegramStart(uint8_t(b)), (b >= 10 && b <= 38) || b >= 250);
    }

    void udpPrefix_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("two characters") << QByteArray("ab") << Hex("61620000");
        QTest::newRow("empty") << QByteArray() << Hex("00000000");
        QTest::newRow("six characters") << QByteArray("abcdef") << QByteArray("abcd");
    }
    void udpPrefix() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, prefix);
        uint8_t out[4];
        telegram::UdpPrefix(password, out);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 4), prefix);
    }

    // Chunks of serial data with the clock gap before each one -> telegrams.
    void serialFraming_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::newRow("one telegram") << QList<QByteArray>{Hex("0a0116df")} << QList<int>{0}
                                      << QList<QByteArray>{Hex("0a0116df")};
        QTest::newRow("split 500 ms apart")
            << QList<QByteArray>{Hex("0a01"), Hex("16df")} << QList<int>{0, 500} << QList<QByteArray>{Hex("0a0116df")};
        QTest::newRow("split 1500 ms apart is dropped")
            << QList<QByteArray>{Hex("0a01"), Hex("16df")} << QList<int>{0, 1500} << QList<QByteArray>{};
        QTest::newRow("after a dropped half the next telegram comes through")
            << QList<QByteArray>{Hex("0a01"), Hex("0a0117de")} << QList<int>{0, 1500}
            << QList<QByteArray>{Hex("0a0117de")};
        QTest::newRow("two in one chunk after noise")
            << QList<QByteArray>{Hex("0001020a0116df0a0117de")} << QList<int>{0}
            << QList<QByteArray>{Hex("0a0116df"), Hex("0a0117de")};
        QTest::newRow("byte by byte") << QList<QByteArray>{Hex("0a"), Hex("01"), Hex("16"), Hex("df")}
                                      << QList<int>{0, 10, 10, 10} << QList<QByteArray>{Hex("0a0116df")};
        QTest::newRow("noise start takes the next byte as length, no step back")
            << QList<QByteArray>{Hex("0c000a0116df")} << QList<int>{0}
            << QList<QByteArray>{Hex("0c000a"), QByteArray()} // then 16 df begins one that never completes
            ;
        QTest::newRow("only noise") << QList<QByteArray>{Hex("00010203")} << QList<int>{0} << QList<QByteArray>{};
    }
    void serialFraming() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, gaps);
        QFETCH(QList<QByteArray>, expected);
        expected.removeAll(QByteArray());
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        platform::AdvanceClock(5000);
        for (int i = 0; i < chunks.size(); ++i) {
            platform::AdvanceClock(uint32_t(gaps[i]));
            feedSerial(link, chunks[i]);
        }
        QCOMPARE(rec.telegrams, expected);
        for (uint32_t s : rec.stamps)
            QCOMPARE(s, 0u);
    }

    void serialGapAcrossClockWrap() {
        platform::SetTickCount(0xFFFFFF00u);
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        platform::AdvanceClock(2000);
        feedSerial(link, Hex("0a01"));
        platform::AdvanceClock(0x200); // crosses the wrap, 512 ms later
        feedSerial(link, Hex("16df"));
        QCOMPARE(rec.telegrams.size(), 1);
    }

    void serialOverflow_data() {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<bool>("taken");
        QTest::newRow("2999 into empty") << 0 << 2999 << true;
        QTest::newRow("3000 into empty") << 0 << 3000 << false;
        QTest::newRow("2999 behind one byte") << 1 << 2999 << false;
        QTest::newRow("2998 behind one byte") << 1 << 2998 << true;
    }
    void serialOverflow() {
        QFETCH(int, waiting);
        QFETCH(int, chunk);
        QFETCH(bool, taken);
        ComLink link(settings);
        Recorder rec;
        FakeLine port;
        link.setDispatcher(&rec);
        link.setSerial(&port);
        platform::AdvanceClock(5000);
        // A waiting byte is the start of a telegram that is still incomplete.
        if (waiting)
            feedSerial(link, Hex("0a"));
        QCOMPARE(link.fill(), waiting);
        // Filler: a long run of noise with no start byte.
        feedSerial(link, QByteArray(chunk, '\x01'));
        QCOMPARE(link.receiveError, !taken);
        QCOMPARE(link.receiveLedCountdown, taken ? 0 : 2);
        QCOMPARE(port.clears, taken ? 0 : 1);
        if (!taken)
            QCOMPARE(link.fill(), 0);
    }

    void udpFraming_data() {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::newRow("two telegrams")
            << Hex("0001e2400a0116df0a0117de") << QList<QByteArray>{Hex("0a0116df"), Hex("0a0117de")};
        QTest::newRow("last one cut off") << Hex("0001e2400a0116df0a0117") << QList<QByteArray>{Hex("0a0116df")};
        QTest::newRow("time stamp bytes are never framed") << Hex("0a0116df") << QList<QByteArray>{};
        QTest::newRow("shorter than a time stamp") << Hex("0a01") << QList<QByteArray>{};
    }
    void udpFraming() {
        QFETCH(QByteArray, datagram);
        QFETCH(QList<QByteArray>, expected);
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        feedDatagram(link, datagram);
        QCOMPARE(rec.telegrams, expected);
        for (uint32_t s : rec.stamps)
            QCOMPARE(s, 0x0001e240u);
        // A cut-off telegram does not continue into the next datagram.
        feedDatagram(link, Hex("00000001de"));
        QCOMPARE(rec.telegrams, expected);
    }

    void udpOversizeDatagramIsRefused() {
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        QByteArray d = Hex("000000000a0116df");
        d.append(QByteArray(3000 - d.size(), '\x01'));
        feedDatagram(link, d);
        QVERIFY(rec.telegrams.isEmpty());
        QVERIFY(link.receiveError);
        QCOMPARE(link.receiveLedCountdown, 2);
    }

    void sendTelegramOnSerial() {
        ComLink link(settings);
        FakeLine port;
        link.setSerial(&port);
        std::fill(std::begin(link.answerCopy), std::end(link.answerCopy), uint8_t(0x55));
        const uint8_t cmd = 22;
        link.SendTelegram(10, &cmd, 1);
        QCOMPARE(port.written, Hex("0a0116df"));
        QVERIFY(link.answerAwaited);
        QCOMPARE(link.sendLedCountdown, 2);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(link.answerCopy[i], uint8_t(0));
        QCOMPARE(link.answerCopy[10], uint8_t(0x55));
        port.open = false;
        port.written.clear();
        link.SendTelegram(10, &cmd, 1);
        QVERIFY(port.written.isEmpty());
    }

    // The login on the modem line: nothing goes out before "PASS?" has been
    // answered with exactly four password bytes.
    void modemLogin_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("whole prompt") << QList<QByteArray>{"PASS?"} << "1234" << QByteArray("1234");
        QTest::newRow("split prompt") << QList<QByteArray>{"PA", "SS", "?"} << "1234" << QByteArray("1234");
        QTest::newRow("short password is zero-filled")
            << QList<QByteArray>{"PASS?"} << "12" << QByteArray("12\0\0", 4);
        QTest::newRow("long password is cut") << QList<QByteArray>{"PASS?"} << "123456" << QByteArray("1234");
        QTest::newRow("line noise before the prompt")
            << QList<QByteArray>{"\r\n", "PASS?"} << "abcd" << QByteArray("abcd");
    }
    void modemLogin() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QString, password);
        QFETCH(QByteArray, answer);
        ComLink link(settings);
        Recorder rec;
        FakeLine modem;
        int readyCalls = 0;
        link.setDispatcher(&rec);
        link.setModem(&modem);
        link.modemPassword = [&] { return password; };
        link.onModemReady = [&] { ++readyCalls; };
        const uint8_t cmd = 22;

        link.SendTelegram(10, &cmd, 1);
        link.ModemConnected();
        link.SendTelegram(10, &cmd, 1);
        QVERIFY(modem.written.isEmpty());
        for (const QByteArray &c : chunks)
            feedModem(link, c);
        QCOMPARE(modem.written, answer);
        QCOMPARE(readyCalls, 1);
        QVERIFY(link.modemReady());

        modem.written.clear();
        link.SendTelegram(10, &cmd, 1);
        QCOMPARE(modem.written, Hex("0a0116df"));
        feedModem(link, Hex("0a0116df"));
        QCOMPARE(rec.telegrams, QList<QByteArray>{Hex("0a0116df")});

        link.ModemDisconnected();
        modem.written.clear();
        link.SendTelegram(10, &cmd, 1);
        QVERIFY(modem.written.isEmpty());
    }

    void modemTelegramAfterPromptInSameChunk() {
        ComLink link(settings);
        Recorder rec;
        FakeLine modem;
        link.setDispatcher(&rec);
        link.setModem(&modem);
        link.ModemConnected();
        feedModem(link, QByteArray("PASS?") + Hex("0a0116df"));
        QCOMPARE(rec.telegrams, QList<QByteArray>{Hex("0a0116df")});
    }

    // The line reconnects while a dispatch waits: the old line's complete
    // telegram still comes out, its unfinished one must not take the new
    // line's first bytes, and the prompt is searched in the nested chunks.
    void nestedModemReconnect_data() {
        QTest::addColumn<QList<QByteArray>>("nested");
        QTest::newRow("prompt and telegram in one chunk") << QList<QByteArray>{QByteArray("PASS?") + Hex("0a0118dd")};
        QTest::newRow("prompt and telegram split")
            << QList<QByteArray>{QByteArray("PA"), QByteArray("SS?") + Hex("0a01"), Hex("18dd")};
    }
    void nestedModemReconnect() {
        QFETCH(QList<QByteArray>, nested);
        ComLink link(settings);
        Recorder rec;
        FakeLine modem;
        link.setDispatcher(&rec);
        link.setModem(&modem);
        link.modemPassword = [] { return QStringLiteral("abcd"); };
        link.ModemConnected();
        feedModem(link, "PASS?");
        modem.written.clear();
        bool first = true;
        rec.during = [&](const ReceivedTelegram &) {
            if (!first)
                return;
            first = false;
            link.ModemDisconnected();
            link.ModemConnected();
            for (const QByteArray &c : nested)
                feedModem(link, c);
        };
        // Two complete telegrams and the head of a third, cut off by the line's loss.
        feedModem(link, Hex("0a0116df0a0117de0c01"));
        QCOMPARE(rec.telegrams, (QList<QByteArray>{Hex("0a0116df"), Hex("0a0117de"), Hex("0a0118dd")}));
        QCOMPARE(modem.written, QByteArray("abcd"));
        QCOMPARE(link.fill(), 0);
    }

    // Data arriving while a dispatch waits (the receive handlers run again
    // inside WaitStep) must neither overwrite nor reorder what is pending.
    void nestedSerialArrival() {
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        bool first = true;
        rec.during = [&](const ReceivedTelegram &) {
            if (!first)
                return;
            first = false;
            // The rest of the second telegram, a third one and the head of a fourth.
            feedSerial(link, Hex("17de0c0101f20a"));
            feedSerial(link, Hex("0118dd"));
        };
        platform::AdvanceClock(5000);
        feedSerial(link, Hex("0a0116df0a01"));
        QCOMPARE(rec.telegrams,
                 (QList<QByteArray>{Hex("0a0116df"), Hex("0a0117de"), Hex("0c0101f2"), Hex("0a0118dd")}));
        QCOMPARE(link.fill(), 0);
    }

    void nestedDatagramsAreFramedInOrder() {
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        int depth = 0;
        rec.during = [&](const ReceivedTelegram &t) {
            if (t.bytes[2] == 0x16 && depth == 0) {
                ++depth;
                feedDatagram(link, Hex("000000020a0118dd"));
                feedDatagram(link, Hex("000000030a0119dc"));
                --depth;
            }
        };
        feedDatagram(link, Hex("000000010a0116df0a0117de"));
        QCOMPARE(rec.telegrams,
                 (QList<QByteArray>{Hex("0a0116df"), Hex("0a0117de"), Hex("0a0118dd"), Hex("0a0119dc")}));
        QCOMPARE(rec.stamps, (QList<uint32_t>{1, 1, 2, 3}));
    }

    void nestedGapDropsOnlyTheUnfinishedTelegram() {
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        bool first = true;
        rec.during = [&](const ReceivedTelegram &) {
            if (!first)
                return;
            first = false;
            platform::AdvanceClock(1500);
            feedSerial(link, Hex("0a0118dd"));
        };
        platform::AdvanceClock(5000);
        // The second telegram is complete and waiting, the third is half there.
        feedSerial(link, Hex("0a0116df0a0117de0a01"));
        QCOMPARE(rec.telegrams, (QList<QByteArray>{Hex("0a0116df"), Hex("0a0117de"), Hex("0a0118dd")}));
    }

    void dropPartialAfterMonitorStop() {
        ComLink link(settings);
        Recorder rec;
        link.setDispatcher(&rec);
        platform::AdvanceClock(5000);
        feedSerial(link, Hex("0a01"));
        QCOMPARE(link.fill(), 2);
        link.DropPartialTelegram();
        feedSerial(link, Hex("16df"));
        QVERIFY(rec.telegrams.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTelegram)
#include "test_telegram.moc"
