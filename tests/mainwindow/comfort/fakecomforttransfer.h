#pragma once
// A Comfort controller behind a fake transfer dialog (support/faketransfer.h):
// a Comfort II 20113 unless a test sets another.
#include "mainwindow/comfort/comfortpage.h"
#include "support/faketransfer.h"
#include "support/plausiblecomfort.h"

#include <cstring>

class FakeComfortTransfer : public FakeTransfer<kComfortImageSize, kComfortBitsSize> {
public:
    FakeComfortTransfer(ComfortSettings &image, ControllerVersions &versions)
        : FakeTransfer(image.data(), versions,
                       {&ControllerVersions::ComfortVersion, &ControllerVersions::ComfortII, {0, 1, 10, 11}}) {
        version = 20113;
        secondGeneration = true;
    }

    // The memory and switch bits of a plausible installation.
    void holdPlausible() {
        const QByteArray m = plausible::ComfortImage();
        const QByteArray b = plausible::ComfortBits();
        std::memcpy(memory.data(), m.constData(), memory.size());
        std::memcpy(controllerBits.data(), b.constData(), controllerBits.size());
    }
};
