// Read all of a simulated Kelvo Comfort II over a pseudo-terminal at the
// pace of 9600 baud both ways, in real time. Prints the wall time against
// the floor (linefloor.h). Goal: wall / floor no more than 1.10. Nothing is
// asserted.
#include "linefloor.h"
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"

#include <QApplication>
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

    MeasureRun("read all", dev, *model, 9600, dialog.Timer.interval(), 0, [&] { page.Btn_ComfortGetAllClick(); });
    std::printf("read all %s\n", valid ? "complete" : "INCOMPLETE");
    return valid ? 0 : 1;
}
