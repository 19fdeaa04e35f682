#pragma once
// The firmware file of the network devices: "KWZ-ORN;", a four-digit format
// version, then either one region behind a 96-byte header (versions 202 to
// 299, the numbers as hexadecimal text) or up to eight segments behind a
// 128-byte header (300 and above, big-endian numbers), each format with its
// own 32-bit sum over the whole file.
//
// What the file says is checked before it is believed: the header and the
// device fields must lie inside the file, no region or segment may run past
// the end of the 32-bit address space (its packets would wrap to the bottom
// of the device's memory), and a segmented file must hold every byte its
// segments name.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace firmware {

// One program packet's share of the file: its target address and the file
// bytes it carries (the rest of its 512 bytes is 0xFF).
struct LanPacket {
    uint32_t address = 0;
    qint64 fileOffset = 0;
    int bytes = 0;
};

struct LanSegment {
    uint32_t length = 0;
    uint32_t address = 0;
};

class LanFirmwareFile {
public:
    // The device type of a file that has not passed its check.
    static constexpr uint8_t kNoDevice = 254;
    static constexpr int kMaxSegments = 8;
    static constexpr int kPacketData = 512;
    static constexpr int kFirstSegmentedVersion = 300;

    // "" when `fileName` is a valid file; then every field below is the
    // file's. On a refusal the device type is kNoDevice.
    QString CheckLanFirmwareFile(const QString &fileName);

    bool segmented() const { return formatVersion >= kFirstSegmentedVersion; }
    int headerSize() const { return segmented() ? 128 : 96; }
    // The last address the image occupies, as ENDAPP names it: the region's
    // end, or the highest end of the segments that are sent, minus 1.
    uint32_t lastAddress() const;
    // The segments that are sent: up to the first of length 0.
    int usedSegments() const;
    // Every packet in the order it is sent.
    std::vector<LanPacket> packets() const;

    uint8_t deviceType = kNoDevice;
    uint8_t hardwareVariant = 0;
    uint16_t firmwareVersion = 0;
    // Both 9 in a file for hardware variant 11.
    std::array<uint8_t, 2> checkBytes{};
    int formatVersion = 0;
    // Below version 300.
    uint32_t start = 0;
    uint32_t length = 0;
    // From version 300 (entries past the count are 0).
    int segmentCount = 0;
    std::array<LanSegment, kMaxSegments> segments{};
};

} // namespace firmware
