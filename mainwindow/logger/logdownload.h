#pragma once
// The read-out of the logger memory into the log file: page selections, 128-
// byte blocks, one line per record, decoded by the logging record just read
// from the device.
#include "mainwindow/logger/loggerexchange.h"
#include "mainwindow/logger/logrecords.h"

#include <QIODevice>
#include <functional>

namespace logger {

inline constexpr int kBlockBytes = 128;
inline constexpr int kPageBytes = 512;
inline constexpr uint32_t kBlockPauseMs = 50;

class LogDownload {
public:
    enum class Result { Done, PageFailed, BlockFailed, WriteFailed, Aborted };

    LogDownload(LoggerExchange &exchange, const LogSettings &device, const ChannelTable &table,
                uint32_t recordsLogged);

    // Records to read: those logged, at most what the memory holds.
    uint32_t count() const { return m_count; }
    uint32_t RecordCounter() const { return m_writer.RecordCounter; }

    // After each block (records written so far).
    std::function<void(uint32_t)> progress;

    // Writes the header and every record to `file`.
    Result Run(QIODevice &file);

private:
    bool write(QIODevice &file, const QByteArray &bytes);

    LoggerExchange &m_exchange;
    LogRecordWriter m_writer;
    uint32_t m_count;
};

} // namespace logger
