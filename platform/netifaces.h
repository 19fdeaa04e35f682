#pragma once
// The IPv4 addresses of the local network interfaces, behind an interface so
// that tests choose which ones the UDP component sees.
#include <QHostAddress>
#include <QList>
#include <QString>

namespace platform {

struct InterfaceAddress {
    QString interfaceName;
    QHostAddress ip;
    QHostAddress broadcast; // directed broadcast of the interface's network
    int prefixLength = -1;  // of the interface's network; -1 unknown
    bool loopback = false;
    bool canBroadcast = false;
};

class NetworkInterfaceSource {
public:
    virtual ~NetworkInterfaceSource() = default;
    virtual QList<InterfaceAddress> addresses() const = 0;
};

NetworkInterfaceSource &NetworkInterfaces();
void SetNetworkInterfaceSource(NetworkInterfaceSource *source);

class FakeNetworkInterfaceSource : public NetworkInterfaceSource {
public:
    FakeNetworkInterfaceSource();
    ~FakeNetworkInterfaceSource() override;
    QList<InterfaceAddress> addresses() const override { return list; }
    QList<InterfaceAddress> list;
};

} // namespace platform
