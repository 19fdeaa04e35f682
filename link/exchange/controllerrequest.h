#pragma once
// The exchanges with a controller behind the interface device. A request is
// the payload of a code-10 telegram to the interface device: 28 (read) or 29
// (write), the controller's device code, a function number and its
// arguments; writes carry a three-letter marker (SET, UHR or CAL) before
// their data. The controller answers reads with a code-250 or code-253
// telegram; the interface device acknowledges writes with a code-10 telegram
// whose first payload byte is 29.
//
// Everything here is plain: job parameters in, payload bytes out, and checks
// of received telegrams. The transfer dialogs run the exchanges.
#include "link/devicecodes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace request {

constexpr uint8_t kInterfaceCode = code::Interface; // requests travel as code-10 telegrams
constexpr uint8_t kRead = 28;
constexpr uint8_t kWrite = 29;

// The payload buffer of a transfer dialog; a block write carries its header
// of nine bytes and at most the rest as data.
constexpr int kBufferSize = 255;
constexpr int kBlockHeader = 9;
constexpr int kMaxBlockData = kBufferSize - kBlockHeader;

// The device codes (link/devicecodes.h) under the name the transfer code uses.
namespace device = ::device;

// Functions of the Comfort and Compact controllers.
namespace function {
constexpr uint8_t Block = 3;       // read block
constexpr uint8_t WriteBlock = 17; // write block
constexpr uint8_t Clock = 9;
constexpr uint8_t Bits = 20;
constexpr uint8_t WriteBits = 21;
constexpr uint8_t Expansion = 24;
constexpr uint8_t Serial = 4;
} // namespace function

enum class Marker { None, SET, UHR, CAL };

// How a job completes: a data answer, the write acknowledgement, or the
// controller's version answer during version polling (no request at all).
enum class Kind { Read, Write, FindController };

// What a request carries behind device code and function.
enum class Body {
    None,
    ReadBlock,        // position (high first), count
    WriteBlock,       // SET, position (high first), count, count bytes of the image
    ClockMinutesDays, // UHR, minutes since midnight, days since 2000 (both high first)
    ClockDaysMinutes, // UHR, days, minutes (both high first)
    ClockBytes,       // UHR, hour, minute, day, month, year as the caller gives them
    BitsFour,         // SET, bits bytes 0, 1, 10, 11
    BitsTwo,          // SET, bits bytes 0, 1
    SerialNumber,     // SET, hardware (16, high first), revision, serial number (32, high first)
    SerialText,       // SET, 11 characters, hardware (16, low first)
    ValueThenMarker,  // value, CAL
    Value,            // SET, value
    Index,            // entry index (no marker)
    Image,            // SET, the first `imageBytes` bytes of the image
    DayMonthYear,     // SET, day, month, year of the clock bytes
    ManualEntry,      // SET, index (16, low first), value (32, low first)
    HardwareTwo,      // SET, 2
};

// One row of a device's job table.
struct JobRow {
    uint8_t device; // the dialog's controller
    int job;
    Kind kind;
    uint8_t target;   // device code in the payload (the fresh-water job 18 asks the Comfort)
    uint8_t function; // function number in the payload
    Marker marker;    // marker after the function (Body::ValueThenMarker: after the value)
    Body body;
    int imageBytes;         // Body::Image
    uint8_t answerDevice;   // Kind::Read: T2 of the answer
    uint8_t answerFunction; // Kind::Read: T3 of the answer
    // Kind::Read: the request goes out once more when this long has passed
    // without an answer (0: once only); the answer limit still counts from
    // the first send.
    uint32_t resendMs = 0;
    // Kind::Read: how long the job stays open after its answer, taking no
    // further one, so that the device is ready for the caller's next
    // request at once (0: it closes with the answer).
    uint32_t holdMs = 0;
};

// The job of `device` with that number, or null.
const JobRow *FindJob(uint8_t device, int job);

