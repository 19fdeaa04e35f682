/*
 * Simulates controllers that answer the requests carried in telegrams of code 10. onTelegram
 * passes a request to controllerRequest, which records it, picks a fault, lets the virtual answer
 * build the reply and has faulted delay, double, spoil or drop it. Subclasses override answer and
 * hand the functions they do not treat to the base. Faults of content are applied while the answer
 * is built, faults of delivery afterwards. The public accessors and onTelegram take m_mutex, so
 * the answer code runs with the lock already held. ControllerBus merges the replies of several
 * controllers into one list.
 */
#include "sim/controllers.h"

#include <algorithm>

namespace sim {

namespace {

// The casts to uint8_t keep bytes from 0x80 up from being sign-extended; 01 2C gives 300. The
// caller checks beforehand that both bytes exist.
uint16_t be16(const QByteArray &b, int at) { return uint16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1])); }

uint32_t be32(const QByteArray &b, int at) { return uint32_t(be16(b, at)) << 16 | be16(b, at + 2); }

// The marker follows operation, device and function. A payload too short for it yields a shorter
// piece and so compares unequal instead of failing.
bool hasMarker(const QByteArray &payload, const char *marker) { return payload.mid(3, 3) == QByteArray(marker, 3); }

} // namespace

ControllerModel::ControllerModel(uint8_t device, int memorySize, int bitsSize)
    : m_device(device), m_memory(memorySize, '\0'), m_bits(bitsSize, '\0'), m_bitsAnswerLength(bitsSize) {}

QByteArray ControllerModel::memory() const {
    std::lock_guard lock(m_mutex);
    return m_memory;
}

void ControllerModel::setMemory(const QByteArray &bytes) {
    std::lock_guard lock(m_mutex);
    m_memory = bytes;
}

// The memory keeps its size: bytes that would land past its end are dropped. The offset must not
// be negative.
void ControllerModel::poke(int offset, const QByteArray &bytes) {
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < bytes.size() && offset + i < m_memory.size(); ++i)
        m_memory[offset + i] = bytes[i];
}

// Overwrites the whole memory, so it has to come before any poke whose bytes are to last.
void ControllerModel::fillPattern(uint8_t seed) {
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < m_memory.size(); ++i)
        m_memory[i] = char(patternByte(i, seed));
}

QByteArray ControllerModel::bits() const {
    std::lock_guard lock(m_mutex);
    return m_bits;
}

// Leaves the answer length as it was: after a change of size the answer is still cut or padded to
// m_bitsAnswerLength.
void ControllerModel::setBits(const QByteArray &bytes) {
    std::lock_guard lock(m_mutex);
    m_bits = bytes;
}

void ControllerModel::setBitsAnswerLength(int bytes) {
    std::lock_guard lock(m_mutex);
    m_bitsAnswerLength = std::max(0, bytes);
}

void ControllerModel::setVersion(int generation, uint8_t major, uint8_t minor, uint8_t build) {
    std::lock_guard lock(m_mutex);
    m_generation = generation;
    m_version[0] = major;
    m_version[1] = minor;
    m_version[2] = build;
}

void ControllerModel::setAnswersVersion(bool answers) {
    std::lock_guard lock(m_mutex);
    m_answersVersion = answers;
}

void ControllerModel::setExpansion(uint32_t flags, int n, const QByteArray &moduleBytes) {
    std::lock_guard lock(m_mutex);
    m_expansionFlags = flags;
    // expansionAnswer writes payload bytes 0 to 3 without a check, hence at least 4; 255 is the
    // longest payload the length byte can state.
    m_expansionLength = std::clamp(n, 4, 255);
    m_moduleBytes = moduleBytes;
}

