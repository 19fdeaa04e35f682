#pragma once
// Controllers on the bus behind the simulated interface device: a Kelvo
// Comfort (device 12), a Kelvo Compact (device 13), a Kelvo Solar (device
// 11: its settings block, frost variables, error memory and live values), a
// Kelvo Solar II (device 36) and a fresh-water station (device 20); several
// of them behind one interface device (ControllerBus). Each keeps a
// settings memory and a switch-bits block, answers read requests (28) and
// carries out write requests (29) that the interface device forwards, and
// answers version polling with its version. The interface device itself
// acknowledges its one-byte commands as sim::InterfaceDevice does, and
// acknowledges every write request with a code-10 telegram whose first
// payload byte is 29.
//
// Every request addressed to the controller is recorded. Fault knobs make
// it stay silent, answer late, answer for another position or count, with
// data cut short, as another device, or twice, for every request of chosen
// functions or only for the block at one position.
//
// Set up a model before the test drives the program; the accessors may be
// called from any thread.
#include "sim/device.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace sim {

class ControllerModel : public InterfaceDevice {
public:
    // Request bytes: 28 read / 29 write, device, function, ...
    static constexpr uint8_t kRead = 28;
    static constexpr uint8_t kWrite = 29;
    enum Function : uint8_t {
        Block = 3,
        WriteBlock = 17,
        Clock = 9,
        Bits = 20,
        WriteBits = 21,
        Expansion = 24,
        Serial = 4,
    };

    enum class Fault {
        None,
        NoAnswer,      // neither answer nor acknowledgement
        Late,          // the answer or acknowledgement comes `lateMs` after the request
        WrongPosition, // a block answer announcing position + 1 (the data of the requested one)
        WrongCount,    // a block answer of count - 1 bytes (count + 1 for an empty block)
        ShortData,     // a block answer announcing the count but carrying one data byte less; a bits
                       // answer one byte short; an acknowledgement of its first byte (29) alone; an
                       // expansion answer ending before its flags' high byte (n = 3)
        OtherDevice,   // the answer or acknowledgement carries the other controller's device code
        Duplicate,     // the answer or acknowledgement goes out twice
        BadChecksum,   // the answer or acknowledgement with its last byte off by one
        LongData,      // an answer carrying one data byte more than asked for (Solar, Solar II, fresh-water)
        Truncated,     // an answer whose telegram ends before its n says (its last bytes never sent)
    };
    struct FaultPlan {
        Fault fault = Fault::None;
        // Request functions the fault applies to.
        QList<uint8_t> functions = {Block, WriteBlock};
        // Only blocks (read or write) at this position.
        std::optional<uint16_t> position;
        int times = -1; // how often; -1: always
        double lateMs = 21000;
        double duplicateGapMs = 5;
    };

    struct Request {
        bool write = false;
        uint8_t function = 0;
        QByteArray payload; // the whole request payload
        uint16_t position = 0; // blocks
        uint8_t count = 0;     // blocks
    };

    struct ClockWrite {
        uint16_t minutes = 0;
        uint16_t days = 0;
    };
    struct SerialWrite {
        uint16_t hardware = 0;
        uint8_t revision = 0;
        uint32_t serial = 0;
    };

    ControllerModel(uint8_t device, int memorySize, int bitsSize);

    QList<Reply> onTelegram(const Received &t) override;

    uint8_t device() const { return m_device; }
    // The answer this controller gives after version polling.
    QByteArray versionTelegram() const;

    // ---- memory and bits
    QByteArray memory() const;
    void setMemory(const QByteArray &bytes);
    // `bytes` at `offset`, whatever a value list of the program allows there.
    void poke(int offset, const QByteArray &bytes);
    // Fills the memory with a pattern that tells every offset apart.
    void fillPattern(uint8_t seed);
    static uint8_t patternByte(int offset, uint8_t seed) { return uint8_t(offset * 7 + (offset >> 8) + seed); }
    QByteArray bits() const;
    void setBits(const QByteArray &bytes);
    // Bytes of bits a bits answer carries (n - 2); default the whole block.
    void setBitsAnswerLength(int bytes);

