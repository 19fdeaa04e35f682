#include "dialogs/fresh/freshfields.h"

#include "platform/numbers.h"

namespace fresh {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;
using W = fields::Label::Wording;

// The dialogs name their fields in the controller's own symbols.
constexpr Field whole(const char *control, int offset, double minimum, double maximum, const char *label) {
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = 1, .minimum = minimum,
            .maximum = maximum, .label = Label{W{label}}, .onBad = OnBad::Stop};
}
// ×100 r: typed with the decimal comma, stored to hundredths in single
// precision (0,265 is 26).
constexpr Field hundredths(const char *control, int offset, double minimum, double maximum, const char *label,
                           int width = 1) {
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = width,
            .minimum = minimum, .maximum = maximum, .label = Label{W{label}}, .onBad = OnBad::Stop, .divisor = 100,
            .decimals = 2, .single = true};
}
// ×10 r, shown "0.0".
constexpr Field tenths(const char *control, int offset, double minimum, double maximum, const char *label) {
    return {.control = control, .offset = offset, .conversion = Conversion::RoundedTenths, .width = 1,
            .minimum = minimum, .maximum = maximum, .label = Label{W{label}}, .onBad = OnBad::Stop,
            .decimals = 1};
}
// Whole units shown cut from a word of tenths: an untouched text keeps the
// tenths the controller holds.
constexpr Field timesTen(const char *control, int offset, double minimum, double maximum, const char *label) {
    return {.control = control, .offset = offset, .conversion = Conversion::TimesTen, .width = 2,
            .minimum = minimum, .maximum = maximum, .label = Label{W{label}}, .onBad = OnBad::Stop,
            .keepUnchanged = true};
}
constexpr Field flag(const char *control, int offset) {
    return {.control = control, .offset = offset, .conversion = Conversion::Flag, .width = 1};
}
// A combo without a selection keeps its byte.
constexpr Field range(const char *control, int offset) {
    return {.control = control, .offset = offset, .conversion = Conversion::Index, .width = 1, .maximum = 255,
            .onBad = OnBad::Keep};
}

constexpr Field kPlant[] = {
    flag("CB_Zirk_JN", kCirculationPresent),
    timesTen("Ed_Diff", 28, 0, 30, "Schaltdifferenz PZI"),
    whole("Ed_Nach", 33, 1, 30, "Nachlaufzeit PZI"),
    whole("Ed_Sperr", 34, 1, 15, "Sperrlaufzeit PZI"),
    flag("CB_Alarm_JN", 69),
    tenths("Ed_min", 22, 1, 4, "Vkw min"),
};

constexpr int kTminRow = 6;
constexpr Field kParameters[] = {
    whole("Ed_N", 1, 10, 100, "N"),
    hundredths("Ed_A", 2, 1, 5, "A", 2),
    hundredths("Ed_B", 4, 0.1, 0.99, "B"),
    hundredths("Ed_C", 5, 0.1, 0.99, "C"),
    tenths("Ed_E", 6, 0.5, 5, "E"),
    whole("Ed_F", 7, 1, 10, "F"),
    hundredths("Ed_Tmin", 8, 0.04, 0.2, "Tmin"),
    whole("Ed_Vsp", 47, 5, 50, "Vsp%"),
    whole("Ed_dVsp", 48, 0, 100, "dVsp max"),
    hundredths("Ed_Epsi", 65, 0.01, 1, "Epsilon"),
    hundredths("Ed_Tau1", 9, 0.01, 2, "Tau1"),
    hundredths("Ed_Tau2", 10, 0.01, 2, "Tau2"),
    hundredths("Ed_Ttot", 11, 0.01, 0.1, "T tot"),
    hundredths("Ed_wTau", 12, 0, 1, "wTau1"),
    timesTen("Ed_VzStart", 35, 10, 50, "Vz max start"),
    tenths("Ed_VzInc", 37, 0, 1, "Vz max inc"),
    {.control = "Ed_Tref", .offset = 45, .conversion = Conversion::Whole, .width = 2, .isSigned = true,
     .minimum = 30, .maximum = 300, .label = Label{W{"Tref"}}, .onBad = OnBad::Stop},
    tenths("Ed_F1", 66, 0, 5, "F1"),
    whole("Ed_F2", 67, 0, 100, "F2"),
    whole("Ed_korr", 70, 0, 2, "KorrStufe"),
    flag("CB_ZirkErw", 71),
    whole("Ed_kuehl", 27, 0, 30, "T kühl"),
    range("CB_Scale_KW", 63),
    range("CB_Scale_SP", 64),
};
static_assert(kParameters[kTminRow].offset == 8);