// Makes the module bytes that setExpansion takes and expansionAnswer copies from payload byte 4
// on. Telegram offsets count code and length too, so offset 6 is payload byte 4 and index 0 here,
// and Fresh at 23 starts at index 17. Solar and Solar2 share a place; the later one in the list
// wins.
QByteArray ControllerModel::moduleBytes(const QList<DeviceVersion> &devices) {
    // Telegram offset of each device's first version byte.
    const auto at = [](BusDevice d) {
        switch (d) {
        case BusDevice::Solar:
        case BusDevice::Solar2: return 20;
        case BusDevice::Fresh: return 23;
        case BusDevice::Gateway: return 17;
        case BusDevice::Module0E: return 6;
        case BusDevice::Module12: return 9;
        case BusDevice::Module13: return 12;
        case BusDevice::Module16: return 30;
        case BusDevice::Module17: return 37;
        case BusDevice::ConnectionModule: return 26;
        case BusDevice::Coupler: return 34;
        }
        return 6;
    };
    constexpr int kFirst = 6;
    // Offset 39, the last version byte of Module17, is the highest one used, which makes 34 bytes.
    QByteArray bytes(40 - kFirst, '\0');
    for (const DeviceVersion &d : devices)
        for (int i = 0; i < 3; ++i)
            bytes[at(d.device) - kFirst + i] = char(d.version[i]);
    return bytes;
}

// Holds for the version, block, bits, expansion and data answers; acknowledgements keep code 10
// and live pages 0xFC.
void ControllerModel::setAnswerCode(uint8_t code) {
    std::lock_guard lock(m_mutex);
    m_answerCode = code;
}

void ControllerModel::setAnswerDelay(double ms) {
    std::lock_guard lock(m_mutex);
    m_answerDelay = ms;
}

void ControllerModel::setAckPayload(const QByteArray &payload) {
    std::lock_guard lock(m_mutex);
    m_ackPayload = payload;
}

void ControllerModel::setFault(const FaultPlan &plan) {
    std::lock_guard lock(m_mutex);
    m_fault = plan;
}

// Returns a copy made under the lock, so the caller can walk through it while the device thread
// appends further requests.
QList<ControllerModel::Request> ControllerModel::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void ControllerModel::clearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

std::optional<ControllerModel::ClockWrite> ControllerModel::lastClock() const {
    std::lock_guard lock(m_mutex);
    return m_clock;
}

std::optional<ControllerModel::SerialWrite> ControllerModel::lastSerial() const {
    std::lock_guard lock(m_mutex);
    return m_serial;
}

void ControllerModel::setLivePages(const QList<LivePage> &pages, double repeatForMs) {
    std::lock_guard lock(m_mutex);
    m_livePages = pages;
    m_liveRepeatForMs = repeatForMs;
}

Reply ControllerModel::liveTelegram(const QByteArray &payload) { return Reply::telegram(0xFC, payload); }

QList<ControllerModel::LiveCommand> ControllerModel::liveCommands() const {
    std::lock_guard lock(m_mutex);
    return m_liveCommands;
}

// ---- device thread ----------------------------------------------------------------

QList<Reply> ControllerModel::onTelegram(const Received &t) {
    const QByteArray payload = t.payload();
    if (t.code() == 10 && payload.size() >= 3 && (uint8_t(payload[0]) == kRead || uint8_t(payload[0]) == kWrite)) {
        if (uint8_t(payload[1]) != m_device)
            return {}; // for another controller on the bus
        std::lock_guard lock(m_mutex);
        return controllerRequest(payload);
    }

    // The interface device's own replies come first in the list; the lock is taken only after this
    // call, separately for the live commands and the version poll.
    QList<Reply> out = InterfaceDevice::onTelegram(t);
    if (t.code() == 10 && payload.size() == 1 && (uint8_t(payload[0]) == 20 || uint8_t(payload[0]) == 21)) {
        const uint8_t cmd = uint8_t(payload[0]);
        std::lock_guard lock(m_mutex);
        m_liveCommands.append({cmd, t.atMs});
        // Both 20 and 21 raise the run number. Pages already queued remember the number of their
        // own run, so a stop or a new start makes them unwanted.
        const int run = ++*m_liveRun;
        const auto delay = ackDelayMs.find(cmd);
        const double ackAt = delay == ackDelayMs.end() ? 0 : delay->second;
        // Pages are timed from the acknowledgement. A negative acknowledgement delay for command
        // 20 produces no pages at all.
        if (cmd == 20 && ackAt >= 0) {
            double at = ackAt;
            // A series without gaps would repeat without end.
            double series = 0;
            for (const LivePage &page : m_livePages)
                series += page.afterMs;
            do {
                for (const LivePage &page : m_livePages) {
                    at += page.afterMs;
                    // Pages later than the repeat time are left out, but one full series is sent
                    // in any case. With gaps of 100 and 200 ms and a repeat time of 500 ms, pages
                    // go out at 100, 300 and 400 ms; the one at 600 ends the run. With a repeat
                    // time of 0 the limit is the series itself, 300 ms, and both pages go out
                    // once.
                    if (at - ackAt > std::max(m_liveRepeatForMs, series))
                        break;
                    Reply r = liveTelegram(page.payload).after(at);
                    if (page.badChecksum)
                        r = r.badChecksum();
                    // The reply captures the counter and its run number by value, so the test
                    // needs neither this object nor its lock.
                    r.wanted = [counter = m_liveRun, run] { return counter->load() == run; };
                    out << r;
                }
            } while (series > 0 && at - ackAt < m_liveRepeatForMs);
        }
    }
    if (t.code() == 10 && payload.size() == 1 && uint8_t(payload[0]) == 22) {
        std::lock_guard lock(m_mutex);
        if (m_answersVersion) {
            const auto delay = ackDelayMs.find(22);
            // Unlike the live pages, the version answer is still sent when the acknowledgement
            // delay is negative; the delay then counts as 0.
            const double ackAt = delay == ackDelayMs.end() ? 0 : std::max(0.0, delay->second);
            out << Reply::raw(versionAnswer()).after(ackAt + pollSpacingMs);
        }
    }
    return out;
}

