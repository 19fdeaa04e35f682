#include "mainwindow/logger/logdownload.h"

#include <exception>
#include <optional>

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
        const int maxTries = FindLoggerCommand(kReadBlock)->tries;
        uint32_t lastPage = 65535;
        uint32_t o = 0; // the block to ask next
        int tries = 0;  // the tries it has used
        // A block whose answer is in: its records are written once the line
        // has stayed quiet behind it. Meanwhile the next block's pauses and
        // page selection run, so the quiet time costs only what exceeds them.
        struct Held {
            uint32_t offset;
            int tries;
        };
        std::optional<Held> held;
        QByteArray answer;
        const auto writeHeld = [&] {
            if (!write(file, m_writer.Block(reinterpret_cast<const uint8_t *>(answer.constData()))))
                return false;
            if (progress)
                progress(m_writer.RecordCounter);
            return true;
        };
        for (;;) {
            const bool more = o < total;
            if (more) {
                const uint32_t page = (o / kPageBytes) & 0xFFFF;
                if (page != lastPage) {
                    lastPage = page;
                    const char select[3] = {char(kSelectPage), char(page >> 8), char(page)};
                    if (!m_exchange.Run(QByteArray(select, 3))) {
                        // The block before the page stays written, as it was read.
                        if (held && m_exchange.Settle() && !writeHeld())
                            return Result::WriteFailed;
                        return Result::PageFailed;
                    }
                }
                m_exchange.Pause(kBlockPauseMs);
            }
            if (held) {
                const Held h = *held;
                held.reset();
                if (!m_exchange.Settle()) {
                    // Two answers to one block: neither is written, the block
                    // is asked again (its page again too, when it was left).
                    if (h.tries >= maxTries)
                        return Result::BlockFailed;
                    o = h.offset;
                    tries = h.tries;
                    continue;
                }
                if (!writeHeld())
                    return Result::WriteFailed;
            }
            if (!more)
                return Result::Done;
            const uint32_t within = o % kPageBytes;
            const char read[3] = {char(kReadBlock), char(within >> 8), char(within)};
            if (!m_exchange.Read(QByteArray(read, 3), answer, tries))
                return Result::BlockFailed;
            held = Held{o, tries};
            o += kBlockBytes;
            tries = 0;
            m_exchange.Pause(kBlockPauseMs);
        }
    } catch (const std::exception &) {
        return Result::Aborted;
    }
}

} // namespace logger
