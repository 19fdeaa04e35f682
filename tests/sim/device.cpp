/*
 * Runs a simulated device on its own thread, on a clock that can be sped up or taken over by a
 * ClockSource. Bytes handed to input() become telegrams in m_arriving, each stamped with the time
 * its last byte would be in. Once due, arriveDueLocked() records them and asks the script rules,
 * then the personality, for replies, which scheduleLocked() cuts into timed chunks in m_queue.
 * loop() sends those through transmit() and sleeps in ppoll() until something is due or the wake
 * pipe is written. m_mutex guards the queues, records and settings; methods ending in Locked
 * expect it held.
 */
#include "sim/device.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace sim {

namespace {

// Simulated time is `base` plus the real milliseconds since `since`, times `scale`.
struct SimClock {
    std::mutex mutex;
    double scale = 1.0;
    double base = 0.0;
    RealClock::time_point since = RealClock::now();
    double nowLocked() const {
        return base + std::chrono::duration<double, std::milli>(RealClock::now() - since).count() * scale;
    }
};

SimClock &simClock() {
    static SimClock c;
    return c;
}

// While set, this source replaces SimClock in clockNow() and waitFor(). A running device keeps its
// own copy in m_source, so it detaches from the source it attached to even if this one changes
// meanwhile.
std::atomic<ClockSource *> g_source{nullptr};

// A partly received telegram older than this is given up, as a device's
// receiver does after a pause in the middle of a telegram.
constexpr double kStaleInputMs = 1000.0;

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Converts a span of simulated time to real time: 21000 ms at scale 100 become 210 ms. A negative
// span, for something already overdue, becomes 0, so the result is never a negative timeout.
RealClock::duration toReal(double clockMs) {
    const double realMs = std::max(0.0, clockMs) / timeScale();
    return std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double, std::milli>(realMs));
}

// Polls with timeout 0, so it neither blocks nor consumes the bytes it finds.
bool lineReadable(int fd) {
    if (fd < 0)
        return false;
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

} // namespace

void setClockSource(ClockSource *source) { g_source = source; }

void setTimeScale(double scale) {
    auto &c = simClock();
    std::lock_guard lock(c.mutex);
    // The time reached so far must be taken under the old scale before `since` and `scale` change,
    // or the clock would jump. After 2000 ms at scale 1, switching to 10 keeps base at 2000, and
    // 100 real ms later the clock reads 3000.
    c.base = c.nowLocked();
    c.since = RealClock::now();
    c.scale = scale > 0 ? scale : 1.0;
}

double timeScale() {
    auto &c = simClock();
    std::lock_guard lock(c.mutex);
    return c.scale;
}

double clockNow() {
    if (ClockSource *source = g_source)
        return source->now();
    auto &c = simClock();
    std::lock_guard lock(c.mutex);
    return c.nowLocked();
}

// ---- interface device --------------------------------------------------------

QList<uint8_t> InterfaceDevice::acknowledgedCommands() { return {8, 9, 18, 20, 21, 22, 23, 30}; }

QList<Reply> InterfaceDevice::onTelegram(const Received &t) {
    if (t.code() != 10 || t.payload().size() != 1)
        return {};
    const uint8_t cmd = uint8_t(t.payload()[0]);
    if (!acknowledgedCommands().contains(cmd))
        return {};
    const auto delay = ackDelayMs.find(cmd);
    // A negative configured delay suppresses the acknowledgement, but the telegrams that follow
    // commands 22 and 8 still go out, counted from 0. With a delay of 50 and a poll spacing of
    // 100, the polled versions come at 150, 250 and so on.
    const double ackAt = delay == ackDelayMs.end() ? 0 : delay->second;
    QList<Reply> out;
    if (ackAt >= 0)
        out << Reply::telegram(10, cmd == 18 && !versionPayload.isEmpty() ? versionPayload : QByteArray(1, char(cmd)))
                   .after(ackAt);
    if (cmd == 22) {
        for (int i = 0; i < polledVersions.size(); ++i)
            out << Reply::raw(polledVersions[i]).after(std::max(ackAt, 0.0) + pollSpacingMs * (i + 1));
    } else if (cmd == 8) {
        for (const Reply &r : monitorTraffic)
            out << r.after(std::max(ackAt, 0.0) + r.delayMs);
    }
    return out;
}

