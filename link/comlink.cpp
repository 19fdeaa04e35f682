#include "link/comlink.h"

#include "link/linksettings.h"
#include "link/udp.h"
#include "platform/clock.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t kChunkGapMs = 1000;
constexpr char kPasswordPrompt[] = "PASS?";
constexpr int kPromptLength = 5;
} // namespace

ComLink::ComLink(const LinkSettings &settings) : m_settings(settings) {}

void ComLink::SendTelegram(uint8_t code, const uint8_t *data, int len) {
    std::memset(answerCopy, 0, 10);
    platform::Sleep(20);

    uint8_t frame[telegram::kUdpPrefix + telegram::kMaxLength];
    telegram::UdpPrefix(platform::ToBytes(m_settings.UdpPasswort.left(telegram::kUdpPrefix)), frame);
    const int n = telegram::Build(code, data, len, frame + telegram::kUdpPrefix);

    if (sendLedOn)
        sendLedOn();
    sendLedCountdown = 2;
    answerAwaited = true;

    // A failing link shows itself by the missing answer; nothing is raised here.
    try {
        if (m_serial && m_serial->isOpen())
            m_serial->write(frame + telegram::kUdpPrefix, n);
        if (m_modem && m_modem->isOpen() && m_modemReady)
            m_modem->write(frame + telegram::kUdpPrefix, n);
        if (m_udp && m_udp->Active()) {
            const int total = n + telegram::kUdpPrefix;
            if (m_settings.Direktverbindung)
                m_udp->BroadcastBuffer(frame, total, total);
            else
                m_udp->SendBuffer(frame, total, total);
        }
    } catch (...) {
    }
}

// ---- receive buffer ---------------------------------------------------------

int ComLink::partialStart() const {
    int p = m_pos;
    for (;;) {
        while (p < m_fill && !telegram::IsStart(m_buffer[p]))
            ++p;
        if (p >= m_fill)
            return m_fill;
        const int avail = m_fill - p;
        if (avail < 2 || avail < m_buffer[p + 1] + 3)
            return p;
        p += m_buffer[p + 1] + 3;
    }
}

void ComLink::DropPartialTelegram() {
    if (m_framing) {
        // Complete telegrams still waiting for the outer loop are kept.
        m_fill = partialStart();
    } else {
        m_fill = m_pos = 0;
    }
    m_telegramCount = 0;
}

void ComLink::ResetReceiveState() {
    if (m_framing)
        m_fill = m_pos;
    else
        m_fill = m_pos = 0;
    m_pendingFill = m_pendingPos = 0;
    m_telegramCount = 0;
    receiveError = false;
    receiveLedCountdown = 0;
    sendLedCountdown = 0;
}

bool ComLink::appendChunk(const uint8_t *data, int n) {
    if (m_framing && m_pos > 0) {
        // Nested arrival: make room by discarding what the outer loop has
        // already framed. The outer loop works from m_pos, which moves along.
        std::memmove(m_buffer, m_buffer + m_pos, size_t(m_fill - m_pos));
        m_fill -= m_pos;
        m_pos = 0;
    }
    if (n >= kReceiveBufferSize - m_fill)
        return false;
    std::memcpy(m_buffer + m_fill, data, size_t(n));
    m_fill += n;
    return true;
}

void ComLink::overflow() {
    DropPartialTelegram();
    receiveError = true;
    receiveLedCountdown = 2;
}

void ComLink::frame(int offset, bool udp) {
    m_framing = true;
    m_pos = offset;
    for (;;) {
        while (m_pos < m_fill && !telegram::IsStart(m_buffer[m_pos]))
            ++m_pos;
        if (m_pos >= m_fill) {
            m_fill = m_pos = 0;
            break;
        }
        const int avail = m_fill - m_pos;
        const int need = avail >= 2 ? m_buffer[m_pos + 1] + 3 : kReceiveBufferSize;
        if (avail < need) {
            m_telegramCount = avail;
            if (udp) {
                // Every datagram is framed by itself: a telegram cut off at its end is lost.
                m_fill = m_pos = 0;
            } else {
                std::memmove(m_buffer, m_buffer + m_pos, size_t(avail));
                m_fill = avail;
                m_pos = 0;
            }
            break;
        }
        // The dispatcher gets its own copy: what arrives during the dispatch
        // may move or overwrite the receive buffer.
        uint8_t copy[kTelegramBufferSize];
        std::memcpy(copy, m_buffer + m_pos, size_t(need));
        m_telegramCount = need;
        m_pos += need;
        udpTimestamp = udp ? m_currentTimestamp : 0;
        if (m_dispatcher)
            m_dispatcher->DispatchTelegram({copy, need, udpTimestamp});
    }
    m_framing = false;
}

// ---- serial port ------------------------------------------------------------

