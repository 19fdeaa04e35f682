#pragma once
// The Solar plant data of the solar settings block as field rows, and the
// rules of its dialog that the plant variant, the firmware's feature level
// and the role decide: the ranges and defaults, which controls show, the
// caption of the second storage edit, the check of static height against
// operating pressure, and the text of the error history word.
// Widget-free; TSolarForm applies it to its controls.
#include "link/catalogue.h"
#include "mainwindow/accesscodes.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/solar/solarsettings.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace solar {

// The feature level from which the controller keeps an error history and
// a speed control.
constexpr uint16_t kHistoryLevel = 220;

// The rows in the order their entries are checked on OK.
std::vector<fields::Field> Fields(bool largePlant);

// The rows into the block: on a copy, which goes back whole at the end;
// then, for a large plant, the warning of a static height the operating
// pressure cannot hold (the values are stored all the same). The history
// word and every byte no row names stay as they were.
void StoreValues(fields::Table rows, SolarSettings &image, const fields::FieldTexts &texts, bool largePlant);

// Label9, by the block's extra function.
catalogue::Name SecondStorageCaption(int extraFunction);

// What the dialog shows for a variant, level and role.
struct Visibility {
    bool pressureHeight = false; // Edt_OpPress, Edt_StHeight and their labels
    bool hotStart = false;       // CB_HotStart
    bool largeFunctions = false; // RB_SpFrost, RB_LowFlow, RB_Umschaltung, RB_Zusatz_TWO, RB_Dampfsperre
    bool speedControl = false;   // CB_Drehzahl
    bool smallOptions = false;   // CB_Varell, CB_Flach, RB_Glykol
    bool history = false;        // Lbl_History, Edt_History
};
Visibility VisibilityFor(bool largePlant, uint16_t fwLevel, AccessRole role);

// Below the history's level the history edit keeps what it showed.
constexpr bool ShowsHistory(uint16_t fwLevel) { return fwLevel >= kHistoryLevel; }

// The numbers of the faults the history word holds, each followed by a
// blank ("1 35 "); empty for none. `history` is the word as
// SolarSettings::ErrorHistory gives it.
QString ErrorBitsText(uint32_t history);

} // namespace solar
