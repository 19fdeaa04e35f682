// The exchange session on its own, against a scripted link: which telegrams
// count as the answer to the request in flight, what they copy and how far,
// the acknowledgement rules of writes, lost links, cancel and version polling.
#include "link/exchange/answerrules.h"
#include "link/exchange/exchangesession.h"
#include "platform/clock.h"
#include "support/bytes.h"
#include "support/recordedcommands.h"
#include "support/testenv.h"

#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

constexpr uint8_t kComfort = 12;
constexpr uint8_t kCompact = 13;
constexpr int kImageSize = 400;
constexpr uint16_t kPosition = 200;
constexpr uint8_t kCount = 80;
constexpr char kUntouched = char(0xEE);

const QString kNoParameters = QStringLiteral("Keine Parameter empfangen");
const QString kNotTransferred = QStringLiteral("Übetragung nicht erfolgreich");
const QString kNotFound = QStringLiteral("Kein KelvoComfort gefunden");

QByteArray dataOf(int count, int seed) {
    QByteArray d;
    for (int i = 0; i < count; ++i)
        d.append(char((seed + 7 * i) & 0xFF));
    return d;
}

// A block answer: device, function 3, position high and low, count, data.
QByteArray blockAnswer(uint8_t code, uint8_t device, uint8_t function, uint16_t position, uint8_t count,
                       const QByteArray &data) {
    QByteArray p;
    p.append(char(device)).append(char(function)).append(char(position >> 8)).append(char(position));
    p.append(char(count)).append(data);
    return testbytes::Telegram(code, p);
}

QByteArray ack(const QByteArray &payload = QByteArray::fromHex("1d")) { return testbytes::Telegram(10, payload); }

// The link as the session sees it. What arrives is scripted per request:
// `atMs` after that request went out (clock time), or, when negative, while
// it is being sent (before the session can have raised its wait). Arrivals
// are delivered from inside the session's wait steps, as the receive path
// delivers them.
class ScriptedLink : public QObject, public exchange::ExchangeLink {
public:
    struct Arrival {
        int send;           // 0: the first request
        int atMs;
        QByteArray telegram; // or, when empty, `action` runs
        std::function<void()> action;
    };

    explicit ScriptedLink(std::function<void(const ReceivedTelegram &)> deliver) : m_deliver(std::move(deliver)) {}

    void SendRequest(const uint8_t *payload, int length) override {
        events << QStringLiteral("request");
        sent.append(QByteArray(reinterpret_cast<const char *>(payload), length));
        const int send = int(sent.size()) - 1;
        for (int i = 0; i < script.size(); ++i) {
            if (script[i].send != send)
                continue;
            if (script[i].atMs < 0)
                fire(script[i]);
            else
                QTimer::singleShot(script[i].atMs, this, [this, i] {
                    if (i < script.size() && script[i].send >= 0)
                        fire(script[i]);
                });
        }
    }
    bool LinkDown() const override { return down; }
    uint32_t LineTimeMs(int) const override { return lineMs; }

    bool allArrived() const {
        return std::none_of(script.begin(), script.end(), [](const Arrival &a) { return a.send >= 0; });
    }

    QList<Arrival> script;
    QList<QByteArray> sent;
    bool down = false;
    uint32_t lineMs = 0;
    // "request" and "arrival" in the order they happen; the fixture adds its own.
    QStringList events;

private:
    void fire(Arrival &a) {
        a.send = -1; // once
        if (a.telegram.isEmpty()) {
            a.action();
            return;
        }
        events << QStringLiteral("arrival");
        // The session sees the bytes where the receive loop keeps them, not the script's.
        const QByteArray copy = a.telegram;
        m_deliver(ReceivedTelegram{reinterpret_cast<const uint8_t *>(copy.constData()), int(copy.size()), 0});
    }
    std::function<void(const ReceivedTelegram &)> m_deliver;
};

using Arrivals = QList<QPair<int, QByteArray>>; // (ms after the request, telegram), all for one request