// ---- device ------------------------------------------------------------------

Device::Device(bool datagrams) : m_datagrams(datagrams), m_personality(std::make_shared<InterfaceDevice>()) {
    // Both ends are non-blocking: the loop drains the pipe until read() finds nothing more, and
    // wake() must not hang on a full pipe.
    if (::pipe(m_wake) == 0) {
        setNonBlocking(m_wake[0]);
        setNonBlocking(m_wake[1]);
    }
}

Device::~Device() {
    // The thread polls the pipe, so it has to be joined before the ends are closed.
    stopLoop();
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

void Device::startLoop() {
    if (m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_running = true;
        m_source = g_source;
    }
    // The source is attached before the thread exists, because the loop calls waiting() on it from
    // its first pass. Until that pass sets m_waiting, quiet() reports the device as busy.
    if (m_source)
        m_source->attach(this);
    m_thread = std::thread([this] { loop(); });
}

void Device::stopLoop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    wake();
    if (m_thread.joinable())
        m_thread.join();
    ClockSource *source = nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
        // Swapping the pointer out under the lock makes a second call, such as the destructor's
        // after an explicit stop, skip the detach.
        std::swap(source, m_source);
    }
    if (source)
        source->detach(this);
}

// Tells a clock source whether time may move on as far as this device is concerned. `next` is set
// when the answer is true: to the time the device next has something due, or to empty if nothing
// is pending or the loop is not running. On false it is left untouched.
bool Device::quiet(std::optional<double> &next) {
    std::lock_guard lock(m_mutex);
    if (!m_running) {
        next.reset();
        return true;
    }
    // Bytes the program wrote but the loop has not read yet keep it busy.
    if (!m_waiting || lineReadable(ioFd()))
        return false;
    next = m_next;
    return true;
}

void Device::due() { wake(); }

void Device::setRequiredPrefix(std::optional<QByteArray> prefix) {
    std::lock_guard lock(m_mutex);
    m_requiredPrefix = std::move(prefix);
}

// Takes m_mutex itself, so callers such as input() and inject() release it first.
void Device::wake() {
    {
        // Busy from now until the loop has looked at what woke it.
        std::lock_guard lock(m_mutex);
        m_waiting = false;
    }
    const char b = 1;
    if (m_wake[1] >= 0 && ::write(m_wake[1], &b, 1) < 0) {
        // The pipe is full: the loop has a wake-up pending anyway.
    }
}

void Device::answer(const Match &m, const QList<Reply> &replies, int times) {
    std::lock_guard lock(m_mutex);
    m_rules.append({m, replies, times});
}

void Device::clearScript() {
    std::lock_guard lock(m_mutex);
    m_rules.clear();
}

void Device::setPersonality(std::shared_ptr<Personality> p) {
    std::lock_guard lock(m_mutex);
    m_personality = std::move(p);
}

void Device::setBaudPace(int baud) {
    std::lock_guard lock(m_mutex);
    m_baud = std::max(0, baud);
}

void Device::setWholeChunks(bool on) {
    std::lock_guard lock(m_mutex);
    m_wholeChunks = on;
}

void Device::inject(const Reply &r) { inject(QList<Reply>{r}); }

void Device::inject(const QList<Reply> &replies) {
    {
        std::lock_guard lock(m_mutex);
        // One common start time for the whole list, so the delays of its replies count from the
        // same moment.
        const double now = clockNow();
        for (const Reply &r : replies)
            scheduleLocked(r, now, m_lastPeer);
    }
    wake();
}

