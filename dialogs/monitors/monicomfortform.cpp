#include "dialogs/monitors/monicomfortform.h"

#include "dialogs/monitors/comfortlayout.h"
#include "dialogs/monitors/comfortlivepages.h"
#include "link/com.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

TMoniComfortForm *MoniComfortForm = nullptr;

TMoniComfortForm::TMoniComfortForm(TCom *com, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_com(com), m_commands(com) {
    setupUi(this);
    setFixedSize(width(), kClientHeight);

    // The check boxes are indicators that only the telegrams set.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        box->setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(this);
    }
    // A layout file drops a text of blanks; the value labels are designed with eight.
    for (QLabel *label : findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("_Val")) && label->text().isEmpty())
            label->setText(QString(8, QLatin1Char(' ')));

    Timer = new QTimer(this);
    Timer->setInterval(platform::RealInterval(kTimerInterval));
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    connect(Btn_Abbruch, &QPushButton::clicked, this, &QDialog::reject);

    if (m_com)
        m_com->router().setLiveValues(TelegramRouter::LiveComfort, this);
    MoniComfortForm = this;
}

TMoniComfortForm::~TMoniComfortForm() {
    // The link form may already be gone at the end of the run.
    if (m_com && Com == m_com)
        m_com->router().setLiveValues(TelegramRouter::LiveComfort, nullptr);
    if (MoniComfortForm == this)
        MoniComfortForm = nullptr;
}

void TMoniComfortForm::AdaptLayout(uint32_t flags) {
    const ComfortLayout layout = AdaptComfortLayout(flags, BoilerCount, Scale);
    for (const ComfortLayout::Place &place : layout.places) {
        QWidget *w = findChild<QWidget *>(QString::fromLatin1(place.control));
        if (!w)
            continue;
        w->setHidden(!place.visible);
        if (place.left)
            w->move(*place.left, w->y());
    }
    if (layout.heading)
        Lbl_Si_Kas->setText(*layout.heading);
    Btn_Abbruch->move(layout.buttonLeft, Btn_Abbruch->y());
    setFixedSize(layout.clientWidth, height());
    // Centred on the screen again.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

int TMoniComfortForm::ShowModal() { return exec(); }

void TMoniComfortForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void TMoniComfortForm::FormShow() {
    m_closing = false;
    // The timer runs before the first request: a close during its wait then
    // stops it, and nothing asks for live values after the window is gone.
    Timer->setInterval(platform::RealInterval(kTimerInterval));
    Timer->start();
    // The request waits for its acknowledgement; inside show() that wait
    // would run before the modal loop exists, and a close in it could not
    // end the loop. It goes out once the loop runs.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && Timer->isActive() && m_commands)
            m_commands->StartLiveValues();
    });
}

void TMoniComfortForm::TimerTimer() {
    if (m_commands)
        m_commands->StartLiveValues();
}

void TMoniComfortForm::FormClose() {
    Timer->stop();
    if (m_commands)
        m_commands->StopLiveValues();
}

void TMoniComfortForm::done(int result) {
    // The stop request waits; a second Esc inside that wait closes nothing twice.
    if (m_closing)
        return;
    m_closing = true;
    QPointer<TMoniComfortForm> self(this);
    if (isVisible())
        FormClose();
    if (self)
        QDialog::done(result);
}

void TMoniComfortForm::OnLiveValues(const uint8_t *bytes, int length) {
    ShowComfortLiveValues(bytes, length, isVisible(), m_controls, BoilerCount);
}

bool TMoniComfortForm::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (qobject_cast<QCheckBox *>(watched))
            return true;
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void TMoniComfortForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}
