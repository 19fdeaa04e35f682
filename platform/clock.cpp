#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <mutex>
#include <thread>

namespace platform {
namespace {

struct ClockState {
    std::mutex mutex;
    QElapsedTimer real;
    double scale = 1.0;
    // Clock value at the moment `real` was last restarted, in fractional ms.
    double base = 0.0;

    ClockState() {
        real.start();
        // Start at the machine's uptime-like value the way the system tick does;
        // any value works since only differences count.
        base = double(real.msecsSinceReference() % 0x100000000LL);
    }
    double nowLocked() const { return base + double(real.nsecsElapsed()) / 1e6 * scale; }
    void rebaseLocked(double value) {
        base = value;
        real.restart();
    }
};

ClockState &state() {
    static ClockState s;
    return s;
}

} // namespace

uint32_t TickCount() {
    auto &s = state();
    std::lock_guard lock(s.mutex);
    return uint32_t(uint64_t(s.nowLocked()) & 0xFFFFFFFFu);
}

void Sleep(uint32_t ms) {
    double scale = ClockScale();
    auto us = std::chrono::microseconds(int64_t(double(ms) * 1000.0 / scale));
    if (us.count() > 0)
        std::this_thread::sleep_for(us);
}

void SetClockScale(double scale) {
    if (scale <= 0)
        scale = 1.0;
    auto &s = state();
    std::lock_guard lock(s.mutex);
    s.rebaseLocked(s.nowLocked());
    s.scale = scale;
}

double ClockScale() {
    auto &s = state();
    std::lock_guard lock(s.mutex);
    return s.scale;
}

void AdvanceClock(uint32_t ms) {
    auto &s = state();
    std::lock_guard lock(s.mutex);
    s.rebaseLocked(s.nowLocked() + ms);
}

void SetTickCount(uint32_t now) {
    auto &s = state();
    std::lock_guard lock(s.mutex);
    s.rebaseLocked(double(now));
}

int RealInterval(int clockMs) {
    double real = double(clockMs) / ClockScale();
    return real < 1.0 ? 1 : int(real);
}

void WaitStep() {
    Sleep(1);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitWhile(const bool &flag, uint32_t limitMs) {
    const uint32_t start = TickCount();
    while (flag && TicksSince(start) <= limitMs)
        WaitStep();
    return !flag;
}

bool WaitUntil(const std::function<bool()> &done, uint32_t limitMs) {
    const uint32_t start = TickCount();
    while (!done()) {
        if (TicksSince(start) > limitMs)
            return false;
        WaitStep();
    }
    return true;
}

void WaitFor(uint32_t ms) {
    const uint32_t start = TickCount();
    while (TicksSince(start) < ms)
        WaitStep();
}

} // namespace platform
