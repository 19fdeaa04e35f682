#pragma once
// Firmware files written the way the devices' tools write them, with the
// record checksums computed here (never by the program's loader): Intel HEX
// records and files, and images behind the "KWZ-ORN;" header. Qt Core only.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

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
// ---- the network devices' files ("KWZ-ORN;" with a format version)

// What such a file says it is for, written over the image's bytes at their
// offsets (160 in the old format, 192 in the new).
struct LanFields {
    uint8_t hardwareVariant = 11;
    uint8_t deviceType = 0x21;
    uint16_t firmwareVersion = 150;
    uint8_t check[2] = {9, 9};
};
// Format 202 to 299: start and length as upper-case hex text at 13 and 22,
// the sum as "%08X;" at 50, the image behind the 96-byte header.
QByteArray LanOldFile(uint32_t start, const QByteArray &image, const LanFields &fields = {}, int version = 202);
// The same with a length of its own.
QByteArray LanOldFile(uint32_t start, const QByteArray &image, uint32_t length, const LanFields &fields, int version);
// Format 300 and above: the segments' table and bytes (in order) behind the
// 128-byte header, the sum big-endian at 38.
using LanSegmentBytes = std::pair<uint32_t, QByteArray>; // address, bytes
QByteArray LanNewFile(const QList<LanSegmentBytes> &segments, const LanFields &fields = {}, int version = 300);
// `file` with its sum computed again (after a test changed a byte the sum
// covers).
QByteArray LanResummed(QByteArray file);

// Writes `content` as the file "fw.hex" in `dir` (replacing it); its path.
QString WriteFile(const QString &dir, const QByteArray &content);
// Bytes that tell every offset apart.
QByteArray Pattern(int size, uint8_t seed);

} // namespace testfirmware
