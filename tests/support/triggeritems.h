#pragma once
// The combo item that offers a trigger channel. Item 0 is "no trigger", so
// the search starts at 1. Qt Core only.
#include <cstdint>
#include <vector>

// -1 when no item offers `channel`.
inline int TriggerItemOf(const std::vector<uint8_t> &map, int channel) {
    for (size_t j = 1; j < map.size(); ++j)
        if (map[j] == channel)
            return int(j);
    return -1;
}
