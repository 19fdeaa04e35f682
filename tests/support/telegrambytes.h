#pragma once
// Telegram bytes for tests, built here on their own rather than by the
// program's encoder, so that a fault in it cannot hide in both.
#include <QByteArray>
#include <cstdint>

// Code, n, the payload and the checksum that makes all bytes sum to 0.
inline QByteArray TelegramOf(uint8_t code, const QByteArray &payload) {
    QByteArray t;
    t.append(char(code)).append(char(payload.size())).append(payload);
    int sum = 0;
    for (char c : t)
        sum += uint8_t(c);
    t.append(char(-sum & 0xFF));
    return t;
}
