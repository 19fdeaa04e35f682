#pragma once
// The Comfort monitor: the live values of a Kelvo Comfort (device 12) in
// columns for the boiler, the circuits and the options of its expansion
// stage. Shown modally from the Comfort page; while shown it keeps the
// interface device sending live values (20 at the show and every 60 s, 21
// on every way out). The router hands it the Comfort's live values also
// while it is hidden: page 7 still counts the heat generators then.
//
// The logic lives beside it in the core: the text tables (comforttexts),
// the columns (comfortlayout) and the pages (comfortlivepages); this form
// holds the controls and applies what those decide.
#include "dialogs/monitors/widgetlivecontrols.h"
#include "link/dispatcher.h"
#include "ui_monicomfortform.h"

#include <QDialog>
#include <cstdint>

class InterfaceCommands;
class TCom;
class QTimer;

class TMoniComfortForm : public QDialog, public TelegramConsumer, public Ui::TMoniComfortForm {
    Q_OBJECT
public:
    // With the link form it takes the router's Comfort live values and
    // switches them on and off through its interface commands.
    explicit TMoniComfortForm(TCom *com = nullptr, QWidget *parent = nullptr);
    ~TMoniComfortForm() override;

    void SetInterfaceCommands(InterfaceCommands *commands) { m_commands = commands; }

    // Qt's geometry is in device-independent pixels: 1.0 in the program.
    float Scale = 1.0f;
    // Heat generators of the cascade, as the last page 7 reported.
    uint8_t BoilerCount = 2;

    // Width, columns and heading for the controller's expansion flags.
    void AdaptLayout(uint32_t flags);
    // Shows the window modally; returns when it is closed.
    int ShowModal();

    // Handlers.
    void FormShow();
    void TimerTimer();
    void FormClose();
    void OnLiveValues(const uint8_t *bytes, int length);

    // TelegramConsumer: the router calls it shown or hidden.
    bool isShown() const override { return isVisible(); }
    void OnTelegram(const ReceivedTelegram &t) override { OnLiveValues(t.bytes, t.length); }

    // Repeats the live-value request while the window is shown.
    QTimer *Timer = nullptr;
    static constexpr int kTimerInterval = 60000; // ms
    static constexpr int kClientHeight = 557;

protected:
    void showEvent(QShowEvent *event) override;
    // Every way out (button, Esc, close box) ends here.
    void done(int result) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TCom *m_com = nullptr;
    InterfaceCommands *m_commands = nullptr;
    WidgetLiveControls m_controls{this};
    bool m_closing = false;
};

extern TMoniComfortForm *MoniComfortForm;
