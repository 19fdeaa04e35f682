/*
 * Maps a Solar telegram to labels through one constant row table that serves both kinds of plant.
 * No row has lowFirst, unlike the Solar II's: the words come high byte first, so 0x01 0x2C is 300
 * tenths.
 */
#include "dialogs/monitors/solarlivepage.h"

#include "dialogs/monitors/livepage.h"
#include "dialogs/monitors/solartexts.h"
#include "link/devicecodes.h"

namespace {

// A view of the shared table, not a copy, so texts reloaded by LoadTexts appear from the next
// telegram on.
std::span<const QString> statusTexts() { return SolarTables().SolarStatusTexts; }
std::span<const QString> frostTexts() { return SolarTables().SolarFrostTexts; }

// TSA has the placeholder of the others with its dot moved.
constexpr LiveRow kRows[] = {
    LiveRow::Temp(4, "Lbl_TSA", "_STSA1", "--.-"),
    LiveRow::Temp(6, "Lbl_TSE", "_STSE1", "-.--"),
    LiveRow::Temp(8, "Lbl_TWU", "_STWU2", "-.--"),
    LiveRow::Temp(10, "Lbl_TW2", "_STWU3", "-.--").large("_ST"),
    LiveRow::Value(12, LiveRow::Percent, "Lbl_PSO", "_SPSO").large("_SOUT"),
    LiveRow::Value(13, LiveRow::Flag, "Lbl_ULV", "_SULV").large("_SOUT1"),
    LiveRow::TableEntry(14, "Lbl_Solar", "_SStatusSolarS", statusTexts),
    LiveRow::Value(15, LiveRow::Number, "Lbl_Stoer", "_SStorcodeD"),
    LiveRow::TableEntry(16, "Lbl_Frost", "_SFrostschutzS", frostTexts),
    LiveRow::Value(17, LiveRow::Tenths, "Lbl_Ctr", "_SCtrF"),
    LiveRow::DateTime(18, "Lbl_Date", LiveRow::kHourMinuteDayMonth),
    LiveRow::Value(22, LiveRow::Signed, "Lbl_Schwer", "_SZahlerSchwerkraftzi"),
};

} // namespace

void ShowSolarLiveValues(const uint8_t *bytes, int length, bool largePlant, LiveControls &controls) {
    const LiveTelegram t(bytes, length);
    if (t.u8(2) != device::Solar)
        return;
    // The flag only matters to rows marked large(), which carry a second text key; offsets and
    // formats are the same for both plants.
    LivePage(t, controls, kBelowMinus25Placeholder).rows(kRows, largePlant);
}
