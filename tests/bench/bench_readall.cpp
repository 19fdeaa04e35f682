// Read all of a simulated Kelvo Comfort II over a pseudo-terminal at the
// pace of 9600 baud, in real time. Prints the wall time against what the
// exchange cannot avoid: the line time of every byte both ways, the 20 ms
// pause before each telegram and the 100 ms start timer of each job. Goal:
// the program adds no more than 10 % to that sum. Nothing is asserted.
#include "link/com.h"
#include "link/kommcomfortform.h"
#include "mainwindow/comfortpage.h"
#include "mainwindow/comforttransfer.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    sim::PtyDevice dev;
    auto model = std::make_shared<sim::ComfortModel>();
    model->setVersion(2, 1, 10, 0);
    dev.setPersonality(model);
    dev.setBaudPace(9600);

    TOptionForm options;
    options.Settings.Monitor = false;
    options.Settings.PortName = dev.slavePath();
    TCom com(options);
    TKommComfortForm dialog(com);
    QWidget tab;
    ComfortSettings image;
    KommComfortTransfer transfer(image, &dialog);
    bool valid = false;
    ComfortPage page(&tab, ComfortShared{image, com.router().versionDisplay().versions(), valid}, &transfer);
    if (com.OpenLink() != 0) {
        std::fprintf(stderr, "no link to the simulator\n");
        return 1;
    }

    QElapsedTimer wall;
    wall.start();
    page.Btn_ComfortGetAllClick();
    const double wallMs = double(wall.elapsed());

    const int telegrams = dev.receivedCount();
    const qint64 bytes = dev.receivedBytes().size() + dev.sentBytes();
    const int jobs = int(model->requests().size()) + 1; // the blocks and bits, and finding the controller
    const double lineMs = double(bytes) * 10.0 * 1000.0 / 9600.0;
    const double waitsMs = 20.0 * telegrams + 100.0 * jobs;
    const double floorMs = lineMs + waitsMs;
    std::printf("read all: %s, %d telegrams, %lld bytes, %d jobs\n", valid ? "complete" : "INCOMPLETE", telegrams,
                static_cast<long long>(bytes), jobs);
    std::printf("wall %.0f ms; line %.0f ms + prescribed waits %.0f ms = %.0f ms; the program adds %.1f %%\n", wallMs,
                lineMs, waitsMs, floorMs, (wallMs - floorMs) * 100.0 / floorMs);
    return valid ? 0 : 1;
}
