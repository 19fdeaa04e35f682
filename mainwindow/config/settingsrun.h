#pragma once
// "Alles Auslesen" and "Alles Setzen" of a controller page, once for every
// page: the steps of a block table run through a transfer dialog, the
// version found at the start holding for the whole run, core steps ending
// the run when they fail, a lost link ending it at once, and a read all that
// stops leaving the page's data set as it was.
//
// "Alles Setzen" never sends a byte this run does not know (ByteRecord):
// such bytes are read from the controller first, so that a file loaded
// into a run that never read the controller leaves every setting it does
// not carry as the controller has it.
#include "link/dispatcher.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/filelines.h"
#include "mainwindow/config/settingsimage.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// One read of the span from the first to the last byte of [offset, offset +
// count) this run does not know; the known bytes within it keep their
// values, and the span counts as known after it. A failed read leaves the
// bytes as they were.
bool ReadUnknownBytes(std::span<uint8_t> image, ByteRecord record, int offset, int count,
                      const std::function<bool(int position, int count)> &read);

// A firmware condition on a controller's version and generation.
struct ControllerGate {
    enum class Kind : uint8_t {
        Always,
        AboveOrII, // version > above, or the second generation
        IIAbove,   // the second generation and above < version <= atMost
    };
    Kind kind = Kind::Always;
    uint16_t above = 0;
    uint16_t atMost = 0xFFFF;

    constexpr bool open(uint16_t version, bool secondGeneration) const {
        switch (kind) {
        case Kind::Always: return true;
        case Kind::AboveOrII: return version > above || secondGeneration;
        case Kind::IIAbove: return secondGeneration && version > above && version <= atMost;
        }
        return false;
    }
};

// One step of a read all or write all: a block of the image, the switch
// bits, or the point from which a read all's data set counts as complete
// (without it: the end).
struct SettingsBlock {
    enum class Kind : uint8_t { Block, Bits, DataValid };
    uint16_t offset = 0;
    uint16_t length = 0;
    ControllerGate gate;
    // A failure of a core step ends the whole operation; a failure of any
    // other step is shown by the transfer dialog and the sequence goes on.
    bool core = false;
    Kind kind = Kind::Block;

    constexpr bool isBits() const { return kind == Kind::Bits; }
};

// The jobs of a controller's transfer dialog that its page runs (the
// Comfort's and the Compact's alike). Each runs one modal exchange and
// reports success; failures have already been shown.
class ControllerTransfer {
public:
    virtual ~ControllerTransfer() = default;
    // Job 6 "Ermittle Version": the version answer updates the controller's
    // version and generation.
    virtual bool FindController() = 0;
    // The image bytes at `position` from / to the controller.
    virtual bool ReadBlock(int position, int count) = 0;
    virtual bool WriteBlock(int position, int count) = 0;
    virtual bool ReadBits() = 0;
    virtual bool WriteBits() = 0;
    // The dialog's switch bits.
    virtual uint8_t *BitsBlock() = 0;
    // Job 3 "Uhrzeit setzen": days since 1 January 2000, minutes of the day.
    virtual bool SetClock(uint16_t days, uint16_t minutes) = 0;
    // Job 7 "Ausbaustufe ermitteln": the controller's options and modules
    // into ExpansionFlags().
    virtual bool ReadExpansion() = 0;
    // Job 8 "Seriennummer setzen" (a Comfort II's): hardware version,
    // revision, serial number.
    virtual bool SetSerial(uint16_t hardware, uint8_t revision, uint32_t number) = 0;
    // The last job failed because the link was gone: the rest of a sequence
    // would fail the same way.
    virtual bool LinkLost() const { return false; }
    // The option flags of the last expansion-stage job (0 when it failed or never ran).
    virtual uint32_t ExpansionFlags() const { return 0; }
};

// The page's fields of one block of the image: shown when the block has
// been read, stored before it is written.
struct BlockFields {
    int block;
    fields::Table table;
    fields::Variant variant;
};
void ShowBlockFields(std::span<const BlockFields> groups, int block, const SettingsView &image,
                     fields::FieldTexts &texts);
