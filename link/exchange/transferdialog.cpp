/*
 * Runs one numbered job inside a modal dialog. RunModal clears the state, starts the timer and
 * enters exec; TimerTimer then calls ExecuteJob, which looks the job up in the device's table,
 * builds the request from parameters() and lets the session write or read. Telegrams reach the
 * session through OnTelegram while it waits, and Result carries the outcome back to RunModal's
 * caller once the dialog has closed. The controller dialog at the end adds its answer rules and
 * wraps job numbers in named calls.
 */
#include "link/exchange/transferdialog.h"

#include "link/catalogue.h"
#include "link/com.h"
#include "link/exchange/answerrules.h"
#include "platform/clock.h"

#include <QEvent>
#include <QPushButton>
#include <QtGlobal>

// ---- frame --------------------------------------------------------------------

// The link form as the exchange sees it.
class TransferDialog::ComExchangeLink : public exchange::ExchangeLink {
public:
    explicit ComExchangeLink(TCom &com) : m_com(com) {}
    void SendRequest(const uint8_t *payload, int length) override {
        m_com.SendTelegram(request::kInterfaceCode, payload, length);
    }
    bool LinkDown() const override { return m_com.LinkDown(); }
    uint32_t LineTimeMs(int bytes) const override { return m_com.LineTimeMs(bytes); }

private:
    TCom &m_com;
};

// m_slot is the last member, so it is built after the session and destroyed before it: OnTelegram,
// which the router's slot leads to, needs a live session.
TransferDialog::TransferDialog(TCom &com, const TransferTraits &traits, RouterSlot::Instance instance,
                               QWidget *parent)
    : QDialog(parent), m_com(com), m_traits(traits), m_exchangeLink(std::make_unique<ComExchangeLink>(com)),
      m_session(*m_exchangeLink, com), m_slot(&com, RouterSlot::Transfer(traits.slot, this), std::move(instance)) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    Timer.setSingleShot(true);
    // A coarse timer may fire 5 % late; every job of a read all starts behind it.
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(platform::RealInterval(m_traits.timerMs));
    connect(&Timer, &QTimer::timeout, this, &TransferDialog::TimerTimer);
    setupUi(this);
    setFixedSize(size());
    connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { reject(); });
    m_session.SetStatusSink([this](const QString &text) { Label1->setText(text); });
}

// Defaulted here, where ComExchangeLink is a complete type; unique_ptr cannot delete it from the
// header's forward declaration.
TransferDialog::~TransferDialog() = default;

void TransferDialog::Retranslate() { retranslateUi(this); }

void TransferDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

bool TransferDialog::RunModal(int job) {
    // A handler that runs inside a wait of this dialog cannot start a second job.
    if (m_running)
        return false;
    m_running = true;
    m_jobStarted = false;
    Job = job;
    Label1->setText(QString());
    Label2->setText(QString());
    Result = false;
    m_session.Begin();
    // Started before exec, which blocks; the timeout is delivered by exec's own event loop, so the
    // job runs with the dialog shown.
    Timer.start();
    exec();
    Timer.stop();
    m_session.End();
    m_running = false;
    return Result;
}

void TransferDialog::TimerTimer() {
    Timer.stop();
    // A timeout that comes after the dialog was closed must not start a job.
    if (!isVisible())
        return;
    m_jobStarted = true;
    ExecuteJob();
    // Every job ends by closing the dialog, which ends the modal loop.
    done(Result ? QDialog::Accepted : QDialog::Rejected);
}

void TransferDialog::OnTelegram(const ReceivedTelegram &t) { m_session.OnTelegram(t); }

void TransferDialog::Btn_AbbruchClick() { m_session.Cancel(); }

void TransferDialog::reject() {
    Btn_AbbruchClick();
    // A running job sees the flag and returns, and the job's end closes the
    // dialog; before the job has started there is nothing to wait for.
    if (!m_jobStarted) {
        Timer.stop();
        Result = false;
        QDialog::reject();
    }
}

