/*
 * Passes the current text of a line edit to the shared text checks and returns their result;
 * `edit` must not be null.
 */
#include "link/editchecks.h"

#include "link/helpers.h"

#include <QLineEdit>

bool CheckIntEdit(const QLineEdit *edit, int32_t *value, int32_t minimum, int32_t maximum, const QString &label) {
    return CheckIntText(edit->text(), value, minimum, maximum, label);
}

bool CheckFloatEdit(const QLineEdit *edit, float *value, const QString &label, float minimum, float maximum) {
    return CheckFloatText(edit->text(), value, label, minimum, maximum);
}
