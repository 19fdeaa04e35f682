#pragma once
// Program-wide millisecond clock. Every deadline, time stamp and wait of the
// program comes from here, so that tests can put a clock of their own in its
// place: one that stands still while anybody has work and jumps to the next
// deadline when everybody waits, which makes the 10 s, 20 s and 50 s waits of
// the protocol cost nothing and the outcome independent of the machine's speed.
#include <cstdint>
#include <functional>

namespace platform {

// The clock of a test run. Qt's timers follow it only where the test also
// installs an event dispatcher that runs them on this clock's time.
class ClockDriver {
public:
    virtual ~ClockDriver() = default;
    // Clock milliseconds (fractions: a simulated line's byte ends between ticks).
    virtual double Now() = 0;
    // Processes what is pending; once there is nothing, lets time pass up to
    // `until` at the most (less when something happens before).
    virtual void Step(double until) = 0;
    // Lets time pass up to `until` or until `done` holds, without processing
    // messages: the program's peers go on, the program does not.
    virtual bool Pause(double until, const std::function<bool()> &done) = 0;
    // Places the clock (tests that move it by hand).
    virtual void Set(double now) = 0;
};

// nullptr: the real clock (scaled by SetClockScale).
void SetClockDriver(ClockDriver *driver);

// 32-bit millisecond tick count. It wraps after about 49 days: compare ticks
// only through differences (TicksSince), never with < or >.
uint32_t TickCount();

// Milliseconds from `start` to now, correct across the wrap.
inline uint32_t TicksSince(uint32_t start) { return TickCount() - start; }

// A plain pause of `ms` clock milliseconds; no messages are processed.
void Sleep(uint32_t ms);

// Real time runs `scale` times slower than the clock (1 = real time).
void SetClockScale(double scale);
double ClockScale();

// Tests: move the clock forward without waiting, or place it (for the wrap).
void AdvanceClock(uint32_t ms);
void SetTickCount(uint32_t now);

// Real milliseconds for a timer interval given in clock milliseconds.
int RealInterval(int clockMs);

// The step of every wait loop: sleep 1 ms, then process pending messages.
void WaitStep();

// The one form of every wait: WaitStep while `flag` is set and no more than
// `limitMs` have passed. Returns true when the flag cleared in time.
bool WaitWhile(const bool &flag, uint32_t limitMs);

// WaitStep until `done` holds or more than `limitMs` have passed; true when it held.
bool WaitUntil(const std::function<bool()> &done, uint32_t limitMs);

// WaitStep for `ms` without a flag (a pause that keeps the user interface alive).
void WaitFor(uint32_t ms);

// Blocks without processing messages until `done` holds or more than
// `limitMs` have passed; true when it held. `realWait(ms)` is the blocking
// wait of the real clock (a socket's own wait); a test clock lets the peers
// run instead and asks `done` after each of their steps.
bool WaitBlocking(const std::function<bool()> &done, const std::function<bool(int)> &realWait, uint32_t limitMs);

} // namespace platform
