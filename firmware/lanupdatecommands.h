#pragma once
// The update commands of the network devices' text protocol as exact bytes,
// and the readers of their answers. Every reader looks only at the bytes a
// datagram brought: an answer too short for a field is no answer.
//
// The password goes into ENDAPP and CLEARAPP as Windows-1252 bytes; nothing
// here or in the update shows or logs it.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace firmware {

namespace lancommand {
QByteArray Info();
// "0 9 ENDAPP " + password + " " + the last address in unsigned decimal.
QByteArray EndApp(const QString &password, uint32_t lastAddress);
QByteArray ClearApp(const QString &password);
// "0 9 PRG", NUL, the address little-endian, then `data` (at most 512
// bytes) filled up to 512 with 0xFF: 524 bytes.
QByteArray Program(uint32_t address, const QByteArray &data);
QByteArray Checksum();
QByteArray Run();
constexpr int kProgramPacketSize = 524;
} // namespace lancommand

// What the device says it is, from its answer to INFO.
struct ModuleInfo {
    uint8_t deviceType = 0;
    uint8_t hardwareVariant = 0; // 255: the answer has '-' there (any variant)
    uint16_t firmwareVersion = 0;
    uint32_t further[2] = {}; // not used by the update
};
constexpr uint8_t kAnyHardwareVariant = 255;

// "APP:", the device type as two hex digits, the variant as two or '-',
// a blank, then three decimal numbers between single blanks (the firmware
// version first). None when the answer does not begin "APP:" or lacks a field.
std::optional<ModuleInfo> ReadModuleInfoAnswer(const QByteArray &answer);

// A program packet's answer: "ERG", a byte not read, the echoed address
// and the status, both little-endian 32 bit (12 bytes at least).
struct ProgramAnswer {
    uint32_t address = 0;
    uint32_t status = 0;
};
std::optional<ProgramAnswer> ReadProgramAnswer(const QByteArray &answer);

// The answer's text is `text` (a NUL, CR or LF behind it does not count).
bool AnswerIs(const QByteArray &answer, const char *text);
// The answer is a decimal number in 32 bits.
std::optional<uint32_t> DecimalAnswer(const QByteArray &answer);

} // namespace firmware
