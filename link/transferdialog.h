#pragma once
// The frame of every transfer dialog: one numbered job per call, run
// modally. `RunJob` shows the dialog; its one-shot timer starts the job inside
// the modal loop; the job sends its request and waits in WaitStep loops, so
// that the dispatcher can hand the answer to the shown dialog meanwhile; at
// the end the dialog closes itself and the result goes back to the caller.
//
// Below the frame, the dialog of the Comfort and Compact controllers: blocks
// of the controller's settings image, the switch bits, the clock, the
// expansion stage and version polling.
#include "link/controllerrequest.h"
#include "link/dispatcher.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>

class TCom;
class QLabel;
class QPushButton;

// Where the expansion-stage answer goes when it carries module versions
// (the main window's version display).
class ModuleVersionDisplay {
public:
    virtual ~ModuleVersionDisplay() = default;
    virtual void ShowModuleVersions(uint32_t flags, const ReceivedTelegram &t) = 0;
};

class TransferDialog : public QDialog, public TelegramConsumer {
    Q_OBJECT
public:
    static constexpr uint32_t kAnswerLimitMs = 20000;
    static constexpr uint32_t kFindLimitMs = 10000;
    // After a write that timed out: time for its late acknowledgement.
    static constexpr uint32_t kLateAckSettleMs = 2000;

    ~TransferDialog() override;

    // TelegramConsumer: the dispatcher hands telegrams over while the dialog is shown.
    bool isShown() const override { return isVisible(); }

    // Handlers.
    void Btn_AbbruchClick();
    void TimerTimer();
    // Escape and the window's close button act as "Abbruch".
    void reject() override;

    // ---- frame state
    int Job = 0;
    bool Result = false;
    bool Cancelled = false;
    // The last job ended because the link was gone (port closed under it):
    // a caller running a sequence of jobs stops rather than wait out each.
    bool LinkLost = false;
    // One flag per kind of awaited answer: raised when the request goes out,
    // cleared by the receive handler (or when the wait gives up).
    struct Waits {
        bool block = false;
        bool bits = false;
        bool errorEntry = false;
        bool expansion = false;
        bool ack = false;
    } Waiting;

    // Controls.
    QLabel *Lbl_Job = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Btn_Abbruch = nullptr;
    QTimer Timer;

protected:
    // `timerMs`: the delay of the job's start after the dialog is shown.
    TransferDialog(TCom &com, int timerMs, QWidget *parent);
    // The subclass's layout provides the controls.
    void AttachControls(QLabel *job, QLabel *label1, QLabel *label2, QPushButton *abbruch);

    // Runs `job` modally and returns its result; false at once while a job runs.
    bool RunModal(int job);
    // The job itself; sets Result.
    virtual void ExecuteJob() = 0;

    void Send(const request::Payload &p);
    // A read: sends, shows `waitingText` and waits up to 20000 ms for `flag`
    // to clear. Time-out: "Keine Parameter empfangen"; cancel: no message.
    bool SendAndWait(const request::Payload &p, bool &flag, const QString &waitingText);
    // A write: sends and waits up to 20000 ms for the acknowledgement.
    // Time-out: "Übetragung nicht erfolgreich"; cancel: no message.
    // Acknowledgements name no write, so one counts only while its write is
    // in flight and once the request can have reached the device: an earlier
    // write's repeated or late acknowledgement must not stand for this one.
    bool SendAndWaitAck(const request::Payload &p);
    // The acknowledgement handling of the receive path.
    void TakeAck(const uint8_t *t, int length);
    // Waits until `flag` clears (true), or cancel, the time-out or a lost
    // link lowers it (false; the time-out and the lost link show `timeoutText`).
    bool AwaitAnswer(bool &flag, const QString &timeoutText);
    // Version polling: clears `version`, raises `requested`, switches polling
    // on and waits up to 10000 ms for the dispatcher to clear `requested`;
    // only then switches polling off. `failure` (when not empty) is shown on
    // time-out; a cancel ends the wait only when `cancelEnds`.
    bool FindController(uint16_t &version, bool &requested, const QString &failure, bool cancelEnds);

    void changeEvent(QEvent *event) override;
    virtual void Retranslate() {}

    TCom &m_com;

private:
    bool m_running = false;    // between RunModal's start and its end
    bool m_jobStarted = false; // the timer has fired
    uint32_t m_ackSentAt = 0;  // tick of the write request in flight
    uint32_t m_ackLineMs = 0;  // its line time: no acknowledgement before
};

// The Comfort and Compact dialogs differ in these points only.
struct ControllerTraits {
    uint8_t device;
    int bitsCapacity;         // bytes of BitsBlock that answers fill
    int bitsFixed;            // bytes a bits answer yields (0: n - 2)
    request::ExpansionWidth expansion;
    bool cancelEndsFind;      // the Compact's find wait ignores "Abbruch"
    bool writeBlockShowsWait; // the Comfort shows "Warten auf Bestätigung" on block writes
    int timerMs;
    QString (*findFailure)(); // the message of a find that timed out
};

class ControllerTransferDialog : public TransferDialog {
    Q_OBJECT
public:
    static constexpr int kBitsBlockSize = 16;

    // The controller image the block jobs work on (owned by the main window).
    void SetImage(uint8_t *data, int size);
    uint8_t *Image() const { return m_image; }
    int ImageSize() const { return m_imageSize; }

    // Runs `job` with `caption` in Lbl_Job.
    bool RunJob(const QString &caption, int job);
    // Block `count` bytes at `position` of the image: job 1 "Daten auslesen" /
    // job 2 "Daten senden". A block that does not lie inside the image is
    // refused without a request.
    bool ReadBlock(uint16_t position, uint8_t count);
    bool WriteBlock(uint16_t position, uint8_t count);
    // Job 4 "Bits auslesen" / job 5 "Bits senden".
    bool ReadBits();
    bool WriteBits();

    void OnTelegram(const ReceivedTelegram &t) override;

    void SetModuleVersionDisplay(ModuleVersionDisplay *display) { m_moduleVersions = display; }

    // ---- job parameters, kept in the caller's order (never swapped in place)
    uint16_t BlockPosition = 0;
    uint8_t BlockCount = 0;
    uint16_t ClockDays = 0;    // since 1 January 2000
    uint16_t ClockMinutes = 0; // since midnight
    uint16_t SerialHardware = 0;
    uint8_t SerialRevision = 0;
    uint32_t SerialNumber = 0;

    // ---- results kept between runs
    std::array<uint8_t, kBitsBlockSize> BitsBlock{};
    uint32_t ExpansionFlags = 0;

    uint8_t Device() const { return m_traits.device; }

protected:
    ControllerTransferDialog(TCom &com, const ControllerTraits &traits, QWidget *parent);
    void ExecuteJob() override;

private:
    request::JobParameters parameters() const;
    bool blockInImage(uint16_t position, int count) const;

    ControllerTraits m_traits;
    uint8_t *m_image = nullptr;
    int m_imageSize = 0;
    // The block asked for by the request in flight: answers must match it.
    uint16_t m_sentPosition = 0;
    uint8_t m_sentCount = 0;
    ModuleVersionDisplay *m_moduleVersions = nullptr;
};
