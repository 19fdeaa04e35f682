/*
 * Plays the devices of a bus during a firmware download and records what was done to them.
 * Telegrams first pass through InterfaceDevice; then polling, the pausing of masters and the entry
 * into the bootloader are handled, and commands under code 0xFE go to a unit that has been
 * entered. Each unit keeps its own memory, header and counters, and commands change them in the
 * order erase, header, blocks, check, write, start. Tests read this record through the locking
 * accessors while the device thread changes it. The helpers without a lock of their own rely on
 * onTelegram holding m_mutex.
 */
#include "sim/bootloader.h"

namespace sim {

namespace {
constexpr uint8_t kBoot = 0xFE;
constexpr double kAnswerMs = 5;
constexpr double kEntryAnswerMs = 30; // start answer, ready telegram
constexpr double kResumeAnswerMs = 20; // a resumed master's version answer
} // namespace

// Masters start out running. The units known here are the only ones that can be entered later.
BootloaderBus::BootloaderBus(const Config &config, const Faults &faults) : m_config(config), m_faults(faults) {
    for (const uint8_t m : m_config.masters)
        m_paused[m] = false;
    // The bare subscript creates the target's unit with its default values.
    m_units[m_config.target];
    if (m_config.module)
        for (const uint8_t a : m_config.modules)
            m_units[a];
}

// Address 0 stands for the configured target. An unknown address gives an untouched default unit,
// so the accessors report zero or empty values instead of failing. The caller must hold m_mutex
// while it uses the reference.
const BootloaderBus::Unit &BootloaderBus::unit(uint8_t address) const {
    static const Unit none;
    const auto it = m_units.find(address == 0 ? m_config.target : address);
    return it == m_units.end() ? none : it->second;
}

// A fault address of 0 applies the faults to every unit. Otherwise the other units behave
// normally, except that masterNeverResumes is kept, as it concerns the masters and not one unit.
BootloaderBus::Faults BootloaderBus::faultsFor(uint8_t address) const {
    if (m_faults.address == 0 || m_faults.address == address)
        return m_faults;
    Faults none;
    none.masterNeverResumes = m_faults.masterNeverResumes;
    return none;
}

// Returns a copy made under the lock, so the caller can examine it while the download goes on.
QByteArray BootloaderBus::memory(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).memory;
}
std::optional<BootloaderBus::Header> BootloaderBus::header(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).header;
}
QList<BootloaderBus::Bank> BootloaderBus::banks(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).banks;
}
QList<uint16_t> BootloaderBus::offsets(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).offsets;
}
int BootloaderBus::erases(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).erases;
}
int BootloaderBus::blocks(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).blocks;
}
bool BootloaderBus::inBootloader(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).boot;
}
bool BootloaderBus::applicationStarted(uint8_t address) const {
    std::lock_guard lock(m_mutex);
    return unit(address).started;
}
// Lists each entry into the bootloader once; entries() also counts the repeated entry telegrams.
QList<uint8_t> BootloaderBus::entered() const {
    std::lock_guard lock(m_mutex);
    return m_entered;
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
// Counts the pauses since the master's last resume, and stays 0 until there has been one. The
// sequence pause, resume, pause, pause gives 2 here and 3 in pauses().
int BootloaderBus::pausesAfterResume(uint8_t master) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_pausesAfterResume.find(master);
    return it == m_pausesAfterResume.end() ? 0 : it->second;
}
int BootloaderBus::entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}
// Sum of the delays given to bootloader and resume answers, so a test can tell simulated waiting
// from the program's own time. Answers to polling are not included.
double BootloaderBus::answerDelaysMs() const {
    std::lock_guard lock(m_mutex);
    return m_answerDelaysMs;
}

// ---- device thread ----------------------------------------------------------------

QByteArray BootloaderBus::boot(uint8_t address, const QByteArray &answer) const {
    // In module mode several units share the code 0xFE, so the unit's address precedes the answer.
    return encode(kBoot, m_config.module ? char(address) + answer : answer);
}

QByteArray BootloaderBus::versionAnswer(uint8_t device) const {
    return encode(253, QByteArray("\xAA", 1) + char(device) + QByteArray("\x02\x03\x72", 3));
}

