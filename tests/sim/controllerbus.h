#pragma once
// A controller in front of a bus of bootloaders: the controller answers the
// requests the interface forwards to it; the bus everything else (the
// interface commands, the masters' pause and resume, the modules'
// bootloaders). So a run can ask the controller for its expansion stage and
// then write the modules it names.
#include "sim/bootloader.h"
#include "sim/controllers.h"

#include <memory>

namespace sim {

// The four extension modules of a Comfort (addresses 14, 18, 19 and 22,
// Rev. 2 when `rev2`) behind the Comfort as their bus master.
inline BootloaderBus::Config ExtensionModules(bool rev2) {
    BootloaderBus::Config c;
    c.module = true;
    c.rev2Ready = rev2;
    c.target = 14;
    c.modules = {18, 19, 22};
    c.masters = {12};
    c.targetAnswersPolling = false;
    return c;
}

struct ControllerWithModules : Personality {
    std::shared_ptr<ControllerModel> controller;
    std::shared_ptr<BootloaderBus> bus;
    QList<Reply> onTelegram(const Received &t) override {
        if (t.code() == 10 && t.payload().size() > 1)
            return controller->onTelegram(t);
        return bus->onTelegram(t);
    }
};

} // namespace sim
