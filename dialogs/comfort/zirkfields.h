#pragma once
// The circulation record's fields as rows, at the record's own offsets.
// Widget-free; TZirkForm applies them to either controller's record.
#include "mainwindow/config/fieldengine.h"

namespace zirk {

// "AnlZirk": run-on time, lock time, switching difference.
fields::Table Fields();

} // namespace zirk