QByteArray ControllerModel::versionTelegram() const {
    std::lock_guard lock(m_mutex);
    return versionAnswer();
}

// Expects the lock to be held; versionTelegram is the entry that takes it. The generation sets the
// payload's length: 2 bytes without a version below 1, 5 bytes for 1, and 7 bytes from 2 on, where
// two zero bytes precede the version.
QByteArray ControllerModel::versionAnswer() const {
    QByteArray p;
    p.append(char(0xAA)).append(char(m_device));
    if (m_generation == 1)
        p.append(char(m_version[0])).append(char(m_version[1])).append(char(m_version[2]));
    else if (m_generation >= 2)
        p.append(2, '\0').append(char(m_version[0])).append(char(m_version[1])).append(char(m_version[2]));
    return encode(m_answerCode, p);
}

// The flags are split: bits 0 to 15 go to payload bytes 2 and 3, the upper two bytes to 27 and 31.
// Those two lie in gaps that moduleBytes leaves between the versions, and they are written after
// the module bytes, so the flags win there.
QByteArray ControllerModel::expansionAnswer() const {
    QByteArray p(m_expansionLength, '\0');
    p[0] = char(m_device);
    p[1] = char(Expansion);
    p[2] = char(m_expansionFlags);
    p[3] = char(m_expansionFlags >> 8);
    for (int i = 0; i < m_moduleBytes.size() && 4 + i < p.size(); ++i)
        p[4 + i] = m_moduleBytes[i];
    // T29 and T33 are payload bytes 27 and 31.
    if (p.size() > 27)
        p[27] = char(m_expansionFlags >> 16);
    // A payload of 28 to 31 bytes carries flag bits 0 to 23 and lacks the top eight.
    if (p.size() >= 32)
        p[31] = char(m_expansionFlags >> 24);
    return encode(m_answerCode, p);
}

QByteArray ControllerModel::blockAnswer(uint16_t position, uint8_t count, Fault fault) const {
    // The data starts as zeros at the full count, so a read that runs past what holds allows still
    // has the length asked for, with zeros from the first missing byte on.
    QByteArray data(count, '\0');
    for (int i = 0; i < count && holds(position + i); ++i)
        data[i] = m_memory[position + i];
    uint16_t announcedPosition = position;
    uint8_t announcedCount = count;
    // WrongCount shrinks the announced count and the data together, so the telegram agrees with
    // itself but not with the request; a count of 0 becomes 1 with one zero byte. ShortData keeps
    // the announced count and takes a byte from the data, so the two disagree.
    switch (fault) {
    case Fault::WrongPosition: announcedPosition = uint16_t(position + 1); break;
    case Fault::WrongCount:
        announcedCount = count > 0 ? uint8_t(count - 1) : 1;
        data.resize(announcedCount);
        break;
    case Fault::ShortData:
        if (!data.isEmpty())
            data.chop(1);
        break;
    default: break;
    }
    QByteArray p;
    p.append(char(fault == Fault::OtherDevice ? otherDevice() : m_device)).append(char(Block));
    p.append(char(announcedPosition >> 8)).append(char(announcedPosition)).append(char(announcedCount));
    p.append(data);
    return encode(m_answerCode, p);
}