    // ---- version answer after version polling (22)
    // generation 0: the short answer of old firmware (n = 2); 1: first
    // generation (n = 5, version at T4..T6); 2: second generation (n = 7,
    // version at T6..T8).
    void setVersion(int generation, uint8_t major, uint8_t minor, uint8_t build);
    void setAnswersVersion(bool answers);

    // ---- expansion-stage answer: its flags and its length n; module bytes
    // fill the payload from T6 on.
    void setExpansion(uint32_t flags, int n, const QByteArray &moduleBytes = {});
    // The devices behind the controller whose versions the answer carries,
    // each at its place in the answer (T6 on); the Rev. 2 modules share the
    // places of their first-series twins, and the Solar and the Solar II one.
    enum class BusDevice { Solar, Solar2, Fresh, Gateway, Module0E, Module12, Module13, Module16, Module17,
                           ConnectionModule, Coupler };
    struct DeviceVersion {
        BusDevice device;
        uint8_t version[3];
    };
    // The module bytes (from T6 on) that carry `devices`.
    static QByteArray moduleBytes(const QList<DeviceVersion> &devices);
    void setExpansion(uint32_t flags, int n, const QList<DeviceVersion> &devices) {
        setExpansion(flags, n, moduleBytes(devices));
    }

    // ---- answer form
    void setAnswerCode(uint8_t code); // 250 or 253 (default 253)
    void setAnswerDelay(double ms);   // of every answer and acknowledgement
    // The acknowledgement's payload (default 29, device, function).
    void setAckPayload(const QByteArray &payload);

    void setFault(const FaultPlan &plan);

    // ---- live values: after an acknowledged 20 the pages go out in order,
    // each `afterMs` after the one before (the first after the
    // acknowledgement); a 21, or the next 20, drops what has not gone out.
    // With `repeatForMs` the series starts again after its last page, as
    // long as a page falls within that time after the acknowledgement: a
    // stream, as a controller keeps sending while live values are on.
    struct LivePage {
        QByteArray payload; // device, page, values (T2 on)
        double afterMs = 50;
        bool badChecksum = false;
    };
    void setLivePages(const QList<LivePage> &pages, double repeatForMs = 0);
    // A live-value telegram (code 0xFC) of `payload`, to inject at any time.
    static Reply liveTelegram(const QByteArray &payload);
    // Every 20 and 21 that arrived, with its time.
    struct LiveCommand {
        uint8_t command = 0;
        double atMs = 0;
    };
    QList<LiveCommand> liveCommands() const;

    // ---- record
    QList<Request> requests() const;
    void clearRequests();
    std::optional<ClockWrite> lastClock() const;
    std::optional<SerialWrite> lastSerial() const;

protected:
    // The firmware has a byte at `offset` (a block answer reads 0 where it
    // has none, a write leaves it); called under the model's lock.
    virtual bool holds(int offset) const { return offset >= 0 && offset < m_memory.size(); }
    int generation() const { return m_generation; }
    int versionNumber() const { return m_version[0] * 10000 + m_version[1] * 100 + m_version[2]; }
    mutable std::mutex m_mutex;
    // The answer to a request; a device with functions of its own answers
    // them and leaves the rest to this. Called with the device locked.
    virtual QList<Reply> answer(const QByteArray &payload, const Request &r, Fault fault);
    // A data answer of `data` for `function` from this device (or, under
    // OtherDevice, from another), its length by the fault.
    QByteArray dataAnswer(uint8_t from, uint8_t function, QByteArray data, Fault fault) const;
    // The interface device's acknowledgement of a write (cut or from the
    // other device under those faults).
    Reply acknowledgement(const Request &r, Fault fault) const;
    QByteArray &memoryRef() { return m_memory; }
    double answerDelay() const { return m_answerDelay; }
    // The device code an OtherDevice answer carries.
    virtual uint8_t otherDevice() const { return m_device == 12 ? 13 : 12; }
    // The function of a block read, whose position and count a fault plan matches.
    virtual uint8_t blockReadFunction() const { return Block; }

private:
    QList<Reply> controllerRequest(const QByteArray &payload);
    QList<Reply> faulted(const QList<Reply> &normal, Fault fault);
    QByteArray blockAnswer(uint16_t position, uint8_t count, Fault fault) const;
    QByteArray versionAnswer() const;
    QByteArray expansionAnswer() const;
    Fault faultFor(const Request &r);