void Device::setObserver(std::function<void(const Received &)> observer) {
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

QList<Received> Device::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

int Device::receivedCount() const {
    std::lock_guard lock(m_mutex);
    return int(m_received.size());
}

QByteArray Device::receivedBytes() const {
    std::lock_guard lock(m_mutex);
    return m_raw;
}

void Device::clearRecord() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_raw.clear();
}

// `done` is evaluated with m_mutex held and therefore reads the members directly instead of
// through the locking accessors. The timeout is simulated time: 5000 at scale 10 waits at most 500
// real ms.
bool Device::waitFor(int timeoutMs, const std::function<bool()> &done) const {
    if (ClockSource *source = g_source) {
        return source->block(timeoutMs, [&] {
            std::lock_guard lock(m_mutex);
            return done();
        });
    }
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, toReal(timeoutMs), done);
}

bool Device::waitForReceived(int count, int timeoutMs) const {
    return waitFor(timeoutMs, [&] { return m_received.size() >= count; });
}

bool Device::waitUntilSent(int timeoutMs) const {
    // m_sending covers the chunk that loop() has taken out of m_queue but not yet handed over
    // completely.
    return waitFor(timeoutMs, [&] { return m_arriving.isEmpty() && m_queue.empty() && !m_sending; });
}

qint64 Device::sentBytes() const {
    std::lock_guard lock(m_mutex);
    return m_sentBytes;
}

int Device::lostChunks() const {
    std::lock_guard lock(m_mutex);
    return m_lost;
}

// Milliseconds per byte at ten bits each, about 1.04 at 9600 baud; 0 means the line is not paced.
double Device::byteTimeLocked() const { return m_baud > 0 ? 10000.0 / m_baud : 0.0; }

void Device::enqueueLocked(double due, const QByteArray &bytes, const Peer &to,
                           std::optional<uint32_t> timestamp, const std::function<bool()> &wanted) {
    m_queue.emplace(due, Outgoing{bytes, to, timestamp, wanted});
}

void Device::scheduleLocked(const Reply &r, double base, const Peer &to) {
    // Cuts are offsets into the reply, in any order; out-of-range ones are clamped. Ten bytes with
    // cuts 7 and 3 give chunks of 3, 4 and 3 bytes, and with a delay of 20 and a gap of 5 they are
    // due at base + 20, + 25 and + 30.
    QList<int> cuts = r.cuts;
    std::sort(cuts.begin(), cuts.end());
    QList<QByteArray> chunks;
    int from = 0;
    for (int cut : cuts) {
        cut = std::clamp(cut, from, int(r.bytes.size()));
        chunks.append(r.bytes.mid(from, cut - from));
        from = cut;
    }
    chunks.append(r.bytes.mid(from));

    const double first = base + r.delayMs;
    const double byteTime = byteTimeLocked();
    for (int i = 0; i < chunks.size(); ++i) {
        const QByteArray &chunk = chunks[i];
        // An empty chunk, as from a repeated cut, means nothing on a serial line but is a datagram
        // of its own. Its index still counts, so the gap after a skipped chunk is longer.
        if (chunk.isEmpty() && !m_datagrams)
            continue;
        double at = first + r.gapMs * i;
        if (m_baud <= 0) {
            enqueueLocked(at, chunk, to, r.timestamp, r.wanted);
            continue;
        }
        // A paced line carries one byte after the other; a datagram leaves
        // once the line would have carried all of it.
        at = std::max(at, m_lineFree);
        if (m_datagrams || m_wholeChunks) {
            at += byteTime * chunk.size();
            enqueueLocked(at, chunk, to, r.timestamp, r.wanted);
            m_lineFree = at;
        } else {
            // A byte is there once its stop bit is: the first one a byte time after the line is free.
            for (int k = 0; k < chunk.size(); ++k)
                enqueueLocked(at + byteTime * (k + 1), chunk.mid(k, 1), to, r.timestamp, r.wanted);
            m_lineFree = at + byteTime * chunk.size();
        }
    }
}

