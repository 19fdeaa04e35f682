#include "dialogs/monitors/livepage.h"

void LivePage::temperatures(std::span<const TemperatureRow> rows, LabelStyle style) const {
    for (const TemperatureRow &r : rows)
        if (const auto v = telegram.s16(r.at))
            controls.setText(r.control, TemperatureText(LoadText(r.label), *v, style,
                                                        r.rule ? std::optional<int>(m_placeholder) : std::nullopt));
}

void LivePage::number(int at, const char *control, catalogue::Name label) const {
    if (const auto v = telegram.u8(at))
        controls.setText(control, LabeledText(LoadText(label), LabelStyle::OwnEquals, QString::number(*v)));
}

void LivePage::fault(const char *control, std::optional<int> value, int none) const {
    if (value)
        controls.setText(control, *value == none ? QStringLiteral("---") : QString::number(*value));
}

void LivePage::pump(int at, const char *checkBox, const char *label, catalogue::Name text) const {
    if (const auto v = telegram.u8(at)) {
        const int speed = PackedPumpSpeed(*v);
        controls.setChecked(checkBox, speed != 0);
        controls.setText(label, PercentText(LoadText(text), speed, LabelStyle::AddEquals));
    }
}

void LivePage::bit(const char *checkBox, std::optional<uint32_t> bits, uint32_t mask) const {
    if (bits)
        controls.setChecked(checkBox, (*bits & mask) != 0);
}

void LivePage::outputs(std::span<const OutputBit> rows, std::optional<uint32_t> bits) const {
    for (const OutputBit &o : rows)
        bit(o.checkBox, bits, 1u << o.bit);
}

void LivePage::show(std::initializer_list<const char *> controlNames, bool shown) const {
    for (const char *control : controlNames)
        controls.setHidden(control, !shown);
}
