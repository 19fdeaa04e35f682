#include "sim/landevice.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

EnterNetworkNamespace::EnterNetworkNamespace(const QByteArray &name) {
    m_home = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const QByteArray path = "/run/netns/" + name;
    const int target = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (m_home >= 0 && target >= 0 && !name.isEmpty())
        m_entered = ::setns(target, CLONE_NEWNET) == 0;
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

} // namespace

LanDevice::LanDevice(const LanIdentity &identity, uint16_t port) : m_id(identity) {
    m_socket = BoundSocket(INADDR_ANY, port);
    if (m_socket >= 0)
        m_thread = std::thread([this] { loop(); });
}

LanDevice::~LanDevice() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_answerSocket >= 0)
        ::close(m_answerSocket);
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

QByteArray LanDevice::matchKey(const QByteArray &text) const {
    QByteArray best;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        const QByteArray &k = it.key();
        if (text.startsWith(k) && (text.size() == k.size() || text.at(k.size()) == ' ') && k.size() > best.size())
            best = k;
    }
    return best;
}

void LanDevice::handle(const QByteArray &datagram, uint32_t ip, uint16_t port) {
    m_received << datagram;
    const auto now = std::chrono::steady_clock::now();
    // `answer`: to a query or the IP command, which the knobs make late or
    // send from elsewhere; `delayed`: this one does come late.
    auto queue = [&](const QByteArray &bytes, bool answer, bool delayed = true) {
        const auto due = answer && delayed ? now + std::chrono::milliseconds(m_delayMs) : now;
        m_pending << Pending{bytes, ip, port, due, answer && m_answerSocket >= 0};
    };
    if (datagram == "0 1 A") {
        if (!m_discovery)
            return;
        if (m_stray)
            queue("hello", false);
        QByteArray answer = m_id.kind + ' ' + (m_id.dhcp ? "1" : "0") + ' ' + m_id.ip + ' ' + m_id.mask + ' ' +
                            m_id.gateway + ' ' + m_id.name;
        if (!m_noSecond)
            answer += '\0' + QByteArray("1 ") + m_id.versionField + ' ' + (m_id.flag ? "1" : "0") + " 0 0 " + m_id.mac +
                      '\0';
        queue(answer, false);
        if (m_duplicate)
            queue(answer, false);
        return;
    }
    const QByteArray query = m_id.mac + " 6 ";
    const QByteArray ipCommand = m_id.mac + "  5  ";
    auto lateKey = [&](const QByteArray &k) { return m_lateKeys.isEmpty() || m_lateKeys.contains(k); };
    if (datagram.startsWith(query)) {
        const QByteArray command = datagram.mid(query.size());
        m_transcript << command;
        if (command.startsWith("R ")) {
            const QByteArray k = command.mid(2);
            if (!m_unanswered.contains(k))
                queue(query + m_keys.value(k), true, lateKey(k));
        } else if (command.startsWith("W ")) {
            const QByteArray rest = command.mid(2);
            QByteArray k = matchKey(rest);
            if (k.isEmpty())
                k = rest.left(rest.lastIndexOf(' ') < 0 ? rest.size() : rest.lastIndexOf(' '));
            m_keys[k] = rest.mid(k.size() + 1);
            if (!m_unanswered.contains(k))
                queue(query + "OK", true, lateKey(k));
        }
    } else if (datagram.startsWith(ipCommand)) {
        m_transcript << datagram;
        if (m_ipAnswer)
            queue(m_id.mac + " 5 " + *m_ipAnswer, true, m_lateKeys.isEmpty());
    }
}

void LanDevice::sendNow(const Pending &p) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(p.port);
    to.sin_addr.s_addr = htonl(p.ip);
    const int s = p.fromAnswerSource ? m_answerSocket : m_socket;
    for (const QByteArray &prefix : {m_id.mac + " 6 ", m_id.mac + " 5 "})
        if (p.bytes.startsWith(prefix))
            m_transcript << "-> " + p.bytes.mid(prefix.size());
    ::sendto(s, p.bytes.constData(), size_t(p.bytes.size()), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
}

void LanDevice::loop() {
    char buffer[65536];
    while (!m_stop) {
        pollfd fd{m_socket, POLLIN, 0};
        ::poll(&fd, 1, 2);
        for (;;) {
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = ::recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &len);
            if (n < 0)
                break;
            std::lock_guard lock(m_mutex);
            handle(QByteArray(buffer, n), ntohl(from.sin_addr.s_addr), ntohs(from.sin_port));
        }
        std::lock_guard lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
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

} // namespace sim