// Uses up one of the plan's times when it returns a fault, so it is called once per request. A
// positive count runs down to 0, which switches the plan off; a negative one never runs out.
ControllerModel::Fault ControllerModel::faultFor(const Request &r) {
    FaultPlan &f = m_fault;
    if (f.fault == Fault::None || f.times == 0 || !f.functions.contains(r.function))
        return Fault::None;
    const bool block = r.function == blockReadFunction() || r.function == WriteBlock;
    // A plan with a position applies only to block reads and writes that start exactly there;
    // other functions have no position to compare.
    if (f.position && (!block || r.position != *f.position))
        return Fault::None;
    if (f.times > 0)
        --f.times;
    return f.fault;
}

// Handles delivery only. The faults of content reach the default branch and pass unchanged,
// because answer has already worked them in.
QList<Reply> ControllerModel::faulted(const QList<Reply> &normal, Fault fault) {
    QList<Reply> out;
    for (const Reply &r : normal) {
        switch (fault) {
        case Fault::NoAnswer: break;
        case Fault::Late: out << r.after(m_fault.lateMs); break;
        // The second copy is timed from the first: a reply due at 20 ms with a gap of 50 ms comes
        // again at 70.
        case Fault::Duplicate: out << r << r.after(r.delayMs + m_fault.duplicateGapMs); break;
        case Fault::BadChecksum: out << r.badChecksum(); break;
        default: out << r; break;
        }
    }
    return out;
}

QList<Reply> ControllerModel::controllerRequest(const QByteArray &payload) {
    Request r;
    r.write = uint8_t(payload[0]) == kWrite;
    r.function = uint8_t(payload[2]);
    r.payload = payload;
    // A read carries its position at bytes 3 and 4; a write has the three marker letters there, so
    // its position moves to 6 and 7. Requests of other functions, or too short for these fields,
    // are recorded without them.
    if (!r.write && r.function == blockReadFunction() && payload.size() >= 6) {
        r.position = be16(payload, 3);
        r.count = uint8_t(payload[5]);
    } else if (r.write && r.function == WriteBlock && payload.size() >= 9) {
        r.position = be16(payload, 6);
        r.count = uint8_t(payload[8]);
    }
    m_requests.append(r);

    const Fault fault = faultFor(r);
    // The answer is built even when the fault is NoAnswer, so a write changes the memory although
    // no acknowledgement follows.
    return faulted(answer(payload, r, fault), fault);
}

QByteArray ControllerModel::dataAnswer(uint8_t from, uint8_t function, QByteArray data, Fault fault) const {
    if (fault == Fault::OtherDevice)
        from = otherDevice();
    if (fault == Fault::ShortData && !data.isEmpty())
        data.chop(1);
    if (fault == Fault::LongData)
        data.append(char(0x5A));
    // Encoding comes after the data is altered, so length byte and checksum fit what is sent and
    // only the content is wrong. Truncated cuts after encoding instead: 10 data bytes make a
    // telegram of 15, of which 13 go out.
    QByteArray bytes = encode(m_answerCode, QByteArray(1, char(from)) + char(function) + data);
    // The checksum and the last data byte never arrive: the telegram stays
    // incomplete until the receive path gives up on it.
    if (fault == Fault::Truncated)
        bytes.chop(2);
    return bytes;
}

Reply ControllerModel::acknowledgement(const Request &r, Fault fault) const {
    QByteArray ack;
    // A payload given through setAckPayload replaces the usual three bytes, even when it is empty;
    // the faults below then act on it.
    if (m_ackPayload)
        ack = *m_ackPayload;
    else
        ack.append(char(kWrite)).append(char(m_device)).append(char(r.function));
    if (fault == Fault::OtherDevice && ack.size() > 1)
        ack[1] = char(otherDevice());
    if (fault == Fault::ShortData)
        ack.truncate(1);
    return Reply::telegram(10, ack).after(m_answerDelay);
}

