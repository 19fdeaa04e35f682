#pragma once
// The telegram of every link: code, payload length n, n payload bytes and a
// checksum that makes all n + 3 bytes sum to 0 modulo 256. Over UDP a
// datagram to the device carries four password bytes in front of one
// telegram; a datagram from the device carries a big-endian millisecond time
// stamp in front of one or more telegrams.
#include <QByteArray>
#include <cstdint>

namespace telegram {

constexpr int kMaxPayload = 255;
constexpr int kMaxLength = kMaxPayload + 3;
constexpr int kUdpPrefix = 4;

// Codes that can begin a telegram: 10..38 and 250..255.
constexpr bool IsStart(uint8_t b) { return (b >= 10 && b <= 38) || b >= 250; }

uint8_t Checksum(uint8_t code, const uint8_t *data, int len);
// True when all `length` bytes sum to 0 modulo 256.
bool SumIsZero(const uint8_t *bytes, int length);

// Writes the telegram (len + 3 bytes) to `out`, which holds kMaxLength bytes;
// len is taken modulo 256. Returns the telegram's length.
int Build(uint8_t code, const uint8_t *data, int len, uint8_t *out);

// The four prefix bytes of a datagram to the device: the first four
// characters of the UDP password, zero-filled.
void UdpPrefix(const QByteArray &passwordBytes, uint8_t out[kUdpPrefix]);

uint32_t ReadBigEndian32(const uint8_t *p);

} // namespace telegram

inline bool IsTelegramStart(uint8_t b) { return telegram::IsStart(b); }
