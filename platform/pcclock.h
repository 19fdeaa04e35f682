#pragma once
// The PC's date and time of day, as "von PC" sets a controller's clock from
// it; a test puts a clock of its own in its place.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime PcDateTime();
// Empty: the system's clock again.
void SetPcClock(std::function<QDateTime()> clock);

} // namespace platform
