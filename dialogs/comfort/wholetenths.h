#pragma once
// A row of whole degrees or kelvin stored times ten and shown as the tenths
// the device holds: a text left as shown keeps a device's 18,5, and a file
// line carrying it loads it as those tenths.
#include "mainwindow/config/fieldengine.h"

namespace wholeTenths {

constexpr fields::Field Row(const char *control, int offset, double minimum, double maximum, double fallback,
                            fields::Label label, int file = -1) {
    return {.control = control, .offset = offset, .conversion = fields::Conversion::TimesTen, .isSigned = true,
            .minimum = minimum, .maximum = maximum, .fallback = fallback, .label = label, .file = file,
            .shown = fields::Shown::Tenths, .keepUnchanged = true};
}

} // namespace wholeTenths
