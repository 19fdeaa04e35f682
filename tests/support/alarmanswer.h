#pragma once
// The interface device's answer to [11]: 0A n 0B, the SMS alarm record and
// the checksum, the record built byte by byte here (its SIM PIN at record
// bytes 77..80, so at telegram bytes 80..83) so that a PIN offset wrong in
// the program does not pass. Qt Core only.
#include "support/bytes.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace alarmanswer {

// A record of 168 bytes: phone number, plant name, own number, modem type,
// the PIN and a routine message every 7 days.
inline QByteArray Record(const QByteArray &pin) {
    QByteArray record(168, '\0');
    record.replace(16, 11, "01701234567");
    record.replace(36, 7, "Keller3");
    record.replace(56, 11, "08912345678");
    record[76] = 2;
    record.replace(77, 4, pin);
    record[81] = 7;
    return record;
}

// The answer with the record's first `recordBytes`.
inline QByteArray Answer(const QByteArray &pin, int recordBytes = 168) {
    return testbytes::Telegram(0x0A, QByteArray(1, 0x0B) + Record(pin).left(recordBytes));
}

// The bytes of a monitor line after its times: code, length and payload in
// hex, at most 132 of them, telegram bytes 80..83 as "**" when `pinHidden`.
inline QString LineBytes(const QByteArray &telegram, bool pinHidden) {
    QString out;
    const int shown = std::min<int>(int(telegram.size()) - 1, 132);
    for (int i = 0; i < shown; ++i)
        out += pinHidden && i >= 80 && i < 84 ? QStringLiteral("** ")
                                 : QStringLiteral("%1 ").arg(uint8_t(telegram.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

} // namespace alarmanswer
