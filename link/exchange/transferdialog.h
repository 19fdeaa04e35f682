#pragma once
// The frame of every transfer dialog: one numbered job per call, run
// modally. `RunJob` shows the dialog; its one-shot timer starts the job inside
// the modal loop; the job runs on the dialog's exchange session, which sends
// the request and waits in WaitStep loops while the dispatcher hands the
// shown dialog's telegrams on to it; at the end the dialog closes itself and
// the result goes back to the caller. The frame runs every job of the
// device's table (version polling, writes, reads); a device's dialog adds
// its row of traits, its answer rules, its job parameters and its caption.
//
// Below the frame, what only the Comfort and Compact dialogs have: the
// controller's settings image and the switch bits.
#include "link/dispatcher.h"
#include "link/exchange/controllerrequest.h"
#include "link/exchange/exchangesession.h"
#include "link/exchange/transfersinks.h"
#include "link/routerslot.h"
#include "ui_transferdialog.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

class TCom;

// What the frame needs of a device, as one row: a further device is a
// further row.
struct TransferTraits {
    uint8_t device;
    TelegramRouter::Transfer slot; // where the router hands its telegrams over
    int timerMs;                   // the job's start after the dialog is shown
    bool writeBlockShowsWait;      // block writes show "Warten auf Bestätigung"
    // The find-controller job: the version field it clears and the version
    // answer sets, the generation flag beside it (null: none), the link
    // form's request flag that the answer clears, and the record of what
    // the controller announced in its own answer (null: the shared field is
    // the device's own, no other answer changes it).
    struct Find {
        uint16_t ControllerVersions::*version = nullptr;
        bool ControllerVersions::*secondGeneration = nullptr;
        bool VersionRequests::*requested = nullptr;
        VersionRequests::Announced VersionRequests::*announced = nullptr;
        bool cancelEnds = true;         // the Compact's find wait ignores "Abbruch"
        QString (*failure)() = nullptr; // the message of a find that timed out (null: none)
    } find;
};

// The frame owns the four controls every device's dialog shows; a device
// sets its caption.
class TransferDialog : public QDialog, public TelegramConsumer, public Ui::TransferDialog {
    Q_OBJECT
public:
    ~TransferDialog() override;

    // TelegramConsumer: the dispatcher hands telegrams over while the dialog
    // is shown, and they go on to the exchange.
    bool isShown() const override { return isVisible(); }
    void OnTelegram(const ReceivedTelegram &t) override;

    // Handlers.
    void Btn_AbbruchClick();
    void TimerTimer();
    // Escape and the window's close button act as "Abbruch".
    void reject() override;

    // ---- frame state
    int Job = 0;
    bool Result = false;
    bool Cancelled() const { return m_session.Cancelled(); }
    // The last job ended because the link was gone (port closed under it):
    // a caller running a sequence of jobs stops rather than wait out each.
    bool LinkLost() const { return m_session.LinkLost(); }
    // Some wait of the job is still up (none once the job has ended).
    bool Awaiting() const { return m_session.Awaiting(); }

    uint8_t Device() const { return m_traits.device; }

    QTimer Timer;

protected:
    // Takes the router's slot of `traits` and sets the global `instance`
    // while the dialog lives (RouterSlot).
    TransferDialog(TCom &com, const TransferTraits &traits, RouterSlot::Instance instance, QWidget *parent);

    // Runs `job` modally and returns its result; false at once while a job runs.
    bool RunModal(int job);
    // The job of the device's table: version polling, a write or a read,
    // with the parameters the caller stored. Sets Result.
    virtual void ExecuteJob();
    // The caller's job parameters as the request builders take them.
    virtual request::JobParameters parameters() const = 0;

    void changeEvent(QEvent *event) override;
    // The frame's texts anew; a device adds its caption.
    virtual void Retranslate();

    TCom &m_com;
    const TransferTraits m_traits;

private:
    bool findController();

    // Declared before the session, which holds on to it from its construction.
    class ComExchangeLink;
    std::unique_ptr<ComExchangeLink> m_exchangeLink;

protected:
    // The exchange the jobs run: waits, answer acceptance and copies.
    exchange::ExchangeSession m_session;

private:
    bool m_running = false;    // between RunModal's start and its end
    bool m_jobStarted = false; // the timer has fired
    RouterSlot m_slot;
};

// The Comfort and Compact dialogs: the frame's row and these points.
struct ControllerTraits {
    TransferTraits transfer;
    int bitsCapacity; // bytes of BitsBlock that answers fill
    int bitsFixed;    // bytes a bits answer yields (0: n - 2)
    request::ExpansionWidth expansion;
};

class ControllerTransferDialog : public TransferDialog {
    Q_OBJECT
public:
    static constexpr int kBitsBlockSize = 16;

    // The controller image the block jobs work on (owned by the main window).
    void SetImage(uint8_t *data, int size) { m_session.SetImage(data, size); }
    uint8_t *Image() const { return m_session.Image(); }
    int ImageSize() const { return m_session.ImageSize(); }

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

protected:
    ControllerTransferDialog(TCom &com, const ControllerTraits &traits, RouterSlot::Instance instance,
                             QWidget *parent);
    request::JobParameters parameters() const override;

private:
    ModuleVersionDisplay *m_moduleVersions = nullptr;
};
