/*
 * Hands out the installed clock's time, or the system's local time while no clock is installed.
 */
#include "platform/pcclock.h"

namespace platform {
namespace {
std::function<QDateTime()> &clock() {
    static std::function<QDateTime()> c;
    return c;
}
} // namespace

QDateTime PcDateTime() { return clock() ? clock()() : QDateTime::currentDateTime(); }

void SetPcClock(std::function<QDateTime()> c) { clock() = std::move(c); }

} // namespace platform
