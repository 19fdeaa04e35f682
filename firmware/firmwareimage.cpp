#include "firmware/firmwareimage.h"

#include "link/catalogue.h"
#include "link/devicecodes.h"
#include "platform/messages.h"
#include "platform/text.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace firmware {

namespace {

void refuse(const QString &text) { platform::MessageBox(text, LoadText("_SFehler")); }

void formatError() { refuse(LoadText("_SFehlerImAufbauDes")); }

// The devices whose files may carry the header: their first bytes are read
// as one before anything else.
bool mayBeHeaded(int code) { return code == 11 || code == 36 || code == 255 || IsModuleRev2(code); }

// The identification bytes behind the header, and the refusal of a headed
// file that lacks them.
struct HeadedIdentity {
    int deviceCode;
    int fileOffset;
    const char *bytes;
    catalogue::Name refusal;
};
const HeadedIdentity kHeadedIdentities[] = {
    {36, 160, "\x0B\x09", "_SHEXFilePasstNichtZu"},
    {255, 160, "\x0E\x09", "_SHexfilePasstNichtZum"},
    {251, 96, "\x06\x09", "_SHexfilePasstNichtZum1"},
    {252, 96, "\x06\x09", "_SHexfilePasstNichtZum1"},
    {253, 96, "\x06\x09", "_SHexfilePasstNichtZum1"},
    {254, 96, "\x06\x09", "_SHexfilePasstNichtZum1"},
    {11, 160, "31KS", "_SHexfilePasstNichtZum2"},
};

const HeadedIdentity *headedIdentity(int code) {
    for (const HeadedIdentity &id : kHeadedIdentities)
        if (id.deviceCode == code)
            return &id;
    return nullptr;
}

// A header number as the C conversion "%X" reads it: leading blanks, an
// optional "0x", digits up to the first other character. Unlike that
// conversion, no digit at all and a value beyond 32 bits are refusals.
bool headerNumber(const QByteArray &header, int at, uint32_t &value) {
    int i = at;
    while (i < header.size() && std::strchr(" \t\r\n\v\f", header[i]) && header[i] != '\0')
        ++i;
    if (i + 1 < header.size() && header[i] == '0' && (header[i + 1] == 'x' || header[i + 1] == 'X') &&
        i + 2 < header.size() && platform::HexDigit(header[i + 2]) >= 0)
        i += 2;
    uint64_t v = 0;
    int digits = 0;
    for (; i < header.size() && platform::HexDigit(header[i]) >= 0; ++i, ++digits) {
        v = v * 16 + uint64_t(platform::HexDigit(header[i]));
        if (v > 0xFFFFFFFFu)
            return false;
    }
    value = uint32_t(v);
    return digits > 0;
}

bool loadHeaded(FirmwareImage &image, QFile &file, const QByteArray &head) {
    if (const HeadedIdentity *id = headedIdentity(image.deviceCode)) {
        const int size = int(std::strlen(id->bytes));
        if (head.mid(id->fileOffset, size) != QByteArray(id->bytes, size)) {
            refuse(LoadText(id->refusal));
            return false;
        }
    }
    const QByteArray header = head.left(kHeaderSize);
    uint32_t start = 0;
    uint32_t length = 0;
    // The image part goes into the image only: a start and length that
    // reach past it (or wrap) would write behind the buffer.
    if (!headerNumber(header, 13, start) || !headerNumber(header, 22, length) || length == 0 ||
        uint64_t(start) + length > kImageSize) {
        formatError();
        return false;
    }
    if (!file.seek(kHeaderSize)) {
        formatError();
        return false;
    }
    const qint64 got = file.read(reinterpret_cast<char *>(image.bytes.data() + start), length);
    if (got != qint64(length)) {
        formatError();
        return false;
    }
    image.start = start;
    image.end = start + length;
    return true;
}

// One record line, its line end removed: ':' and an even number of hex
// digits, exactly as many as its count announces, summing to zero.
struct Record {
    uint8_t count = 0;
    uint16_t address = 0;
    uint8_t type = 0;
    const char *data = nullptr; // the data digits
};

bool parseRecord(const QByteArray &line, Record &r) {
    if (line.isEmpty() || line[0] != ':')
        return false;
    const int digits = int(line.size()) - 1;
    if (digits < 10 || digits % 2 != 0)
        return false;
    for (int i = 1; i < line.size(); ++i)
        if (platform::HexDigit(line[i]) < 0)
            return false;
    const char *p = line.constData() + 1;
    r.count = HexByte(p);
    if (digits != 10 + 2 * r.count)
        return false;
    uint8_t sum = 0;
    for (int i = 0; i < digits / 2; ++i)
        sum = uint8_t(sum + HexByte(p + 2 * i));
    if (sum != 0)
        return false;
    r.address = uint16_t(HexByte(p + 2) << 8 | HexByte(p + 4));
    r.type = HexByte(p + 6);
    r.data = p + 8;
    return true;
}

bool loadHex(FirmwareImage &image, QFile &file) {
    // Lines of any length are read whole; the record's own count decides
    // how long it must be.
    const QByteArray content = file.readAll();
    uint32_t base = 0;
    uint32_t start = 0xFFFFFFFF;
    uint32_t last = 0;
    bool loaded = false;
    bool ended = false;
    qsizetype from = 0;
    while (from < content.size()) {
        qsizetype to = content.indexOf('\n', from);
        if (to < 0)
            to = content.size();
        QByteArray line = content.mid(from, to - from);
        from = to + 1;
        while (!line.isEmpty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.chop(1);
        Record r;
        if (!parseRecord(line, r)) {
            formatError();
            return false;
        }
        if (r.type == 1) {
            ended = true;
            break;
        }
        switch (r.type) {
        case 0: {
            const uint32_t a = base + r.address;
            // An empty record moves neither start nor end.
            if (a >= kImageSize || r.count == 0)
                break;
            for (int i = 0; i < r.count; ++i)
                image.bytes[a + uint32_t(i)] = HexByte(r.data + 2 * i);
            start = std::min(start, a);
            last = loaded ? std::max(last, a + r.count - 1) : a + r.count - 1;
            loaded = true;
            break;
        }
        case 2:
        case 4:
            if (r.count != 2) {
                formatError();
                return false;
            }
            base = r.type == 2 ? uint32_t(HexByte(r.data)) << 12 | uint32_t(HexByte(r.data + 2)) << 4
                               : (uint32_t(HexByte(r.data)) << 8 | HexByte(r.data + 2)) << 16;
            break;
        case 3:
            break;
        default:
            formatError();
            return false;
        }
    }
    // A file cut short loses its end record: taken as damaged, not as complete.
    if (!ended || !loaded) {
        formatError();
        return false;
    }
    image.start = start;
    image.end = last + 1;
    return true;
}

} // namespace

bool FirmwareImage::holds(uint32_t address, const char *text) const {
    const size_t n = std::strlen(text);
    if (address + n > bytes.size())
        return false;
    return std::memcmp(bytes.data() + address, text, n) == 0;
}

uint8_t HexByte(const char *text) {
    const int hi = platform::HexDigit(text[0]);
    if (hi < 0)
        return 0;
    const int lo = platform::HexDigit(text[1]);
    if (lo < 0)
        return 0;
    return uint8_t(hi << 4 | lo);
}

bool LoadFirmwareFile(FirmwareImage &image, const QString &fileName) {
    image.start = 0xFFFFFFFF;
    image.end = 0;
    // The whole buffer, spare bytes too: nothing of an earlier file may
    // travel with this one in the rounded last block.
    image.bytes.fill(0xFF);

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(LoadText("_SHEXFileKonnteNicht"));
        return false;
    }
    const int code = image.deviceCode;
    if (mayBeHeaded(code)) {
        const QByteArray head = file.read(kMinimumHeadedSize);
        if (head.size() < kMinimumHeadedSize) {
            formatError();
            return false;
        }
        if (head.startsWith(kHeaderMark))
            return loadHeaded(image, file, head);
        if (IsModuleRev2(code)) {
            refuse(LoadText("_SHexfilePasstNichtZum1"));
            return false;
        }
        file.seek(0);
    }
    return loadHex(image, file);
}

