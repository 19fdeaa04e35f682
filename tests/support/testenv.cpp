#include "support/testenv.h"

#include "platform/numbers.h"

#include <QStandardPaths>

TestEnv::TestEnv() {
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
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