// One session of a Comfort-like device (its rules as the dialog adds them)
// on an image and a bits block filled with kUntouched.
struct Fixture {
    explicit Fixture(uint8_t device = kComfort, int bitsFixed = 0, int bitsCapacity = 16,
                     request::ExpansionWidth width = request::ExpansionWidth::Full32)
        : link([this](const ReceivedTelegram &t) { session.OnTelegram(t); }), session(link, commands) {
        image.fill(kUntouched, kImageSize);
        bits.fill(kUntouched, 16);
        session.SetImage(reinterpret_cast<uint8_t *>(image.data()), int(image.size()));
        session.SetBits(reinterpret_cast<uint8_t *>(bits.data()), bitsCapacity);
        session.AddAnswerRule(exchange::BlockAnswer(device));
        session.AddAnswerRule(exchange::BitsAnswer(device, bitsFixed));
        session.AddAnswerRule(exchange::ExpansionAnswer(device, width, expansionFlags,
                                                        [this](uint32_t f, const ReceivedTelegram &t) {
                                                            moduleVersions.append({f, t.bytes[1]});
                                                            link.events << QStringLiteral("answer");
                                                        }));
        session.SetStatusSink([this](const QString &text) { status = text; });
        session.Begin();
        m_device = device;
    }
    void arrive(int send, const Arrivals &arrivals) {
        for (const auto &a : arrivals)
            link.script.append({send, a.first, a.second, {}});
    }
    void at(int send, int ms, std::function<void()> action) { link.script.append({send, ms, {}, std::move(action)}); }

    bool readBlock(uint16_t position = kPosition, uint8_t count = kCount) {
        request::JobParameters p;
        p.position = position;
        p.count = count;
        p.image = session.Image();
        p.imageSize = session.ImageSize();
        return session.Read(*request::FindJob(m_device, 1), request::Build(m_device, 1, p), position, count);
    }
    bool readJob(int job) {
        return session.Read(*request::FindJob(m_device, job), request::Build(m_device, job, {}));
    }
    bool write() {
        request::Payload p;
        p.bytes[0] = request::kWrite;
        p.bytes[1] = m_device;
        p.bytes[2] = request::function::WriteBits;
        p.length = 3;
        return session.Write(p);
    }

    RecordedCommands commands;
    ScriptedLink link;
    exchange::ExchangeSession session;
    QByteArray image;
    QByteArray bits;
    uint32_t expansionFlags = 0;
    QList<QPair<uint32_t, int>> moduleVersions;
    QString status;

private:
    uint8_t m_device;
};

} // namespace

