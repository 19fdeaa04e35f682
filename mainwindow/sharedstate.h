#pragma once
// The state the whole program shares: one record, owned by the main window
// and handed to its pages and to the dialogs by reference, so that each of
// them works on the same image and flags without reaching into the window.
// A plain record without widgets: whoever holds it reads and writes the
// fields directly, and nothing of it is saved at the end of the run.
#include "link/dispatcher.h"
#include "mainwindow/accesscodes.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/compact/compactsettings.h"
#include "mainwindow/fresh/fwrsettings.h"

#include <array>
#include "mainwindow/solar/solarerrorreport.h"
#include "mainwindow/solar/solarsettings.h"
#include "mainwindow/solar2/solar2settings.h"

#include <cstdint>

struct SharedState {
    // Set once, from the code given at start (THaupt::SetUserLevel).
    uint8_t UserLevel = 0;  // 0..3
    int32_t AccessCode = 0; // as typed; 0 when empty or not a number
    AccessRole Role = AccessRole::None;

    // ComfortVersion, ComfortII, CompactVersion, CompactII, FWRVersion: the
    // last version answer or the last configuration file loaded, whichever
    // came later.
    ControllerVersions Versions;
    // ComfortVersion as it was when the Comfort page was last shown.
    uint16_t ComfortVersionAtShow = 0;

    // The solar controller's variant.
    bool SolarLargePlant = false;
    bool SolarHasMWh = false;
    uint16_t SolarFwLevel = 0; // 220 or 0

    // A complete settings block of that controller was read or loaded;
    // writing all of it back is refused without.
    bool ComfortDataValid = false;
    bool CompactDataValid = false;
    bool SolarDataValid = false;
    bool Solar2DataValid = false;
    bool FwrDataValid = false;

    // The Comfort and Compact controllers' settings images (big-endian
    // throughout).
    ComfortSettings ComfortImage;
    CompactSettings CompactImage;
    // What this run knows of the Comfort and Compact transfer dialogs'
    // switch bits (ByteRecord).
    std::array<uint8_t, kComfortBitsSize> ComfortBitsKnown{};
    std::array<uint8_t, kCompactBitsSize> CompactBitsKnown{};
    // The solar controller's settings block; its tail by SolarLargePlant.
    SolarSettings SolarImage;
    // The Solar's last error-memory entry answered (the short form in its
    // first 40 bytes).
    SolarEntryBytes SolarErrorRecord{};
    // The Solar II controller's settings image (little-endian).
    Solar2Settings Solar2Image;
    // The fresh-water station's image.
    FreshSettings FWRSettings;

    // Seconds until the interface device is switched back to normal after a
    // version query; counted down by the main window's one-second timer.
    int32_t VersionPollCountdown = 0;
};
