#pragma once
// What the Solar II page decides about bytes, texts and limits,
// widget-free: the page's settings as field rows (shown after a read,
// stored by "Alles Setzen"), the clock, start-date, special-entry and
// hardware entries, and the image lines of the [KelvoSolarII] file.
#include "link/catalogue.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/solar2/solar2settings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

class ConfigWriter;

namespace solar2page {

// Mode and strategy radios, fault code, set point, the four counters, in
// the order "Alles Setzen" checks them. A bad fault code or set point
// stores its default (0, 50 °C); a bad counter keeps the image's value,
// and a counter still showing what the image holds keeps its bytes, so
// that the hours shown never cut the seconds and minutes it counts.
fields::Table SetAllFields();

// The store-2 strategies are offered only with two stores.
constexpr bool OffersStore2(uint8_t auxFunction) { return auxFunction == solar2::TwoStores; }

// "hh:mm" and "tt.mm.yy" as the plain bytes of the clock job (hour, minute,
// day, month, year), or the message of the first text that is not: digits
// only, hours 0..23, minutes 0..59, day 1..31, month 1..12.
using ClockEntry = std::variant<std::array<uint8_t, 5>, catalogue::Name>;
ClockEntry ClockOf(const QString &time, const QString &date);
// The date alone: day, month, year.
using DateEntry = std::variant<std::array<uint8_t, 3>, catalogue::Name>;
DateEntry DateOf(const QString &date);

// A special entry: the index 0..65535 ("Index ungültig!"), the value a
// whole number that 32 bits hold, signed or not ("Wert ungültig!").
struct Entry {
    uint16_t index = 0;
    int32_t value = 0;
};
using EntryInput = std::variant<Entry, catalogue::Name>;
EntryInput EntryOf(const QString &index, const QString &value);

// The hardware version: a whole number in 16 bits; nothing for a text that
// is none (the message is the caller's).
std::optional<uint16_t> HardwareOf(const QString &text);

// The file's words of the modes and strategies, in value order.
extern const std::array<const char *, 4> kModeWords;
extern const std::array<const char *, 4> kStrategyWords;

// The image lines of the file from "Sprache" to "Serial", in file order.
void WriteImageLines(ConfigWriter &file, const Solar2Settings &image);
// One line of the file into the image, if it is an image line (not
// "Serial", which is never read): true when it was.
bool ReadImageLine(const QString &line, Solar2Settings &image);

} // namespace solar2page
