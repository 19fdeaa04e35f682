/*
 * Converts between the Solar II settings image and its text forms, in the page's controls and in
 * the configuration file. One constant table describes how the page's settings are shown, checked
 * and stored; a second drives both WriteImageLines and ReadImageLine, so the two directions agree
 * on key, offset and width. The entry parsers turn typed text into plain bytes or numbers, and on
 * bad input return a message name or nothing instead. No state is kept between calls: the image
 * and the file writer belong to the caller.
 */
#include "mainwindow/solar2/solar2pagerules.h"

#include "mainwindow/config/configfile.h"
#include "platform/numbers.h"

#include <limits>

namespace solar2page {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;

// The position in the list is the value of the mode byte, 0 to 3, so the order must stay in step
// with kModeWords.
constexpr const char *kModeRadios[] = {"RB_S2_Auto", "RB_S2_Aus", "RB_S2_Test", "RB_S2_Hand"};
constexpr const char *kStrategyRadios[] = {"RB_S2_Vor1", "RB_S2_Max1", "RB_S2_Vor2", "RB_S2_Max2"};

// A counter of the controller: kept while its text is as shown, kept on a bad entry.
constexpr Field counter(const char *control, int offset, int width, int divisor, int decimals, double maximum,
                        catalogue::Name label) {
    // The maximum is in the unit shown, the image in the finer one. With divisor 3600, a pump run
    // time of 7384 seconds shows as 2 hours; keepUnchanged leaves 7384 in place, where storing the
    // shown text would give 7200.
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = width, .minimum = 0,
            .maximum = maximum, .label = Label{label}, .onBad = OnBad::Keep, .divisor = divisor,
            .decimals = decimals, .keepUnchanged = true};
}

// Limits and fallbacks are in shown units: the set point's 10 to 75 with divisor 10 is 100 to 750
// in the image.
constexpr Field kSetAll[] = {
    {.control = "GB_S2_Betriebsart", .offset = solar2::OperatingMode, .conversion = Conversion::Choice, .width = 1,
     .choices = kModeRadios},
    {.control = "GB_S2_Strategie", .offset = solar2::Strategy, .conversion = Conversion::Choice, .width = 1,
     .choices = kStrategyRadios},
    {.control = "Edt_S2_Stoerung", .offset = solar2::FaultCode, .conversion = Conversion::Whole, .width = 1,
     .minimum = 0, .maximum = 99, .fallback = 0, .label = Label{"_SStorcode"}, .keepUnchanged = true},
    {.control = "Edt_S2_WWSoll", .offset = solar2::HotWaterSetPoint, .conversion = Conversion::Whole, .width = 2,
     .isSigned = true, .minimum = 10, .maximum = 75, .fallback = 50, .label = Label{"_SWWSoll"},
     .shown = fields::Shown::Rounded, .divisor = 10, .keepUnchanged = true},
    // 16 bits of tenths: 6553,5 kWh at most.
    counter("Edt_S2_Tag", solar2::DayEnergy, 2, 10, 1, 6553.5, "_STagesenergie"),
    counter("Edt_S2_Gesamt", solar2::TotalEnergy, 4, 10, 1, 99999.9, "_SGesamtenergie"),
    counter("Edt_S2_Laufzeit", solar2::PumpRunTime, 4, 3600, 0, 99999, "_SLaufzeitPumpe"),
    counter("Edt_S2_Stag", solar2::StagnationTime, 4, 60, 0, 99999, "_SSummeStagnation"),
};

// Two digits at `at`, or nothing when either is no ASCII digit.
std::optional<int> twoDigits(const QString &text, int at) {
    // Neither index is checked here, so callers must test the text's length first. Comparing
    // against '0' and '9' also turns away signs, blanks and the digits of other scripts.
    const char16_t high = text[at].unicode(), low = text[at + 1].unicode();
    if (high < u'0' || high > u'9' || low < u'0' || low > u'9')
        return std::nullopt;
    return (high - u'0') * 10 + (low - u'0');
}

// For a Commissioning row the offset is that of the year byte; month and day follow it.
struct ImageKey {
    enum Kind : uint8_t { Number, Commissioning, Text };
    const char *key;
    int offset;
    int width;
    bool isSigned = false;
    Kind kind = Number;
};
// The image lines in file order. The commissioning date is day and month of
// two digits and the year as a number ("05.03.18"); the serial is written,
// never read.
constexpr ImageKey kImageKeys[] = {
    {"Sprache", 3, 1},      {"Flach", 0, 1},        {"Medium", 1, 1},       {"Drehz", 2, 1},
    {"Kaskade", 14, 1},     {"Kurzwahl", 15, 1},    {"VolSet", 18, 2},      {"PwmSet", 20, 2},
    {"FS", 22, 1},          {"VolVL", 24, 2},       {"VolRL", 26, 2},       {"VolInnen", 28, 2},
    {"TauRohr", 30, 2},     {"Tau", 32, 2},         {"TInnen", 34, 2, true}, {"LZRegler", 36, 4},
    {"LZFrost", 44, 4},     {"MessStatus", 48, 1},  {"MessAnzahl", 49, 1},  {"MessAnzahlA", 50, 1},
    {"Merkmale", 64, 4},    {"Stoerung", 72, 4},    {"WieOft", 76, 1},
    {"IBN", solar2::Commissioning, 3, false, ImageKey::Commissioning},
    {"IBNVol", 80, 2},      {"VolZuKlein", 82, 1},  {"TageSeitIBN", 84, 2}, {"ZirkMerk", 86, 1},
    {"Serial", solar2::Serial, solar2::SerialBytes, false, ImageKey::Text},
};

