/*
 * Decides from sizes, interface code and echoed number alone.
 */
#include "mainwindow/logger/loggercommand.h"

#include "link/devicecodes.h"

namespace logger {

bool IsAnswerTo(const LoggerCommand &command, const uint8_t *telegram, int size) {
    if (size < 3 || telegram[0] != code::Interface)
        return false;
    const int n = telegram[1];
    if (size < n + 2 || n < 1 || telegram[2] != command.number)
        return false;
    // n counts the echoed number too: 27 data bytes need n = 28.
    return n - 1 >= command.answerDataLength;
}

} // namespace logger
