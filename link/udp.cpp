#include "link/udp.h"

#include "link/catalogue.h"
#include "platform/clock.h"
#include "platform/netifaces.h"
#include "platform/text.h"

#include <QHostInfo>
#include <QMetaObject>
#include <QUdpSocket>
#include <algorithm>
#include <cstring>

#ifdef Q_OS_WIN
#include <winsock2.h>
#ifdef _MSC_VER
#pragma comment(lib, "ws2_32")
#endif
#else
#include <sys/socket.h>
#endif

namespace {

constexpr int kFirstPrimaryPort = 1024;
constexpr int kPrimaryPortAttempts = 101;

// Qt has no socket option for the broadcast permission (and turns it on for
// every UDP socket), so it is set on the descriptor itself.
bool SetBroadcastPermission(QUdpSocket *socket, bool allowed) {
    const qintptr fd = socket->socketDescriptor();
    if (fd == -1)
        return false;
#ifdef Q_OS_WIN
    const BOOL value = allowed ? TRUE : FALSE;
    return ::setsockopt(SOCKET(fd), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char *>(&value),
                        int(sizeof value)) == 0;
#else
    const int value = allowed ? 1 : 0;
    return ::setsockopt(int(fd), SOL_SOCKET, SO_BROADCAST, &value, socklen_t(sizeof value)) == 0;
#endif
}

QString Dotted(const QHostAddress &address) {
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : address.toString();
}

// RemoteHost is a dotted address or a host name; only IPv4 destinations are
// usable since every socket is bound to an IPv4 interface address.
QHostAddress Resolve(const QString &host) {
    QHostAddress address;
    if (address.setAddress(host) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return address;
    if (host.trimmed().isEmpty())
        return {};
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError)
        return {};
    for (const QHostAddress &candidate : info.addresses())
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    return {};
}

} // namespace

// ---- receive pump -------------------------------------------------------------

TUDPThread::TUDPThread(TUDP *owner) : m_owner(owner) {}

void TUDPThread::watch(QUdpSocket *socket) {
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] { socketReady(socket); });
}

void TUDPThread::terminate() { m_running = false; }

// Any socket's notification starts a round over all of them, so datagrams are
// handed over in socket order however the notifications arrive.
void TUDPThread::socketReady(QUdpSocket *socket) {
    if (m_running)
        m_owner->pump(socket);
}

// ---- component ----------------------------------------------------------------

TUDP::TUDP(QObject *parent) : QObject(parent) {}

TUDP::~TUDP() {
    if (m_active) {
        m_active = false;
        try {
            CloseSocket();
        } catch (...) {
        }
    }
}

void TUDP::SetActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    // Active reads as set even when no socket could be made; the link then
    // simply carries nothing.
    try {
        if (active)
            CreateSockets();
        else
            CloseSocket();
    } catch (...) {
    }
}

void TUDP::SetCallback(bool callback) {
    m_callback = callback;
    if (!callback)
        return;
    m_receiveTimeout = 1;
    // Datagrams that came while the callers polled are still queued, and their
    // sockets will not signal them again: fetch them from the event loop.
    if (m_thread)
        QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
}

void TUDP::SetReceiveTimeout(int ms) {
    // Only the synchronous receive waits; in callback mode nothing may block.
    m_receiveTimeout = m_callback ? 1 : ms;
}

void TUDP::SetBroadcasting(bool b) {
    m_broadcasting = b;
    for (const auto &socket : m_sockets)
        SetBroadcastPermission(socket.get(), b);
}

void TUDP::SetLocalPort(int p) { m_localPort = std::clamp(p, 1024, 65535); }

bool TUDP::HasUsableSocket() const { return !m_sockets.empty(); }

bool TUDP::InLocalSubnet(const QHostAddress &address) const {
    return std::any_of(m_subnets.begin(), m_subnets.end(), [&](const auto &net) {
        return net.second >= 0 && address.isInSubnet(net.first, net.second);
    });
}

QList<QHostAddress> TUDP::SocketAddresses() const {
    QList<QHostAddress> out;
    for (const auto &socket : m_sockets)
        out.append(socket->localAddress());
    return out;
}

QList<quint16> TUDP::SocketPorts() const {
    QList<quint16> out;
    for (const auto &socket : m_sockets)
        out.append(socket->localPort());
    return out;
}

