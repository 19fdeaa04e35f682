// The Solar page's read all, set all and error report (its settings, then
// six entries) against a simulated Kelvo Solar over a pseudo-terminal at the
// pace of 9600 baud both ways, in real time. Prints each operation's wall
// time against its floor, what the exchange cannot avoid one after the
// other: the line time of every byte both ways (10 bits a byte), the 20 ms
// pause before each telegram sent, the 100 ms start timer of each job, the
// second each error entry's job stays open, and the simulated device's own
// answer delays (none here). Goal: wall / floor no more than 1.01. Nothing
// is asserted.
#include "dialogs/solar/solarform.h"
#include "link/com.h"
#include "link/exchange/kommsolarform.h"
#include "mainwindow/solar/kommsolartransfer.h"
#include "mainwindow/solar/solarpage.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "linefloor.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    sim::PtyDevice dev;
    auto model = std::make_shared<sim::SolarModel>();
    QByteArray block(sim::SolarModel::kMemorySize, '\0');
    block[18] = char(0x02); // set-point 60 °C
    block[19] = char(0x58);
    block[36] = 5;
    model->setMemory(block);
    for (int i = 0; i < 6; ++i)
        model->setEntry(i, "G" + QByteArray(1, char(0x01 + i)) + QByteArray(96, '\0'));
    dev.setPersonality(model);
    dev.setBaudPace(9600);

    TOptionForm options;
    options.Settings.Monitor = false;
    options.Settings.PortName = dev.slavePath();
    TCom com(options);
    SharedState state;
    TKommSolarForm dialog(com);
    dialog.SetImage(state.SolarImage.data(), kSolarImageSize);
    TSolarForm plant;
    plant.SetShared(state);
    KommSolarTransfer transfer(&dialog, &com);
    QWidget tab, frostTab;
    SolarPage page(&tab, &frostTab, state, &transfer);
    page.setPlantDialog(&plant);
    page.RefreshLanguageTexts();
    state.SolarDataValid = false;
    if (com.OpenLink() != 0) {
        std::fprintf(stderr, "no link to the simulator\n");
        return 1;
    }
    QTemporaryDir files;

    MeasureJobs("read all", dev, 1, 0, [&] { page.BtnAuslesenClick(); });
    MeasureJobs("set all", dev, 1, 0, [&] { page.Btn_SetSolarAllClick(); });
    // Each entry is held 1000 ms before the next is asked for.
    MeasureJobs("report", dev, 7, 6 * 1000.0, [&] { page.WriteErrorReport(files.filePath(QStringLiteral("bench.err"))); });
    return state.SolarDataValid && model->writtenSettings().size() == 1 ? 0 : 1;
}
