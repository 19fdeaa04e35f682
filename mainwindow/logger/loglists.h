#pragma once
// The page's two channel lists: the selected channels ("LB_Sel", always whole)
// and the offered ones that pass the device-group filter ("LB_Unsel"). The
// lists show rows; what a marked row means is found by walking the channel
// table in the order the lists were filled, so these walks take the table,
// the filter and the marked rows and never a widget.
#include "mainwindow/logger/logchannels.h"

#include <QList>
#include <cstdint>

namespace logger {

// The filter items and the group bits each one tests; item 0 ("Alle") and an
// item outside the table pass every channel.
inline constexpr int kFilterItems = 11;
uint16_t FilterGroups(int filterItem);
bool ChannelPassesFilter(const ChannelTable &table, int channel, int filterItem);

// The channel numbers each list shows, row by row.
struct ChannelLists {
    QList<int> selected;   // LB_Sel: every selected channel, date and time first
    QList<int> unselected; // LB_Unsel: offered, not selected, passing the filter
};
ChannelLists ListChannels(const ChannelTable &table, int filterItem);

// The channels of the marked LB_Unsel rows become selected (rows outside the
// list are ignored). The caller's refresh then drops what exceeds 64 words.
void SelectRows(ChannelTable &table, int filterItem, const QList<int> &rows);
// The channels of the marked LB_Sel rows become offered; date and time
// (channels 0 and 1, always rows 0 and 1) are never removed.
void DeselectRows(ChannelTable &table, const QList<int> &rows);

} // namespace logger
