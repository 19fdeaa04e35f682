/*
 * Turns the solar controller's bytes into page texts and back without touching the page's widgets.
 * SetAllFields gives rows to the field engine; the total energy stands apart because its two
 * counters and its unit depend on each other, so TotalEnergyOf and StoreTotalEnergy must agree on
 * which counter counts. The clock and contrast functions check typed text and return bytes or a
 * refusal, and the frost functions read a telegram by fixed positions. Nothing is kept between
 * calls.
 */
#include "mainwindow/solar/solarpagerules.h"

#include "link/exchange/controllerrequest.h"
#include "platform/messages.h"
#include "platform/numbers.h"

#include <algorithm>

namespace solarpage {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;

constexpr const char *kModeRadios[] = {"RB_Auto", "RB_Aus", "RB_Test", "RB_Hand"};
constexpr const char *kStrategyRadios[] = {"RB_Vorrang", "RB_Parallel", "RB_Maximum"};

// A 32-bit counter shown in coarser units: kept while its text is as shown.
constexpr Field counter(const char *control, int offset, int divisor, catalogue::Name label) {
    // The pump run time counts 360 to the hour: 3605 shows as 10, and storing that 10 would make
    // it 3600, so an unchanged text leaves the bytes alone.
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = 4, .minimum = 0,
            .maximum = 99999, .label = Label{label}, .onBad = OnBad::Keep, .divisor = divisor,
            .keepUnchanged = true};
}

// This is 99999 × 10000, the largest number the kWh entry puts into 6..9.
constexpr uint32_t kTotalInMWh = 999990000; // 6..9 when the total lies in 63..66
constexpr int64_t kMaximumKWh = 99999999;
constexpr double kMaximumMWh = 99999;
constexpr int kKWhPerWord = 10000;

void showBad(catalogue::Name label) { platform::ShowMessage(LoadText("_SUngultigerWertFur1") + LoadText(label)); }

// Two BCD digits from their characters, or nothing when one is no digit.
std::optional<uint8_t> bcd(const QString &text, int at) {
    // Both places are read unchecked, so callers test the length first. isDigit also accepts
    // digits of other scripts, which the comparison with '9' refuses.
    const QChar high = text[at], low = text[at + 1];
    if (!high.isDigit() || !low.isDigit() || high.unicode() > '9' || low.unicode() > '9')
        return std::nullopt;
    return uint8_t((high.unicode() - '0') << 4 | (low.unicode() - '0'));
}

struct FrostRow {
    int at;      // T index
    int width;   // 1, 2 or 4
    bool isSigned;
    double factor; // 0: a whole number
    const char *control;
};
// The rows run without a gap from 4 to 60, up to the status at 61. A signed row must be two bytes
// wide, since FrostValuesOf takes the sign from 16 bits; a one-byte row is read as a switch.
constexpr FrostRow kFrostRows[] = {
    {4, 2, false, 0.1, "Edt_Ctr"},       {6, 2, false, 0, "Edt_tEin"},         {8, 2, false, 0, "Edt_tAus"},
    {10, 2, true, 0.1, "Edt_TFMn"},      {12, 2, true, 0.1, "Edt_TFMn1"},      {14, 4, false, 0, "Edt_tFrost"},
    {18, 2, false, 0.1, "Edt_CtrAvg"},   {20, 2, false, 0.1, "Edt_CtrMin"},    {22, 2, false, 0.01, "Edt_kpV"},
    {24, 2, false, 0.001, "Edt_TsaOff"}, {26, 1, false, 0, "CB_Reg"},          {27, 2, true, 0.0005, "Edt_StMor"},
    {29, 2, true, 0.0005, "Edt_StNeg"},  {31, 2, true, 0.0005, "Edt_StTSA"},   {33, 2, true, 0.1, "Edt_TSALS"},
    {35, 2, true, 0.1, "Edt_TsaRed"},    {37, 2, true, 0.1, "Edt_TsaRedAvg"},  {39, 2, false, 0, "Edt_ZAb"},
    {41, 2, false, 0, "Edt_ZMo"},        {43, 2, true, 0.0005, "Edt_StStill"}, {45, 2, false, 0.1, "Edt_MFBtm"},
    {47, 2, false, 0.1, "Edt_MFTp"},     {49, 2, false, 0.1, "Edt_MFS"},       {51, 2, true, 0.0005, "Edt_Grenz"},
    {53, 2, true, 0.01, "Edt_Rohr"},     {55, 2, false, 0.01, "Edt_S1"},       {57, 2, false, 0.01, "Edt_S2"},
    {59, 2, false, 0.01, "Edt_S3"},
};
constexpr int kFrostStatusAt = 61;

