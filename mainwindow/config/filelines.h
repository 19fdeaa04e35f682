#pragma once
// A page's configuration-file section as one table of lines in file order:
// which control, clock program, byte or dialog slot each line carries, and
// under which firmware condition it is written and read. The one table
// drives both the save and the load.
//
// The version and generation lines update what is known while a file is
// read, and the gates of the lines behind them use what is known at each
// line; the dialogs read their lines under what the file states, wherever
// its version lines stand.
#include "link/dispatcher.h"
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/config/settingsimage.h"

#include <QString>
#include <cstdint>
#include <span>

class ConfigWriter;

struct FileLine {
    enum class Kind : uint8_t {
        Control,      // the text of `control` as it stands (not the image's value)
        Program,      // the clock program at image offset `at`
        BitsByte,     // byte `at` of the switch bits
        ImageByte,    // the image byte at `at`
        LowFirstWord, // the image word at `at`, low byte first
        Version,      // the controller version
        Generation,   // "1" for the second generation
        Lines,        // the lines of the dialogs in slot `at`
    };
    // A firmware condition; null: always.
    using Gate = bool (*)(const ControllerVersions &);
    const char *key = nullptr;
    Kind kind = Kind::Control;
    const char *control = nullptr;
    int at = 0;
    Gate write = nullptr;
    Gate read = nullptr;
};

// The dialogs' lines of a section's slotLines. A slot without a dialog writes
// and reads nothing.
class FileSlots {
public:
    virtual ~FileSlots() = default;
    // `versions`: those the file is written for.
    virtual void WriteSlot(int slot, ConfigWriter &file, const ControllerVersions &versions) = 0;
    // Offered every setting line of the section; `stated`: the version and
    // generation the file states.
    virtual void ReadSlot(int slot, const QString &line, const ControllerVersions &stated) = 0;
};

// The slotLines of a page's own table of dialog lines (`Lines::Slot`, its
// WriteLines and ReadLine); none: nothing.
template <class Lines> class SlotsOf : public FileSlots {
public:
    explicit SlotsOf(Lines *lines) : m_lines(lines) {}
    void WriteSlot(int slot, ConfigWriter &file, const ControllerVersions &versions) override {
        if (m_lines)
            m_lines->WriteLines(typename Lines::Slot(slot), file, versions);
    }
    void ReadSlot(int slot, const QString &line, const ControllerVersions &stated) override {
        if (m_lines)
            m_lines->ReadLine(typename Lines::Slot(slot), line, stated);
    }

private:
    Lines *m_lines;
};

// A section: its lines, and whose version and generation its Version and
// Generation lines carry.
struct FileSection {
    std::span<const FileLine> lines;
    uint16_t ControllerVersions::*version;
    bool ControllerVersions::*secondGeneration;
};

// The clock program at `offset` as the line of `key`, when it lies wholly
// in the image; and such a line read into it (its bytes recorded), true
// when the line is the key's.
void WriteProgramLine(ConfigWriter &file, const QString &key, const SettingsView &image, int offset);
bool ReadProgramLine(const QString &line, const QString &key, SettingsView &image, int offset);

// A line of the section carries the text of `control`.
bool FileCarries(const FileSection &section, const QString &control);

// The section's lines after its header. `versions` are those the file is
// written for.
void WriteFileLines(const FileSection &section, ConfigWriter &file, const SettingsView &image,
                    const uint8_t *bits, const ControllerVersions &versions, const fields::FieldTexts &texts,
                    FileSlots *slotLines);
// What loading the lines leaves of the version and generation: those of
// the last Version and Generation lines, `known` where there are none.
ControllerVersions StatedVersions(const FileSection &section, std::span<const QString> lines,
                                  ControllerVersions known);
// The setting lines in file order into the controls, the image and the
// bits (each through its record: what a line sets becomes known).
void ReadFileLines(const FileSection &section, std::span<const QString> lines, SettingsView image,
                   SettingsView bits, ControllerVersions &versions, fields::FieldTexts &texts, FileSlots *slotLines);
