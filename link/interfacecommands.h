#pragma once
// The one-byte commands that switch the interface device between its modes.
// Each sends 0A 01 cmd checksum and waits for the acknowledgement (a code-10
// telegram) or its limit; a missing acknowledgement only ends the wait.
#include <cstdint>

class InterfaceCommands {
public:
    virtual ~InterfaceCommands() = default;
    virtual void StartBusMonitor() = 0;         // 8, 300 ms
    virtual void StopBusMonitor() = 0;          // 9, 1300 ms, then drops a half telegram
    virtual void RequestInterfaceVersion() = 0; // 18, 300 ms
    virtual void StartLiveValues() = 0;         // 20, 300 ms
    virtual void StopLiveValues() = 0;          // 21, 300 ms
    virtual void StartVersionPolling() = 0;     // 22, 300 ms
    virtual void StopVersionPolling() = 0;      // 23, 300 ms
    virtual void PrepareLanDownload() = 0;      // 30, 300 ms
};
