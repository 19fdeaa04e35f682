#pragma once
// The firmware update of a network device (the LAN interface, Comfort II,
// Compact II) over UDP text commands, inside the download dialog: the file
// is checked, the device asked what it is, its application ended, its flash
// erased, the image sent in 512-byte packets, its checksum confirmed and the
// new application started. Progress goes to the dialog's lines 1 to 7.
//
// What may never happen: a device touched that is not the one that answered
// INFO, a failure reported as success, UDP kept from the telegram link. So
// after INFO every command goes to the INFO sender's address, and only its
// answers from the command port count; a broadcast is kept only for a device
// outside every local network (a direct cable), and then an answer from
// anybody else stops the run before the next command that ends, erases or
// writes. In direct mode INFO is read for its whole wait, and two devices
// that answer it stop the run before anything is ended. Still, a device
// that never answers is not seen: on a direct cable outside the local
// networks it receives every broadcast command, and one that answers only
// ENDAPP has been ended (not erased) by the time its answer stops the run.
// Every way out ends the UDP session (the component drained, its settings
// and callback back, its remote port the telegram link's).
//
// "Abbruch" does not stop a running update: a half-written flash is worse
// than waiting for the procedure to end.
#include "firmware/lanfirmwarefile.h"
#include "firmware/lanupdatecommands.h"
#include "link/lan/lansession.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>

namespace firmware {

class DownloadHost;

// The file fits the device: the same device type (a file for hardware
// variant 11 with both check bytes 9), and the device's variant any or the
// file's, or 11 and 13 crossed where the firmware version is at most 100
// (the file's for a file of 11, the device's for a device of 11).
bool FitsModule(const LanFirmwareFile &file, const ModuleInfo &module);

class LanUpdate {
public:
    // The waits of the update, in program-clock milliseconds.
    static constexpr uint32_t kInfoLocalMs = 100;
    static constexpr uint32_t kInfoMs = 500;
    static constexpr uint32_t kEndAppMs = 5000;
    static constexpr uint32_t kClearAppMs = 10000;
    static constexpr uint32_t kPacketMs = 10000;
    static constexpr uint32_t kChecksumMs = 10000;
    static constexpr uint32_t kRunMs = 10000;
    static constexpr uint32_t kRetryPauseMs = 500;
    static constexpr uint32_t kAfterRunMs = 1000;
    static constexpr int kPacketTries = 10;
    static constexpr int kAnswerBytes = 399;
    // Shown as a packet's last status when none of its tries had one.
    static constexpr uint32_t kNoStatus = 0xFFFFFFFF;

    LanUpdate(DownloadHost &host, TUDP &udp, const QString &fileName);
    ~LanUpdate();
    LanUpdate(const LanUpdate &) = delete;
    LanUpdate &operator=(const LanUpdate &) = delete;

    // Steps 1 to 10. True once RUN went out after "CHECKSUM OK" (and the
    // wait behind it is over); false after the lines of a failure, the
    // session already ended.
    bool DownloadLanModule();
    // "" when the device answered INFO; fills Module and the peer.
    QString ReadModuleInfo();
    // Ends the session: the component as the telegram link had it.
    void RestoreUdpCallback();

    LanFirmwareFile File;
    ModuleInfo Module;

private:
    enum class Sender { Target, Foreign, Other };

    Sender senderOf(const lan::LanDatagram &d) const;
    // Notes another device's answer while broadcasting.
    void see(const lan::LanDatagram &d);
    // The target's next answer within `limitMs` from `since`; others skipped.
    std::optional<QByteArray> awaitAnswer(uint32_t since, uint32_t limitMs);
    std::optional<QByteArray> command(const QByteArray &bytes, uint32_t limitMs);
    // While broadcasting: what another device answered shows now, reading
    // for `listenMs` (0: only what is waiting).
    bool othersAnswered(uint32_t listenMs);
    bool fail(int line, const QString &reason);
    bool sendPackets();
    void setLabel(int line, const QString &text);
    void append(int line, const QString &text);

    DownloadHost &m_host;
    TUDP &m_udp;
    QString m_fileName;
    std::optional<lan::LanSession> m_session;
    QHostAddress m_target;
    bool m_broadcast = false;
    bool m_othersAnswered = false;
};

} // namespace firmware
