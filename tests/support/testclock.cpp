/*
 * Keeps one simulated time and runs Qt's main-thread event loop on it. Dispatcher::processEvents()
 * first hands out whatever is ready; when nothing is, it offers its earliest timer to the clock,
 * which jumps only if each attached participant is quiet. Waits that cannot use the dispatcher go
 * through Pause(), which tries the same jump itself and otherwise sleeps on a condition variable.
 * The mutex guards the participants, the open waits and the dispatcher pointer; the time itself is
 * atomic, so reading it needs no lock. A pipe watched by poll() lets other threads end the
 * dispatcher's sleep.
 */
#include "support/testclock.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace testclock {

namespace {
// How long a wait blocks before it looks again whether everybody waits. A
// device says so when it starts to wait, so this is only a safety net; it
// costs real time only, never clock time.
constexpr int kRecheckRealMs = 5;

// Constant initialisation, so a function registered by another file's static initialiser is not
// overwritten later.
Dispatcher::WindowSystemEvents g_windowSystemEvents = nullptr;
} // namespace

// ---- clock -------------------------------------------------------------------

void Clock::Step(double until) {
    // On the dispatcher's own thread a step is one round of the event loop, so it may return
    // before `until` when some event ends the round. Elsewhere it blocks until the time is
    // reached.
    Dispatcher *d = nullptr;
    {
        std::lock_guard lock(m_mutex);
        d = m_dispatcher;
    }
    if (!d || !QCoreApplication::instance() || QThread::currentThread() != d->thread()) {
        Pause(until, [] { return false; });
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // Recorded so that AdvanceForProgram() counts the end of this wait among the moments to
        // jump to, even with no timer running.
        m_waits.push_back(until);
    }
    // Called without the lock: handlers may come back into Step(), and the jump itself takes the
    // same non-recursive mutex.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    std::lock_guard lock(m_mutex);
    // Waits nest (a handler that waits inside a wait), so the last one is ours.
    const auto it = std::find(m_waits.rbegin(), m_waits.rend(), until);
    // Turns the reverse iterator into a forward one for the same element: with waits {5, 9, 5} and
    // `until` 5, the entry at index 2 goes.
    if (it != m_waits.rend())
        m_waits.erase(std::next(it).base());
}

bool Clock::Pause(double until, const std::function<bool()> &done) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // `done` may look into a device, which must never wait for this lock.
        lock.unlock();
        const bool held = done();
        lock.lock();
        if (held)
            return true;
        // Asked after `done`, so a condition met exactly at the end still counts as met.
        if (m_now.load() >= until)
            return false;
        // A jump may stop short of `until` at a participant's earlier step, so the loop then asks
        // `done` again at once. The program's open waits are left out here.
        if (!advanceLocked(until, false, {}))
            m_waited.wait_for(lock, std::chrono::milliseconds(kRecheckRealMs));
    }
}

void Clock::Set(double now) { m_now = now; }

void Clock::attach(sim::ClockParticipant *p) {
    std::lock_guard lock(m_mutex);
    m_parts.push_back(p);
}

void Clock::detach(sim::ClockParticipant *p) {
    {
        std::lock_guard lock(m_mutex);
        // advanceLocked() uses the pointers under this same lock, so once it is released no jump
        // still holds `p`.
        m_parts.erase(std::remove(m_parts.begin(), m_parts.end(), p), m_parts.end());
    }
    // The one that left may have been what held time back, so the waiters look again. The lock
    // must be free here, as waiting() takes it.
    waiting();
}

void Clock::waiting() {
    Dispatcher *d = nullptr;
    {
        std::lock_guard lock(m_mutex);
        d = m_dispatcher;
    }
    m_waited.notify_all();
    if (d)
        d->nudge();
}

bool Clock::block(double ms, const std::function<bool()> &done) { return Pause(Now() + ms, done); }

bool Clock::AdvanceForProgram(std::optional<double> timer, const std::function<bool()> &programQuiet) {
    std::lock_guard lock(m_mutex);
    return advanceLocked(timer, true, programQuiet);
}

void Clock::setDispatcher(Dispatcher *d) {
    std::lock_guard lock(m_mutex);
    m_dispatcher = d;
}

