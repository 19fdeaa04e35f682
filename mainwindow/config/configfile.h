#pragma once
// Configuration files (".cfg"): a header line, one section line and one
// setting per line ("Key= value"). Files are written as the Windows tool
// wrote them: CR LF line ends, one byte per character (Windows-1252); they
// are read with either line end. A text written into a line never carries a
// line end: its CR and LF characters are dropped. Every page saves and loads through these
// writers and readers; the lines taken from or given to controls and the
// file dialogs are the UI's (mainwindow/configcontrols.h).
#include "link/catalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <cstdint>

constexpr int kClockProgramBytes = 112;

class ConfigWriter {
public:
    // Starts the file: the header line and "[section]".
    explicit ConfigWriter(const QString &section);

    void WriteCfgByte(const QString &key, uint8_t value);
    void WriteCfgWord(const QString &key, uint16_t value);
    void WriteCfgClockProgram(const QString &key, const uint8_t *program);
    // A line of the page's own: "key= value".
    void WriteCfgLine(const QString &key, const QString &value);
    // A line exactly as given (keys written without the blank after '=').
    void WriteCfgRawLine(const QString &text) { line(text); }

    const QByteArray &bytes() const { return m_bytes; }
    // Writes the file; false when it cannot be created.
    bool Save(const QString &fileName) const;

private:
    void line(const QString &text);
    QByteArray m_bytes;
};

// Reads one section of a configuration file line by line.
class ConfigReader {
public:
    enum class Status { Ok, CannotOpen, SectionNotFound };

    // Opens `fileName` and looks for the first of `sections` whose section
    // line begins a line; `matched` tells which one.
    Status Open(const QString &fileName, const QStringList &sections);
    int matchedSection() const { return m_matched; }

    // The next setting line of the section, its line end removed; false at
    // the end of the section (an empty line, one beginning with ' ' or '[',
    // or the end of the file). Comment lines ('/' or ';') are skipped.
    bool NextLine(QString *line);
    // True once the section delivered at least one setting line.
    bool delivered() const { return m_delivered; }

private:
    QList<QByteArray> m_lines;
    int m_next = 0;
    int m_matched = -1;
    bool m_delivered = false;
    bool m_ended = false;
};

// Line readers: each does nothing (and returns false) unless the line is
// the key followed by '='. The value starts two characters after the key
// (one blank after '=' is assumed); a line that ends before it has an empty
// value.
bool KeyMatches(const QString &line, const QString &key);
QString CfgValue(const QString &line, const QString &key);
// Leading white space, an optional sign, then digits up to the first other
// character; no digits give 0.
int32_t DecimalPrefix(const QString &text);
// The same beyond 32 bits (a count from 2^31 on), up to 2^40.
int64_t WideDecimalPrefix(const QString &text);

bool ReadCfgText(const QString &line, const QString &key, QString *text);
bool ReadCfgByte(const QString &line, const QString &key, uint8_t *value);
bool ReadCfgWord(const QString &line, const QString &key, uint16_t *value);
// Shows "Fehler im Aufbau der Konfigurationsdatei" when a comma is missing;
// the pairs before the gap are kept.
bool ReadCfgClockProgram(const QString &line, const QString &key, uint8_t *program);

// The setting lines of `section` in `fileName`, in file order; nothing when
// the file cannot be opened or has no such section, the message shown (the
// open error, or `missing`). A section without a line gives an empty list.
std::optional<QStringList> ReadSectionLines(const QString &fileName, const QString &section,
                                            catalogue::Name missing);

// The failure messages of saving and opening.
// "Fehler beim Öffnen des Konfigurationsfiles !" / "Dateifehler".
void ShowConfigSaveError();
// "Fehler beim Öffnen der Konfiguartionsdatei".
void ShowConfigOpenError();
