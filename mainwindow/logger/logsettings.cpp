#include "mainwindow/logger/logsettings.h"

#include "link/telegram.h"

#include <algorithm>
#include <cstring>

namespace logger {

namespace {
constexpr int kMaskOffset[4] = {3, 7, 27, 31};
}

uint32_t LogSettings::mask(int k) const {
    return telegram::ReadBigEndian32(m_bytes.data() + kMaskOffset[k]);
}

void LogSettings::setMask(int k, uint32_t v) {
    uint8_t *p = m_bytes.data() + kMaskOffset[k];
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

int16_t LogSettings::triggerValue(int line) const {
    return int16_t(uint16_t(m_bytes[19 + 2 * line] << 8 | m_bytes[20 + 2 * line]));
}

void LogSettings::setTrigger(int line, uint8_t channel, uint8_t condition, int16_t value) {
    m_bytes[11 + line] = channel;
    m_bytes[15 + line] = condition;
    m_bytes[19 + 2 * line] = uint8_t(uint16_t(value) >> 8);
    m_bytes[20 + 2 * line] = uint8_t(value);
}

bool LogSettings::recorded(int channel) const {
    if (channel < 0 || channel >= 128)
        return false;
    return mask(channel / 32) >> (channel % 32) & 1u;
}

LogSettings LogSettings::FromData(const uint8_t *data, int size) {
    LogSettings s;
    const int n = std::clamp(size, 0, kSize);
    if (n > 0)
        std::memcpy(s.m_bytes.data(), data, size_t(n));
    if (n < kSize) {
        s.setMask(2, 0);
        s.setMask(3, 0);
    }
    return s;
}

} // namespace logger