QList<Reply> Device::repliesLocked(const Received &t) {
    if (!t.checksumOk || !t.passwordOk)
        return {}; // a device ignores what it cannot trust
    // The rule added last is tried first, so a test can override an earlier one. `times` of 0
    // marks a used-up rule and a negative one never runs out. A matching rule without replies
    // silences the device, as the personality is then not asked.
    for (auto it = m_rules.rbegin(); it != m_rules.rend(); ++it) {
        if (it->times == 0 || !it->match(t))
            continue;
        if (it->times > 0)
            --it->times;
        return it->replies;
    }
    return m_personality ? m_personality->onTelegram(t) : QList<Reply>{};
}

void Device::input(const QByteArray &data, const Peer &from) {
    {
        std::lock_guard lock(m_mutex);
        const double now = clockNow();
        m_raw.append(data);
        if (from.valid())
            m_lastPeer = from;

        // On a paced line the bytes come in one after the other from the
        // moment the line is free; a datagram is in with its last byte.
        const double byteTime = byteTimeLocked();
        const double lineStart = std::max(now, m_inputFree);
        // The four-byte prefix of a datagram takes no line time.
        const qsizetype carried = m_datagrams ? std::max<qsizetype>(0, data.size() - 4) : data.size();
        const double lineEnd = lineStart + byteTime * double(carried);
        m_inputFree = lineEnd;

        QList<Reply> replies;
        // When the personality takes the raw bytes, they are not split into telegrams: m_raw has
        // them, m_received does not.
        if (m_personality && m_personality->onBytes(data, replies)) {
            for (const Reply &r : replies)
                scheduleLocked(r, lineEnd, from);
        } else if (m_datagrams) {
            const QByteArray prefix = data.left(4);
            // A fresh deframer for each datagram keeps a telegram from spanning two of them.
            Deframer single;
            if (data.size() > 4)
                for (const QByteArray &bytes : single.push(data.mid(4)))
                    m_arriving.append({bytes, prefix, from, lineEnd});
            m_lastInputMs = now;
        } else {
            if (m_deframer.midTelegram() && now - m_lastInputMs > kStaleInputMs)
                m_deframer.reset();
            // Byte by byte, so that each telegram is in with its own last byte.
            for (qsizetype i = 0; i < data.size(); ++i)
                for (const QByteArray &bytes : m_deframer.push(data.mid(i, 1)))
                    m_arriving.append({bytes, {}, from, lineStart + byteTime * double(i + 1)});
            m_lastInputMs = now;
        }
        // Without pacing the telegrams are due already, so they are recorded and their replies
        // queued before input() returns. On a paced line the wake-up below makes the loop work out
        // its next due time anew.
        arriveDueLocked();
    }
    m_changed.notify_all();
    wake();
}

void Device::arriveDueLocked() {
    const double now = clockNow();
    // Looking at the front is enough: input() never starts a chunk before m_inputFree, so the list
    // stays in order of arrival.
    while (!m_arriving.isEmpty() && m_arriving.front().at <= now) {
        const Arriving a = m_arriving.takeFirst();
        const bool passwordOk = !m_datagrams || !m_requiredPrefix || a.prefix == *m_requiredPrefix;
        Received t{a.bytes, a.prefix, a.at, sumIsZero(a.bytes), passwordOk};
        // Telegrams with a bad checksum or password are recorded and observed too; repliesLocked()
        // then leaves them unanswered. The observer runs with m_mutex held.
        m_received.append(t);
        if (m_observer)
            m_observer(t);
        // Answers count from the arrival, not from when the loop got round to it.
        for (const Reply &r : repliesLocked(t))
            scheduleLocked(r, a.at, a.from);
    }
}

