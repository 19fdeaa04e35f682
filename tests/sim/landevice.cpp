/*
 * Plays a configurable network device over UDP on a thread of its own, which drains the sockets,
 * interprets each datagram and sends the answers when they fall due. Incoming datagrams pass
 * through handle(), which gives the "0 9 " update commands to handleUpdate() first and then deals
 * with discovery, key reads and writes, and the IP command. Neither sends anything: they append to
 * m_pending, and loop() passes due entries to sendNow(). Setters and record readers run on other
 * threads, so the state they share with the loop is guarded by m_mutex, which the helpers beneath
 * the loop expect to be held already.
 */
#include "sim/landevice.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <ctime>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/sockios.h>
#endif

namespace sim {

// Sockets opened while this object lives belong to the named namespace and stay in it afterwards.
// setns moves only the calling thread, so the object has to be destroyed on the thread that
// created it.
EnterNetworkNamespace::EnterNetworkNamespace(const QByteArray &name) {
    m_home = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const QByteArray path = "/run/netns/" + name;
    const int target = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // An empty name has to be refused explicitly, because the path would then be the directory
    // itself, which opens without error.
    if (m_home >= 0 && target >= 0 && !name.isEmpty())
        m_entered = ::setns(target, CLONE_NEWNET) == 0;
    // Membership in a namespace does not depend on the descriptor, so it can go at once. m_home
    // stays open because the way back needs it.
    if (target >= 0)
        ::close(target);
}

EnterNetworkNamespace::~EnterNetworkNamespace() {
    if (m_entered)
        ::setns(m_home, CLONE_NEWNET);
    if (m_home >= 0)
        ::close(m_home);
}

namespace {

// Takes address and port in host byte order and returns a bound UDP socket that the caller must
// close, or -1. Non-blocking mode is essential: loop() reads until recvfrom fails and would
// otherwise hang on a drained socket.
int BoundSocket(uint32_t address, uint16_t port) {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return -1;
    const int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(address);
    if (::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// When the datagram just read from `fd` came (the kernel's stamp), on the
// steady clock: an answer's delay counts from then, not from when this
// thread woke up to read it.
std::chrono::steady_clock::time_point arrivalOf(int fd) {
    // The steady clock is read first and the datagram's age, measured on the wall clock, is
    // subtracted from it. A stamp 3 ms old gives a result 3 ms before this reading.
    const auto steadyNow = std::chrono::steady_clock::now();
#ifdef SIOCGSTAMPNS
    timespec stamp{};
    timespec realNow{};
    if (::ioctl(fd, SIOCGSTAMPNS, &stamp) == 0 && ::clock_gettime(CLOCK_REALTIME, &realNow) == 0) {
        // The nanosecond part may be negative and still adds up: from 4.9 s to 5.1 s is 1 s minus
        // 800 ms, so 200 ms.
        const auto ago = std::chrono::seconds(realNow.tv_sec - stamp.tv_sec) +
                         std::chrono::nanoseconds(realNow.tv_nsec - stamp.tv_nsec);
        // The wall clock can be stepped between the stamp and this reading. An age below zero or
        // of a second and more is therefore ignored, and the time of reading is used.
        if (ago >= std::chrono::nanoseconds(0) && ago < std::chrono::seconds(1))
            return steadyNow - ago;
    }
#else
    (void)fd;
#endif
    return steadyNow;
}

// A remaining wait shorter than this is spun out on the clock instead of being handed to ppoll.
constexpr auto kAwakeWait = std::chrono::microseconds(300);

} // namespace

// An empty address means all interfaces. With an unparsable address or a failed bind no thread is
// started, so the object exists but answers nothing.
LanDevice::LanDevice(const LanIdentity &identity, uint16_t port, const QByteArray &address) : m_id(identity) {
    in_addr a{};
    a.s_addr = htonl(INADDR_ANY);
    if (!address.isEmpty() && ::inet_pton(AF_INET, address.constData(), &a) != 1)
        return;
    m_socket = BoundSocket(ntohl(a.s_addr), port);
    if (m_socket >= 0)
        m_thread = std::thread([this] { loop(); });
}

// The loop looks at m_stop at least about every 2 ms, so the join is short. The sockets are closed
// only after it, since the thread polls and sends on them until then.
LanDevice::~LanDevice() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_answerSocket >= 0)
        ::close(m_answerSocket);
    for (const int s : std::as_const(m_sources))
        ::close(s);
}

LanIdentity LanDevice::identity() const {
    std::lock_guard lock(m_mutex);
    return m_id;
}

void LanDevice::setKey(const QByteArray &key, const QByteArray &value) {
    std::lock_guard lock(m_mutex);
    m_keys[key] = value;
}

QByteArray LanDevice::key(const QByteArray &key) const {
    std::lock_guard lock(m_mutex);
    return m_keys.value(key);
}

QMap<QByteArray, QByteArray> LanDevice::keys() const {
    std::lock_guard lock(m_mutex);
    return m_keys;
}

void LanDevice::setUnanswered(const QSet<QByteArray> &keys) {
    std::lock_guard lock(m_mutex);
    m_unanswered = keys;
}

void LanDevice::setDiscoveryAnswered(bool answered) {
    std::lock_guard lock(m_mutex);
    m_discovery = answered;
}

void LanDevice::setDuplicateAnswer(bool on) {
    std::lock_guard lock(m_mutex);
    m_duplicate = on;
}

void LanDevice::setStrayDatagram(bool on) {
    std::lock_guard lock(m_mutex);
    m_stray = on;
}

void LanDevice::setNoSecondText(bool on) {
    std::lock_guard lock(m_mutex);
    m_noSecond = on;
}

void LanDevice::setAnswerDelayMs(int ms) {
    std::lock_guard lock(m_mutex);
    m_delayMs = ms;
}

void LanDevice::setLateKeys(const QSet<QByteArray> &keys) {
    std::lock_guard lock(m_mutex);
    m_lateKeys = keys;
}

// An unparsable address leaves the present source as it is. A failed bind stores -1, after which
// answers leave from the main socket again.
void LanDevice::setAnswerSource(const QByteArray &address, uint16_t port) {
    in_addr a{};
    if (::inet_pton(AF_INET, address.constData(), &a) != 1)
        return;
    const int s = BoundSocket(ntohl(a.s_addr), port);
    std::lock_guard lock(m_mutex);
    if (m_answerSocket >= 0)
        ::close(m_answerSocket);
    m_answerSocket = s;
}

// The given character ends the answer to the IP command; without a value the command is recorded
// but gets no answer.
void LanDevice::setIpCommandAnswer(std::optional<char> last) {
    std::lock_guard lock(m_mutex);
    m_ipAnswer = last;
}

QList<QByteArray> LanDevice::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

QList<QByteArray> LanDevice::commands() const {
    std::lock_guard lock(m_mutex);
    QList<QByteArray> out;
    const QByteArray prefix = m_id.mac + " 6 ";
    for (const QByteArray &d : m_received)
        if (d.startsWith(prefix))
            out << d.mid(prefix.size());
    return out;
}

QList<QByteArray> LanDevice::transcript() const {
    std::lock_guard lock(m_mutex);
    return m_transcript;
}

// The IP command has two spaces on both sides of the 5, whereas the answer to it has single ones.
int LanDevice::ipCommands() const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const QByteArray &d : m_received)
        n += d.startsWith(m_id.mac + "  5  ") ? 1 : 0;
    return n;
}