// False when a row refused (its message shown). A row that no line of the
// page's file `section` carries, whose bytes this run does not know and
// whose control still shows what those bytes would, stays the controller's:
// a holiday date nobody read or set is not 1 January 2000.
bool StoreBlockFields(std::span<const BlockFields> groups, int block, SettingsView &image,
                      const fields::FieldTexts &texts, const FileSection &section);

// What a page does at the steps of a run.
class SettingsRunSteps {
public:
    virtual ~SettingsRunSteps() = default;
    virtual void ShowBlock(int offset) = 0;
    virtual void ShowBits() = 0;
    // The page's fields into the image before the block is written; false
    // refuses (the message is shown).
    virtual bool TakeBlock(int offset) = 0;
    virtual void TakeBits() = 0;
    // A block the controller's firmware lacks (its gate is closed).
    virtual void BlockAbsent(const SettingsBlock &block, bool writing) = 0;
    // The page's controls as they are, and back after a read all that stopped.
    virtual void KeepFields() = 0;
    virtual void RestoreFields() = 0;
};

// What a run works on: the page's image and switch bits with what is known
// of them, the controller's version fields and the data-valid flag.
struct SettingsSubject {
    std::span<uint8_t> image;
    ByteRecord imageRecord;
    std::span<uint8_t> bitsKnown; // a mask per byte of the dialog's bits
    std::span<const int> bitsSent; // the bytes of the bits that job 5 writes
    ControllerVersions &versions;
    uint16_t ControllerVersions::*version;
    bool ControllerVersions::*secondGeneration;
    bool &dataValid;
};

// The shared state of the main window a controller page works on.
template <class Image> struct PageShared {
    Image &image;
    ControllerVersions &versions;
    bool &dataValid;
    // What this run knows of the dialog's switch bits (none: the page keeps
    // its own record).
    std::span<uint8_t> bitsKnown = {};
};

class SettingsRun {
public:
    SettingsRun(SettingsSubject subject, SettingsRunSteps &steps) : m_subject(subject), m_steps(steps) {}

    // A run is on: every exchange waits in WaitStep loops, in which a second
    // click would start another.
    bool busy() const { return m_busy; }
    // During a run the version of the controller's own answer to the find
    // job: a second controller answering the polling zeroes the shared one.
    uint16_t version() const { return m_found ? m_found->version : m_subject.versions.*m_subject.version; }
    bool secondGeneration() const {
        return m_found ? m_found->secondGeneration : m_subject.versions.*m_subject.secondGeneration;
    }
    bool open(const ControllerGate &gate) const { return gate.open(version(), secondGeneration()); }

    // Job 6, then the steps whose gates are open. Sets the data-valid flag
    // once the data set is complete; a run that stops before leaves the
    // image, the bits, their records and the page's fields as they were.
    bool ReadAll(ControllerTransfer &transfer, std::span<const SettingsBlock> steps);
    // Refused without a data set ("Bitte erst einen vollständigen
    // Datensatz laden oder auslesen"). Job 6, then the steps whose gates
    // are open, each block and the bits after the bytes this run does not
    // know have been read.
    bool WriteAll(ControllerTransfer &transfer, std::span<const SettingsBlock> steps);

private:
    struct Found {
        uint16_t version;
        bool secondGeneration;
    };
    bool findController(ControllerTransfer &t);
    void endRun();
    bool readSteps(ControllerTransfer &t, std::span<const SettingsBlock> steps, bool &complete);
    bool writeSteps(ControllerTransfer &t, std::span<const SettingsBlock> steps);
    bool loadUnknownBytes(ControllerTransfer &t, int offset, int count);
    bool loadUnknownBits(ControllerTransfer &t);
    static bool stops(const ControllerTransfer &t, bool ok, bool core) { return !ok && (core || t.LinkLost()); }

    SettingsSubject m_subject;
    SettingsRunSteps &m_steps;
    bool m_busy = false;
    std::optional<Found> m_found;
};
