#pragma once
// The one-byte commands that switch the interface device between its modes.
// Each sends 0A 01 cmd checksum and waits for the acknowledgement (a code-10
// telegram) or its limit; a missing acknowledgement only ends the wait.
#include <cstdint>

enum class InterfaceCommand : uint8_t {
    StartBusMonitor = 8,
    StopBusMonitor = 9, // then drops a half telegram of the monitored traffic
    RequestInterfaceVersion = 18,
    StartLiveValues = 20,
    StopLiveValues = 21,
    StartVersionPolling = 22,
    StopVersionPolling = 23,
    PrepareLanDownload = 30,
};

struct InterfaceCommandRow {
    InterfaceCommand command;
    uint32_t waitMs; // the longest wait for the acknowledgement
};

inline constexpr InterfaceCommandRow kInterfaceCommands[] = {
    {InterfaceCommand::StartBusMonitor, 300},   {InterfaceCommand::StopBusMonitor, 1300},
    {InterfaceCommand::RequestInterfaceVersion, 300}, {InterfaceCommand::StartLiveValues, 300},
    {InterfaceCommand::StopLiveValues, 300},    {InterfaceCommand::StartVersionPolling, 300},
    {InterfaceCommand::StopVersionPolling, 300}, {InterfaceCommand::PrepareLanDownload, 300},
};

constexpr uint32_t InterfaceCommandWait(InterfaceCommand command) {
    for (const InterfaceCommandRow &row : kInterfaceCommands)
        if (row.command == command)
            return row.waitMs;
    return 0;
}

class InterfaceCommands {
public:
    virtual ~InterfaceCommands() = default;
    virtual void StartBusMonitor() = 0;
    virtual void StopBusMonitor() = 0;
    virtual void RequestInterfaceVersion() = 0;
    virtual void StartLiveValues() = 0;
    virtual void StopLiveValues() = 0;
    virtual void StartVersionPolling() = 0;
    virtual void StopVersionPolling() = 0;
    virtual void PrepareLanDownload() = 0;
};
