/*
 * Each override appends its own fixed number to one shared list and does nothing else, so a test
 * can compare which commands were issued and in what order.
 */
#pragma once
// Interface commands that only record their numbers, in the order sent.
#include "link/interfacecommands.h"

#include <QList>

class RecordedCommands : public InterfaceCommands {
public:
    void StartBusMonitor() override { sent << 8; }
    void StopBusMonitor() override { sent << 9; }
    void RequestInterfaceVersion() override { sent << 18; }
    void StartLiveValues() override { sent << 20; }
    void StopLiveValues() override { sent << 21; }
    void StartVersionPolling() override { sent << 22; }
    void StopVersionPolling() override { sent << 23; }
    void PrepareLanDownload() override { sent << 30; }
    // No override clears this, so numbers from earlier steps stay in front: StartLiveValues then
    // StopLiveValues leaves 20, 21.
    QList<int> sent;
};
