#pragma once
// The bootloader download of controllers, the serial interface device and
// bus modules over the telegram link, without any window: one engine whose
// parameters (module address in front, block size, byte or eighth units,
// tries per block, bank rule, keep-alive, entry by "RST" or "QUIT") come from
// the device code. The download dialog shows its eight progress lines and
// hands it the telegrams it receives.
//
// Receive side: the three handlers run nested inside the engine's own waits.
// They only record what arrived (flags, the devices that answered version
// polling); every telegram of the entry ("RST", pause, "QUIT") is sent by the
// wait loop of the procedure, since a wait inside a dispatch would see no new
// telegram until it returned.
//
// What may never happen: success reported for a failed download, a bus
// master left paused without a word, a target erased for a file that failed
// its checks. So `DownloadResult` is 0 only once the new application was
// started with the link up until the end of the wait that follows (the
// start command has no answer: a line that is gone by then may never have
// carried it), the entry is armed only while the start wait runs, and every
// master paused is resumed on every way out or named in a message. A link
// that goes down ends every wait for an answer at once and is named in a
// message.
#include "firmware/firmwareimage.h"
#include "link/catalogue.h"
#include "link/devicecodes.h"
#include "link/interfacecommands.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ReceivedTelegram;
struct LinkSettings;
class TUDP;

namespace firmware {

// What the engine needs of its dialog and of the link.
class DownloadHost {
public:
    virtual ~DownloadHost() = default;
    virtual void SendTelegram(uint8_t code, const uint8_t *data, int len) = 0;
    virtual InterfaceCommands &Commands() = 0;
    // How long `bytes` take on the line (0 over UDP).
    virtual uint32_t LineTimeMs(int bytes) const = 0;
    // The link cannot carry a telegram now (the port closed under the run,
    // the modem line dropped, no UDP socket): no answer can come any more.
    virtual bool LinkDown() const = 0;
    // The link as the user knows it (the port, the modem), for the message.
    virtual QString LinkName() const = 0;
    virtual bool BusMonitorShown() const = 0;
    // Progress line 1 to 8.
    virtual void SetLabel(int line, const QString &text) = 0;
    virtual QString Label(int line) const = 0;
    // The network devices' update: the link form's UDP component (none
    // without a link form) and the link settings.
    virtual TUDP *Udp() = 0;
    virtual const LinkSettings &Settings() const = 0;
};

enum class Procedure { Controller, Module, LanDevice };

// One row of the device codes the dialog accepts.
struct DeviceRow {
    int code;
    catalogue::Name caption;
    int target; // telegram code of the target (module address); -1 none
    Procedure procedure;
};
const DeviceRow *DeviceRowFor(int code);

enum class BankRule {
    None,             // eighth-unit targets switch banks themselves
    Plain,            // bank 1 is [0xDE], later banks [0xDF, k]
    CompactException, // every bank as [0xDF, k]
};

// The parameters of one bootloader run.
struct BootloaderTarget {
    uint8_t moduleAddress = 0; // 0: the controller form, nothing in front
    int blockSize = 128;
    bool eighthUnits = false; // header and offsets counted in 8-byte units
    int tries = 1;
    BankRule bankRule = BankRule::Plain;
    bool keepAlive = true;
};
BootloaderTarget TargetFor(int deviceCode, int targetAddress, int solarVariant);

// The bootloader's command bytes (telegram code 0xFE both ways).
namespace boot {
constexpr uint8_t Code = code::Bootloader;
constexpr uint8_t Erase = 0xAB;
constexpr uint8_t EraseAnswer = 0xBA;
constexpr uint8_t Header = 0xBC;
constexpr uint8_t Block = 0xDD;
constexpr uint8_t Bank1 = 0xDE;
constexpr uint8_t Bank = 0xDF;
constexpr uint8_t Check = 0xEE;
constexpr uint8_t Write = 0xEF;
constexpr uint8_t WriteAnswer = 0xE1;
constexpr uint8_t StartApplication = 0x02;
constexpr uint8_t PauseMaster = 0xAC;
constexpr uint8_t ResumeMaster = 0xAD;
} // namespace boot

class DownloadEngine {
public:
    // Every wait the bootloaders prescribe, in program-clock milliseconds.
    static constexpr uint32_t kStartLimitMs = 30000;
    static constexpr uint32_t kEraseLimitMs = 30000;
    static constexpr uint32_t kHeaderLimitMs = 30000;
    static constexpr uint32_t kBlockLimitMs = 4000;
    static constexpr uint32_t kBankLimitMs = 1000;
    static constexpr uint32_t kCheckLimitMs = 3000;
    static constexpr uint32_t kWriteLimitMs = 6000;
    static constexpr uint32_t kAfterStartMs = 500;
    static constexpr uint32_t kAfterVariant4StartMs = 1000;
    static constexpr uint32_t kFailureShowMs = 2000;
    static constexpr uint32_t kEntryGapMs = 50;
    static constexpr uint32_t kKeepAliveMs = 60000;
    static constexpr uint32_t kRepauseGapMs = 100;
    static constexpr uint32_t kResumeGapMs = 500;
    // A master that never answers its resume is given up after this many
    // tries (or at "Abbruch"), so that the dialog can end.
    static constexpr int kResumeTries = 10;

