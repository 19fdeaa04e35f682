#pragma once
// Protected storage of passwords for the current user. The stored form never
// holds the clear text. A stored value that is not in protected form is an
// old clear value: it is read as the password itself (and the caller writes
// it back protected at its next save).
#include <QString>

namespace platform {

QString ProtectText(const QString &clear);

// `wasClear` (optional) tells that `stored` was an old clear value.
QString UnprotectText(const QString &stored, bool *wasClear = nullptr);

// Where the per-user key lives off Windows (tests point it elsewhere through
// XDG_CONFIG_HOME, like the settings).
QString ProtectionKeyPath();

} // namespace platform
