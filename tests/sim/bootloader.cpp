#include "sim/bootloader.h"

namespace sim {

namespace {
constexpr uint8_t kBoot = 0xFE;
constexpr double kAnswerMs = 5;
constexpr double kEntryAnswerMs = 30; // start answer, ready telegram
} // namespace

BootloaderBus::BootloaderBus(const Config &config, const Faults &faults)
    : m_config(config), m_faults(faults), m_memory(kMemorySize, '\xFF') {
    for (const uint8_t m : m_config.masters)
        m_paused[m] = false;
}

QByteArray BootloaderBus::memory() const {
    std::lock_guard lock(m_mutex);
    return m_memory;
}
std::optional<BootloaderBus::Header> BootloaderBus::header() const {
    std::lock_guard lock(m_mutex);
    return m_header;
}
QList<BootloaderBus::Bank> BootloaderBus::banks() const {
    std::lock_guard lock(m_mutex);
    return m_banks;
}
QList<uint16_t> BootloaderBus::offsets() const {
    std::lock_guard lock(m_mutex);
    return m_offsets;
}
int BootloaderBus::erases() const {
    std::lock_guard lock(m_mutex);
    return m_erases;
}
int BootloaderBus::blocks() const {
    std::lock_guard lock(m_mutex);
    return m_blocks;
}
bool BootloaderBus::inBootloader() const {
    std::lock_guard lock(m_mutex);
    return m_boot;
}
bool BootloaderBus::applicationStarted() const {
    std::lock_guard lock(m_mutex);
    return m_started;
}
int BootloaderBus::pauses(uint8_t master) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_pauses.find(master);
    return it == m_pauses.end() ? 0 : it->second;
}
int BootloaderBus::resumes(uint8_t master) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_resumes.find(master);
    return it == m_resumes.end() ? 0 : it->second;
}
bool BootloaderBus::paused(uint8_t master) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_paused.find(master);
    return it != m_paused.end() && it->second;
}
int BootloaderBus::pausesAfterResume(uint8_t master) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_pausesAfterResume.find(master);
    return it == m_pausesAfterResume.end() ? 0 : it->second;
}
int BootloaderBus::entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}
double BootloaderBus::answerDelaysMs() const {
    std::lock_guard lock(m_mutex);
    return m_answerDelaysMs;
}

// ---- device thread ----------------------------------------------------------------

QByteArray BootloaderBus::boot(const QByteArray &answer) const {
    return encode(kBoot, m_config.module ? char(m_config.target) + answer : answer);
}

QByteArray BootloaderBus::versionAnswer(uint8_t device) const {
    return encode(253, QByteArray("\xAA", 1) + char(device) + QByteArray("\x02\x03\x72", 3));
}

QList<Reply> BootloaderBus::pollAnswers() const {
    QList<Reply> out;
    double at = pollSpacingMs;
    if (!m_boot && m_config.targetAnswersPolling && !m_config.module) {
        out << Reply::raw(versionAnswer(m_config.target)).after(at);
        at += pollSpacingMs;
    }
    for (const auto &[master, isPaused] : m_paused) {
        if (!isPaused) {
            out << Reply::raw(versionAnswer(master)).after(at);
            at += pollSpacingMs;
        }
    }
    return out;
}

QList<Reply> BootloaderBus::onTelegram(const Received &t) {
    if (!t.checksumOk)
        return {};
    QList<Reply> out = InterfaceDevice::onTelegram(t);
    const QByteArray p = t.payload();
    std::lock_guard lock(m_mutex);
    if (t.code() == 10 && p.size() == 1) {
        if (uint8_t(p[0]) == 22) {
            m_polling = true;
            out << pollAnswers();
        } else if (uint8_t(p[0]) == 23) {
            m_polling = false;
        }
        return out;
    }
    const auto master = m_paused.find(t.code());
    if (master != m_paused.end() && p.size() == 1) {
        if (uint8_t(p[0]) == 0xAC) {
            master->second = true;
            ++m_pauses[t.code()];
            if (m_resumes[t.code()] > 0)
                ++m_pausesAfterResume[t.code()];
        } else if (uint8_t(p[0]) == 0xAD) {
            ++m_resumes[t.code()];
            m_pausesAfterResume[t.code()] = 0;
            if (!m_faults.masterNeverResumes) {
                master->second = false;
                out << Reply::raw(versionAnswer(t.code())).after(20);
            }
        }
        return out;
    }
    if (t.code() == m_config.target && !m_config.module && p == "RST") {
        ++m_entries;
        m_boot = true;
        m_started = false;
        if (!m_faults.noStartAnswer) {
            QByteArray start = m_config.startLength == 1 ? QByteArray(1, '\0')
                                                         : char(m_config.variant) + QByteArray(4, '\0');
            out << Reply::raw(encode(kBoot, start)).after(kEntryAnswerMs);
            m_answerDelaysMs += kEntryAnswerMs;
        }
        return out;
    }
    if (t.code() == m_config.target && m_config.module && p == "QUIT") {
        ++m_entries;
        m_boot = true;
        m_started = false;
        if (!m_faults.noStartAnswer) {
            out << Reply::telegram(m_config.target, m_config.rev2Ready ? QByteArray("\x09\x06" "exit") : QByteArray("exit"))
                       .after(kEntryAnswerMs);
            m_answerDelaysMs += kEntryAnswerMs;
        }
        return out;
    }
    if (t.code() == kBoot && m_boot) {
        if (m_config.module) {
            if (p.isEmpty() || uint8_t(p[0]) != m_config.target)
                return out;
            out << bootCommand(p.mid(1));
        } else {
            out << bootCommand(p);
        }
    }
    return out;
}

