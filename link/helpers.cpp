/*
 * Reverses byte order in place and checks typed numbers, reporting a bad one through the shared
 * refuse, whose false the checks return.
 */
#include "link/helpers.h"

#include "link/catalogue.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <utility>

// The value 0x12345678 becomes 0x78563412; a second call restores it.
void SwapBytes32(void *value) {
    auto *b = static_cast<uint8_t *>(value);
    std::swap(b[0], b[3]);
    std::swap(b[1], b[2]);
}

uint16_t *SwapBytes16(uint16_t *value) {
    auto *b = reinterpret_cast<uint8_t *>(value);
    std::swap(b[0], b[1]);
    return value;
}

namespace {
bool refuse(const QString &label) {
    platform::ShowMessage(LoadText("_SUngultigerWertFur1") + label);
    return false;
}
} // namespace

bool CheckIntText(const QString &text, int32_t *value, int32_t minimum, int32_t maximum, const QString &label) {
    int32_t v = 0;
    if (!platform::ParseInt(text, &v))
        return refuse(label);
    *value = v;
    if (v < minimum || v > maximum)
        return refuse(label);
    return true;
}

bool CheckFloatText(const QString &text, float *value, const QString &label, float minimum, float maximum) {
    double d = 0;
    if (!platform::ParseFloat(text, &d))
        return refuse(label);
    // Compared as a float so that limits match: 0.1 typed against a minimum of 0.1f would fail as
    // a double, being slightly smaller.
    const float stored = float(d);
    *value = stored;
    if (stored < minimum || stored > maximum)
        return refuse(label);
    return true;
}
