#pragma once
// The telegram send operation and the shared receive path of the link form.
// No widgets here: the link form wires its serial port, modem line and UDP
// component to this class and shows its LED state.
//
// Re-entrancy: a dispatched telegram may start a wait (WaitStep), inside which
// more data arrives and the receive handlers run again. A nested handler only
// appends what it received (a datagram is queued whole); the outermost handler
// drains the buffer, and each telegram is dispatched as a copy, so that no
// nested arrival can overwrite the bytes an outer dispatch is looking at.
#include "link/telegram.h"

#include <QString>
#include <cstdint>
#include <functional>

struct LinkSettings;
class TUDP;

// A byte link the telegrams travel on without prefix: the serial port or the
// modem line.
class ByteLink {
public:
    virtual ~ByteLink() = default;
    virtual bool isOpen() const = 0;
    virtual void write(const uint8_t *data, int n) = 0;
    // Drops what the device driver has received and not yet delivered.
    virtual void clearInput() {}
};

// One complete telegram as the dispatcher sees it: a copy that stays valid for
// the whole dispatch, whatever arrives meanwhile.
struct ReceivedTelegram {
    const uint8_t *bytes; // code, n, payload, checksum
    int length;           // n + 3
    uint32_t udpTimestamp; // 0 on the serial port and the modem line
};

class TelegramDispatcher {
public:
    virtual ~TelegramDispatcher() = default;
    virtual void DispatchTelegram(const ReceivedTelegram &t) = 0;
};

class ComLink {
public:
    static constexpr int kReceiveBufferSize = 3000;
    static constexpr int kTelegramBufferSize = 300;
    static constexpr int kAnswerCopySize = 300;
    // Room for datagrams that arrive while an outer dispatch is still running.
    static constexpr int kPendingDatagramBytes = 4 * kReceiveBufferSize;

    explicit ComLink(const LinkSettings &settings);

    void setDispatcher(TelegramDispatcher *d) { m_dispatcher = d; }
    void setSerial(ByteLink *serial) { m_serial = serial; }
    void setModem(ByteLink *modem) { m_modem = modem; }
    void setUdp(TUDP *udp) { m_udp = udp; }
    // The dial dialog's password field, and what to do once the remote side
    // has taken it (the dial dialog closes).
    std::function<QString()> modemPassword;
    std::function<void()> onModemReady;

    // Sends one telegram on whatever link is open. Callers pass 0 <= len <= 255.
    void SendTelegram(uint8_t code, const uint8_t *data, int len);

    // Receive handlers, main thread only.
    void PortAfterReceive(const uint8_t *buffer, int received);
    void TAPIAfterReceive(const uint8_t *buffer, int received);
    // Reads the datagram from the UDP component (its ReadBuffer).
    void UDPDataReceived(int numberBytes);
    // The same for a datagram at hand (tests, benchmarks).
    void DatagramReceived(const uint8_t *datagram, int n);

    // OpenLink's reset: fill, telegram count, receive error flag, LED countdowns.
    void ResetReceiveState();
    // Drops a half-received telegram (after the bus monitor is stopped).
    void DropPartialTelegram();

    // Modem line state.
    void ModemConnected();    // the line is up: wait for "PASS?" (the old line's unfinished telegram goes)
    void ModemDisconnected(); // nothing more is written to the line
    bool modemReady() const { return m_modemReady; }
    bool awaitingPasswordRequest() const { return m_awaitingPasswordRequest; }

    // Shared state read by the dispatcher, the LEDs and waiting callers.
    bool answerAwaited = false;
    uint8_t answerCopy[kAnswerCopySize] = {};
    // Sees every interface answer as it is copied for the waiting caller
    // (code, n, payload): a wait that looks only at the copy misses those
    // that arrive between two of its steps. Runs inside the dispatch, so it
    // only looks and copies.
    std::function<void(const uint8_t *telegram, int size)> interfaceAnswer;
    int receiveLedCountdown = 0;
    bool receiveError = false;
    int sendLedCountdown = 0;
    // Lights the send lamp (the link form's).
    std::function<void()> sendLedOn;
    uint32_t udpTimestamp = 0;

    int fill() const { return m_fill - m_pos; }
    uint32_t lastChunkTime() const { return m_lastChunkTime; }

private:
    bool appendChunk(const uint8_t *data, int n);
    void overflow();
    void frame(int offset, bool udp);
    void frameDatagram(int n);
    void drainPending();
    int partialStart() const;
    // Bytes of `data` up to and including the end of "PASS?", or -1.
    int searchPasswordPrompt(const uint8_t *data, int n);
    void passwordRequested();

    const LinkSettings &m_settings;
    TelegramDispatcher *m_dispatcher = nullptr;
    ByteLink *m_serial = nullptr;
    ByteLink *m_modem = nullptr;
    TUDP *m_udp = nullptr;

    uint8_t m_buffer[kReceiveBufferSize] = {};
    int m_fill = 0; // valid bytes in m_buffer
    int m_pos = 0;  // first byte not yet framed
    int m_telegramCount = 0;
    uint32_t m_lastChunkTime = 0;
    uint32_t m_currentTimestamp = 0;
    bool m_framing = false; // an outer handler is draining

    // Datagrams queued during a dispatch: [2-byte length][bytes]...
    uint8_t m_pending[kPendingDatagramBytes] = {};
    int m_pendingFill = 0;
    int m_pendingPos = 0;

    bool m_modemReady = false;
    bool m_awaitingPasswordRequest = false;
    int m_promptMatched = 0; // characters of "PASS?" seen so far
};