constexpr FileKey kPlantKeys[] = {
    {"ZiAn", "CB_Zirk_JN"}, {"ZiDiff", "Ed_Diff"}, {"ZiNach", "Ed_Nach"},
    {"ZiSperr", "Ed_Sperr"}, {"AkkAl", "CB_Alarm_JN"}, {"VkwMin", "Ed_min"},
};

// Store order but for the two ranges: the storage's comes first.
constexpr FileKey kParameterKeys[] = {
    {"ParaN", "Ed_N"},          {"ParaA", "Ed_A"},           {"ParaB", "Ed_B"},        {"ParaC", "Ed_C"},
    {"ParaE", "Ed_E"},          {"ParaF", "Ed_F"},           {"ParaMin", "Ed_Tmin"},   {"ParaVsp%", "Ed_Vsp"},
    {"ParadVsp", "Ed_dVsp"},    {"ParaEpsi", "Ed_Epsi"},     {"ParaTau1", "Ed_Tau1"},  {"ParaTau2", "Ed_Tau2"},
    {"ParaTtot", "Ed_Ttot"},    {"ParawTau", "Ed_wTau"},     {"ParaVzStart", "Ed_VzStart"},
    {"ParaVzInc", "Ed_VzInc"},  {"ParaTref", "Ed_Tref"},     {"ParaF1", "Ed_F1"},      {"ParaF2", "Ed_F2"},
    {"ParaKorr", "Ed_korr"},    {"ParaZErw", "CB_ZirkErw"},  {"TKühl", "Ed_kuehl"},    {"VsbSc", "CB_Scale_SP"},
    {"VkwSc", "CB_Scale_KW"},
};

QString tenthsOf(int raw) { return platform::FormatFixed(raw / 10.0, 1); }

} // namespace

fields::Table PlantFields() { return kPlant; }
fields::Table ParameterFields() { return kParameters; }
std::span<const FileKey> PlantFileKeys() { return kPlantKeys; }
std::span<const FileKey> ParameterFileKeys() { return kParameterKeys; }

bool StoreParameters(fields::Bytes &bytes, const fields::FieldTexts &texts) {
    const fields::Table rows = ParameterFields();
    if (!fields::StoreValues(rows.first(kTminRow + 1), bytes, texts))
        return false;
    const int at = kParameters[kTminRow].offset;
    if (const uint8_t t = bytes.image.u8(at); t % 2 != 0)
        bytes.image.putU8(at, uint8_t(t + 1));
    return fields::StoreValues(rows.subspan(kTminRow + 1), bytes, texts);
}

QString InbText(const SettingsView &image) {
    return QStringLiteral("Vsp Inb = ") + tenthsOf(image.u16(kStorageFlowInb)) + QStringLiteral(" l/min");
}

std::array<QString, 7> HistoryTexts(const SettingsView &v) {
    const auto line = [](const char *label, const QString &value, const char *unit) {
        return QString::fromUtf8(label) + QStringLiteral(" = ") + value + QString::fromUtf8(unit);
    };
    return {
        line("Vsp max", tenthsOf(v.u16(59)), " l/min"),
        line("Vzi max", tenthsOf(v.u16(61)), " l/min"),
        line("Hist Tkw min", tenthsOf(v.s16(49)), " °C"),
        line("Hist Tkw max", tenthsOf(v.s16(51)), " °C"),
        line("Hist Vkorr min", QString::number(v.u8(54)), " %"),
        line("Hist Vkorr max", QString::number(v.u8(53)), " %"),
        line("Hist Vspsp", tenthsOf(v.u16(55)), " l/min"),
    };
}

bool HistoryUnread(const SettingsView &image) {
    for (int i = kHistoryAt; i < kHistoryAt + kHistoryCount; ++i)
        if (image.unknown(i, 1))
            return true;
    return false;
}

} // namespace fresh
