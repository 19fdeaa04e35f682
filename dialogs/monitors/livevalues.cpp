/*
 * Reads numbers out of a received telegram and turns values into display texts. A reader checks
 * its full width with `has` before it touches a byte and returns nullopt otherwise; the signed
 * 16-bit readers go through the unsigned ones and reinterpret the result. The temperature, tenths
 * and percent texts end in LabeledText, which decides how label and value are joined.
 */
#include "dialogs/monitors/livevalues.h"

#include "platform/numbers.h"

#include <QDate>

#include <algorithm>

// The payload is what the length byte announces and the bytes hold: a
// length byte claiming more than arrived counts only the bytes there.
LiveTelegram::LiveTelegram(const uint8_t *bytes, int length)
    : m_bytes(bytes), m_n(bytes && length >= 2 ? std::min(int(bytes[1]), length - 2) : 0) {}

// A null pointer or fewer than two bytes leave m_n at 0; `has` then fails for every k, and no byte
// is read.
std::optional<uint8_t> LiveTelegram::u8(int k) const {
    if (!has(k))
        return std::nullopt;
    return m_bytes[k];
}

std::optional<uint16_t> LiveTelegram::u16(int k) const {
    if (!has(k, 2))
        return std::nullopt;
    return uint16_t(m_bytes[k] << 8 | m_bytes[k + 1]);
}

std::optional<int16_t> LiveTelegram::s16(int k) const {
    const auto v = u16(k);
    if (!v)
        return std::nullopt;
    // 0xFF06 becomes -250, which is -25.0 when read as tenths.
    return int16_t(*v);
}

std::optional<uint32_t> LiveTelegram::u32(int k) const {
    if (!has(k, 4))
        return std::nullopt;
    // Each byte is widened before the shift: as a plain int, a top byte of 0x80 or more would
    // reach the sign bit.
    return uint32_t(m_bytes[k]) << 24 | uint32_t(m_bytes[k + 1]) << 16 | uint32_t(m_bytes[k + 2]) << 8 | m_bytes[k + 3];
}

std::optional<uint16_t> LiveTelegram::u16le(int k) const {
    if (!has(k, 2))
        return std::nullopt;
    return uint16_t(m_bytes[k + 1] << 8 | m_bytes[k]);
}

std::optional<int16_t> LiveTelegram::s16le(int k) const {
    const auto v = u16le(k);
    if (!v)
        return std::nullopt;
    return int16_t(*v);
}

std::optional<int32_t> LiveTelegram::s32le(int k) const {
    if (!has(k, 4))
        return std::nullopt;
    return int32_t(uint32_t(m_bytes[k + 3]) << 24 | uint32_t(m_bytes[k + 2]) << 16 | uint32_t(m_bytes[k + 1]) << 8 |
                   m_bytes[k]);
}

QString LabeledText(const QString &label, LabelStyle style, const QString &value) {
    switch (style) {
    case LabelStyle::AddEquals: return label + QStringLiteral(" = ") + value;
    case LabelStyle::Joined: return label + value;
    case LabelStyle::OwnEquals: break;
    }
    return label + QLatin1Char(' ') + value;
}

QString TemperatureText(const QString &label, int16_t tenths, LabelStyle style, std::optional<int> highestPlaceholder,
                        QStringView placeholder) {
    // Without a limit the number is shown in any case. The unit follows the placeholder too: "--.-
    // °C".
    const QString number = highestPlaceholder && ShowsPlaceholder(tenths, *highestPlaceholder)
                               ? placeholder.toString()
                               : platform::FormatFixedPoint(tenths * 0.1, 1);
    return LabeledText(label, style, number + QStringLiteral(" °C"));
}

QString TenthsText(const QString &label, int16_t tenths, const char *unit) {
    return LabeledText(label, LabelStyle::AddEquals,
                       platform::FormatFixedPoint(tenths * 0.1, 1) + QLatin1Char(' ') + QString::fromUtf8(unit));
}

QString PercentText(const QString &label, int percent, LabelStyle style) {
    return LabeledText(label, style, QString::number(percent) + QStringLiteral(" %"));
}

QString DaysMinutesText(uint16_t days, uint16_t minutes) {
    // Days 1 and minutes 1500 give 2 January plus one carried day, and 60 minutes remain:
    // "03.01.00 01:00".
    const QDate date = QDate(2000, 1, 1).addDays(days + minutes / 1440);
    const int m = minutes % 1440;
    return QString::asprintf("%02d.%02d.%02d %02d:%02d", date.day(), date.month(), date.year() % 100, m / 60, m % 60);
}
