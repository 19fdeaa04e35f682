#pragma once
// Texts that become protocol or file bytes are one byte per character in the
// Windows-1252 code page, as the equipment and the stored files expect.
#include <QByteArray>
#include <QString>

namespace platform {

// Characters outside Windows-1252 become '?'.
QByteArray ToBytes(const QString &text);
QString FromBytes(const char *data, qsizetype size);
inline QString FromBytes(const QByteArray &bytes) { return FromBytes(bytes.constData(), bytes.size()); }

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigit(char c);

} // namespace platform