void TransferDialog::ExecuteJob() {
    Result = false;
    const request::JobRow *row = request::FindJob(m_traits.device, Job);
    // An unknown job number sends nothing and closes the dialog with Result false.
    if (!row)
        return;
    if (row->kind == request::Kind::FindController) {
        Result = findController();
        return;
    }
    const request::JobParameters p = parameters();
    const request::Payload payload = request::Build(m_traits.device, Job, p);
    // An empty payload means the builder refused the parameters, such as a block outside the
    // image; nothing is sent.
    if (payload.empty()) {
        qWarning("transfer dialog: job %d refused: its parameters do not fit", Job);
        return;
    }
    if (row->kind == request::Kind::Write) {
        if (row->body == request::Body::WriteBlock && m_traits.writeBlockShowsWait)
            Label1->setText(LoadText("_SWartenAufBestatigung"));
        Result = m_session.Write(payload);
        return;
    }
    Result = m_session.Read(*row, payload, p.position, p.count);
}

bool TransferDialog::findController() {
    const TransferTraits::Find &f = m_traits.find;
    // A device whose traits leave `find` empty has no such job: both member pointers are then null
    // and must not be applied.
    if (!f.version || !f.requested)
        return false;
    ControllerVersions &v = m_com.router().versionDisplay().versions();
    // The traits hold pointers to members, so one routine serves different devices: v.*f.version
    // is this device's field in the shared versions record. The failure text is fetched at the
    // call, not when the traits are built.
    const bool found = m_session.FindController(v.*f.version, m_com.Requests.*f.requested,
                                                f.failure ? f.failure() : QString(), f.cancelEnds);
    if (found && f.announced) {
        // Another controller answering the polling after this one has
        // zeroed this one's version meanwhile; its own answer counts.
        const VersionRequests::Announced &a = m_com.Requests.*f.announced;
        // For example, this controller announces 205, a second answer sets the shared field to 0,
        // and the copy here restores 205.
        v.*f.version = a.version;
        if (f.secondGeneration)
            v.*f.secondGeneration = a.secondGeneration;
    }
    return found;
}

// ---- Comfort and Compact --------------------------------------------------------

ControllerTransferDialog::ControllerTransferDialog(TCom &com, const ControllerTraits &traits,
                                                   RouterSlot::Instance instance, QWidget *parent)
    : TransferDialog(com, traits.transfer, std::move(instance), parent) {
    const uint8_t device = traits.transfer.device;
    // Answers may fill bitsCapacity bytes of the block, while parameters() offers the request
    // builder all 16.
    m_session.SetBits(BitsBlock.data(), traits.bitsCapacity);
    m_session.AddAnswerRule(exchange::BlockAnswer(device));
    m_session.AddAnswerRule(exchange::BitsAnswer(device, traits.bitsFixed));
    m_session.AddAnswerRule(exchange::ExpansionAnswer(
        device, traits.expansion, ExpansionFlags, [this](uint32_t flags, const ReceivedTelegram &t) {
            if (m_moduleVersions)
                m_moduleVersions->ShowModuleVersions(flags, t);
        }));
}

bool ControllerTransferDialog::RunJob(const QString &caption, int job) {
    Lbl_Job->setText(caption);
    return RunModal(job);
}

bool ControllerTransferDialog::ReadBlock(uint16_t position, uint8_t count) {
    // parameters() reads these two fields once the timer has fired, so they must be set before
    // RunJob.
    BlockPosition = position;
    BlockCount = count;
    return RunJob(LoadText("_SDatenAuslesen"), 1);
}

bool ControllerTransferDialog::WriteBlock(uint16_t position, uint8_t count) {
    BlockPosition = position;
    BlockCount = count;
    return RunJob(LoadText("_SDatenSenden"), 2);
}

bool ControllerTransferDialog::ReadBits() { return RunJob(LoadText("_SBitsAuslesen"), 4); }

bool ControllerTransferDialog::WriteBits() { return RunJob(LoadText("_SBitsSenden"), 5); }

request::JobParameters ControllerTransferDialog::parameters() const {
    request::JobParameters p;
    p.position = BlockPosition;
    p.count = BlockCount;
    p.image = Image();
    p.imageSize = ImageSize();
    p.clockMinutes = ClockMinutes;
    p.clockDays = ClockDays;
    p.bits = BitsBlock.data();
    p.bitsSize = int(BitsBlock.size());
    p.hardware = SerialHardware;
    p.revision = SerialRevision;
    p.serial = SerialNumber;
    return p;
}
