#include "mainwindow/progressform.h"


#include <QEvent>

TProgressForm *ProgressForm = nullptr;

TProgressForm::TProgressForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setupUi(this);
    PB->setRange(0, kRange);
    setFixedSize(234, 62);
    ProgressForm = this;
}

TProgressForm::~TProgressForm() {
    if (ProgressForm == this)
        ProgressForm = nullptr;
}

int TProgressForm::Position(int64_t done, int64_t total) {
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return kRange;
    return int(done * kRange / total);
}

void TProgressForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}
