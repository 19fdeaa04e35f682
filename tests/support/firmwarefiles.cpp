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
    bytes.append(char(uint8_t(0x100 - sum)));
    return ":" + bytes.toHex().toUpper();
}

QByteArray HexFile(uint32_t start, const QByteArray &image, int perRecord) {
    QByteArray out;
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

QString WriteFile(const QString &dir, const QByteArray &content) {
    const QString path = QDir(dir).filePath(QStringLiteral("fw.hex"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return path;
}

QByteArray Pattern(int size, uint8_t seed) {
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char(uint8_t(i * 7 + (i >> 8) * 13 + (i >> 16) + seed));
    return out;
}

} // namespace testfirmware