QList<Reply> ControllerModel::answer(const QByteArray &payload, const Request &r, Fault fault) {
    const uint8_t from = fault == Fault::OtherDevice ? otherDevice() : m_device;
    if (!r.write) {
        QByteArray bytes;
        switch (r.function) {
        case Block: bytes = blockAnswer(r.position, r.count, fault); break;
        case Bits: {
            QByteArray p;
            p.append(char(from)).append(char(Bits));
            // The answer has the set length whatever is stored: 12 stored bytes with a length of
            // 20 are followed by 8 zeros, and with a length of 10 the last two are left out.
            p.append(m_bits.left(m_bitsAnswerLength));
            if (m_bitsAnswerLength > m_bits.size())
                p.append(m_bitsAnswerLength - int(m_bits.size()), '\0');
            if (fault == Fault::ShortData && p.size() > 2)
                p.chop(1);
            bytes = encode(m_answerCode, p);
            break;
        }
        case Expansion:
            bytes = expansionAnswer();
            // The finished telegram is taken apart again: code, length and device in front and the
            // checksum at the end are dropped. For a 40-byte payload that leaves 39 of the
            // telegram's 43 bytes, and the other device's byte makes it 40 again.
            if (fault == Fault::OtherDevice)
                bytes = encode(m_answerCode, QByteArray(1, char(from)) + bytes.mid(3, bytes.size() - 4));
            else if (fault == Fault::ShortData)
                bytes = encode(m_answerCode, bytes.mid(2, 3));
            break;
        default: return {};
        }
        return {Reply::raw(bytes).after(m_answerDelay)};
    }

    // Writes change the controller, then the interface device acknowledges.
    switch (r.function) {
    case WriteBlock:
        // A write without its marker, or too short, changes nothing but is still acknowledged
        // below. The same holds for the other writes here, so an acknowledgement alone does not
        // show that data was stored.
        if (hasMarker(payload, "SET") && payload.size() >= 9) {
            const QByteArray data = payload.mid(9, r.count);
            for (int i = 0; i < data.size(); ++i)
                if (holds(r.position + i))
                    m_memory[r.position + i] = data[i];
        }
        break;
    case WriteBits:
        if (hasMarker(payload, "SET") && payload.size() >= 8) {
            // The four written bytes are not adjacent in the bits: they go to bytes 0, 1, 10 and
            // 11. A payload of 8 bytes sets only the first two.
            const int at[] = {0, 1, 10, 11};
            for (int i = 0; i + 6 < payload.size() && i < 4; ++i)
                if (at[i] < m_bits.size())
                    m_bits[at[i]] = payload[6 + i];
        }
        break;
    case Clock:
        if (hasMarker(payload, "UHR") && payload.size() >= 10)
            m_clock = ClockWrite{be16(payload, 6), be16(payload, 8)};
        break;
    case Serial:
        if (hasMarker(payload, "SET") && payload.size() >= 13)
            m_serial = SerialWrite{be16(payload, 6), uint8_t(payload[8]), be32(payload, 9)};
        break;
    default: break;
    }
    return {acknowledgement(r, fault)};
}

// ---- Solar, Solar II, fresh-water -----------------------------------------------------

void SolarModel::setSettingsLength(int n) {
    std::lock_guard lock(m_mutex);
    // The length counts the device and function bytes in front, so 2 means an answer without
    // settings data and the subtraction in answer cannot go negative.
    m_settingsLength = std::clamp(n, 2, 255);
}

void SolarModel::setFrost(const QByteArray &data) {
    std::lock_guard lock(m_mutex);
    m_frost = data;
}

void SolarModel::setEntry(int index, const QByteArray &data) {
    std::lock_guard lock(m_mutex);
    m_entries[index] = data;
}

void SolarModel::setEntriesFailFrom(int index) {
    std::lock_guard lock(m_mutex);
    m_failFrom = index;
}

QList<QByteArray> SolarModel::writtenSettings() const {
    std::lock_guard lock(m_mutex);
    return m_written;
}

