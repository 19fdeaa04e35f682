#pragma once
// The user-level table (mainwindow/userlevels.h) applied to the registered
// forms' controls by their object names.
#include "mainwindow/userlevels.h"

// Applies the table for `level`; the diagnostics role first shows the bus
// monitor's load label and the LAN dialog's test-bench check box.
void ApplyUserLevel(int level, AccessRole role);

// Logger channels are not widgets: the logger page registers how a channel is
// offered once it exists (channel number -> make it selectable).
void SetLoggerChannelOffer(void (*offer)(int channel));
