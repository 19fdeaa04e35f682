#pragma once
// The Comfort page on a real link form and Comfort transfer dialog, over a
// serial link to a simulated controller at `port`: what the end-to-end
// tests of the page and its dialogs drive.
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "link/optionform.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"

#include <QWidget>
#include <QtGlobal>
#include <memory>

struct ComfortRig {
    explicit ComfortRig(const QString &port) {
        options = std::make_unique<TOptionForm>();
        options->Settings.Monitor = false;
        options->Settings.PortName = port;
        com = std::make_unique<TCom>(*options);
        dialog = std::make_unique<TKommComfortForm>(*com);
        tab = std::make_unique<QWidget>();
        image = std::make_unique<ComfortSettings>();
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
        com.reset();
        options.reset();
    }
    ControllerVersions &versions() { return com->router().versionDisplay().versions(); }

    std::unique_ptr<TOptionForm> options;
    std::unique_ptr<TCom> com;
    std::unique_ptr<TKommComfortForm> dialog;
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<ComfortSettings> image;
    std::unique_ptr<KommComfortTransfer> transfer;
    std::unique_ptr<ComfortPage> page;
    bool valid = false;
};
