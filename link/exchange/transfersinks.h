#pragma once
// Where the answers that change the main window's state go: each a narrow
// interface that the main window implements and hands to the dialogs that
// need it, so that the link reaches nothing of the window.
#include "link/comlink.h"

#include <cstdint>

// The expansion-stage answer when it carries module versions (the version
// display).
class ModuleVersionDisplay {
public:
    virtual ~ModuleVersionDisplay() = default;
    virtual void ShowModuleVersions(uint32_t flags, const ReceivedTelegram &t) = 0;
};

// The Solar controller's firmware variant, as the length of its settings
// and error-memory answers tells it.
struct SolarVariant {
    uint16_t fwLevel = 0; // 220 or 0
    bool hasMWh = false;
    bool largePlant = false;
};

class SolarVariantSink {
public:
    virtual ~SolarVariantSink() = default;
    virtual void SetSolarVariant(const SolarVariant &variant) = 0;
};

// The Solar controller's frost-protection answer, whole.
class FrostVariablesSink {
public:
    virtual ~FrostVariablesSink() = default;
    virtual void ShowFrostVariables(const ReceivedTelegram &t) = 0;
};

// One error-memory entry of the Solar controller or the fresh-water station,
// whole, with the index the caller asked for.
class SolarErrorEntrySink {
public:
    virtual ~SolarErrorEntrySink() = default;
    virtual void WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index) = 0;
};

class FwrErrorEntrySink {
public:
    virtual ~FwrErrorEntrySink() = default;
    virtual void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) = 0;
};
