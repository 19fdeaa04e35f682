#pragma once
// The frame of every live-value monitor window: shown modally from its
// page, it keeps the interface device sending live values while it is shown
// (the start command once the modal loop runs and again every 60 s, the
// stop command on every way out), takes its device's live values from the
// router, and shows its check boxes as indicators that only the telegrams
// set. A window adds its layout and what it shows of a telegram.
#include "link/dispatcher.h"
#include "link/routerslot.h"

#include <QDialog>
#include <cstdint>

class InterfaceCommands;
class QAbstractButton;
class QTimer;
struct SharedState;

class MonitorWindow : public QDialog, public TelegramConsumer {
    Q_OBJECT
public:
    // Its live values go to the window's own; the program's link form by default.
    void SetInterfaceCommands(InterfaceCommands *commands) { m_commands = commands; }

    // The program's state, for what a window shows by the controller's
    // version or variant; without it the defaults of a fresh start.
    void SetShared(const SharedState &state) { m_shared = &state; }
    const SharedState &shared() const;

    // Shows the window modally; returns when it is closed.
    int ShowModal() { return exec(); }

    // Handlers. A window's FormShow adds what it sets at each opening
    // (caption, layout) before the frame's.
    virtual void FormShow();
    void TimerTimer();
    void FormClose();
    virtual void OnLiveValues(const uint8_t *bytes, int length) = 0;

    // TelegramConsumer: the router asks whether the window is shown.
    bool isShown() const override { return isVisible(); }
    void OnTelegram(const ReceivedTelegram &t) override { OnLiveValues(t.bytes, t.length); }

    // Repeats the live-value request while the window is shown.
    QTimer *Timer = nullptr;
    static constexpr int kTimerInterval = 60000; // ms

protected:
    // With the link form it takes the router's live values of `device` and
    // switches them on and off through its interface commands; `instance`
    // names it the global of its form while it lives.
    MonitorWindow(TCom *com, TelegramRouter::LiveDevice device, RouterSlot::Instance instance, QWidget *parent);

    // After setupUi: the indicators, the value labels' blanks, the close button.
    void SetUpFrame(QAbstractButton *close);
    virtual void Retranslate() = 0;

    void showEvent(QShowEvent *event) override;
    // Every way out (button, Esc, close box) ends here.
    void done(int result) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InterfaceCommands *m_commands;
    const SharedState *m_shared = nullptr;
    RouterSlot m_slot;
    bool m_closing = false;
};
