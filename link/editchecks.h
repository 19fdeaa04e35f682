#pragma once
// The checked readers of numeric edit fields: the text checks of
// link/helpers.h on the control's text.
#include <QString>
#include <cstdint>

class QLineEdit;

// CheckIntText on the text of `edit`.
bool CheckIntEdit(const QLineEdit *edit, int32_t *value, int32_t minimum, int32_t maximum, const QString &label);
// CheckFloatText on the text of `edit`.
bool CheckFloatEdit(const QLineEdit *edit, float *value, const QString &label, float minimum, float maximum);
