#pragma once
// The Comfort page's commands as plain data and rules: its clock-program
// buttons, the serial number a Comfort II takes, and what the page and its
// dialogs show for the controller's expansion stage. Widget-free.
#include "mainwindow/accesscodes.h"
#include "mainwindow/config/programbutton.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// The ten program buttons in the order of their handlers.
std::span<const ProgramButton> ComfortProgramButtons();

// Job 8's parameters.
struct ComfortSerial {
    uint16_t hardware;
    uint8_t revision;
    uint32_t number;
    bool operator==(const ComfortSerial &) const = default;
};
// Nothing when a text is not a whole number or lies outside its field
// (hardware 0..65535, revision 0..255, number 0..9999999): a revision of
// "300" would go out as 44, a minus sign would wrap.
std::optional<ComfortSerial> ComfortSerialOf(const QString &hardware, const QString &revision,
                                             const QString &number);

// Job 7 "Ausbaustufe ermitteln" runs when the page is shown (the firmware
// that has the extension area answers it).
bool ComfortAsksExpansionStage(uint16_t version, bool comfortII);

// What the expansion stage (job 7's flags, 0 when it failed or did not run),
// the version, the generation and the start code's role show.
struct ComfortOptions {
    bool heatingCircuit3 = false; // Btn_HK3, and the cooling dialog's circuit 3 group
    bool pool = false;            // Btn_Schwimmbad
    bool pellet = false;          // Btn_Pellet
    bool woodBoiler = false;      // Btn_Holzkessel
    bool siKas = false;           // Btn_Si_Kas
    bool cooling = false;         // Btn_KelvoKlima
    bool pelletPowerLimits = false; // the pellet plant data's power labels and edits
    bool boilerType = false;        // the boiler dialog's Grp_Kessel
    // Btn_Si_Kas: its caption, and the groups of the cascade dialog.
    QString siKasCaption;
    bool stratifiedStoreGroup = false;
    bool cascadeGroup = false;

    bool operator==(const ComfortOptions &) const = default;
};
ComfortOptions ComfortOptionsFor(uint32_t flags, uint16_t version, bool comfortII, AccessRole role);
