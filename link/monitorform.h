#pragma once
// The window "Bus-Monitor": one line per valid telegram, the running log
// "templog.txt" that the user can save under another name, and the load of
// the bus for the access code that grants it. While it is shown the interface
// device is kept in bus monitor mode. The logic lives in link/busmonitor.h;
// this form holds the controls and the list rules.
#include "link/busmonitor.h"
#include "link/dispatcher.h"
#include "ui_monitorform.h"

#include <QWidget>

class InterfaceCommands;
class QKeyEvent;
class QTimer;

// The controls (Memo2, lblAuslastung, CB_Autoscroll, btnStop, btnStart,
// btnClear, BtnSave) are the members of its layout class.
class TfrmMonitor : public QWidget, public TelegramConsumer, public Ui::TfrmMonitor {
    Q_OBJECT
public:
    // Without interface commands the window shows and logs but switches
    // nothing (the link form hands them over once it exists).
    explicit TfrmMonitor(InterfaceCommands *commands = nullptr, QWidget *parent = nullptr);
    ~TfrmMonitor() override;

    void SetInterfaceCommands(InterfaceCommands *commands) { m_commands = commands; }
    // The time of the lines and of the log header.
    void SetWallClock(WallClock clock);
    // The bus-load label; the start dialog shows it for the access code that
    // grants it.
    void SetLoadLabelVisible(bool visible);

    // TelegramConsumer: the dispatcher's call for every valid telegram.
    bool isShown() const override { return isVisible(); }
    void OnTelegram(const ReceivedTelegram &t) override { AddTelegram(t); }
    void AddTelegram(const ReceivedTelegram &t);

    // Handlers.
    void FormShow();
    void FormClose();
    void TimerTimer();
    void btnStopClick();
    void btnStartClick();
    void btnClearClick();
    void BtnSaveClick();
    // Ctrl+C and Ctrl+A on the list; true when the key was taken.
    bool Memo2KeyDown(QKeyEvent *event);

    bool paused() const { return m_paused; }
    const MonitorLog &log() const { return m_log; }

    // Renews the monitor mode while the window is shown (TimerTimer).
    QTimer *Timer = nullptr;

    static constexpr int kTimerInterval = 50000; // ms, keeps the device in monitor mode
    static constexpr int kMaxEntries = 100;
    static constexpr int kDroppedEntries = 20;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetList();

    InterfaceCommands *m_commands = nullptr;
    WallClock m_clock = SystemWallClock;
    BusLoad m_load;
    // Named once, in the directory that is current when the window is created.
    MonitorLog m_log;
    bool m_paused = false;
};

// The program's one bus monitor; set by its constructor.
extern TfrmMonitor *frmMonitor;