// The telegram holds T0..T(at + width - 1) inside its payload.
bool holds(const ReceivedTelegram &t, int at, int width) {
    // A payload of n bytes ends at index n + 1 of the telegram, so the status at 61 needs at least
    // 60 payload bytes.
    const int n = request::PayloadLength(t.bytes, t.length);
    return n >= 0 && at + width - 1 <= n + 1;
}

} // namespace

// Only the set-point's upper limit depends on the plant. The total energy has no row, as its one
// entry fills two counters.
std::vector<fields::Field> SetAllFields(bool largePlant) {
    return {
        {.control = "GB_Betriebsart", .offset = solar::OperatingMode, .conversion = Conversion::Choice, .width = 1,
         .choices = kModeRadios},
        {.control = "GB_Vorrang", .offset = solar::StorageStrategy, .conversion = Conversion::Choice, .width = 1,
         .choices = kStrategyRadios},
        {.control = "Ed_Stoer", .offset = solar::FaultCode, .conversion = Conversion::Whole, .width = 1, .minimum = 0,
         .maximum = 99, .label = Label{"_SStorcode"}, .onBad = OnBad::Keep},
        {.control = "Edt_WWSoll", .offset = solar::HotWaterSetPoint, .conversion = Conversion::TimesTen,
         .minimum = 10, .maximum = largePlant ? 140.0 : 75.0, .fallback = 50, .label = Label{"_SWWSoll"}},
        counter("Ed_TagesEnerg", solar::DayEnergy, kKWhPerWord, "_STagesenergie"),
        counter("Ed_ZeitPumpe", solar::PumpRunTime, 360, "_SLaufzeitPumpe"),
        counter("Ed_TSAMax", solar::TimeAboveMaximum, 60, "_SZeitTSAMax"),
    };
}

TotalEnergy TotalEnergyOf(const SolarSettings &image, bool hasMWh) {
    const uint32_t kWh = image.u32(solar::TotalEnergyCounter);
    // The counter is cut, not rounded, to tenths: 123456 kWh gives 1234 and shows as 123.4 MWh.
    if (kWh != 0 && hasMWh)
        return {platform::FormatFixed(double(kWh / 100) * 0.1, 1), true};
    return {QString::number(image.u32(solar::TotalEnergy) / kKWhPerWord), false};
}

bool StoreTotalEnergy(const QString &text, bool mwh, SolarSettings &image, bool hasMWh, bool keepShown) {
    // Parsing the shown text back would lose what it cuts off: 123.4 MWh would turn a counter of
    // 123456 into 123400. The unit must match too, since the same digits mean another amount in
    // the other one.
    const TotalEnergy shown = TotalEnergyOf(image, hasMWh);
    if (keepShown && shown.mwh == mwh && shown.text == text)
        return true;
    if (!mwh) {
        int64_t kWh = 0;
        if (!platform::ParseInt(text, &kWh) || kWh < 0 || kWh > kMaximumKWh) {
            showBad("_SGesamtenergie");
            return false;
        }
        // 500 kWh put 5000000 into 6..9 and 0 into the counter, which sends TotalEnergyOf back to
        // 6..9. 150000 kWh go into the counter, and 6..9 get the fixed mark.
        const bool large = kWh > 99999;
        image.putU32(solar::TotalEnergy, large ? kTotalInMWh : uint32_t(kWh * kKWhPerWord));
        image.putU32(solar::TotalEnergyCounter, large ? uint32_t(kWh) : 0);
        return true;
    }
    double value = 0;
    if (!platform::ParseFloat(text, &value) || value < 0 || value > kMaximumMWh) {
        showBad("_SGesamtenergie");
        return false;
    }
    // 12.5 MWh put 12500 into the counter and 125000000 into 6..9. The counter is filled below 100
    // MWh too, so the entry can show in MWh again.
    const int32_t kWh = TruncatedProduct(float(value), 1000.0f);
    image.putU32(solar::TotalEnergyCounter, uint32_t(kWh));
    image.putU32(solar::TotalEnergy, value >= 100 ? kTotalInMWh : uint32_t(kWh % 100000) * kKWhPerWord);
    return true;
}

