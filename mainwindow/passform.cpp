#include "mainwindow/passform.h"

#include "mainwindow/logo.h"
#include "platform/numbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

TPassForm *PassForm = nullptr;

TPassForm::TPassForm(QWidget *parent) : TPassForm(QCoreApplication::arguments().mid(1), parent) {}

TPassForm::TPassForm(const QStringList &arguments, QWidget *parent)
    : QDialog(parent), m_arguments(arguments) {
    setUp();
    PassForm = this;
}

TPassForm::~TPassForm() {
    if (PassForm == this)
        PassForm = nullptr;
}

void TPassForm::setUp() {
    setupUi(this);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // 320 x 288 is the size for the fonts it was drawn with. A wider font
    // (the one substituted for a missing "Arial", a larger system font)
    // grows the dialog instead of cutting its texts (fitContents). With a
    // minimum of its own the dialog keeps the layout from imposing one on
    // the shown window, which not every platform follows.
    setMinimumSize(kBaseSize);
    resize(kBaseSize);

    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(white);
    Image1->setPixmap(ProgramLogo());

    // The mask character is a star on every platform, as users know it.
    Edt_Pass->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Edt_Pass->installEventFilter(this);
    setFocusProxy(Edt_Pass);
    Edt_Pass->setFocus();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TPassForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
        // The version text just made the title longer.
        fitContents();
    }
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TPassForm::fitContents() {
    layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));
}

void TPassForm::FormShow() {
    Label1->setText(Label1->text() + QLatin1Char(' ') + QLatin1String(kVersionText));
    m_versionShown = true;
    if (m_arguments.size() == 1)
        Edt_Pass->setText(m_arguments.first());
    Edt_Pass->setFocus();
}

void TPassForm::Edt_PassKeyPress(QChar &key) {
    if (key == QChar(13)) {
        Button1Click();
        key = QChar(0);
    }
}

void TPassForm::Button1Click() {
    hide();
    int32_t code = 0;
    const QString text = Edt_Pass->text();
    if (text.isEmpty() || !platform::ParseInt(text, &code))
        code = 0;
    if (m_target)
        m_target->SetUserLevel(code);
    platform::SetDecimalSeparator(QLatin1Char(','));
    if (m_target)
        m_target->RunModal();
    // The main form's close ends the program; finished() tells the entry.
    done(QDialog::Accepted);
}

bool TPassForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Edt_Pass && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        QChar key;
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
            key = QChar(13);
        else if (!keyEvent->text().isEmpty())
            key = keyEvent->text().front();
        if (!key.isNull()) {
            Edt_PassKeyPress(key);
            if (key.isNull())
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPassForm::keyPressEvent(QKeyEvent *event) {
    // Escape would reject the dialog and so end the program unasked.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPassForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        if (m_versionShown)
            Label1->setText(Label1->text() + QLatin1Char(' ') + QLatin1String(kVersionText));
    }
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        fitContents();
}
