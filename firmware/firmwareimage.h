#pragma once
// The firmware file loader: an Intel HEX file, or a binary image behind a
// 96-byte header that begins "KWZ-ORN;", read into one memory image of the
// target's address space, and the checks a download makes on that image
// before anything on the target is erased. Every refusal is shown through
// the message sink before the loader returns.
//
// Everything a file says is checked before it is believed: each record's
// length, digits and checksum (address records too), the header's start and
// length against the image. A file that fails is refused whole; the image
// may then hold part of it, and nothing is sent.
#include <QString>
#include <array>
#include <cstdint>

namespace firmware {

// The target's address space, then room behind it: the tail of a last HEX
// record that starts just below the end, the rounding of the end address to
// the next 256-byte boundary, and the last block of a download read from
// there (a block and a rounded header length past that boundary).
constexpr uint32_t kImageSize = 0x80000;
constexpr uint32_t kSpareSize = 0x200;

constexpr char kHeaderMark[] = "KWZ-ORN;";
constexpr int kHeaderSize = 96;
// A headed file (and every file of the devices that may get one) is at
// least this long: the header and the identification bytes behind it.
constexpr int kMinimumHeadedSize = 165;

struct FirmwareImage {
    std::array<uint8_t, kImageSize + kSpareSize> bytes{};
    uint32_t start = 0xFFFFFFFF; // lowest loaded address
    uint32_t end = 0;            // one past the highest loaded address
    int deviceCode = 0;

    uint8_t at(uint32_t address) const { return address < bytes.size() ? bytes[address] : 0xFF; }
    // The bytes at `address` are `text` (one byte per character).
    bool holds(uint32_t address, const char *text) const;
};

// The value of the two hexadecimal digits at text[0] and text[1]; 0 when
// either is not a hexadecimal digit. (The LAN protocol has a helper of this
// name that reads differently; this one is the firmware file's.)
uint8_t HexByte(const char *text);

// The second revision of the extension modules (device codes 251 to 254):
// headed files only, and a ready telegram with two bytes in front of "exit".
constexpr bool IsModuleRev2(int deviceCode) { return deviceCode >= 251 && deviceCode <= 254; }

// Fills `image` from `fileName` for `image.deviceCode`; false after the
// message box of the refusal.
bool LoadFirmwareFile(FirmwareImage &image, const QString &fileName);

// The file's size in bytes (-1 when it cannot be opened); also printed to
// standard output.
int FileLength(const QString &fileName);

// ---- checks on the loaded image -------------------------------------------------

// What a mismatch shows.
enum class CheckFailure {
    None,
    ServiceLabels, // the interface device: two progress lines, no box
    ComfortHardware, // the box names the code found at 0x2120
    CompactHardware,
    SolarHardware,
    ModuleSoftware,
};

// When the check can be made: the bus modules' and the interface device's
// right after the load, the controllers' once the start answer has told
// their hardware variant.
enum class CheckTime { AfterLoad, AfterStart };

CheckTime CheckTimeFor(int deviceCode);

// The device check of `deviceCode` with the hardware `variant` the target
// reported (0 where it reports none). Devices and variants the table does not
// name pass.
CheckFailure CheckImage(const FirmwareImage &image, int deviceCode, int variant);

// The message box text of a failure (empty for the interface device's labels).
QString CheckMessage(CheckFailure failure, const FirmwareImage &image);

} // namespace firmware
