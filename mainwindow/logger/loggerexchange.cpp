#include "mainwindow/logger/loggerexchange.h"

#include "link/comlink.h"
#include "platform/clock.h"

namespace logger {

uint32_t LoggerExchange::Limit(const LoggerCommand &command) const {
    return command.waitMs + (m_link.modemReady() ? kModemExtraMs : 0);
}

bool LoggerExchange::waitForAnswer(const LoggerCommand &command, QByteArray *answer) {
    const uint32_t limit = Limit(command);
    const uint32_t t0 = platform::TickCount();
    for (;;) {
        if (!m_link.answerAwaited) {
            const uint8_t *t = m_link.answerCopy;
            const int size = std::min(int(t[1]) + 2, int(ComLink::kAnswerCopySize));
            if (IsAnswerTo(command, t, size)) {
                if (answer)
                    *answer = QByteArray(reinterpret_cast<const char *>(t) + 3, t[1] - 1);
                return true;
            }
            // Not the answer to this request: keep waiting for it.
            m_link.answerAwaited = true;
        }
        if (platform::TicksSince(t0) > limit)
            return false;
        platform::WaitStep();
    }
}

bool LoggerExchange::Run(const QByteArray &payload, QByteArray *answer) {
    if (payload.isEmpty())
        return false;
    const auto found = FindLoggerCommand(uint8_t(payload[0]));
    if (!found)
        return false;
    const LoggerCommand &command = *found;
    for (int attempt = 1; attempt <= command.tries; ++attempt) {
        m_link.SendTelegram(10, reinterpret_cast<const uint8_t *>(payload.constData()), int(payload.size()));
        if (!waitForAnswer(command, answer))
            continue;
        // The answers carry no position: one still owed to an earlier send
        // would be taken for the next request's. Wait them out and drop them.
        int owed = attempt - 1;
        const uint32_t t0 = platform::TickCount();
        while (owed > 0 && platform::TicksSince(t0) <= Limit(command)) {
            m_link.answerAwaited = true;
            if (waitForAnswer(command, nullptr))
                --owed;
        }
        m_link.answerAwaited = false;
        return true;
    }
    return false;
}

void Pause(uint32_t ms) { platform::WaitFor(ms); }

} // namespace logger
