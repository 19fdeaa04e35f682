#include "link/lan/lansession.h"

#include "link/udp.h"
#include "platform/clock.h"

#include <QByteArray>

namespace lan {

namespace {

// Reads and discards datagrams until none comes within the flush wait.
void DrainUdp(TUDP &udp) {
    udp.SetReceiveTimeout(kFlushTimeoutMs);
    char buffer[kDiscoveryAnswerBytes + 1];
    while (udp.ReceiveBuffer(buffer, int(sizeof buffer), nullptr) > 0) {
    }
}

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
    DrainUdp(m_udp);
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

void LanSession::SetDevice(const QString &mac, const QString &address) {
    m_mac = mac;
    m_device = QHostAddress(address);
}

void LanSession::ClearDevice() {
    m_mac.clear();
    m_device = QHostAddress();
}

void LanSession::FlushUdp() { DrainUdp(m_udp); }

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
    list.SortByMac();
}

std::optional<QByteArray> LanSession::receiveFromDevice(int bytes, const QHostAddress &also) {
    QByteArray buffer(bytes + 1, '\0');
    const uint32_t start = platform::TickCount();
    for (;;) {
        const uint32_t spent = platform::TicksSince(start);
        if (spent >= uint32_t(kAnswerTimeoutMs))
            return std::nullopt;
        m_udp.SetReceiveTimeout(int(uint32_t(kAnswerTimeoutMs) - spent));
        QString fromIp;
        int fromPort = 0;
        const int n = m_udp.ReceiveBuffer(buffer.data(), int(buffer.size()), &fromIp, &fromPort);
        if (n <= 0)
            return std::nullopt;
        // Another host, or the device's telegram port, is not the answer.
        const QHostAddress from(fromIp);
        if (fromPort == kLanCommandPort && !from.isNull() && (from == m_device || (!also.isNull() && from == also)))
            return buffer.left(n);
    }
}

std::optional<QString> LanSession::QueryDevice(const QString &command) {
    if (m_mac.isEmpty())
        return std::nullopt;
    // A late answer to the previous query would be taken for this one's.
    FlushUdp();
    broadcast(LanCommand::Query(m_mac, command));
    const std::optional<QByteArray> answer = receiveFromDevice(kQueryAnswerBytes);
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
        FlushUdp();
        broadcast(command);
        if (const std::optional<QByteArray> answer = receiveFromDevice(kQueryAnswerBytes, newAddress))
            return IpCommandAccepted(*answer) ? IpCommandResult::Accepted : IpCommandResult::Refused;
    }
    return IpCommandResult::Silent;
}

} // namespace lan
