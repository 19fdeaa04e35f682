#pragma once
// The text exchanges with one network device over the link form's UDP
// component. While a session lives the component reads synchronously (its
// callback is off); when it ends, the component is as it was before, with
// nothing left waiting for the telegram link, and its callback is on.
#include "link/lan/lanprotocol.h"

#include <QHostAddress>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class TUDP;

namespace lan {

// What the component was like when a session began, put back when it ends.
class LanUdpGuard {
public:
    explicit LanUdpGuard(TUDP &udp);
    ~LanUdpGuard();
    LanUdpGuard(const LanUdpGuard &) = delete;
    LanUdpGuard &operator=(const LanUdpGuard &) = delete;

private:
    TUDP &m_udp;
    bool m_active;
    QString m_remoteHost;
    int m_remotePort;
    int m_receiveTimeout;
    QString m_broadcastAdress;
};

enum class IpCommandResult { Accepted, Refused, Silent };

// One datagram as it came, with its sender.
struct LanDatagram {
    QByteArray bytes;
    QHostAddress from;
    int port = 0;
};

class LanSession {
public:
    // Opens the guard on `udp`.
    explicit LanSession(TUDP &udp);
    // An answer still owed is waited for here, so that it cannot reach the
    // telegram link once the guard has put the callback back on.
    ~LanSession();
    LanSession(const LanSession &) = delete;
    LanSession &operator=(const LanSession &) = delete;

    TUDP &udp() { return m_udp; }

    // The device the queries are for: its MAC text and the address its
    // discovery answer came from. Answers from anywhere else are not its.
    void SetDevice(const QString &mac, const QString &address);
    void ClearDevice();
    QString mac() const { return m_mac; }

    // Discards every datagram that is waiting or arrives within 10 ms;
    // `seen` (when set) is shown each one first.
    void FlushUdp(const std::function<void(const LanDatagram &)> &seen = {});
    // The same for what is waiting now, without waiting for more.
    void TakeWaiting(const std::function<void(const LanDatagram &)> &seen);
    // Broadcasts the discovery and collects the answers until none comes
    // within 500 ms; the list is sorted by MAC.
    void SearchDevices(DeviceList &list);
    // MAC + " 6 " + command; the value of the device's answer, none when
    // no device is set or no answer of the device came in time. An answer
    // counts only for the query it answers: after one that went unanswered
    // the next waits until the line has been quiet for a whole answer wait.
    std::optional<QString> QueryDevice(const QString &command);
    // The IP command, up to five times until the device answers; with DHCP
    // off the answer may also come from the address being set. Each try
    // after an unanswered one waits for the line to be quiet as above.
    IpCommandResult SendIpCommand(bool dhcp, const QString &ip, const QString &mask, const QString &gateway);

    // ---- the firmware update's commands, each with a wait of its own
    // Sends `bytes` to port 8001: broadcast on every interface, or to the
    // component's remote host. False when nothing went out.
    bool SendCommand(const QByteArray &bytes, bool broadcast);
    // The next datagram (up to `bytes` long) within `limitMs` from `since`;
    // none once that time is over, also for one seen only then (a slow
    // machine wakes late: it may be the late answer of a device that is
    // just that slow).
    std::optional<LanDatagram> ReceiveWithin(uint32_t since, uint32_t limitMs, int bytes);

private:
    // Broadcasts `command` and returns the next datagram of the device (from
    // `also` too, when set) within the answer time-out; others are skipped.
    std::optional<QByteArray> exchange(const QByteArray &command, int bytes, const QHostAddress &also = {});
    // What is waiting is discarded, and the answer still owed to an earlier
    // exchange too.
    void settleBeforeSend();
    void broadcast(const QByteArray &bytes);

    TUDP &m_udp;
    LanUdpGuard m_guard;
    QString m_mac;
    QHostAddress m_device;
    // An exchange went unanswered: its answer may still be on its way.
    bool m_answerOwed = false;
    uint32_t m_owedSince = 0; // since when
};

} // namespace lan
