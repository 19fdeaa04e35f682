#pragma once
// A clock the simulator can share with the program under test. Without one
// the simulator runs on real time (scaled by setTimeScale); with one, its time
// is the source's, and the source lets time pass only while every device
// waits with its line quiet, to the next moment one of them has something due.
#include <functional>
#include <optional>

namespace sim {

class ClockParticipant {
public:
    virtual ~ClockParticipant() = default;
    // True when the device waits with nothing to do and nothing readable on
    // its line; `next` is then the time of its next scheduled step (none:
    // nothing scheduled). Called from any thread.
    virtual bool quiet(std::optional<double> &next) = 0;
    // Time has come to `next` or beyond: the device is busy from this call
    // until it waits again.
    virtual void due() = 0;
};

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual double now() = 0;
    virtual void attach(ClockParticipant *p) = 0;
    virtual void detach(ClockParticipant *p) = 0;
    // A device is about to wait: the source may let time pass now.
    virtual void waiting() = 0;
    // Blocks the calling thread while time passes for the devices, until
    // `done` holds or `ms` have passed; true when it held.
    virtual bool block(double ms, const std::function<bool()> &done) = 0;
};

// nullptr: real time. Set it before the devices are made.
void setClockSource(ClockSource *source);

} // namespace sim
