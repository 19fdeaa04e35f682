#include "mainwindow/logger/loggerexchange.h"

#include "link/comlink.h"
#include "platform/clock.h"

namespace logger {

namespace {
// Code, length and checksum around a payload.
constexpr int kFrameBytes = 3;
// A telegram whose next bytes are this late is dropped by the link's gap rule.
constexpr uint32_t kStalledMs = 1000;
} // namespace

LoggerExchange::LoggerExchange(ComLink &link, LineTime lineTime)
    : m_link(link), m_lineTime(std::move(lineTime)), m_before(link.interfaceAnswer) {
    m_link.interfaceAnswer = [this](const uint8_t *t, int size) {
        m_arrived.push_back({QByteArray(reinterpret_cast<const char *>(t), size), platform::TickCount()});
    };
}

LoggerExchange::~LoggerExchange() { m_link.interfaceAnswer = m_before; }

uint32_t LoggerExchange::Limit(const LoggerCommand &command) const {
    return command.waitMs + (m_link.modemReady() ? kModemExtraMs : 0);
}

bool LoggerExchange::look(const std::function<bool(const Arrived &)> &take) {
    while (!m_arrived.empty()) {
        const Arrived a = m_arrived.front();
        m_arrived.pop_front();
        if (m_watch.open) {
            const auto read = FindLoggerCommand(m_watch.command);
            if (read && a.answers(*read)) {
                if (a.telegram == m_watch.telegram)
                    m_watch.lastAt = a.at;
                else
                    m_watch.voided = true;
            }
        }
        if (take && take(a))
            return true;
    }
    return false;
}

bool LoggerExchange::waitForAnswer(const LoggerCommand &command, uint32_t sentAt, int requestBytes,
                                   bool positionless, QByteArray *answer) {
    const uint32_t limit = Limit(command);
    const uint32_t t0 = platform::TickCount();
    const auto take = [&](const Arrived &a) {
        if (!a.answers(command))
            return false;
        // Nothing can be back before the request and the answer itself have
        // crossed the line: an answer that is whole earlier was on its way
        // before the request, owed to something else.
        if (positionless && a.at - sentAt < lineTime(requestBytes) + lineTime(int(a.telegram.size()) + 1))
            return false;
        if (answer)
            *answer = a.telegram.mid(3);
        if (positionless)
            m_watch = {true, command.number, a.telegram, a.at, lineTime(int(a.telegram.size()) + 1), false};
        return true;
    };
    for (;;) {
        if (look(take))
            return true;
        if (platform::TicksSince(t0) > limit)
            return false;
        platform::WaitStep();
    }
}

bool LoggerExchange::exchange(const QByteArray &payload, QByteArray *answer, bool positionless, int &tries) {
    if (payload.isEmpty())
        return false;
    const auto found = FindLoggerCommand(uint8_t(payload[0]));
    if (!found)
        return false;
    const LoggerCommand &command = *found;
    for (int sent = 0; tries < command.tries; ++sent) {
        ++tries;
        // What came before this request cannot answer it; the watch still sees it.
        look({});
        if (positionless)
            m_watch.open = false;
        const uint32_t sentAt = platform::TickCount();
        m_link.SendTelegram(10, reinterpret_cast<const uint8_t *>(payload.constData()), int(payload.size()));
        if (!waitForAnswer(command, sentAt, int(payload.size()) + kFrameBytes, positionless, answer))
            continue;
        // The answers carry no position: one still owed to an earlier send
        // would be taken for the next request's. Wait them out and drop them.
        int owed = sent;
        const uint32_t t0 = platform::TickCount();
        while (owed > 0 && platform::TicksSince(t0) <= Limit(command)) {
            if (look([&](const Arrived &a) { return a.answers(command); }))
                --owed;
            else
                platform::WaitStep();
        }
        return true;
    }
    return false;
}

bool LoggerExchange::Run(const QByteArray &payload, QByteArray *answer) {
    int tries = 0;
    return exchange(payload, answer, false, tries);
}

bool LoggerExchange::Read(const QByteArray &payload, QByteArray &answer, int &tries) {
    return exchange(payload, &answer, true, tries);
}

bool LoggerExchange::Settle() {
    if (!m_watch.open)
        return true;
    for (;;) {
        look({});
        if (m_watch.voided)
            break;
        const uint32_t since = platform::TicksSince(m_watch.lastAt);
        if (since >= m_watch.quietMs) {
            // A telegram still coming in began within the quiet time: what it
            // is shows once it is whole, however slowly the line brings it.
            // One whose bytes stop coming is never whole, and which answer it
            // was stays unknown.
            if (m_link.fill() == 0)
                break;
            if (platform::TicksSince(m_link.lastChunkTime()) > kStalledMs) {
                m_watch.voided = true;
                break;
            }
        }
        platform::WaitStep();
    }
    const bool quiet = !m_watch.voided;
    m_watch.open = false;
    return quiet;
}

void LoggerExchange::Pause(uint32_t ms) {
    const uint32_t start = platform::TickCount();
    while (platform::TicksSince(start) < ms) {
        look({});
        platform::WaitStep();
    }
    look({});
}

} // namespace logger
