#pragma once
// Every message box and question of the program goes through one sink: in the
// program the message boxes of the UI layer (platform/messageboxes, installed
// by the program entry), in tests a recorder that answers on its own and
// keeps the texts for assertions. This side knows no widget, so that the core
// can show a message.
#include <QList>
#include <QString>

namespace platform {

// Button sets and answers keep the values the Windows message box uses, since
// callers compare answers with these numbers.
namespace msg {
constexpr int ButtonsOk = 0;
constexpr int ButtonsOkCancel = 1;
constexpr int ButtonsYesNoCancel = 3;
constexpr int ButtonsYesNo = 4;

constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace msg

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A simple box with one OK button.
    virtual void showMessage(const QString &text) = 0;
    // A box with a caption and a button set; returns the answer (msg::Yes, ...).
    virtual int messageBox(const QString &text, const QString &caption, int buttons) = 0;
};

// The installed sink, else the default one; without either, a sink that
// writes the text to the log and answers as a closed box would (Cancel, or No
// or OK where there is no Cancel), so that nothing waits for a user.
MessageSink &Messages();
// Installs `sink` (not owned); nullptr returns to the default.
void SetMessageSink(MessageSink *sink);
// The sink used while none is installed (not owned): the program's message
// boxes. nullptr returns to the log.
void SetDefaultMessageSink(MessageSink *sink);

inline void ShowMessage(const QString &text) { Messages().showMessage(text); }
inline int MessageBox(const QString &text, const QString &caption, int buttons = msg::ButtonsOk) {
    return Messages().messageBox(text, caption, buttons);
}

// Test sink: records every box and answers from a queue (then the default).
class RecordingMessageSink : public MessageSink {
public:
    struct Entry {
        QString text;
        QString caption;
        int buttons = msg::ButtonsOk;
        bool simple = false;
    };

    RecordingMessageSink();
    ~RecordingMessageSink() override;

    void showMessage(const QString &text) override;
    int messageBox(const QString &text, const QString &caption, int buttons) override;

    void queueAnswer(int answer) { m_answers.append(answer); }
    void setDefaultAnswer(int answer) { m_defaultAnswer = answer; }
    const QList<Entry> &entries() const { return m_entries; }
    QStringList texts() const;
    void clear() { m_entries.clear(); }

private:
    QList<Entry> m_entries;
    QList<int> m_answers;
    int m_defaultAnswer = msg::Ok;
};

} // namespace platform
