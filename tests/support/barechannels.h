#pragma once
// The logger's initial channel table with nothing selected but date and time:
// the start of the tests that select channels of their own.
#include "mainwindow/logger/logchannels.h"

inline logger::ChannelTable BareChannels() {
    logger::ChannelTable t = logger::InitialChannels();
    logger::ClearSelection(t);
    return t;
}
