#pragma once
// Shared pieces of the end-to-end tests against the device simulator: a
// dispatcher that records what the receive path delivers, and waits that keep
// the program's event loop running.
#include "link/comlink.h"
#include "platform/clock.h"
#include "sim/device.h"

#include <QByteArray>
#include <QList>
#include <QTimer>
#include <functional>

struct Delivered {
    QByteArray bytes;
    uint32_t udpTimestamp = 0;
    bool operator==(const Delivered &o) const { return bytes == o.bytes && udpTimestamp == o.udpTimestamp; }
};

inline char *toString(const Delivered &d) {
    return qstrdup((d.bytes.toHex(' ') + " @" + QByteArray::number(d.udpTimestamp, 16)).constData());
}

// Ends a test's traffic: once it is dispatched, everything sent before it has
// been through the receive path.
inline QByteArray endMarker() { return sim::encode(38, QByteArray("\x7E\x7E", 2)); }

class RecordingDispatcher : public TelegramDispatcher {
public:
    explicit RecordingDispatcher(ComLink &link) : m_link(link) {}

    QList<Delivered> delivered;
    // Runs inside the dispatch of the first telegram.
    std::function<void()> duringFirst;
    // False once a telegram's bytes changed while it was being dispatched.
    bool intact = true;

    void DispatchTelegram(const ReceivedTelegram &t) override {
        const QByteArray bytes(reinterpret_cast<const char *>(t.bytes), t.length);
        delivered.append({bytes, t.udpTimestamp});
        // The caller that waits for an interface answer.
        if (t.length > 0 && t.bytes[0] == 10)
            m_link.answerAwaited = false;
        if (delivered.size() == 1 && duringFirst)
            duringFirst();
        if (QByteArray(reinterpret_cast<const char *>(t.bytes), t.length) != bytes)
            intact = false;
    }

    bool saw(const QByteArray &telegram) const {
        for (const Delivered &d : delivered)
            if (d.bytes == telegram)
                return true;
        return false;
    }
    QList<QByteArray> telegrams() const {
        QList<QByteArray> out;
        for (const Delivered &d : delivered)
            out.append(d.bytes);
        return out;
    }
    // What came before the end marker, once it has come.
    QList<Delivered> beforeEnd() const {
        QList<Delivered> out;
        for (const Delivered &d : delivered) {
            if (d.bytes == endMarker())
                break;
            out.append(d);
        }
        return out;
    }

private:
    ComLink &m_link;
};

// WaitStep until `done` or until `limitMs` have passed on the program clock.
inline bool waitUntil(const std::function<bool()> &done, uint32_t limitMs) {
    return platform::WaitUntil(done, limitMs);
}

// Runs `act` once, at the first tick at which `holds` is true, while `poll`
// (a local of the case) lives.
inline void onceWhen(QTimer &poll, std::function<bool()> holds, std::function<void()> act) {
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, holds = std::move(holds), act = std::move(act)] {
        if (holds()) {
            poll.stop();
            act();
        }
    });
    poll.start(1);
}

// Everything the device scheduled has been sent, and the program has had
// the time to take it in.
inline bool settled(sim::Device &device) {
    if (!device.waitUntilSent(5000))
        return false;
    platform::WaitFor(200);
    return true;
}

// Waits until the device has received `telegrams` telegrams and sent all it
// has scheduled, then sends the end marker and waits until that has been
// dispatched.
inline bool drain(sim::Device &device, RecordingDispatcher &dispatcher, int telegrams, uint32_t limitMs = 10000) {
    if (!waitUntil([&] { return device.receivedCount() >= telegrams && device.waitUntilSent(0); }, limitMs))
        return false;
    device.inject(sim::Reply::raw(endMarker()));
    return waitUntil([&] { return dispatcher.saw(endMarker()); }, limitMs);
}