QList<Reply> BootloaderBus::bootCommand(const QByteArray &c) {
    if (c.isEmpty())
        return {};
    const uint8_t unit = m_config.eighthUnits ? 8 : 1;
    // Two bytes behind the mark that the program does not read.
    const QByteArray blockAnswer("\xDD\x00\x00", 3);
    const auto answer = [this](const QByteArray &bytes, double ms) {
        m_answerDelaysMs += ms;
        return QList<Reply>{Reply::raw(boot(bytes)).after(ms)};
    };
    switch (uint8_t(c[0])) {
    case 0xAB:
        ++m_erases;
        m_memory.fill('\xFF');
        m_header.reset();
        m_banks.clear();
        m_offsets.clear();
        m_blocks = m_blocksSeen = m_dropped = 0;
        m_extent = 0;
        return answer(QByteArray("\xBA", 1), kAnswerMs);
    case 0xBC: {
        if (c.size() != 6)
            return {};
        Header h;
        h.length = uint16_t(uint8_t(c[1]) << 8 | uint8_t(c[2]));
        h.xorValue = uint8_t(c[3]);
        h.start = uint16_t(uint8_t(c[4]) << 8 | uint8_t(c[5]));
        m_header = h;
        m_next = uint32_t(h.start) * unit;
        m_extent = m_next;
        return answer(blockAnswer, kAnswerMs);
    }
    case 0xDD: {
        if (!m_header)
            return {};
        ++m_blocksSeen;
        if (m_faults.dropBlock == m_blocksSeen - m_dropped &&
            (m_faults.dropTimes < 0 || m_dropped < m_faults.dropTimes)) {
            ++m_dropped;
            return {};
        }
        QByteArray data = c.mid(1);
        uint32_t at = m_next;
        if (m_config.eighthUnits) {
            if (data.size() < 2)
                return {};
            const uint16_t offset = uint16_t(uint8_t(data[data.size() - 2]) << 8 | uint8_t(data.back()));
            data.chop(2);
            m_offsets << offset;
            at = uint32_t(m_header->start) * 8 + uint32_t(offset) * 8;
        }
        if (at + uint32_t(data.size()) <= uint32_t(m_memory.size()))
            m_memory.replace(int(at), int(data.size()), data);
        m_next = at + uint32_t(data.size());
        m_extent = std::max(m_extent, m_next);
        ++m_blocks;
        const int number = m_blocksSeen - m_dropped;
        return answer(blockAnswer, m_faults.lateBlock == number ? m_faults.lateMs : kAnswerMs);
    }
    case 0xDE:
    case 0xDF:
        m_banks << Bank{c, m_blocks};
        return answer(blockAnswer, m_faults.bankAnswerMs > 0 ? m_faults.bankAnswerMs : kAnswerMs);
    case 0xEE: {
        bool good = false;
        if (m_header) {
            const uint32_t start = uint32_t(m_header->start) * unit;
            const uint32_t length = m_extent - start;
            uint8_t x = 0;
            for (uint32_t a = start; a < m_extent; ++a)
                x ^= uint8_t(m_memory[int(a)]);
            good = uint16_t(length / unit) == m_header->length && length % unit == 0 && x == m_header->xorValue;
        }
        const char result = good && !m_faults.checkFails ? 1 : 0;
        return answer(QByteArray("\xEE", 1) + result, kAnswerMs);
    }
    case 0xEF:
        return answer(QByteArray("\xE1", 1) + char(m_faults.writeFails ? 0 : 1), kAnswerMs);
    case 0x02: {
        // The fixed block of the Comfort hardware variant 4 at 0x2100 leads
        // back into the bootloader, which then takes the application.
        if (m_header && m_header->start == 0x2100 && m_header->length == 0x80 && !m_config.eighthUnits)
            return {};
        m_boot = false;
        m_started = true;
        QList<Reply> out;
        if (m_polling && m_config.targetAnswersPolling && !m_config.module)
            out << Reply::raw(versionAnswer(m_config.target)).after(100);
        return out;
    }
    default:
        return {};
    }
}

} // namespace sim
