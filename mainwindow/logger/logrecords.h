#pragma once
// The lines of the log file: the header and one line per record, decoded by
// what the device says it recorded. Every field is followed by a TAB; text is
// one byte per character (Windows-1252); lines end in CR LF.
#include "mainwindow/logger/logchannels.h"
#include "mainwindow/logger/logsettings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace logger {

// The fields one channel of `format` writes for its word(s) (w1 the second
// word of a two-word format), each followed by a TAB.
QString FormatFields(uint8_t format, uint16_t w0, uint16_t w1);
// Words a format takes.
inline int FormatWords(uint8_t format) { return IsTwoWordFormat(format) ? 2 : 1; }

// Decodes the records of one download.
class LogRecordWriter {
public:
    // `settings` as just read from the device: its masks decide which
    // channels each record holds (date and time always), and with the
    // channels' formats the record size. `records` is the number to write.
    LogRecordWriter(const LogSettings &settings, const ChannelTable &table, uint32_t records);

    uint8_t recordSize() const { return m_recordSize; }
    bool decodes(int channel) const { return m_decode[channel]; }

    QByteArray Header() const;
    // The lines of one 128-byte block; stops once every record is written.
    QByteArray Block(const uint8_t *block);

    uint32_t RecordCounter = 0;

private:
    std::array<bool, kChannelCount> m_decode{};
    std::array<uint8_t, kChannelCount> m_format{};
    uint8_t m_recordSize = 1;
    uint32_t m_records;
};

} // namespace logger
