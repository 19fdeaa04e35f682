#pragma once
// The fresh-water page on a real link form and transfer dialog, over a
// serial link to a simulated station at `port`; the error entries go to
// the page as the main window hands them on.
#include "link/exchange/kommfrischform.h"
#include "linkforms.h"
#include "mainwindow/fresh/freshpage.h"
#include "mainwindow/fresh/kommfreshtransfer.h"
#include "mainwindow/sharedstate.h"

#include <QWidget>
#include <QtGlobal>
#include <memory>

struct FreshRig : LinkForms, FwrErrorEntrySink {
    explicit FreshRig(const QString &port) {
        makeLink(port);
        com->router().setVersionDisplay(&display);
        dialog = std::make_unique<TKommFrischForm>(*com);
        dialog->SetImage(state.FWRSettings.data(), state.FWRSettings.size());
        dialog->SetErrorEntrySink(this);
        tab = std::make_unique<QWidget>();
        transfer = std::make_unique<KommFreshTransfer>(dialog.get());
        page = std::make_unique<FreshPage>(tab.get(), state, transfer.get(), nullptr);
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
    }
    ~FreshRig() override {
        page.reset();
        transfer.reset();
        tab.reset();
        dialog.reset();
        com->router().setVersionDisplay(nullptr);
        dropLink();
    }
    void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) override { page->WriteFwrErrorEntry(t, index); }
    QByteArray image() const {
        return QByteArray(reinterpret_cast<const char *>(state.FWRSettings.data()), kFwrImageSize);
    }

    SharedState state;
    SharedVersionDisplay display{state};
    std::unique_ptr<TKommFrischForm> dialog;
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<KommFreshTransfer> transfer;
    std::unique_ptr<FreshPage> page;
};
