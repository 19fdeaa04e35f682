#pragma once
// The floor of a run of transfer jobs against a simulated controller on a
// paced line: what the exchange cannot avoid one after the other. The line
// time of every byte both ways (10 bits a byte), the 20 ms pause before
// each telegram sent, the start timer of each job, the interface commands'
// waits that run to their limit (version polling is switched on and off
// from inside the shown transfer dialog, which takes the acknowledgements
// itself, so both waits run out) and the simulated controller's own delay
// before each answer. The floor counts the few bytes that cross during
// those waits twice, so it is a little high.
#include "sim/controllers.h"
#include "sim/ptydevice.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

struct LineFloor {
    int telegrams = 0, commands = 0, jobs = 0;
    qint64 bytes = 0;
    double lineMs = 0, pausesMs = 0, timersMs = 0, commandsMs = 0, delaysMs = 0;
    double floorMs() const { return lineMs + pausesMs + timersMs + commandsMs + delaysMs; }
};

// What `dev` and `model` saw of the run since their records were cleared
// (`sentBefore`: the bytes the line had sent by then).
inline LineFloor FloorOf(const sim::Device &dev, const sim::ControllerModel &model, qint64 sentBefore, int baud,
                         double timerMs, double answerDelayMs) {
    constexpr double kCommandLimitMs = 300;
    constexpr double kPauseMs = 20;
    LineFloor f;
    const QList<sim::Received> sent = dev.received();
    f.telegrams = int(sent.size());
    for (const sim::Received &t : sent)
        f.commands += t.code() == 10 && t.payload().size() == 1; // each in a wait of its own
    f.bytes = dev.receivedBytes().size() + dev.sentBytes() - sentBefore;
    const int requests = int(model.requests().size());
    f.jobs = requests + 1; // the blocks and bits, and finding the controller
    f.lineMs = double(f.bytes) * 10.0 * 1000.0 / baud;
    f.pausesMs = kPauseMs * f.telegrams;
    f.timersMs = timerMs * f.jobs;
    f.commandsMs = kCommandLimitMs * f.commands;
    f.delaysMs = answerDelayMs * requests;
    return f;
}

// Runs `run` on a line whose records start empty, prints the figures
// under `what` and returns wall / floor.
inline double MeasureRun(const char *what, sim::Device &dev, sim::ControllerModel &model, int baud, double timerMs,
                         double answerDelayMs, const std::function<void()> &run) {
    dev.waitUntilSent(5000);
    dev.clearRecord();
    model.clearRequests();
    const qint64 sentBefore = dev.sentBytes();
    QElapsedTimer wall;
    wall.start();
    run();
    const double wallMs = double(wall.elapsed());
    const LineFloor f = FloorOf(dev, model, sentBefore, baud, timerMs, answerDelayMs);
    std::printf("%s: %d telegrams, %lld bytes, %d jobs, %d interface commands\n", what, f.telegrams,
                static_cast<long long>(f.bytes), f.jobs, f.commands);
    std::printf("  floor %.0f ms = line %.0f + pauses %.0f + start timers %.0f + command waits %.0f + answer delays "
                "%.0f\n",
                f.floorMs(), f.lineMs, f.pausesMs, f.timersMs, f.commandsMs, f.delaysMs);
    std::printf("  wall %.0f ms; wall / floor %.3f\n", wallMs, wallMs / f.floorMs());
    return wallMs / f.floorMs();
}

// A run of `jobs` transfer jobs of a device whose answers come at once: its
// floor is the line time of every byte both ways, the 20 ms pause before
// each telegram sent, the 100 ms start timer of each job and `heldMs` of
// the pauses the run prescribes besides. Prints the figures under `what`
// and returns wall / floor.
inline double MeasureJobs(const char *what, const sim::Device &dev, int jobs, double heldMs,
                          const std::function<void()> &run) {
    constexpr double kPauseMs = 20, kTimerMs = 100;
    const qint64 bytesBefore = dev.receivedBytes().size() + dev.sentBytes();
    const int telegramsBefore = dev.receivedCount();
    QElapsedTimer wall;
    wall.start();
    run();
    const double wallMs = double(wall.elapsed());
    const int telegrams = dev.receivedCount() - telegramsBefore;
    const double lineMs = double(dev.receivedBytes().size() + dev.sentBytes() - bytesBefore) * 10.0 * 1000.0 / 9600.0;
    const double floorMs = lineMs + kPauseMs * telegrams + kTimerMs * jobs + heldMs;
    std::printf("%s: %d telegrams; floor %.0f ms = line %.0f + pauses %.0f + start timers %.0f + held %.0f\n", what,
                telegrams, floorMs, lineMs, kPauseMs * telegrams, kTimerMs * jobs, heldMs);
    std::printf("%s: wall %.0f ms; wall / floor %.3f\n", what, wallMs, wallMs / floorMs);
    return wallMs / floorMs;
}
