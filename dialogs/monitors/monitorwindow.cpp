#include "dialogs/monitors/monitorwindow.h"

#include "link/com.h"
#include "link/interfacecommands.h"
#include "mainwindow/sharedstate.h"
#include "platform/clock.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>

MonitorWindow::MonitorWindow(TCom *com, TelegramRouter::LiveDevice device, RouterSlot::Instance instance,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_commands(com), m_slot(com, RouterSlot::LiveValues(device, this), std::move(instance)) {
    Timer = new QTimer(this);
    Timer->setInterval(platform::RealInterval(kTimerInterval));
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

const SharedState &MonitorWindow::shared() const {
    static const SharedState fresh;
    return m_shared ? *m_shared : fresh;
}

void MonitorWindow::SetUpFrame(QAbstractButton *close) {
    // The check boxes are indicators that only the telegrams set.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        box->setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(this);
    }
    // A layout file drops a text of blanks; the value labels are designed with eight.
    for (QLabel *label : findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("_Val")) && label->text().isEmpty())
            label->setText(QString(8, QLatin1Char(' ')));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
}

void MonitorWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void MonitorWindow::FormShow() {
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

void MonitorWindow::TimerTimer() {
    if (m_commands)
        m_commands->StartLiveValues();
}

void MonitorWindow::FormClose() {
    Timer->stop();
    if (m_commands)
        m_commands->StopLiveValues();
}

void MonitorWindow::done(int result) {
    // The stop request waits; a second Esc inside that wait closes nothing twice.
    if (m_closing)
        return;
    m_closing = true;
    QPointer<MonitorWindow> self(this);
    if (isVisible())
        FormClose();
    if (self)
        QDialog::done(result);
}

bool MonitorWindow::eventFilter(QObject *watched, QEvent *event) {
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

void MonitorWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}
