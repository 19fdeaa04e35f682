// "Alles Auslesen" and "Alles Setzen" of a simulated Kelvo Compact 19900,
// and "Alles Setzen" of a Kelvo Comfort II after its file was loaded into a
// fresh page (so that the bytes no file line carries are read first), over
// a pseudo-terminal at the pace of 9600 baud both ways, in real time.
// Prints each run's wall time against its floor (linefloor.h). Goal: wall /
// floor no more than 1.01. Nothing is asserted.
#include "e2e/comfortrig.h"
#include "linefloor.h"
#include "support/plausiblecomfort.h"
#include "support/plausiblecompact.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kBaud = 9600;

template <class Model> std::shared_ptr<Model> served(sim::PtyDevice &dev) {
    auto model = std::make_shared<Model>();
    dev.setPersonality(model);
    dev.setBaudPace(kBaud);
    return model;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    bool complete = true;

    {
        sim::PtyDevice dev;
        auto model = served<sim::CompactModel>(dev);
        model->setVersion(1, 1, 99, 0);
        model->setMemory(plausible::CompactImage());
        model->setBits(plausible::CompactBits());
        CompactRig rig(dev.slavePath());
        const double timer = rig.dialog->Timer.interval();
        MeasureRun("Compact read all", dev, *model, kBaud, timer, 0, [&] { rig.page->Btn_CompactGetAllClick(); });
        complete = complete && rig.valid;
        const QByteArray before = model->memory();
        MeasureRun("Compact set all", dev, *model, kBaud, timer, 0, [&] { rig.page->Btn_CP_SetAllClick(); });
        complete = complete && model->memory() == before;
    }
    {
        sim::PtyDevice dev;
        auto model = served<sim::ComfortModel>(dev);
        model->setVersion(2, 2, 1, 13);
        model->setMemory(plausible::ComfortImage());
        model->setBits(plausible::ComfortBits());
        const QString file = config.filePath(QStringLiteral("comfort.cfg"));
        {
            ComfortRig reading(dev.slavePath());
            reading.page->Btn_ComfortGetAllClick();
            reading.page->SaveComfortFile(file);
            complete = complete && reading.valid;
        }
        ComfortRig rig(dev.slavePath());
        rig.page->LoadComfortFile(file);
        const QByteArray before = model->memory();
        MeasureRun("Comfort set all after a load", dev, *model, kBaud, rig.dialog->Timer.interval(), 0,
                   [&] { rig.page->Btn_ComfortSetAllClick(); });
        complete = complete && rig.valid && model->memory() == before;
    }
    std::printf("runs %s\n", complete ? "complete" : "INCOMPLETE");
    return complete ? 0 : 1;
}
