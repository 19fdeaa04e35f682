/*
 * Writes the fields of one telegram into named controls. A field is read as an optional, and its
 * control is touched only when the value is there. rows is the general path, driven by a table of
 * LiveRow, and hands Date and BinaryDate rows to date and binaryDate; the smaller methods serve
 * single fields. The object holds references to the telegram and the controls, so both must
 * outlive it.
 */
#include "dialogs/monitors/livepage.h"

#include "platform/numbers.h"

// A row without the rule passes no limit, so even -30.0 is shown as a number.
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
        // The two lowest bits do not count towards the speed: 0x50 gives 20 * 5 = 100 %, while
        // 0x03 gives 0 and clears the box.
        const int speed = PackedPumpSpeed(*v);
        controls.setChecked(checkBox, speed != 0);
        controls.setText(label, PercentText(LoadText(text), speed, LabelStyle::AddEquals));
    }
}

void LivePage::bit(const char *checkBox, std::optional<uint32_t> bits, uint32_t mask) const {
    if (bits)
        controls.setChecked(checkBox, (*bits & mask) != 0);
}

// A bit number must lie in 0..31, the width of the mask. Empty `bits` leave the boxes as they
// were.
void LivePage::outputs(std::span<const OutputBit> rows, std::optional<uint32_t> bits) const {
    for (const OutputBit &o : rows)
        bit(o.checkBox, bits, 1u << o.bit);
}

void LivePage::show(std::initializer_list<const char *> controlNames, bool shown) const {
    for (const char *control : controlNames)
        controls.setHidden(control, !shown);
}

void LivePage::date(const char *control, int day, int month, int hour, int minute) const {
    const auto d = telegram.u8(day), m = telegram.u8(month), h = telegram.u8(hour), mi = telegram.u8(minute);
    // BCD bytes read correctly as hexadecimal: 0x15 prints "15". All four must be there, so a
    // half-updated date is never shown.
    if (d && m && h && mi)
        controls.setText(control, QString::asprintf("%02x.%02x. %02x:%02x", *d, *m, *h, *mi));
}

void LivePage::binaryDate(const char *control, int at) const {
    const auto h = telegram.u8(at), mi = telegram.u8(at + 1), d = telegram.u8(at + 2), m = telegram.u8(at + 3),
               y = telegram.u8(at + 4);
    if (h && mi && d && m && y)
        controls.setText(control, QString::asprintf("%02u.%02u.%04u %02u:%02u", unsigned(*d), unsigned(*m),
                                                    unsigned(*y) + 2000u, unsigned(*h), unsigned(*mi)));
}