void LanDevice::clearRecord() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_transcript.clear();
}

// Finds the longest known key that begins `text` and ends at a space or at the end of the text.
// Keys may contain spaces themselves: with "UDP" and "UDP Pass" known, "UDP Pass abc" yields "UDP
// Pass". The result is empty when no key fits. The caller holds m_mutex.
QByteArray LanDevice::matchKey(const QByteArray &text) const {
    QByteArray best;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        const QByteArray &k = it.key();
        if (text.startsWith(k) && (text.size() == k.size() || text.at(k.size()) == ' ') && k.size() > best.size())
            best = k;
    }
    return best;
}

// Runs on the loop's thread with m_mutex held, after m_arrival has been set for this datagram.
void LanDevice::handle(const QByteArray &datagram, uint32_t ip, uint16_t port) {
    m_received << datagram;
    const auto now = m_arrival;
    // `answer`: to a query or the IP command, which the knobs make late or
    // send from elsewhere; `delayed`: this one does come late.
    auto queue = [&](const QByteArray &bytes, bool answer, bool delayed = true) {
        // An answer that is not delayed is due at its arrival time and so overtakes delayed ones
        // queued before it. The sending socket is chosen here, not when the answer leaves.
        const auto due = answer && delayed ? now + std::chrono::milliseconds(m_delayMs) : now;
        m_pending << Pending{bytes, ip, port, due, answer && m_answerSocket >= 0 ? m_answerSocket : m_socket};
    };
    if (handleUpdate(datagram, ip, port))
        return;
    if (datagram == "0 1 A") {
        if (!m_discovery)
            return;
        // Entries with the same due time leave in the order they were queued, so the stray
        // datagram precedes the real answer.
        if (m_stray)
            queue("hello", false);
        // The answer is one datagram holding two texts: the network settings and name, then a NUL,
        // then version, flag and MAC closed by another NUL. Without the second text the first NUL
        // is missing too.
        QByteArray answer = m_id.kind + ' ' + (m_id.dhcp ? "1" : "0") + ' ' + m_id.ip + ' ' + m_id.mask + ' ' +
                            m_id.gateway + ' ' + m_id.name;
        if (!m_noSecond)
            answer += '\0' + QByteArray("1 ") + m_id.versionField + ' ' + (m_id.flag ? "1" : "0") + " 0 0 " + m_id.mac +
                      '\0';
        // Discovery answers are queued as non-answers: the configured delay and the alternative
        // source do not apply to them.
        queue(answer, false);
        if (m_duplicate)
            queue(answer, false);
        return;
    }
    const QByteArray query = m_id.mac + " 6 ";
    const QByteArray ipCommand = m_id.mac + "  5  ";
    // An empty set means that every key is late, not that none is.
    auto lateKey = [&](const QByteArray &k) { return m_lateKeys.isEmpty() || m_lateKeys.contains(k); };
    if (datagram.startsWith(query)) {
        const QByteArray command = datagram.mid(query.size());
        m_transcript << command;
        if (command.startsWith("R ")) {
            // A key that was never set is still answered, with nothing behind the prefix.
            const QByteArray k = command.mid(2);
            if (!m_unanswered.contains(k))
                queue(query + m_keys.value(k), true, lateKey(k));
        } else if (command.startsWith("W ")) {
            // The text does not mark where the key ends, so a known key decides: with "Name"
            // known, "Name My Device" stores "My Device". For an unknown key the last space
            // separates key and value, so "Net Name abc" stores "abc" under "Net Name". Without a
            // space the whole text becomes the key, with an empty value.
            const QByteArray rest = command.mid(2);
            QByteArray k = matchKey(rest);
            if (k.isEmpty())
                k = rest.left(rest.lastIndexOf(' ') < 0 ? rest.size() : rest.lastIndexOf(' '));
            m_keys[k] = rest.mid(k.size() + 1);
            // The value is already stored at this point: an unanswered write still takes effect,
            // and only its confirmation is withheld.
            if (!m_unanswered.contains(k))
                queue(query + "OK", true, lateKey(k));
        }
    } else if (datagram.startsWith(ipCommand)) {
        m_transcript << datagram;
        // This command carries no key, so it is delayed only while no particular late keys are
        // named.
        if (m_ipAnswer)
            queue(m_id.mac + " 5 " + *m_ipAnswer, true, m_lateKeys.isEmpty());
    }
}

