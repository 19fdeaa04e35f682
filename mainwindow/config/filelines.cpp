/*
 * Writes and reads a section of the configuration file from a table of rows, each tying a key to a
 * control's text, bytes of the image or switch bits, a clock program, the version data or a slot
 * handler. Writing follows the order of the table; reading tries each line of the file against the
 * rows. Reading makes two passes: the first gathers the versions the lines state, the second
 * stores the values. Control rows only set texts here and leave the image alone.
 */
#include "mainwindow/config/filelines.h"

#include "mainwindow/config/configfile.h"

namespace {

using Kind = FileLine::Kind;

// A row without a gate applies to all versions.
bool open(FileLine::Gate gate, const ControllerVersions &v) { return !gate || gate(v); }

QString keyOf(const FileLine &l) { return QString::fromLatin1(l.key); }

// The version and generation lines into `v`; false for every other line.
bool readVersionLine(const FileSection &s, const FileLine &l, const QString &line, ControllerVersions &v) {
    if ((l.kind != Kind::Version && l.kind != Kind::Generation) || !KeyMatches(line, keyOf(l)))
        return false;
    const QString value = CfgValue(line, keyOf(l));
    // Only a leading '1' sets the second generation; any other value, an empty one included,
    // clears it.
    if (l.kind == Kind::Version)
        v.*s.version = uint16_t(DecimalPrefix(value));
    else
        v.*s.secondGeneration = value.startsWith(QLatin1Char('1'));
    return true;
}

// A clock program lies wholly inside the image; a table row that did not
// would read or write nothing.
uint8_t *programAt(const SettingsView &image, int offset) {
    const auto program = image.bytes(offset, kClockProgramBytes);
    return program.size() == size_t(kClockProgramBytes) ? program.data() : nullptr;
}

void readLine(const FileSection &s, const QString &line, SettingsView &image, SettingsView &bits,
              ControllerVersions &versions, const ControllerVersions &stated, fields::FieldTexts &texts,
              FileSlots *slotLines) {
    // A match does not end the loop, so rows sharing a key under different gates each get their
    // turn. Gates see `versions` as read so far: a version line affects only the rows and lines
    // after it.
    for (const FileLine &l : s.lines) {
        if (!open(l.read, versions))
            continue;
        // The handler gets the line before any key is compared, with the versions of the whole
        // section, so a slot line standing ahead of the version line is still read by the stated
        // version.
        if (l.kind == Kind::Lines) {
            if (slotLines)
                slotLines->ReadSlot(l.at, line, stated);
            continue;
        }
        if (!KeyMatches(line, keyOf(l)))
            continue;
        const QString value = CfgValue(line, keyOf(l));
        switch (l.kind) {
        case Kind::Control: texts.setText(QString::fromLatin1(l.control), value); break;
        case Kind::Program: ReadProgramLine(line, keyOf(l), image, l.at); break;
        case Kind::BitsByte: bits.putU8(l.at, uint8_t(DecimalPrefix(value))); break;
        case Kind::ImageByte: image.putU8(l.at, uint8_t(DecimalPrefix(value))); break;
        // Low byte first: 513 stores 1 at `at` and 2 at `at` + 1, and WriteFileLines joins them
        // again as 1 | 2 << 8.
        case Kind::LowFirstWord: {
            const auto word = uint16_t(DecimalPrefix(value));
            image.putU8(l.at, uint8_t(word));
            image.putU8(l.at + 1, uint8_t(word >> 8));
            break;
        }
        case Kind::Version:
        case Kind::Generation: readVersionLine(s, l, line, versions); break;
        case Kind::Lines: break;
        }
    }
}

} // namespace

void WriteProgramLine(ConfigWriter &file, const QString &key, const SettingsView &image, int offset) {
    if (const uint8_t *p = programAt(image, offset))
        file.WriteCfgClockProgram(key, p);
}

bool ReadProgramLine(const QString &line, const QString &key, SettingsView &image, int offset) {
    if (!KeyMatches(line, key))
        return false;
    // A malformed line keeps the pairs before its gap: they are the file's.
    if (uint8_t *p = programAt(image, offset)) {
        ReadCfgClockProgram(line, key, p);
        // The pairs were written through the bare pointer and not through the view's put calls, so
        // the range is recorded here.
        image.record(offset, kClockProgramBytes);
    }
    // True means the key matched, even when the program lies outside the image and nothing was
    // stored.
    return true;
}

void WriteFileLines(const FileSection &s, ConfigWriter &file, const SettingsView &image, const uint8_t *bits,
                    const ControllerVersions &versions, const fields::FieldTexts &texts, FileSlots *slotLines) {
    for (const FileLine &l : s.lines) {
        if (!open(l.write, versions))
            continue;
        switch (l.kind) {
        case Kind::Control: file.WriteCfgLine(keyOf(l), texts.text(QString::fromLatin1(l.control))); break;
        case Kind::Program: WriteProgramLine(file, keyOf(l), image, l.at); break;
        // `bits` is indexed unchecked: it must reach the offset of every BitsByte row whose gate
        // is open.
        case Kind::BitsByte: file.WriteCfgByte(keyOf(l), bits[l.at]); break;
        case Kind::ImageByte: file.WriteCfgByte(keyOf(l), image.u8(l.at)); break;
        case Kind::LowFirstWord:
            file.WriteCfgWord(keyOf(l), uint16_t(image.u8(l.at) | image.u8(l.at + 1) << 8));
            break;
        case Kind::Version: file.WriteCfgLine(keyOf(l), QString::number(versions.*s.version)); break;
        case Kind::Generation:
            file.WriteCfgLine(keyOf(l), versions.*s.secondGeneration ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Kind::Lines:
            if (slotLines)
                slotLines->WriteSlot(l.at, file, versions);
            break;
        }
    }
}

// Gates are not consulted: a control counts as carried even if its row is closed for the current
// versions.
bool FileCarries(const FileSection &s, const QString &control) {
    for (const FileLine &l : s.lines)
        if (l.kind == Kind::Control && control == QLatin1String(l.control))
            return true;
    return false;
}

// `known` is a copy, so the caller's versions stay as they are; values no line states are kept,
// and of repeated lines the last wins.
ControllerVersions StatedVersions(const FileSection &s, std::span<const QString> lines, ControllerVersions known) {
    for (const QString &line : lines)
        for (const FileLine &l : s.lines)
            readVersionLine(s, l, line, known);
    return known;
}

void ReadFileLines(const FileSection &s, std::span<const QString> lines, SettingsView image, SettingsView bits,
                   ControllerVersions &versions, fields::FieldTexts &texts, FileSlots *slotLines) {
    // Must come before the loop, which changes `versions` line by line.
    const ControllerVersions stated = StatedVersions(s, lines, versions);
    for (const QString &line : lines)
        readLine(s, line, image, bits, versions, stated, texts, slotLines);
}