void LivePage::rows(std::span<const LiveRow> rows, bool large) const {
    for (const LiveRow &r : rows) {
        if (r.format == LiveRow::Date) {
            // With `at` 4 and kDayMonthMinuteHour the day is read at 4, the month at 5, the hour
            // at 7 and the minute at 6.
            date(r.control, r.at + r.order.day, r.at + r.order.month, r.at + r.order.hour, r.at + r.order.minute);
            continue;
        }
        if (r.format == LiveRow::BinaryDate) {
            binaryDate(r.control, r.at);
            continue;
        }
        if (r.format == LiveRow::DaysMinutes) {
            const auto minutes = telegram.u16(r.at), days = telegram.u16(r.at + 2);
            // Presence is tested, not value: 0 minutes is midnight and is shown.
            if (minutes && days)
                controls.setText(r.control, DaysMinutesText(*days, *minutes));
            continue;
        }
        const auto byte = telegram.u8(r.at);
        // `word` marks the formats that need two bytes. A new format that uses signedWord must be
        // listed here, or the check below tests one byte only and the switch may dereference an
        // empty optional.
        const bool word = r.format == LiveRow::Temperature || r.format == LiveRow::Signed ||
                          r.format == LiveRow::TenthsWord || r.format == LiveRow::Hundredths ||
                          r.format == LiveRow::Unsigned;
        const auto signedWord = r.littleEndian ? telegram.s16le(r.at) : telegram.s16(r.at);
        const auto wide = telegram.u32(r.at);
        const auto count = r.littleEndian ? telegram.s32le(r.at)
                           : wide         ? std::optional<int32_t>(int32_t(*wide))
                                          : std::nullopt;
        // Each row is tested for the width it uses: a word whose second byte lies past the payload
        // is skipped although `byte` has a value.
        if (r.format == LiveRow::Count32 ? !count : word ? !signedWord : !byte)
            continue;
        if (r.format == LiveRow::Bit) {
            controls.setChecked(r.control, (*byte & r.mask) != 0);
            continue;
        }
        const QString label = r.label ? LoadText(large && r.largeLabel ? *r.largeLabel : *r.label) : QString();
        QString value;
        // A case ending in `break` leaves its text in `value` for the setText after the switch;
        // one ending in `continue` has set the control itself and goes on to the next row.
        switch (r.format) {
        case LiveRow::Temperature:
            if (r.unit) {
                const bool missing = r.placeholder && ShowsPlaceholder(*signedWord, m_placeholder);
                value = missing ? QString::fromLatin1(r.placeholder) : platform::FormatFixedPoint(*signedWord * 0.1, 1);
                controls.setText(r.control, LabeledText(label, r.style, value + QLatin1Char(' ') + QString::fromUtf8(r.unit)));
                continue;
            }
            controls.setText(r.control,
                             TemperatureText(label, *signedWord, r.style,
                                             r.placeholder ? std::optional<int>(m_placeholder) : std::nullopt,
                                             r.placeholder ? QString::fromLatin1(r.placeholder) : QString()));
            continue;
        case LiveRow::Boiler:
            // The texts for 0xFF and 0 replace label and number together; any other byte, such as
            // 7, follows the row's label.
            controls.setText(r.control, *byte == 0xFF ? LoadText("_SKessel")
                                        : *byte == 0  ? LoadText("_SKesselKeinOTBus")
                                                      : LabeledText(label, r.style, QString::number(*byte)));
            continue;
        case LiveRow::Tenths: value = platform::FormatFixedPoint(*byte * 0.1, 1); break;
        case LiveRow::TenthsWord:
            value = platform::FormatFixedPoint(*signedWord * 0.1, 1) + QString::fromUtf8(r.unit ? r.unit : "");
            break;
        case LiveRow::Count32: value = QString::number(*count) + QString::fromUtf8(r.unit ? r.unit : ""); break;
        case LiveRow::Number: value = QString::number(*byte) + QString::fromUtf8(r.unit ? r.unit : ""); break;
        case LiveRow::Hundredths:
            value = platform::FormatFixedPoint(*signedWord * 0.01, 2) + QLatin1Char(' ') + QString::fromUtf8(r.unit);
            break;
        case LiveRow::Fiftieths: value = platform::FormatFixed(*byte * 0.02, 2); break;
        // The word was read as signed; the cast restores the unsigned range, so -1 becomes 65535.
        case LiveRow::Unsigned: value = QString::number(uint16_t(*signedWord)); break;
        case LiveRow::Signed: value = QString::number(*signedWord); break;
        case LiveRow::Percent: value = platform::PrintfNumber("% 3d", int64_t(*byte)) + QStringLiteral(" %"); break;
        case LiveRow::Flag: value = QString::number(*byte != 0 ? 1 : 0); break;
        case LiveRow::Entry: {
            const std::span<const QString> table = r.table();
            // The index comes from the telegram, so it is checked against the table: with four
            // entries 3 is the last, and 4 gives the unknown text.
            value = *byte < table.size() ? table[*byte] : LoadText("_SUnbekannt");
            break;
        }
        default: continue;
        }
        controls.setText(r.control, LabeledText(label, r.style, value));
    }
}
