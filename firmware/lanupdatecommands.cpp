#include "firmware/lanupdatecommands.h"

#include "platform/text.h"

#include <cstring>

namespace firmware {

namespace {

constexpr char kModulePrefix[] = "0 9 ";

QByteArray command(const char *text) { return QByteArray(kModulePrefix) + text; }

void appendLittleEndian32(QByteArray &out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char(uint8_t(v >> shift)));
}

uint32_t littleEndian32(const QByteArray &bytes, int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(bytes[at + i]);
    return v;
}

QByteArray text(const QByteArray &answer) {
    qsizetype n = answer.size();
    while (n > 0 && (answer[n - 1] == '\0' || answer[n - 1] == '\r' || answer[n - 1] == '\n'))
        --n;
    return answer.left(n);
}

// Two hexadecimal digits at `at`.
std::optional<uint8_t> hexPair(const QByteArray &bytes, int at) {
    if (at + 2 > bytes.size())
        return std::nullopt;
    const int high = platform::HexDigit(bytes[at]);
    const int low = platform::HexDigit(bytes[at + 1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return uint8_t(high << 4 | low);
}

// The decimal digits from `at`, moving `at` behind them; none without a digit.
std::optional<uint32_t> decimal(const QByteArray &bytes, int &at) {
    uint64_t v = 0;
    const int from = at;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
        v = v * 10 + uint64_t(bytes[at] - '0');
        if (v > 0xFFFFFFFFu)
            return std::nullopt;
    }
    if (at == from)
        return std::nullopt;
    return uint32_t(v);
}

} // namespace

namespace lancommand {

QByteArray Info() { return command("INFO"); }

QByteArray EndApp(const QString &password, uint32_t lastAddress) {
    return command("ENDAPP ") + platform::ToBytes(password) + ' ' + QByteArray::number(lastAddress);
}

QByteArray ClearApp(const QString &password) { return command("CLEARAPP ") + platform::ToBytes(password); }

QByteArray Program(uint32_t address, const QByteArray &data) {
    QByteArray out = command("PRG");
    out.append('\0');
    appendLittleEndian32(out, address);
    out.append(data.left(kProgramPacketSize - int(out.size())));
    out.append(QByteArray(kProgramPacketSize - int(out.size()), '\xFF'));
    return out;
}

QByteArray Checksum() { return command("CHECKSUM"); }

QByteArray Run() { return command("RUN"); }

} // namespace lancommand

std::optional<ModuleInfo> ReadModuleInfoAnswer(const QByteArray &answer) {
    if (!answer.startsWith("APP:"))
        return std::nullopt;
    ModuleInfo info;
    const std::optional<uint8_t> type = hexPair(answer, 4);
    if (!type)
        return std::nullopt;
    info.deviceType = *type;
    if (answer.size() > 6 && answer[6] == '-') {
        info.hardwareVariant = kAnyHardwareVariant;
    } else if (const std::optional<uint8_t> variant = hexPair(answer, 6)) {
        info.hardwareVariant = *variant;
    } else {
        return std::nullopt;
    }
    int at = 9;
    uint32_t numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && (at >= answer.size() || answer[at++] != ' '))
            return std::nullopt;
        const std::optional<uint32_t> n = decimal(answer, at);
        if (!n)
            return std::nullopt;
        numbers[i] = *n;
    }
    if (numbers[0] > 0xFFFF)
        return std::nullopt;
    info.firmwareVersion = uint16_t(numbers[0]);
    info.further[0] = numbers[1];
    info.further[1] = numbers[2];
    return info;
}

std::optional<ProgramAnswer> ReadProgramAnswer(const QByteArray &answer) {
    if (answer.size() < 12 || !answer.startsWith("ERG"))
        return std::nullopt;
    return ProgramAnswer{littleEndian32(answer, 4), littleEndian32(answer, 8)};
}

bool AnswerIs(const QByteArray &answer, const char *expected) { return text(answer) == expected; }

std::optional<uint32_t> DecimalAnswer(const QByteArray &answer) {
    const QByteArray t = text(answer);
    int at = 0;
    const std::optional<uint32_t> n = decimal(t, at);
    if (!n || at != t.size())
        return std::nullopt;
    return n;
}

} // namespace firmware
