#include "link/exchange/exchangesession.h"

#include "platform/clock.h"
#include "platform/messages.h"

#include <algorithm>
#include <cstring>

namespace exchange {

ExchangeSession::ExchangeSession(ExchangeLink &link, InterfaceCommands &commands)
    : m_link(link), m_commands(commands) {}

void ExchangeSession::AddAnswerRule(AnswerRule rule) { m_rules.push_back(Rule{std::move(rule), false}); }

void ExchangeSession::SetImage(uint8_t *data, int size) {
    m_image = data;
    m_imageSize = data ? std::max(0, size) : 0;
}

bool ExchangeSession::BlockInImage(uint16_t position, int count) const {
    return m_image && count >= 0 && int(position) + count <= m_imageSize;
}

void ExchangeSession::SetBits(uint8_t *bits, int capacity) {
    m_bits = bits;
    m_bitsCapacity = bits ? std::max(0, capacity) : 0;
}

bool ExchangeSession::CopyToImage(uint16_t position, const uint8_t *from, int count) {
    if (!BlockInImage(position, count))
        return false;
    std::memcpy(m_image + position, from, size_t(count));
    return true;
}

int ExchangeSession::CopyToBits(const uint8_t *from, int count) {
    const int n = std::clamp(count, 0, m_bitsCapacity);
    if (n > 0)
        std::memcpy(m_bits, from, size_t(n));
    return n;
}

void ExchangeSession::Begin() {
    m_cancelled = false;
    m_linkLost = false;
    lowerWaits();
}

void ExchangeSession::End() { lowerWaits(); }

void ExchangeSession::lowerWaits() {
    for (Rule &r : m_rules)
        r.waiting = false;
    m_ackWaiting = false;
}

bool ExchangeSession::Awaiting() const {
    return m_ackWaiting || std::any_of(m_rules.begin(), m_rules.end(), [](const Rule &r) { return r.waiting; });
}

ExchangeSession::Rule *ExchangeSession::ruleFor(uint8_t function) {
    for (Rule &r : m_rules)
        if (r.rule.function == function)
            return &r;
    return nullptr;
}

bool ExchangeSession::Read(const request::JobRow &row, const request::Payload &p, uint16_t position, uint8_t count) {
    Rule *rule = ruleFor(row.answerFunction);
    if (!rule || p.empty())
        return false;
    if (rule->rule.clear)
        rule->rule.clear();
    m_sentPosition = position;
    m_sentCount = count;
    rule->waiting = true;
    m_link.SendRequest(p.data(), p.length);
    if (m_status)
        m_status(LoadText(rule->rule.waitingText));
    bool resent = false;
    const bool answered = awaitAnswer(rule->waiting, LoadText("_SKeineParameterEmpfangen"), [&](uint32_t elapsed) {
        if (row.resendMs && !resent && elapsed >= row.resendMs) {
            resent = true;
            m_link.SendRequest(p.data(), p.length);
        }
    });
    if (!answered && rule->rule.clear)
        rule->rule.clear();
    // Its wait is down: an answer to the resent request, or a repetition, is
    // taken by nobody.
    if (answered && row.holdMs)
        platform::WaitFor(row.holdMs);
    return answered;
}

bool ExchangeSession::Write(const request::Payload &p) {
    if (p.empty())
        return false;
    // Whatever has already arrived is taken with no write outstanding, and
    // so discarded.
    m_ackWaiting = false;
    platform::WaitStep();
    if (!awaitQuietLine())
        return false;
    m_link.SendRequest(p.data(), p.length);
    m_ackSentAt = platform::TickCount();
    // The telegram adds its code, length and checksum bytes to the payload.
    m_ackLineMs = m_link.LineTimeMs(p.length + 3);
    m_ackWaiting = true;
    m_cancelled = false;
    const bool acknowledged = awaitAnswer(m_ackWaiting, LoadText("_SUbetragungNichtErfolgreich"));
    if (!acknowledged && !m_cancelled && !m_linkLost) {
        // A write that timed out may still be acknowledged: while the line
        // settles no write is outstanding, so a late acknowledgement is
        // discarded here instead of standing for the next write.
        platform::WaitFor(kLateAckSettleMs);
    }
    return acknowledged;
}

bool ExchangeSession::awaitQuietLine() {
    const bool quiet = awaitUntil(
        [this] { return m_lastAckLineMs == 0 || platform::TicksSince(m_lastAckAt) >= m_lastAckLineMs; }, {},
        LoadText("_SUbetragungNichtErfolgreich"));
    // Ticks wrap: a quiet line is not measured again until the next acknowledgement.
    if (quiet)
        m_lastAckLineMs = 0;
    return quiet;
}

bool ExchangeSession::awaitAnswer(bool &flag, const QString &timeoutText, const std::function<void(uint32_t)> &step) {
    // Lowered before the message: an answer that comes while the message is
    // up is refused like any later one.
    return awaitUntil([&flag] { return !flag; }, [&flag] { flag = false; }, timeoutText, step);
}

bool ExchangeSession::awaitUntil(const std::function<bool()> &done, const std::function<void()> &giveUp,
                                 const QString &timeoutText, const std::function<void(uint32_t)> &step) {
    const uint32_t t0 = platform::TickCount();
    for (;;) {
        if (done())
            return true;
        if (m_cancelled) {
            if (giveUp)
                giveUp();
            return false;
        }
        if (m_link.LinkDown())
            m_linkLost = true;
        if (m_linkLost || platform::TicksSince(t0) > kAnswerLimitMs) {
            if (giveUp)
                giveUp();
            platform::ShowMessage(timeoutText);
            return false;
        }
        if (step)
            step(platform::TicksSince(t0));
        platform::WaitStep();
    }
}

bool ExchangeSession::FindController(uint16_t &version, bool &requested, const QString &failure, bool cancelEnds) {
    version = 0;
    requested = true;
    m_commands.StartVersionPolling();
    const uint32_t t0 = platform::TickCount();
    for (;;) {
        if (m_link.LinkDown())
            m_linkLost = true;
        if (m_linkLost || platform::TicksSince(t0) > kFindLimitMs) {
            if (!failure.isEmpty())
                platform::ShowMessage(failure);
            return false;
        }
        if (cancelEnds && m_cancelled)
            return false;
        platform::WaitStep();
        if (!requested) {
            m_commands.StopVersionPolling();
            return true;
        }
    }
}

void ExchangeSession::OnTelegram(const ReceivedTelegram &t) {
    // Only an answer to the request in flight counts: once a wait has ended
    // (answered, timed out or cancelled) its flag is down and stale or
    // repeated answers change nothing. Each rule stands on its own.
    for (Rule &r : m_rules) {
        if (r.waiting && !m_cancelled && r.rule.take(*this, t))
            r.waiting = false;
    }
    if (request::IsWriteAck(t.bytes, t.length)) {
        // Counted or not, a repeat may follow right behind it.
        m_lastAckAt = platform::TickCount();
        m_lastAckLineMs = m_link.LineTimeMs(t.length);
        // No cancel test here: an acknowledgement that comes with the click
        // still reports the write as done, since the device has taken it.
        if (m_ackWaiting && platform::TicksSince(m_ackSentAt) >= m_ackLineMs)
            m_ackWaiting = false;
    }
}

} // namespace exchange