// The values callers store into a dialog before a job. Never changed by
// building a request.
struct JobParameters {
    // Blocks of the Comfort, Compact and fresh-water images.
    uint16_t position = 0;
    uint8_t count = 0;
    // The settings image that block and whole-image writes take their bytes from.
    const uint8_t *image = nullptr;
    int imageSize = 0;
    // Comfort, Compact and fresh-water clock.
    uint16_t clockMinutes = 0; // since midnight
    uint16_t clockDays = 0;    // since 1 January 2000
    // Solar and Solar II clock: hour, minute, day, month, year (the Solar's in BCD).
    std::array<uint8_t, 5> clockBytes{};
    // The switch bits block of the Comfort or Compact.
    const uint8_t *bits = nullptr;
    int bitsSize = 0;
    uint8_t value = 0; // contrast, pump power
    uint8_t index = 0; // error-memory entry
    // Comfort serial number.
    uint16_t hardware = 0;
    uint8_t revision = 0;
    uint32_t serial = 0;
    // Fresh-water and Solar II serial number: 11 bytes, NUL-padded (SerialField).
    std::array<uint8_t, 11> serialText{};
    // Solar II manual entry.
    int16_t entryIndex = 0;
    int32_t entryValue = 0;
};

struct Payload {
    std::array<uint8_t, kBufferSize> bytes{};
    int length = 0; // 0: nothing to send
    bool empty() const { return length == 0; }
    const uint8_t *data() const { return bytes.data(); }
};

// The payload of `job` of `device`. Empty for version polling, for a job
// not in the tables, and when the parameters do not fit: a block beyond the
// image or longer than kMaxBlockData, an image shorter than the bytes a
// whole-image write sends, a bits block too short for the bytes written.
Payload Build(uint8_t device, int job, const JobParameters &p);

// A serial-number text as the 11 bytes of the request: one byte per
// character, cut to 11, NUL-padded.
std::array<uint8_t, 11> SerialField(const QString &text);

// ---- answers ------------------------------------------------------------------
// `t` points at a received telegram (code, n, payload, checksum) of `length`
// bytes. Every check makes sure that the bytes it reads lie inside the
// payload the telegram announces and inside `length`.

// n, or -1 when the telegram does not hold all n payload bytes.
int PayloadLength(const uint8_t *t, int length);

// Any code-10 telegram whose first payload byte is 29, whatever device sent it.
bool IsWriteAck(const uint8_t *t, int length);

// A data answer (code 253, or 250 when `accept250`) of `device` to `function`.
bool IsAnswer(const uint8_t *t, int length, uint8_t device, uint8_t function, bool accept250 = true);

// The data of a Comfort or Compact block answer (function 3) for exactly the
// request made: its position (T4, T5) and count (T6) are those requested and
// n covers T4..T6 and all count data bytes (from T7).
std::optional<const uint8_t *> BlockAnswerData(const uint8_t *t, int length, uint8_t device, uint16_t position,
                                               uint8_t count);

// How many bits bytes from T4 a bits answer (function 20) delivers into a
// block of `capacity` bytes: n - 2 (`fixed` 0) or `fixed` bytes, never more
// than the answer holds nor than the block takes; -1 when it is no bits
// answer of `device`.
int BitsAnswerCount(const uint8_t *t, int length, uint8_t device, int fixed, int capacity);

// Which bits of the expansion-stage answer a dialog takes.
enum class ExpansionWidth {
    Low16,   // T4 (low), T5
    Upto24,  // and, when n > 27, bits 16 to 23 from T29
    Full32,  // and, when n >= 32, bits 24 to 31 from T33
};
// The expansion flags of an expansion-stage answer (function 24) of `device`,
// or nothing when it is none or too short to carry T4 and T5.
std::optional<uint32_t> ExpansionFlagsOf(const uint8_t *t, int length, uint8_t device, ExpansionWidth width);

} // namespace request