void Device::loop() {
    std::unique_lock lock(m_mutex);
    std::optional<Outgoing> inFlight; // the rest of a chunk the line did not take at once
    bool hungUp = false;
    while (!m_stopping) {
        if (!m_arriving.isEmpty() && m_arriving.front().at <= clockNow()) {
            arriveDueLocked();
            m_changed.notify_all();
        }
        bool lineFull = false;
        for (;;) {
            if (!inFlight) {
                if (m_queue.empty() || m_queue.begin()->first > clockNow())
                    break;
                inFlight = m_queue.begin()->second;
                m_queue.erase(m_queue.begin());
                // Asked at the moment of sending, not of scheduling, so a reply can still be
                // withdrawn while it waits in the queue.
                if (inFlight->wanted && !inFlight->wanted()) {
                    inFlight.reset();
                    continue;
                }
                m_sending = true;
            }
            // The lock is dropped during the transfer so that other threads can go on; `inFlight`
            // belongs to this thread alone.
            lock.unlock();
            const qsizetype n = transmit(*inFlight);
            lock.lock();
            // Zero keeps the chunk until the line takes bytes again, and a negative result drops
            // it and counts it as lost. If 4 of 10 bytes went out, the other 6 are tried at once,
            // ahead of anything else queued.
            if (n == 0) {
                lineFull = true;
                break;
            }
            if (n < 0)
                ++m_lost;
            if (n > 0)
                m_sentBytes += n;
            if (n > 0 && n < inFlight->bytes.size()) {
                inFlight->bytes.remove(0, n);
                continue;
            }
            inFlight.reset();
            m_sending = false;
            m_changed.notify_all();
        }

        std::optional<double> next;
        // With a full line the queue has to wait behind the unsent rest. Its overdue entries would
        // turn the timeout into 0 and make the loop spin.
        if (!lineFull && !m_queue.empty())
            next = m_queue.begin()->first;
        if (!m_arriving.isEmpty())
            next = next ? std::min(*next, m_arriving.front().at) : m_arriving.front().at;
        ClockSource *const source = m_source;
        timespec timeout{};
        timespec *wait = nullptr;
        auto waitAtMost = [&](RealClock::duration left) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = time_t(ns / 1000000000);
            timeout.tv_nsec = long(ns % 1000000000);
            wait = &timeout;
        };
        if (source) {
            // Time stands still until every party waits: say when this one has
            // something due, and let the source wake it then.
            m_waiting = true;
            m_next = next;
        } else if (next) {
            waitAtMost(toReal(*next - clockNow()));
        }
        // Nobody on the line: look again now and then rather than spin on the hang-up.
        if (hungUp)
            waitAtMost(std::chrono::milliseconds(5));
        const int fdCount = hungUp ? 1 : 2;
        // POLLOUT is requested just while the line is full, since a writable line would otherwise
        // end every wait immediately. After a hang-up the line is left out for one round, because
        // poll reports POLLHUP whether asked for or not.
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {ioFd(), short(POLLIN | (lineFull ? POLLOUT : 0)), 0}};
        lock.unlock();
        // Called without the lock, which quiet() needs.
        if (source)
            source->waiting();
        const int ready = ::ppoll(fds, nfds_t(fdCount), wait, nullptr);
        // Busy before the bytes that woke it are read: read but not yet
        // handled, they are on no line a quiet check could see.
        lock.lock();
        m_waiting = false;
        lock.unlock();
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            char sink[64];
            while (::read(m_wake[0], sink, sizeof sink) > 0) {
            }
        }
        hungUp = false;
        // Input is checked before the hang-up, so bytes still waiting on a closed line are read
        // first.
        if (ready > 0 && fdCount == 2 && (fds[1].revents & POLLIN))
            readable();
        else if (ready > 0 && fdCount == 2 && (fds[1].revents & (POLLHUP | POLLERR)))
            hungUp = true;
        lock.lock();
        m_waiting = false;
    }
}

} // namespace sim
