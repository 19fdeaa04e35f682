#pragma once
// The device's own view of the telegram format: code, length n, n payload
// bytes and a checksum that brings the sum of all bytes to zero modulo 256.
// Kept apart from the program's telegram code on purpose, so that a fault
// there is not repeated here and hidden by a matching fault.
#include <QByteArray>
#include <QList>
#include <cstdint>

namespace sim {

// The codes a device sees at the start of a telegram.
bool isStartCode(uint8_t b);

// The byte that completes `bytes` to a zero sum.
uint8_t zeroSumByte(const QByteArray &bytes);
bool sumIsZero(const QByteArray &telegram);

// One telegram; payloads longer than 255 bytes are cut to 255.
QByteArray encode(uint8_t code, const QByteArray &payload = {});
// An interface command: code 10 with the one command byte.
QByteArray command(uint8_t cmd);

// The same telegram with its checksum off by one.
QByteArray withBadChecksum(QByteArray telegram);

// Splits a byte stream into telegrams. Bytes that cannot begin one are
// skipped; a telegram not yet complete waits for the next push.
class Deframer {
public:
    QList<QByteArray> push(const QByteArray &bytes);
    void reset() { m_pending.clear(); }
    bool midTelegram() const { return !m_pending.isEmpty(); }

private:
    QByteArray m_pending;
};

} // namespace sim
