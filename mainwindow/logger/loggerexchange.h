#pragma once
// One exchange with the interface device's data logger: send, then wait for
// the answer that echoes the command and holds the bytes read from it,
// sending again as often as the command allows. Anything else that arrives
// meanwhile (a late acknowledgement, an interface answer) is passed over and
// the wait goes on. Every interface answer is seen as the receive path hands
// it over, also two that arrive between two steps of a wait.
//
// The memory's blocks are read by `Read`: their answers carry no position,
// so an answer repeated on the line would be taken for the next block's.
// Only an answer that can have come back to the request counts, and the
// line is then watched (through every wait and pause of the exchange) until
// `Settle` says whether it stayed quiet behind that answer.
#include "mainwindow/logger/loggercommand.h"

#include <QByteArray>
#include <cstdint>
#include <deque>
#include <functional>

class ComLink;

namespace logger {

class LoggerExchange {
public:
    // Milliseconds `bytes` take on the line (nothing over UDP).
    using LineTime = std::function<uint32_t(int bytes)>;

    // Without `lineTime` the line counts as taking no time.
    explicit LoggerExchange(ComLink &link, LineTime lineTime = {});
    ~LoggerExchange();
    LoggerExchange(const LoggerExchange &) = delete;
    LoggerExchange &operator=(const LoggerExchange &) = delete;

    // `payload` starts with the command number. True with the answer's data
    // bytes (those behind the echoed command number) in `answer` when one
    // came in time; the command's table row says how many there are at least.
    bool Run(const QByteArray &payload, QByteArray *answer = nullptr);

    // A read whose answers carry no position. An answer counts only when it
    // completes at least the request's and its own line time after the
    // request went out; the line is watched behind it until `Settle`.
    // `tries`: the tries this read has used so far (a void one counts too),
    // raised by every send; at most the command's tries are made.
    bool Read(const QByteArray &payload, QByteArray &answer, int &tries);
    // Waits until the line has stayed quiet for one answer's line time behind
    // the last answer `Read` took. False (the answer is void) when another
    // answer to the read with other bytes arrived or began within that time:
    // which of the two was the request's is unknown. The same answer repeated
    // is the same bytes and only starts the quiet time again.
    bool Settle();

    // The logger's `Pause`: the user interface keeps running, and the line
    // stays watched.
    void Pause(uint32_t ms);

    // The wait of `command`, longer on a modem line that is up.
    uint32_t Limit(const LoggerCommand &command) const;

private:
    struct Arrived {
        QByteArray telegram; // code, n, payload
        uint32_t at;         // tick when it was whole
        bool answers(const LoggerCommand &command) const {
            return IsAnswerTo(command, reinterpret_cast<const uint8_t *>(telegram.constData()), int(telegram.size()));
        }
    };
    bool exchange(const QByteArray &payload, QByteArray *answer, bool positionless, int &tries);
    bool waitForAnswer(const LoggerCommand &command, uint32_t sentAt, int requestBytes, bool positionless,
                       QByteArray *answer);
    // The answers that arrived since the last look, each shown to the watch;
    // the first that `take` accepts ends the look (true).
    bool look(const std::function<bool(const Arrived &)> &take);
    uint32_t lineTime(int bytes) const { return m_lineTime ? m_lineTime(bytes) : 0; }

    ComLink &m_link;
    LineTime m_lineTime;
    std::function<void(const uint8_t *, int)> m_before; // the link's hook while this exchange lives
    std::deque<Arrived> m_arrived;

    struct Watch {
        bool open = false;
        uint8_t command = 0;
        QByteArray telegram; // the answer taken
        uint32_t lastAt = 0; // when it, or the last repeat of it, was whole
        uint32_t quietMs = 0;
        bool voided = false;
    };
    Watch m_watch;
};

} // namespace logger
