/*
 * Turns a job number and its parameters into request bytes, and checks received telegrams against
 * what was asked. One table row per device and job fixes the target, function, marker, body form
 * and expected answer; Build looks the row up, refuses parameters that do not fit, and only then
 * writes. The answer checks all go through PayloadLength first, so that no later byte is read
 * before the telegram is known to hold it. Nothing here keeps state between calls.
 */
#include "link/exchange/controllerrequest.h"

#include "platform/text.h"

#include <algorithm>

namespace request {
namespace {

using enum Kind;
using enum Body;
// Body already brings the name None into scope, so the markers get aliases instead of a third
// `using enum`.
constexpr Marker kNone = Marker::None, kSet = Marker::SET, kUhr = Marker::UHR, kCal = Marker::CAL;
constexpr uint8_t kComfort = device::Comfort, kCompact = device::Compact, kSolar = device::Solar,
                  kFresh = device::Fresh, kSolar2 = device::Solar2;
constexpr uint8_t kAck = 0; // no answer device or function: the write acknowledgement completes the job
// The Solar's error-memory entries: a request left unanswered goes out once
// more, and after an entry the job stays open for a while, so that the
// caller can ask for the next entry as soon as the job has closed.
constexpr uint32_t kErrorEntryResendMs = 10000, kErrorEntryHoldMs = 1000;

// The job tables of the five devices. Reads name the device and function of
// the answer that completes them.
constexpr JobRow kJobs[] = {
    // Comfort
    {kComfort, 1, Read, kComfort, 3, kNone, ReadBlock, 0, kComfort, 3},
    {kComfort, 2, Write, kComfort, 17, kSet, WriteBlock, 0, kAck, kAck},
    {kComfort, 3, Write, kComfort, 9, kUhr, ClockMinutesDays, 0, kAck, kAck},
    {kComfort, 4, Read, kComfort, 20, kNone, None, 0, kComfort, 20},
    {kComfort, 5, Write, kComfort, 21, kSet, BitsFour, 0, kAck, kAck},
    {kComfort, 6, FindController, kComfort, 0, kNone, None, 0, kAck, kAck},
    {kComfort, 7, Read, kComfort, 24, kNone, None, 0, kComfort, 24},
    {kComfort, 8, Write, kComfort, 4, kSet, SerialNumber, 0, kAck, kAck},
    // Compact
    {kCompact, 1, Read, kCompact, 3, kNone, ReadBlock, 0, kCompact, 3},
    {kCompact, 2, Write, kCompact, 17, kSet, WriteBlock, 0, kAck, kAck},
    {kCompact, 3, Write, kCompact, 9, kUhr, ClockMinutesDays, 0, kAck, kAck},
    {kCompact, 4, Read, kCompact, 20, kNone, None, 0, kCompact, 20},
    {kCompact, 5, Write, kCompact, 21, kSet, BitsTwo, 0, kAck, kAck},
    {kCompact, 6, FindController, kCompact, 0, kNone, None, 0, kAck, kAck},
    {kCompact, 7, Read, kCompact, 24, kNone, None, 0, kCompact, 24},
    // Solar
    {kSolar, 2, Read, kSolar, 2, kNone, None, 0, kSolar, 2},
    {kSolar, 3, Read, kSolar, 3, kNone, None, 0, kSolar, 3},
    {kSolar, 4, Write, kSolar, 5, kCal, None, 0, kAck, kAck},
    {kSolar, 5, Write, kSolar, 4, kCal, None, 0, kAck, kAck},
    {kSolar, 6, Write, kSolar, 7, kCal, None, 0, kAck, kAck},
    {kSolar, 7, Write, kSolar, 6, kCal, None, 0, kAck, kAck},
    {kSolar, 8, Write, kSolar, 8, kCal, ValueThenMarker, 0, kAck, kAck},
    {kSolar, 9, Write, kSolar, 9, kUhr, ClockBytes, 0, kAck, kAck},
    {kSolar, 11, Write, kSolar, 17, kSet, Image, 77, kAck, kAck},
    {kSolar, 12, Read, kSolar, 18, kNone, Index, 0, device::SolarErrors, 18, kErrorEntryResendMs, kErrorEntryHoldMs},
    {kSolar, 14, Write, kSolar, 20, kSet, None, 0, kAck, kAck},
    // Fresh-water
    {kFresh, 1, Write, kFresh, 17, kSet, WriteBlock, 0, kAck, kAck},
    {kFresh, 2, Read, kFresh, 2, kNone, ReadBlock, 0, kFresh, 2},
    {kFresh, 4, Write, kFresh, 5, kCal, None, 0, kAck, kAck},
    {kFresh, 5, Write, kFresh, 4, kCal, None, 0, kAck, kAck},
    {kFresh, 6, Write, kFresh, 6, kNone, None, 0, kAck, kAck},
    {kFresh, 8, Write, kFresh, 8, kCal, ValueThenMarker, 0, kAck, kAck},
    {kFresh, 9, Write, kFresh, 9, kUhr, ClockDaysMinutes, 0, kAck, kAck},
    {kFresh, 10, Write, kFresh, 10, kSet, Value, 0, kAck, kAck},
    {kFresh, 12, Read, kFresh, 18, kNone, Index, 0, kFresh, 18},
    {kFresh, 14, Write, kFresh, 20, kSet, None, 0, kAck, kAck},
    {kFresh, 15, Write, kFresh, 21, kSet, HardwareTwo, 0, kAck, kAck},
    {kFresh, 16, Write, kFresh, 4, kSet, SerialText, 0, kAck, kAck},
    {kFresh, 17, FindController, kFresh, 0, kNone, None, 0, kAck, kAck},
    {kFresh, 18, Read, kComfort, 24, kNone, None, 0, kComfort, 24},
    // Solar II
    {kSolar2, 2, Read, kSolar2, 2, kNone, None, 0, kSolar2, 2},
    {kSolar2, 4, Write, kSolar2, 4, kSet, SerialText, 0, kAck, kAck},
    {kSolar2, 5, Write, kSolar2, 5, kSet, DayMonthYear, 0, kAck, kAck},
    {kSolar2, 6, Write, kSolar2, 6, kSet, ManualEntry, 0, kAck, kAck},
    {kSolar2, 9, Write, kSolar2, 9, kUhr, ClockBytes, 0, kAck, kAck},
    {kSolar2, 11, Write, kSolar2, 17, kSet, Image, 92, kAck, kAck},
};

// Appends to a payload; the tables never come near the buffer's end, and
// a block is checked against kMaxBlockData before its data go in.
class Writer {
public:
    explicit Writer(Payload &p) : m_p(p) {}
    void byte(uint8_t b) { m_p.bytes[size_t(m_p.length++)] = b; }
    // High byte first: 300 is written as 1, 44.
    void be16(uint16_t v) {
        byte(uint8_t(v >> 8));
        byte(uint8_t(v));
    }
    // Low byte first: 300 is written as 44, 1.
    void le16(uint16_t v) {
        byte(uint8_t(v));
        byte(uint8_t(v >> 8));
    }
    void be32(uint32_t v) {
        be16(uint16_t(v >> 16));
        be16(uint16_t(v));
    }
    void le32(uint32_t v) {
        le16(uint16_t(v));
        le16(uint16_t(v >> 16));
    }
    // The length serves as the write position, so it moves on only after the copy; the caller
    // makes sure that n bytes still fit.
    void bytes(const uint8_t *data, int n) {
        std::copy(data, data + n, m_p.bytes.begin() + m_p.length);
        m_p.length += n;
    }
    void marker(Marker m) {
        // Indexed by the value of Marker, so the order must match the enum. None is the empty
        // string and writes nothing.
        static constexpr char kLetters[][4] = {"", "SET", "UHR", "CAL"};
        for (const char *c = kLetters[int(m)]; *c; ++c)
            byte(uint8_t(*c));
    }

private:
    Payload &m_p;
};

// The sum is formed as int and cannot wrap at 16 bits. With an image of 256 bytes, position 250
// and count 6 just fit, while count 7 does not.
bool blockFits(const JobParameters &p) {
    return p.image && p.position + int(p.count) <= p.imageSize;
}

} // namespace

// The first match wins, so a device and job pair may stand in the table only once. The pointer
// refers to the constant table and stays valid.
const JobRow *FindJob(uint8_t device, int job) {
    for (const JobRow &j : kJobs)
        if (j.device == device && j.job == job)
            return &j;
    return nullptr;
}

Payload Build(uint8_t device, int job, const JobParameters &p) {
    Payload out;
    const JobRow *row = FindJob(device, job);
    // An unknown job and version polling both give the empty payload, which callers read as
    // nothing to send.
    if (!row || row->kind == FindController)
        return out;

    // Refusals first, so that a refused request leaves the payload empty.
    switch (row->body) {
    case ReadBlock:
        // The answer would have nowhere to go.
        if (!blockFits(p))
            return out;
        break;
    case WriteBlock:
        // The count can reach 255, but the nine header bytes leave room for 246: a count of 250
        // would need 259 bytes in a buffer of 255.
        if (p.count > kMaxBlockData || !blockFits(p))
            return out;
        break;
    case Image:
        // The size comes from the table row, 77 or 92 bytes; a longer image is accepted and only
        // its start is sent.
        if (!p.image || p.imageSize < row->imageBytes)
            return out;
        break;
    case BitsFour:
        // Byte 11 is the highest one written below, hence at least 12 bytes.
        if (!p.bits || p.bitsSize < 12)
            return out;
        break;
    case BitsTwo:
        if (!p.bits || p.bitsSize < 2)
            return out;
        break;
    default:
        break;
    }

    Writer w(out);
    w.byte(row->kind == Read ? kRead : kWrite);
    w.byte(row->target);
    w.byte(row->function);
    // For ValueThenMarker the marker is held back here and written after the value, so contrast 5
    // goes out as 5, C, A, L.
    if (row->body != ValueThenMarker)
        w.marker(row->marker);

    switch (row->body) {
    case None: break;
    case ReadBlock:
    case WriteBlock:
        w.be16(p.position);
        w.byte(p.count);
        // Reads and writes share position and count; only a write adds data. Position 300 with
        // count 2 gives 1, 44, 2 and then the two image bytes.
        if (row->body == WriteBlock)
            w.bytes(p.image + p.position, p.count);
        break;
    case ClockMinutesDays:
        w.be16(p.clockMinutes);
        w.be16(p.clockDays);
        break;
    case ClockDaysMinutes:
        w.be16(p.clockDays);
        w.be16(p.clockMinutes);
        break;
    case ClockBytes: w.bytes(p.clockBytes.data(), int(p.clockBytes.size())); break;
    case BitsFour:
        w.byte(p.bits[0]);
        w.byte(p.bits[1]);
        w.byte(p.bits[10]);
        w.byte(p.bits[11]);
        break;
    case BitsTwo:
        w.byte(p.bits[0]);
        w.byte(p.bits[1]);
        break;
    case SerialNumber:
        w.be16(p.hardware);
        w.byte(p.revision);
        w.be32(p.serial);
        break;
    case SerialText:
        // All 11 bytes go out, padding included, so that the hardware number behind them keeps its
        // place whatever the text's length.
        w.bytes(p.serialText.data(), int(p.serialText.size()));
        w.le16(p.hardware);
        break;
    case ValueThenMarker:
        w.byte(p.value);
        w.marker(row->marker);
        break;
    case Value: w.byte(p.value); break;
    case Index: w.byte(p.index); break;
    case Image: w.bytes(p.image, row->imageBytes); break;
    // Skips hour and minute, the first two clock bytes, and sends day, month and year.
    case DayMonthYear: w.bytes(p.clockBytes.data() + 2, 3); break;
    case ManualEntry:
        // The casts keep the bit pattern of negative numbers: an index of -1 goes out as 255, 255.
        w.le16(uint16_t(p.entryIndex));
        w.le32(uint32_t(p.entryValue));
        break;
    case HardwareTwo: w.byte(2); break;
    }
    return out;
}

std::array<uint8_t, 11> SerialField(const QString &text) {
    // Zeroed at the start, so a short text is padded without further work; a text of 11 bytes or
    // more leaves no NUL at the end.
    std::array<uint8_t, 11> out{};
    const QByteArray bytes = platform::ToBytes(text);
    const int n = std::min(int(bytes.size()), int(out.size()));
    for (int i = 0; i < n; ++i)
        out[size_t(i)] = uint8_t(bytes[i]);
    return out;
}

// ---- answers ------------------------------------------------------------------

int PayloadLength(const uint8_t *t, int length) {
    if (!t || length < 3)
        return -1;
    const int n = t[1];
    // Start code, length byte and checksum add three to n: n = 5 needs 8 bytes. Extra bytes behind
    // them are accepted.
    return length >= n + 3 ? n : -1;
}

bool IsWriteAck(const uint8_t *t, int length) {
    const int n = PayloadLength(t, length);
    // The test of n comes first because it also covers the -1 of a null or short telegram, whose
    // bytes must not be read.
    return n >= 1 && t[0] == kInterfaceCode && t[2] == kWrite;
}

bool IsAnswer(const uint8_t *t, int length, uint8_t device, uint8_t function, bool accept250) {
    const int n = PayloadLength(t, length);
    // Two payload bytes are needed for T2 and T3; the short-circuit keeps both from being read
    // when n is smaller.
    return n >= 2 && (t[0] == code::DataAnswer253 || (accept250 && t[0] == code::DataAnswer250)) && t[2] == device &&
           t[3] == function;
}

std::optional<const uint8_t *> BlockAnswerData(const uint8_t *t, int length, uint8_t device, uint16_t position,
                                               uint8_t count) {
    if (!IsAnswer(t, length, device, function::Block))
        return std::nullopt;
    const int n = t[1];
    // T2 device, T3 function, T4..T6 position and count, then the data.
    if (n < 5 + int(count))
        return std::nullopt;
    // Comparing with the request in flight keeps a late answer for another block from being stored
    // at this position.
    if (t[4] != uint8_t(position >> 8) || t[5] != uint8_t(position) || t[6] != count)
        return std::nullopt;
    return t + 7;
}

int BitsAnswerCount(const uint8_t *t, int length, uint8_t device, int fixed, int capacity) {
    if (!IsAnswer(t, length, device, function::Bits))
        return -1;
    const int held = t[1] - 2; // bytes from T4
    // With `fixed` 0, n = 14 and a capacity of 10, 12 bytes are held and 10 delivered; with
    // `fixed` 4 it is 4.
    const int wanted = fixed > 0 ? fixed : held;
    // The floor of 0 keeps a negative capacity from looking like the -1 that means no bits answer.
    return std::max(0, std::min({wanted, held, capacity}));
}

std::optional<uint32_t> ExpansionFlagsOf(const uint8_t *t, int length, uint8_t device, ExpansionWidth width) {
    if (!IsAnswer(t, length, device, function::Expansion))
        return std::nullopt;
    const int n = t[1];
    // T5 is the last payload byte at n = 4, the least that carries the low 16 bits.
    if (n < 4)
        return std::nullopt;
    // T4 = 0x34 and T5 = 0x12 give 0x1234. Higher bits the answer does not carry, or the width
    // leaves out, stay 0.
    uint32_t flags = uint32_t(t[4]) | uint32_t(t[5]) << 8;
    // T(n+1) is the last payload byte: n > 27 holds T29, n >= 32 holds T33.
    if (width != ExpansionWidth::Low16 && n > 27)
        flags |= uint32_t(t[29]) << 16;
    if (width == ExpansionWidth::Full32 && n >= 32)
        flags |= uint32_t(t[33]) << 24;
    return flags;
}

} // namespace request