class TestExchangeSession : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void init() { env.messages.clear(); }

    // Only the answer to the block in flight counts, and it copies exactly
    // that block; the wait goes on past every refused telegram.
    void blockAnswers_data() {
        QTest::addColumn<Arrivals>("arrivals");
        QTest::addColumn<int>("takenSeed"); // the data that land, -1: none
        const QByteArray ok = dataOf(kCount, 1);
        const auto b = blockAnswer;
        QByteArray truncated = b(253, kComfort, 3, kPosition, kCount, ok);
        truncated.chop(2);
        QByteArray shortData = b(253, kComfort, 3, kPosition, kCount, ok.left(kCount - 1));

        QTest::newRow("code 253") << Arrivals{{100, b(253, kComfort, 3, kPosition, kCount, ok)}} << 1;
        QTest::newRow("code 250") << Arrivals{{100, b(250, kComfort, 3, kPosition, kCount, ok)}} << 1;
        QTest::newRow("code 251") << Arrivals{{100, b(251, kComfort, 3, kPosition, kCount, ok)}} << -1;
        QTest::newRow("another device") << Arrivals{{100, b(253, kCompact, 3, kPosition, kCount, ok)}} << -1;
        QTest::newRow("another function") << Arrivals{{100, b(253, kComfort, 20, kPosition, kCount, ok)}} << -1;
        QTest::newRow("position low byte") << Arrivals{{100, b(253, kComfort, 3, kPosition + 1, kCount, ok)}} << -1;
        QTest::newRow("position high byte") << Arrivals{{100, b(253, kComfort, 3, kPosition + 256, kCount, ok)}} << -1;
        QTest::newRow("count") << Arrivals{{100, b(253, kComfort, 3, kPosition, kCount - 1, ok)}} << -1;
        QTest::newRow("n short of the data") << Arrivals{{100, shortData}} << -1;
        QTest::newRow("fewer bytes than n announces") << Arrivals{{100, truncated}} << -1;
        QTest::newRow("more data than asked: the block only")
            << Arrivals{{100, b(253, kComfort, 3, kPosition, kCount, ok + dataOf(20, 99))}} << 1;
        QTest::newRow("refused ones, then the answer")
            << Arrivals{{100, b(253, kComfort, 3, kPosition + 1, kCount, dataOf(kCount, 2))},
                        {200, b(253, kCompact, 3, kPosition, kCount, dataOf(kCount, 3))},
                        {300, b(253, kComfort, 3, kPosition, kCount, ok)}}
            << 1;
        QTest::newRow("a repetition after the answer changes nothing")
            << Arrivals{{100, b(253, kComfort, 3, kPosition, kCount, ok)},
                        {300, b(253, kComfort, 3, kPosition, kCount, dataOf(kCount, 4))}}
            << 1;
    }
    void blockAnswers() {
        QFETCH(Arrivals, arrivals);
        QFETCH(int, takenSeed);
        Fixture f;
        f.arrive(0, arrivals);
        QCOMPARE(f.readBlock(), takenSeed >= 0);
        platform::WaitFor(500); // what comes after the wait has ended
        f.session.End();
        QCOMPARE(f.link.sent, QList<QByteArray>{QByteArray::fromHex("1c0c0300c850")});
        QCOMPARE(f.status, QStringLiteral("Warten auf Daten ..........."));
        QCOMPARE(env.messages.texts(), takenSeed >= 0 ? QStringList() : QStringList{kNoParameters});
        QByteArray expected(kImageSize, kUntouched);
        if (takenSeed >= 0)
            expected.replace(kPosition, kCount, dataOf(kCount, takenSeed));
        QCOMPARE(f.image.toHex(), expected.toHex());
        QVERIFY(!f.session.Awaiting());
    }

    // A copy never leaves the image or the bits block.
    void copiesBounded() {
        Fixture f;
        const QByteArray data = dataOf(100, 5);
        const auto *from = reinterpret_cast<const uint8_t *>(data.constData());
        QVERIFY(f.session.CopyToImage(kImageSize - 10, from, 10));
        QVERIFY(!f.session.CopyToImage(kImageSize - 10, from, 11));
        QVERIFY(!f.session.CopyToImage(uint16_t(-1), from, 1));
        QCOMPARE(f.image.toHex(), (QByteArray(kImageSize - 10, kUntouched) + data.left(10)).toHex());
        QCOMPARE(f.session.CopyToBits(from, 40), 16);
        QCOMPARE(f.session.CopyToBits(from, -3), 0);
        QCOMPARE(f.bits.toHex(), data.left(16).toHex());
        f.session.SetImage(nullptr, 50);
        QVERIFY(!f.session.BlockInImage(0, 0));
        QCOMPARE(f.session.ImageSize(), 0);
    }

    // Bits answers: n - 2 bytes or a fixed number, as far as the answer holds
    // them and the block takes them; the rest of the block stays.
    void bitsAnswers_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("answerBytes"); // bytes behind device and function
        QTest::addColumn<int>("answerDevice");
        QTest::addColumn<int>("taken"); // -1: refused
        QTest::newRow("Comfort 16") << 12 << 0 << 16 << 16 << 12 << 16;
        QTest::newRow("Comfort 12") << 12 << 0 << 16 << 12 << 12 << 12;
        QTest::newRow("Comfort announcing 20") << 12 << 0 << 16 << 20 << 12 << 16;
        QTest::newRow("Comfort with none") << 12 << 0 << 16 << 0 << 12 << 0;
        QTest::newRow("Compact 8") << 13 << 8 << 8 << 8 << 13 << 8;
        QTest::newRow("Compact announcing 12") << 13 << 8 << 8 << 12 << 13 << 8;
        QTest::newRow("Compact with 4") << 13 << 8 << 8 << 4 << 13 << 4;
        QTest::newRow("from another device") << 12 << 0 << 16 << 16 << 13 << -1;
    }
    void bitsAnswers() {
        QFETCH(int, device);
        QFETCH(int, fixed);
        QFETCH(int, capacity);
        QFETCH(int, answerBytes);
        QFETCH(int, answerDevice);
        QFETCH(int, taken);
        Fixture f(uint8_t(device), fixed, capacity);
        const QByteArray bits = dataOf(answerBytes, 0x30);
        f.arrive(0, {{100, testbytes::Telegram(250, QByteArray(1, char(answerDevice)) + char(20) + bits)}});
        f.expansionFlags = 0x5A5A;
        QCOMPARE(f.readJob(4), taken >= 0);
        QCOMPARE(f.bits.toHex(), (bits.left(std::max(taken, 0)) + QByteArray(16, kUntouched)).left(16).toHex());
        QCOMPARE(f.expansionFlags, 0x5A5Au); // another rule's result stays
    }

    // The expansion flags are 0 while the read runs and after it failed; the
    // module versions go on only when the answer carries more than the flags.
    void expansion_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("shownN"); // 0: not shown
        QTest::newRow("flags only") << testbytes::Telegram(253, QByteArray::fromHex("0c18785634")) << true << 0x5678u << 0;
        QByteArray full = QByteArray::fromHex("0c1878563412") + QByteArray(26, '\0');
        QTest::newRow("with module versions") << testbytes::Telegram(253, full) << true << 0x5678u << 32;
        QTest::newRow("too short for the flags") << testbytes::Telegram(253, QByteArray::fromHex("0c1878")) << false << 0u << 0;
        QTest::newRow("another device") << testbytes::Telegram(253, QByteArray::fromHex("0d18785634")) << false << 0u << 0;
    }
    void expansion() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, taken);
        QFETCH(uint, flags);
        QFETCH(int, shownN);
        Fixture f;
        f.expansionFlags = 0x1234;
        uint32_t duringRead = 1;
        f.at(0, -1, [&] { duringRead = f.expansionFlags; });
        f.arrive(0, {{100, answer}});
        QCOMPARE(f.readJob(7), taken);
        QCOMPARE(duringRead, 0u);
        QCOMPARE(f.expansionFlags, uint32_t(flags));
        QCOMPARE(f.moduleVersions.size(), shownN ? 1 : 0);
        if (shownN)
            QCOMPARE(f.moduleVersions[0], qMakePair(uint32_t(flags), shownN));
    }

    // A read with a resend time asks once more when no answer has come by
    // then, and gives up at the limit counted from the first send; with a
    // hold time it stays open after its answer and takes no further one.
    // Arrival times are after the first send; the table asks only the order
    // of what happened, with every time far from the one it is set against.
    void resendAndHold_data() {
        QTest::addColumn<uint>("resendMs");
        QTest::addColumn<uint>("holdMs");
        QTest::addColumn<QList<int>>("arrivalsMs");
        QTest::addColumn<QStringList>("events"); // "end": the read has returned
        QTest::addColumn<bool>("answered");
        const QString q = QStringLiteral("request"), a = QStringLiteral("arrival"), t = QStringLiteral("answer"),
                      e = QStringLiteral("end");
        QTest::newRow("answered before the resend") << 10000u << 0u << QList<int>{3000} << QStringList{q, a, t, e}
                                                    << true;
        QTest::newRow("silent: sent once more, then the limit")
            << 10000u << 0u << QList<int>{} << QStringList{q, q, e} << false;
        QTest::newRow("answered after the resend") << 10000u << 0u << QList<int>{14000}
                                                   << QStringList{q, q, a, t, e} << true;
        QTest::newRow("the limit counts from the first send")
            << 10000u << 0u << QList<int>{25000} << QStringList{q, q, e, a} << false;
        QTest::newRow("no resend time: sent once") << 0u << 0u << QList<int>{14000} << QStringList{q, a, t, e}
                                                   << true;
        QTest::newRow("no hold: a repetition comes after the end")
            << 0u << 0u << QList<int>{3000, 5000} << QStringList{q, a, t, e, a} << true;
        QTest::newRow("held: a repetition during the hold is not taken")
            << 0u << 8000u << QList<int>{3000, 4000} << QStringList{q, a, t, a, e} << true;
        QTest::newRow("the hold ends") << 0u << 8000u << QList<int>{3000, 16000} << QStringList{q, a, t, e, a}
                                       << true;
        QTest::newRow("resent and held: one of both answers taken")
            << 10000u << 8000u << QList<int>{14000, 15000} << QStringList{q, q, a, t, a, e} << true;
        QTest::newRow("no hold after a time-out") << 10000u << 8000u << QList<int>{} << QStringList{q, q, e}
                                                  << false;
    }
    void resendAndHold() {
        QFETCH(uint, resendMs);
        QFETCH(uint, holdMs);
        QFETCH(QList<int>, arrivalsMs);
        QFETCH(QStringList, events);
        QFETCH(bool, answered);
        Fixture f;
        const QByteArray answer = testbytes::Telegram(253, QByteArray::fromHex("0c1878563412") + QByteArray(26, '\0'));
        for (int ms : arrivalsMs)
            f.arrive(0, {{ms, answer}});
        request::JobRow row = *request::FindJob(kComfort, 7);
        row.resendMs = resendMs;
        row.holdMs = holdMs;
        QCOMPARE(f.session.Read(row, request::Build(kComfort, 7, {})), answered);
        f.link.events << QStringLiteral("end");
        QVERIFY(!f.session.Awaiting());
        QVERIFY(platform::WaitUntil([&] { return f.link.allArrived(); }, 60000));
        QCOMPARE(f.link.events, events);
        // Each send is the same request.
        for (const QByteArray &sent : f.link.sent)
            QCOMPARE(sent.toHex(), QByteArray("1c0c18"));
        QCOMPARE(env.messages.texts(), answered ? QStringList() : QStringList{kNoParameters});
    }

    // A job whose answer the device has no rule for sends nothing.
    void noRuleNoRequest() {
        Fixture f;
        exchange::ExchangeSession bare(f.link, f.commands);
        bare.Begin();
        QVERIFY(!bare.Read(*request::FindJob(kComfort, 4), request::Build(kComfort, 4, {})));
        QVERIFY(f.link.sent.isEmpty());
        QVERIFY(env.messages.texts().isEmpty());
    }

    // Acknowledgements name no write: one counts only while its write is in
    // flight and once the request can have reached the device.
    void acknowledgements_data() {
        QTest::addColumn<uint>("lineMs");
        QTest::addColumn<Arrivals>("arrivals");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("after the line time") << 300u << Arrivals{{500, ack()}} << true;
        QTest::newRow("from the fresh-water station") << 0u << Arrivals{{100, ack(QByteArray::fromHex("1d1411"))}}
                                                      << true;
        QTest::newRow("while the request is sent") << 0u << Arrivals{{-1, ack()}} << false;
        QTest::newRow("before the line time only") << 1500u << Arrivals{{100, ack()}} << false;
        QTest::newRow("before the line time, then in time") << 1500u << Arrivals{{100, ack()}, {1800, ack()}}
                                                            << true;
        QTest::newRow("28 is a read") << 0u << Arrivals{{100, testbytes::Telegram(10, QByteArray::fromHex("1c0c11"))}}
                                      << false;
        QTest::newRow("a data answer") << 0u << Arrivals{{100, blockAnswer(253, kComfort, 3, 0, 1, "x")}} << false;
    }
    void acknowledgements() {
        QFETCH(uint, lineMs);
        QFETCH(Arrivals, arrivals);
        QFETCH(bool, acknowledged);
        Fixture f;
        f.link.lineMs = lineMs;
        f.arrive(0, arrivals);
        QCOMPARE(f.write(), acknowledged);
        QCOMPARE(env.messages.texts(), acknowledged ? QStringList() : QStringList{kNotTransferred});
        QCOMPARE(f.link.sent.size(), 1);
        QVERIFY(!f.session.Awaiting());
    }

    // The acknowledgement of one write never stands for the next: neither
    // its repetition (the next write goes out once the line has been quiet
    // for an acknowledgement's line time, and its own line time has not
    // passed) nor a late one after a time-out (the line settles with no
    // write outstanding).
    void ackCountsOnce_data() {
        QTest::addColumn<uint>("lineMs");
        QTest::addColumn<Arrivals>("firstArrivals");
        QTest::addColumn<bool>("firstAcknowledged");
        QTest::newRow("repeated acknowledgement") << 1500u << Arrivals{{1600, ack()}, {1700, ack()}} << true;
        // The repeat comes after the next request's line time, had that gone
        // out at once.
        QTest::newRow("duplicated acknowledgement then a lost write")
            << 2000u << Arrivals{{2100, ack()}, {5100, ack()}} << true;
        QTest::newRow("acknowledgement after the time-out") << 0u << Arrivals{{20500, ack()}} << false;
    }
    void ackCountsOnce() {
        QFETCH(uint, lineMs);
        QFETCH(Arrivals, firstArrivals);
        QFETCH(bool, firstAcknowledged);
        Fixture f;
        f.link.lineMs = lineMs;
        f.arrive(0, firstArrivals);
        QCOMPARE(f.write(), firstAcknowledged);
        env.messages.clear();
        QVERIFY(!f.write());
        QCOMPARE(env.messages.texts(), QStringList{kNotTransferred});
        // Its own acknowledgement counts.
        f.arrive(2, {{lineMs + 200, ack()}});
        QVERIFY(f.write());
    }

    // Cancel ends a wait at once and silently; what comes afterwards copies
    // nothing. The next run starts uncancelled.
    void cancel() {
        Fixture f;
        f.at(0, 300, [&] { f.session.Cancel(); });
        f.arrive(0, {{600, blockAnswer(253, kComfort, 3, kPosition, kCount, dataOf(kCount, 1))}});
        QVERIFY(!f.readBlock());
        QVERIFY(f.session.Cancelled());
        platform::WaitFor(800);
        QCOMPARE(f.image, QByteArray(kImageSize, kUntouched));
        QVERIFY(env.messages.texts().isEmpty());

        f.session.Begin();
        QVERIFY(!f.session.Cancelled());
        f.at(1, 300, [&] { f.session.Cancel(); });
        QVERIFY(!f.write());
        QVERIFY(env.messages.texts().isEmpty());
    }

    // A link that goes down ends the wait with the job's message and marks
    // the run, so that a sequence of jobs stops; the next run starts afresh.
    void linkLost_data() {
        QTest::addColumn<bool>("isWrite");
        QTest::addColumn<QString>("message");
        QTest::newRow("read") << false << kNoParameters;
        QTest::newRow("write") << true << kNotTransferred;
    }
    void linkLost() {
        QFETCH(bool, isWrite);
        QFETCH(QString, message);
        Fixture f;
        f.at(0, 300, [&] { f.link.down = true; });
        QVERIFY(!(isWrite ? f.write() : f.readBlock()));
        QVERIFY(f.session.LinkLost());
        QCOMPARE(env.messages.texts(), QStringList{message});
        f.link.down = false;
        f.session.Begin();
        QVERIFY(!f.session.LinkLost());
    }

    // Version polling: on until the receive path clears `requested`, then
    // off; without an answer it ends after its limit with polling left on.
    void findController_data() {
        QTest::addColumn<QString>("event"); // "answer", "cancel", "down" or "" (silent)
        QTest::addColumn<bool>("cancelEnds");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QList<int>>("calls");
        QTest::addColumn<QStringList>("messages");
        const QList<int> on{22}, onOff{22, 23};
        QTest::newRow("answered") << "answer" << true << true << onOff << QStringList();
        QTest::newRow("silent") << "" << true << false << on << QStringList{kNotFound};
        QTest::newRow("cancel ends it") << "cancel" << true << false << on << QStringList();
        QTest::newRow("cancel ignored") << "cancel" << false << false << on << QStringList{kNotFound};
        QTest::newRow("link lost") << "down" << true << false << on << QStringList{kNotFound};
    }
    void findController() {
        QFETCH(QString, event);
        QFETCH(bool, cancelEnds);
        QFETCH(bool, found);
        QFETCH(QList<int>, calls);
        QFETCH(QStringList, messages);
        Fixture f;
        uint16_t version = 11111;
        bool requested = false;
        uint16_t versionDuring = 1;
        bool requestedDuring = false;
        QTimer::singleShot(500, [&] {
            versionDuring = version;
            requestedDuring = requested;
            if (event == "answer")
                requested = false;
            else if (event == "cancel")
                f.session.Cancel();
            else if (event == "down")
                f.link.down = true;
        });
        QCOMPARE(f.session.FindController(version, requested, kNotFound, cancelEnds), found);
        QCOMPARE(versionDuring, uint16_t(0));
        QVERIFY(requestedDuring);
        QCOMPARE(f.commands.sent, calls);
        QCOMPARE(env.messages.texts(), messages);
        QVERIFY(f.link.sent.isEmpty());
    }
};

QTEST_MAIN(TestExchangeSession)
#include "test_exchangesession.moc"
