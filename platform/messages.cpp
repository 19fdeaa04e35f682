#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

class DialogMessageSink : public MessageSink {
public:
    void showMessage(const QString &text) override {
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
    }

    int messageBox(const QString &text, const QString &caption, int buttons) override {
        QMessageBox::StandardButtons set;
        switch (buttons) {
        case msg::ButtonsOkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
        case msg::ButtonsYesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case msg::ButtonsYesNo: set = QMessageBox::Yes | QMessageBox::No; break;
        default: set = QMessageBox::Ok; break;
        }
        QMessageBox box(QMessageBox::NoIcon, caption, text, set, QApplication::activeWindow());
        if (set & QMessageBox::Cancel)
            box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes: return msg::Yes;
        case QMessageBox::No: return msg::No;
        case QMessageBox::Ok: return msg::Ok;
        default: return msg::Cancel;
        }
    }
};

MessageSink *g_sink = nullptr;

} // namespace

MessageSink &Messages() {
    static DialogMessageSink dialogs;
    return g_sink ? *g_sink : dialogs;
}

void SetMessageSink(MessageSink *sink) { g_sink = sink; }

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
