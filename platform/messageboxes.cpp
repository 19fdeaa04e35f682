#include "platform/messageboxes.h"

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

} // namespace

void UseMessageBoxes() {
    static DialogMessageSink boxes;
    SetDefaultMessageSink(&boxes);
}

} // namespace platform
