#include "dialogs/sms/smsform.h"

#include <QEvent>

TSMS_Form *SMS_Form = nullptr;

TSMS_Form::TSMS_Form(QWidget *parent) : QDialog(parent) {
    setupUi(this);
    SMS_Form = this;
}

TSMS_Form::~TSMS_Form() {
    if (SMS_Form == this)
        SMS_Form = nullptr;
}

logger::SmsTexts TSMS_Form::Texts() const {
    logger::SmsTexts out;
    // The table names the labels: a text and its field stay one row.
    for (int i = 0; i < logger::kSmsTextCount; ++i)
        if (const auto *label = findChild<const QLabel *>(QString::fromLatin1(logger::kSmsFields[i].label)))
            out[size_t(i)] = label->text();
    return out;
}

void TSMS_Form::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}