// Lets the running devices answer one after the other, pollSpacingMs apart. A paused master, or a
// target in its bootloader, stays silent and takes up no time slot.
QList<Reply> BootloaderBus::pollAnswers() const {
    QList<Reply> out;
    double at = pollSpacingMs;
    if (!unit(0).boot && m_config.targetAnswersPolling && !m_config.module) {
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
    // A telegram with a wrong checksum gets no answer and changes no state.
    if (!t.checksumOk)
        return {};
    QList<Reply> out = InterfaceDevice::onTelegram(t);
    const QByteArray p = t.payload();
    // Taken after the base class has answered and held to the end, so an accessor never sees a
    // half-handled telegram.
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
    // Uses find, since a subscript would turn any code on the bus into a master.
    const auto master = m_paused.find(t.code());
    if (master != m_paused.end() && p.size() == 1) {
        if (uint8_t(p[0]) == 0xAC) {
            master->second = true;
            ++m_pauses[t.code()];
            // Must look at the resumes so far: a pause before the first resume belongs to the
            // normal course and is not counted.
            if (m_resumes[t.code()] > 0)
                ++m_pausesAfterResume[t.code()];
        } else if (uint8_t(p[0]) == 0xAD) {
            ++m_resumes[t.code()];
            m_pausesAfterResume[t.code()] = 0;
            // With this fault the resume is still counted, but the master stays paused and sends
            // no version answer.
            if (!m_faults.masterNeverResumes) {
                master->second = false;
                m_answerDelaysMs += kResumeAnswerMs;
                out << Reply::raw(versionAnswer(t.code())).after(kResumeAnswerMs);
            }
        }
        return out;
    }
    // The entry text depends on the mode, and outside module mode only the target reacts to it.
    const bool entry = m_config.module ? p == "QUIT" : p == "RST";
    if (entry && m_units.count(t.code()) && (m_config.module || t.code() == m_config.target))
        return out << enter(t.code());
    if (t.code() == kBoot) {
        if (m_config.module) {
            // The first byte names the unit and is cut off before the command is run. An empty
            // telegram, an unknown address or a unit not yet entered gets no answer.
            const auto u = p.isEmpty() ? m_units.end() : m_units.find(uint8_t(p[0]));
            if (u != m_units.end() && u->second.boot)
                out << bootCommand(u->first, u->second, p.mid(1));
        } else if (Unit &u = m_units[m_config.target]; u.boot) {
            out << bootCommand(m_config.target, u, p);
        }
    }
    return out;
}

// Puts the unit into its bootloader and gives the start answer. Memory and header stay as they
// were until the erase or header command changes them.
QList<Reply> BootloaderBus::enter(uint8_t address) {
    ++m_entries;
    Unit &u = m_units[address];
    // The entry is repeated for a bus that may lose a telegram: one download,
    // whose program waits for the first answer only.
    const bool first = !u.boot;
    if (first)
        m_entered << address;
    u.boot = true;
    u.started = false;
    // The unit has entered all the same, so later commands work although the program never hears
    // of it.
    if (faultsFor(address).noStartAnswer)
        return {};
    // A repeated entry is answered again, but its delay is not added a second time.
    if (first)
        m_answerDelaysMs += kEntryAnswerMs;
    if (!m_config.module) {
        const QByteArray start =
            m_config.startLength == 1 ? QByteArray(1, '\0') : char(m_config.variant) + QByteArray(4, '\0');
        return {Reply::raw(encode(kBoot, start)).after(kEntryAnswerMs)};
    }
    return {Reply::telegram(address, m_config.rev2Ready ? QByteArray("\x09\x06" "exit") : QByteArray("exit"))
                .after(kEntryAnswerMs)};
}

QList<Reply> BootloaderBus::bootCommand(uint8_t address, Unit &u, const QByteArray &c) {
    if (c.isEmpty())
        return {};
    // Header start and length, and block offsets, count either single bytes or groups of eight.
    // With eighths, a start of 0x0420 means byte address 0x2100.
    const uint8_t unit = m_config.eighthUnits ? 8 : 1;
    // Two bytes behind the mark that the program does not read.
    const QByteArray blockAnswer("\xDD\x00\x00", 3);
    const auto answer = [this, address](const QByteArray &bytes, double ms) {
        m_answerDelaysMs += ms;
        return QList<Reply>{Reply::raw(boot(address, bytes)).after(ms)};
    };
    const Faults faults = faultsFor(address);
    switch (uint8_t(c[0])) {
    case 0xAB:
        ++u.erases;
        // Filling keeps the memory's size and leaves 0xFF wherever no block is written afterwards.
        u.memory.fill('\xFF');
        // Without a header, blocks are ignored, so a new header has to follow each erase.
        u.header.reset();
        u.banks.clear();
        u.offsets.clear();
        u.blocks = u.blocksSeen = u.dropped = 0;
        u.extent = 0;
        return answer(QByteArray("\xBA", 1), kAnswerMs);
    case 0xBC: {
        if (c.size() != 6)
            return {};
        Header h;
        h.length = uint16_t(uint8_t(c[1]) << 8 | uint8_t(c[2]));
        h.xorValue = uint8_t(c[3]);
        h.start = uint16_t(uint8_t(c[4]) << 8 | uint8_t(c[5]));
        u.header = h;
        // Blocks without an offset of their own are placed one behind the other from here.
        u.next = uint32_t(h.start) * unit;
        u.extent = u.next;
        return answer(blockAnswer, kAnswerMs);
    }
    case 0xDD: {
        if (!u.header)
            return {};
        ++u.blocksSeen;
        // The difference is the block's number with dropped attempts left out, so a repeat keeps
        // its number. With dropBlock 3 and dropTimes 2, the third block is dropped at counts 3 - 0
        // and 4 - 1 and accepted at 5 - 2. A negative dropTimes drops it forever.
        if (faults.dropBlock == u.blocksSeen - u.dropped &&
            (faults.dropTimes < 0 || u.dropped < faults.dropTimes)) {
            ++u.dropped;
            return {};
        }
        QByteArray data = c.mid(1);
        uint32_t at = u.next;
        if (m_config.eighthUnits) {
            if (data.size() < 2)
                return {};
            // The last two bytes are the offset from the header's start, high byte first, in
            // groups of eight. With start 0x0420 and offset 0x0010 the data goes to 0x2100 + 0x80
            // = 0x2180.
            const uint16_t offset = uint16_t(uint8_t(data[data.size() - 2]) << 8 | uint8_t(data.back()));
            data.chop(2);
            u.offsets << offset;
            at = uint32_t(u.header->start) * 8 + uint32_t(offset) * 8;
        }
        if (at + uint32_t(data.size()) <= uint32_t(u.memory.size()))
            u.memory.replace(int(at), int(data.size()), data);
        u.next = at + uint32_t(data.size());
        // Keeps the furthest end reached, so a block at a lower offset does not shrink the range
        // that is checked later.
        u.extent = std::max(u.extent, u.next);
        ++u.blocks;
        const int number = u.blocksSeen - u.dropped;
        // A late block is already stored; only its answer is delayed.
        return answer(blockAnswer, faults.lateBlock == number ? faults.lateMs : kAnswerMs);
    }
    case 0xDE:
    case 0xDF:
        // Records how many blocks came before, so a test can see where in the download the bank
        // command was sent.
        u.banks << Bank{c, u.blocks};
        return answer(blockAnswer, faults.bankAnswerMs > 0 ? faults.bankAnswerMs : kAnswerMs);
    case 0xEE: {
        bool good = false;
        if (u.header) {
            const uint32_t start = uint32_t(u.header->start) * unit;
            const uint32_t length = u.extent - start;
            uint8_t x = 0;
            for (uint32_t a = start; a < u.extent; ++a)
                x ^= uint8_t(u.memory[int(a)]);
            // The length must be a whole number of units, match the header and give its XOR. In
            // single bytes, 0x12 0x34 0x56 needs length 3 and XOR 0x70; in eighths, 130 bytes fail
            // because 2 are left over.
            good = uint16_t(length / unit) == u.header->length && length % unit == 0 && x == u.header->xorValue;
        }
        const char result = good && !faults.checkFails ? 1 : 0;
        return answer(QByteArray("\xEE", 1) + result, kAnswerMs);
    }
    case 0xEF:
        // Only reports the result; the data has been in memory since the blocks came.
        return answer(QByteArray("\xE1", 1) + char(faults.writeFails ? 0 : 1), kAnswerMs);
    case 0x02: {
        // The fixed block of the Comfort hardware variant 4 at 0x2100 leads
        // back into the bootloader, which then takes the application.
        if (u.header && u.header->start == 0x2100 && u.header->length == 0x80 && !m_config.eighthUnits)
            return {};
        // The start command itself is not answered. While polling is on, a target that answers
        // polling reports its version 100 ms later, as a sign that the application runs.
        u.boot = false;
        u.started = true;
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
