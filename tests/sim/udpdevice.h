#pragma once
// The network interface device on loopback: a UDP socket on 127.0.0.1 that
// answers the sender of each datagram with a datagram of a big-endian time
// stamp followed by the reply's telegrams. It never sends anywhere but to
// loopback addresses.
#include "sim/device.h"

namespace sim {

class UdpDevice : public Device {
public:
    // Port 0 takes a free one.
    explicit UdpDevice(uint16_t port = 0);
    ~UdpDevice() override;

    bool isOpen() const { return m_socket >= 0; }
    uint16_t port() const { return m_port; }
    // Answers only datagrams that carry these four bytes in front (as the
    // program sends its password: cut to four, zero-filled); none: any.
    void setPassword(const QByteArray &password);
    void acceptAnyPassword() { setRequiredPrefix(std::nullopt); }

protected:
    int ioFd() const override { return m_socket; }
    void readable() override;
    qsizetype transmit(const Outgoing &o) override;

private:
    int m_socket = -1;
    uint16_t m_port = 0;
};

} // namespace sim
