#pragma once
// The channels the interface device's data logger can record: one table for
// the whole program, indexed by channel number. Its selection bytes change at
// run time (the page's lists, the presets, the user level, a record read back).
#include <QString>
#include <array>
#include <cstdint>

namespace logger {

inline constexpr int kChannelCount = 115;
inline constexpr int kNameTableSize = 128;
inline constexpr uint32_t kMemoryWords = 524288;
inline constexpr int kMaxRecordWords = 64;

// Selection byte values.
inline constexpr uint8_t kSelected = 1;
inline constexpr uint8_t kOffered = 0;
inline constexpr uint8_t kNotOffered = 255;

// Device groups a channel belongs to.
enum Group : uint16_t {
    kSolar = 0x001, kComfort = 0x002, kCompact = 0x004, kFresh = 0x008, kCircuit3 = 0x010,
    kPool = 0x020, kPellet = 0x040, kWood = 0x080, kSolar2 = 0x100,
};

struct LogChannel {
    uint8_t selection;   // kSelected, kOffered or kNotOffered
    uint8_t triggerKind; // 0 none, 1 analog (condition and value), 3 or 5 event channel
    uint8_t format;      // how the word(s) are written to the log file
    uint16_t groups;
};

// Formats 20..29 take two words; the next table entry is the second word.
constexpr bool IsTwoWordFormat(uint8_t format) { return format >= 20 && format <= 29; }

using ChannelTable = std::array<LogChannel, kChannelCount>;

// The table with its initial selection bytes.
const ChannelTable &InitialChannels();
// The program's table (starts as InitialChannels()).
ChannelTable &Channels();

// Long name (lists, trigger and alarm combos) and short name (log-file header,
// a '#' separating the columns of one channel) in the current language;
// empty for the channels without a name and above the table.
struct ChannelName {
    QString longName;
    QString shortName;
};
ChannelName ChannelNameOf(int channel);

struct ChannelNameTables {
    std::array<QString, kNameTableSize> LongNames;
    std::array<QString, kNameTableSize> ShortNames;
    void LoadTexts();
};

// What a selection records: the four masks, the record size in words and the
// records that fit the memory.
struct ChannelMasks {
    std::array<uint32_t, 4> masks{};
    uint8_t recordSize = 1;
    uint32_t capacity = kMemoryWords;
};

// Smallest power of two >= words (1 for 0 and 1 words).
uint8_t RecordSizeFor(int words);

// Masks, record size and capacity of `table`'s selection; channels beyond
// 64 words are deselected in channel order. Date and time are always in.
ChannelMasks ComputeChannelMask(ChannelTable &table);

// A channel the user level offers (the user-level table names it) becomes
// listable; one already selected stays selected.
void OfferChannel(ChannelTable &table, int channel);

// Every selected channel but date and time becomes offered.
void ClearSelection(ChannelTable &table);

enum class Preset { Solar, Comfort, Compact, Fresh };
struct PresetRates {
    int pre;
    int post;
};
// Clears every selection of channels 2..114 and selects the preset's channels;
// `factoryChannels` adds the level-2 fresh-water channels to that preset.
PresetRates ApplyPreset(ChannelTable &table, Preset preset, bool factoryChannels);

} // namespace logger
