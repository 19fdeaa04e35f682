#pragma once
// The lines of one fresh-water error-memory entry in the error file, as a
// pure writer: the entry's bytes (data from T4 of the answer) and its index
// in, the report's text out ("\n" line ends; the file makes them CR LF).
// Numbers with a decimal point whatever the language.
#include <QString>
#include <cstdint>
#include <span>

constexpr int kFwrEntryBytes = 55;

// The sensor's range in l/min by its code.
int FwrFlowRange(int code);
// The operating mode's word in the current language.
QString FwrModeText(int mode);

// The entry's lines: none unless it begins with 'G', and none for an entry
// shorter than its 55 bytes, whose fields would lie past the answer.
QString FwrErrorEntryText(std::span<const uint8_t> entry, int index);
