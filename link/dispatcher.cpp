/*
 * Checks a received telegram's sum and then hands it on by its start code. The bus monitor, the
 * version fields and the live-value windows are served on the way and do not end the dispatch.
 * After them at most one taker gets the telegram, and the order of the tests decides which. A
 * version answer changes the label texts, the shared version fields and the request flags
 * together, so a new branch has to set all three. Consumer pointers may be null and are tested
 * before use.
 */
#include "link/dispatcher.h"

#include "link/devicecodes.h"

#include <algorithm>
#include <cstring>

namespace {

bool isModuleTelegram(uint8_t code) {
    switch (code) {
    case 14: case 18: case 19: case 21: case 22: case 23: case 35: case 38: return true;
    default: return false;
    }
}

// "V%c.%c%c" of three digits sent as numbers.
QString digitVersion(const uint8_t *v) {
    // Adding '0' turns a digit sent as a number into its character, so each byte has to be 0 to 9:
    // 1, 2, 3 gives "V1.23".
    return QStringLiteral("V%1.%2%3").arg(QChar(char16_t(uint8_t(v[0] + '0'))), QChar(char16_t(uint8_t(v[1] + '0'))),
                                          QChar(char16_t(uint8_t(v[2] + '0'))));
}

// "V%d.%02d.%d".
QString dottedVersion(int major, int minor, int build) {
    // The minor number is padded to two digits: 2, 3, 114 gives "V2.03.114".
    return QStringLiteral("V%1.%2.%3").arg(major).arg(minor, 2, 10, QLatin1Char('0')).arg(build);
}

// Packs three bytes into one decimal number: 1, 20, 5 becomes 10000 + 2000 + 5 = 12005.
uint16_t versionNumber(const uint8_t *v) { return uint16_t(v[0] * 10000 + v[1] * 100 + v[2]); }

} // namespace

TelegramRouter::TelegramRouter(ComLink &link, VersionRequests &requests) : m_link(link), m_requests(requests) {}

void TelegramRouter::DispatchTelegram(const ReceivedTelegram &rt) {
    const uint8_t *t = rt.bytes;
    const int length = rt.length;
    const int n = t[1];

    // Set before the sum is checked, so a damaged telegram restarts the countdown too.
    m_link.receiveLedCountdown = 2;
    if (!telegram::SumIsZero(t, length)) {
        m_link.receiveError = true;
        return;
    }

    // The monitor only looks on; the telegram continues to the tests below.
    if (shown(m_busMonitor))
        m_busMonitor->OnTelegram(rt);

    // T2 and T3 must lie inside the payload for the telegram to be a version answer.
    if (code::IsDataAnswer(t[0]) && n >= 2 && t[2] == code::kVersionMark)
        versionAnswer(t);

    if (t[0] == code::LiveValues && n >= 1) {
        const uint8_t device = t[2];
        int slot = -1;
        // An unlisted device leaves the slot at -1, and the telegram simply moves on.
        switch (device) {
        case device::Solar: slot = LiveSolar; break;
        case device::Solar2: slot = LiveSolar2; break;
        case device::Comfort: slot = LiveComfort; break;
        case device::Compact: slot = LiveCompact; break;
        case device::Fresh: slot = LiveFresh; break;
        default: break;
        }
        // The Comfort monitor keeps its values even while it is hidden.
        if (slot >= 0 && m_live[slot] && (slot == LiveComfort || m_live[slot]->isShown()))
            m_live[slot]->OnTelegram(rt);
    }

    if (t[0] == code::Module && n >= 1 && t[2] == code::kModuleMark)
        moduleVersion(t);

    if (m_download && m_download->isShown()) {
        if (t[0] == code::Bootloader)
            m_download->OnBootloaderAnswer(t + 1, length - 1);
        else if (code::IsDataAnswer(t[0]))
            m_download->OnVersionAnswer(t + 1, length - 1);
        else if (isModuleTelegram(t[0]))
            m_download->OnModuleTelegram(rt);
        // This return stands outside the tests above, so a code-10 telegram ends here as well and
        // does not reach the interface answer below.
        return;
    }

    // The array follows the order of the Transfer enum, which therefore decides who wins when two
    // dialogs are shown.
    for (TelegramConsumer *c : m_transfer) {
        if (shown(c)) {
            c->OnTelegram(rt);
            return;
        }
    }

    if (t[0] == code::Interface) {
        // Cleared before the callback runs, so that a callback which sets the flag again does not
        // lose it here.
        m_link.answerAwaited = false;
        // Start code, length byte and n payload bytes, without the checksum: n = 1 copies 3 bytes,
        // and longer answers are cut to the buffer.
        const int copy = std::min(n + 2, ComLink::kAnswerCopySize);
        std::memcpy(m_link.answerCopy, t, size_t(copy));
        if (m_link.interfaceAnswer)
            m_link.interfaceAnswer(m_link.answerCopy, copy);
    }
}

