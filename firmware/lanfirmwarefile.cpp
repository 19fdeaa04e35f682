#include "firmware/lanfirmwarefile.h"

#include "link/catalogue.h"
#include "link/telegram.h"
#include "platform/text.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace firmware {

namespace {

constexpr char kMark[] = "KWZ-ORN;";
constexpr int kMarkSize = 8;
constexpr int kVersionAt = 8;
constexpr int kVersionDigits = 4;
constexpr int kFirstVersion = 202;
constexpr int kPieceSize = 512;
// Counted as ';' by both sums, whatever it holds.
constexpr int kSeparatorAt = 12;

// Version 202 to 299.
constexpr int kStartAt = 13;
constexpr int kLengthAt = 22;
constexpr int kChecksumTextAt = 50;
constexpr int kChecksumTextSize = 9; // eight digits and ';'
constexpr int kOldDeviceAt = 160;
constexpr int kOldCheckBytesAt = 174;
// Version 300 and above.
constexpr int kChecksumAt = 38;
constexpr int kSegmentCountAt = 42;
constexpr int kSegmentTableAt = 43;
constexpr int kNewDeviceAt = 192;
constexpr int kNewCheckBytesAt = 205;

// The bytes each format reads of its first piece: the file must hold them.
constexpr int kOldHeadBytes = kOldCheckBytesAt + 2;
constexpr int kNewHeadBytes = kNewCheckBytesAt + 2;

constexpr uint64_t kAddressSpace = uint64_t(1) << 32;

// How byte `at` of the file counts in its format's sum.
uint8_t counted(int at, uint8_t byte, bool segmented) {
    if (at == kSeparatorAt)
        return ';';
    if (segmented)
        return at >= kChecksumAt && at < kChecksumAt + 4 ? 0 : byte;
    if (at >= kChecksumTextAt && at < kChecksumTextAt + 8)
        return 0;
    return at == kChecksumTextAt + 8 ? ';' : byte;
}

// A header number as "%08X" reads it: blanks skipped, then up to eight
// hexadecimal digits. None at all is no number.
bool hexField(const QByteArray &piece, int at, uint32_t &value) {
    int i = at;
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\t'))
        ++i;
    uint32_t v = 0;
    int digits = 0;
    for (; i < piece.size() && digits < 8 && platform::HexDigit(piece[i]) >= 0; ++i, ++digits)
        v = v * 16 + uint32_t(platform::HexDigit(piece[i]));
    value = v;
    return digits > 0;
}

bool decimalVersion(const QByteArray &piece, int &version) {
    version = 0;
    for (int i = kVersionAt; i < kVersionAt + kVersionDigits; ++i) {
        if (piece[i] < '0' || piece[i] > '9')
            return false;
        version = version * 10 + (piece[i] - '0');
    }
    return true;
}

const uint8_t *at(const QByteArray &piece, int offset) {
    return reinterpret_cast<const uint8_t *>(piece.constData()) + offset;
}

} // namespace

int LanFirmwareFile::usedSegments() const {
    int n = 0;
    while (n < segmentCount && n < kMaxSegments && segments[size_t(n)].length != 0)
        ++n;
    return n;
}

uint32_t LanFirmwareFile::lastAddress() const {
    if (!segmented())
        return start + length - 1;
    uint64_t end = 0;
    for (int i = 0; i < usedSegments(); ++i)
        end = std::max(end, uint64_t(segments[size_t(i)].address) + segments[size_t(i)].length);
    return uint32_t(end - 1);
}

std::vector<LanPacket> LanFirmwareFile::packets() const {
    std::vector<LanPacket> out;
    if (!segmented()) {
        const uint64_t end = uint64_t(start) + length;
        for (uint64_t a = start; a < end; a += kPacketData)
            out.push_back({uint32_t(a), headerSize() + qint64(a - start), kPacketData});
        return out;
    }
    qint64 offset = headerSize();
    for (int i = 0; i < usedSegments(); ++i) {
        uint32_t address = segments[size_t(i)].address;
        uint32_t remaining = segments[size_t(i)].length;
        while (remaining > 0) {
            const int n = int(std::min<uint32_t>(remaining, kPacketData));
            out.push_back({address, offset, n});
            address += uint32_t(n);
            offset += n;
            remaining -= uint32_t(n);
        }
    }
    return out;
}

