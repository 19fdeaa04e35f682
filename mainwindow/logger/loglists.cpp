/*
 * Translates between list rows and channel numbers, with the selection bytes of the channel table
 * as the one shared state. SelectRows and DeselectRows rebuild the list through ListChannels, so
 * they must run on the table, and for SelectRows the filter, that the shown list was filled from.
 */
#include "mainwindow/logger/loglists.h"

#include <array>

namespace logger {

namespace {
// "Comfort+Erw." is the Comfort with every extension it can carry.
constexpr std::array<uint16_t, kFilterItems> kFilterGroups = {
    0, kSolar, kComfort, kCompact, kFresh, kComfort | kCircuit3 | kPool | kPellet | kWood,
    kCircuit3, kPool, kPellet, kWood, kSolar2,
};
} // namespace

uint16_t FilterGroups(int filterItem) {
    return filterItem > 0 && filterItem < kFilterItems ? kFilterGroups[size_t(filterItem)] : 0;
}

bool ChannelPassesFilter(const ChannelTable &table, int channel, int filterItem) {
    const uint16_t groups = FilterGroups(filterItem);
    // One common bit is enough: item 5 passes a channel that carries just kPool.
    return groups == 0 || (table[size_t(channel)].groups & groups) != 0;
}

ChannelLists ListChannels(const ChannelTable &table, int filterItem) {
    ChannelLists out;
    for (int c = 0; c < kChannelCount; ++c) {
        if (table[size_t(c)].selection == kSelected)
            out.selected << c;
        else if (table[size_t(c)].selection == kOffered && ChannelPassesFilter(table, c, filterItem))
            out.unselected << c;
    }
    return out;
}

void SelectRows(ChannelTable &table, int filterItem, const QList<int> &rows) {
    // Rows are mapped before anything changes: every row refers to the list
    // as it was shown.
    const QList<int> shown = ListChannels(table, filterItem).unselected;
    // With 7, 9, 12 shown, rows 0 and 1 select 7 and 9; a list rebuilt in between would give 12
    // for row 1.
    for (int row : rows)
        if (row >= 0 && row < shown.size())
            table[size_t(shown[row])].selection = kSelected;
}

void DeselectRows(ChannelTable &table, const QList<int> &rows) {
    const QList<int> shown = ListChannels(table, 0).selected;
    for (int row : rows)
        if (row >= 0 && row < shown.size() && shown[row] >= 2)
            table[size_t(shown[row])].selection = kOffered;
}

} // namespace logger
