/*
 * Gives tests fixed surroundings: a private config folder, a decimal comma, a loopback interface,
 * and a check that broadcasts stay inside the test namespaces.
 */
#include "support/testenv.h"

#include "platform/numbers.h"

#include <QStandardPaths>

TestEnv::TestEnv() {
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    // In test mode QStandardPaths would ignore XDG_CONFIG_HOME and use its own test folder.
    QStandardPaths::setTestModeEnabled(false);
    platform::SetDecimalSeparator(QLatin1Char(','));
}

platform::InterfaceAddress LoopbackTestInterface(const QString &ip) {
    platform::InterfaceAddress a;
    a.interfaceName = QStringLiteral("lo");
    a.ip = QHostAddress(ip);
    a.broadcast = QHostAddress(QStringLiteral("127.0.0.1"));
    a.canBroadcast = true;
    return a;
}

LanTestNamespaces LanNamespaces() {
    LanTestNamespaces ns;
    ns.a = qgetenv("MV_LAN_NETNS_A");
    ns.b = qgetenv("MV_LAN_NETNS_B");
    if (ns.a.isEmpty() || ns.b.isEmpty()) {
        ns.outside = true;
        ns.problem = QStringLiteral("run through udp_netns.sh --lan: these tests broadcast and belong inside its namespaces");
        return ns;
    }
    for (const platform::InterfaceAddress &a : platform::NetworkInterfaces().addresses())
        if (!a.ip.isInSubnet(QHostAddress(QStringLiteral("127.0.0.0")), 8) &&
            !a.ip.isInSubnet(QHostAddress(QStringLiteral("10.231.0.0")), 16)) {
            ns.problem = QStringLiteral("foreign interface address %1: not inside the test namespace").arg(a.ip.toString());
            break;
        }
    return ns;
}
