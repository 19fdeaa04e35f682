#include "support/bytes.h"

namespace testbytes {

QByteArray Hex(const char *text) { return QByteArray::fromHex(text); }

QByteArray ToHex(const QByteArray &bytes) { return bytes.toHex(' '); }

QByteArray WithChecksum(QByteArray codeLengthPayload) {
    unsigned sum = 0;
    for (char c : codeLengthPayload)
        sum += uint8_t(c);
    codeLengthPayload.append(char(uint8_t(0x100 - (sum & 0xFF))));
    return codeLengthPayload;
}

QByteArray Telegram(int code, const QByteArray &payload) {
    QByteArray t;
    t.append(char(code)).append(char(payload.size())).append(payload);
    return WithChecksum(t);
}

} // namespace testbytes
