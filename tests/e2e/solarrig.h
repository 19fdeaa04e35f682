#pragma once
// The Solar, Solar II and fresh-water transfer dialogs and the Solar page
// on one link to a simulated bus: a Solar, a Solar II, a fresh-water
// station and a Comfort behind one interface device on a pseudo-terminal
// paced at 9600 baud. The answers that change the main window's state go
// where the main window sends them.
#include "dialogs/solar/solarform.h"
#include "e2e.h"
#include "link/exchange/kommfrischform.h"
#include "link/exchange/kommsolar2form.h"
#include "link/exchange/kommsolarform.h"
#include "linkforms.h"
#include "mainwindow/solar/kommsolartransfer.h"
#include "mainwindow/solar/solarpage.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"

#include <QWidget>
#include <memory>

struct SolarBusRig : LinkForms, SolarVariantSink, FrostVariablesSink, SolarErrorEntrySink, FwrErrorEntrySink,
                     ModuleVersionDisplay {
    std::shared_ptr<sim::SolarModel> solar;
    std::shared_ptr<sim::Solar2Model> solar2;
    std::shared_ptr<sim::FreshWaterModel> fresh;
    std::shared_ptr<sim::ComfortModel> comfort;
    std::unique_ptr<sim::PtyDevice> dev;

    SharedState state;
    SharedVersionDisplay display{state};
    QByteArray solar2Image = QByteArray(sim::Solar2Model::kMemorySize, char(0xEE));
    QByteArray freshImage = QByteArray(sim::FreshWaterModel::kMemorySize, char(0xEE));
    QStringList calls; // fresh-water entries and module versions
    std::unique_ptr<TKommSolarForm> solarForm;
    std::unique_ptr<TKommSolar2Form> solar2Form;
    std::unique_ptr<TKommFrischForm> freshForm;
    // New with each page: a layout set up twice in one widget would leave
    // the old controls there under the same names.
    std::unique_ptr<QWidget> tab, frostTab;
    TSolarForm plant;
    std::unique_ptr<KommSolarTransfer> transfer;
    std::unique_ptr<SolarPage> page;

    SolarBusRig() { newModels(); }

    // Controllers whose memories tell every byte apart.
    void newModels() {
        solar = std::make_shared<sim::SolarModel>();
        solar2 = std::make_shared<sim::Solar2Model>();
        fresh = std::make_shared<sim::FreshWaterModel>();
        comfort = std::make_shared<sim::ComfortModel>();
        solar->fillPattern(11);
        solar2->fillPattern(36);
        fresh->fillPattern(20);
    }

    // Set the models up first: the line serves them once this is called.
    void attach() {
        dev = std::make_unique<sim::PtyDevice>();
        dev->setBaudPace(9600);
        dev->setPersonality(std::make_shared<sim::ControllerBus>(
            QList<std::shared_ptr<sim::ControllerModel>>{solar, solar2, fresh, comfort}));
        makeLink(dev->slavePath());
        com->router().setVersionDisplay(&display);
        solarForm = std::make_unique<TKommSolarForm>(*com);
        solarForm->SetImage(state.SolarImage.data(), kSolarImageSize);
        solarForm->SetSinks(this, this, this);
        solar2Form = std::make_unique<TKommSolar2Form>(*com);
        solar2Form->SetImage(reinterpret_cast<uint8_t *>(solar2Image.data()), int(solar2Image.size()));
        freshForm = std::make_unique<TKommFrischForm>(*com);
        freshForm->SetImage(reinterpret_cast<uint8_t *>(freshImage.data()), int(freshImage.size()));
        freshForm->SetErrorEntrySink(this);
        freshForm->SetModuleVersionDisplay(this);
        plant.SetShared(state);
        transfer = std::make_unique<KommSolarTransfer>(solarForm.get(), com.get());
        tab = std::make_unique<QWidget>();
        frostTab = std::make_unique<QWidget>();
        page = std::make_unique<SolarPage>(tab.get(), frostTab.get(), state, transfer.get());
        page->setPlantDialog(&plant);
        page->RefreshLanguageTexts();
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
    }
    // The forms before the link form whose slots they hold, the link before
    // the line.
    void detach() {
        page.reset();
        tab.reset();
        frostTab.reset();
        transfer.reset();
        solarForm.reset();
        solar2Form.reset();
        freshForm.reset();
        if (com)
            com->router().setVersionDisplay(nullptr);
        dropLink();
        dev.reset();
        // The next case begins with new controllers and a new state.
        newModels();
        state = SharedState();
        solar2Image.fill(char(0xEE));
        freshImage.fill(char(0xEE));
        calls.clear();
    }

    QByteArray solarImage() const {
        return QByteArray(reinterpret_cast<const char *>(state.SolarImage.data()), kSolarImageSize);
    }

    // ---- as the main window
    void SetSolarVariant(const SolarVariant &v) override {
        state.SolarFwLevel = v.fwLevel;
        state.SolarHasMWh = v.hasMWh;
        state.SolarLargePlant = v.largePlant;
    }
    void ShowFrostVariables(const ReceivedTelegram &t) override { page->ShowFrostVariables(t); }
    void WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index, const SolarVariant &v) override {
        page->WriteSolarErrorEntry(t, index, v);
    }
    void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) override {
        calls << QStringLiteral("fresh entry %1 n=%2").arg(index).arg(t.bytes[1]);
    }
    void ShowModuleVersions(uint32_t flags, const ReceivedTelegram &t) override {
        calls << QStringLiteral("modules %1 n=%2").arg(flags, 0, 16).arg(t.bytes[1]);
    }
};
