#pragma once
// The seven live-value pages of the Comfort controller and how each fills
// the controls of its monitor window. Pages 1 to 6 act only while the window
// is shown; page 7 sets the number of heat generators and their controls'
// visibility also while it is hidden. The heating or cooling view is not
// kept: pages 1, 2 and 4 each decide it from their own bytes.
#include "dialogs/monitors/livevalues.h"

#include <cstdint>

// `bytes`: the whole telegram (code 0xFC, length, device 12, page, values,
// checksum), `length` bytes. A field that does not lie inside the payload
// leaves its control as it was.
void ShowComfortLiveValues(const uint8_t *bytes, int length, bool windowShown, LiveControls &controls,
                           uint8_t &boilerCount);