QList<Reply> SolarModel::answer(const QByteArray &payload, const Request &r, Fault fault) {
    if (!r.write) {
        QByteArray bytes;
        switch (r.function) {
        case Settings: {
            const QByteArray &m = memoryRef();
            QByteArray data = m.left(m_settingsLength - 2);
            data.append(std::max(0, m_settingsLength - 2 - int(data.size())), '\0');
            bytes = dataAnswer(device(), Settings, data, fault);
            break;
        }
        case Frost: bytes = dataAnswer(device(), Frost, m_frost, fault); break;
        case ErrorEntry: {
            const int index = payload.size() > 3 ? uint8_t(payload[3]) : 0;
            // From m_failFrom on an entry gets no answer even if it is stored, and neither does an
            // index that was never set.
            if (index >= m_failFrom || !m_entries.contains(index))
                return {};
            // Error entries name 17 as their sender instead of device(), unless the fault puts the
            // other device there.
            bytes = dataAnswer(17, ErrorEntry, m_entries.value(index), fault);
            break;
        }
        default: return {};
        }
        return {Reply::raw(bytes).after(answerDelay())};
    }
    if (r.function == WriteSettings) {
        if (payload.mid(3, 3) == "SET") {
            // Cut to kMemorySize, and as many bytes are replaced as are put in, so a short block
            // changes only the front of the settings.
            const QByteArray block = payload.mid(6, kMemorySize);
            m_written << block;
            memoryRef().replace(0, block.size(), block);
        }
        return {acknowledgement(r, fault)};
    }
    return ControllerModel::answer(payload, r, fault);
}

Solar2Model::Writes Solar2Model::writes() const {
    std::lock_guard lock(m_mutex);
    return m_writes;
}

QList<Reply> Solar2Model::answer(const QByteArray &payload, const Request &r, Fault fault) {
    // Sends the whole memory; the settings length of SolarModel's answer plays no part here.
    if (!r.write && r.function == Settings)
        return {Reply::raw(dataAnswer(device(), Settings, memoryRef(), fault)).after(answerDelay())};
    if (!r.write)
        return ControllerModel::answer(payload, r, fault);
    const QByteArray data = payload.mid(6);
    // Reads the low byte first, unlike be16: 2C 01 gives 300. Bytes missing at the end count as
    // zero.
    const auto le = [&data](int at, int width) {
        uint32_t v = 0;
        for (int i = width - 1; i >= 0; --i)
            v = v << 8 | (at + i < data.size() ? uint8_t(data[at + i]) : 0u);
        return v;
    };
    const bool set = hasMarker(payload, "SET");
    switch (r.function) {
    case WriteSettings:
        if (set) {
            // The record keeps all the data received, while only the first kWrittenBytes reach the
            // memory.
            m_writes.settings << data;
            memoryRef().replace(0, kWrittenBytes, data.left(kWrittenBytes));
        }
        break;
    case ClockBytes:
        if (hasMarker(payload, "UHR"))
            m_writes.clock = data;
        break;
    case StartDate:
        if (set)
            m_writes.date = data;
        break;
    case Entry:
        if (set && data.size() >= 6) {
            m_writes.entryIndex = uint16_t(le(0, 2));
            // The cast turns the four bytes into a signed value: FF FF FF FF becomes -1.
            m_writes.entryValue = int32_t(le(2, 4));
        }
        break;
    case SerialText:
        if (set && data.size() >= 13) {
            const QByteArray text = data.left(11);
            // The text field is 11 bytes wide and ends at its first zero byte, if it has one; the
            // two hardware bytes follow at 11 and 12, hence the 13 bytes asked for.
            m_writes.serial = text.left(text.indexOf('\0') < 0 ? 11 : text.indexOf('\0'));
            m_writes.hardware = uint16_t(le(11, 2));
        }
        break;
    default: return ControllerModel::answer(payload, r, fault);
    }
    return {acknowledgement(r, fault)};
}

void FreshWaterModel::setEntry(int index, const QByteArray &data) {
    std::lock_guard lock(m_mutex);
    m_entries[index] = data;
}

void FreshWaterModel::setEntriesFailFrom(int index) {
    std::lock_guard lock(m_mutex);
    m_failFrom = index;
}

