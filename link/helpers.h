#pragma once
// Helpers every subsystem uses: the wait step, the byte-order swaps for the
// big-endian values of telegrams and settings images, and the checked
// readers of numeric edit fields.
#include "platform/clock.h"

#include <QString>
#include <cstdint>

class QLineEdit;

using platform::WaitStep;

void SwapBytes32(void *value);
uint16_t *SwapBytes16(uint16_t *value);

// Reads an integer from `edit` and checks minimum <= value <= maximum. On a
// failure shows "Ungültiger Wert für " followed by `label` and returns false;
// the out value is left alone when the text is no number, and holds the
// rejected number when it is out of range.
bool CheckIntEdit(const QLineEdit *edit, int32_t *value, int32_t minimum, int32_t maximum, const QString &label);
// As CheckIntEdit for a number with the program's decimal separator; stored
// as a 32-bit float and compared as that stored value.
bool CheckFloatEdit(const QLineEdit *edit, float *value, const QString &label, float minimum, float maximum);

// The same checks on a plain text, for callers without an edit control.
bool CheckIntText(const QString &text, int32_t *value, int32_t minimum, int32_t maximum, const QString &label);
bool CheckFloatText(const QString &text, float *value, const QString &label, float minimum, float maximum);
