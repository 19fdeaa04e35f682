/*
 * Moves the fresh-water page's values between the settings image and texts keyed by control name,
 * and turns typed entries into the values its jobs send. ShowFields fills the texts from the image
 * and StoreFields takes them back, checking as it goes. Nothing is kept between calls: whoever
 * calls StoreFields must hand in the counter texts last shown, so that untouched counters can be
 * told from edited ones. The remaining functions parse single entries and report a bad one through
 * their return value, without showing a message.
 */
#include "mainwindow/fresh/freshpagerules.h"

#include "link/helpers.h"
#include "mainwindow/solar/solarpagerules.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>

namespace freshpage {

const char *const kModeRadios[4] = {"RB_FWR_Auto", "RB_FWR_Aus", "RB_FWR_Hand", "RB_FWR_Test"};
const char *const kHotWaterRadios[4] = {"RB_FWR_WWAuto", "RB_FWR_WWDn", "RB_FWR_WWDe", "RB_FWR_WWAus"};

namespace {

constexpr int64_t kMaximumKWh = 99999;

// A set-point checked as the tool's integer edits are (a whole number within
// the range, else "Ungültiger Wert für " and the label), stored times ten.
struct SetPointRow {
    const char *control;
    int offset;
    int32_t minimum, maximum;
    catalogue::Name label;
};
// Checked from the top, so with both entries bad only the message for the normal temperature
// appears.
constexpr SetPointRow kHotWaterRows[] = {
    {"Ed_FWR_WWNorm", fwr::HotWaterNormal, 30, 80, "_SWarmwassertemperaturNormal"},
    {"Ed_FWR_WWErh", fwr::HotWaterRaised, 30, 80, "_SWarmwassertemperaturErhoht"},
};
// Kept apart from the hot-water rows because StoreFields handles the counters and the blocked flag
// between the two tables.
constexpr SetPointRow kCirculationRows[] = {
    {"Ed_FWR_Zirk", fwr::CirculationSet, 30, 70, "_SSolltemperaturZirkulation"},
};

bool storeRows(std::span<const SetPointRow> rows, FreshSettings &image, const fields::FieldTexts &texts) {
    for (const SetPointRow &r : rows) {
        int32_t value = 0;
        if (!CheckIntText(texts.text(QLatin1String(r.control)), &value, r.minimum, r.maximum, LoadText(r.label)))
            return false;
        // 55 typed is stored as 550, which ShowFields divides by ten again. The largest limit, 80,
        // gives 800 and fits the 16 bits.
        image.putU16(r.offset, uint16_t(value * 10));
    }
    return true;
}

bool checked(const fields::FieldTexts &texts, const char *radio) {
    return texts.text(QLatin1String(radio)).startsWith(QLatin1Char('1'));
}

// A value outside 0..3 writes no text. For a valid one only the chosen radio gets its "1"; the
// other three are not written here.
void showRadio(fields::FieldTexts &texts, const char *const (&radios)[4], int value) {
    if (value >= 0 && value < 4)
        texts.setText(QLatin1String(radios[value]), QStringLiteral("1"));
}

// With no radio checked the byte in the image stays as it was.
void takeRadio(FreshSettings &image, int offset, const fields::FieldTexts &texts, const char *const (&radios)[4]) {
    const int value = CheckedOf(texts, radios);
    if (value >= 0)
        image.putU8(offset, uint8_t(value));
}

std::optional<int64_t> kWhOf(const QString &text) {
    int64_t v = 0;
    if (!platform::ParseInt(text, &v) || v < 0 || v > kMaximumKWh)
        return std::nullopt;
    return v;
}

// Returns false so that a caller can show the message and give up in one statement.
bool refuse(catalogue::Name label) {
    platform::ShowMessage(LoadText("_SUngultigerWertFur1") + LoadText(label));
    return false;
}

// The counters as typed, in whole kWh.
bool storeCounters(FreshSettings &image, const fields::FieldTexts &texts, const CounterTexts &shown) {
    const CounterTexts now{texts.text(QStringLiteral("Ed_FWR_WMWW")), texts.text(QStringLiteral("Ed_FWR_WMZirk"))};
    // Never filled (a load without a read): the bytes stay the controller's.
    if (now == shown && now == CounterTexts{})
        return true;
    // Both texts are parsed before either counter is written, so a refused circulation entry
    // leaves the hot-water bytes alone too.
    const auto hotWater = kWhOf(now.hotWater);
    if (!hotWater)
        return refuse("_SWarmemengeWarmwasser");
    const auto circulation = kWhOf(now.circulation);
    if (!circulation)
        return refuse("_SWarmemengeZirkulation");
    // Writing unchanged texts back would cut off the part below one kWh: 90000 units show as "2"
    // and would return as 72000.
    if (now == shown)
        return true;
    // The image holds hot water and the total, not the circulation. Typed 10 and 5 are stored as
    // 360000 and 540000, and CounterTextsOf gets the 5 back by subtraction.
    image.putU32(fwr::HeatHotWater, uint32_t(*hotWater * fwr::kUnitsPerKWh));
    image.putU32(fwr::HeatTotal, uint32_t((*hotWater + *circulation) * fwr::kUnitsPerKWh));
    return true;
}

} // namespace

// All four are looked at, so if several were checked the last would win.
int CheckedOf(const fields::FieldTexts &texts, const char *const (&radios)[4]) {
    int value = -1;
    for (int i = 0; i < 4; ++i)
        if (checked(texts, radios[i]))
            value = i;
    return value;
}

CounterTexts CounterTextsOf(const FreshSettings &image) {
    // Hot water 90000 and total 198000 give "2" and "3". The comparison comes before the
    // subtraction because the unsigned difference would wrap when the total is the smaller.
    const uint32_t hotWater = image.u32(fwr::HeatHotWater), total = image.u32(fwr::HeatTotal);
    const uint32_t unit = fwr::kUnitsPerKWh;
    return {QString::number(hotWater / unit),
            hotWater < total ? QString::number((total - hotWater) / unit) : QStringLiteral("0")};
}

void ShowFields(const FreshSettings &image, fields::FieldTexts &texts) {
    showRadio(texts, kModeRadios, image.u8(fwr::OperatingMode));
    showRadio(texts, kHotWaterRadios, image.u8(fwr::HotWaterMode));
    texts.setText(QStringLiteral("Ed_FWR_WWNorm"), platform::FormatGeneral(image.u16(fwr::HotWaterNormal) / 10.0));
    texts.setText(QStringLiteral("Ed_FWR_WWErh"), platform::FormatGeneral(image.u16(fwr::HotWaterRaised) / 10.0));
    const CounterTexts counters = CounterTextsOf(image);
    texts.setText(QStringLiteral("Ed_FWR_WMWW"), counters.hotWater);
    texts.setText(QStringLiteral("Ed_FWR_WMZirk"), counters.circulation);
    // Any nonzero byte counts as blocked, while StoreFields writes back only 0 or 1.
    texts.setText(QLatin1String(image.u8(fwr::CirculationBlocked) ? "RB_FWR_Gesperrt" : "RB_FWR_Frei"),
                  QStringLiteral("1"));
    texts.setText(QStringLiteral("Ed_FWR_Zirk"), platform::FormatGeneral(image.u16(fwr::CirculationSet) / 10.0));
}

bool StoreFields(FreshSettings &image, const fields::FieldTexts &texts, const CounterTexts &shown) {
    // The radios cannot fail and go first, so they are already in the image when a later entry is
    // refused.
    takeRadio(image, fwr::OperatingMode, texts, kModeRadios);
    takeRadio(image, fwr::HotWaterMode, texts, kHotWaterRadios);
    if (!storeRows(kHotWaterRows, image, texts) || !storeCounters(image, texts, shown))
        return false;
    image.putU8(fwr::CirculationBlocked, checked(texts, "RB_FWR_Gesperrt") ? 1 : 0);
    return storeRows(kCirculationRows, image, texts);
}

ClockEntry FreshClockOf(const QString &time, const QString &date) {
    // The length is tested first, which keeps the index within the text. "9:05" has four
    // characters and gets the format message.
    if (time.size() != 5 || time[2] != QLatin1Char(':'))
        return LoadText("_SUhrzeitBitteImFormatHhmm");
    if (date.size() != 8 || date[2] != QLatin1Char('.') || date[5] != QLatin1Char('.'))
        return LoadText("_SDatumBitteImFormatTtmmyy");
    if (const auto clock = ControllerClockOf(date, time))
        return *clock;
    // Finds out which half was impossible by trying the date again with a time known to be good.
    // If both are wrong, the date is named.
    const bool dateValid = ControllerClockOf(date, QStringLiteral("00:00")).has_value();
    return LoadText("_SUngultigerWertFur1") + LoadText(dateValid ? catalogue::Name("_SUhrzeit") : "_SDatum");
}

std::optional<uint8_t> PercentOf(const QString &text) { return solarpage::ContrastOf(text); }

std::optional<uint16_t> HardwareOf(const QString &text) {
    int64_t v = 0;
    // 65535 is the last value taken; 65536 would wrap to 0 in the cast.
    if (!platform::ParseInt(text, &v) || v < 0 || v > 0xFFFF)
        return std::nullopt;
    return uint16_t(v);
}

std::array<uint8_t, 11> SerialOf(const QString &text) {
    std::array<uint8_t, 11> out{};
    const QByteArray bytes = platform::ToBytes(text.left(int(out.size())));
    // The second limit counts bytes, in case the conversion gives more of them than characters.
    // Shorter texts keep the zeros behind them; a full 11 bytes have no terminator.
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), qsizetype(out.size())), out.begin());
    return out;
}

int FileModeOf(const fields::FieldTexts &texts) {
    const int value = CheckedOf(texts, kModeRadios);
    return value < 0 ? 1 : value;
}

} // namespace freshpage