// Called with m_mutex held. The transcript line is added at sending time, so a delayed answer
// appears after commands that came in meanwhile. Discovery and update answers carry neither prefix
// and are not transcribed.
void LanDevice::sendNow(const Pending &p) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(p.port);
    to.sin_addr.s_addr = htonl(p.ip);
    const int s = p.socket;
    for (const QByteArray &prefix : {m_id.mac + " 6 ", m_id.mac + " 5 "})
        if (p.bytes.startsWith(prefix))
            m_transcript << "-> " + p.bytes.mid(prefix.size());
    ::sendto(s, p.bytes.constData(), size_t(p.bytes.size()), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
}

void LanDevice::loop() {
#ifdef __linux__
    // An answer due in 10 ms leaves then, not a timer slack later.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
    char buffer[65536];
    while (!m_stop) {
        std::vector<pollfd> fds;
        // Nothing wakes the poll when m_stop or a socket changes, so this cap bounds how long such
        // a change goes unnoticed.
        auto wait = std::chrono::nanoseconds(std::chrono::milliseconds(2));
        {
            // The descriptor list is rebuilt in every round because setters and faults can add
            // sockets. The lock is released before waiting so that other threads can get in.
            std::lock_guard lock(m_mutex);
            fds.push_back({m_socket, POLLIN, 0});
            if (m_answerSocket >= 0)
                fds.push_back({m_answerSocket, POLLIN, 0});
            for (const int s : std::as_const(m_sources))
                fds.push_back({s, POLLIN, 0});
            const auto now = std::chrono::steady_clock::now();
            // An overdue entry gives zero, not a negative wait, which ppoll would reject.
            for (const Pending &p : std::as_const(m_pending))
                wait = std::min(wait, std::max(std::chrono::nanoseconds(0), p.due - now));
        }
        // The last stretch before an answer is due is waited out awake: a
        // thread woken from its sleep comes late by the scheduler's latency.
        if (wait < kAwakeWait) {
            const auto until = std::chrono::steady_clock::now() + wait;
            while (std::chrono::steady_clock::now() < until) {
            }
            // The time has been spent already, so ppoll only collects what has arrived meanwhile.
            wait = std::chrono::nanoseconds(0);
        }
        const timespec ts{time_t(wait.count() / 1000000000), long(wait.count() % 1000000000)};
        ::ppoll(fds.data(), nfds_t(fds.size()), &ts, nullptr);
        for (const pollfd &fd : fds) {
            if (!(fd.revents & POLLIN))
                continue;
            // Drains the socket until recvfrom fails. An empty datagram returns 0 and is handled
            // like any other.
            for (;;) {
                sockaddr_in from{};
                socklen_t len = sizeof from;
                const ssize_t n = ::recvfrom(fd.fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &len);
                if (n < 0)
                    break;
                std::lock_guard lock(m_mutex);
                // The kernel keeps the stamp of the last datagram read from the socket, so it has
                // to be fetched before the next recvfrom.
                m_arrival = arrivalOf(fd.fd);
                handle(QByteArray(buffer, n), ntohl(from.sin_addr.s_addr), ntohs(from.sin_port));
            }
        }
        std::lock_guard lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        // After a removal the next entry moves to index i, so i advances only past entries that
        // stay.
        for (qsizetype i = 0; i < m_pending.size();) {
            if (m_pending.at(i).due <= now) {
                sendNow(m_pending.at(i));
                m_pending.removeAt(i);
            } else {
                ++i;
            }
        }
    }
}

