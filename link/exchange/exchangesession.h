#pragma once
// One exchange with a controller behind the interface device, without any
// window: the request goes out, the session waits in WaitStep loops, and the
// receive path hands it every telegram meanwhile; it takes only the answer to
// the request in flight and copies what that answer carries, bounded by its
// targets. A transfer dialog keeps the modal frame around the session and
// describes its device: job rows (the request tables), answer rules and
// layout.
//
// Receive side: `OnTelegram` runs nested inside the session's own waits. It
// only compares, copies and lowers flags; it never waits, sends or shows
// anything, so the receive path's re-entrancy contract holds.
#include "link/catalogue.h"
#include "link/comlink.h"
#include "link/exchange/controllerrequest.h"
#include "link/interfacecommands.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace exchange {

// The link as an exchange needs it.
class ExchangeLink {
public:
    virtual ~ExchangeLink() = default;
    // Sends `length` payload bytes as a request telegram to the interface device.
    virtual void SendRequest(const uint8_t *payload, int length) = 0;
    // The link cannot carry a telegram now: waiting for an answer is pointless.
    virtual bool LinkDown() const = 0;
    // How long `bytes` take on the line.
    virtual uint32_t LineTimeMs(int bytes) const = 0;
};

class ExchangeSession;

// What one kind of awaited answer looks like to a device. `function` is the
// answer function of the job rows the rule completes. `take` is asked only
// while that wait is up and the run is not cancelled; it returns true when
// the telegram is the answer to the request in flight, having copied what
// the answer carries. `clear` (optional) resets the rule's result when the
// request goes out and again when the read fails, so that a failed read
// leaves nothing of an earlier one behind.
struct AnswerRule {
    uint8_t function = 0;
    catalogue::Name waitingText{"_SWartenAufDaten"};
    std::function<bool(ExchangeSession &, const ReceivedTelegram &)> take;
    std::function<void()> clear;
};

class ExchangeSession {
public:
    static constexpr uint32_t kAnswerLimitMs = 20000;
    static constexpr uint32_t kFindLimitMs = 10000;
    // After a write that timed out: time for its late acknowledgement.
    static constexpr uint32_t kLateAckSettleMs = 2000;

    ExchangeSession(ExchangeLink &link, InterfaceCommands &commands);

    // ---- the device
    // Rules are asked in the order they were added.
    void AddAnswerRule(AnswerRule rule);
    // Receives the waiting text of each read as it starts.
    void SetStatusSink(std::function<void(const QString &)> sink) { m_status = std::move(sink); }

    // ---- targets of the copies (not owned)
    void SetImage(uint8_t *data, int size);
    uint8_t *Image() const { return m_image; }
    int ImageSize() const { return m_imageSize; }
    bool BlockInImage(uint16_t position, int count) const;
    void SetBits(uint8_t *bits, int capacity);

    // Copies `count` bytes to the image at `position` when they lie inside it
    // (false and nothing copied otherwise).
    bool CopyToImage(uint16_t position, const uint8_t *from, int count);
    // Copies at most the bits block's capacity; returns the bytes copied.
    int CopyToBits(const uint8_t *from, int count);
    int BitsCapacity() const { return m_bitsCapacity; }

    // ---- one run of a job
    // The start of a run: no cancel, no lost link, no wait up.
    void Begin();
    // The end of a run: every wait down, so that nothing counts any more.
    void End();
    void Cancel() { m_cancelled = true; }
    bool Cancelled() const { return m_cancelled; }
    // The run ended because the link was gone: a caller running a sequence
    // of jobs stops rather than wait out each.
    bool LinkLost() const { return m_linkLost; }
    // Some wait (an answer or the acknowledgement) is up.
    bool Awaiting() const;

    // The block asked for by the request in flight: its answer must match it.
    uint16_t SentPosition() const { return m_sentPosition; }
    uint8_t SentCount() const { return m_sentCount; }

    // ---- exchanges
    // A read of `row` (its answer function names the rule): shows the rule's
    // waiting text, sends and waits up to 20000 ms from that send; with the
    // row's resend time the same request goes out once more when that much
    // has passed without an answer, and with its hold time the job stays
    // open that long after the answer, taking no further one. Time-out or
    // lost link: "Keine Parameter empfangen"; cancel: no message. False too
    // when the device has no rule for the row.
    bool Read(const request::JobRow &row, const request::Payload &p, uint16_t position = 0, uint8_t count = 0);
    // A write: sends and waits up to 20000 ms for the acknowledgement.
    // Time-out or lost link: "Übetragung nicht erfolgreich"; cancel: no message.
    // Acknowledgements name no write, so one counts only while its write is
    // in flight and once the request can have reached the device: an earlier
    // write's repeated or late acknowledgement must not stand for this one.
    // The request goes out only once no acknowledgement has come for one
    // acknowledgement's line time, so that a repeat right behind its
    // acknowledgement is discarded; a line that does not fall quiet within
    // 20000 ms, or goes down meanwhile, fails the write with the same message.
    bool Write(const request::Payload &p);
    // Version polling: clears `version`, raises `requested`, switches polling
    // on and waits up to 10000 ms for the receive path to clear `requested`;
    // only then switches polling off. `failure` (when not empty) is shown on
    // time-out; a cancel ends the wait only when `cancelEnds`.
    bool FindController(uint16_t &version, bool &requested, const QString &failure, bool cancelEnds);

    // The receive entry, while a run may be waiting.
    void OnTelegram(const ReceivedTelegram &t);

private:
    struct Rule {
        AnswerRule rule;
        bool waiting = false;
    };
    Rule *ruleFor(uint8_t function);
    // Waits until `flag` clears (true), or cancel, the time-out or a lost
    // link lowers it (false; the time-out and the lost link show `timeoutText`).
    // `step` (optional) runs before each wait step with the time since the wait began.
    bool awaitAnswer(bool &flag, const QString &timeoutText, const std::function<void(uint32_t)> &step = {});
    // The one wait of both: until `done` (true), or cancel, the time-out or a
    // lost link (false; `giveUp`, if any, runs first, and the time-out and the
    // lost link then show `timeoutText`).
    bool awaitUntil(const std::function<bool()> &done, const std::function<void()> &giveUp,
                    const QString &timeoutText, const std::function<void(uint32_t)> &step = {});
    void lowerWaits();
    bool awaitQuietLine();

    ExchangeLink &m_link;
    InterfaceCommands &m_commands;
    std::function<void(const QString &)> m_status;
    std::vector<Rule> m_rules;

    uint8_t *m_image = nullptr;
    int m_imageSize = 0;
    uint8_t *m_bits = nullptr;
    int m_bitsCapacity = 0;

    bool m_cancelled = false;
    bool m_linkLost = false;
    uint16_t m_sentPosition = 0;
    uint8_t m_sentCount = 0;
    bool m_ackWaiting = false;
    uint32_t m_ackSentAt = 0; // tick of the write request in flight
    uint32_t m_ackLineMs = 0; // its line time: no acknowledgement before
    uint32_t m_lastAckAt = 0;     // tick of the last acknowledgement, counted or not
    uint32_t m_lastAckLineMs = 0; // its line time; 0 once the line has been quiet that long
};

} // namespace exchange
