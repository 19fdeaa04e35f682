#include "dialogs/solar/solarfields.h"

#include "platform/messages.h"
#include "platform/numbers.h"

#include <algorithm>

namespace solar {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;
using fields::OnBad;
using fields::Shown;

constexpr const char *kMediumRadios[] = {"RB_Glykol", "RB_Wasser"};
constexpr const char *kFunctionRadios[] = {"RB_NoFunc",      "RB_Zweispeicher", "RB_SpFrost",    "RB_LowFlow",
                                           "RB_Umschaltung", "RB_Zusatz_TWO",   "RB_Dampfsperre"};

// Whole degrees or kelvin stored times ten, shown as the tenths the device
// holds: a value left alone keeps its tenth.
constexpr Field wholeTenths(const char *control, int offset, double minimum, double maximum, double fallback,
                            catalogue::Name label) {
    return {.control = control, .offset = offset, .conversion = Conversion::TimesTen, .minimum = minimum,
            .maximum = maximum, .fallback = fallback, .label = Label{label}, .shown = Shown::Tenths,
            .keepUnchanged = true};
}

constexpr Field whole(const char *control, int offset, double minimum, double maximum, double fallback,
                      catalogue::Name label) {
    return {.control = control, .offset = offset, .conversion = Conversion::Whole, .width = 1, .minimum = minimum,
            .maximum = maximum, .fallback = fallback, .label = Label{label}};
}

// "#0.0": one decimal shown always; to the nearest tenth in single
// precision, as the float the entry was checked as.
constexpr Field oneDecimal(const char *control, int offset, double minimum, double maximum, double fallback,
                           catalogue::Name label) {
    return {.control = control, .offset = offset, .conversion = Conversion::RoundedTenths, .minimum = minimum,
            .maximum = maximum, .fallback = fallback, .label = Label{label}, .decimals = 1};
}

constexpr Field flag(const char *control, int offset) {
    return {.control = control, .offset = offset, .conversion = Conversion::Flag, .width = 1};
}

constexpr std::vector<Field> rowsOf(bool large) {
    const double storageMaximum = large ? 160 : 90;
    std::vector<Field> rows;
    // Any value but 0 is water; "keine" for an extra function the dialog
    // does not know.
    rows.push_back({.control = "GB_Medium", .offset = Medium, .conversion = Conversion::Choice, .width = 1,
                    .choices = kMediumRadios, .other = 1});
    rows.push_back({.control = "Ed_Schwer", .offset = GravityCounter, .conversion = Conversion::LowBits, .width = 1,
                    .minimum = 0, .maximum = 7, .fallback = 0, .label = Label{"_SZahlerSchwerkraft"}});
    // No default: a bad entry keeps the controller's run time. Typed by the
    // user and read from a file line alike.
    rows.push_back({.control = "Ed_ZeitFrost", .offset = FrostRunTime, .conversion = Conversion::HoursMinutes,
                    .width = 4, .label = Label{"_SLaufzeitFrost"}, .onBad = OnBad::Keep});
    rows.push_back(wholeTenths("Edt_Max1", Storage1Maximum, 10, storageMaximum, 80, "_SSp1Max"));
    rows.push_back(wholeTenths("Edt_Max2", Storage2Maximum, 10, storageMaximum, 50, "_SSp2Max"));
    rows.push_back(wholeTenths("Edt_Diff", SwitchOnDifference, large ? 4 : 5, 30, 10, "_SDiff"));
    rows.push_back(flag("CB_Varell", Varell));
    rows.push_back(whole("Edt_MinKP", MinimumPumpPower, 25, 100, large ? 25 : 50, "_SKPMin"));
    rows.push_back(oneDecimal("Edt_SollF", SetFlow, 1, large ? 3200 : 50, large ? 30 : 1, "_SSollFluss"));
    rows.push_back(whole("Edt_Len", FlowPipeLength, 1, 25, 8, "_SLangeVL"));
    rows.push_back(flag("CB_Flach", FlatCollector));
    rows.push_back({.control = "GB_Zusatzfunktion", .offset = ExtraFunction, .conversion = Conversion::Choice,
                    .width = 1, .choices = kFunctionRadios, .other = 0});
    rows.push_back(flag("CB_Kaskade", Cascade));
    rows.push_back(flag("CB_Frost", FrostProtection));
    if (large) {
        rows.push_back(flag("CB_HotStart", HotStart));
        rows.push_back(oneDecimal("Edt_OpPress", OperatingPressure, 0.4, 10, 1.0, "_SBetriebsdruck"));
        rows.push_back(whole("Edt_StHeight", StaticHeight, 1, 100, 5, "_SStatischeHohe"));
    } else {
        rows.push_back(flag("CB_Drehzahl", SpeedControl));
    }
    return rows;
}

#if MV_ROW_CHECKS
constexpr bool bothVariantsHold() {
    fields::CheckRows(rowsOf(false));
    fields::CheckRows(rowsOf(true));
    return true;
}
static_assert(bothVariantsHold());
#endif

const Field &rowOf(fields::Table rows, const char *control) {
    return *std::find_if(rows.begin(), rows.end(), [&](const Field &f) { return qstrcmp(f.control, control) == 0; });
}

// What a row stored from its text, in entered units: the text's value when
// it passed the row's check, the row's fallback when not.
float enteredReal(const Field &f, const fields::FieldTexts &texts) {
    double value = 0;
    if (!platform::ParseFloat(texts.text(QString::fromLatin1(f.control)), &value) || float(value) < float(f.minimum) ||
        float(value) > float(f.maximum))
        return float(f.fallback);
    return float(value);
}
int32_t enteredWhole(const Field &f, const fields::FieldTexts &texts) {
    int32_t value = 0;
    if (!platform::ParseInt(texts.text(QString::fromLatin1(f.control)), &value) || value < int32_t(f.minimum) ||
        value > int32_t(f.maximum))
        return int32_t(f.fallback);
    return value;
}

// The pressure's product in single precision: 0,7 bar is 7 and holds 4 m.
bool heightFitsPressure(fields::Table rows, const fields::FieldTexts &texts) {
    const volatile float pressureTimesTen = enteredReal(rowOf(rows, "Edt_OpPress"), texts) * 10.0f;
    return pressureTimesTen >= float(enteredWhole(rowOf(rows, "Edt_StHeight"), texts) + 3);
}

} // namespace

