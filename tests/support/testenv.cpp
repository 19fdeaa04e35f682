#include "support/testenv.h"

#include "platform/clock.h"
#include "platform/numbers.h"

#include <QStandardPaths>

TestEnv::TestEnv(double clockScale) {
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(false);
    platform::SetClockScale(clockScale);
    platform::SetDecimalSeparator(QLatin1Char(','));
}

TestEnv::~TestEnv() { platform::SetClockScale(1.0); }

platform::InterfaceAddress LoopbackTestInterface(const QString &ip) {
    platform::InterfaceAddress a;
    a.interfaceName = QStringLiteral("lo");
    a.ip = QHostAddress(ip);
    a.broadcast = QHostAddress(QStringLiteral("127.0.0.1"));
    a.canBroadcast = true;
    return a;
}
