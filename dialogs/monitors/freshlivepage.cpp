/*
 * Shows a fresh-water station telegram in two steps and picks the window layout for a role. The
 * constant table goes through LivePage::rows first; then the words at 38 and 40, which two of its
 * rows already show as they are, are combined into a pump share in percent. The second step needs
 * both words, so a telegram that ends earlier still updates the rows it covers.
 */
#include "dialogs/monitors/freshlivepage.h"

#include "dialogs/monitors/livepage.h"
#include "link/devicecodes.h"

namespace {

constexpr const char *kFlow = "l/min";
constexpr const char *kDegrees = "°C";

// Measured values below -25.0 stand for a missing sensor, the flows too.
constexpr LiveRow kRows[] = {
    {4, LiveRow::DaysMinutes, "Lbl_Date"},
    LiveRow::Temp(8, "Lbl_TKWM", "_STkw1", "--.-").in(kDegrees),
    LiveRow::Temp(10, "Lbl_TWW", "_STww1", "--.-").in(kDegrees),
    LiveRow::Temp(12, "Lbl_TKW", "_STkw2", "--.-").in(kDegrees),
    LiveRow::Temp(14, "Lbl_VKW", "_SVkw1", "--.-").in(kFlow),
    LiveRow::Temp(16, "Lbl_TSP", "_STsp1", "--.-").in(kDegrees),
    LiveRow::Temp(18, "Lbl_VSP", "_SVsp", "--.-").in(kFlow),
    LiveRow::Temp(20, "Lbl_WWSoll", "_STwwSoll").in(kDegrees),
    LiveRow::Temp(22, "Lbl_VSPsoll", "_SVspSoll1").in(kFlow),
    LiveRow::Temp(24, "Lbl_VSPkorr", "_SVspKorr1").in(kFlow),
    LiveRow::Temp(26, "Lbl_SPSoll", "_STspSoll").in(kDegrees),
    LiveRow::Temp(28, "Lbl_VSPmax", "_SVspMax").in(kFlow),
    LiveRow::Value(32, LiveRow::Hundredths, "Lbl_VKWdt", "_SDVkwdt1").in("l/min/s"),
    LiveRow::Value(34, LiveRow::Fiftieths, "Lbl_Delta", "_SDelta", LabelStyle::Joined),
    LiveRow::Value(35, LiveRow::Number, "Lbl_KorrStat", "_SKorrSt", LabelStyle::Joined),
    LiveRow::Value(36, LiveRow::Hundredths, "Lbl_Twwdt", "_STwwdt").in("K/s"),
    LiveRow::Value(38, LiveRow::Unsigned, "Lbl_Per", "_STAus"),
    LiveRow::Value(40, LiveRow::Unsigned, "Lbl_Tein", "_STein1"),
    // The unit begins with its own blank.
    LiveRow::Temp(42, "Lbl_TKWmin", "_STkwMin").in(" °C"),
    LiveRow::Temp(44, "Lbl_TKWmax", "_STkwMax").in(" °C"),
    LiveRow::Temp(46, "Lbl_Vspsp", "_SVspSp").in(" l/min"),
    LiveRow::Temp(48, "Lbl_VZAmax", "_SVzapfMax").in(kFlow),
    LiveRow::Value(50, LiveRow::Number, "Lbl_VKmin", "_SVkorrMin", LabelStyle::Joined).in(" %"),
    LiveRow::Value(52, LiveRow::Number, "Lbl_Stoer", "_SStorcode2", LabelStyle::Joined),
    LiveRow::Value(54, LiveRow::Flag, "Lbl_PZI", "_SZirkulationspumpe", LabelStyle::Joined),
};

} // namespace

void ShowFreshLiveValues(const uint8_t *bytes, int length, LiveControls &controls) {
    const LiveTelegram t(bytes, length);
    if (t.u8(2) != device::Fresh)
        return;
    // The limit of -251 tenths acts only on rows with a placeholder text: there -25.1 becomes
    // "--.-" and -25.0 stays a number. Rows without one show the number in any case.
    LivePage(t, controls, kBelowMinus25Placeholder).rows(kRows);
    // The test below asks whether the words arrived, not whether they are zero.
    const auto off = t.u16(38), on = t.u16(40);
    if (!off || !on)
        return;
    // Both times 0: the pump stands, 0 %.
    const int sum = int(*on) + int(*off);
    // Whole-number division rounds down: on 30 and off 60 give 3000 / 90 = 33. The largest word
    // times 100 still fits an int.
    const int percent = sum == 0 ? 0 : int(*on) * 100 / sum;
    controls.setText("Lbl_Pumpe", LabeledText(LoadText("_SSpeicherpumpe"), LabelStyle::OwnEquals,
                                              QString::number(percent) + QStringLiteral(" %")));
}

FreshLayout FreshMonitorLayout(AccessRole role) {
    const bool factory = role == AccessRole::Factory1 || role == AccessRole::Factory2;
    return {factory, factory ? 382 : 217};
}
