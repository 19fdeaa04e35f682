#pragma once
// The clock every test runs on. Time stands still while anybody has work:
// the program (events posted, a line readable, a timer due), a simulated
// device (its thread busy, bytes written to it not yet read). When all of
// them wait, it jumps to the earliest moment one of them has something due:
// a Qt timer, the end of a wait of the program, a byte of the simulator's
// paced line. So a 20 s time-out costs no real time, and an answer that comes
// in time on the line comes in time however slow the machine is.
//
// It is three pieces: the program clock's driver (platform::ClockDriver), the
// simulator's clock source (sim::ClockSource), and an event dispatcher for the
// main thread that runs Qt's timers on this time and tells when the program
// waits. support/testclock_install.cpp, linked into every test, installs them
// before main() makes the application.
#include "platform/clock.h"
#include "sim/clocksource.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <poll.h>
#include <vector>

namespace testclock {

class Dispatcher;

class Clock final : public platform::ClockDriver, public sim::ClockSource {
public:
    // An arbitrary origin well away from 0 and from the 32-bit wrap.
    static constexpr double kOrigin = 1000000.0;

    // platform::ClockDriver
    double Now() override { return m_now.load(); }
    void Step(double until) override;
    bool Pause(double until, const std::function<bool()> &done) override;
    void Set(double now) override;

    // sim::ClockSource
    double now() override { return m_now.load(); }
    void attach(sim::ClockParticipant *p) override;
    void detach(sim::ClockParticipant *p) override;
    void waiting() override;
    bool block(double ms, const std::function<bool()> &done) override;

    // The main thread's dispatcher, waiting: lets time pass to the earliest
    // of `timer`, the program's open waits and the devices' next steps, if
    // every device is quiet and `programQuiet` still holds once they are.
    // False when somebody still has work (or nothing is due at all).
    bool AdvanceForProgram(std::optional<double> timer, const std::function<bool()> &programQuiet);
    void setDispatcher(Dispatcher *d);

private:
    bool advanceLocked(std::optional<double> candidate, bool withWaits, const std::function<bool()> &stillQuiet);

    std::mutex m_mutex;
    std::condition_variable m_waited;
    std::atomic<double> m_now{kOrigin};
    std::vector<sim::ClockParticipant *> m_parts;
    std::vector<double> m_waits; // the ends of the program's open waits, innermost last
    Dispatcher *m_dispatcher = nullptr;
};

// The main thread's event dispatcher: posted and window-system events,
// socket notifiers by poll(), and timers on the test clock.
class Dispatcher final : public QAbstractEventDispatcher {
public:
    explicit Dispatcher(Clock &clock);
    ~Dispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier *notifier) override;
    void unregisterSocketNotifier(QSocketNotifier *notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject *object) override;
    QList<TimerInfo> registeredTimers(QObject *object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

    // Wakes a blocked wait without an event (a device now waits too).
    void nudge();

    // Window-system events (offscreen, xcb) where the test links the GUI.
    using WindowSystemEvents = bool (*)(QEventLoop::ProcessEventsFlags);
    static void setWindowSystemEvents(WindowSystemEvents f);

private:
    struct Timer {
        int id;
        qint64 interval;
        Qt::TimerType type;
        QObject *object;
        double due;
    };
    std::vector<pollfd> notifierFds() const;
    bool activateNotifiers(int realTimeoutMs);
    bool fireDueTimers();
    std::optional<double> nextTimer() const;

    Clock &m_clock;
    std::vector<Timer> m_timers;
    std::vector<QSocketNotifier *> m_notifiers;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_posted{false};
    std::atomic<bool> m_interrupted{false};
};

// Installs the clock for the program, the simulator and the main thread.
// Call before the application object is made.
void Install();
Clock *Installed();

} // namespace testclock