std::vector<fields::Field> Fields(bool largePlant) { return rowsOf(largePlant); }

void StoreValues(fields::Table rows, SolarSettings &image, const fields::FieldTexts &texts, bool largePlant) {
    SolarSettings copy = image;
    SettingsView view = copy.view();
    fields::StoreValues(rows, view, texts);
    if (largePlant && !heightFitsPressure(rows, texts))
        platform::ShowMessage(LoadText("_SStatischeHohePasstNicht"));
    image = copy;
}

catalogue::Name SecondStorageCaption(int extraFunction) {
    return extraFunction == FlowSwitchOver ? catalogue::Name("_SUmschalttempSolarVL")
                                           : catalogue::Name("_SSpeicher2MaximalTemp");
}

Visibility VisibilityFor(bool largePlant, uint16_t fwLevel, AccessRole role) {
    const bool factory = role == AccessRole::Factory1;
    const bool trusted = factory || role == AccessRole::Level2;
    Visibility v;
    v.pressureHeight = largePlant && trusted;
    v.hotStart = largePlant && factory;
    v.largeFunctions = largePlant;
    v.speedControl = !largePlant && fwLevel >= kHistoryLevel && trusted;
    v.smallOptions = !largePlant;
    v.history = fwLevel >= kHistoryLevel && trusted;
    return v;
}

QString ErrorBitsText(uint32_t history) {
    QString text;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(history & (uint32_t(1) << bit)))
            continue;
        // The controller numbers three faults apart from their bits.
        const int number = bit == 26 ? 34 : bit == 27 ? 35 : bit == 28 ? 50 : bit + 1;
        text += QString::number(number) + QLatin1Char(' ');
    }
    return text;
}

} // namespace solar
