#pragma once
// A scriptable stand-in for the equipment at the far end of the link. A
// transport (pseudo-terminal or UDP socket) feeds received bytes in and takes
// the answers out; what is answered comes from the test's script first and
// from the device's personality otherwise. Every received telegram is
// recorded with its arrival time.
//
// The device runs its own thread; every public operation may be called from
// any thread. Delays are program-clock milliseconds: share the program's
// clock (setClockSource), or set the simulator's time scale equal to the
// program's clock scale.
#include "sim/clocksource.h"
#include "sim/codec.h"

#include <QByteArray>
#include <QList>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sim {

using RealClock = std::chrono::steady_clock;

// How many times faster than real time the simulator's clock runs.
void setTimeScale(double scale);
double timeScale();
// Milliseconds on the simulator's clock (process-wide, arbitrary origin).
double clockNow();

struct Received {
    QByteArray bytes;  // code, n, payload, checksum as they arrived
    QByteArray prefix; // datagrams: the four bytes in front; empty on the serial side
    double atMs = 0;   // simulator clock; on a paced line, when its last byte is in
    bool checksumOk = false;
    bool passwordOk = true; // datagrams: the prefix is the device's password (when it has one)
    uint8_t code() const { return bytes.isEmpty() ? 0 : uint8_t(bytes[0]); }
    QByteArray payload() const { return bytes.mid(2, bytes.size() - 3); }
};

// What goes out in answer to one telegram, or on demand. The bytes go on the
// line as they are (one telegram, several, or noise); over UDP they become
// one datagram behind a time stamp, or one datagram per chunk when split.
struct Reply {
    QByteArray bytes;
    double delayMs = 0;      // from the arrival of the telegram answered (or the inject)
    QList<int> cuts;         // byte offsets where the reply is cut into chunks
    double gapMs = 0;        // between the chunks
    std::optional<uint32_t> timestamp; // UDP: fixed instead of the simulator's clock
    // Asked when the reply is due, with the device locked (it must not call
    // back into the device): false drops it unsent.
    std::function<bool()> wanted;

    static Reply telegram(uint8_t code, const QByteArray &payload = {}) { return raw(encode(code, payload)); }
    static Reply raw(const QByteArray &bytes) {
        Reply r;
        r.bytes = bytes;
        return r;
    }
    Reply after(double ms) const {
        Reply r = *this;
        r.delayMs = ms;
        return r;
    }
    Reply splitAt(const QList<int> &offsets, double gap) const {
        Reply r = *this;
        r.cuts = offsets;
        r.gapMs = gap;
        return r;
    }
    // The last byte off by one: for a single telegram, a wrong checksum.
    Reply badChecksum() const {
        Reply r = *this;
        r.bytes = withBadChecksum(r.bytes);
        return r;
    }
    Reply stamped(uint32_t t) const {
        Reply r = *this;
        r.timestamp = t;
        return r;
    }
};

// Which received telegrams a script line takes: the code and the first
// payload bytes.
struct Match {
    uint8_t code = 0;
    QByteArray payloadPrefix;
    static Match command(uint8_t cmd) { return {10, QByteArray(1, char(cmd))}; }
    bool operator()(const Received &t) const { return t.code() == code && t.payload().startsWith(payloadPrefix); }
};

// The device's own behaviour: what it answers when the script says nothing.
// Called on the device thread with the device locked: it must not call back
// into the device.
class Personality {
public:
    virtual ~Personality() = default;
    virtual QList<Reply> onTelegram(const Received &t) = 0;
    // Sees every chunk before framing; returns true when it took the bytes
    // (a command line, a login prompt) so that they are not framed.
    virtual bool onBytes(const QByteArray &chunk, QList<Reply> &replies) {
        (void)chunk;
        (void)replies;
        return false;
    }
};

// The interface device between the PC and the bus: acknowledges its
// one-byte commands with a code-10 telegram echoing the command.
class InterfaceDevice : public Personality {
public:
    static QList<uint8_t> acknowledgedCommands();
    QList<Reply> onTelegram(const Received &t) override;

    // Set before the personality is installed.
    // Delay of the acknowledgement per command (ms); none: at once; below 0:
    // the command is carried out but not acknowledged.
    std::map<uint8_t, double> ackDelayMs;
    // The version answers of the devices on the bus, sent after version
    // polling (22) is acknowledged, `pollSpacingMs` apart.
    QList<QByteArray> polledVersions;
    double pollSpacingMs = 20;
    // The answer to [18], the interface device's own version: its payload
    // (18, major, minor, build, and whatever a device reached directly adds);
    // empty: the plain acknowledgement.
    QByteArray versionPayload;
    static QByteArray serialVersion(uint8_t major, uint8_t minor, uint8_t build) {
        return QByteArray(1, char(18)) + char(major) + char(minor) + char(build);
    }
    // A Comfort II or Compact II on the network answers with a longer payload.
    static QByteArray directVersion(uint8_t major, uint8_t minor, uint8_t build) {
        return serialVersion(major, minor, build) + QByteArray(2, '\0');
    }
    // Bus traffic forwarded once the bus monitor mode (8) is switched on;
    // each reply keeps its own delay and time stamp.
    QList<Reply> monitorTraffic;
};

