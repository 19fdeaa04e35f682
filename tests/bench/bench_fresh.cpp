// The fresh-water page's read all, set all and six-entry error report
// against a simulated Kelvo Frescado over a pseudo-terminal at the pace of
// 9600 baud both ways, in real time. Prints each operation's wall time
// against its floor, what the exchange cannot avoid one after the other:
// the line time of every byte both ways (10 bits a byte), the 20 ms pause
// before each telegram sent, the 100 ms start timer of each job, and the
// simulated device's own answer delays (none here). Goal: wall / floor no
// more than 1.01. Nothing is asserted.
#include "link/com.h"
#include "link/exchange/kommfrischform.h"
#include "mainwindow/fresh/freshpage.h"
#include "mainwindow/fresh/kommfreshtransfer.h"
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
    auto model = std::make_shared<sim::FreshWaterModel>();
    model->setMemory(sim::FreshWaterModel::plausibleMemory(20));
    for (int i = 0; i < 6; ++i)
        model->setEntry(i, "G" + QByteArray::fromHex("05dc223e02") + QByteArray(1, char(i)) + QByteArray(48, '\0'));
    dev.setPersonality(model);
    dev.setBaudPace(9600);

    TOptionForm options;
    options.Settings.Monitor = false;
    options.Settings.PortName = dev.slavePath();
    TCom com(options);
    SharedState state;
    TKommFrischForm dialog(com);
    dialog.SetImage(state.FWRSettings.data(), state.FWRSettings.size());
    KommFreshTransfer transfer(&dialog);
    QWidget tab;
    FreshPage page(&tab, state, &transfer, nullptr);
    struct Entries : FwrErrorEntrySink {
        FreshPage *page;
        void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) override { page->WriteFwrErrorEntry(t, index); }
    } entries;
    entries.page = &page;
    dialog.SetErrorEntrySink(&entries);
    if (com.OpenLink() != 0) {
        std::fprintf(stderr, "no link to the simulator\n");
        return 1;
    }
    QTemporaryDir files;

    MeasureJobs("read all", dev, 3, 0, [&] { page.Btn_FWRGetAllClick(); });
    MeasureJobs("set all", dev, 3, 0, [&] { page.Btn_FWRSetAllClick(); });
    MeasureJobs("report", dev, 6, 0, [&] { page.WriteErrorReport(files.filePath(QStringLiteral("bench.err"))); });
    return state.FwrDataValid && model->writes().size() == 3 ? 0 : 1;
}
