#pragma once
// The link form and the link the program makes from it, as the end-to-end
// tests of the forms hold them: a test class (or a rig) derives from it,
// makes them case by case and drops them in its cleanup.
#include "link/com.h"
#include "link/optionform.h"
#include "mainwindow/sharedstate.h"

#include <QString>
#include <memory>

struct LinkForms {
    std::unique_ptr<TOptionForm> options;
    std::unique_ptr<TCom> com;

    // A new link form with the bus monitor off, serial on `port` (the
    // simulator's slave path) where given, else as the stored settings say,
    // and the link on it, not yet open.
    void makeLink(const QString &port = QString()) {
        dropLink();
        options = std::make_unique<TOptionForm>();
        options->Settings.Monitor = false;
        if (!port.isEmpty())
            options->Settings.PortName = port;
        com = std::make_unique<TCom>(*options);
    }
    // The link goes before the form whose settings it holds.
    void dropLink() {
        com.reset();
        options.reset();
    }
};

// A version display whose answers go to a shared state's versions, as the
// main window's do.
struct SharedVersionDisplay : RecordedVersionDisplay {
    explicit SharedVersionDisplay(SharedState &s) : shared(s) {}
    ControllerVersions &versions() override { return shared.Versions; }
    SharedState &shared;
};
