/*
 * Configuration files are built in memory as a header, one section and "key= value" lines, and
 * read back line by line from the section that matches. Writer and readers share one format:
 * exactly two characters, '=' and a blank, stand between key and value. For reading, Open must
 * come first and find the section; NextLine then delivers its lines until the section ends, and
 * the ReadCfg functions test each line against a key. ReadSectionLines joins these steps and
 * reports failures to the user.
 */
#include "mainwindow/config/configfile.h"

#include "link/catalogue.h"
#include "platform/messages.h"
#include "platform/text.h"

#include <QFile>
#include <algorithm>
#include <limits>

namespace {
const char *const kHeader = "// Konfigurationsfile System Kelvo ";
} // namespace

// ---- writing ----------------------------------------------------------------

ConfigWriter::ConfigWriter(const QString &section) {
    // The header begins with '/' and stands before the section, where Open passes over it in its
    // search.
    line(QString::fromLatin1(kHeader));
    line(QLatin1Char('[') + section + QLatin1Char(']'));
}

void ConfigWriter::line(const QString &text) {
    // A text of the controller's (a circuit name) may hold a line end, which
    // would break its line in two and start a line of no key. Dropped rather
    // than replaced: no character is made up in its place.
    QByteArray bytes = platform::ToBytes(text);
    bytes.removeIf([](char c) { return c == '\r' || c == '\n'; });
    m_bytes += bytes;
    m_bytes += "\r\n";
}

void ConfigWriter::WriteCfgLine(const QString &key, const QString &value) { line(key + QStringLiteral("= ") + value); }

void ConfigWriter::WriteCfgByte(const QString &key, uint8_t value) { WriteCfgLine(key, QString::number(value)); }

void ConfigWriter::WriteCfgWord(const QString &key, uint16_t value) { WriteCfgLine(key, QString::number(value)); }

// The 112 bytes hold 56 times followed by 56 levels, but the line pairs them. Day 1, entry 2 gives
// bytes 10 and 66. Every number is followed by a comma, the last one too, because the reader looks
// for that comma to find the number's end.
void ConfigWriter::WriteCfgClockProgram(const QString &key, const uint8_t *program) {
    QString value;
    for (int d = 0; d < 7; ++d)
        for (int p = 0; p < 8; ++p)
            value += QStringLiteral("%1,%2,").arg(program[d * 8 + p]).arg(program[56 + d * 8 + p]);
    WriteCfgLine(key, value);
}

// Opening already empties an existing file, so after a failed write its earlier content is gone.
bool ConfigWriter::Save(const QString &fileName) const {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The bytes reach the disk only when the file's buffer goes out; a full
    // disk shows there and not in write().
    return file.write(m_bytes) == m_bytes.size() && file.flush();
}

// ---- reading ----------------------------------------------------------------

ConfigReader::Status ConfigReader::Open(const QString &fileName, const QStringList &sections) {
    // Everything from an earlier file is reset first, so one reader can be opened repeatedly.
    m_lines.clear();
    m_next = 0;
    m_matched = -1;
    m_delivered = false;
    m_ended = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Status::CannotOpen;
    const QByteArray all = file.readAll();
    // Only the line end goes, whichever it is: a last line without one keeps
    // all its characters.
    m_lines = all.split('\n');
    // Splitting "a\n" gives "a" and an empty piece; that piece is no line of the file and is
    // removed.
    if (all.endsWith('\n'))
        m_lines.removeLast();
    for (QByteArray &l : m_lines)
        if (l.endsWith('\r'))
            l.chop(1);

    // The first line in the file that fits any of the names wins, whatever their order in the
    // list. Only the beginning is compared, so text after the closing bracket does no harm.
    for (; m_next < m_lines.size(); ++m_next) {
        for (int s = 0; s < sections.size(); ++s) {
            if (m_lines[m_next].startsWith(platform::ToBytes(QLatin1Char('[') + sections[s] + QLatin1Char(']')))) {
                m_matched = s;
                // Moves past the section's own line; NextLine would otherwise take its '[' for the
                // end.
                ++m_next;
                return Status::Ok;
            }
        }
    }
    // Without lines, a later NextLine simply returns false.
    m_lines.clear();
    return Status::SectionNotFound;
}

// An empty line, a leading blank or the next '[' ends the section for good, since m_ended stays
// set. Lines beginning with '/' or ';' are skipped and do not end it.
bool ConfigReader::NextLine(QString *line) {
    while (!m_ended && m_next < m_lines.size()) {
        const QByteArray &l = m_lines[m_next++];
        if (l.isEmpty() || l.startsWith(' ') || l.startsWith('[')) {
            m_ended = true;
            break;
        }
        if (l.startsWith('/') || l.startsWith(';'))
            continue;
        m_delivered = true;
        *line = platform::FromBytes(l);
        return true;
    }
    m_ended = true;
    return false;
}