bool Clock::advanceLocked(std::optional<double> candidate, bool withWaits,
                          const std::function<bool()> &stillQuiet) {
    // The caller holds m_mutex, also during quiet(), `stillQuiet` and due(), so none of these may
    // call a clock method that locks. Example: at 1000000 with a timer at 1000050, a wait to
    // 1000030 and a device step at 1000002, time goes to 1000002 and only that device gets due().
    const double now = m_now.load();
    std::optional<double> to = candidate;
    auto consider = [&](std::optional<double> t) {
        if (t && (!to || *t < *to))
            to = t;
    };
    // A wait already over is skipped; an outer one whose handler still waits inside would
    // otherwise pin the time at `now`.
    if (withWaits)
        for (double w : m_waits)
            if (w > now)
                consider(w);
    std::vector<std::optional<double>> next(m_parts.size());
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (!m_parts[i]->quiet(next[i]))
            return false;
        consider(next[i]);
    }
    // A device that went quiet may have written to the program just before:
    // the program's lines are looked at again once no device can write.
    if (stillQuiet && !stillQuiet())
        return false;
    if (!to)
        return false;
    // An overdue moment counts as now, so a jump never turns time back.
    const double at = std::max(now, *to);
    // Set before the due() calls, so a participant that reads the clock there sees the new time.
    m_now = at;
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (next[i] && *next[i] <= at)
            m_parts[i]->due();
    return true;
}

// ---- dispatcher --------------------------------------------------------------

Dispatcher::Dispatcher(Clock &clock) : m_clock(clock) {
    // Both ends are non-blocking: nudge() must not stall on a full pipe, and the draining read
    // must end when the pipe is empty.
    if (::pipe(m_wake) == 0)
        for (int fd : m_wake) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    m_clock.setDispatcher(this);
}

Dispatcher::~Dispatcher() {
    m_clock.setDispatcher(nullptr);
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

void Dispatcher::setWindowSystemEvents(WindowSystemEvents f) { g_windowSystemEvents = f; }

void Dispatcher::nudge() {
    const char b = 1;
    if (m_wake[1] >= 0 && ::write(m_wake[1], &b, 1) < 0) {
        // Full: a wake-up is pending anyway.
    }
}

void Dispatcher::wakeUp() {
    // Set before the nudge, so the woken loop finds the flag.
    m_posted = true;
    nudge();
}

void Dispatcher::interrupt() {
    m_interrupted = true;
    nudge();
}

void Dispatcher::registerSocketNotifier(QSocketNotifier *notifier) { m_notifiers.push_back(notifier); }

void Dispatcher::unregisterSocketNotifier(QSocketNotifier *notifier) {
    m_notifiers.erase(std::remove(m_notifiers.begin(), m_notifiers.end(), notifier), m_notifiers.end());
}

void Dispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object) {
    m_timers.push_back({timerId, interval, timerType, object, m_clock.Now() + double(interval)});
}

bool Dispatcher::unregisterTimer(int timerId) {
    const auto it = std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer &t) { return t.id == timerId; });
    if (it == m_timers.end())
        return false;
    m_timers.erase(it);
    return true;
}

bool Dispatcher::unregisterTimers(QObject *object) {
    const auto from = std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer &t) { return t.object == object; });
    const bool any = from != m_timers.end();
    m_timers.erase(from, m_timers.end());
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> Dispatcher::registeredTimers(QObject *object) const {
    QList<TimerInfo> out;
    for (const Timer &t : m_timers)
        if (t.object == object)
            out.append(TimerInfo(t.id, int(t.interval), t.type));
    return out;
}

int Dispatcher::remainingTime(int timerId) {
    // Rounded up, so 0.4 ms left gives 1 and not 0 before the timer is due. Overdue gives 0, an
    // unknown id -1.
    for (const Timer &t : m_timers)
        if (t.id == timerId)
            return std::max(0, int(std::ceil(t.due - m_clock.Now())));
    return -1;
}

std::optional<double> Dispatcher::nextTimer() const {
    std::optional<double> next;
    for (const Timer &t : m_timers)
        if (!next || t.due < *next)
            next = t.due;
    return next;
}