// The 64-bit result holds signed and unsigned 32-bit values alike, so a counter above 2147483647
// stays positive. One-byte values are read as unsigned whatever isSigned says.
int64_t valueOf(const ImageKey &k, const Solar2Settings &image) {
    switch (k.width) {
    case 1: return image.u8(k.offset);
    case 2: return k.isSigned ? int64_t(image.s16(k.offset)) : int64_t(image.u16(k.offset));
    default: return k.isSigned ? int64_t(image.s32(k.offset)) : int64_t(image.u32(k.offset));
    }
}

// Needs no signed case, because the low bytes are the same either way: -50 in two bytes is stored
// as 0xFFCE, which valueOf reads back as -50 when isSigned is set.
void put(const ImageKey &k, Solar2Settings &image, int64_t value) {
    switch (k.width) {
    case 1: image.putU8(k.offset, uint8_t(value)); break;
    case 2: image.putU16(k.offset, uint16_t(value)); break;
    default: image.putU32(k.offset, uint32_t(value)); break;
    }
}

// The commissioning line's character places, as it is written: "IBN= dd.mm.y".
constexpr int kDayAt = 5, kMonthAt = 8, kYearAt = 11;

} // namespace

const std::array<const char *, 4> kModeWords = {"Auto", "Aus", "Test", "Hand"};
const std::array<const char *, 4> kStrategyWords = {"Vor1", "Max1", "Vor2", "Max2"};

fields::Table SetAllFields() { return kSetAll; }

ClockEntry ClockOf(const QString &time, const QString &date) {
    // The length test must come first, as it makes the indexing here and in twoDigits valid.
    if (time.size() != 5 || time[2] != QLatin1Char(':'))
        return catalogue::Name("_SUhrzeitBitteImFormatHhmm");
    const auto hour = twoDigits(time, 0), minute = twoDigits(time, 3);
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return catalogue::Name("_SBitteGultigeUhrzeitEingeben");
    // The date is looked at only once the time is good, so with both wrong the message is about
    // the time.
    const DateEntry d = DateOf(date);
    if (const auto *message = std::get_if<catalogue::Name>(&d))
        return *message;
    const auto &dmy = std::get<std::array<uint8_t, 3>>(d);
    // "14:05" with "05.03.18" gives 14, 5, 5, 3, 18.
    return std::array<uint8_t, 5>{uint8_t(*hour), uint8_t(*minute), dmy[0], dmy[1], dmy[2]};
}

DateEntry DateOf(const QString &date) {
    if (date.size() != 8 || date[2] != QLatin1Char('.') || date[5] != QLatin1Char('.'))
        return catalogue::Name("_SDatumBitteImFormatTtmmyy");
    const auto day = twoDigits(date, 0), month = twoDigits(date, 3), year = twoDigits(date, 6);
    // The year needs no range test, since two digits can only give 0 to 99.
    if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12)
        return catalogue::Name("_SBitteGultigesDatumEingeben");
    return std::array<uint8_t, 3>{uint8_t(*day), uint8_t(*month), uint8_t(*year)};
}

EntryInput EntryOf(const QString &index, const QString &value) {
    int64_t i = 0, v = 0;
    if (!platform::ParseInt(index, &i) || i < 0 || i > 0xFFFF)
        return catalogue::Name("_SIndexUngultig");
    if (!platform::ParseInt(value, &v) || v < std::numeric_limits<int32_t>::min() || v > int64_t(UINT32_MAX))
        return catalogue::Name("_SWertUngultig");
    // Going through uint32_t keeps the 32-bit pattern of either notation: 4294967295 and -1 both
    // become -1.
    return Entry{uint16_t(i), int32_t(uint32_t(v))};
}

std::optional<uint16_t> HardwareOf(const QString &text) {
    int64_t v = 0;
    if (!platform::ParseInt(text, &v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return uint16_t(v);
}

void WriteImageLines(ConfigWriter &file, const Solar2Settings &image) {
    const auto twoPlaces = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (const ImageKey &k : kImageKeys) {
        QString value;
        switch (k.kind) {
        case ImageKey::Number: value = QString::number(valueOf(k, image)); break;
        case ImageKey::Commissioning:
            // The bytes lie as year, month, day, so they are fetched backwards: 18, 3, 5 is
            // written as "05.03.18". The year is not padded; 5 stays "5".
            value = twoPlaces(image.u8(k.offset + 2)) + QLatin1Char('.') + twoPlaces(image.u8(k.offset + 1)) +
                    QLatin1Char('.') + QString::number(image.u8(k.offset));
            break;
        case ImageKey::Text: value = image.view().terminatedText(k.offset, k.width); break;
        }
        file.WriteCfgLine(QLatin1String(k.key), value);
    }
}

bool ReadImageLine(const QString &line, Solar2Settings &image) {
    for (const ImageKey &k : kImageKeys) {
        if (!KeyMatches(line, QLatin1String(k.key)))
            continue;
        switch (k.kind) {
        case ImageKey::Number: put(k, image, WideDecimalPrefix(CfgValue(line, QLatin1String(k.key)))); break;
        case ImageKey::Commissioning:
            // Goes by fixed character places, not by the dots, so day and month need both digits.
            // In "IBN= 05.03.18" they start at 5 and 8, and the year takes the rest from 11,
            // whether one digit or two.
            image.putU8(k.offset + 2, uint8_t(DecimalPrefix(line.mid(kDayAt, 2))));
            image.putU8(k.offset + 1, uint8_t(DecimalPrefix(line.mid(kMonthAt, 2))));
            image.putU8(k.offset, uint8_t(DecimalPrefix(line.mid(kYearAt))));
            break;
        // The image's serial stays as it is, yet the line still counts as recognised and the
        // result is true.
        case ImageKey::Text: break;
        }
        return true;
    }
    return false;
}

} // namespace solar2page
