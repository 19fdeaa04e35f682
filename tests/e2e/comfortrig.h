#pragma once
// The Comfort page on a real link form and Comfort transfer dialog, over a
// serial link to a simulated controller at `port`: what the end-to-end
// tests of the page and its dialogs drive. Page, transfer dialog and the
// plant-data dialogs share one state, as in the program.
#include "link/exchange/kommcomfortform.h"
#include "linkforms.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "mainwindow/sharedstate.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"

#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <utility>

struct ComfortRig : LinkForms {
    explicit ComfortRig(const QString &port) {
        makeLink(port);
        com->router().setVersionDisplay(&display);
        dialog = std::make_unique<TKommComfortForm>(*com);
        tab = std::make_unique<QWidget>();
        transfer = std::make_unique<KommComfortTransfer>(*image, dialog.get());
        page = std::make_unique<ComfortPage>(tab.get(), ComfortShared{*image, versions(), valid}, transfer.get());
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
    }
    ~ComfortRig() {
        page.reset();
        transfer.reset();
        tab.reset();
        dialog.reset();
        com->router().setVersionDisplay(nullptr);
        dropLink();
    }
    ControllerVersions &versions() { return com->router().versionDisplay().versions(); }

    SharedState state;
    SharedVersionDisplay display{state};
    std::unique_ptr<TKommComfortForm> dialog;
    std::unique_ptr<QWidget> tab;
    ComfortSettings *image = &state.ComfortImage;
    std::unique_ptr<KommComfortTransfer> transfer;
    std::unique_ptr<ComfortPage> page;
    bool valid = false;
};

// A simulated Comfort on a pseudo-terminal and the rig over it, as the
// Comfort tests make them case by case: a test class derives from it and
// calls detach() in its cleanup.
struct ComfortOnPty {
    std::unique_ptr<sim::PtyDevice> dev;
    std::shared_ptr<sim::ComfortModel> model;
    std::unique_ptr<ComfortRig> rig;

    // A new line serving the model (again, after an unplug).
    void plugIn() {
        dev = std::make_unique<sim::PtyDevice>();
        dev->setPersonality(model);
    }
    // The rig over a new line to `m`.
    void attachTo(std::shared_ptr<sim::ComfortModel> m) {
        model = std::move(m);
        plugIn();
        rig = std::make_unique<ComfortRig>(dev->slavePath());
    }
    // The rig before the line its link is open on, the line before the
    // model it serves.
    void detach() {
        rig.reset();
        dev.reset();
        model.reset();
    }
};
