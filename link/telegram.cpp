#include "link/telegram.h"

#include <cstring>

namespace telegram {

uint8_t Checksum(uint8_t code, const uint8_t *data, int len) {
    unsigned sum = code + uint8_t(len);
    for (int i = 0; i < len; ++i)
        sum += data[i];
    return uint8_t((256 - sum % 256) % 256);
}

bool SumIsZero(const uint8_t *bytes, int length) {
    unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum += bytes[i];
    return (sum & 0xFF) == 0;
}

int Build(uint8_t code, const uint8_t *data, int len, uint8_t *out) {
    const int n = len & 0xFF;
    out[0] = code;
    out[1] = uint8_t(n);
    if (n > 0)
        std::memcpy(out + 2, data, size_t(n));
    out[n + 2] = Checksum(code, data, n);
    return n + 3;
}

void UdpPrefix(const QByteArray &passwordBytes, uint8_t out[kUdpPrefix]) {
    for (int i = 0; i < kUdpPrefix; ++i)
        out[i] = i < passwordBytes.size() ? uint8_t(passwordBytes[i]) : 0;
}

uint32_t ReadBigEndian32(const uint8_t *p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

} // namespace telegram