void ComLink::PortAfterReceive(const uint8_t *buffer, int received) {
    if (!buffer || received <= 0)
        return;
    const uint32_t now = platform::TickCount();
    if (now - m_lastChunkTime > kChunkGapMs)
        DropPartialTelegram();
    m_lastChunkTime = now;
    if (!appendChunk(buffer, received)) {
        if (m_serial)
            m_serial->clearInput();
        overflow();
        return;
    }
    if (!m_framing)
        frame(0, false);
}

// ---- modem line -------------------------------------------------------------

void ComLink::ModemConnected() {
    m_awaitingPasswordRequest = true;
    m_promptMatched = 0;
    // The old line's unfinished telegram would take the new line's first
    // bytes as its rest; complete ones an outer loop has still to dispatch
    // were received whole and stay.
    DropPartialTelegram();
}

void ComLink::ModemDisconnected() {
    m_modemReady = false;
    m_awaitingPasswordRequest = false;
    m_promptMatched = 0;
}

int ComLink::searchPasswordPrompt(const uint8_t *data, int n) {
    // "PASS?" has no proper prefix that is also a suffix, so a mismatch
    // restarts the match at this byte; the state survives between chunks.
    for (int i = 0; i < n; ++i) {
        const char c = char(data[i]);
        if (c == kPasswordPrompt[m_promptMatched])
            ++m_promptMatched;
        else
            m_promptMatched = c == kPasswordPrompt[0] ? 1 : 0;
        if (m_promptMatched == kPromptLength)
            return i + 1;
    }
    return -1;
}

void ComLink::passwordRequested() {
    m_awaitingPasswordRequest = false;
    m_promptMatched = 0;
    m_modemReady = true;
    uint8_t password[4];
    telegram::UdpPrefix(platform::ToBytes((modemPassword ? modemPassword() : QString()).left(4)), password);
    if (m_modem)
        m_modem->write(password, 4);
    if (onModemReady)
        onModemReady();
}

void ComLink::TAPIAfterReceive(const uint8_t *buffer, int received) {
    if (!buffer || received <= 0)
        return;
    m_lastChunkTime = platform::TickCount();
    if (m_awaitingPasswordRequest) {
        // Before the login nothing but the prompt is expected on the line.
        // Every chunk goes to the prompt search, also one that arrives while
        // an outer dispatch waits: framing would swallow the prompt.
        const int used = searchPasswordPrompt(buffer, received);
        if (used < 0)
            return;
        passwordRequested();
        buffer += used;
        received -= used;
        if (received == 0)
            return;
    }
    if (!appendChunk(buffer, received)) {
        if (m_modem)
            m_modem->clearInput();
        overflow();
        return;
    }
    if (!m_framing)
        frame(0, false);
}

// ---- UDP --------------------------------------------------------------------

void ComLink::UDPDataReceived(int numberBytes) {
    if (numberBytes >= kReceiveBufferSize || !m_udp) {
        receiveError = true;
        receiveLedCountdown = 2;
        return;
    }
    if (m_framing) {
        uint8_t datagram[kReceiveBufferSize];
        const int n = m_udp->ReadBuffer(datagram, kReceiveBufferSize, numberBytes);
        DatagramReceived(datagram, n);
        return;
    }
    frameDatagram(m_udp->ReadBuffer(m_buffer, kReceiveBufferSize, numberBytes));
    drainPending();
}

void ComLink::DatagramReceived(const uint8_t *datagram, int n) {
    if (!datagram || n <= 0)
        return;
    if (n >= kReceiveBufferSize) {
        receiveError = true;
        receiveLedCountdown = 2;
        return;
    }
    if (m_framing) {
        // Queue the datagram whole; the outer loop frames it when it is done.
        if (m_pendingFill + 2 + n > kPendingDatagramBytes) {
            receiveError = true;
            receiveLedCountdown = 2;
            return;
        }
        m_pending[m_pendingFill] = uint8_t(n >> 8);
        m_pending[m_pendingFill + 1] = uint8_t(n);
        std::memcpy(m_pending + m_pendingFill + 2, datagram, size_t(n));
        m_pendingFill += 2 + n;
        return;
    }
    std::memcpy(m_buffer, datagram, size_t(n));
    frameDatagram(n);
    drainPending();
}

void ComLink::frameDatagram(int n) {
    m_fill = n;
    m_currentTimestamp = n >= telegram::kUdpPrefix ? telegram::ReadBigEndian32(m_buffer) : 0;
    frame(telegram::kUdpPrefix, true);
}

void ComLink::drainPending() {
    while (m_pendingPos < m_pendingFill) {
        const int n = (m_pending[m_pendingPos] << 8) | m_pending[m_pendingPos + 1];
        std::memcpy(m_buffer, m_pending + m_pendingPos + 2, size_t(n));
        m_pendingPos += 2 + n;
        frameDatagram(n);
    }
    m_pendingFill = m_pendingPos = 0;
}
