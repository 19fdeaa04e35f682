#pragma once
// What every live-value monitor shares: its controls reached by object name,
// a reader that yields a telegram's fields only where they lie inside the
// payload, and the value texts (numbers always with a decimal point).
#include <QString>
#include <cstdint>
#include <optional>

// A monitor window's controls by object name. "Hidden" is the control's own
// flag: it stays as set while the window itself is hidden.
class LiveControls {
public:
    virtual ~LiveControls() = default;
    virtual QString text(const char *control) const = 0;
    virtual void setText(const char *control, const QString &text) = 0;
    virtual bool isChecked(const char *control) const = 0;
    virtual void setChecked(const char *control, bool checked) = 0;
    virtual bool isHidden(const char *control) const = 0;
    virtual void setHidden(const char *control, bool hidden) = 0;
};

// A received live-value telegram: byte k is Tk (T0 code, T1 payload length
// n, T2 device, T3 page, the payload T2..T(n+1), then the checksum). A field
// exists only when all its bytes lie inside the payload; a short telegram
// thus never shows the bytes that follow it in the receive buffer.
class LiveTelegram {
public:
    // `length`: the bytes at `bytes`; a length byte claiming more is cut to them.
    LiveTelegram(const uint8_t *bytes, int length);

    int n() const { return m_n; }
    uint8_t page() const { return has(3) ? m_bytes[3] : 0; }
    bool has(int k, int width = 1) const { return k >= 2 && width >= 1 && k + width - 1 <= m_n + 1; }
    std::optional<uint8_t> u8(int k) const;
    std::optional<uint16_t> u16(int k) const; // big-endian
    std::optional<int16_t> s16(int k) const;
    std::optional<uint32_t> u32(int k) const;
    // Low byte first (the Solar II's values).
    std::optional<uint16_t> u16le(int k) const;
    std::optional<int16_t> s16le(int k) const;
    std::optional<int32_t> s32le(int k) const;

private:
    const uint8_t *m_bytes;
    int m_n;
};

// A sensor reading at or below `highestPlaceholder` (tenths) stands for a
// missing sensor and is shown as a placeholder ("--.-"). The Comfort monitor
// passes -250; monitors whose rule is "below -25.0" (Solar, Compact) pass -251.
constexpr bool ShowsPlaceholder(int raw, int highestPlaceholder) { return raw <= highestPlaceholder; }
inline constexpr int kComfortPlaceholder = -250;
inline constexpr int kBelowMinus25Placeholder = -251;

// "label 21.5 °C" (the label ends in "=") or "label = 21.5 °C"; with a
// placeholder limit a missing sensor reads `placeholder` (the Solar's
// outlet sensors have "-.--").
enum class LabelStyle { OwnEquals, AddEquals, Joined };
// "label value", "label = value", or "labelvalue" (a label that ends in its
// own blank, or that the value follows directly).
QString LabeledText(const QString &label, LabelStyle style, const QString &value);
QString TemperatureText(const QString &label, int16_t tenths, LabelStyle style,
                        std::optional<int> highestPlaceholder = std::nullopt,
                        QStringView placeholder = u"--.-");
// "label = 12.5 unit" from tenths.
QString TenthsText(const QString &label, int16_t tenths, const char *unit);
// "label 40 %" or "label = 40 %".
QString PercentText(const QString &label, int percent, LabelStyle style);
// A pump speed in the upper six bits of a bit byte, in steps of 5 %.
constexpr int PackedPumpSpeed(uint8_t bits) { return (bits >> 2) * 5; }
// "dd.mm.yy hh:mm" of days since 1 January 2000 and minutes since midnight
// (minutes past a day roll into the next); the time also at midnight.
QString DaysMinutesText(uint16_t days, uint16_t minutes);
