#pragma once
// The Compact controller's live values (device 13, page 1) as rows of its
// monitor window, and which of its controls the controller's firmware has.
#include "dialogs/monitors/livevalues.h"
#include "link/dispatcher.h"

#include <cstdint>

// `bytes`: the whole telegram (code 0xFC, length, device, page, values,
// checksum), `length` bytes. Another device's or page's telegram changes
// nothing; a field past the payload leaves its control as it was.
void ShowCompactLiveValues(const uint8_t *bytes, int length, LiveControls &controls);

// The burner, hot-water and circulation pump boxes and the circulation
// temperature come with the circulation block (`CompactHasCirculation`).
inline constexpr const char *kCompactCirculationControls[] = {"CB_Brenner", "CB_DHW", "CB_PZI", "Lbl_TZR"};
