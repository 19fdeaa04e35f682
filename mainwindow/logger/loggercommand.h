#pragma once
// The one-byte commands of the interface device's data logger and alarm, as
// one table: what a request carries, what its answer must hold, how long to
// wait and how often to try.
#include "link/alarmrecord.h"

#include <cstdint>
#include <optional>

namespace logger {

// The read-out's two commands, which the download sends itself.
inline constexpr uint8_t kSelectPage = 16;
inline constexpr uint8_t kReadBlock = 17;

struct LoggerCommand {
    uint8_t number;
    int requestLength; // payload bytes including the command byte
    // Data bytes an answer must carry from telegram byte 3 on for it to be the
    // answer to this command (0: the echo alone is enough).
    int answerDataLength;
    uint32_t waitMs;
    int tries;
};

inline constexpr LoggerCommand kLoggerCommands[] = {
    {1, 36, 0, 500, 1},     // set logging record
    {2, 1, 27, 300, 1},     // get logging record (27 bytes from a device with only masks 0 and 1)
    {3, 1, 1, 300, 1},      // logger state
    {4, 1, 0, 300, 1},      // start recording
    {5, 1, 0, 300, 1},      // stop recording
    {6, 1, 9, 300, 1},      // counters
    {7, 1, 0, 300, 1},      // prepare read-out
    {10, 169, 0, 1000, 1},  // set alarm record
    {alarmrecord::kGetCommand, 1, alarmrecord::kSize, 5300, 1}, // get alarm record
    {kSelectPage, 3, 0, 2000, 5},  // select memory page
    {kReadBlock, 3, 128, 2000, 5}, // read block
    {24, 1, 0, 300, 1},     // stop alarm watching
    {25, 1, 0, 300, 1},     // start alarm watching
    {26, 121, 0, 1000, 1},  // SMS words
    {27, 89, 0, 1000, 1},   // SMS texts
};

constexpr std::optional<LoggerCommand> FindLoggerCommand(uint8_t number) {
    for (const auto &c : kLoggerCommands)
        if (c.number == number)
            return c;
    return std::nullopt;
}

// Whether `telegram` (code, length n, payload) answers `command`: a code-10
// telegram echoing its number and holding the data bytes read from it. A late
// acknowledgement or a stray interface answer is not it.
bool IsAnswerTo(const LoggerCommand &command, const uint8_t *telegram, int size);

// Modem lines take this much longer for every wait.
inline constexpr uint32_t kModemExtraMs = 1000;

} // namespace logger
