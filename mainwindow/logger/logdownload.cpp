#include "mainwindow/logger/logdownload.h"

#include <exception>

namespace logger {

LogDownload::LogDownload(LoggerExchange &exchange, const LogSettings &device, const ChannelTable &table,
                         uint32_t recordsLogged)
    : m_exchange(exchange), m_writer(device, table, recordsLogged) {
    m_count = std::min(kMemoryWords / m_writer.recordSize(), recordsLogged);
    m_writer = LogRecordWriter(device, table, m_count);
}

bool LogDownload::write(QIODevice &file, const QByteArray &bytes) {
    return file.write(bytes) == bytes.size();
}

LogDownload::Result LogDownload::Run(QIODevice &file) {
    try {
        if (!write(file, m_writer.Header()))
            return Result::WriteFailed;
        const uint32_t total = uint32_t(m_writer.recordSize()) * 2 * m_count;
        uint32_t lastPage = 65535;
        for (uint32_t o = 0; o < total; o += kBlockBytes) {
            const uint32_t page = (o / kPageBytes) & 0xFFFF;
            if (page != lastPage) {
                lastPage = page;
                const char select[3] = {16, char(page >> 8), char(page)};
                if (!m_exchange.Run(QByteArray(select, 3)))
                    return Result::PageFailed;
            }
            Pause(kBlockPauseMs);
            const uint32_t within = o % kPageBytes;
            const char read[3] = {17, char(within >> 8), char(within)};
            QByteArray answer;
            if (!m_exchange.Run(QByteArray(read, 3), &answer))
                return Result::BlockFailed;
            if (!write(file, m_writer.Block(reinterpret_cast<const uint8_t *>(answer.constData()))))
                return Result::WriteFailed;
            if (progress)
                progress(m_writer.RecordCounter);
            Pause(kBlockPauseMs);
        }
        return Result::Done;
    } catch (const std::exception &) {
        return Result::Aborted;
    }
}

} // namespace logger
