#include "mainwindow/frageform.h"

#include "ui_frageform.h"

#include <QEvent>
#include <QKeyEvent>

TFrageForm *FrageForm = nullptr;

TFrageForm::TFrageForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrageForm>()) {
    m_ui->setupUi(this);
    Label1 = m_ui->Label1;
    Btn_Ja = m_ui->Btn_Ja;
    Btn_Nein = m_ui->Btn_Nein;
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
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
