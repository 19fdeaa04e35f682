#pragma once
// What the fresh-water page decides about bytes, texts and limits,
// widget-free: the page's fields after a read and before a write (the
// controls reached by object name), the heat counters, the clock, contrast,
// pump power, hardware version and serial number entries, and which
// controls the generation shows.
#include "link/catalogue.h"
#include "mainwindow/config/dates.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/fresh/fwrsettings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace freshpage {

// The radio buttons of the operating mode and the hot-water mode, in the
// image's value order.
extern const char *const kModeRadios[4];
extern const char *const kHotWaterRadios[4];

// The two heat-counter edits as a read fills them: whole kWh, the
// circulation as the total above the hot water ("0" when it is not above).
struct CounterTexts {
    QString hotWater;
    QString circulation;
    bool operator==(const CounterTexts &) const = default;
};
CounterTexts CounterTextsOf(const FreshSettings &image);

// The page's fields of block 0: radios (a value outside leaves them),
// set-points, counters, circulation blocked.
void ShowFields(const FreshSettings &image, fields::FieldTexts &texts);

// "Alles Setzen" takes the page's fields into the image in the order they
// are checked; false at the first bad entry, its message shown (what came
// before stays taken). While both counter edits still show `shown`, what
// the last read or show put there, the counters keep their bytes: their
// edits hold whole kWh only, and the controller counts finer.
bool StoreFields(FreshSettings &image, const fields::FieldTexts &texts, const CounterTexts &shown);

// "hh:mm" and "dd.mm.yy" as the clock job's days and minutes, or the message
// of the first entry that is not: the format messages, then "Ungültiger Wert
// für " and the label of an impossible time or date.
using ClockEntry = std::variant<ControllerClock, QString>;
ClockEntry FreshClockOf(const QString &time, const QString &date);

// Contrast and pump power go as one byte of 0..100: a negative entry as 0.
// Nothing for a text that is no whole number.
std::optional<uint8_t> PercentOf(const QString &text);
// The hardware version of the serial job; nothing for a text that is no
// whole number of 16 bits.
std::optional<uint16_t> HardwareOf(const QString &text);
// The serial number's first 11 characters, NUL-padded.
std::array<uint8_t, 11> SerialOf(const QString &text);

// What the station's generation shows; the error group also by the level.
struct Visibility {
    bool firstGeneration; // RB_FWR_Aus, RB_FWR_Frei, RB_FWR_Gesperrt, gb_FWR_Kontrast
    bool hotWaterOff;     // RB_FWR_WWAus
    bool errorMemory;     // GB_FWR_Err
};
constexpr Visibility VisibilityOf(uint16_t version, bool levelShowsErrorMemory) {
    const bool first = version < fwr::kSecondGeneration;
    return {first, !first, first && levelShowsErrorMemory};
}

// The file's digit of the operating mode: the checked radio's value, 1 (Aus)
// when none of the other three is checked.
int FileModeOf(const fields::FieldTexts &texts);
// The index of the checked one of `radios`, or -1.
int CheckedOf(const fields::FieldTexts &texts, const char *const (&radios)[4]);

} // namespace freshpage
