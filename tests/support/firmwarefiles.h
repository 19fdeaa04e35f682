#pragma once
// Firmware files written the way the devices' tools write them, with the
// record checksums computed here (never by the program's loader): Intel HEX
// records and files, and images behind the "KWZ-ORN;" header. Qt Core only.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace testfirmware {

// ":" count, address, type, data, checksum in upper case, no line end.
QByteArray HexRecord(int type, uint16_t address, const QByteArray &data);
// `image` placed at `start` as data records of `perRecord` bytes, with an
// extended linear address record before each 64 KiB, and the end record;
// lines end in CR LF.
QByteArray HexFile(uint32_t start, const QByteArray &image, int perRecord = 32);
// The 96-byte header (mark, start at 13, length at 22 as "%X" text) and
// the image behind it.
QByteArray HeadedFile(uint32_t start, const QByteArray &image, uint32_t length);
inline QByteArray HeadedFile(uint32_t start, const QByteArray &image) {
    return HeadedFile(start, image, uint32_t(image.size()));
}
// Writes `content` as the file "fw.hex" in `dir` (replacing it); its path.
QString WriteFile(const QString &dir, const QByteArray &content);
// Bytes that tell every offset apart.
QByteArray Pattern(int size, uint8_t seed);

} // namespace testfirmware
