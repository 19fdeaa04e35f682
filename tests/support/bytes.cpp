/*
 * Converts test bytes to and from hex, builds checksummed telegrams and words the first mismatch
 * between two byte arrays.
 */
#include "support/bytes.h"

#include <algorithm>

namespace testbytes {

QByteArray Hex(const char *text) { return QByteArray::fromHex(text); }

QByteArray ToHex(const QByteArray &bytes) { return bytes.toHex(' '); }

QString FirstDifference(const QByteArray &got, const QByteArray &expected) {
    const auto hex = [](const QByteArray &b, qsizetype i) {
        return i < b.size() ? QStringLiteral("%1").arg(uint8_t(b[i]), 2, 16, QLatin1Char('0')) : QStringLiteral("none");
    };
    // Running to the longer size reports a missing tail: 0a against 0a 01 gives "byte 1: none,
    // expected 01".
    for (qsizetype i = 0; i < std::max(got.size(), expected.size()); ++i)
        if (i >= got.size() || i >= expected.size() || got[i] != expected[i])
            return QStringLiteral("byte %1: %2, expected %3").arg(i).arg(hex(got, i), hex(expected, i));
    return {};
}

QByteArray WithChecksum(QByteArray codeLengthPayload) {
    unsigned sum = 0;
    for (char c : codeLengthPayload)
        sum += uint8_t(c);
    // 0A 01 08 adds up to 13 hex, so ED is appended; a sum of 0 modulo 256 gives 100 hex, cut to
    // 00.
    codeLengthPayload.append(char(uint8_t(0x100 - (sum & 0xFF))));
    return codeLengthPayload;
}

QByteArray Telegram(int code, const QByteArray &payload) {
    QByteArray t;
    t.append(char(code)).append(char(payload.size())).append(payload);
    return WithChecksum(t);
}

} // namespace testbytes
