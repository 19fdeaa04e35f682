#pragma once
// What the logger and alarm end-to-end tests read back: the texts of the
// messages shown and the logger commands the simulated device received.
#include "platform/messages.h"
#include "sim/logger.h"

#include <QList>
#include <QStringList>

inline QStringList MessageTexts(const platform::RecordingMessageSink &sink) {
    QStringList out;
    for (const auto &e : sink.entries())
        out << e.text;
    return out;
}

// The first payload byte of each request.
inline QList<int> LoggerCommands(sim::LoggerDevice &logger) {
    QList<int> out;
    for (const QByteArray &p : logger.requests())
        out << uint8_t(p[0]);
    return out;
}
