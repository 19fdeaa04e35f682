// Read all of a simulated Kelvo Comfort II over a pseudo-terminal at the
// pace of 9600 baud both ways, in real time. Prints the wall time against
// the floor, what the exchange cannot avoid one after the other: the line
// time of every byte both ways (10 bits a byte), the 20 ms pause before each
// telegram sent, the 100 ms start timer of each job, and the interface
// commands' waits that run to their limit. Version polling is switched on
// and off (22, 23) from inside the shown transfer dialog, which takes the
// acknowledgements itself, so both 300 ms waits run out. The floor counts the
// few bytes that cross during those waits twice, so it is a little high.
// Goal: wall / floor no more than 1.10. Nothing is asserted.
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

    const QList<sim::Received> sent = dev.received();
    const int telegrams = int(sent.size());
    int commands = 0; // interface commands, each in a wait of its own
    for (const sim::Received &t : sent)
        commands += t.code() == 10 && t.payload().size() == 1;
    const qint64 bytes = dev.receivedBytes().size() + dev.sentBytes();
    const int jobs = int(model->requests().size()) + 1; // the blocks and bits, and finding the controller
    const double lineMs = double(bytes) * 10.0 * 1000.0 / 9600.0;
    const double pausesMs = 20.0 * telegrams;
    const double timersMs = 100.0 * jobs;
    const double commandsMs = 300.0 * commands;
    const double floorMs = lineMs + pausesMs + timersMs + commandsMs;
    std::printf("read all: %s, %d telegrams, %lld bytes, %d jobs, %d interface commands\n",
                valid ? "complete" : "INCOMPLETE", telegrams, static_cast<long long>(bytes), jobs, commands);
    std::printf("floor %.0f ms = line %.0f + pauses %.0f + start timers %.0f + command waits %.0f\n", floorMs, lineMs,
                pausesMs, timersMs, commandsMs);
    std::printf("wall %.0f ms; wall / floor %.3f\n", wallMs, wallMs / floorMs);
    return valid ? 0 : 1;
}
