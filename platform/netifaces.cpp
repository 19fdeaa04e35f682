#include "platform/netifaces.h"

#include <QNetworkInterface>

namespace platform {
namespace {

class QtNetworkInterfaceSource : public NetworkInterfaceSource {
public:
    QList<InterfaceAddress> addresses() const override {
        QList<InterfaceAddress> out;
        for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
            const auto flags = iface.flags();
            if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning))
                continue;
            for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
                if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                    continue;
                InterfaceAddress a;
                a.interfaceName = iface.name();
                a.ip = entry.ip();
                a.broadcast = entry.broadcast();
                a.prefixLength = entry.prefixLength();
                a.loopback = bool(flags & QNetworkInterface::IsLoopBack);
                a.canBroadcast = bool(flags & QNetworkInterface::CanBroadcast);
                out.append(a);
            }
        }
        return out;
    }
};

NetworkInterfaceSource *g_source = nullptr;

} // namespace

NetworkInterfaceSource &NetworkInterfaces() {
    static QtNetworkInterfaceSource real;
    return g_source ? *g_source : real;
}

void SetNetworkInterfaceSource(NetworkInterfaceSource *source) { g_source = source; }

FakeNetworkInterfaceSource::FakeNetworkInterfaceSource() { SetNetworkInterfaceSource(this); }

FakeNetworkInterfaceSource::~FakeNetworkInterfaceSource() {
    if (&NetworkInterfaces() == this)
        SetNetworkInterfaceSource(nullptr);
}

} // namespace platform
