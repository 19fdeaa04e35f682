/*
 * Turns a Solar II telegram into label texts by a constant table: a row names its byte offset,
 * format, label and text key, and LivePage applies the rows to the telegram.
 */
#include "dialogs/monitors/solar2livepage.h"

#include "dialogs/monitors/livepage.h"
#include "dialogs/monitors/solartexts.h"
#include "link/devicecodes.h"

namespace {

// The rows hold this function instead of the texts, because the table is constant while the texts
// are loaded at run time and change with the language.
std::span<const QString> statusTexts() { return SolarTables().Solar2StatusText; }

// Offsets count from the start of the telegram. The number rows wider than one byte need lowFirst:
// bytes 0x2C 0x01 are 300 tenths, or 30.0. The 32-bit counts take bytes 33 to 36 and 37 to 40, so
// a telegram ending at byte 36 still fills Lbl_Tag but not Lbl_Gesamt.
constexpr LiveRow kRows[] = {
    LiveRow::Temp(4, "Lbl_TSA", "_STSA1", "--.-").lowFirst(),
    LiveRow::Temp(6, "Lbl_TW", "_STW", "--.-", LabelStyle::AddEquals).lowFirst(),
    LiveRow::Temp(8, "Lbl_TSV", "_STSV", "--.-", LabelStyle::AddEquals).lowFirst(),
    LiveRow::Temp(10, "Lbl_TAM", "_STAM", "--.-", LabelStyle::AddEquals).lowFirst(),
    LiveRow::Temp(12, "Lbl_TW2", "_STW2", "--.-", LabelStyle::AddEquals).lowFirst(),
    LiveRow::Temp(14, "Lbl_TSE", "_STSE", "--.-", LabelStyle::AddEquals).lowFirst(),
    LiveRow::Word(16, LiveRow::TenthsWord, "Lbl_Flow", "_SFLOW", LabelStyle::AddEquals, " l/min").lowFirst(),
    LiveRow::Word(18, LiveRow::TenthsWord, "Lbl_PSO", "_SPSO", LabelStyle::OwnEquals, " %").lowFirst(),
    LiveRow::Value(20, LiveRow::Flag, "Lbl_ULV", "_SULV"),
    LiveRow::TableEntry(21, "Lbl_Solar", "_SStatusSolarS", statusTexts),
    LiveRow::Value(22, LiveRow::Number, "Lbl_Stoer", "_SStorcodeD"),
    LiveRow::Word(24, LiveRow::TenthsWord, "Lbl_Ctr", "_SCtrF", LabelStyle::OwnEquals, "").lowFirst(),
    LiveRow::BinaryDateTime(26, "Lbl_Date"),
    LiveRow::Value(32, LiveRow::Number, "Lbl_Schwer", "_SZahlerSchwerkraftzi"),
    LiveRow::Word(33, LiveRow::Count32, "Lbl_Tag", "_STagesenergie", LabelStyle::AddEquals, " kWh").lowFirst(),
    LiveRow::Word(37, LiveRow::Count32, "Lbl_Gesamt", "_SGesamtenergie", LabelStyle::AddEquals, " kWh").lowFirst(),
};

} // namespace

void ShowSolar2LiveValues(const uint8_t *bytes, int length, LiveControls &controls) {
    const LiveTelegram t(bytes, length);
    if (t.u8(2) != device::Solar2)
        return;
    // "Below -250": -250 itself is a reading.
    LivePage(t, controls, kBelowMinus25Placeholder).rows(kRows);
}
