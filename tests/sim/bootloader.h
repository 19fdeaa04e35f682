#pragma once
// A bus with a target in front of its bootloader: a controller (entered by
// "RST" with its own code, start answer with or without hardware variant) or
// a bus module (entered by "QUIT", ready telegram "exit", with 09 06 in front
// for the extension modules Rev. 2), and the bus masters 12, 13 and 36 that
// stop answering while paused ([0xAC]) and answer once resumed ([0xAD]).
// Version polling (22) brings the version answers of every device that
// answers then. In its bootloader the target takes erase, header, blocks
// (stored into a memory image at the header's start, or at the eighth-unit
// offset they carry), bank commands (recorded) and the check, which it
// answers 1 only when the XOR and the length of what arrived match the
// header; then write and start application, after which it answers version
// polling again (the Comfort variant 4's fixed block at 0x2100 leads back
// into the bootloader instead).
//
// A module bus may hold further modules beside the target, each at its own
// address with a bootloader and a memory of its own; every "QUIT" or "RST"
// that enters one is recorded, so that a test sees which modules a row
// wrote and in which order.
//
// Fault knobs: a block dropped or answered late, no start answer, a late
// bank answer, check or write result 0, a master that never answers its
// resume; the device faults only at one address when one is named. The
// accessors may be called from any thread; those of one device take its
// address (0: the target).
#include "sim/device.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace sim {

class BootloaderBus : public InterfaceDevice {
public:
    static constexpr int kMemorySize = 0x80200;

    struct Config {
        uint8_t target = 12;   // the telegram code of the target (module address)
        bool module = false;   // entered by "QUIT", module form of every command
        bool rev2Ready = false; // ready telegram 09 06 "exit"
        int startLength = 5;   // controllers: start answer n = 1 ([0x00]) or 5 ([variant, 4 bytes])
        uint8_t variant = 0;
        bool eighthUnits = false; // offsets and header in 8-byte units
        bool targetAnswersPolling = true;
        QList<uint8_t> masters; // bus masters on the bus (12, 13, 36)
        QList<uint8_t> modules; // further modules beside the target (module form)
    };
    struct Faults {
        int dropBlock = 0;       // this block (1-based) is neither stored nor answered...
        int dropTimes = 1;       // ...this many times (-1: always)
        int lateBlock = 0;       // this block is answered after lateMs
        double lateMs = 0;
        bool noStartAnswer = false;
        double bankAnswerMs = 0; // delay of the answer to a bank command
        bool checkFails = false; // check answered with result 0
        bool writeFails = false;
        bool masterNeverResumes = false;
        uint8_t address = 0; // the device faults apply to (0: every one)
    };
    struct Header {
        uint16_t length = 0;
        uint8_t xorValue = 0;
        uint16_t start = 0;
    };
    struct Bank {
        QByteArray command; // without the module address
        int afterBlocks = 0; // data blocks stored before it
    };

    BootloaderBus(const Config &config, const Faults &faults);
    explicit BootloaderBus(const Config &config) : BootloaderBus(config, Faults()) {}
    QList<Reply> onTelegram(const Received &t) override;

    // ---- record
    QByteArray memory(uint8_t address = 0) const;
    std::optional<Header> header(uint8_t address = 0) const;
    QList<Bank> banks(uint8_t address = 0) const;
    QList<uint16_t> offsets(uint8_t address = 0) const; // eighth-unit offsets in arrival order
    int erases(uint8_t address = 0) const;
    int blocks(uint8_t address = 0) const; // data blocks stored
    bool inBootloader(uint8_t address = 0) const;
    bool applicationStarted(uint8_t address = 0) const;
    // The addresses entered into their bootloader, in order (a repeated
    // entry while in it counts once).
    QList<uint8_t> entered() const;
    int pauses(uint8_t master) const;
    int resumes(uint8_t master) const;
    bool paused(uint8_t master) const;
    // Pauses that came after the master's last resume.
    int pausesAfterResume(uint8_t master) const;
    int entries() const; // "RST" or "QUIT" received
    // The device's own time before the answers a download waits for (the
    // first start answer or ready telegram of an entry, every bootloader
    // answer, a resumed master's answer), summed.
    double answerDelaysMs() const;

private:
    // One device's bootloader and memory.
    struct Unit {
        QByteArray memory = QByteArray(kMemorySize, '\xFF');
        std::optional<Header> header;
        QList<Bank> banks;
        QList<uint16_t> offsets;
        uint32_t next = 0;   // the next byte-unit address
        uint32_t extent = 0; // highest stored address + 1
        int erases = 0;
        int blocks = 0;
        int blocksSeen = 0;
        int dropped = 0;
        bool boot = false;
        bool started = false;
    };

    QByteArray boot(uint8_t address, const QByteArray &answer) const; // module address in front
    QByteArray versionAnswer(uint8_t device) const;
    QList<Reply> bootCommand(uint8_t address, Unit &u, const QByteArray &command);
    QList<Reply> pollAnswers() const;
    QList<Reply> enter(uint8_t address);
    const Unit &unit(uint8_t address) const;
    Faults faultsFor(uint8_t address) const;

    const Config m_config;
    Faults m_faults;
    mutable std::mutex m_mutex;
    std::map<uint8_t, Unit> m_units;
    QList<uint8_t> m_entered;
    int m_entries = 0;
    double m_answerDelaysMs = 0;
    bool m_polling = false;
    std::map<uint8_t, bool> m_paused;
    std::map<uint8_t, int> m_pauses;
    std::map<uint8_t, int> m_resumes;
    std::map<uint8_t, int> m_pausesAfterResume;
};

} // namespace sim
