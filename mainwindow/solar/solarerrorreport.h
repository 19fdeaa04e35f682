#pragma once
// The lines of one Solar error-memory entry in the error file: the full
// entry (its first byte 'G', 99 bytes), the short one of older firmware
// (40 bytes), the empty one. A pure writer: the entry's bytes, its number,
// its own variant and the texts in, the report's text out ("\n" line ends;
// the file makes them CR LF). Numbers with a decimal point whatever the
// language; a device byte that indexes a table beyond its end gives
// "unbekannt", 255 an empty text.
#include "link/exchange/transfersinks.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

struct SolarReportTexts {
    std::span<const QString> modeWords;     // SolarModeWords
    std::span<const QString> strategyWords; // SolarStrategyWords
    std::span<const QString> statusTexts;   // SolarStatusTexts
    std::span<const QString> frostTexts;    // SolarFrostTexts
};

constexpr int kSolarEntryBytes = 99;
constexpr int kSolarShortEntryBytes = 40;
// The last entry answered, as the answer carried it, the rest zeroed.
using SolarEntryBytes = std::array<uint8_t, kSolarEntryBytes>;

// The entry of an answer (data from T4) as far as it carries it.
SolarEntryBytes SolarEntryBytesOf(const uint8_t *data, int held);
// The full form: the record begins with 'G'.
constexpr bool IsFullSolarEntry(const SolarEntryBytes &r) { return r[0] == 'G'; }

// The entry's lines; a short entry of a number above 5 gives none.
QString SolarErrorEntryText(const SolarEntryBytes &entry, int index, const SolarVariant &variant,
                            const SolarReportTexts &texts);

// The extra function's name (R70).
QString SolarAuxFunctionText(int function);
