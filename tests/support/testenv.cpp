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
