#pragma once
// Byte helpers of the tests: hex text to bytes and back, and telegrams whose
// checksum is computed here, never by the program's telegram code, so that a
// wrong checksum on one side is not mirrored on the other. Qt Core only.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace testbytes {

// "0a 01 08" or "0a0108" -> the bytes; anything but hex digits is skipped.
QByteArray Hex(const char *text);
// The bytes as lower-case hex pairs separated by blanks: "0a 01 08".
QByteArray ToHex(const QByteArray &bytes);

// Code, length, payload and the checksum byte that makes all of them add up
// to 0 modulo 256.
QByteArray Telegram(int code, const QByteArray &payload);
// `codeLengthPayload` with that checksum byte appended.
QByteArray WithChecksum(QByteArray codeLengthPayload);

// Where two images first differ, "byte 17: 0a, expected 0b"; empty when
// they are the same (a longer one differs at the shorter one's end).
QString FirstDifference(const QByteArray &got, const QByteArray &expected);
inline QString FirstDifference(const uint8_t *got, const uint8_t *expected, int size) {
    return FirstDifference(QByteArray::fromRawData(reinterpret_cast<const char *>(got), size),
                           QByteArray::fromRawData(reinterpret_cast<const char *>(expected), size));
}

inline const uint8_t *Data(const QByteArray &bytes) { return reinterpret_cast<const uint8_t *>(bytes.constData()); }

} // namespace testbytes