// ---- the firmware update ------------------------------------------------------

void LanDevice::setFault(const QByteArray &command, const LanAnswerFault &fault) {
    // Faults are looked up by the bare command word: INFO, ENDAPP, CLEARAPP, CHECKSUM or RUN.
    // Program packets use setPacketFault() instead.
    std::lock_guard lock(m_mutex);
    m_faults[command] = fault;
}

void LanDevice::setEndAppForm(EndAppForm form) {
    std::lock_guard lock(m_mutex);
    m_endAppForm = form;
}

void LanDevice::setClearAppResult(uint32_t result) {
    std::lock_guard lock(m_mutex);
    m_clearAppResult = result;
}

// The range counts arriving packets, repeats included, not addresses: first 3 and count 2 hit
// arrivals 3 and 4. Where ranges overlap, the one added last wins.
void LanDevice::setPacketFault(int first, int count, const LanPacketFault &fault) {
    std::lock_guard lock(m_mutex);
    m_packetFaults << std::make_tuple(first, count, fault);
}

void LanDevice::setPacketDelayMs(int ms) {
    std::lock_guard lock(m_mutex);
    m_packetDelayMs = ms;
}

void LanDevice::setExpectedImage(const QList<std::pair<uint32_t, QByteArray>> &image) {
    std::lock_guard lock(m_mutex);
    m_expected = image;
}