int FileLength(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    file.close();
    std::printf("file length in bytes: %ld\n", long(size));
    std::fflush(stdout);
    return int(size);
}

// ---- device checks --------------------------------------------------------------

namespace {

enum class StartRule { Any, Is, IsNot };
enum class ByteRule { None, Equals, OneOf, AtMost, EqualsVariant };

// One row: the device codes and hardware variant it applies to (-1 any),
// what the start address must be, and what the bytes at `at` must hold.
struct CheckRow {
    int deviceLow;
    int deviceHigh;
    int variant;
    StartRule startRule;
    uint32_t startAddress;
    ByteRule byteRule;
    uint32_t at;
    const char *values; // Equals: the bytes; OneOf: the allowed values; AtMost: the limit
    CheckFailure failure;
};

const CheckRow kChecks[] = {
    {10, 10, -1, StartRule::Is, 0x4000, ByteRule::Equals, 0x4020, "\x55\x10", CheckFailure::ServiceLabels},
    {12, 12, 2, StartRule::Any, 0, ByteRule::OneOf, 0x2120, "\x02", CheckFailure::ComfortHardware},
    {12, 12, 16, StartRule::Any, 0, ByteRule::OneOf, 0x2120, "\x02\x10", CheckFailure::ComfortHardware},
    {13, 13, -1, StartRule::Any, 0, ByteRule::EqualsVariant, 0x2120, "", CheckFailure::CompactHardware},
    {11, 11, 1, StartRule::IsNot, 0x3000, ByteRule::AtMost, 0x4006, "\x01", CheckFailure::SolarHardware},
    {11, 11, 2, StartRule::IsNot, 0x3000, ByteRule::None, 0, "", CheckFailure::SolarHardware},
    {11, 11, 3, StartRule::Is, 0x3000, ByteRule::Equals, 0x3040, "31KS", CheckFailure::SolarHardware},
    {14, 14, -1, StartRule::Any, 0, ByteRule::Equals, 0x2120, "\x0B", CheckFailure::ModuleSoftware},
    {18, 19, -1, StartRule::Any, 0, ByteRule::Equals, 0x2120, "\x0B", CheckFailure::ModuleSoftware},
    {22, 22, -1, StartRule::Any, 0, ByteRule::Equals, 0x2120, "\x0B", CheckFailure::ModuleSoftware},
    {251, 254, -1, StartRule::Any, 0, ByteRule::Equals, 0x1800, "\x06\x09", CheckFailure::ModuleSoftware},
    {21, 21, -1, StartRule::Any, 0, ByteRule::Equals, 0x830, "\x09\x13", CheckFailure::ModuleSoftware},
    {38, 38, -1, StartRule::Any, 0, ByteRule::Equals, 0x830, "\x09\x14", CheckFailure::ModuleSoftware},
    {35, 35, -1, StartRule::Any, 0, ByteRule::Equals, 0x2044, "LXiL", CheckFailure::ModuleSoftware},
};

bool rowHolds(const CheckRow &row, const FirmwareImage &image, int variant) {
    if (row.startRule == StartRule::Is && image.start != row.startAddress)
        return false;
    if (row.startRule == StartRule::IsNot && image.start == row.startAddress)
        return false;
    const uint8_t b = image.at(row.at);
    switch (row.byteRule) {
    case ByteRule::None: return true;
    case ByteRule::Equals: return image.holds(row.at, row.values);
    case ByteRule::OneOf: return std::strchr(row.values, char(b)) != nullptr && b != 0;
    case ByteRule::AtMost: return b <= uint8_t(row.values[0]);
    case ByteRule::EqualsVariant: return b == variant;
    }
    return false;
}

} // namespace

