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

class LivePage {
public:
    // `highestPlaceholder`: the monitor's rule for a missing sensor
    // (ShowsPlaceholder), for rows that have the rule.
    LivePage(const LiveTelegram &telegram, LiveControls &controls, int highestPlaceholder)
        : telegram(telegram), controls(controls), m_placeholder(highestPlaceholder) {}

    void temperatures(std::span<const TemperatureRow> rows, LabelStyle style) const;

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
