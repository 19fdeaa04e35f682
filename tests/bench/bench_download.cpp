// A 128 KiB image into a simulated Kelvo Comfort over a pseudo-terminal at
// the pace of 9600 baud both ways. Prints the wall time against the floor,
// what the line and the devices must spend one after the other: the line
// time of every byte both ways (10 bits a byte), the 20 ms pause before
// each telegram sent, the 100 ms start timer, the 500 ms after the start of
// the application, the device's own delay before each answer awaited (the
// interface's first version answer, the start answer, every bootloader
// answer), and the limits of the interface commands that the protocol sends
// while the dialog is shown, which keeps their acknowledgements from them
// (version polling off, the keep-alive's bus monitor), so each wait runs
// out. Version polling goes on before the dialog is shown, where its
// acknowledgement ends the wait at once; that the program switches it on
// only once the file has passed its checks, and so waits out its limit, is
// overhead, not floor.
// Goal: wall / floor no more than 1.10. Nothing is asserted.
//
// bench_download [scale]: the program clock and the simulator run `scale`
// times faster than real time (1: real time, about three minutes).
#include "firmware/downform.h"
#include "link/com.h"
#include "link/interfacecommands.h"
#include "platform/clock.h"
#include "sim/bootloader.h"
#include "sim/ptydevice.h"
#include "support/firmwarefiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    platform::SetClockScale(scale);
    sim::setTimeScale(scale);

    sim::BootloaderBus::Config c;
    c.target = 12;
    c.variant = 0x05;
    auto bus = std::make_shared<sim::BootloaderBus>(c);
    sim::PtyDevice dev;
    dev.setPersonality(bus);
    dev.setBaudPace(9600);

    TOptionForm options;
    options.Settings.Monitor = false;
    options.Settings.PortName = dev.slavePath();
    TCom com(options);
    TDownForm down;
    down.SetCom(&com);
    com.router().setDownload(&down);
    if (com.OpenLink() != 0) {
        std::fprintf(stderr, "no link to the simulator\n");
        return 1;
    }
    QTemporaryDir files;
    const QByteArray image = testfirmware::Pattern(0x20000, 1);
    const QString path = testfirmware::WriteFile(files.path(), testfirmware::HexFile(0, image));
    platform::WaitFor(200);
    dev.clearRecord();

    const uint32_t begin = platform::TickCount();
    const int result = down.StartDownload(path, 12);
    const double wallMs = double(platform::TicksSince(begin));

    const QList<sim::Received> sent = dev.received();
    const int telegrams = int(sent.size());
    double commandLimits = 0;
    int commands = 0;
    for (int i = 0; i < sent.size(); ++i) {
        const sim::Received &t = sent[i];
        // Version polling on (before the dialog, and again after it has
        // closed) is acknowledged at once.
        if (t.code() == 10 && t.payload().size() == 1 &&
            InterfaceCommand(uint8_t(t.payload()[0])) != InterfaceCommand::StartVersionPolling) {
            commandLimits += InterfaceCommandWait(InterfaceCommand(uint8_t(t.payload()[0])));
            ++commands;
        }
    }
    const double deviceMs = bus->pollSpacingMs + bus->answerDelaysMs();
    dev.waitUntilSent(2000);
    const qint64 bytes = dev.receivedBytes().size() + dev.sentBytes();
    const double lineMs = double(bytes) * 10.0 * 1000.0 / 9600.0;
    const double floorMs = lineMs + 20.0 * telegrams + 100.0 + 500.0 + deviceMs + commandLimits;
    const bool same = bus->memory().left(0x20000) == image;
    std::printf("download result %d, memory %s, %d blocks, %d telegrams, %lld bytes both ways\n", result,
                same ? "equal" : "DIFFERENT", bus->blocks(), telegrams, static_cast<long long>(bytes));
    std::printf("line %.0f ms + pauses %d ms + start 100 ms + after start 500 ms + device %.0f ms + %d commands %.0f ms"
                " = floor %.0f ms\n",
                lineMs, 20 * telegrams, deviceMs, commands, commandLimits, floorMs);
    std::printf("wall %.0f ms (program clock, scale %.1f)  wall / floor = %.3f (goal <= 1.10)\n", wallMs, scale,
                wallMs / floorMs);
    return result == 0 && same ? 0 : 1;
}
