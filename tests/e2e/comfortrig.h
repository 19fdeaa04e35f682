#pragma once
// A controller page on a real link form and transfer dialog, over a serial
// link to a simulated controller at `port`: what the end-to-end tests of
// the Comfort and Compact pages and their dialogs drive. Page, transfer
// dialog and the plant-data dialogs share one state, as in the program.
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "linkforms.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "mainwindow/compact/compactpage.h"
#include "mainwindow/compact/compacttransfer.h"
#include "mainwindow/sharedstate.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"

#include <QByteArray>
#include <QMap>
#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <type_traits>
#include <utility>

template <class Dialog, class Transfer, class Page, auto ImageOf> struct PageRig : LinkForms {
    using Image = std::remove_reference_t<decltype(std::declval<SharedState &>().*ImageOf)>;

    explicit PageRig(const QString &port) {
        makeLink(port);
        com->router().setVersionDisplay(&display);
        dialog = std::make_unique<Dialog>(*com);
        tab = std::make_unique<QWidget>();
        transfer = std::make_unique<Transfer>(*image, dialog.get());
        page = std::make_unique<Page>(tab.get(), PageShared<Image>{*image, versions(), valid}, transfer.get());
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
    }
    ~PageRig() {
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
    std::unique_ptr<Dialog> dialog;
    std::unique_ptr<QWidget> tab;
    Image *image = &(state.*ImageOf);
    std::unique_ptr<Transfer> transfer;
    std::unique_ptr<Page> page;
    bool valid = false;
};

using ComfortRig = PageRig<TKommComfortForm, KommComfortTransfer, ComfortPage, &SharedState::ComfortImage>;
using CompactRig = PageRig<TKommCompactForm, KommCompactTransfer, CompactPage, &SharedState::CompactImage>;

// A simulated controller on a pseudo-terminal and the rig over it, as the
// tests make them case by case: a test class derives from it and calls
// detach() in its cleanup.
template <class Rig, class Model> struct OnPty {
    std::unique_ptr<sim::PtyDevice> dev;
    std::shared_ptr<Model> model;
    std::unique_ptr<Rig> rig;

    // A new line serving the model (again, after an unplug).
    void plugIn() {
        dev = std::make_unique<sim::PtyDevice>();
        dev->setPersonality(model);
    }
    // The rig over a new line to `m`.
    void attachTo(std::shared_ptr<Model> m) {
        model = std::move(m);
        plugIn();
        rig = std::make_unique<Rig>(dev->slavePath());
    }
    // The rig before the line its link is open on, the line before the
    // model it serves.
    void detach() {
        rig.reset();
        dev.reset();
        model.reset();
    }
};

using ComfortOnPty = OnPty<ComfortRig, sim::ComfortModel>;
using CompactOnPty = OnPty<CompactRig, sim::CompactModel>;

// What a controller holds after a write all (`with`) against one without a
// change (`without`): empty when it differs in exactly the bytes of
// `changes` (offset, bytes), else the first byte that does not.
inline QString UnexpectedBytes(const QByteArray &with, const QByteArray &without,
                               const QMap<int, QByteArray> &changes) {
    QByteArray expected = without;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        expected.replace(it.key(), it.value().size(), it.value());
    if (with.size() != expected.size())
        return QStringLiteral("%1 bytes, expected %2").arg(with.size()).arg(expected.size());
    for (int i = 0; i < with.size(); ++i)
        if (with[i] != expected[i])
            return QStringLiteral("byte %1: %2, expected %3, before %4")
                .arg(i)
                .arg(uint8_t(with[i]), 2, 16, QLatin1Char('0'))
                .arg(uint8_t(expected[i]), 2, 16, QLatin1Char('0'))
                .arg(uint8_t(without[i]), 2, 16, QLatin1Char('0'));
    return {};
}