    const uint8_t m_device;
    QByteArray m_memory;
    QByteArray m_bits;
    int m_bitsAnswerLength;
    int m_generation = 1;
    uint8_t m_version[3] = {2, 3, 114};
    bool m_answersVersion = true;
    uint32_t m_expansionFlags = 0;
    int m_expansionLength = 6;
    QByteArray m_moduleBytes;
    uint8_t m_answerCode = 253;
    double m_answerDelay = 0;
    std::optional<QByteArray> m_ackPayload;
    FaultPlan m_fault;
    QList<Request> m_requests;
    std::optional<ClockWrite> m_clock;
    std::optional<SerialWrite> m_serial;
    QList<LivePage> m_livePages;
    double m_liveRepeatForMs = 0;
    QList<LiveCommand> m_liveCommands;
    // Counts 20s and 21s: a page scheduled under an older count stays unsent.
    std::shared_ptr<std::atomic<int>> m_liveRun = std::make_shared<std::atomic<int>>(0);
};

class ComfortModel : public ControllerModel {
public:
    // Job 7's flags of the options, either revision of a module.
    static constexpr uint32_t kPoolFlags = 0x40400;
    static constexpr uint32_t kCoolingFlags = 0x200000;
    static constexpr uint32_t kHeatingCircuit3Flags = 0x20200;
    static constexpr uint32_t kStratifiedStoreFlags = 0x80000;
    // Both bits of the cascade option, and the one of its second variant.
    static constexpr uint32_t kCascadeFlags = 0x500000;
    static constexpr uint32_t kCascadeVariant2Flags = 0x800000;
    // Presets of the cooling and pool blocks a dialog must keep as they
    // are: tenths that are not whole degrees, modes and TR bytes outside
    // their lists.
    void presetCoolingPoolFaults();
    // The same for heating circuit 3 and the cascade: a mode past its
    // list, a generator count of 0 (no count chosen), generator 4 a Modbus
    // pellet boiler (byte 5 for list item 3).
    void presetHeatingCircuit3CascadeFaults();
    static constexpr int kMemorySize = 3722;
    static constexpr int kBitsSize = 16;
    // The block at 3644: a Comfort II's firmware has 1 byte of it above
    // 1.17.47, 18 above 2.01.07 and 78 above 2.01.12; below, none.
    static constexpr int kLastBlock = 3644;
    static int LastBlockLength(int generation, int version);
    ComfortModel() : ControllerModel(12, kMemorySize, kBitsSize) {}

protected:
    bool holds(int offset) const override;
};

class CompactModel : public ControllerModel {
public:
    static constexpr int kMemorySize = 647;
    static constexpr int kBitsSize = 8;
    CompactModel() : ControllerModel(13, kMemorySize, kBitsSize) {}
};

// The Solar (device 11): its settings answer of a chosen length n (n - 2
// bytes of its block from T4), the frost variables, its error-memory
// entries by index (answered as device 17), the block written by job 11
// recorded and stored; its live values (n = 22 when whole).
class SolarModel : public ControllerModel {
public:
    static constexpr int kMemorySize = 77;
    enum Function : uint8_t { Settings = 2, Frost = 3, WriteSettings = 17, ErrorEntry = 18, ClearErrors = 20 };
    SolarModel() : ControllerModel(11, kMemorySize, 0) {}

