#pragma once
// What the download benchmarks share: their process, the download dialog on
// a link to a simulated device over a paced pseudo-terminal, and the floor
// of firmware downloads over a paced line: what the line and the
// devices must spend one after the other. The line time of every byte both
// ways (10 bits a byte), the 20 ms pause before each telegram sent, per
// download the 100 ms start timer and the 500 ms after the start of the
// application, the devices' own delays before each answer awaited, the
// limits of the interface commands that the protocol sends while the
// download dialog is shown, which keeps their acknowledgements from them
// (version polling off, the bus monitor on and off), so each wait runs out,
// and the 50 ms that the entry into a bootloader leaves after each pause of
// a master, each "QUIT" and a module's ready telegram. Version polling on is
// acknowledged at once before the dialog is shown; that the program
// switches it on only once the file has passed its checks, and so waits out
// its limit, is overhead, not floor.
#include "firmware/downform.h"
#include "link/com.h"
#include "link/interfacecommands.h"
#include "link/optionform.h"
#include "platform/clock.h"
#include "sim/ptydevice.h"

#include <QList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace bench {

inline double LineMs(double bytes, int baud = 9600) { return bytes * 10.0 * 1000.0 / baud; }

// The benchmarks' process: no screen, settings of their own, the program
// clock and the simulator `scale` times faster than real time (argument 1,
// default 1: real time).
struct Process {
    QTemporaryDir config;
    double scale = 1.0;
    Process(int argc, char **argv);
};

// The download dialog on the link to `personality` at 9600 baud, the bus
// monitor off; open() opens the link and lets the line settle.
struct DownloadLink {
    sim::PtyDevice dev;
    TOptionForm options;
    std::unique_ptr<TCom> com;
    TDownForm down;
    explicit DownloadLink(std::shared_ptr<sim::Personality> personality) {
        dev.setPersonality(std::move(personality));
        dev.setBaudPace(9600);
        options.Settings.Monitor = false;
        options.Settings.PortName = dev.slavePath();
        com = std::make_unique<TCom>(options);
        down.SetCom(com.get());
        com->router().setDownload(&down);
    }
    ~DownloadLink() { com->router().setDownload(nullptr); }
    bool open() {
        if (com->OpenLink() != 0) {
            std::fprintf(stderr, "no link to the simulator\n");
            return false;
        }
        platform::WaitFor(200);
        dev.clearRecord();
        return true;
    }
};

struct DownloadFloor {
    static constexpr double kSendPauseMs = 20;
    static constexpr double kStartTimerMs = 100;
    static constexpr double kAfterStartMs = 500;
    static constexpr double kEntryGapMs = 50;

    double lineMs = 0;
    int telegrams = 0;
    int downloads = 0;
    double deviceMs = 0;
    int commands = 0;
    double commandLimitsMs = 0;
    int entryGaps = 0;

    // From what `dev` received and sent: `downloads` downloads, `modules` of
    // them into bus modules, and the devices' own delays.
    static DownloadFloor Of(const sim::Device &dev, int downloads, int modules, double deviceMs) {
        DownloadFloor f;
        const QList<sim::Received> sent = dev.received();
        f.telegrams = int(sent.size());
        f.downloads = downloads;
        f.deviceMs = deviceMs;
        f.lineMs = LineMs(double(dev.receivedBytes().size() + dev.sentBytes()));
        f.entryGaps = modules;
        for (const sim::Received &t : sent) {
            const QByteArray p = t.payload();
            if (t.code() == 10 && p.size() == 1 &&
                InterfaceCommand(uint8_t(p[0])) != InterfaceCommand::StartVersionPolling) {
                f.commandLimitsMs += InterfaceCommandWait(InterfaceCommand(uint8_t(p[0])));
                ++f.commands;
            }
            if ((p.size() == 1 && uint8_t(p[0]) == 0xAC) || p == "QUIT")
                ++f.entryGaps;
        }
        return f;
    }
    double pausesMs() const { return kSendPauseMs * telegrams; }
    double startsMs() const { return (kStartTimerMs + kAfterStartMs) * downloads; }
    double gapsMs() const { return kEntryGapMs * entryGaps; }
    double totalMs() const { return lineMs + pausesMs() + startsMs() + deviceMs + commandLimitsMs + gapsMs(); }
    void print() const {
        std::printf("line %.0f ms + pauses %d x 20 ms + %d x (start 100 ms + after start 500 ms) + device %.0f ms"
                    " + %d commands %.0f ms + %d entry gaps %.0f ms = %.0f ms\n",
                    lineMs, telegrams, downloads, deviceMs, commands, commandLimitsMs, entryGaps, gapsMs(),
                    totalMs());
    }
};

inline Process::Process(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    platform::SetClockScale(scale);
    sim::setTimeScale(scale);
}

} // namespace bench
