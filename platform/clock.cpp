#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <cmath>
#include <chrono>
#include <mutex>
#include <thread>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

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

std::atomic<ClockDriver *> g_driver{nullptr};


} // namespace

void SetClockDriver(ClockDriver *driver) { g_driver = driver; }

uint32_t TickCount() {
    if (ClockDriver *d = g_driver)
        return uint32_t(uint64_t(d->Now()) & 0xFFFFFFFFu);
    auto &s = state();
    std::lock_guard lock(s.mutex);
    return uint32_t(uint64_t(s.nowLocked()) & 0xFFFFFFFFu);
}

void Sleep(uint32_t ms) {
    if (ClockDriver *d = g_driver) {
        d->Pause(d->Now() + ms, [] { return false; });
        return;
    }
#if defined(__linux__)
    // A wait step is 1 ms: the default timer slack of 50 us would lengthen
    // every step of every wait loop by a twentieth.
    static thread_local const bool precise = ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0) == 0;
    (void)precise;
#endif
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
    if (g_driver)
        return 1.0; // the driver's time is the clock's, whatever a test asks for
    auto &s = state();
    std::lock_guard lock(s.mutex);
    return s.scale;
}

void AdvanceClock(uint32_t ms) {
    if (ClockDriver *d = g_driver) {
        d->Set(d->Now() + ms);
        return;
    }
    auto &s = state();
    std::lock_guard lock(s.mutex);
    s.rebaseLocked(s.nowLocked() + ms);
}

void SetTickCount(uint32_t now) {
    if (ClockDriver *d = g_driver) {
        d->Set(double(now));
        return;
    }
    auto &s = state();
    std::lock_guard lock(s.mutex);
    s.rebaseLocked(double(now));
}

int RealInterval(int clockMs) {
    if (g_driver)
        return clockMs < 1 ? 1 : clockMs;
    double real = double(clockMs) / ClockScale();
    return real < 1.0 ? 1 : int(real);
}

void WaitStep() {
    if (ClockDriver *d = g_driver) {
        d->Step(std::floor(d->Now()) + 1);
        return;
    }
    Sleep(1);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
// One step of a wait that ends `ms` after `start` at the latest: on a test
// clock time may jump to that end, not just one tick.
void StepToward(uint32_t start, uint32_t ms) {
    if (ClockDriver *d = g_driver)
        d->Step(std::floor(d->Now()) - double(TicksSince(start)) + double(ms));
    else
        WaitStep();
}
} // namespace

bool WaitWhile(const bool &flag, uint32_t limitMs) {
    const uint32_t start = TickCount();
    while (flag && TicksSince(start) <= limitMs)
        StepToward(start, limitMs + 1);
    return !flag;
}

bool WaitUntil(const std::function<bool()> &done, uint32_t limitMs) {
    const uint32_t start = TickCount();
    while (!done()) {
        if (TicksSince(start) > limitMs)
            return false;
        StepToward(start, limitMs + 1);
    }
    return true;
}

void WaitFor(uint32_t ms) {
    const uint32_t start = TickCount();
    while (TicksSince(start) < ms)
        StepToward(start, ms);
}

bool WaitBlocking(const std::function<bool()> &done, const std::function<bool(int)> &realWait, uint32_t limitMs) {
    if (done())
        return true;
    if (ClockDriver *d = g_driver)
        return d->Pause(d->Now() + limitMs + 1, done);
    return realWait(RealInterval(int(limitMs))) || done();
}

} // namespace platform
