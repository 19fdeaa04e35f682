/*
 * Turns the Compact controller's page 1 telegram into texts and check box states through one
 * constant table. ShowCompactLiveValues wraps the bytes in a LiveTelegram, checks device and page,
 * and hands the table to LivePage::rows, which writes the rows whose bytes have arrived.
 */
#include "dialogs/monitors/compactlivepage.h"

#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/livepage.h"
#include "link/devicecodes.h"

namespace {

// The constexpr table holds this function's address, not the strings, so the texts are fetched
// when a row is shown.
std::span<const QString> modeTexts() { return ComfortTables().ComfortModeTexts; }
std::span<const QString> levelTexts() { return ComfortTables().ComfortLevelTexts; }

constexpr uint8_t kPage = 1;

constexpr LiveRow kRows[] = {
    LiveRow::DateTime(4, "Lbl_Date", LiveRow::kDayMonthMinuteHour),
    LiveRow::Temp(8, "Lbl_TA", "_STA2"),
    LiveRow::Temp(10, "Lbl_TWO", "_STWO1"),
    LiveRow::Temp(12, "Lbl_FATV", "_SFATV1"),
    LiveRow::Temp(14, "Lbl_FATR", "_SFATR1"),
    LiveRow::Temp(16, "Lbl_RT", "_STI"),
    LiveRow::Temp(18, "Lbl_RTS", "_STISoll"),
    LiveRow::Temp(20, "Lbl_VLS", "_STVSoll"),
    LiveRow::Temp(22, "Lbl_TWOS", "_STWOSoll"),
    LiveRow::Value(24, LiveRow::Boiler, "Lbl_SKes", "_SKesselD"),
    LiveRow::TableEntry(25, "Lbl_HK1_BA", "_SBAS", modeTexts),
    LiveRow::TableEntry(26, "Lbl_HK1_Nv", "_SNiveauS", levelTexts),
    // The only sensor with the placeholder.
    LiveRow::Temp(27, "Lbl_TZR", "_STZR", "--.-", LabelStyle::AddEquals),
    LiveRow::CheckBit(29, "CB_Brenner", 0x01),
    LiveRow::CheckBit(29, "CB_DHW", 0x02),
    LiveRow::CheckBit(29, "CB_PZI", 0x04),
};

} // namespace

void ShowCompactLiveValues(const uint8_t *bytes, int length, LiveControls &controls) {
    const LiveTelegram t(bytes, length);
    // An absent device byte gives nullopt and an absent page reads as 0; neither matches, so a
    // short telegram is dropped here.
    if (t.u8(2) != device::Compact || t.page() != kPage)
        return;
    LivePage(t, controls, kBelowMinus25Placeholder).rows(kRows);
}

