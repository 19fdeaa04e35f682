#pragma once
// One live-value telegram put into a monitor window's controls: the rows a
// page is written as (temperatures, output bits) and the steps every page
// takes with them. A field that does not lie inside the payload leaves its
// control as it was. Widget-free: the controls are reached by name through
// LiveControls.
#include "dialogs/monitors/livevalues.h"
#include "link/catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

// A temperature or set point: a signed 16-bit value in tenths at Tk.
struct TemperatureRow {
    int at;
    bool rule; // a missing sensor shows the placeholder
    catalogue::Name label;
    const char *control;
};

// One bit of an output word and the check box that shows it.
struct OutputBit {
    int bit;
    const char *checkBox;
};

// One value of a monitor's telegram as a row of its table: where it lies,
// how it is shown, the control and its label (a second label for the Solar's
// large plant). The texts and tables are looked up when a telegram comes, so
// a language switch shows at the next one.
struct LiveRow {
    using Table = std::span<const QString> (*)();
    enum Format : uint8_t {
        Temperature, // s16 tenths; with a placeholder text the page's rule for a missing sensor; a blank
                     // and `unit` in place of " °C" when it has one
        Tenths,      // a byte in tenths, "3.7"
        Number,      // a byte
        Signed,      // s16
        Percent,     // a byte, "% 3d" and " %"
        Flag,        // a byte: 1 when it is not 0, else 0
        Entry,       // a byte indexing `table`, "unbekannt" beyond it
        Bit,         // the check box on when `mask` is set in the byte
        Boiler,      // a byte: 0xFF none, 0 no OpenTherm bus, else its number
        Date,        // four BCD bytes in `order`, shown "dd.mm. hh:mm"
        TenthsWord,  // s16 tenths with one decimal and `unit`
        Count32,     // a signed 32-bit count and `unit`
        BinaryDate,  // hour, minute, day, month, year - 2000 as plain bytes, "dd.mm.yyyy hh:mm"
        Hundredths,  // s16 hundredths, "0.25", a blank and `unit`
        Fiftieths,   // a byte in fiftieths, "0,24" with the decimal comma
        Unsigned,    // u16
        DaysMinutes, // u16 minutes since midnight at `at`, u16 days since 2000 behind them: "dd.mm.yy hh:mm"
    };
    // Where day, month, hour and minute lie, counted from `at`.
    struct DateOrder {
        int8_t day, month, hour, minute;
    };
    static constexpr DateOrder kDayMonthMinuteHour{0, 1, 3, 2};
    static constexpr DateOrder kHourMinuteDayMonth{2, 3, 0, 1};

    int at;
    Format format;
    const char *control;
    std::optional<catalogue::Name> label;
    LabelStyle style = LabelStyle::OwnEquals;
    const char *placeholder = nullptr;
    Table table = nullptr;
    uint8_t mask = 0;
    DateOrder order{};
    std::optional<catalogue::Name> largeLabel = std::nullopt;
    // Words low byte first.
    bool littleEndian = false;
    // Temperature and Hundredths: behind a blank; Number, TenthsWord and
    // Count32: directly behind (" l/min", with its blank).
    const char *unit = nullptr;

    static constexpr LiveRow Value(int at, Format format, const char *control, catalogue::Name label,
                                   LabelStyle style = LabelStyle::OwnEquals) {
        return {at, format, control, label, style};
    }
    static constexpr LiveRow Temp(int at, const char *control, catalogue::Name label,
                                  const char *placeholder = nullptr, LabelStyle style = LabelStyle::OwnEquals) {
        return {at, Temperature, control, label, style, placeholder};
    }
    static constexpr LiveRow TableEntry(int at, const char *control, catalogue::Name label, Table table) {
        return {at, Entry, control, label, LabelStyle::OwnEquals, nullptr, table};
    }
    static constexpr LiveRow CheckBit(int at, const char *checkBox, uint8_t mask) {
        return {at, Bit, checkBox, std::nullopt, LabelStyle::OwnEquals, nullptr, nullptr, mask};
    }
    static constexpr LiveRow DateTime(int at, const char *control, DateOrder order) {
        return {at, Date, control, std::nullopt, LabelStyle::OwnEquals, nullptr, nullptr, 0, order};
    }
    static constexpr LiveRow Word(int at, Format format, const char *control, catalogue::Name label,
                                  LabelStyle style, const char *unit) {
        LiveRow r{at, format, control, label, style};
        r.unit = unit;
        return r;
    }
    static constexpr LiveRow BinaryDateTime(int at, const char *control) {
        return {at, BinaryDate, control, std::nullopt};
    }
    // The same row reading its words low byte first.
    constexpr LiveRow lowFirst() const {
        LiveRow r = *this;
        r.littleEndian = true;
        return r;
    }
    // The same row in `unit` (UTF-8).
    constexpr LiveRow in(const char *unitText) const {
        LiveRow r = *this;
        r.unit = unitText;
        return r;
    }
    // The same row with the label of the Solar's large plant.
    constexpr LiveRow large(catalogue::Name label) const {
        LiveRow r = *this;
        r.largeLabel = label;
        return r;
    }
};

class LivePage {
public:
    // `highestPlaceholder`: the monitor's rule for a missing sensor
    // (ShowsPlaceholder), for rows that have the rule.
    LivePage(const LiveTelegram &telegram, LiveControls &controls, int highestPlaceholder)
        : telegram(telegram), controls(controls), m_placeholder(highestPlaceholder) {}

    void temperatures(std::span<const TemperatureRow> rows, LabelStyle style) const;
    // The rows in their order; `large` picks the large plant's labels.
    void rows(std::span<const LiveRow> rows, bool large = false) const;
    // "dd.mm. hh:mm" of four BCD bytes, shown as two hexadecimal digits each.
    void date(const char *control, int day, int month, int hour, int minute) const;
    // "dd.mm.yyyy hh:mm" of hour, minute, day, month and year - 2000 as plain bytes from `at`.
    void binaryDate(const char *control, int at) const;

    // The table's entry, or the text `unknown` beyond entry `bound`; without
    // a style the entry stands alone.
    template <std::size_t N>
    void tableText(int at, const char *control, const std::array<QString, N> &table, std::optional<LabelStyle> style,
                   std::optional<catalogue::Name> label = std::nullopt, catalogue::Name unknown = "_SUnbekannt",
                   std::size_t bound = N - 1) const {
        const auto v = telegram.u8(at);
        if (!v)
            return;
        const QString entry = *v <= bound ? table[*v] : LoadText(unknown);
        controls.setText(control, style ? LabeledText(LoadText(*label), *style, entry) : entry);
    }

    // "label = 7" of a byte.
    void number(int at, const char *control, catalogue::Name label) const;
    // A fault code: "---" for the "none" value, else the number.
    void fault(const char *control, std::optional<int> value, int none) const;
    // A bit byte with a pump speed in its upper six bits: the box on when it
    // runs, the label with the speed.
    void pump(int at, const char *checkBox, const char *label, catalogue::Name text) const;
    void bit(const char *checkBox, std::optional<uint32_t> bits, uint32_t mask) const;
    void outputs(std::span<const OutputBit> rows, std::optional<uint32_t> bits) const;
    void show(std::initializer_list<const char *> controlNames, bool shown) const;

    const LiveTelegram &telegram;
    LiveControls &controls;

private:
    int m_placeholder;
};
