// The update page's "Down" of the extension modules Rev. 2 against a
// simulated Kelvo Comfort with all four modules behind it, over a
// pseudo-terminal at the pace of 9600 baud both ways: the expansion stage
// (job 7 of the Comfort transfer dialog), then the file into each module in
// turn. Prints the wall time against the floor: job 7's line time, its
// pause before sending and the dialog's 100 ms start timer, and the floor of
// the four downloads as downloadbench.h counts it (their devices' own delays:
// each master's version answer that starts an entry, the ready telegrams,
// every bootloader answer, the resumed master's answer).
// Goal: wall / floor no more than 1.01. Nothing is asserted.
//
// bench_update [scale]: the program clock and the simulator run `scale`
// times faster than real time (1: real time, about three minutes).
#include "downloadbench.h"
#include "link/exchange/kommcomfortform.h"
#include "mainwindow/sharedstate.h"
#include "mainwindow/update/updatepage.h"
#include "platform/clock.h"
#include "sim/controllerbus.h"
#include "support/firmwarefiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv) {
    bench::Process process(argc, argv);
    QApplication app(argc, argv);

    // Bits 0x10000, 0x20000, 0x40000 and 0x8000: modules 14, 18, 19 and 22.
    constexpr uint32_t kFlags = 0x78000;
    const QList<uint8_t> kOrder = {18, 19, 14, 22};
    auto both = std::make_shared<sim::ControllerWithModules>();
    both->controller = std::make_shared<sim::ComfortModel>();
    both->controller->setExpansion(kFlags, 32);
    both->bus = std::make_shared<sim::BootloaderBus>(sim::ExtensionModules(true));
    bench::DownloadLink link(both);

    // A module's flash behind its 6 KiB bootloader up to 32 KiB.
    constexpr uint32_t kStart = 0x1800;
    QByteArray image = testfirmware::Pattern(0x8000 - kStart, 5);
    image.replace(0, 2, QByteArray("\x06\x09"));
    QTemporaryDir files;
    const QString path = testfirmware::WriteFile(files.path(), testfirmware::HeadedFile(kStart, image));

    TKommComfortForm comfort(*link.com);
    SharedState state;
    QWidget tab;
    UpdatePage page(&tab, state);
    page.SetLink(link.com.get(), &link.options);
    link.com->router().setVersionDisplay(&page);
    comfort.SetModuleVersionDisplay(&page);
    page.Edt_Ext2->setText(path);
    if (!link.open())
        return 1;

    const uint32_t begin = platform::TickCount();
    page.Button34Click();
    const double wallMs = double(platform::TicksSince(begin));
    link.com->router().setVersionDisplay(nullptr);

    link.dev.waitUntilSent(2000);
    const sim::BootloaderBus &bus = *both->bus;
    const bench::DownloadFloor downloads =
        bench::DownloadFloor::Of(link.dev, 4, 4, 4 * bus.pollSpacingMs + bus.answerDelaysMs());
    constexpr double kJobTimerMs = 100;
    const double floorMs = downloads.totalMs() + kJobTimerMs;
    bool same = bus.entered() == kOrder;
    for (const uint8_t a : kOrder)
        same = same && bus.memory(a).mid(int(kStart), int(image.size())) == image && bus.applicationStarted(a);
    std::printf("Rev. 2 extension modules: order and memories %s, %d telegrams\n", same ? "right" : "WRONG",
                downloads.telegrams);
    downloads.print();
    std::printf("+ job 7's start timer 100 ms = floor %.0f ms\n", floorMs);
    std::printf("wall %.0f ms (program clock, scale %.1f)  wall / floor = %.3f (goal <= 1.01)\n", wallMs,
                process.scale, wallMs / floorMs);
    return same ? 0 : 1;
}
