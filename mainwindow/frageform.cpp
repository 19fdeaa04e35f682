#include "mainwindow/frageform.h"


#include <QEvent>
#include <QKeyEvent>

TFrageForm *FrageForm = nullptr;

TFrageForm::TFrageForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setupUi(this);
    setFixedSize(406, 84);
    connect(Btn_Ja, &QPushButton::clicked, this, [this] { done(kYes); });
    connect(Btn_Nein, &QPushButton::clicked, this, [this] { done(kNo); });
    FrageForm = this;
}

TFrageForm::~TFrageForm() {
    if (FrageForm == this)
        FrageForm = nullptr;
}

int TFrageForm::Ask(const QString &question, const QString &caption) {
    setWindowTitle(caption);
    Label1->setText(question);
    return exec();
}

void TFrageForm::reject() { done(kClosed); }

void TFrageForm::keyPressEvent(QKeyEvent *event) {
    // Neither answer is a cancel: Escape must not answer for the user (one
    // caller takes anything but "Nein" as yes).
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrageForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}
