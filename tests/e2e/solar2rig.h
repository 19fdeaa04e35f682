#pragma once
// The Solar II page with its plant dialog and monitor on a real link form
// and transfer dialog, over a serial link to a simulated Solar II at `port`.
#include "dialogs/monitors/monitorsolar2.h"
#include "dialogs/solar/anlsol2form.h"
#include "link/exchange/kommsolar2form.h"
#include "linkforms.h"
#include "mainwindow/sharedstate.h"
#include "mainwindow/solar2/kommsolar2transfer.h"
#include "mainwindow/solar2/solar2page.h"

#include <QWidget>
#include <QtGlobal>
#include <memory>

struct Solar2Rig : LinkForms {
    explicit Solar2Rig(const QString &port) {
        makeLink(port);
        form = std::make_unique<TKommSolar2Form>(*com);
        form->SetImage(state.Solar2Image.data(), kSolar2ImageSize);
        transfer = std::make_unique<KommSolar2Transfer>(form.get());
        tab = std::make_unique<QWidget>();
        plant = std::make_unique<TAnlSol2Form>();
        plant->SetShared(state);
        monitor = std::make_unique<TMonitorSolar2>(com.get());
        page = std::make_unique<Solar2Page>(tab.get(), state, transfer.get());
        page->setPlantDialog(plant.get());
        page->setMonitor(monitor.get());
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
    }
    // The page before the dialogs it holds, the forms before the link.
    ~Solar2Rig() {
        page.reset();
        monitor.reset();
        plant.reset();
        tab.reset();
        transfer.reset();
        form.reset();
        dropLink();
    }
    QByteArray image() const {
        return QByteArray(reinterpret_cast<const char *>(state.Solar2Image.data()), kSolar2ImageSize);
    }

    SharedState state;
    std::unique_ptr<TKommSolar2Form> form;
    std::unique_ptr<KommSolar2Transfer> transfer;
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<TAnlSol2Form> plant;
    std::unique_ptr<TMonitorSolar2> monitor;
    std::unique_ptr<Solar2Page> page;
};
