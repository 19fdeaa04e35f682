#pragma once
// The fresh-water station's live values (device 20) as rows of its monitor
// window, and the window's layout by the start code's role.
#include "dialogs/monitors/livevalues.h"
#include "mainwindow/accesscodes.h"

#include <cstdint>

// `bytes`: the whole telegram, `length` bytes. Another device's telegram
// changes nothing; a field past the payload leaves its control as it was.
void ShowFreshLiveValues(const uint8_t *bytes, int length, LiveControls &controls);

// The two factory codes see the computed values and the history.
inline constexpr const char *kFreshFactoryControls[] = {"GB_Rechenwerte", "GB_History", "Lbl_Twwdt", "Lbl_VKWdt",
                                                         "Lbl_VSPmax"};
struct FreshLayout {
    bool factory;
    int clientHeight;
};
FreshLayout FreshMonitorLayout(AccessRole role);