void LanDevice::setMemory(const QMap<uint32_t, QByteArray> &packets) {
    std::lock_guard lock(m_mutex);
    m_memory = packets;
}

QMap<uint32_t, QByteArray> LanDevice::memory() const {
    std::lock_guard lock(m_mutex);
    return m_memory;
}

namespace {
// The bytes of `packets` in [address, address + length), 0xFF elsewhere.
QByteArray Overlay(const QMap<uint32_t, QByteArray> &packets, uint32_t address, int length) {
    QByteArray out(length, char(0xFF));
    // Computed in 64 bits so that a range reaching the top of the 32-bit address space does not
    // wrap to zero.
    const uint64_t end = uint64_t(address) + uint64_t(length);
    for (auto it = packets.cbegin(); it != packets.cend(); ++it) {
        // Only the overlap is copied. For a 512-byte packet at 0x100 and a request for 512 bytes
        // at 0x200, that is 0x200 to 0x2FF, and the remainder stays 0xFF. Without overlap `from`
        // is not below `to` and nothing is copied.
        const uint64_t from = std::max<uint64_t>(it.key(), address);
        const uint64_t to = std::min<uint64_t>(uint64_t(it.key()) + uint64_t(it.value().size()), end);
        for (uint64_t a = from; a < to; ++a)
            out[qsizetype(a - address)] = it.value().at(qsizetype(a - it.key()));
    }
    return out;
}

// Goes from the last byte to the first, so 00 02 00 00 gives 0x200. Four bytes must be present
// from `at` on.
uint32_t LittleEndian32(const QByteArray &b, int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(b.at(at + i));
    return v;
}

QByteArray LittleEndianBytes(uint32_t v) {
    QByteArray out;
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char(uint8_t(v >> shift)));
    return out;
}
} // namespace

QByteArray LanDevice::memoryAt(uint32_t address, int length) const {
    std::lock_guard lock(m_mutex);
    return Overlay(m_memory, address, length);
}

bool LanDevice::applicationEnded() const {
    std::lock_guard lock(m_mutex);
    return m_ended;
}

int LanDevice::erases() const {
    std::lock_guard lock(m_mutex);
    return m_erases;
}

// Takes no lock, as it is called from handleUpdate() with m_mutex held. Bytes that were never
// written compare as 0xFF, and with no expected image set the result is false.
bool LanDevice::holdsExpectedImage() const {
    if (m_expected.isEmpty())
        return false;
    for (const auto &[address, bytes] : m_expected)
        if (Overlay(m_memory, address, int(bytes.size())) != bytes)
            return false;
    return true;
}

// Opens each source once and keeps it until the destructor, so the loop polls it as well. If the
// address or the bind fails, the main socket serves instead and nothing is cached, so the next
// call tries again.
int LanDevice::sourceSocket(const QByteArray &address, uint16_t port) {
    const auto key = std::make_pair(address, port);
    if (const auto it = m_sources.constFind(key); it != m_sources.cend())
        return it.value();
    in_addr a{};
    if (::inet_pton(AF_INET, address.constData(), &a) != 1)
        return m_socket;
    const int s = BoundSocket(ntohl(a.s_addr), port);
    if (s < 0)
        return m_socket;
    m_sources.insert(key, s);
    return s;
}

void LanDevice::answerUpdate(const QList<QByteArray> &answers, const LanAnswerFault &fault, int extraDelayMs,
                             uint32_t ip, uint16_t port) {
    if (fault.silent)
        return;
    // A source named by the fault takes precedence over the general answer source, which takes
    // precedence over the main socket.
    const int socket = !fault.fromAddress.isEmpty()  ? sourceSocket(fault.fromAddress, fault.fromPort)
                       : m_answerSocket >= 0          ? m_answerSocket
                                                      : m_socket;
    // Both delays add up and count from arrival: 20 ms from the fault and 5 ms extra make the
    // answer due after 25 ms.
    const auto due = m_arrival + std::chrono::milliseconds(fault.delayMs + extraDelayMs);
    for (const QByteArray &answer : answers) {
        const QByteArray bytes = fault.replaceWith.isEmpty() ? answer : fault.replaceWith;
        m_pending << Pending{bytes, ip, port, due, socket};
        if (fault.twice)
            m_pending << Pending{bytes, ip, port, due, socket};
    }
}