TotalEnergy TotalEnergyOfFile(int32_t kWh) {
    if (kWh > 99999)
        return {platform::FormatFixed(kWh * 0.001, 1), true};
    return {QString::number(kWh), false};
}

QString TotalEnergyFileText(const QString &text, bool mwh) {
    if (!mwh)
        return text;
    // An unreadable text goes into the file as 0; 12.5 becomes "12500", the kWh that
    // TotalEnergyOfFile expects.
    double value = 0;
    if (!platform::ParseFloat(text, &value))
        value = 0;
    return QString::number(TruncatedProduct(float(value), 1000.0f));
}

void ClearSetAllBytes(SolarSettings &image) {
    image.putU8(45, 0);
    image.putU8(37, 0);
}

ClockEntry SolarClockOf(const QString &time, const QString &date) {
    // The length test must come before bcd, which reads fixed places.
    if (time.size() != 5 || time[2] != QLatin1Char(':'))
        return catalogue::Name("_SUhrzeitBitteImFormatHhmm");
    const auto hour = bcd(time, 0), minute = bcd(time, 3);
    // BCD bytes compare like their decimal numbers, as no nibble exceeds 9: "19" is 0x19 and
    // passes, "24" is 0x24 and is refused.
    if (!hour || !minute || *hour > 0x23 || *minute > 0x59)
        return catalogue::Name("_SBitteGultigeUhrzeitEingeben");
    if (date.size() != 8 || date[2] != QLatin1Char('.') || date[5] != QLatin1Char('.'))
        return catalogue::Name("_SDatumBitteImFormatTtmmyy");
    const auto day = bcd(date, 0), month = bcd(date, 3), year = bcd(date, 6);
    if (!day || !month || !year || *day < 0x01 || *day > 0x31 || *month < 0x01 || *month > 0x12)
        return catalogue::Name("_SBitteGultigesDatumEingeben");
    return std::array<uint8_t, 5>{*hour, *minute, *day, *month, *year};
}

std::optional<uint8_t> ContrastOf(const QString &text) {
    int64_t value = 0;
    if (!platform::ParseInt(text, &value))
        return std::nullopt;
    // Limited while still 64 bits wide: 300 gives 100, where a plain cast would give 44.
    return uint8_t(std::clamp<int64_t>(value, 0, 100));
}

std::vector<FrostValue> FrostValuesOf(const ReceivedTelegram &t) {
    std::vector<FrostValue> out;
    for (const FrostRow &r : kFrostRows) {
        if (!holds(t, r.at, r.width))
            continue;
        // The high byte comes first: 01 F4 is 500, or 50 at factor 0.1.
        uint32_t raw = 0;
        for (int i = 0; i < r.width; ++i)
            raw = raw << 8 | t.bytes[r.at + i];
        if (r.width == 1) {
            out.push_back({r.control, raw ? QStringLiteral("1") : QStringLiteral("0")});
            continue;
        }
        // The 16-bit cast restores the sign: FF CE is 65486 unsigned but -50 signed, or -5 at
        // factor 0.1.
        const double value = r.isSigned ? double(int16_t(raw)) : double(raw);
        out.push_back({r.control, r.factor == 0 ? QString::number(int64_t(value)) : platform::FormatGeneral(value * r.factor)});
    }
    return out;
}

std::optional<int> FrostStatusOf(const ReceivedTelegram &t) {
    if (!holds(t, kFrostStatusAt, 1))
        return std::nullopt;
    return t.bytes[kFrostStatusAt];
}

} // namespace solarpage