    void setSettingsLength(int n);
    // The frost answer's data from T4.
    void setFrost(const QByteArray &data);
    // An entry's data from T4 ('G' first for the full form); an index
    // without one, and every index from `failFrom`, is not answered.
    void setEntry(int index, const QByteArray &data);
    void setEntriesFailFrom(int index);
    // Every settings block written, as it arrived.
    QList<QByteArray> writtenSettings() const;

protected:
    QList<Reply> answer(const QByteArray &payload, const Request &r, Fault fault) override;

private:
    int m_settingsLength = 79;
    QByteArray m_frost = QByteArray(58, '\0');
    QMap<int, QByteArray> m_entries;
    int m_failFrom = 1000;
    QList<QByteArray> m_written;
};

// The Solar II (device 36, little-endian): its 104-byte settings answer
// (job 2), the first 92 bytes written back by job 11 stored, and what the
// clock (9), start-date (5), entry (6) and serial (4) writes carried. The
// fault plans of ControllerModel apply to them by function (2 the read, 17
// the write); live values as every controller's.
class Solar2Model : public ControllerModel {
public:
    static constexpr int kMemorySize = 104, kWrittenBytes = 92;
    enum Function : uint8_t { Settings = 2, SerialText = 4, StartDate = 5, Entry = 6, ClockBytes = 9, WriteSettings = 17 };
    Solar2Model() : ControllerModel(36, kMemorySize, 0) {}

    struct Writes {
        QByteArray clock;  // hour, minute, day, month, year
        QByteArray date;   // day, month, year
        std::optional<uint16_t> entryIndex;
        int32_t entryValue = 0;
        QByteArray serial; // the text without its NUL padding
        uint16_t hardware = 0;
        QList<QByteArray> settings; // every block of job 11, as it arrived
    };
    Writes writes() const;

protected:
    QList<Reply> answer(const QByteArray &payload, const Request &r, Fault fault) override;

private:
    Writes m_writes;
};

// The fresh-water station (device 20): blocks of its memory (data from T4,
// no position), written blocks stored and recorded, error entries by
// index, which the clearing (write function 20) leaves empty. Its
// generation is its version answer's (setVersion); 190 and above is the
// second.
class FreshWaterModel : public ControllerModel {
public:
    static constexpr int kMemorySize = 308;
    enum Function : uint8_t { ReadBlock = 2, WriteBlock = 17, ErrorEntry = 18, ClearErrors = 20 };
    FreshWaterModel() : ControllerModel(20, kMemorySize, 0) {}
    // A memory whose page fields pass "Alles Setzen" and whose other bytes
    // tell every offset apart.
    static QByteArray plausibleMemory(uint8_t seed);

    void setEntry(int index, const QByteArray &data);
    void setEntriesFailFrom(int index);
    QByteArray entry(int index) const;

    struct BlockWrite {
        uint16_t position = 0;
        QByteArray data;
    };
    QList<BlockWrite> writes() const;
    int clears() const;

    // ---- live values (T2 on): every field of the table; a short one that
    // ends inside the hot-water set point (n 19: date, measured values
    // and their new numbers only); the full one with both pump times 0.
    enum class Live { Full, Short, PumpsStopped };
    static QByteArray livePayload(Live kind);

protected:
    QList<Reply> answer(const QByteArray &payload, const Request &r, Fault fault) override;
    uint8_t blockReadFunction() const override { return ReadBlock; }

private:
    QMap<int, QByteArray> m_entries;
    int m_failFrom = 1000;
    QList<BlockWrite> m_writes;
    int m_clears = 0;
};

// Several controllers behind one interface device: each request goes to its
// controller, the interface device's own answers come once (the first
// controller's), and version polling brings every controller's version.
class ControllerBus : public Personality {
public:
    explicit ControllerBus(QList<std::shared_ptr<ControllerModel>> controllers)
        : m_controllers(std::move(controllers)) {}
    QList<Reply> onTelegram(const Received &t) override;

private:
    QList<std::shared_ptr<ControllerModel>> m_controllers;
};

} // namespace sim