// One socket per interface address whose broadcast reaches BroadcastAdress,
// bound to that address: on Linux that is what makes even the limited
// broadcast 255.255.255.255 leave on that interface and no other.
void TUDP::CreateSockets() {
    ++m_generation;
    m_roundRobin = 0;

    // Kept bound for as long as the component is active; it carries nothing.
    m_primary = std::make_unique<QUdpSocket>();
    for (int port = kFirstPrimaryPort; port < kFirstPrimaryPort + kPrimaryPortAttempts; ++port)
        if (m_primary->bind(QHostAddress::AnyIPv4, quint16(port), QAbstractSocket::DontShareAddress))
            break;

    const QHostAddress everyBroadcast(QHostAddress::Broadcast);
    const QHostAddress target(m_broadcastAdress);
    const QHostAddress nic(m_broadcastNic);
    const bool anyInterface = target == everyBroadcast;
    const bool anyNic = nic == everyBroadcast;
    const QHostAddress loopbackHop(QHostAddress::LocalHost);

    for (const platform::InterfaceAddress &entry : platform::NetworkInterfaces().addresses()) {
        if (entry.ip.protocol() != QAbstractSocket::IPv4Protocol || entry.ip == loopbackHop)
            continue;
        const bool reaches = anyInterface ? (entry.canBroadcast || entry.loopback)
                                          : (!target.isNull() && entry.broadcast == target);
        if (!reaches || (!anyNic && entry.ip != nic))
            continue;
        const bool known = std::any_of(m_sockets.begin(), m_sockets.end(),
                                       [&](const auto &s) { return s->localAddress() == entry.ip; });
        if (known)
            continue;
        auto socket = std::make_unique<QUdpSocket>();
        if (!socket->bind(entry.ip, 0, QAbstractSocket::DontShareAddress))
            continue;
        if (!SetBroadcastPermission(socket.get(), true))
            continue;
        m_sockets.push_back(std::move(socket));
        m_subnets.emplace_back(entry.ip, entry.prefixLength);
    }

    // ThreadInterval has no part here: the sockets' notifiers wake the pump,
    // so there is no polling round to pause.
    m_thread = new TUDPThread(this);
    for (const auto &socket : m_sockets) {
        SetBroadcastPermission(socket.get(), m_broadcasting);
        m_thread->watch(socket.get());
    }
    if (m_callback)
        m_receiveTimeout = 1;
}

void TUDP::CloseSocket() {
    ++m_generation;
    if (m_thread) {
        m_thread->terminate();
        dispose(m_thread);
        m_thread = nullptr;
    }
    for (auto &socket : m_sockets) {
        socket->close();
        dispose(socket.release());
    }
    m_sockets.clear();
    m_subnets.clear();
    if (m_primary) {
        m_primary->close();
        dispose(m_primary.release());
    }
    m_roundRobin = 0;
}

void TUDP::dispose(QObject *object) {
    // A handler may close the component from inside a socket's readyRead.
    if (m_callouts > 0)
        object->deleteLater();
    else
        delete object;
}

// ---- sending ------------------------------------------------------------------

qint64 TUDP::sendOn(QUdpSocket *socket, const char *data, int count, const QHostAddress &to) {
    if (!data || count <= 0)
        return 0;
    return socket->writeDatagram(data, count, to, quint16(m_remotePort));
}

void TUDP::SetRemoteHost(const QString &h) {
    m_remoteHost = h;
    m_remoteAddress.reset();
}

QHostAddress TUDP::RemoteAddress() {
    if (!m_remoteAddress) {
        QHostAddress dotted;
        if (!dotted.setAddress(m_remoteHost) && !m_remoteHost.trimmed().isEmpty())
            ++m_hostLookups;
        m_remoteAddress = Resolve(m_remoteHost);
    }
    return *m_remoteAddress;
}

int TUDP::SendBuffer(const void *buffer, int size, int n) {
    const QHostAddress to = RemoteAddress();
    if (to.isNull())
        return 0;
    m_lastDestination = to;
    if (m_sockets.empty())
        return 0;
    const int count = std::min(size, n);
    const int total = int(m_sockets.size());
    // A socket bound to another interface would send with that interface's
    // address, to which a peer in this network may have no route back.
    int first = m_roundRobin;
    for (int i = 0; i < total; ++i) {
        const auto &[net, prefix] = m_subnets[size_t(i)];
        if (prefix >= 0 && to.isInSubnet(net, prefix)) {
            first = i;
            break;
        }
    }
    QUdpSocket *failed = nullptr;
    qint64 result = 0;
    for (int i = 0; i < total; ++i) {
        QUdpSocket *socket = m_sockets[size_t((first + i) % total)].get();
        result = sendOn(socket, static_cast<const char *>(buffer), count, to);
        if (result > 0)
            return int(result);
        failed = socket;
    }
    reportFailure(failed, result);
    return 0;
}

int TUDP::BroadcastBuffer(const void *buffer, int size, int n) {
    const QHostAddress to(m_broadcastAdress);
    m_lastDestination = to;
    const int count = std::min(size, n);
    const unsigned generation = m_generation;
    qint64 result = 0;
    for (size_t i = 0; i < m_sockets.size(); ++i) {
        QUdpSocket *socket = m_sockets[i].get();
        result = sendOn(socket, static_cast<const char *>(buffer), count, to);
        if (result <= 0) {
            reportFailure(socket, result);
            return 0;
        }
        if (generation != m_generation)
            break;
    }
    return int(result);
}

bool TUDP::Send(const QString &text) {
    const QByteArray bytes = platform::ToBytes(text);
    return SendBuffer(bytes.constData(), int(bytes.size()), int(bytes.size())) > 0;
}

