#include "link/lan/lansession.h"

#include "link/udp.h"
#include "platform/clock.h"

#include <QByteArray>

namespace lan {

namespace {

// Reads and discards datagrams until none has come for `quietMs` since
// `quietSince`, showing each to `seen` when set. The component waits on its
// sockets one after the other, so a datagram may have come to one while it
// waited on another: the line counts as quiet only once a last look has
// found every socket empty.
void DrainUdp(TUDP &udp, int quietMs, uint32_t quietSince,
              const std::function<void(const LanDatagram &)> &seen = {}) {
    if (!udp.HasUsableSocket())
        return; // nothing can come, and nothing would wait
    char buffer[kDiscoveryAnswerBytes + 1];
    for (;;) {
        const uint32_t quiet = platform::TicksSince(quietSince);
        const bool over = quiet >= uint32_t(quietMs);
        udp.SetReceiveTimeout(over ? 1 : int(uint32_t(quietMs) - quiet));
        QString from;
        int port = 0;
        const int n = udp.ReceiveBuffer(buffer, int(sizeof buffer), &from, &port);
        if (n > 0) {
            quietSince = platform::TickCount();
            if (seen)
                seen(LanDatagram{QByteArray(buffer, n), QHostAddress(from), port});
        } else if (over) {
            return;
        }
    }
}

void DrainUdp(TUDP &udp, int quietMs) { DrainUdp(udp, quietMs, platform::TickCount()); }

// How long the component waits on one socket at a time when it has several.
constexpr int kSocketTurnMs = 1;

} // namespace

LanUdpGuard::LanUdpGuard(TUDP &udp)
    : m_udp(udp), m_active(udp.Active()), m_remoteHost(udp.RemoteHost()), m_remotePort(udp.RemotePort()),
      m_receiveTimeout(udp.ReceiveTimeout()), m_broadcastAdress(udp.BroadcastAdress()) {
    m_udp.SetCallback(false);
    m_udp.SetActive(true);
}

LanUdpGuard::~LanUdpGuard() {
    // An answer that came late must not reach the telegram link as a
    // telegram once the callback is on again.
    DrainUdp(m_udp, kFlushTimeoutMs);
    m_udp.SetReceiveTimeout(m_receiveTimeout);
    m_udp.SetBroadcastAdress(m_broadcastAdress);
    m_udp.SetRemoteHost(m_remoteHost);
    m_udp.SetRemotePort(m_remotePort);
    // A serial or modem link must not find the sockets open afterwards: it
    // would send every telegram over UDP as well.
    m_udp.SetActive(m_active);
    m_udp.SetCallback(true);
}

LanSession::LanSession(TUDP &udp) : m_udp(udp), m_guard(udp) {}

LanSession::~LanSession() {
    if (m_answerOwed)
        DrainUdp(m_udp, kAnswerTimeoutMs, m_owedSince);
}

void LanSession::SetDevice(const QString &mac, const QString &address) {
    m_mac = mac;
    m_device = QHostAddress(address);
}

void LanSession::ClearDevice() {
    m_mac.clear();
    m_device = QHostAddress();
}

void LanSession::FlushUdp(const std::function<void(const LanDatagram &)> &seen) {
    DrainUdp(m_udp, kFlushTimeoutMs, platform::TickCount(), seen);
}

void LanSession::TakeWaiting(const std::function<void(const LanDatagram &)> &seen) {
    DrainUdp(m_udp, 0, platform::TickCount(), seen);
}

bool LanSession::SendCommand(const QByteArray &bytes, bool broadcast) {
    m_udp.SetRemotePort(kLanCommandPort);
    const int n = int(bytes.size());
    return (broadcast ? m_udp.BroadcastBuffer(bytes.constData(), n, n) : m_udp.SendBuffer(bytes.constData(), n, n)) > 0;
}

std::optional<LanDatagram> LanSession::ReceiveWithin(uint32_t since, uint32_t limitMs, int bytes) {
    if (!m_udp.HasUsableSocket())
        return std::nullopt;
    // Waiting the whole time on the first socket would see an answer that
    // came to the second only after it.
    const bool oneSocket = m_udp.SocketPorts().size() == 1;
    QByteArray buffer(bytes + 1, '\0');
    for (;;) {
        const uint32_t spent = platform::TicksSince(since);
        if (spent >= limitMs)
            return std::nullopt;
        m_udp.SetReceiveTimeout(oneSocket ? int(limitMs - spent) : kSocketTurnMs);
        QString from;
        int port = 0;
        const int n = m_udp.ReceiveBuffer(buffer.data(), int(buffer.size()), &from, &port);
        if (n <= 0)
            continue;
        if (platform::TicksSince(since) > limitMs)
            return std::nullopt;
        return LanDatagram{buffer.left(n), QHostAddress(from), port};
    }
}

void LanSession::settleBeforeSend() {
    // A device that answers just after the wait would otherwise have each
    // answer taken for the next query's, which names no key to tell them apart.
    if (m_answerOwed)
        DrainUdp(m_udp, kAnswerTimeoutMs, m_owedSince);
    else
        FlushUdp();
    m_answerOwed = false;
}

void LanSession::broadcast(const QByteArray &bytes) {
    m_udp.SetRemotePort(kLanCommandPort);
    m_udp.BroadcastBuffer(bytes.constData(), int(bytes.size()), int(bytes.size()));
}

void LanSession::SearchDevices(DeviceList &list) {
    list.Clear();
    FlushUdp();
    m_udp.SetReceiveTimeout(kAnswerTimeoutMs);
    broadcast(LanCommand::Discovery());
    char buffer[kDiscoveryAnswerBytes + 1];
    for (;;) {
        QString from;
        const int n = m_udp.ReceiveBuffer(buffer, int(sizeof buffer), &from, nullptr);
        if (n <= 0)
            break;
        list.Take(QByteArray(buffer, n), from);
    }
    // It ended with the line quiet for an answer wait.
    m_answerOwed = false;
    list.SortByMac();
}

std::optional<QByteArray> LanSession::exchange(const QByteArray &command, int bytes, const QHostAddress &also) {
    settleBeforeSend();
    // The wait counts from before the send, so that an answer sent after
    // it can never have come within it.
    const uint32_t start = platform::TickCount();
    broadcast(command);
    QByteArray buffer(bytes + 1, '\0');
    for (;;) {
        const uint32_t spent = platform::TicksSince(start);
        if (spent >= uint32_t(kAnswerTimeoutMs))
            break;
        m_udp.SetReceiveTimeout(int(uint32_t(kAnswerTimeoutMs) - spent));
        QString fromIp;
        int fromPort = 0;
        const int n = m_udp.ReceiveBuffer(buffer.data(), int(buffer.size()), &fromIp, &fromPort);
        // Seen only once the wait was over (a busy machine wakes late): it
        // may be the late answer of a device that is just that slow.
        if (n <= 0 || platform::TicksSince(start) > uint32_t(kAnswerTimeoutMs))
            break;
        // Another host, or the device's telegram port, is not the answer.
        const QHostAddress from(fromIp);
        if (fromPort == kLanCommandPort && !from.isNull() && (from == m_device || (!also.isNull() && from == also)))
            return buffer.left(n);
    }
    m_answerOwed = true;
    m_owedSince = platform::TickCount();
    return std::nullopt;
}

std::optional<QString> LanSession::QueryDevice(const QString &command) {
    if (m_mac.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> answer = exchange(LanCommand::Query(m_mac, command), kQueryAnswerBytes);
    if (!answer)
        return std::nullopt;
    return AnswerValue(*answer);
}

IpCommandResult LanSession::SendIpCommand(bool dhcp, const QString &ip, const QString &mask, const QString &gateway) {
    if (m_mac.isEmpty())
        return IpCommandResult::Silent;
    const QByteArray command = LanCommand::IpCommand(m_mac, dhcp, ip, mask, gateway);
    const QHostAddress newAddress = dhcp ? QHostAddress() : QHostAddress(ip.trimmed());
    for (int attempt = 0; attempt < kIpCommandTries; ++attempt) {
        if (const std::optional<QByteArray> answer = exchange(command, kQueryAnswerBytes, newAddress))
            return IpCommandAccepted(*answer) ? IpCommandResult::Accepted : IpCommandResult::Refused;
    }
    return IpCommandResult::Silent;
}

} // namespace lan
