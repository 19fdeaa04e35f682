/*
 * Decodes memory blocks of the logger into tab-separated text lines. The constructor works out
 * from the device's masks which channels a record holds and how many words it takes; Header and
 * Block then walk the same flags in the same order. FormatFields turns the one or two words of a
 * channel into its fields. RecordCounter runs on from one Block call to the next, so a writer
 * serves a single read-out, with the blocks passed in order.
 */
#include "mainwindow/logger/logrecords.h"

#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/solartexts.h"
#include "link/catalogue.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace logger {

namespace {

QString tab(const QString &s) { return s + QLatin1Char('\t'); }
QString comma(QString s) { return s.replace(QLatin1Char('.'), QLatin1Char(',')); }
QString bit(uint32_t v, int n) { return tab(QString(QLatin1Char((v >> n & 1u) ? '1' : '0'))); }

// Entry x of a table + TAB, "unbekannt" above the limit (the limit, not the
// table's size, decides, as the file's readers expect).
template <std::size_t N>
QString text(const std::array<QString, N> &table, unsigned x, unsigned limit) {
    // The second test keeps the index inside the table even where the limit is larger than the
    // table.
    if (x > limit || x >= N)
        return tab(LoadText("_SUnbekannt"));
    return tab(table[x]);
}

} // namespace

QString FormatFields(uint8_t format, uint16_t w0, uint16_t w1) {
    // Many formats pack two values into a word: 0x0305 gives b0 = 3 and b1 = 5.
    const unsigned b0 = w0 >> 8, b1 = w0 & 0xFF;
    const uint32_t v = w0;
    // Signed view for values that can be negative: 0xFFF6 is -10, which format 0 prints as "-1,0".
    const int16_t sv = int16_t(w0);
    const ComfortTextTables &ct = ComfortTables();
    const SolarTextTables &st = SolarTables();
    auto num = [](const char *spec, int64_t x) { return platform::PrintfNumber(spec, x); };
    auto fix = [](const char *spec, double x) { return platform::PrintfNumber(spec, x); };
    switch (format) {
    case 0: return tab(comma(fix("% 4.1f", sv * 0.1)));
    case 1: return tab(num("% 3d", b0)) + QStringLiteral("  ") + tab(num("%1d", b1));
    case 2: return text(st.SolarStatusTexts, b0, 8) + tab(num("% 3d", b1));
    case 3: return text(st.SolarFrostTexts, b0, 6) + tab(comma(fix("% 4.1f", b1 * 0.1)));
    case 4: return tab(num("%d", v));
    // Thirteen fields, bits 0 to 12, matching the thirteen names Header writes for this format.
    case 5: {
        QString s;
        for (int n = 0; n <= 12; ++n)
            s += bit(v, n);
        return s;
    }
    case 6: return text(ct.StoveMessageTexts, v, 7);
    // The fields follow this bit order, not the ascending one.
    case 8: return bit(v, 7) + bit(v, 9) + bit(v, 2) + bit(v, 10);
    // b0 selects from two tables without an offset: 5 reads ProgramTexts[5], 6 reads
    // ComfortModeTexts[6].
    case 9: {
        QString s;
        if (b0 <= 5)
            s = tab(ct.ProgramTexts[b0]);
        else if (b0 <= 16)
            s = tab(ct.ComfortModeTexts[b0]);
        else
            s = tab(LoadText("_SUnbekannt"));
        return s + text(ct.SwitchLevelTexts, b1, 3);
    }
    case 10: return text(ct.ComfortModeTexts, b0, 17) + text(ct.ComfortLevelTexts, b1, 3);
    case 11: return tab(num("%d", b0)) + tab(num("%d", b1));
    case 12: return tab(num("%04X", v));
    case 13: return tab(comma(fix("%.2f", b0 * 0.02))) + tab(num("%d", b1));
    case 14: return tab(comma(fix("% 4.2f", sv * 0.01)));
    // Bits 2 to 7 count in steps of 5: 0x2B has bits 0 and 1 set, and 0x28 / 4 * 5 gives 50.
    case 15: return bit(v, 0) + bit(v, 1) + tab(num("%3d", int64_t((v & 0xFC) / 4) * 5));
    case 16: return bit(v, 0) + bit(v, 1) + bit(v, 2);
    // The first word is the high half: 0xFFFF and 0xFFFE join to 0xFFFFFFFE, printed as -2.
    case 20: return tab(num("%d", int32_t(uint32_t(w0) << 16 | w1)));
    case 21: return tab(PelletModeText(int16_t(w0), int16_t(w1)));
    case 22: return tab(num("%08X", int64_t(uint32_t(w0) << 16 | w1)));
    case 30: return text(ct.BoilerStateTexts, v, 6);
    case 31: return text(ct.CirculationStateTexts, v, 5);
    case 32: return text(ct.CircuitStateTexts, v, 15);
    case 33: return text(ct.PelletStateTexts, v, 7);
    case 34: return text(ct.WoodBoilerStateTexts, v, 6);
    // Bit 15 is a flag of its own and is masked out of the number: 0x80C8 gives 20.0 and then '1'.
    case 35:
    case 36: return tab(fix("%.1f", (v & 0x7FFF) * 0.1)) + bit(v, 15);
    case 37: return text(st.Solar2StatusText, b0, 9) + tab(num("% 3d", b1));
    default: return {};
    }
}