int TUDP::Broadcast(const QString &text) {
    const QByteArray bytes = platform::ToBytes(text);
    const QHostAddress to(m_broadcastAdress);
    m_lastDestination = to;
    const unsigned generation = m_generation;
    qint64 result = 0;
    for (size_t i = 0; i < m_sockets.size(); ++i) {
        QUdpSocket *socket = m_sockets[i].get();
        result = sendOn(socket, bytes.constData(), int(bytes.size()), to);
        if (result <= 0) {
            reportFailure(socket, result);
            result = 0;
        }
        if (generation != m_generation)
            break;
    }
    return int(result);
}

// ---- receiving ----------------------------------------------------------------

int TUDP::ReceiveBuffer(void *buffer, int size, QString *fromIp, int *port) {
    if (m_callback || !buffer || size < 1 || m_sockets.empty())
        return 0;
    char *out = static_cast<char *>(buffer);
    const int total = int(m_sockets.size());
    const unsigned generation = m_generation;
    for (int i = 0; i < total; ++i) {
        const int index = (m_roundRobin + i) % total;
        QUdpSocket *socket = m_sockets[size_t(index)].get();
        // A time-out of 0 would mean "wait for ever" to a socket; here it is the shortest wait.
        const bool ready = platform::WaitBlocking([socket] { return socket->hasPendingDatagrams(); },
                                                  [socket](int ms) { return socket->waitForReadyRead(ms); },
                                                  uint32_t(std::max(0, m_receiveTimeout)));
        if (!ready) {
            reportError(socket);
        } else {
            QHostAddress from;
            quint16 fromPort = 0;
            const qint64 n = socket->readDatagram(out, size - 1, &from, &fromPort);
            if (n > 0) {
                out[n] = 0;
                m_roundRobin = index;
                if (fromIp)
                    *fromIp = Dotted(from);
                if (port)
                    *port = fromPort;
                return int(n);
            }
            out[0] = 0;
            reportFailure(socket, n);
        }
        if (generation != m_generation)
            return 0;
    }
    return 0;
}

int TUDP::ReceiveBuffer(void *buffer, int size, int *port) { return ReceiveBuffer(buffer, size, nullptr, port); }

int TUDP::ReadBuffer(void *buffer, int size, int n) const {
    if (!m_callback || !buffer)
        return 0;
    const int count = std::min({size, n, int(m_bufferLength), int(m_buffer.size())});
    if (count <= 0)
        return 0;
    std::memcpy(buffer, m_buffer.data(), size_t(count));
    return count;
}

bool TUDP::deliveryWanted() const {
    return m_callback && OnDataReceived && m_bufferLength != 0 && m_thread && m_thread->running();
}

void TUDP::pump(QUdpSocket *signalled) {
    // A handler that waits lets the event loop run; a datagram that arrives
    // meanwhile must not overwrite the buffer the handler may still read, so
    // the running round takes it instead.
    if (m_delivering)
        return;
    const unsigned generation = m_generation;
    bool progress = true;
    while (progress) {
        progress = false;
        for (size_t i = 0; i < m_sockets.size(); ++i) {
            if (!deliveryWanted())
                return;
            QUdpSocket *socket = m_sockets[i].get();
            // A socket signals a datagram only once it was read after its
            // last signal, even when the datagram was taken meanwhile (by
            // the catch-up after the callback came back on): it is read once
            // more, so that it signals the next one.
            const bool mustRead = socket == signalled;
            if (mustRead)
                signalled = nullptr;
            if (!socket->hasPendingDatagrams() && !mustRead)
                continue;
            if (deliver(socket))
                progress = true;
            if (generation != m_generation)
                return;
        }
    }
}

bool TUDP::deliver(QUdpSocket *socket) {
    if (m_buffer.size() != m_bufferLength)
        m_buffer.assign(m_bufferLength, 0);
    QHostAddress from;
    quint16 fromPort = 0;
    const qint64 n = socket->readDatagram(m_buffer.data(), qint64(m_bufferLength) - 1, &from, &fromPort);
    if (n < 0)
        return false;
    m_buffer[size_t(n)] = 0;
    m_lastCount = int(n);
    if (n == 0)
        return true;
    const DataReceivedHandler handler = OnDataReceived; // the handler may reassign it
    m_delivering = true;
    ++m_callouts;
    try {
        handler(this, int(n), Dotted(from), fromPort);
    } catch (...) {
    }
    --m_callouts;
    m_delivering = false;
    return true;
}

// ---- errors -------------------------------------------------------------------

void TUDP::reportError(QUdpSocket *socket) { report(socket->errorString()); }

void TUDP::reportNoBytes() {
    if (OnError)
        report(LoadText("_SKeineBytesEmpfangenGesendet"));
}

void TUDP::reportFailure(QUdpSocket *socket, qint64 result) {
    if (result < 0 && socket)
        reportError(socket);
    else
        reportNoBytes();
}

void TUDP::report(const QString &message) {
    if (!OnError)
        return;
    const ErrorHandler handler = OnError;
    ++m_callouts;
    try {
        handler(this, message);
    } catch (...) {
    }
    --m_callouts;
}
