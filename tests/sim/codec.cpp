/*
 * Builds telegrams and cuts a byte stream back into them. One sum routine serves both building and
 * checking, since a telegram that already sums to zero needs 0 to complete it. The Deframer goes
 * by start code and length byte alone, so a telegram with a bad checksum still comes out whole,
 * and sumIsZero is a separate step.
 */
#include "sim/codec.h"

namespace sim {

bool isStartCode(uint8_t b) {
    if (b >= 250)
        return true;
    return b >= 10 && b <= 38;
}

uint8_t zeroSumByte(const QByteArray &bytes) {
    uint8_t sum = 0;
    for (char c : bytes)
        sum = uint8_t(sum + uint8_t(c));
    return uint8_t(0u - sum);
}

bool sumIsZero(const QByteArray &telegram) { return !telegram.isEmpty() && zeroSumByte(telegram) == 0; }

QByteArray encode(uint8_t code, const QByteArray &payload) {
    const QByteArray body = payload.left(255);
    QByteArray t;
    t.reserve(body.size() + 3);
    t.append(char(code));
    t.append(char(uint8_t(body.size())));
    t.append(body);
    t.append(char(zeroSumByte(t)));
    return t;
}

QByteArray command(uint8_t cmd) { return encode(10, QByteArray(1, char(cmd))); }

QByteArray withBadChecksum(QByteArray telegram) {
    if (!telegram.isEmpty())
        telegram[telegram.size() - 1] = char(uint8_t(telegram.back()) + 1);
    return telegram;
}

QList<QByteArray> Deframer::push(const QByteArray &bytes) {
    m_pending.append(bytes);
    QList<QByteArray> out;
    qsizetype at = 0;
    for (;;) {
        while (at < m_pending.size() && !isStartCode(uint8_t(m_pending[at])))
            ++at;
        const qsizetype left = m_pending.size() - at;
        if (left < 2)
            break;
        // Code, length and checksum surround the payload: a length byte of 0 makes 3 bytes, 255
        // makes 258.
        const qsizetype whole = qsizetype(uint8_t(m_pending[at + 1])) + 3;
        if (left < whole)
            break;
        out.append(m_pending.mid(at, whole));
        at += whole;
    }
    m_pending.remove(0, at);
    return out;
}

} // namespace sim
