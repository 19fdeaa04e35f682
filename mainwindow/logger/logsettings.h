#pragma once
// The logging record of the interface device's data logger: 35 bytes, every
// multi-byte field big-endian on the wire.
#include <QByteArray>
#include <array>
#include <cstdint>

namespace logger {

class LogSettings {
public:
    static constexpr int kSize = 35;
    // A device with the older record sends only the first 27 bytes (masks 0 and 1).
    static constexpr int kShortSize = 27;

    uint8_t preRate() const { return m_bytes[0]; }
    uint8_t postRate() const { return m_bytes[1]; }
    uint8_t recordSize() const { return m_bytes[2]; }
    uint32_t mask(int k) const; // k 0..3
    uint8_t triggerChannel(int line) const { return m_bytes[11 + line]; }
    uint8_t triggerCondition(int line) const { return m_bytes[15 + line]; }
    int16_t triggerValue(int line) const;

    void setPreRate(uint8_t v) { m_bytes[0] = v; }
    void setPostRate(uint8_t v) { m_bytes[1] = v; }
    void setRecordSize(uint8_t v) { m_bytes[2] = v; }
    void setMask(int k, uint32_t v);
    void setTrigger(int line, uint8_t channel, uint8_t condition, int16_t value);

    // Whether channel c's bit is set in the masks.
    bool recorded(int channel) const;

    // The record from an answer's data bytes; with fewer than 35 masks 2 and
    // 3 are 0 (and with fewer than 27 the missing bytes are 0).
    static LogSettings FromData(const uint8_t *data, int size);
    const std::array<uint8_t, kSize> &bytes() const { return m_bytes; }

private:
    std::array<uint8_t, kSize> m_bytes{};
};

} // namespace logger
