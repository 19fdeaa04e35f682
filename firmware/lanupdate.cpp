#include "firmware/lanupdate.h"

#include "firmware/downloadengine.h"
#include "firmware/firmwareimage.h"
#include "link/catalogue.h"
#include "link/lan/lanprotocol.h"
#include "link/linksettings.h"
#include "link/udp.h"
#include "platform/clock.h"

namespace firmware {

namespace {

constexpr uint8_t kCheckedVariant = 11;
constexpr uint8_t kCrossedVariant = 13;
constexpr uint8_t kCheckByte = 9;
constexpr uint16_t kCrossingFirmware = 100;

QString ok() { return LoadText("_SOK"); }
QString failed() { return LoadText("_SFehler"); }
QString reason(const QString &text) { return LoadText("_SPunkte") + text; }
QString severalDevices() { return reason(LoadText("_SMehrereReglerGefunden")); }

} // namespace

bool FitsModule(const LanFirmwareFile &file, const ModuleInfo &module) {
    if (file.deviceType != module.deviceType)
        return false;
    if (file.hardwareVariant == kCheckedVariant &&
        (file.checkBytes[0] != kCheckByte || file.checkBytes[1] != kCheckByte))
        return false;
    if (module.hardwareVariant == kAnyHardwareVariant || module.hardwareVariant == file.hardwareVariant)
        return true;
    if (file.hardwareVariant == kCheckedVariant && module.hardwareVariant == kCrossedVariant)
        return file.firmwareVersion <= kCrossingFirmware;
    if (file.hardwareVariant == kCrossedVariant && module.hardwareVariant == kCheckedVariant)
        return module.firmwareVersion <= kCrossingFirmware;
    return false;
}

LanUpdate::LanUpdate(DownloadHost &host, TUDP &udp, const QString &fileName)
    : m_host(host), m_udp(udp), m_fileName(fileName) {}

LanUpdate::~LanUpdate() { RestoreUdpCallback(); }

void LanUpdate::RestoreUdpCallback() {
    if (!m_session)
        return;
    m_session.reset();
    m_udp.SetRemotePort(m_host.Settings().UdpPort);
}

void LanUpdate::setLabel(int line, const QString &text) { m_host.SetLabel(line, text); }

void LanUpdate::append(int line, const QString &text) { m_host.SetLabel(line, m_host.Label(line) + text); }

bool LanUpdate::fail(int line, const QString &text) {
    append(line, failed());
    setLabel(line + 1, text);
    RestoreUdpCallback();
    return false;
}

LanUpdate::Sender LanUpdate::senderOf(const lan::LanDatagram &d) const {
    if (d.port != lan::kLanCommandPort)
        return Sender::Other;
    return d.from == m_target ? Sender::Target : Sender::Foreign;
}

void LanUpdate::see(const lan::LanDatagram &d) {
    if (m_broadcast && senderOf(d) == Sender::Foreign)
        m_othersAnswered = true;
}

std::optional<QByteArray> LanUpdate::awaitAnswer(uint32_t since, uint32_t limitMs) {
    while (const std::optional<lan::LanDatagram> d = m_session->ReceiveWithin(since, limitMs, kAnswerBytes)) {
        if (senderOf(*d) == Sender::Target)
            return d->bytes;
        see(*d);
    }
    return std::nullopt;
}

std::optional<QByteArray> LanUpdate::command(const QByteArray &bytes, uint32_t limitMs) {
    // The wait counts from before the send: an answer sent after it cannot
    // have come within it.
    const uint32_t since = platform::TickCount();
    if (!m_session->SendCommand(bytes, m_broadcast))
        return std::nullopt;
    return awaitAnswer(since, limitMs);
}

bool LanUpdate::othersAnswered(uint32_t listenMs) {
    if (!m_broadcast)
        return false;
    if (listenMs == 0) {
        m_session->TakeWaiting([this](const lan::LanDatagram &d) { see(d); });
    } else {
        const uint32_t since = platform::TickCount();
        while (const std::optional<lan::LanDatagram> d = m_session->ReceiveWithin(since, listenMs, kAnswerBytes))
            see(*d);
    }
    return m_othersAnswered;
}

QString LanUpdate::ReadModuleInfo() {
    const LinkSettings &s = m_host.Settings();
    if ((s.LokalesNetzwerk && lan::IsInvalidIp(s.UdpAdress, false)) || s.UdpPasswort.size() != 4)
        return LoadText("_SFehlerhafteNetzwerkeinstellungen");
    m_session->FlushUdp();
    const uint32_t limit = s.LokalesNetzwerk ? kInfoLocalMs : kInfoMs;
    m_udp.SetRemotePort(lan::kLanCommandPort);
    m_udp.SetRemoteHost(s.UdpAdress.trimmed());
    m_othersAnswered = false;
    const uint32_t since = platform::TickCount();
    std::optional<QByteArray> answer;
    if (!s.Direktverbindung) {
        m_broadcast = false;
        m_target = m_udp.RemoteAddress();
        if (m_session->SendCommand(lancommand::Info(), false))
            answer = awaitAnswer(since, limit);
    } else {
        // Every device on the cable answers a broadcast: only one may be there.
        m_broadcast = true;
        m_target = QHostAddress();
        if (m_session->SendCommand(lancommand::Info(), true)) {
            while (const std::optional<lan::LanDatagram> d = m_session->ReceiveWithin(since, limit, kAnswerBytes)) {
                if (d->port != lan::kLanCommandPort)
                    continue;
                if (m_target.isNull()) {
                    m_target = d->from;
                    answer = d->bytes;
                } else if (d->from != m_target) {
                    return LoadText("_SMehrereReglerGefunden");
                }
            }
        }
        // A device in a local network is reached by its address alone; one
        // outside them only by broadcast.
        if (answer && m_udp.InLocalSubnet(m_target)) {
            m_broadcast = false;
            m_udp.SetRemoteHost(m_target.toString());
        }
    }
    if (!answer)
        return LoadText("_SKeineAntwortVomZiel");
    const std::optional<ModuleInfo> info = ReadModuleInfoAnswer(*answer);
    if (!info)
        return LoadText("_SFalschesFormatDerAntwort");
    Module = *info;
    return QString();
}

bool LanUpdate::DownloadLanModule() {
    m_session.emplace(m_udp);

    setLabel(1, LoadText("_SFilePrufen"));
    const QString fileError = File.CheckLanFirmwareFile(m_fileName);
    if (!fileError.isEmpty())
        return fail(1, reason(fileError));
    append(1, ok());

    setLabel(2, LoadText("_SZielPrufen"));
    QString targetError = ReadModuleInfo();
    if (targetError.isEmpty() && !FitsModule(File, Module))
        targetError = LoadText("_SFilePasstNichtZuZiel");
    if (!targetError.isEmpty())
        return fail(2, reason(targetError));
    append(2, ok());

    const QString password = m_host.Settings().UdpPasswort;
    setLabel(3, LoadText("_SApplikationBeenden"));
    m_session->FlushUdp([this](const lan::LanDatagram &d) { see(d); });
    if (m_othersAnswered)
        return fail(3, severalDevices());
    const std::optional<QByteArray> ended = command(lancommand::EndApp(password, File.lastAddress()), kEndAppMs);
    if (!ended)
        return fail(3, LoadText("_SKeineAntwort"));
    if (AnswerIs(*ended, "WRONG PASSWORD"))
        return fail(3, LoadText("_SFalschesPasswort"));
    if (!AnswerIs(*ended, "OK ENDED")) {
        const std::optional<QByteArray> confirmed = awaitAnswer(platform::TickCount(), kEndAppMs);
        if (!confirmed)
            return fail(3, LoadText("_SKeineEndebestatigung"));
        if (!AnswerIs(*confirmed, "END OK"))
            return fail(3, LoadText("_SUnerwarteteAntwort"));
    }
    append(3, ok());

    setLabel(4, LoadText("_SFlashLoschen"));
    // The erase is what cannot be taken back: another device's answer to
    // ENDAPP has had the time of an answer wait to come in.
    if (othersAnswered(kInfoMs))
        return fail(4, severalDevices());
    const std::optional<QByteArray> cleared = command(lancommand::ClearApp(password), kClearAppMs);
    if (!cleared)
        return fail(4, LoadText("_SKeineAntwort"));
    if (AnswerIs(*cleared, "WRONG PASSWORD"))
        return fail(4, LoadText("_SFalschesPasswort"));
    const std::optional<uint32_t> clearResult = DecimalAnswer(*cleared);
    if (!clearResult)
        return fail(4, LoadText("_SUnerwarteteAntwort"));
    if (*clearResult != 0)
        return fail(4, LoadText("_SFehlerNummer") + QString::number(*clearResult));
    append(4, ok());

    if (!sendPackets())
        return false;

    setLabel(6, LoadText("_SChecksummeSchreiben"));
    const std::optional<QByteArray> checked = command(lancommand::Checksum(), kChecksumMs);
    if (!checked)
        return fail(6, LoadText("_SKeineAntwort"));
    if (!AnswerIs(*checked, "CHECKSUM OK"))
        return fail(6, LoadText("_SChecksummenfehler"));
    append(6, ok());

    const uint32_t since = platform::TickCount();
    if (!m_session->SendCommand(lancommand::Run(), m_broadcast)) {
        setLabel(7, LoadText("_SNichtGesendet"));
        RestoreUdpCallback();
        return false;
    }
    awaitAnswer(since, kRunMs); // not evaluated
    RestoreUdpCallback();
    platform::WaitFor(kAfterRunMs);
    return true;
}

bool LanUpdate::sendPackets() {
    setLabel(5, LoadText("_SBlockNr") + QStringLiteral("0"));
    QFile f(m_fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        setLabel(5, LoadText("_SPunkteFehlerBeimOffnen"));
        RestoreUdpCallback();
        return false;
    }
    const int reported = FileLength(m_fileName) - File.headerSize();
    int count = 0;
    for (const LanPacket &p : File.packets()) {
        QByteArray data;
        if (f.seek(p.fileOffset))
            data = f.read(p.bytes);
        // A segment the file no longer holds whole (it was checked whole).
        if (File.segmented() && data.size() != p.bytes) {
            setLabel(5, LoadText("_SPunkteFehlerBeimOffnen"));
            RestoreUdpCallback();
            return false;
        }
        const QByteArray packet = lancommand::Program(p.address, data);
        uint32_t status = kNoStatus;
        bool written = false;
        for (int attempt = 1; attempt <= kPacketTries && !written; ++attempt) {
            if (othersAnswered(0))
                return fail(5, severalDevices());
            const uint32_t since = platform::TickCount();
            std::optional<lan::LanDatagram> answer;
            if (m_session->SendCommand(packet, m_broadcast))
                answer = m_session->ReceiveWithin(since, kPacketMs, kAnswerBytes);
            // A datagram of another sender uses the try up, with no pause.
            if (answer && senderOf(*answer) != Sender::Target) {
                see(*answer);
                continue;
            }
            if (answer) {
                if (const std::optional<ProgramAnswer> erg = ReadProgramAnswer(answer->bytes)) {
                    status = erg->status;
                    written = erg->address == p.address && erg->status == 0;
                }
            }
            if (!written && attempt < kPacketTries) {
                platform::WaitFor(kRetryPauseMs);
                // What came meanwhile answers an earlier try, not the next.
                m_session->FlushUdp([this](const lan::LanDatagram &d) { see(d); });
            }
        }
        if (!written) {
            if (m_othersAnswered)
                return fail(5, severalDevices());
            setLabel(5, LoadText("_SFehlerAdrErg")
                            .arg(QString::number(p.address, 16).toUpper().rightJustified(6, QLatin1Char('0')))
                            .arg(status));
            RestoreUdpCallback();
            return false;
        }
        setLabel(5, LoadText("_SBlockNr") + QString::number(++count));
        platform::WaitStep();
    }
    setLabel(5, QStringLiteral("%1 %2").arg(reported).arg(LoadText("_SBytesUbertragen")));
    return true;
}

} // namespace firmware