class Device : public ClockParticipant {
public:
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;
    virtual ~Device();

    // ---- script
    // Answers telegrams that `m` takes with `replies` (an empty list drops
    // them), `times` times or for ever (-1). The latest line that takes a
    // telegram wins.
    void answer(const Match &m, const QList<Reply> &replies, int times = -1);
    void drop(const Match &m, int times = -1) { answer(m, {}, times); }
    void clearScript();
    void setPersonality(std::shared_ptr<Personality> p);
    // Sends and receives at the pace of a line of this many baud (10 bits a
    // byte; 9600, the interface's, until set); 0 as fast as the transport
    // carries the bytes. A paced telegram
    // counts as arrived (recorded, observed, answered) only once the line
    // would have carried its last byte: the transport hands the program's
    // bytes over at once, a real line does not.
    void setBaudPace(int baud);
    // On a paced serial line: each chunk goes out whole once the line would
    // have carried its last byte, instead of byte by byte. Telegrams are
    // complete at the same moment; the program only no longer sees their
    // first bytes early. For bulk transfers, where a byte a step of the test
    // clock costs more than the test is worth.
    void setWholeChunks(bool on);
    // Unsolicited output; over UDP to the last sender.
    void inject(const Reply &r);
    void inject(const QList<Reply> &replies);
    // Called on the device thread for every received telegram.
    void setObserver(std::function<void(const Received &)> observer);

    // ---- record
    QList<Received> received() const;
    int receivedCount() const;
    // Everything that arrived, unframed (datagrams whole, prefix included).
    QByteArray receivedBytes() const;
    void clearRecord();
    // Waits of the calling thread that process no messages of its own (on a
    // shared clock time passes for the devices meanwhile).
    bool waitForReceived(int count, int timeoutMs) const;
    bool waitUntilSent(int timeoutMs) const;

    // ---- shared clock
    bool quiet(std::optional<double> &next) override;
    void due() override;
    // Bytes the transport has taken so far.
    qint64 sentBytes() const;
    // Chunks that could not be sent (no peer yet, socket error).
    int lostChunks() const;

protected:
    struct Peer {
        uint32_t ip = 0; // host byte order
        uint16_t port = 0;
        bool valid() const { return port != 0; }
    };
    struct Outgoing {
        QByteArray bytes;
        Peer to;
        std::optional<uint32_t> timestamp;
        std::function<bool()> wanted;
    };

    // `datagrams`: every input is one datagram, framed by itself behind its
    // four prefix bytes; otherwise input is a byte stream.
    explicit Device(bool datagrams);
    // Subclasses start the thread once their descriptor is open and stop it
    // first thing in their destructor.
    void startLoop();
    void stopLoop();
    // Datagrams with other prefix bytes are recorded but not answered.
    void setRequiredPrefix(std::optional<QByteArray> prefix);

    // Device thread.
    virtual int ioFd() const = 0;
    virtual void readable() = 0;
    // Bytes taken (all of a datagram or none); 0: try again when writable;
    // -1: lost.
    virtual qsizetype transmit(const Outgoing &o) = 0;
    void input(const QByteArray &data, const Peer &from);

private:
    void loop();
    void wake();
    bool waitFor(int timeoutMs, const std::function<bool()> &done) const;
    void scheduleLocked(const Reply &r, double base, const Peer &to);
    double byteTimeLocked() const;
    void arriveDueLocked();
    void enqueueLocked(double due, const QByteArray &bytes, const Peer &to,
                       std::optional<uint32_t> timestamp, const std::function<bool()> &wanted = {});
    QList<Reply> repliesLocked(const Received &t);

    struct Rule {
        Match match;
        QList<Reply> replies;
        int times = -1;
    };

    const bool m_datagrams;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::thread m_thread;
    int m_wake[2] = {-1, -1};
    bool m_stopping = false;
    // On a shared clock: the loop waits (and until when it has nothing due).
    bool m_running = false;
    bool m_waiting = false;
    std::optional<double> m_next;
    ClockSource *m_source = nullptr;

    QList<Rule> m_rules;
    std::shared_ptr<Personality> m_personality;
    std::function<void(const Received &)> m_observer;
    int m_baud = 9600;
    bool m_wholeChunks = false;
    double m_lineFree = 0;   // sending
    double m_inputFree = 0;  // receiving

    // Telegrams framed but still on the paced line, in arrival order.
    struct Arriving {
        QByteArray bytes;
        QByteArray prefix;
        Peer from;
        double at = 0;
    };
    QList<Arriving> m_arriving;

    std::multimap<double, Outgoing> m_queue;
    bool m_sending = false; // a chunk is half written
    int m_lost = 0;
    qint64 m_sentBytes = 0;
    Peer m_lastPeer;
    std::optional<QByteArray> m_requiredPrefix;

    Deframer m_deframer;
    double m_lastInputMs = 0;
    QList<Received> m_received;
    QByteArray m_raw;
};

} // namespace sim
