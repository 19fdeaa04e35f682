#include "platform/messages.h"

#include <QtGlobal>

namespace platform {
namespace {

class LogMessageSink : public MessageSink {
public:
    void showMessage(const QString &text) override { qWarning("%s", qUtf8Printable(text)); }
    int messageBox(const QString &text, const QString &caption, int buttons) override {
        qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
        switch (buttons) {
        case msg::ButtonsOkCancel:
        case msg::ButtonsYesNoCancel: return msg::Cancel;
        case msg::ButtonsYesNo: return msg::No;
        default: return msg::Ok;
        }
    }
};

MessageSink *g_sink = nullptr;
MessageSink *g_default = nullptr;

} // namespace

MessageSink &Messages() {
    static LogMessageSink log;
    if (g_sink)
        return *g_sink;
    return g_default ? *g_default : log;
}

void SetMessageSink(MessageSink *sink) { g_sink = sink; }

void SetDefaultMessageSink(MessageSink *sink) { g_default = sink; }

RecordingMessageSink::RecordingMessageSink() { SetMessageSink(this); }

RecordingMessageSink::~RecordingMessageSink() {
    if (&Messages() == this)
        SetMessageSink(nullptr);
}

void RecordingMessageSink::showMessage(const QString &text) {
    m_entries.append({text, QString(), msg::ButtonsOk, true});
}

int RecordingMessageSink::messageBox(const QString &text, const QString &caption, int buttons) {
    m_entries.append({text, caption, buttons, false});
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.takeFirst();
}

QStringList RecordingMessageSink::texts() const {
    QStringList out;
    for (const auto &e : m_entries)
        out << e.text;
    return out;
}

} // namespace platform