// Fills everything with the pattern first and then overwrites the fields that need believable
// values, so the order matters.
QByteArray FreshWaterModel::plausibleMemory(uint8_t seed) {
    QByteArray m(kMemorySize, '\0');
    for (int i = 0; i < m.size(); ++i)
        m[i] = char(patternByte(i, seed));
    const auto put16 = [&m](int at, int v) {
        m[at] = char(v >> 8);
        m[at + 1] = char(v);
    };
    // The remainder is taken before the multiplication: seed 7 gives 400 + 70 = 470, always a
    // multiple of 10.
    put16(39, 400 + seed % 10 * 10); // set-points of whole degrees
    put16(41, 600);
    put16(25, 500 + seed % 10 * 10);
    for (int at : {14, 18}) // heat counters below 99999 kWh
        m[at] = 0;
    m[30] = 1; // circulation blocked, as the page stores it
    m[0] = char(seed % 4); // operating and hot-water modes the page shows
    m[38] = char(seed % 3);
    return m;
}

QByteArray FreshWaterModel::entry(int index) const {
    std::lock_guard lock(m_mutex);
    return m_entries.value(index);
}

QList<FreshWaterModel::BlockWrite> FreshWaterModel::writes() const {
    std::lock_guard lock(m_mutex);
    return m_writes;
}

int FreshWaterModel::clears() const {
    std::lock_guard lock(m_mutex);
    return m_clears;
}

QList<Reply> FreshWaterModel::answer(const QByteArray &payload, const Request &r, Fault fault) {
    if (!r.write && r.function == ReadBlock && payload.size() >= 6) {
        const int position = uint8_t(payload[3]) << 8 | uint8_t(payload[4]), count = uint8_t(payload[5]);
        // Past the end of the memory the data simply gets shorter; it is not filled with zeros as
        // in the base's block answer.
        QByteArray data = memoryRef().mid(position, count);
        // dataAnswer does not know WrongCount, so it is made here; ShortData is left to
        // dataAnswer, which keeps a byte from being cut twice.
        if (fault == Fault::WrongCount)
            data.chop(1);
        return {Reply::raw(dataAnswer(device(), ReadBlock, data, fault)).after(answerDelay())};
    }
    if (!r.write && r.function == ErrorEntry) {
        const int index = payload.size() > 3 ? uint8_t(payload[3]) : 0;
        if (index >= m_failFrom || !m_entries.contains(index))
            return {};
        return {Reply::raw(dataAnswer(device(), ErrorEntry, m_entries.value(index), fault)).after(answerDelay())};
    }
    if (r.write && r.function == WriteBlock) {
        if (payload.mid(3, 3) == "SET" && payload.size() >= 9) {
            const int position = uint8_t(payload[6]) << 8 | uint8_t(payload[7]);
            const QByteArray data = payload.mid(9, uint8_t(payload[8]));
            for (int i = 0; i < data.size() && position + i < memoryRef().size(); ++i)
                memoryRef()[position + i] = data[i];
            // Records the data as received, including bytes that lay past the end of the memory
            // and were not stored.
            m_writes.append({uint16_t(position), data});
        }
        return {acknowledgement(r, fault)};
    }
    if (r.write && r.function == ClearErrors) {
        // Each entry stays marked, its mode byte telling it empty.
        for (QByteArray &e : m_entries)
            if (e.size() > 5)
                e[5] = char(0xFF);
        ++m_clears;
        return {acknowledgement(r, fault)};
    }
    return ControllerModel::answer(payload, r, fault);
}

QByteArray FreshWaterModel::livePayload(Live kind) {
    // T2.. : device, page, then the values at their telegram positions.
    QByteArray p(53, '\0');
    p[0] = char(20);
    p[1] = char(1);
    // Takes positions in the telegram, two more than in the payload: position 4 fills p[2] and
    // p[3]. Negative values go out in two's complement, so -251 becomes FF 05.
    const auto word = [&](int at, int v) {
        p[at - 2] = char((v >> 8) & 0xFF);
        p[at - 1] = char(v & 0xFF);
    };
    const auto byte = [&](int at, int v) { p[at - 2] = char(v); };
    if (kind == Live::Short) {
        // Minutes since midnight: 10 × 60 + 5.
        word(4, 605);   // 10:05
        // Days since 1 January 2000: 25 × 365 plus 7 leap days is 9132.
        word(6, 9132);  // 1 January 2025
        word(8, 131);
        word(10, -251); // the sensor gone
        word(12, 120);
        word(14, 0);
        word(16, 655);
        word(18, 40);
        // The last word set fills payload bytes 16 and 17, so the short page ends with one zero
        // byte.
        return p.left(19);
    }
    word(4, 0);     // midnight
    word(6, 9131);  // 31 December 2024
    word(8, 123);   // <Tkw>
    word(10, 552);  // Tww
    word(12, 118);  // Tkw
    word(14, 85);   // Vkw
    word(16, 650);  // Tsp
    word(18, -260); // Vsp: no sensor
    word(20, 550);
    word(22, 90);
    word(24, -5);
    word(26, 600);
    word(28, 250);
    word(32, 12);
    byte(34, 50);
    byte(35, 2);
    word(36, -40);
    // This word and the next are all that sets PumpsStopped apart from the full page.
    word(38, kind == Live::PumpsStopped ? 0 : 30);
    word(40, kind == Live::PumpsStopped ? 0 : 10);
    word(42, 80);
    word(44, 150);
    word(46, 120);
    word(48, 220);
    byte(50, 15);
    byte(52, 4);
    // Position 54 is payload byte 52, the last of the 53.
    byte(54, 1);
    return p;
}

