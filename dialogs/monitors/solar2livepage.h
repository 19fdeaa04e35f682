#pragma once
// The Solar II controller's live values (device 36, low byte first) as rows
// of its monitor window.
#include "dialogs/monitors/livevalues.h"

#include <cstdint>

// `bytes`: the whole telegram, `length` bytes. Another device's telegram
// changes nothing; a telegram shorter than the full n = 39 fills only the
// labels whose bytes it carries, the others keep what they showed. A status
// beyond the table's ten shows "unbekannt".
void ShowSolar2LiveValues(const uint8_t *bytes, int length, LiveControls &controls);
