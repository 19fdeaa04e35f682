#include "link/monitorform.h"

#include "link/interfacecommands.h"
#include "platform/clock.h"
#include "platform/filedialogs.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelection>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

TfrmMonitor *frmMonitor = nullptr;

namespace {
// The list's last entry, which the next line replaces.
QString placeholder() { return QStringLiteral("..."); }
} // namespace

TfrmMonitor::TfrmMonitor(InterfaceCommands *commands, QWidget *parent)
    : QWidget(parent, Qt::Window), m_commands(commands),
      m_log(MonitorLog::DefaultFileName(), [this] { return m_clock(); }) {
    setupUi(this);

    Timer = new QTimer(this);
    Timer->setInterval(platform::RealInterval(kTimerInterval));

    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSaveClick(); });
    Memo2->installEventFilter(this);

    frmMonitor = this;
}

TfrmMonitor::~TfrmMonitor() {
    if (frmMonitor == this)
        frmMonitor = nullptr;
}

void TfrmMonitor::SetWallClock(WallClock clock) { m_clock = clock ? std::move(clock) : WallClock(SystemWallClock); }

void TfrmMonitor::SetLoadLabelVisible(bool visible) { lblAuslastung->setVisible(visible); }

void TfrmMonitor::AddTelegram(const ReceivedTelegram &telegram) {
    const uint32_t t = telegram.udpTimestamp != 0 ? telegram.udpTimestamp : platform::TickCount();
    const BusLoad::Counted counted = m_load.Count(t, uint32_t(telegram.length));
    if (counted.figures)
        lblAuslastung->setText(BusLoadText(*counted.figures));

    // Before the first show the list is empty and nothing is shown.
    if (m_paused || Memo2->count() == 0)
        return;
    const QString line = FormatMonitorLine(m_clock(), t, counted.gap, telegram.bytes, telegram.length);
    Memo2->item(Memo2->count() - 1)->setText(line);
    m_log.WriteLogLine(line);
    Memo2->addItem(placeholder());
    if (Memo2->count() > kMaxEntries) {
        Memo2->clearSelection();
        for (int i = 0; i < kDroppedEntries; ++i)
            delete Memo2->takeItem(0);
    }
    if (CB_Autoscroll->isChecked()) {
        const int last = Memo2->count() - 1;
        Memo2->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
        Memo2->scrollToItem(Memo2->item(last));
    }
}

void TfrmMonitor::resetList() {
    Memo2->clear();
    Memo2->addItem(placeholder());
}

void TfrmMonitor::FormShow() {
    if (m_commands)
        m_commands->StartBusMonitor();
    // The interval follows the program clock, which tests run faster.
    Timer->setInterval(platform::RealInterval(kTimerInterval));
    Timer->start();
    m_load.RequestRestart();
    resetList();
    // A fresh log: one header, open once, whatever state the last show left.
    m_log.RestartLogFile();
    m_log.OpenLogFile();
}

void TfrmMonitor::FormClose() {
    Timer->stop();
    if (m_commands)
        m_commands->StopBusMonitor();
}

void TfrmMonitor::TimerTimer() {
    if (m_commands)
        m_commands->StartBusMonitor();
}

void TfrmMonitor::btnStopClick() {
    m_paused = true;
    btnStop->setVisible(false);
    btnStart->setVisible(true);
    m_log.CloseLogFile();
}

void TfrmMonitor::btnStartClick() {
    m_paused = false;
    btnStop->setVisible(true);
    btnStart->setVisible(false);
    m_log.OpenLogFile();
}

void TfrmMonitor::btnClearClick() {
    resetList();
    m_log.RestartLogFile();
}

void TfrmMonitor::BtnSaveClick() {
    const QString target = platform::FileDialogs().saveFile(this, QStringLiteral("*.txt"),
                                                            QStringLiteral("Text file|*.txt"), QStringLiteral("*.txt"));
    if (!target.isEmpty())
        m_log.SaveCopy(target);
}

bool TfrmMonitor::Memo2KeyDown(QKeyEvent *event) {
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    // The last entry is the placeholder: never copied, never selected by Ctrl+A.
    const int lines = Memo2->count() - 1;
    if (event->key() == Qt::Key_C) {
        QString text;
        for (int i = 0; i < lines; ++i)
            if (Memo2->item(i)->isSelected())
                text += Memo2->item(i)->text() + QStringLiteral("\r\n");
        QGuiApplication::clipboard()->setText(text);
        return true;
    }
    if (event->key() == Qt::Key_A) {
        Memo2->clearSelection();
        if (lines > 0) {
            const QItemSelection range(Memo2->model()->index(0, 0), Memo2->model()->index(lines - 1, 0));
            Memo2->selectionModel()->select(range, QItemSelectionModel::Select);
        }
        return true;
    }
    return false;
}

void TfrmMonitor::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMonitor::closeEvent(QCloseEvent *event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TfrmMonitor::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QWidget::changeEvent(event);
}

bool TfrmMonitor::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Memo2 && event->type() == QEvent::KeyPress && Memo2KeyDown(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}
