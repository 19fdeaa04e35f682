#pragma once
// The Solar controller's live values (device 11) as rows of its monitor
// window; a large plant's outputs and second store sensor carry other labels.
#include "dialogs/monitors/livevalues.h"

#include <cstdint>

// `bytes`: the whole telegram, `length` bytes. Another device's telegram
// changes nothing; a telegram shorter than the full n = 22 fills only the
// labels whose bytes it carries.
void ShowSolarLiveValues(const uint8_t *bytes, int length, bool largePlant, LiveControls &controls);
