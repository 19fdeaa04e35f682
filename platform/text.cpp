/*
 * Converts between QString and Windows-1252 bytes, one byte per UTF-16 unit, with kHigh as the one
 * table for both directions; every byte survives FromBytes followed by ToBytes.
 */
#include "platform/text.h"

namespace platform {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, which map
// to the C1 control of the same value as Windows does.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char toByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // U+20AC is entry 0 and gives 0x80; U+0081 has no entry of its own but meets the 0 at index 1
    // and gives 0x81.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c || (kHigh[i] == 0 && c == char16_t(0x80 + i)))
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

// A character beyond U+FFFF is two UTF-16 units and so becomes two question marks.
QByteArray ToBytes(const QString &text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = toByte(text.at(i).unicode());
    return out;
}

QString FromBytes(const char *data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        auto b = uchar(data[i]);
        char16_t c = b;
        // Unassigned bytes keep c = b, the control character that toByte maps back.
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            c = kHigh[b - 0x80];
        out[i] = QChar(c);
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace platform
