/*
 * Builds firmware images for tests in three forms: Intel HEX text, a 96-byte text header before
 * the image, and a 128-byte header with a binary segment table. The two Lan builders lay out
 * header and data first, then overwrite the device fields, and sum last, since the sum covers
 * those fields too. LanResummed() can be called again after a test has altered a file.
 */
#include "support/firmwarefiles.h"

#include <QDir>
#include <QFile>

namespace testfirmware {

QByteArray HexRecord(int type, uint16_t address, const QByteArray &data) {
    QByteArray bytes;
    bytes.append(char(data.size())).append(char(address >> 8)).append(char(address)).append(char(type));
    bytes.append(data);
    uint8_t sum = 0;
    for (const char c : bytes)
        sum = uint8_t(sum + uint8_t(c));
    // With no data, address 0 and type 1 the sum is 1, so the record is :00000001FF.
    bytes.append(char(uint8_t(0x100 - sum)));
    return ":" + bytes.toHex().toUpper();
}

QByteArray HexFile(uint32_t start, const QByteArray &image, int perRecord) {
    QByteArray out;
    // No 16-bit upper half equals this, so the first data record always gets an address record
    // before it. perRecord must be 1 to 255: the count is one byte, and 0 would never advance.
    uint32_t upper = 0xFFFFFFFF;
    for (int at = 0; at < image.size(); at += perRecord) {
        const uint32_t a = start + uint32_t(at);
        if (a >> 16 != upper) {
            upper = a >> 16;
            out += HexRecord(4, 0, QByteArray().append(char(upper >> 8)).append(char(upper))) + "\r\n";
        }
        // A record never crosses a 64 KiB boundary.
        const int room = int(0x10000 - (a & 0xFFFF));
        out += HexRecord(0, uint16_t(a), image.mid(at, qMin(perRecord, room))) + "\r\n";
        // Makes the loop's step equal the bytes written. From FFF8 hex with 16 per record, room is
        // 8: `at` goes to -8, then to 8, and the next record starts at 10000 hex.
        if (room < perRecord)
            at -= perRecord - room;
    }
    out += HexRecord(1, 0, {}) + "\r\n";
    return out;
}

QByteArray HeadedFile(uint32_t start, const QByteArray &image, uint32_t length) {
    QByteArray header(96, ' ');
    header.replace(0, 8, "KWZ-ORN;");
    const QByteArray s = QByteArray::number(start, 16).toUpper();
    const QByteArray l = QByteArray::number(length, 16).toUpper();
    header.replace(13, s.size(), s);
    header.replace(22, l.size(), l);
    return header + image;
}

namespace {

void putBigEndian(QByteArray &b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(uint8_t(v >> (24 - 8 * i)));
}

// The device fields at `at`, the two check bytes at `checksAt`.
void putFields(QByteArray &file, int at, int checksAt, const LanFields &f) {
    // A short image is padded with zeros up to the check bytes; the length already in the header
    // stays as it was.
    if (file.size() < checksAt + 2)
        file.append(QByteArray(checksAt + 2 - int(file.size()), '\0'));
    file[at] = char(f.hardwareVariant);
    file[at + 1] = char(f.deviceType);
    file[at + 2] = char(uint8_t(f.firmwareVersion));
    file[at + 3] = char(uint8_t(f.firmwareVersion >> 8));
    file[checksAt] = char(f.check[0]);
    file[checksAt + 1] = char(f.check[1]);
}

QByteArray versionText(int version) { return QByteArray::number(version).rightJustified(4, '0'); }

} // namespace

QByteArray LanOldFile(uint32_t start, const QByteArray &image, const LanFields &fields, int version) {
    return LanOldFile(start, image, uint32_t(image.size()), fields, version);
}

QByteArray LanOldFile(uint32_t start, const QByteArray &image, uint32_t length, const LanFields &fields, int version) {
    QByteArray file(96, ' ');
    file.replace(0, 8, "KWZ-ORN;");
    file.replace(8, 4, versionText(version));
    file[12] = ';';
    file.replace(13, 8, QByteArray::number(start, 16).toUpper().rightJustified(8, '0'));
    file.replace(22, 8, QByteArray::number(length, 16).toUpper().rightJustified(8, '0'));
    file[58] = ';';
    file += image;
    putFields(file, 160, 174, fields);
    return LanResummed(file);
}

QByteArray LanNewFile(const QList<LanSegmentBytes> &segments, const LanFields &fields, int version) {
    QByteArray file(128, '\0');
    file.replace(0, 8, "KWZ-ORN;");
    file.replace(8, 4, versionText(version));
    file[12] = ';';
    file[42] = char(segments.size());
    // Each entry is a big-endian length, then the start address. Ten entries end at byte 122; an
    // eleventh would run past the 128-byte header.
    for (int i = 0; i < segments.size(); ++i) {
        putBigEndian(file, 43 + 8 * i, uint32_t(segments.at(i).second.size()));
        putBigEndian(file, 47 + 8 * i, segments.at(i).first);
    }
    for (const LanSegmentBytes &s : segments)
        file += s.second;
    putFields(file, 192, 205, fields);
    return LanResummed(file);
}

QByteArray LanResummed(QByteArray file) {
    // The version text alone picks the layout: "0300" and up takes four binary bytes at 38, lower
    // ones eight hex digits at 50. The sum's own field counts as zero, so an old sum does not
    // affect the new one.
    const bool segmented = file.mid(8, 4).toInt() >= 300;
    uint32_t sum = 0;
    for (int i = 0; i < file.size(); ++i) {
        uint8_t b = uint8_t(file[i]);
        if (i == 12)
            b = ';';
        else if (segmented && i >= 38 && i < 42)
            b = 0;
        else if (!segmented && i >= 50 && i < 58)
            b = 0;
        else if (!segmented && i == 58)
            b = ';';
        sum += b;
    }
    if (segmented)
        putBigEndian(file, 38, sum);
    else
        file.replace(50, 8, QByteArray::number(sum, 16).toUpper().rightJustified(8, '0'));
    return file;
}

QString WriteFile(const QString &dir, const QByteArray &content) {
    const QString path = QDir(dir).filePath(QStringLiteral("fw.hex"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return path;
}

QByteArray Pattern(int size, uint8_t seed) {
    QByteArray out(size, '\0');
    // The higher terms keep 256-byte pages from repeating: byte 0 is the seed, byte 256 the seed
    // plus 13, byte 65536 the seed plus 1.
    for (int i = 0; i < size; ++i)
        out[i] = char(uint8_t(i * 7 + (i >> 8) * 13 + (i >> 16) + seed));
    return out;
}

} // namespace testfirmware
