#pragma once
// The Comfort page's fields and its [KelvoComfort] file section as tables:
// which control shows which part of the image (or of the transfer dialog's
// switch bits), how it converts, and which line of the file carries it.
// The page applies the field tables block by block during "Alles Auslesen"
// and "Alles Setzen"; saving and loading walk the one file table.
//
// Widget-free: controls are reached by object name through FieldTexts.
#include "link/dispatcher.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/filelines.h"
#include "mainwindow/config/settingsrun.h"

#include <QString>
#include <cstdint>
#include <span>

class ConfigWriter;

// The lines of the Comfort dialogs in the configuration file. Each dialog
// writes and reads its own lines; until a dialog exists its slot writes and
// reads nothing. Slots are listed in file order.
//
// A line is written and read under the version and generation of the file
// it belongs to, never under the main window's of the moment: the circuits'
// lines come before the file's SW-VERSION and COMFORTII lines, and the
// firmware decides how they encode (the pre-heating time halved, the trim's
// range, the control modes).
class ComfortConfigLines {
public:
    enum class Slot {
        Circulation,        // the circulation record at image offset 1026
        Boiler,             // boiler and storage
        PlantCircuits,      // AnlHK1, AnlHK2
        // Only with the extension area (version above 13319 or Comfort II):
        HeatingCircuit3,
        PlantCircuit3,      // AnlHK3
        Pool,
        PlantPool,
        Pellet,
        PlantPellet,
        WoodBoiler,
        // Only for a Comfort II from version 11504:
        Cascade,
    };
    virtual ~ComfortConfigLines() = default;
    // `versions`: those the file states in its SW-VERSION and COMFORTII lines.
    virtual void WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &versions) {
        (void)slot;
        (void)file;
        (void)versions;
    }
    // Offered every setting line of the section; acts on its own keys only.
    // `stated`: the version and generation the file states
    // (ComfortStatedVersions), wherever its lines stand.
    virtual void ReadLine(Slot slot, const QString &line, const ControllerVersions &stated) {
        (void)slot;
        (void)line;
        (void)stated;
    }
};

// What the controller's version and generation open.
bool ComfortHasSurplusHeat(uint16_t version, bool comfortII);  // Comfort II from 11000
bool ComfortHasExtensionArea(uint16_t version, bool comfortII); // above 13319, or Comfort II
bool ComfortHasCascadeLines(uint16_t version, bool comfortII);  // Comfort II from 11504

// The page's fields of one block of the image, shown when the block has been
// read and stored before it is written.
std::span<const BlockFields> ComfortFieldGroups();
// The check boxes on the switch bits (a view of the bits block); the surplus
// heat boxes only where ComfortHasSurplusHeat.
fields::Table ComfortBitFields();
fields::Table ComfortSurplusHeatBitFields();
SettingsView ComfortBitsView(uint8_t *bits);

// The lines of the [KelvoComfort] section, in file order.
std::span<const FileLine> ComfortFileLines();
const FileSection &ComfortFileSection();

// The section's lines after its header. `versions` are those the file is
// written for.
void WriteComfortSection(ConfigWriter &file, const ComfortSettings &image, const uint8_t *bits,
                         const ControllerVersions &versions, const fields::FieldTexts &texts,
                         ComfortConfigLines *lines);
// What loading the section's setting lines leaves of the version and
// generation: those of its last SW-VERSION and COMFORTII lines, `known`
// where it has none.
ControllerVersions ComfortStatedVersions(std::span<const QString> lines, ControllerVersions known);
// The section's setting lines in file order. The version and generation
// lines update `versions`, and the gates of the lines behind them use what
// is known at each line; the dialogs read their lines under the stated
// version and generation.
// `bitsKnown`: the record of the bits (none: not recorded).
void ReadComfortSection(std::span<const QString> lines, ComfortSettings &image, uint8_t *bits,
                        ControllerVersions &versions, fields::FieldTexts &texts, ComfortConfigLines *dialogLines,
                        std::span<uint8_t> bitsKnown = {});
