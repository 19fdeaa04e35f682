#include "firmware/downloadengine.h"

#include "firmware/lanupdate.h"
#include "link/comlink.h"
#include "link/devicecodes.h"
#include "platform/clock.h"
#include "platform/messages.h"

#include <algorithm>
#include <cstring>

namespace firmware {

namespace {

const DeviceRow kDeviceRows[] = {
    {10, "_SDownloadKelvoService", 10, Procedure::Controller},
    {11, "_SDownloadKelvoSolar", 11, Procedure::Controller},
    {12, "_SDownloadKelvoComfort", 12, Procedure::Controller},
    {13, "_SDownloadKelvoCompact", 13, Procedure::Controller},
    {14, "_SDownloadKelvoExtender", 14, Procedure::Module},
    {18, "_SDownloadKelvoExtender", 18, Procedure::Module},
    {19, "_SDownloadKelvoExtender", 19, Procedure::Module},
    {22, "_SDownloadKelvoExtender", 22, Procedure::Module},
    {20, "_SDownloadKelvoFrescado", 20, Procedure::Controller},
    {21, "_SDownloadKelvoGateway", 21, Procedure::Module},
    {35, "_SDownloadLindarmodulXL", 35, Procedure::Module},
    {36, "_SDownloadKelvoSolarII", 36, Procedure::Controller},
    {38, "_SDownloadKelvoKoppler", 38, Procedure::Module},
    {251, "_SDownloadKelvoExtenerII", 22, Procedure::Module},
    {252, "_SDownloadKelvoExtenerII", 19, Procedure::Module},
    {253, "_SDownloadKelvoExtenerII", 18, Procedure::Module},
    {254, "_SDownloadKelvoExtenerII", 14, Procedure::Module},
    {255, "_SDownloadKelvoFrescadoII", 20, Procedure::Controller},
    {1000, "_SDownloadKelvoServiceLAN", -1, Procedure::LanDevice},
    {1001, "_SDownloadKelvoComfortII", -1, Procedure::LanDevice},
    {1002, "_SDownloadKelvoCompactII", -1, Procedure::LanDevice},
};

// The start answers that carry a hardware variant (n = 5): the variant
// byte counts only for its device code.
enum class VariantOf { None, Solar, Comfort, Compact };
struct StartVariant {
    uint8_t byte;
    int deviceCode;
    VariantOf sets;
    int solarVariant; // VariantOf::Solar
};
const StartVariant kStartVariants[] = {
    {0x00, 10, VariantOf::Solar, 1},    {0x00, 11, VariantOf::Solar, 1},    {0x01, 11, VariantOf::Solar, 1},
    {0x0B, 11, VariantOf::Solar, 2},    {0x0C, 11, VariantOf::Solar, 3},    {0x02, 12, VariantOf::Comfort, 0},
    {0x04, 12, VariantOf::Comfort, 0},  {0x05, 12, VariantOf::Comfort, 0},  {0x10, 12, VariantOf::Comfort, 0},
    {0x03, 13, VariantOf::Compact, 0},  {0x07, 13, VariantOf::Compact, 0},  {0x0A, 20, VariantOf::None, 0},
    {0x0E, 255, VariantOf::None, 0},    {0x17, 36, VariantOf::None, 0},
};

// The fixed block of the Comfort hardware variant 4, written to 0x2100.
constexpr uint16_t kVariant4Address = 0x2100;
constexpr uint8_t kVariant4Head[] = {0x02, 0x21, 0x03, 0x75, 0x9D, 0xC0, 0xC2, 0x35, 0x22};

// A module answers under its own address: the module rows whose device
// code is their target.
bool isModuleAddress(uint8_t b) {
    for (const DeviceRow &row : kDeviceRows)
        if (row.procedure == Procedure::Module && row.code == row.target && row.code == b)
            return true;
    return false;
}

// The devices that sit behind a bus master and are entered through it.
bool entersBehindMaster(int code) {
    return code == device::Solar || code == device::Fresh || code == device::Solar2 || code == 255;
}

QString ok() { return LoadText("_SOK"); }
QString failed() { return LoadText("_SFehler"); }

QString masterName(uint8_t master) {
    if (master == device::Comfort)
        return LoadText("_SKelvoComfort");
    if (master == device::Compact)
        return LoadText("_SKelvoCompact");
    if (master == device::Solar2)
        return LoadText("_SKelvoSolarII");
    return QString::number(master);
}

} // namespace

const DeviceRow *DeviceRowFor(int code) {
    for (const DeviceRow &row : kDeviceRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

BootloaderTarget TargetFor(int deviceCode, int targetAddress, int solarVariant) {
    BootloaderTarget t;
    const DeviceRow *row = DeviceRowFor(deviceCode);
    if (row && row->procedure == Procedure::Module) {
        t.moduleAddress = uint8_t(targetAddress);
        t.blockSize = deviceCode == 38 ? 64 : 128;
        t.keepAlive = false;
        return t;
    }
    t.eighthUnits = deviceCode == 36 || deviceCode == 255 || (deviceCode == 11 && solarVariant == 3);
    t.tries = t.eighthUnits ? 5 : 1;
    t.bankRule = t.eighthUnits ? BankRule::None : deviceCode == 13 ? BankRule::CompactException : BankRule::Plain;
    return t;
}

std::vector<uint8_t> DownloadEngine::Command(const BootloaderTarget &target, std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> out;
    out.reserve(bytes.size() + 1);
    if (target.moduleAddress)
        out.push_back(target.moduleAddress);
    for (const uint8_t b : bytes)
        out.push_back(b);
    return out;
}

DownloadEngine::DownloadEngine(DownloadHost &host) : Image(std::make_unique<FirmwareImage>()), m_host(host) {}

DownloadEngine::~DownloadEngine() = default;

// ---- one download ------------------------------------------------------------------

void DownloadEngine::Begin(const QString &fileName, int deviceCode) {
    FileName = fileName;
    DeviceCode = deviceCode;
    const DeviceRow *row = DeviceRowFor(deviceCode);
    TargetAddress = row && row->target >= 0 ? row->target : deviceCode;
    Image->deviceCode = deviceCode;
    // A failure until the new application has been started.
    DownloadResult = 1;
    ReadyReceived = EraseAcknowledged = BlockAcknowledged = false;
    CheckResult = WriteResult = 0;
    ComfortVariant = CompactVariant = SolarVariant = 0;
    Aborted = false;
    AwaitingStart = false;
    PausedMasters.clear();
    ResumeAcknowledged = false;
    m_answered.clear();
    m_closeRequested = false;
    m_resuming = 0;
    m_blockAwaited = false;
    m_linkLost = false;
}

void DownloadEngine::Run() {
    if (m_running)
        return;
    m_running = true;
    const DeviceRow *row = DeviceRowFor(DeviceCode);
    const Procedure p = row ? row->procedure : Procedure::Controller;
    if (p == Procedure::Module)
        DownloadModule();
    else if (p == Procedure::Controller)
        DownloadController();
    else
        DownloadLanModule();
    disarm();
    m_running = false;
}

void DownloadEngine::End() {
    disarm();
    DeviceCode = -1;
}

void DownloadEngine::Abort() {
    AwaitingStart = false;
    Aborted = true;
    ++m_abortPresses;
}

bool DownloadEngine::moduleDownload() const {
    const DeviceRow *row = DeviceRowFor(DeviceCode);
    return row && row->procedure == Procedure::Module;
}

void DownloadEngine::send(uint8_t code, const std::vector<uint8_t> &payload) {
    m_host.SendTelegram(code, payload.data(), int(payload.size()));
}

void DownloadEngine::sendBoot(const std::vector<uint8_t> &payload) {
    send(boot::Code, payload);
    m_sentAt = platform::TickCount();
    m_sentLineMs = m_host.LineTimeMs(int(payload.size()) + 3);
}

bool DownloadEngine::await(const std::function<bool()> &done, uint32_t limitMs) {
    const uint32_t start = platform::TickCount();
    for (;;) {
        serviceEntry();
        if (done())
            return true;
        if (Aborted || linkLost() || platform::TicksSince(start) > limitMs)
            return false;
        platform::WaitStep();
    }
}

bool DownloadEngine::linkLost() {
    if (m_linkLost || !m_host.LinkDown())
        return m_linkLost;
    m_linkLost = true;
    platform::MessageBox(LoadText("_SVerbindungUnterbrochen").arg(m_host.LinkName()), LoadText("_SFehler"));
    return true;
}

bool DownloadEngine::awaitBlockAnswer(uint32_t limitMs) {
    BlockAcknowledged = false;
    m_blockAwaited = true;
    const bool got = await([this] { return BlockAcknowledged; }, limitMs);
    m_blockAwaited = false;
    BlockAcknowledged = false;
    return got;
}

void DownloadEngine::FinishWithError() {
    DownloadResult = 1;
    Aborted = false;
    // The lines are shown for their time even with the link gone: this wait
    // is for the user, not for an answer.
    platform::WaitUntil([this] { return Aborted; }, kFailureShowMs);
    m_closeRequested = true;
}

// ---- entry ---------------------------------------------------------------------------

// Armed only while the start wait runs: version polling brings the answers
// that pause the master and reset the target, so before the file has passed
// its checks nothing may answer them.
void DownloadEngine::arm() {
    m_answered.clear();
    AwaitingStart = true;
    m_host.Commands().StartVersionPolling();
}

void DownloadEngine::disarm() {
    AwaitingStart = false;
    m_answered.clear();
}

void DownloadEngine::serviceEntry() {
    if (m_inEntry)
        return;
    m_inEntry = true;
    static const std::vector<uint8_t> rst = {'R', 'S', 'T'};
    static const std::vector<uint8_t> quit = {'Q', 'U', 'I', 'T'};
    while (AwaitingStart && !Aborted && !m_answered.empty()) {
        const uint8_t b1 = m_answered.front();
        m_answered.erase(m_answered.begin());
        if (b1 == TargetAddress) {
            send(uint8_t(TargetAddress), rst);
        } else if (!moduleDownload()) {
            pause(b1, 1);
            platform::WaitFor(kEntryGapMs);
            send(uint8_t(TargetAddress), rst);
        } else {
            pause(b1, b1 == 36 ? 5 : 2);
            for (int i = 0, n = DeviceCode == 35 ? 5 : 2; i < n; ++i) {
                send(uint8_t(TargetAddress), quit);
                platform::WaitFor(kEntryGapMs);
            }
        }
    }
    m_inEntry = false;
}

void DownloadEngine::pause(uint8_t master, int times) {
    if (std::find(PausedMasters.begin(), PausedMasters.end(), master) == PausedMasters.end())
        PausedMasters.push_back(master);
    for (int i = 0; i < times; ++i) {
        send(master, {boot::PauseMaster});
        if (times > 1)
            platform::WaitFor(kEntryGapMs);
    }
}

// Every master paused gets its resume, each until it answers, for a bounded
// number of tries, until "Abbruch" is pressed during it or the link is
// lost; one that did not answer stays paused on the bus and is named, since
// only the user can restart it. Disarmed first: a master's answer to its
// resume must not pause it again.
void DownloadEngine::resumePaused() {
    disarm();
    const int pressesBefore = m_abortPresses;
    for (const uint8_t master : PausedMasters) {
        m_resuming = master;
        ResumeAcknowledged = false;
        const auto goOn = [&] { return !ResumeAcknowledged && m_abortPresses == pressesBefore && !linkLost(); };
        for (int i = 0; i < kResumeTries && goOn(); ++i) {
            send(master, {boot::ResumeMaster});
            const uint32_t start = platform::TickCount();
            while (goOn() && platform::TicksSince(start) < kResumeGapMs)
                platform::WaitStep();
        }
        if (!ResumeAcknowledged)
            platform::MessageBox(LoadText("_SBusmasterNichtFortgesetzt").arg(masterName(master)), LoadText("_SFehler"));
    }
    m_resuming = 0;
    PausedMasters.clear();
}

void DownloadEngine::ResumeMasterAfterController() {
    if (entersBehindMaster(DeviceCode))
        resumePaused();
    else
        disarm();
}

void DownloadEngine::ResumeMasterAfterModule() {
    resumePaused();
    if (!m_host.BusMonitorShown())
        m_host.Commands().StopBusMonitor();
}

// ---- procedures ------------------------------------------------------------------------

bool DownloadEngine::loadFile() {
    Aborted = false;
    setLabel(1, LoadText("_SFileLaden"));
    if (!LoadFirmwareFile(*Image, FileName)) {
        append(1, failed());
        FinishWithError();
        return false;
    }
    append(1, ok());
    return true;
}

void DownloadEngine::DownloadController() {
    if (!loadFile())
        return;
    setLabel(2, LoadText("_SWartenAufStart"));
    if (DeviceCode == 10 && CheckImage(*Image, 10, 0) != CheckFailure::None) {
        setLabel(1, LoadText("_SHexFilePasstNicht"));
        setLabel(2, LoadText("_SZuKelvoService"));
        FinishWithError();
        return;
    }

    arm();
    if (DeviceCode == 10)
        send(10, {'R', 'S', 'T'});
    const bool started = await([this] { return ReadyReceived; }, kStartLimitMs);
    disarm();
    if (!started) {
        if (Aborted) {
            ResumeMasterAfterController();
            m_host.Commands().StopVersionPolling();
            m_closeRequested = true;
            return;
        }
        append(2, failed());
        FinishWithError();
        ResumeMasterAfterController();
        m_host.Commands().StopVersionPolling();
        return;
    }
    append(2, ok());

    if (CheckTimeFor(DeviceCode) == CheckTime::AfterStart) {
        const int variant = DeviceCode == 11 ? SolarVariant : DeviceCode == 12 ? ComfortVariant : CompactVariant;
        const CheckFailure f = CheckImage(*Image, DeviceCode, variant);
        if (f != CheckFailure::None) {
            platform::MessageBox(CheckMessage(f, *Image), LoadText("_SSystemmeldung"));
            ResumeMasterAfterController();
            m_host.Commands().StopVersionPolling();
            m_closeRequested = true;
            return;
        }
    }

    if (DeviceCode == 12 && ComfortVariant == 4) {
        if (WriteComfortVariant4Block())
            return;
        for (int line = 3; line <= 7; ++line)
            setLabel(line, QString());
        ReadyReceived = EraseAcknowledged = BlockAcknowledged = false;
        CheckResult = WriteResult = 0;
    }

    const Outcome outcome = transfer(TargetFor(DeviceCode, TargetAddress, SolarVariant));
    if (outcome == Outcome::StepFailed)
        FinishWithError();
    ResumeMasterAfterController();
    m_host.Commands().StopVersionPolling();
    if (outcome == Outcome::Done) {
        DownloadResult = 0;
        m_closeRequested = true;
    }
}

void DownloadEngine::DownloadModule() {
    if (!loadFile())
        return;
    if (CheckImage(*Image, DeviceCode, 0) != CheckFailure::None) {
        platform::MessageBox(CheckMessage(CheckFailure::ModuleSoftware, *Image), LoadText("_SSystemmeldung"));
        m_closeRequested = true;
        return;
    }

    arm();
    m_host.Commands().StartBusMonitor();
    setLabel(2, LoadText("_SWartenAufStart"));
    const bool started = await([this] { return ReadyReceived; }, kStartLimitMs);
    disarm();
    if (!started) {
        append(2, failed());
        ResumeMasterAfterModule();
        return;
    }
    append(2, ok());
    platform::WaitFor(kEntryGapMs);

    // A module's failure leaves the dialog open with its line; the user
    // closes it.
    const Outcome outcome = transfer(TargetFor(DeviceCode, TargetAddress, 0));
    ResumeMasterAfterModule();
    if (outcome == Outcome::Done) {
        DownloadResult = 0;
        m_closeRequested = true;
    }
}

void DownloadEngine::DownloadLanModule() {
    // Without the link form there is no component to carry a command.
    TUDP *udp = m_host.Udp();
    if (!udp) {
        FinishWithError();
        return;
    }
    LanUpdate update(m_host, *udp, FileName);
    if (!update.DownloadLanModule()) {
        FinishWithError();
        return;
    }
    DownloadResult = 0;
    m_closeRequested = true;
}

DownloadEngine::Outcome DownloadEngine::transfer(const BootloaderTarget &target) {
    FirmwareImage &img = *Image;
    uint32_t keepAliveAt = platform::TickCount();

    if (const int line = erase(target)) {
        append(line, failed());
        return Outcome::StepFailed;
    }

    // An end on a 256-byte boundary grows by a full 256 bytes, as the
    // bootloaders expect.
    img.end = (img.end | 0xFF) + 1;
    setLabel(4, LoadText("_SDatenkopfUbertragen"));
    const uint32_t size = uint32_t(target.blockSize);
    const uint32_t total = img.end - img.start;
    const uint32_t length = (total + size - 1) / size * size;
    uint8_t x = 0;
    for (uint32_t i = 0; i < length; ++i)
        x ^= img.bytes[img.start + i];
    const uint32_t unit = target.eighthUnits ? 8 : 1;
    const uint16_t lengthField = uint16_t(length / unit);
    const uint16_t startField = uint16_t(img.start / unit);
    sendBoot(Command(target, {boot::Header, uint8_t(lengthField >> 8), uint8_t(lengthField), x,
                              uint8_t(startField >> 8), uint8_t(startField)}));
    if (!awaitBlockAnswer(kHeaderLimitMs)) {
        append(4, failed());
        return Outcome::StepFailed;
    }
    append(4, ok());

    uint32_t j = 0;
    int bank = 0;
    int blockNumber = 1;
    bool answered = true;
    while (j < total && !Aborted) {
        if (target.bankRule != BankRule::None && j > 0 && (img.start + j) % 0x8000 == 0) {
            if (bank != 0) {
                if (bank == 1 && target.bankRule == BankRule::Plain)
                    sendBoot(Command(target, {boot::Bank1}));
                else
                    sendBoot(Command(target, {boot::Bank, uint8_t(bank)}));
                awaitBlockAnswer(kBankLimitMs); // not every bootloader answers it
            }
            ++bank;
        }
        std::vector<uint8_t> block = Command(target, {boot::Block});
        block.insert(block.end(), img.bytes.begin() + img.start + j, img.bytes.begin() + img.start + j + size);
        if (target.eighthUnits) {
            const uint16_t offset = uint16_t(j / 8);
            block.push_back(uint8_t(offset >> 8));
            block.push_back(uint8_t(offset));
        }
        int tries = 0;
        do {
            QString line = LoadText("_SBlockNr") + QString::number(blockNumber);
            if (tries > 0)
                line += QStringLiteral(" ") + QString::number(tries);
            setLabel(5, line);
            sendBoot(block);
            answered = awaitBlockAnswer(kBlockLimitMs);
            ++tries;
        } while (!answered && !Aborted && !m_linkLost && tries < target.tries);
        if (!answered)
            break;
        j += size;
        ++blockNumber;
        if (target.keepAlive && platform::TicksSince(keepAliveAt) > kKeepAliveMs) {
            keepAliveAt = platform::TickCount();
            m_host.Commands().StartBusMonitor();
            // Only a paused master needs its pause renewed, never the target.
            for (const uint8_t master : PausedMasters) {
                send(master, {boot::PauseMaster});
                platform::WaitFor(kRepauseGapMs);
            }
        }
    }
    if (j < total) {
        setLabel(5, LoadText("_SFehlerBeiDatenubertragung"));
        setLabel(6, QStringLiteral("%1 %2%3%4 %5_%6")
                        .arg(LoadText("_SFehlercode"))
                        .arg(answered ? 1 : 0)
                        .arg(Aborted ? 1 : 0)
                        .arg(BlockAcknowledged ? 1 : 0)
                        .arg(j)
                        .arg(img.end));
        return Outcome::BlockFailed;
    }
    setLabel(5, QStringLiteral("%1 %2").arg(j).arg(LoadText("_SBytesUbertragen")));

    if (const int line = checkWriteStart(target, kAfterStartMs)) {
        append(line, failed());
        return Outcome::StepFailed;
    }
    return Outcome::Done;
}

int DownloadEngine::erase(const BootloaderTarget &target) {
    setLabel(3, LoadText("_SFlashLoschen"));
    EraseAcknowledged = false;
    sendBoot(Command(target, {boot::Erase}));
    if (!await([this] { return EraseAcknowledged; }, kEraseLimitMs))
        return 3;
    append(3, ok());
    return 0;
}

int DownloadEngine::checkWriteStart(const BootloaderTarget &target, uint32_t afterStartMs) {
    CheckResult = 0;
    sendBoot(Command(target, {boot::Check}));
    setLabel(6, LoadText("_SPrufenDerChecksumme"));
    if (!await([this] { return CheckResult != 0; }, kCheckLimitMs))
        return 6;
    append(6, ok());
    setLabel(7, LoadText("_SChecksummeSchreiben"));
    WriteResult = 0;
    sendBoot(Command(target, {boot::Write}));
    if (!await([this] { return WriteResult != 0; }, kWriteLimitMs))
        return 7;
    append(7, ok());
    // The start command has no answer: only a link that was up when it went
    // out and is still up once the target has had its time to start tells
    // that it can have arrived. Otherwise the target may still sit in its
    // bootloader, and the write's line, whose step the start closes, fails.
    if (!linkLost()) {
        sendBoot(Command(target, {boot::StartApplication}));
        if (!platform::WaitUntil([this] { return linkLost(); }, afterStartMs))
            return 0;
    }
    setLabel(7, LoadText("_SChecksummeSchreiben"));
    return 7;
}

bool DownloadEngine::WriteComfortVariant4Block() {
    const BootloaderTarget target = TargetFor(DeviceCode, TargetAddress, 0);
    const auto fail = [this](int line) {
        append(line, failed());
        FinishWithError();
        m_host.Commands().StopVersionPolling();
        return true;
    };
    if (const int line = erase(target))
        return fail(line);

    // A buffer of its own: the image and its spare bytes stay the file's.
    uint8_t block[128] = {};
    std::memcpy(block, kVariant4Head, sizeof kVariant4Head);
    uint8_t x = 0;
    for (const uint8_t b : block)
        x ^= b;
    setLabel(4, LoadText("_SDatenkopfUbertragen"));
    sendBoot(Command(target, {boot::Header, 0x00, 0x80, x, uint8_t(kVariant4Address >> 8), uint8_t(kVariant4Address)}));
    if (!awaitBlockAnswer(kHeaderLimitMs))
        return fail(4);
    append(4, ok());
    setLabel(5, LoadText("_SBlockNr1"));
    std::vector<uint8_t> payload = Command(target, {boot::Block});
    payload.insert(payload.end(), std::begin(block), std::end(block));
    sendBoot(payload);
    awaitBlockAnswer(kBlockLimitMs);
    setLabel(5, QStringLiteral("%1 %2").arg(128).arg(LoadText("_SBytesUbertragen")));

    if (const int line = checkWriteStart(target, kAfterVariant4StartMs))
        return fail(line);
    return false;
}

// ---- receive side ------------------------------------------------------------------------

void DownloadEngine::OnBootloaderAnswer(const uint8_t *fromLength, int count) {
    if (!m_running || Aborted || count < 1)
        return;
    const int n = fromLength[0];
    if (n < 1 || count < n + 1)
        return;
    const uint8_t *p = fromLength + 1;
    // A block answer counts only for the command in flight, once that
    // command can have been carried to the target.
    const auto blockAnswer = [this] {
        if (m_blockAwaited && platform::TicksSince(m_sentAt) >= m_sentLineMs)
            BlockAcknowledged = true;
    };

    if (moduleDownload()) {
        // Only the module being written answers for it.
        if (n < 2 || p[0] != TargetAddress || !isModuleAddress(p[0]))
            return;
        if (n == 2 && p[1] == boot::EraseAnswer)
            EraseAcknowledged = true;
        else if (n == 4 && p[1] == boot::Block)
            blockAnswer();
        else if (n == 3 && p[1] == boot::Check)
            CheckResult = p[2] ? 1 : 0;
        else if (n == 3 && p[1] == boot::WriteAnswer)
            WriteResult = p[2] ? 1 : 0;
        return;
    }

    if (AwaitingStart && (n == 1 || n == 5)) {
        bool start = n == 1 && p[0] == 0x00;
        if (start)
            SolarVariant = 1;
        if (n == 5) {
            for (const StartVariant &v : kStartVariants) {
                if (v.byte != p[0] || v.deviceCode != DeviceCode)
                    continue;
                start = true;
                if (v.sets == VariantOf::Solar)
                    SolarVariant = v.solarVariant;
                else if (v.sets == VariantOf::Comfort)
                    ComfortVariant = p[0];
                else if (v.sets == VariantOf::Compact)
                    CompactVariant = p[0];
            }
        }
        if (start) {
            ReadyReceived = true;
            AwaitingStart = false;
            return;
        }
    }
    if (n == 1 && p[0] == boot::EraseAnswer)
        EraseAcknowledged = true;
    else if (n == 3 && p[0] == boot::Block)
        blockAnswer();
    else if (n == 2 && p[0] == boot::Check)
        CheckResult = p[1] ? 1 : 0;
    else if (n == 2 && p[0] == boot::WriteAnswer)
        WriteResult = p[1] ? 1 : 0;
}

void DownloadEngine::OnVersionAnswer(const uint8_t *fromLength, int count) {
    if (!m_running || count < 3 || fromLength[0] < 2)
        return;
    const uint8_t b0 = fromLength[1];
    const uint8_t b1 = fromLength[2];
    if (b0 != code::kVersionMark)
        return;
    if (AwaitingStart) {
        bool acts = b1 == TargetAddress;
        if (!acts && !moduleDownload())
            acts = entersBehindMaster(DeviceCode) && (b1 == device::Comfort || b1 == device::Compact);
        else if (!acts)
            acts = b1 == device::Comfort || b1 == device::Compact || (DeviceCode == 35 && b1 == device::Solar2);
        // Each device once in the queue: polling may repeat its answer
        // before the loop has acted on the first.
        if (acts && std::find(m_answered.begin(), m_answered.end(), b1) == m_answered.end())
            m_answered.push_back(b1);
        return;
    }
    if (m_resuming != 0 && b1 == m_resuming)
        ResumeAcknowledged = true;
}

void DownloadEngine::OnModuleTelegram(const ReceivedTelegram &t) {
    if (!m_running || !AwaitingStart || !moduleDownload() || t.length < 3)
        return;
    const int n = t.bytes[1];
    if (t.bytes[0] != TargetAddress || t.length < n + 3)
        return;
    const uint8_t *p = t.bytes + 2;
    // The ready telegram is read from these bytes: it must carry them.
    const bool rev2 = IsModuleRev2(DeviceCode);
    const int lead = rev2 ? 2 : 0;
    if (n < lead + 4)
        return;
    if (rev2 && (p[0] != 0x09 || p[1] != 0x06))
        return;
    if (std::memcmp(p + lead, "exit", 4) != 0)
        return;
    ReadyReceived = true;
    AwaitingStart = false;
}

} // namespace firmware
