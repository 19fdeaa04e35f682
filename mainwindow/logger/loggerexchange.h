#pragma once
// One exchange with the interface device's data logger over the link's answer
// copy and answer flag: send, then wait for the answer that echoes the command
// and holds the bytes read from it, sending again as often as the command
// allows. Anything else that arrives meanwhile (a late acknowledgement, an
// interface answer) is passed over and the wait goes on.
#include "mainwindow/logger/loggercommand.h"

#include <QByteArray>
#include <cstdint>

class ComLink;

namespace logger {

class LoggerExchange {
public:
    explicit LoggerExchange(ComLink &link) : m_link(link) {}

    // `payload` starts with the command number. True with the answer's data
    // bytes (those behind the echoed command number) in `answer` when one
    // came in time; the command's table row says how many there are at least.
    bool Run(const QByteArray &payload, QByteArray *answer = nullptr);

    // The wait of `command`, longer on a modem line that is up.
    uint32_t Limit(const LoggerCommand &command) const;

private:
    bool waitForAnswer(const LoggerCommand &command, QByteArray *answer);

    ComLink &m_link;
};

// The logger's `Pause`: the user interface keeps running meanwhile.
void Pause(uint32_t ms);

} // namespace logger
