#pragma once
// The four trigger lines of the logging record as the page's combos and
// edits hold them: which channel (an item of the trigger combos), which
// condition, which value.
#include "mainwindow/logger/logchannels.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace logger {

// Item index of a trigger or alarm combo -> channel; item 0 is "Aus".
using TriggerChannelMap = std::vector<uint8_t>;

// The offered channels that can trigger, in channel order, behind "Aus".
TriggerChannelMap BuildTriggerChannelMap(const ChannelTable &table);

// Whether the channel of combo item `item` is analog: a condition and a
// value go with it (item 0 "Aus" and an item beyond the map are not).
bool IsAnalogItem(const TriggerChannelMap &map, const ChannelTable &table, int item);

inline constexpr uint8_t kNoTrigger = 255;
// The largest value a line takes: times ten it must still fit 16 bits.
inline constexpr int kTriggerValueLimit = 3276;

struct TriggerBytes {
    uint8_t channel = kNoTrigger;
    uint8_t condition = 0;
    int16_t value = 0;
};

// A line from the page: `item` the channel combo's index (a combo with no
// item, or an index beyond the map, is no trigger), `conditionItem` the
// condition combo's index (-1 none), `valueText` the edit's text (not a whole
// number counts as 0). Empty when the value lies beyond the limit.
std::optional<TriggerBytes> EncodeTrigger(const TriggerChannelMap &map, const ChannelTable &table, int item,
                                          int conditionItem, const QString &valueText);

// What the page shows for a line of a record read back.
struct TriggerView {
    int item = 0;           // channel combo index
    int conditionItem = -1; // condition combo index, -1 with `freeCondition`
    bool freeCondition = false; // the condition shows "<>" as free text
    QString valueText;
};
TriggerView DecodeTrigger(const TriggerChannelMap &map, uint8_t channel, uint8_t condition, int16_t value);

} // namespace logger