// The '=' must follow the key directly, so the key "WW" does not match "WWHK= 1". The size test
// comes first because it keeps at() within the line.
bool KeyMatches(const QString &line, const QString &key) {
    return line.size() > key.size() && line.startsWith(key) && line.at(key.size()) == QLatin1Char('=');
}

// Skips the '=' and the blank after it: in "SoWi= 1" the key has 4 characters and the value starts
// at index 6.
QString CfgValue(const QString &line, const QString &key) { return line.mid(key.size() + 2); }

// Reads leading white space, one optional sign and digits up to the first other character: "
// -12abc" gives -12. Text without digits gives 0.
int64_t WideDecimalPrefix(const QString &text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    // Stopping at 2 to the power of 40 keeps the next multiplication by ten well inside 64 bits,
    // yet lies beyond 32 bits, so DecimalPrefix still recognises the number as too large.
    constexpr int64_t kLimit = int64_t(1) << 40;
    int64_t value = 0;
    for (; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
        value = std::min(kLimit, value * 10 + (text.at(i).unicode() - '0'));
    return negative ? -value : value;
}

// For example, "5000000000" gives 2147483647.
int32_t DecimalPrefix(const QString &text) {
    // Beyond the 32-bit range the value stays at its limit.
    return int32_t(std::clamp<int64_t>(WideDecimalPrefix(text), std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

bool ReadCfgText(const QString &line, const QString &key, QString *text) {
    if (!KeyMatches(line, key))
        return false;
    *text = CfgValue(line, key);
    return true;
}

// The low eight bits of the number are stored, so 255 stays 255 and 256 becomes 0. With another
// key, the value is not touched.
bool ReadCfgByte(const QString &line, const QString &key, uint8_t *value) {
    if (!KeyMatches(line, key))
        return false;
    *value = uint8_t(DecimalPrefix(CfgValue(line, key)));
    return true;
}

bool ReadCfgWord(const QString &line, const QString &key, uint16_t *value) {
    if (!KeyMatches(line, key))
        return false;
    *value = uint16_t(DecimalPrefix(CfgValue(line, key)));
    return true;
}

// Undoes the pairing of WriteCfgClockProgram: "12,1,30,0," puts 12 and 30 into bytes 0 and 1, and
// 1 and 0 into bytes 56 and 57. The result says only that the key matched. A missing comma
// therefore shows a message and still returns true, with the entries before it already stored.
bool ReadCfgClockProgram(const QString &line, const QString &key, uint8_t *program) {
    if (!KeyMatches(line, key))
        return false;
    const QString value = CfgValue(line, key);
    qsizetype pos = 0;
    for (int d = 0; d < 7; ++d) {
        for (int p = 0; p < 8; ++p) {
            const qsizetype timeEnd = value.indexOf(QLatin1Char(','), pos);
            if (timeEnd < 0) {
                platform::ShowMessage(LoadText("_SFehlerImAufbauDer"));
                return true;
            }
            program[d * 8 + p] = uint8_t(DecimalPrefix(value.mid(pos, timeEnd - pos)));
            const qsizetype levelEnd = value.indexOf(QLatin1Char(','), timeEnd + 1);
            if (levelEnd < 0) {
                platform::ShowMessage(LoadText("_SFehlerImAufbauDer"));
                return true;
            }
            program[56 + d * 8 + p] = uint8_t(DecimalPrefix(value.mid(timeEnd + 1, levelEnd - timeEnd - 1)));
            // The next time starts after the comma that closed this level.
            pos = levelEnd + 1;
        }
    }
    return true;
}

// ---- messages -----------------------------------------------------

void ShowConfigSaveError() {
    platform::MessageBox(LoadText("_SFehlerBeimOffnenD1"), LoadText("_SDateifehler"), platform::msg::ButtonsOk);
}

void ShowConfigOpenError() { platform::ShowMessage(LoadText("_SFehlerBeimOffnenD2")); }

// No value means that the file or section was not found and the user has been told. An empty list
// means that the section exists without lines; LoadCompactFile relies on this difference when it
// decides whether the data is valid.
std::optional<QStringList> ReadSectionLines(const QString &fileName, const QString &section,
                                            catalogue::Name missing) {
    ConfigReader reader;
    switch (reader.Open(fileName, {section})) {
    case ConfigReader::Status::CannotOpen: ShowConfigOpenError(); return std::nullopt;
    case ConfigReader::Status::SectionNotFound: platform::ShowMessage(LoadText(missing)); return std::nullopt;
    case ConfigReader::Status::Ok: break;
    }
    QStringList lines;
    QString line;
    while (reader.NextLine(&line))
        lines << line;
    return lines;
}