QList<Reply> ControllerBus::onTelegram(const Received &t) {
    const QByteArray payload = t.payload();
    // The same test as in ControllerModel::onTelegram, where a controller that is not addressed
    // returns nothing, so the replies to a request need no filtering.
    const bool request = t.code() == 10 && payload.size() >= 3 &&
                         (uint8_t(payload[0]) == ControllerModel::kRead || uint8_t(payload[0]) == ControllerModel::kWrite);
    QList<Reply> out;
    bool first = true;
    for (const auto &c : m_controllers) {
        // Each controller gets the telegram even if some of its replies are dropped, so that its
        // own records and live run keep up. On a version poll, replies starting with 10 pass from
        // the first controller alone, while version answers under another code pass from all.
        for (const Reply &r : c->onTelegram(t))
            // The interface device answers its own commands once; a request
            // is answered by its controller alone.
            if (request || first || r.bytes.isEmpty() || uint8_t(r.bytes[0]) != 10)
                out << r;
        first = false;
    }
    return out;
}

int ComfortModel::LastBlockLength(int generation, int version) {
    if (generation < 2)
        return 0;
    // The limits themselves belong to the lower step: 20112 still gives 18 bytes and 20113 gives
    // 78; 20107 gives 1, and 11747 none.
    return version > 20112 ? 78 : version > 20107 ? 18 : version > 11747 ? 1 : 0;
}

bool ComfortModel::holds(int offset) const {
    if (!ControllerModel::holds(offset))
        return false;
    // Bytes from kLastBlock on exist only as far as the version provides them: with a length of
    // 18, kLastBlock + 17 is the last. Block reads answer zeros beyond that and block writes are
    // dropped there.
    return offset < kLastBlock || offset < kLastBlock + LastBlockLength(generation(), versionNumber());
}

} // namespace sim

namespace sim {

// Each poke takes the lock for itself, so a request arriving between two of them meets a half-set
// memory.
void ComfortModel::presetCoolingPoolFaults() {
    // Cooling circuit 1: a proportional band of 2,5 K, a base point of
    // 18,5 °C, a frost limit of -2,5 °C; circuit 2's mode past the list,
    // circuit 3's TR byte past it.
    poke(2136, QByteArray::fromHex("0019"));
    poke(2146, QByteArray::fromHex("00b9"));
    // As a signed 16-bit value ffe7 is 65511 - 65536 = -25, in tenths of a degree.
    poke(2156, QByteArray::fromHex("ffe7"));
    poke(2494, QByteArray::fromHex("21"));
    poke(2865, QByteArray::fromHex("07"));
    // Pool: maximum flow 72,5 °C, spread 12,5 K, a mode past the list.
    poke(1696, QByteArray::fromHex("02d5"));
    poke(1703, QByteArray::fromHex("007d"));
    poke(1690, QByteArray::fromHex("06"));
}

// Changes three single bytes and leaves their neighbours alone, so it can be laid over a memory
// already set; setMemory or fillPattern called later would undo it.
void ComfortModel::presetHeatingCircuit3CascadeFaults() {
    poke(1298, QByteArray::fromHex("14"));
    poke(2104, QByteArray::fromHex("00"));
    poke(3676, QByteArray::fromHex("05"));
}

} // namespace sim