LogRecordWriter::LogRecordWriter(const LogSettings &settings, const ChannelTable &table, uint32_t records)
    : m_records(records) {
    // Decoding follows the device's masks, not the page's selection: a channel
    // this user level does not list is still in the device's records.
    int words = 0;
    for (int c = 0; c < kChannelCount; ++c) {
        m_format[c] = table[c].format;
        // Date and time count as recorded whatever the masks say.
        const bool on = c < 2 || settings.recorded(c);
        if (!on)
            continue;
        m_decode[c] = true;
        words += c < 2 ? 1 : FormatWords(table[c].format);
        if (c >= 2 && IsTwoWordFormat(table[c].format))
            ++c; // the second word's bit belongs to this channel
    }
    // Bits above the table still take a word each in the device's record.
    for (int c = kChannelCount; c < 128; ++c)
        if (settings.recorded(c))
            ++words;
    // words is at least 2 here, from date and time. Block steps by this size, so a wrong count
    // would shift all records after the first in a block.
    m_recordSize = RecordSizeFor(std::min(words, kMaxRecordWords));
}

QByteArray LogRecordWriter::Header() const {
    static const char *const kOutputs[] = {"PHK1", "PHK2", "PK", "M1A", "M1Z", "M2A", "M2Z",
                                           "ULV",  "PZ",   "B1", "Tst", "LON", "OT"};
    QString line;
    for (int c = 0; c < kChannelCount; ++c) {
        if (!m_decode[c])
            continue;
        if (m_format[c] == 5 && c >= 2) {
            for (const char *name : kOutputs)
                line += QLatin1String(name) + QLatin1Char('\t');
            continue;
        }
        // A '#' in a short name parts the titles of a channel that fills several columns.
        line += ChannelNameOf(c).shortName.replace(QLatin1Char('#'), QLatin1Char('\t'));
        // Date and time share the first field, as in the data lines.
        if (c != 0)
            line += QLatin1Char('\t');
    }
    return platform::ToBytes(line) + "\r\n";
}

// Reads up to kMaxRecordWords words from `block`, so the caller must pass a full block even if few
// records remain.
QByteArray LogRecordWriter::Block(const uint8_t *block) {
    QByteArray out;
    // High byte first: 0x12, 0x34 give 0x1234.
    auto word = [&](int i) { return uint16_t(block[2 * i] << 8 | block[2 * i + 1]); };
    // Each block starts with a new record. With four records per block and ten in all, the third
    // call writes two lines and a fourth returns nothing.
    for (int r = 0; r < kMaxRecordWords && RecordCounter < m_records; r += m_recordSize) {
        const int end = std::min(r + int(m_recordSize), kMaxRecordWords);
        // Prints the two digits held in the half bytes: 0x23 shows as "23", not 35.
        auto hex = [](uint8_t b) { return QString::number(b >> 4, 16) + QString::number(b & 15, 16); };
        const uint8_t *t = block + 2 * r;
        QString line = hex(t[2]) + QLatin1Char('.') + hex(t[3]) + QLatin1Char(' ') + hex(t[0]) + QLatin1Char(':') +
                       hex(t[1]) + QLatin1Char('\t');
        // The first two words went into the date and time field above.
        int i = r + 2;
        for (int c = 2; c < kChannelCount; ++c) {
            if (!m_decode[c])
                continue;
            const int n = FormatWords(m_format[c]);
            // Never past this record's words.
            if (i + n > end)
                break;
            line += FormatFields(m_format[c], word(i), n == 2 ? word(i + 1) : 0);
            i += n;
            // Skips the channel whose bit stood for the second word, as the constructor does.
            if (n == 2)
                ++c;
        }
        out += platform::ToBytes(line) + "\r\n";
        ++RecordCounter;
    }
    return out;
}

} // namespace logger
