#pragma once
// Helpers every subsystem uses: the wait step, the byte-order swaps for the
// big-endian values of telegrams and settings images, and the checks of
// numbers typed as text (the same checks on edit controls are the UI's,
// link/editchecks.h).
#include "platform/clock.h"

#include <QString>
#include <cstdint>

using platform::WaitStep;

void SwapBytes32(void *value);
uint16_t *SwapBytes16(uint16_t *value);

// Reads an integer from `text` and checks minimum <= value <= maximum. On a
// failure shows "Ungültiger Wert für " followed by `label` and returns false;
// the out value is left alone when the text is no number, and holds the
// rejected number when it is out of range.
bool CheckIntText(const QString &text, int32_t *value, int32_t minimum, int32_t maximum, const QString &label);
// As CheckIntText for a number with the program's decimal separator; stored
// as a 32-bit float and compared as that stored value.
bool CheckFloatText(const QString &text, float *value, const QString &label, float minimum, float maximum);
