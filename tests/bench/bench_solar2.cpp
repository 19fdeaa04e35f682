// The Solar II page's read all and set all against a simulated Kelvo Solar
// II over a pseudo-terminal at the pace of 9600 baud both ways, in real
// time. Prints each operation's wall time against its floor, what the
// exchange cannot avoid one after the other: the line time of every byte
// both ways (10 bits a byte), the 20 ms pause before each telegram sent,
// the 100 ms start timer of the job, and the simulated device's own answer
// delays (none here). Goal: wall / floor no more than 1.01. Nothing is
// asserted.
#include "dialogs/solar/anlsol2form.h"
#include "link/com.h"
#include "link/exchange/kommsolar2form.h"
#include "mainwindow/solar2/kommsolar2transfer.h"
#include "mainwindow/solar2/solar2page.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "linefloor.h"
#include "support/plausiblesolar2.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    sim::PtyDevice dev;
    auto model = std::make_shared<sim::Solar2Model>();
    model->setMemory(plausible::Solar2Image());
    dev.setPersonality(model);
    dev.setBaudPace(9600);

    TOptionForm options;
    options.Settings.Monitor = false;
    options.Settings.PortName = dev.slavePath();
    TCom com(options);
    SharedState state;
    TKommSolar2Form dialog(com);
    dialog.SetImage(state.Solar2Image.data(), kSolar2ImageSize);
    TAnlSol2Form plant;
    plant.SetShared(state);
    KommSolar2Transfer transfer(&dialog);
    QWidget tab;
    Solar2Page page(&tab, state, &transfer);
    page.setPlantDialog(&plant);
    if (com.OpenLink() != 0) {
        std::fprintf(stderr, "no link to the simulator\n");
        return 1;
    }

    MeasureJobs("read all", dev, 1, 0, [&] { page.BitBtn9Click(); });
    MeasureJobs("set all", dev, 1, 0, [&] { page.BitBtn11Click(); });
    return state.Solar2DataValid && model->writes().settings.size() == 1 ? 0 : 1;
}
