#pragma once
// The default SIM PIN of the alarm record: a setting of four digits
// ("SimPin"), stored protected like the passwords and built into nothing.
// A value written there in clear (how an installer sets it up) is read and
// stored protected at once.
#include <QByteArray>

class QSettings;

namespace logger {

// The four digits, or empty when the setting is missing or not four digits.
QByteArray LoadDefaultSimPin(QSettings &store);

} // namespace logger