QString LanFirmwareFile::CheckLanFirmwareFile(const QString &fileName) {
    *this = LanFirmwareFile();
    if (fileName.isEmpty())
        return LoadText("_SKeineDateiAngegeben");
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return LoadText("_SFehlerBeimOffnen");

    LanFirmwareFile file;
    uint32_t sum = 0;
    qint64 total = 0;
    QByteArray oldChecksumText;
    uint32_t newChecksum = 0;
    for (;;) {
        const QByteArray piece = f.read(kPieceSize);
        if (piece.isEmpty())
            break;
        if (total == 0) {
            if (piece.size() < kSeparatorAt + 1 || std::memcmp(piece.constData(), kMark, kMarkSize) != 0)
                return LoadText("_SFalschesFormat");
            if (!decimalVersion(piece, file.formatVersion) || file.formatVersion < kFirstVersion)
                return LoadText("_SUngultigeVersion");
            if (piece.size() < (file.segmented() ? kNewHeadBytes : kOldHeadBytes))
                return LoadText("_SFalschesFormat");
            if (file.segmented()) {
                file.segmentCount = uint8_t(piece[kSegmentCountAt]);
                if (file.segmentCount > kMaxSegments)
                    return LoadText("_SFalschesFormat");
                for (int i = 0; i < file.segmentCount; ++i) {
                    LanSegment &s = file.segments[size_t(i)];
                    s.length = telegram::ReadBigEndian32(at(piece, kSegmentTableAt + 8 * i));
                    s.address = telegram::ReadBigEndian32(at(piece, kSegmentTableAt + 8 * i + 4));
                }
                for (int i = 0; i < file.usedSegments(); ++i)
                    if (uint64_t(file.segments[size_t(i)].address) + file.segments[size_t(i)].length > kAddressSpace)
                        return LoadText("_SFalschesFormat");
                if (file.usedSegments() == 0)
                    return LoadText("_SFalschesFormat");
                newChecksum = telegram::ReadBigEndian32(at(piece, kChecksumAt));
            } else {
                if (!hexField(piece, kStartAt, file.start))
                    return LoadText("_SFalschesFormat");
                if ((file.start & 0xFFFF) != 0)
                    return LoadText("_SUngultigeStartadresse");
                if (!hexField(piece, kLengthAt, file.length) || file.length == 0 ||
                    uint64_t(file.start) + file.length > kAddressSpace)
                    return LoadText("_SFalschesFormat");
                oldChecksumText = piece.mid(kChecksumTextAt, kChecksumTextSize);
            }
            const int device = file.segmented() ? kNewDeviceAt : kOldDeviceAt;
            const int checks = file.segmented() ? kNewCheckBytesAt : kOldCheckBytesAt;
            file.hardwareVariant = uint8_t(piece[device]);
            file.deviceType = uint8_t(piece[device + 1]);
            file.firmwareVersion = uint16_t(uint8_t(piece[device + 2]) | uint8_t(piece[device + 3]) << 8);
            file.checkBytes = {uint8_t(piece[checks]), uint8_t(piece[checks + 1])};
        }
        for (int i = 0; i < piece.size(); ++i)
            sum += counted(int(total) + i, uint8_t(piece[i]), file.segmented());
        total += piece.size();
    }
    if (total == 0)
        return LoadText("_SFalschesFormat");

    if (file.segmented()) {
        qint64 needed = file.headerSize();
        for (int i = 0; i < file.usedSegments(); ++i)
            needed += file.segments[size_t(i)].length;
        if (total < needed)
            return LoadText("_SFalschesFormat");
        if (sum != newChecksum)
            return LoadText("_SUngultigeChecksumme");
    } else if (oldChecksumText != QByteArray::number(sum, 16).toUpper().rightJustified(8, '0') + ';') {
        return LoadText("_SUngultigeChecksumme");
    }
    *this = file;
    return QString();
}

} // namespace firmware
