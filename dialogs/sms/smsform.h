#pragma once
// The words and texts of the interface device's alarm and routine SMS. They
// are the captions of this form's labels, so the language switch translates
// them with every other form text; the alarm page sends what they show at
// the moment of sending. The form is created with the others and never shown.
#include "mainwindow/logger/alarmsettings.h"
#include "ui_smsform.h"

#include <QDialog>

// The labels (Lbl_Auto1 ... Lbl_NoRegler) are the members of its layout class.
class TSMS_Form : public QDialog, public Ui::TSMS_Form {
    Q_OBJECT
public:
    explicit TSMS_Form(QWidget *parent = nullptr);
    ~TSMS_Form() override;

    // The fifteen captions in the order of the SMS table.
    logger::SmsTexts Texts() const;

protected:
    void changeEvent(QEvent *event) override;
};

extern TSMS_Form *SMS_Form;
