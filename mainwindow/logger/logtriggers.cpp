#include "mainwindow/logger/logtriggers.h"

#include "platform/numbers.h"

#include <cstdlib>

namespace logger {

TriggerChannelMap BuildTriggerChannelMap(const ChannelTable &table) {
    TriggerChannelMap map{0};
    for (int c = 0; c < kChannelCount; ++c)
        if (table[c].triggerKind != 0 && table[c].selection != kNotOffered)
            map.push_back(uint8_t(c));
    return map;
}

bool IsAnalogItem(const TriggerChannelMap &map, const ChannelTable &table, int item) {
    if (item <= 0 || item >= int(map.size()))
        return false;
    const uint8_t c = map[size_t(item)];
    return c < kChannelCount && table[c].triggerKind == 1;
}

std::optional<TriggerBytes> EncodeTrigger(const TriggerChannelMap &map, const ChannelTable &table, int item,
                                          int conditionItem, const QString &valueText) {
    TriggerBytes out;
    if (item <= 0 || item >= int(map.size()))
        return out;
    const uint8_t c = map[size_t(item)];
    out.channel = c;
    const uint8_t kind = c < kChannelCount ? table[c].triggerKind : 0;
    // An empty condition combo gives 255, as the device has always been sent.
    out.condition = kind < 2 ? uint8_t(conditionItem) : kind;
    int32_t v = 0;
    if (!platform::ParseInt(valueText, &v))
        v = 0;
    if (std::abs(int64_t(v)) > kTriggerValueLimit)
        return std::nullopt;
    out.value = int16_t(v * 10);
    return out;
}

TriggerView DecodeTrigger(const TriggerChannelMap &map, uint8_t channel, uint8_t condition, int16_t value) {
    TriggerView v;
    if (channel == kNoTrigger)
        return v;
    for (size_t j = 0; j < map.size(); ++j)
        if (j > 0 && map[j] == channel) {
            v.item = int(j);
            break;
        }
    if (condition <= 2)
        v.conditionItem = condition;
    else
        v.freeCondition = true;
    v.valueText = QString::number(value / 10);
    return v;
}

} // namespace logger