    explicit DownloadEngine(DownloadHost &host);
    ~DownloadEngine();

    // ---- one download
    // `StartDownload`'s reset: the file, the device code and its target,
    // every flag; the result is a failure until the application is started.
    void Begin(const QString &fileName, int deviceCode);
    // The procedure of the device code (the first timer tick).
    void Run();
    // After the dialog has closed: nothing armed any more.
    void End();
    // "Abbruch".
    void Abort();
    // The procedure asked for the dialog to close when it returns.
    bool CloseRequested() const { return m_closeRequested; }
    bool Running() const { return m_running; }

    void DownloadController();
    void DownloadModule();
    // The network devices' update over UDP text commands (LanUpdate).
    void DownloadLanModule();
    // The fixed block of the Comfort hardware variant 4; true when it failed
    // (after its failure ending).
    bool WriteComfortVariant4Block();
    void ResumeMasterAfterController();
    void ResumeMasterAfterModule();
    void FinishWithError();

    // ---- receive side (nested inside the waits; only record)
    // `fromLength` points at the length byte; `count` bytes from there.
    void OnBootloaderAnswer(const uint8_t *fromLength, int count);
    void OnVersionAnswer(const uint8_t *fromLength, int count);
    void OnModuleTelegram(const ReceivedTelegram &t);

    // ---- state
    int DeviceCode = -1;
    int TargetAddress = 0;
    QString FileName;
    std::unique_ptr<FirmwareImage> Image;
    uint8_t DownloadResult = 0;
    bool Aborted = false;
    bool AwaitingStart = false;
    bool ReadyReceived = false;
    bool EraseAcknowledged = false;
    bool BlockAcknowledged = false;
    uint8_t CheckResult = 0;
    uint8_t WriteResult = 0;
    int ComfortVariant = 0;
    int CompactVariant = 0;
    int SolarVariant = 0;
    // Every bus master paused (never the target itself), until it is resumed.
    std::vector<uint8_t> PausedMasters;
    bool ResumeAcknowledged = false;

    // The bytes of every bootloader command (code 0xFE): the module address
    // in front when there is one.
    static std::vector<uint8_t> Command(const BootloaderTarget &target, std::initializer_list<uint8_t> bytes);

private:
    enum class Outcome { Done, StepFailed, BlockFailed };

    bool moduleDownload() const;
    // Step 1 of both procedures: the file, "OK" or "Fehler" (and the failure ending).
    bool loadFile();
    void setLabel(int line, const QString &text) { m_host.SetLabel(line, text); }
    void append(int line, const QString &text) { m_host.SetLabel(line, m_host.Label(line) + text); }
    void send(uint8_t code, const std::vector<uint8_t> &payload);
    void sendBoot(const std::vector<uint8_t> &payload);

    // Waits until `done`, "Abbruch", the link's loss or the limit; true when
    // `done` held. While the entry is armed, the loop also sends what it asks for.
    bool await(const std::function<bool()> &done, uint32_t limitMs);
    // The link is down now or was since the download began; the first time,
    // the message that names it.
    bool linkLost();
    bool awaitBlockAnswer(uint32_t limitMs);
    void arm();
    void disarm();
    void serviceEntry();
    void pause(uint8_t master, int times);
    void resumePaused();

    Outcome transfer(const BootloaderTarget &target);
    // The steps both writes share, each with its progress line; they return
    // the line that failed (0: all well) and leave the failure ending to the
    // caller.
    int erase(const BootloaderTarget &target);
    // Checksum check, checksum write, start of the application, then the
    // wait `afterStartMs` that follows the start.
    int checkWriteStart(const BootloaderTarget &target, uint32_t afterStartMs);

    DownloadHost &m_host;
    bool m_running = false;
    bool m_closeRequested = false;
    int m_abortPresses = 0;
    // Devices whose version answers the entry has still to act on.
    std::vector<uint8_t> m_answered;
    bool m_inEntry = false;
    uint8_t m_resuming = 0;
    bool m_linkLost = false;
    // A block answer counts only once the command in flight can have
    // reached the target: an earlier command's late answer must not stand
    // for this one.
    uint32_t m_sentAt = 0;
    uint32_t m_sentLineMs = 0;
    bool m_blockAwaited = false;
};

} // namespace firmware
