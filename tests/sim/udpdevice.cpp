/*
 * Carries a Device over one non-blocking loopback UDP socket. The constructor starts the loop as
 * its last step; readable() then passes each datagram with its sender to input(), and transmit()
 * sends a stamped reply to the address it is given. Addresses are held in host byte order and
 * converted at the socket calls.
 */
#include "sim/udpdevice.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {
constexpr uint32_t kLoopbackNet = 0x7F000000u;
bool isLoopback(uint32_t ip) { return (ip & 0xFF000000u) == kLoopbackNet; }
} // namespace

UdpDevice::UdpDevice(uint16_t port) : Device(true) {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        ::close(s);
        return;
    }
    ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) | O_NONBLOCK);
    // Set only after bind and getsockname have succeeded, so isOpen() stays false after a failure.
    // For port 0, getsockname supplies the number the system picked.
    m_socket = s;
    m_port = ntohs(addr.sin_port);
    startLoop();
}

UdpDevice::~UdpDevice() {
    // The loop works on this descriptor, so it has to end before the close.
    stopLoop();
    if (m_socket >= 0)
        ::close(m_socket);
}

void UdpDevice::setPassword(const QByteArray &password) {
    QByteArray prefix = password.left(4);
    prefix.append(QByteArray(4 - prefix.size(), '\0'));
    setRequiredPrefix(prefix);
}

void UdpDevice::readable() {
    char buf[65536];
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(m_socket, buf, sizeof buf, 0, reinterpret_cast<sockaddr *>(&from), &len);
        // Zero is an empty datagram, not an end; only an error, such as EAGAIN on a drained queue,
        // leaves the loop.
        if (n < 0)
            return;
        input(QByteArray(buf, n), {ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)});
    }
}

qsizetype UdpDevice::transmit(const Outgoing &o) {
    if (!o.to.valid() || !isLoopback(o.to.ip))
        return -1;
    const uint32_t stamp = o.timestamp ? *o.timestamp : uint32_t(uint64_t(clockNow()) & 0xFFFFFFFFu);
    QByteArray datagram;
    datagram.reserve(o.bytes.size() + 4);
    for (int shift = 24; shift >= 0; shift -= 8)
        datagram.append(char(uint8_t(stamp >> shift)));
    datagram.append(o.bytes);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(o.to.port);
    to.sin_addr.s_addr = htonl(o.to.ip);
    const ssize_t n = ::sendto(m_socket, datagram.constData(), size_t(datagram.size()), 0,
                               reinterpret_cast<const sockaddr *>(&to), sizeof to);
    // The four stamp bytes are not counted. An empty reply gives 1, because 0 stands for a send
    // held up for a passing reason.
    if (n >= 0)
        return o.bytes.isEmpty() ? 1 : o.bytes.size();
    return (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS || errno == EINTR) ? 0 : -1;
}

} // namespace sim
