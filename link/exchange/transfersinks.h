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
    friend constexpr bool operator==(const SolarVariant &, const SolarVariant &) = default;
};

// The variant of a settings answer (n payload bytes) and of an error-memory
// entry, whose fields lie 16 to 22 bytes further on.
constexpr SolarVariant SolarSettingsVariant(int n) {
    if (n == 76)
        return {220, true, false};
    if (n == 79)
        return {220, true, true};
    return {0, n >= 70, n >= 74};
}
constexpr SolarVariant SolarEntryVariant(int n) {
    if (n == 98)
        return {220, true, false};
    if (n == 101)
        return {220, true, true};
    return {0, n >= 86, n >= 88};
}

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
// whole, with the index the caller asked for. The Solar's entry tells its
// own layout by its length (`entryVariant`): it describes that entry only,
// not the controller's settings.
class SolarErrorEntrySink {
public:
    virtual ~SolarErrorEntrySink() = default;
    virtual void WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index, const SolarVariant &entryVariant) = 0;
};

class FwrErrorEntrySink {
public:
    virtual ~FwrErrorEntrySink() = default;
    virtual void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) = 0;
};
