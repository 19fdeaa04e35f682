#pragma once
// What the logger and alarm end-to-end tests read back: the logger commands
// the simulated device received.
#include "sim/logger.h"

#include <QList>

// The first payload byte of each request.
inline QList<int> LoggerCommands(sim::LoggerDevice &logger) {
    QList<int> out;
    for (const QByteArray &p : logger.requests())
        out << uint8_t(p[0]);
    return out;
}
