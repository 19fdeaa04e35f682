#pragma once
// Program-wide millisecond clock. Every deadline and time stamp of the program
// comes from here, so that tests can run the clock faster than real time and
// the 10 s, 20 s and 50 s waits of the protocol cost milliseconds.
#include <cstdint>
#include <functional>

namespace platform {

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

} // namespace platform
