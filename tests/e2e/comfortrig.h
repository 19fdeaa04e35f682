#pragma once
// The Comfort page on a real link form and Comfort transfer dialog, over a
// serial link to a simulated controller at `port`: what the end-to-end
// tests of the page and its dialogs drive. Page, transfer dialog and the
// plant-data dialogs share one state, as in the program.
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "link/optionform.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "mainwindow/sharedstate.h"

#include <QWidget>
#include <QtGlobal>
#include <memory>

struct ComfortRig {
    explicit ComfortRig(const QString &port) {
        options = std::make_unique<TOptionForm>();
        options->Settings.Monitor = false;
        options->Settings.PortName = port;
        com = std::make_unique<TCom>(*options);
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
        com.reset();
        options.reset();
    }
    ControllerVersions &versions() { return com->router().versionDisplay().versions(); }

    // The version answers go to the shared versions.
    struct StateVersions : RecordedVersionDisplay {
        explicit StateVersions(SharedState &s) : shared(s) {}
        ControllerVersions &versions() override { return shared.Versions; }
        SharedState &shared;
    };

    SharedState state;
    StateVersions display{state};
    std::unique_ptr<TOptionForm> options;
    std::unique_ptr<TCom> com;
    std::unique_ptr<TKommComfortForm> dialog;
    std::unique_ptr<QWidget> tab;
    ComfortSettings *image = &state.ComfortImage;
    std::unique_ptr<KommComfortTransfer> transfer;
    std::unique_ptr<ComfortPage> page;
    bool valid = false;
};
