// A 128 KiB image into a simulated Kelvo Comfort over a pseudo-terminal at
// the pace of 9600 baud both ways. Prints the wall time against the floor
// of downloadbench.h; the device's own delays are the interface's first
// version answer, the start answer and every bootloader answer.
// Goal: wall / floor no more than 1.10. Nothing is asserted.
//
// bench_download [scale]: the program clock and the simulator run `scale`
// times faster than real time (1: real time, about three minutes).
#include "downloadbench.h"
#include "platform/clock.h"
#include "sim/bootloader.h"
#include "support/firmwarefiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv) {
    bench::Process process(argc, argv);
    QApplication app(argc, argv);
    const double scale = process.scale;

    sim::BootloaderBus::Config c;
    c.target = 12;
    c.variant = 0x05;
    auto bus = std::make_shared<sim::BootloaderBus>(c);
    bench::DownloadLink link(bus);
    QTemporaryDir files;
    const QByteArray image = testfirmware::Pattern(0x20000, 1);
    const QString path = testfirmware::WriteFile(files.path(), testfirmware::HexFile(0, image));
    if (!link.open())
        return 1;
    sim::PtyDevice &dev = link.dev;

    const uint32_t begin = platform::TickCount();
    const int result = link.down.StartDownload(path, 12);
    const double wallMs = double(platform::TicksSince(begin));

    dev.waitUntilSent(2000);
    const bench::DownloadFloor floor = bench::DownloadFloor::Of(dev, 1, 0, bus->pollSpacingMs + bus->answerDelaysMs());
    const bool same = bus->memory().left(0x20000) == image;
    std::printf("download result %d, memory %s, %d blocks, %d telegrams\n", result, same ? "equal" : "DIFFERENT",
                bus->blocks(), floor.telegrams);
    floor.print();
    std::printf("wall %.0f ms (program clock, scale %.1f)  wall / floor = %.3f (goal <= 1.10)\n", wallMs, scale,
                wallMs / floor.totalMs());
    return result == 0 && same ? 0 : 1;
}
