#pragma once
// The fresh-water station's plant data, parameters and history as rows on
// its 308-byte big-endian image, the file keys of the two dialogs, and the
// texts of the history window. Widget-free; the forms in this folder apply
// them to their controls.
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/settingsimage.h"

#include <QString>
#include <array>
#include <span>

namespace fresh {

inline constexpr int kImageSize = 308;
// "Zirkulation vorhanden": the box shows this byte and never changes it.
inline constexpr int kCirculationPresent = 24;
inline constexpr int kStorageFlowInb = 57;
// What the history window shows and reads when this run has not.
inline constexpr int kHistoryAt = 49;
inline constexpr int kHistoryCount = 14;

// In the order OK checks and stores them; each refuses at the first bad edit.
fields::Table PlantFields();
fields::Table ParameterFields();

// A dialog's configuration lines in file order: the key and the control whose
// text, box or item index the line carries.
struct FileKey {
    const char *key;     // UTF-8
    const char *control;
};
std::span<const FileKey> PlantFileKeys();
std::span<const FileKey> ParameterFileKeys();

// The parameter rows in order; t min raised to the next even count once it
// is stored. False when a row refused (the rows behind it not stored).
bool StoreParameters(fields::Bytes &bytes, const fields::FieldTexts &texts);

// "Vsp Inb = 2,5 l/min".
QString InbText(const SettingsView &image);
// Label1..Label7 of the history window.
std::array<QString, 7> HistoryTexts(const SettingsView &image);
// Some byte of the history was neither read nor stored in this run.
bool HistoryUnread(const SettingsView &image);

} // namespace fresh