bool Dispatcher::fireDueTimers() {
    // Read once: a timer that falls due while handlers run waits for the next call.
    const double now = m_clock.Now();
    std::vector<std::pair<double, int>> due;
    for (const Timer &t : m_timers)
        if (t.due <= now)
            due.emplace_back(t.due, t.id);
    // Earliest first; timers due at the same moment keep their order of registration.
    std::stable_sort(due.begin(), due.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    bool fired = false;
    for (const auto &[at, id] : due) {
        (void)at;
        // A handler may stop or start timers, or run a loop of its own.
        const auto it = std::find_if(m_timers.begin(), m_timers.end(), [id = id](const Timer &t) { return t.id == id; });
        // Gone, or already fired or restarted by an earlier handler.
        if (it == m_timers.end() || it->due > now)
            continue;
        // A timer of interval 0 that stays on polls: in real time some time
        // passes between its turns, so here a tick does.
        it->due = now + double(std::max<qint64>(1, it->interval));
        // Copied out because the handler may change m_timers and invalidate `it`.
        QObject *object = it->object;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
        fired = true;
    }
    return fired;
}

std::vector<pollfd> Dispatcher::notifierFds() const {
    std::vector<pollfd> fds;
    // One place more for the wake pipe, which activateNotifiers() appends. The order matches
    // m_notifiers, as results are matched by index.
    fds.reserve(m_notifiers.size() + 1);
    for (QSocketNotifier *n : m_notifiers) {
        short events = 0;
        switch (n->type()) {
        case QSocketNotifier::Read: events = POLLIN; break;
        case QSocketNotifier::Write: events = POLLOUT; break;
        case QSocketNotifier::Exception: events = POLLPRI; break;
        }
        fds.push_back({int(n->socket()), events, 0});
    }
    return fds;
}

bool Dispatcher::activateNotifiers(int realTimeoutMs) {
    const std::vector<QSocketNotifier *> notifiers = m_notifiers;
    std::vector<pollfd> fds = notifierFds();
    // A look without waiting leaves the pipe alone, so a pending wake-up still ends the next
    // blocking poll.
    if (realTimeoutMs != 0)
        fds.push_back({m_wake[0], POLLIN, 0});
    const int ready = ::poll(fds.data(), nfds_t(fds.size()), realTimeoutMs);
    if (ready <= 0)
        return false;
    if (realTimeoutMs != 0 && fds.back().revents) {
        char sink[64];
        while (::read(m_wake[0], sink, sizeof sink) > 0) {
        }
    }
    bool did = false;
    for (size_t i = 0; i < notifiers.size(); ++i) {
        const short r = fds[i].revents;
        if (!r || (r & POLLNVAL))
            continue;
        QSocketNotifier *n = notifiers[i];
        if (std::find(m_notifiers.begin(), m_notifiers.end(), n) == m_notifiers.end())
            continue; // gone while an earlier one was handled
        // Hang-up and error count as readable and writable, so the handler runs and meets the
        // condition in its own read or write.
        const bool hit = n->type() == QSocketNotifier::Read        ? (r & (POLLIN | POLLHUP | POLLERR))
                         : n->type() == QSocketNotifier::Write     ? (r & (POLLOUT | POLLHUP | POLLERR))
                                                                   : (r & POLLPRI);
        if (!hit)
            continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(n, &event);
        did = true;
    }
    return did;
}

bool Dispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    m_interrupted = false;
    emit awake();
    // Cleared before sending, so an event posted by a handler sets it again and keeps this round
    // from blocking.
    m_posted = false;
    QCoreApplication::sendPostedEvents();
    bool did = false;
    if (g_windowSystemEvents && g_windowSystemEvents(flags))
        did = true;
    if (!(flags & QEventLoop::ExcludeSocketNotifiers) && activateNotifiers(0))
        did = true;
    if (fireDueTimers())
        did = true;
    if (did || m_posted || m_interrupted || !(flags & QEventLoop::WaitForMoreEvents))
        return did || m_posted;

    emit aboutToBlock();
    const auto programQuiet = [this] {
        std::vector<pollfd> fds = notifierFds();
        // Nothing ready, or no notifiers at all, counts as quiet.
        if (::poll(fds.data(), nfds_t(fds.size()), 0) <= 0)
            return true;
        // A closed descriptor is passed over as in activateNotifiers(); otherwise it would stop
        // time for good.
        for (const pollfd &p : fds)
            if (p.revents & ~POLLNVAL)
                return false;
        return true;
    };
    // Real time, since the test clock stands still in just this case.
    const auto since = std::chrono::steady_clock::now();
    bool told = false;
    for (;;) {
        // Returns even if no timer fired: the jump may have reached the end of a wait or a
        // device's step, which the caller has to see.
        if (m_clock.AdvanceForProgram(nextTimer(), programQuiet)) {
            fireDueTimers();
            return true;
        }
        // A bare nudge ends the sleep but returns false, so the loop tries the jump again.
        if (activateNotifiers(kRecheckRealMs) || m_posted || m_interrupted)
            return true;
        // Nothing due anywhere and nobody working: only the test's own
        // time-out (ctest's) ends this. Say so rather than hang in silence.
        if (!told && std::chrono::steady_clock::now() - since > std::chrono::seconds(30)) {
            told = true;
            qWarning("test clock: the program waits with no timer, no wait of its own and no device due");
        }
    }
}

// ---- installation ------------------------------------------------------------

namespace {
Clock *g_installed = nullptr;
}

void Install() {
    if (g_installed)
        return;
    static Clock clock;
    g_installed = &clock;
    platform::SetClockDriver(&clock);
    sim::setClockSource(&clock);
    // Has to be set by the time the application object is made, or Qt creates a dispatcher of its
    // own.
    QCoreApplication::setEventDispatcher(new Dispatcher(clock));
}

Clock *Installed() { return g_installed; }

} // namespace testclock