CheckTime CheckTimeFor(int deviceCode) {
    return deviceCode == device::Solar || deviceCode == device::Comfort || deviceCode == device::Compact
               ? CheckTime::AfterStart
               : CheckTime::AfterLoad;
}

CheckFailure CheckImage(const FirmwareImage &image, int deviceCode, int variant) {
    for (const CheckRow &row : kChecks) {
        if (deviceCode < row.deviceLow || deviceCode > row.deviceHigh)
            continue;
        if (row.variant >= 0 && row.variant != variant)
            continue;
        return rowHolds(row, image, variant) ? CheckFailure::None : row.failure;
    }
    return CheckFailure::None;
}

QString CheckMessage(CheckFailure failure, const FirmwareImage &image) {
    const QString nl = QStringLiteral("\n");
    switch (failure) {
    case CheckFailure::None:
    case CheckFailure::ServiceLabels: return QString();
    case CheckFailure::ComfortHardware:
        return LoadText("_SDieAusgewahlteApplikationFur") + nl + LoadText("_SPasstNichtZurHardware") +
               QString::number(image.at(0x2120));
    case CheckFailure::CompactHardware:
        return LoadText("_SDieAusgewahlteApplikation") + nl + LoadText("_SPasstNichtZurHardwareversion");
    case CheckFailure::SolarHardware:
        return LoadText("_SDieAusgewahlteApplikation") + nl + LoadText("_SPasstNichtZurHardwareversion1");
    case CheckFailure::ModuleSoftware:
        return LoadText("_SDieGewahlteSoftware") + nl + LoadText("_SPasstNichtZumGerat");
    }
    return QString();
}

} // namespace firmware