// Returns true for every datagram that starts with "0 9 ", including unknown commands and silenced
// answers, so that handle() does not interpret it further.
bool LanDevice::handleUpdate(const QByteArray &datagram, uint32_t ip, uint16_t port) {
    if (!datagram.startsWith("0 9 "))
        return false;
    const QByteArray command = datagram.mid(4);
    const QByteArray password = m_keys.value("UDP Pass");
    const QList<QByteArray> words = command.split(' ');
    if (command == "INFO") {
        // Type and variant are two upper-case hex digits each, the version is decimal. Type 10,
        // variant 3 and version 57 give "APP:0A03 57 7 3"; a negative variant is written as "--".
        const QByteArray variant = m_id.hardwareVariant < 0
                                       ? QByteArray("--")
                                       : QByteArray::number(m_id.hardwareVariant, 16).toUpper().rightJustified(2, '0');
        const QByteArray answer = "APP:" + QByteArray::number(m_id.deviceType, 16).toUpper().rightJustified(2, '0') +
                                  variant + ' ' + QByteArray::number(m_id.firmwareVersion) + " 7 3";
        answerUpdate({answer}, m_faults.value("INFO"), 0, ip, port);
    } else if (words.value(0) == "ENDAPP" && words.size() == 3) {
        QList<QByteArray> answers;
        if (words.at(1) != password) {
            answers = {"WRONG PASSWORD"};
        } else {
            // Set as soon as the password matches, whichever form of answer follows, even a
            // failing one.
            m_ended = true;
            switch (m_endAppForm) {
            case EndAppForm::OkEnded: answers = {"OK ENDED"}; break;
            case EndAppForm::OkThenEndOk: answers = {"OK", "END OK"}; break;
            case EndAppForm::OkThenOther: answers = {"OK", "END FAILED"}; break;
            case EndAppForm::OkOnly: answers = {"OK"}; break;
            }
        }
        answerUpdate(answers, m_faults.value("ENDAPP"), 0, ip, port);
    } else if (words.value(0) == "CLEARAPP" && words.size() == 2) {
        QByteArray answer = "WRONG PASSWORD";
        if (words.at(1) == password) {
            // The result itself is the answer, in decimal. Only 0 erases the memory and counts as
            // an erase.
            answer = QByteArray::number(m_clearAppResult);
            if (m_clearAppResult == 0) {
                m_memory.clear();
                ++m_erases;
            }
        }
        answerUpdate({answer}, m_faults.value("CLEARAPP"), 0, ip, port);
    } else if (command.startsWith(QByteArray("PRG\0", 4)) && datagram.size() == 524) {
        // The 524 bytes are "0 9 ", "PRG" with its NUL, a 4-byte address and 512 bytes of data.
        // The arrival is counted before any fault applies, so silenced packets advance the number
        // too.
        const int arrival = m_packetsArrived++;
        LanPacketFault fault;
        for (const auto &[first, count, f] : std::as_const(m_packetFaults))
            if (arrival >= first && arrival - first < count)
                fault = f;
        const uint32_t address = LittleEndian32(datagram, 8);
        // Leaves before the data is stored: a silent packet behaves as if it had been lost on the
        // way.
        if (fault.silent)
            return true;
        if (fault.status == 0)
            m_memory.insert(address, datagram.mid(12));
        // A wrong echo names the address 512 bytes further on, while the data has been stored
        // under the right one.
        QByteArray answer = "ERG " + LittleEndianBytes(fault.wrongEcho ? address + 512 : address) +
                            LittleEndianBytes(fault.status);
        // Eight bytes leave "ERG " and the address; the status is cut off.
        if (fault.cutShort)
            answer.truncate(8);
        answerUpdate({answer}, fault, m_packetDelayMs, ip, port);
    } else if (command == "CHECKSUM") {
        answerUpdate({holdsExpectedImage() ? "CHECKSUM OK" : "CHECKSUM ERROR"}, m_faults.value("CHECKSUM"), 0, ip, port);
    } else if (command == "RUN") {
        answerUpdate({"RUN OK"}, m_faults.value("RUN"), 0, ip, port);
    }
    return true;
}

} // namespace sim
