#pragma once
// The download dialog: every firmware download over the telegram link runs
// in it, modally. `StartDownload` sets the caption and the target from the
// device code, shows the dialog, and its one-shot timer runs the download
// engine's procedure; the eight lines show the progress. While it is shown
// or its procedure runs, it takes the bootloader, version and module
// telegrams and nothing else sees them: the resume of a paused master after
// a failure still needs the master's answers.
#include "firmware/downloadengine.h"
#include "link/dispatcher.h"
#include "ui_downform.h"

#include <QDialog>
#include <QTimer>

class TCom;
class QLabel;

class TDownForm : public QDialog, public DownloadConsumer, public firmware::DownloadHost, public Ui::TDownForm {
    Q_OBJECT
public:
    explicit TDownForm(QWidget *parent = nullptr);
    ~TDownForm() override;

    // The link form, set once it exists (it is created after this form).
    void SetCom(TCom *com) { m_com = com; }

    // Runs one download modally; returns `DownloadResult` (0 only when the
    // new application was started).
    int StartDownload(const QString &fileName, int deviceCode);

    firmware::DownloadEngine &Engine() { return m_engine; }

    // Handlers.
    void FormShow();
    void TimerTimer();
    void Btn_AbbruchClick();
    // Escape and the close box act as "Abbruch" while a procedure runs.
    void reject() override;

    // DownloadConsumer.
    bool isShown() const override { return isVisible() || m_engine.Running(); }
    void OnBootloaderAnswer(const uint8_t *fromLength, int count) override {
        m_engine.OnBootloaderAnswer(fromLength, count);
    }
    void OnVersionAnswer(const uint8_t *fromLength, int count) override { m_engine.OnVersionAnswer(fromLength, count); }
    void OnModuleTelegram(const ReceivedTelegram &t) override { m_engine.OnModuleTelegram(t); }

    // DownloadHost.
    void SendTelegram(uint8_t code, const uint8_t *data, int len) override;
    InterfaceCommands &Commands() override;
    uint32_t LineTimeMs(int bytes) const override;
    bool LinkDown() const override;
    QString LinkName() const override;
    bool BusMonitorShown() const override;
    void SetLabel(int line, const QString &text) override;
    QString Label(int line) const override;
    TUDP *Udp() override;
    const LinkSettings &Settings() const override;

    QTimer Timer;
    bool StartPending = false;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *line(int n) const;

    TCom *m_com = nullptr;
    firmware::DownloadEngine m_engine;
    // "Abbruch" while the procedure ran: the dialog closes once it returns.
    bool m_closeOnReturn = false;
};

extern TDownForm *DownForm;