// Relies on the caller having checked n >= 2, which puts T3 inside the payload. The display
// pointer is never null, because setVersionDisplay falls back to the recorded one.
void TelegramRouter::versionAnswer(const uint8_t *t) {
    VersionDisplay &d = *m_versions;
    ControllerVersions &v = d.versions();
    const int n = t[1];
    // A version that would be read from bytes the answer does not carry is
    // unknown; the second-generation form (n >= 7) carries T6..T8.
    const bool hasFirst = n >= 5; // T4..T6

    switch (t[3]) {
    case device::Solar:
        d.setVersionText(VersionLabel::Solar, hasFirst ? digitVersion(t + 4) : QString());
        break;
    case device::Solar2:
        d.setVersionText(VersionLabel::Solar2, hasFirst ? digitVersion(t + 4) : QString());
        break;
    case device::Comfort:
        m_requests.ComfortVersionRequested = false;
        m_requests.FwrVersionRequested = false;
        v.CompactVersion = 0;
        d.setVersionText(VersionLabel::Compact, QString());
        d.setVersionText(VersionLabel::Compact2, QString());
        if (n == 2) {
            d.setVersionText(VersionLabel::Comfort, QStringLiteral("< V1.20"));
            v.ComfortVersion = 0;
            v.ComfortII = false;
        } else if (n < 7) {
            d.setVersionText(VersionLabel::Comfort, hasFirst ? dottedVersion(t[4], t[5], t[6]) : QString());
            // Each part has eight bits of its own here, so the numbers compare part by part and
            // the threshold is version 2.3.114.
            d.setMoreVersionsVisible(hasFirst && (t[4] << 16) + (t[5] << 8) + t[6] >= (2 << 16) + (3 << 8) + 114);
            v.ComfortVersion = hasFirst ? versionNumber(t + 4) : 0;
            v.ComfortII = false;
        } else {
            d.setVersionText(VersionLabel::Comfort2, dottedVersion(t[6], t[7], t[8]));
            d.setMoreVersionsVisible(true);
            v.ComfortVersion = versionNumber(t + 6);
            v.ComfortII = true;
        }
        // Taken after all three forms have set the fields; a version that could not be read is
        // announced as 0.
        m_requests.ComfortAnnounced = {v.ComfortVersion, v.ComfortII};
        break;
    case device::Compact:
        m_requests.CompactVersionRequested = false;
        v.ComfortVersion = 0;
        d.setVersionText(VersionLabel::Comfort, QString());
        if (n == 2) {
            d.setVersionText(VersionLabel::Compact, QStringLiteral("< V1.18"));
            d.setVersionText(VersionLabel::Compact2, QString());
            v.CompactVersion = 0;
            v.CompactII = false;
        } else if (n < 7) {
            d.setVersionText(VersionLabel::Compact, hasFirst ? dottedVersion(t[4], t[5], t[6]) : QString());
            d.setVersionText(VersionLabel::Compact2, QString());
            v.CompactVersion = hasFirst ? versionNumber(t + 4) : 0;
            v.CompactII = false;
        } else {
            d.setVersionText(VersionLabel::Compact2, dottedVersion(t[6], t[7], t[8]));
            d.setVersionText(VersionLabel::Compact, QString());
            d.setMoreVersionsVisible(true);
            v.CompactVersion = versionNumber(t + 6);
            v.CompactII = true;
        }
        m_requests.CompactAnnounced = {v.CompactVersion, v.CompactII};
        break;
    case device::Fresh:
        m_requests.FwrVersionRequested = false;
        if (!hasFirst) {
            v.FWRVersion = 0;
            break;
        }
        // Three decimal digits: 1, 9, 0 gives 190 and selects the Frescado2 label, while 1, 8, 9
        // gives 189 and selects FWR.
        v.FWRVersion = uint16_t(t[4] * 100 + t[5] * 10 + t[6]);
        d.setVersionText(v.FWRVersion >= 190 ? VersionLabel::Frescado2 : VersionLabel::FWR, digitVersion(t + 4));
        break;
    default:
        break;
    }
}

void TelegramRouter::moduleVersion(const uint8_t *t) {
    const int n = t[1];
    VersionDisplay &d = *m_versions;
    // The last payload byte is T(n+1), so T12 exists only from n = 11 on; shorter telegrams get a
    // fixed text.
    if (n <= 10) {
        d.setVersionText(VersionLabel::LiXL, QStringLiteral("V0.10.1"));
    } else {
        // One byte holds major and minor: 123 is shown as "V1.23.0".
        const int v = t[12];
        d.setVersionText(VersionLabel::LiXL, dottedVersion(v / 100, v % 100, 0));
    }
    if (n >= 24)
        d.setConnectionModule(QStringLiteral("Lind. Modul XL II") + QStringLiteral(" :"), true);
    else
        d.setConnectionModule(QStringLiteral("FU BUS") + QStringLiteral(" :"), false);
    // Switching the interface device back to normal waits for its
    // acknowledgement, which arrives through this very receive path: the
    // command runs once the dispatch has returned.
    if (!shown(m_busMonitor) && !(m_download && m_download->isShown()) && queueStopBusMonitor)
        queueStopBusMonitor();
}
