#include "link/transferdialog.h"

#include "link/catalogue.h"
#include "link/com.h"
#include "platform/clock.h"
#include "platform/messages.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QtGlobal>
#include <algorithm>
#include <cstring>

// ---- frame --------------------------------------------------------------------

TransferDialog::TransferDialog(TCom &com, int timerMs, QWidget *parent) : QDialog(parent), m_com(com) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    Timer.setSingleShot(true);
    // A coarse timer may fire 5 % late; every job of a read all starts behind it.
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(platform::RealInterval(timerMs));
    connect(&Timer, &QTimer::timeout, this, &TransferDialog::TimerTimer);
}

TransferDialog::~TransferDialog() = default;

void TransferDialog::AttachControls(QLabel *job, QLabel *label1, QLabel *label2, QPushButton *abbruch) {
    Lbl_Job = job;
    Label1 = label1;
    Label2 = label2;
    Btn_Abbruch = abbruch;
    connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { reject(); });
}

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
    Cancelled = false;
    LinkLost = false;
    Waiting = Waits{};
    Timer.start();
    exec();
    Timer.stop();
    Waiting = Waits{};
    m_running = false;
    return Result;
}

void TransferDialog::TimerTimer() {
    Timer.stop();
    if (!isVisible())
        return;
    m_jobStarted = true;
    ExecuteJob();
    // Every job ends by closing the dialog, which ends the modal loop.
    done(Result ? QDialog::Accepted : QDialog::Rejected);
}

void TransferDialog::Btn_AbbruchClick() { Cancelled = true; }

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

void TransferDialog::Send(const request::Payload &p) {
    m_com.SendTelegram(request::kInterfaceCode, p.data(), p.length);
}

bool TransferDialog::SendAndWait(const request::Payload &p, bool &flag, const QString &waitingText) {
    flag = true;
    Send(p);
    Label1->setText(waitingText);
    return AwaitAnswer(flag, LoadText("_SKeineParameterEmpfangen"));
}

bool TransferDialog::SendAndWaitAck(const request::Payload &p) {
    // Whatever has already arrived is taken with no write outstanding, and
    // so discarded.
    Waiting.ack = false;
    platform::WaitStep();
    Send(p);
    m_ackSentAt = platform::TickCount();
    m_ackLineMs = m_com.LineTimeMs(p.length + 3);
    Waiting.ack = true;
    Cancelled = false;
    const bool acknowledged = AwaitAnswer(Waiting.ack, LoadText("_SUbetragungNichtErfolgreich"));
    if (!acknowledged && !Cancelled && !LinkLost) {
        // A write that timed out may still be acknowledged: while the line
        // settles no write is outstanding, so a late acknowledgement is
        // discarded here instead of standing for the next write.
        platform::WaitFor(kLateAckSettleMs);
    }
    return acknowledged;
}

void TransferDialog::TakeAck(const uint8_t *t, int length) {
    if (Waiting.ack && request::IsWriteAck(t, length) && platform::TicksSince(m_ackSentAt) >= m_ackLineMs)
        Waiting.ack = false;
}

bool TransferDialog::AwaitAnswer(bool &flag, const QString &timeoutText) {
    const uint32_t t0 = platform::TickCount();
    for (;;) {
        if (!flag)
            return true;
        if (Cancelled) {
            flag = false;
            return false;
        }
        if (m_com.LinkDown())
            LinkLost = true;
        if (LinkLost || platform::TicksSince(t0) > kAnswerLimitMs) {
            // Lowered before the message: an answer that comes while the
            // message is up is refused like any later one.
            flag = false;
            platform::ShowMessage(timeoutText);
            return false;
        }
        platform::WaitStep();
    }
}

bool TransferDialog::FindController(uint16_t &version, bool &requested, const QString &failure, bool cancelEnds) {
    version = 0;
    requested = true;
    m_com.StartVersionPolling();
    const uint32_t t0 = platform::TickCount();
    for (;;) {
        if (m_com.LinkDown())
            LinkLost = true;
        if (LinkLost || platform::TicksSince(t0) > kFindLimitMs) {
            if (!failure.isEmpty())
                platform::ShowMessage(failure);
            return false;
        }
        if (cancelEnds && Cancelled)
            return false;
        platform::WaitStep();
        if (!requested) {
            m_com.StopVersionPolling();
            return true;
        }
    }
}

// ---- Comfort and Compact --------------------------------------------------------

ControllerTransferDialog::ControllerTransferDialog(TCom &com, const ControllerTraits &traits, QWidget *parent)
    : TransferDialog(com, traits.timerMs, parent), m_traits(traits) {}

void ControllerTransferDialog::SetImage(uint8_t *data, int size) {
    m_image = data;
    m_imageSize = data ? std::max(0, size) : 0;
}

bool ControllerTransferDialog::blockInImage(uint16_t position, int count) const {
    return m_image && int(position) + count <= m_imageSize;
}

bool ControllerTransferDialog::RunJob(const QString &caption, int job) {
    Lbl_Job->setText(caption);
    return RunModal(job);
}

bool ControllerTransferDialog::ReadBlock(uint16_t position, uint8_t count) {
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
    p.image = m_image;
    p.imageSize = m_imageSize;
    p.clockMinutes = ClockMinutes;
    p.clockDays = ClockDays;
    p.bits = BitsBlock.data();
    p.bitsSize = int(BitsBlock.size());
    p.hardware = SerialHardware;
    p.revision = SerialRevision;
    p.serial = SerialNumber;
    return p;
}

void ControllerTransferDialog::ExecuteJob() {
    Result = false;
    const request::JobRow *row = request::FindJob(m_traits.device, Job);
    if (!row)
        return;
    if (row->kind == request::Kind::FindController) {
        ControllerVersions &v = m_com.router().versionDisplay().versions();
        const bool comfort = m_traits.device == request::device::Comfort;
        Result =
            FindController(comfort ? v.ComfortVersion : v.CompactVersion,
                           comfort ? m_com.Requests.ComfortVersionRequested : m_com.Requests.CompactVersionRequested,
                           m_traits.findFailure ? m_traits.findFailure() : QString(), m_traits.cancelEndsFind);
        if (Result) {
            // Another controller answering the polling after this one has
            // zeroed this one's version meanwhile; its own answer counts.
            const VersionRequests::Announced &a =
                comfort ? m_com.Requests.ComfortAnnounced : m_com.Requests.CompactAnnounced;
            (comfort ? v.ComfortVersion : v.CompactVersion) = a.version;
            (comfort ? v.ComfortII : v.CompactII) = a.secondGeneration;
        }
        return;
    }
    if (row->function == request::function::Expansion)
        ExpansionFlags = 0;
    // A block must lie inside the image, or its answer would have nowhere to go.
    if (row->body == request::Body::ReadBlock && !blockInImage(BlockPosition, BlockCount)) {
        qWarning("transfer dialog: block %u+%u outside the image of %d bytes", unsigned(BlockPosition),
                 unsigned(BlockCount), m_imageSize);
        return;
    }
    const request::Payload payload = request::Build(m_traits.device, Job, parameters());
    if (payload.empty()) {
        qWarning("transfer dialog: job %d refused: its parameters do not fit", Job);
        return;
    }

    if (row->kind == request::Kind::Write) {
        if (row->body == request::Body::WriteBlock && m_traits.writeBlockShowsWait)
            Label1->setText(LoadText("_SWartenAufBestatigung"));
        Result = SendAndWaitAck(payload);
        return;
    }

    bool &flag = row->function == request::function::Block  ? Waiting.block
                 : row->function == request::function::Bits ? Waiting.bits
                                                            : Waiting.expansion;
    m_sentPosition = BlockPosition;
    m_sentCount = BlockCount;
    Result = SendAndWait(payload, flag, LoadText("_SWartenAufDaten"));
    if (!Result && row->function == request::function::Expansion)
        ExpansionFlags = 0;
}

void ControllerTransferDialog::OnTelegram(const ReceivedTelegram &rt) {
    const uint8_t *t = rt.bytes;
    const int length = rt.length;
    const uint8_t device = m_traits.device;
    // Only an answer to the request in flight counts: once a wait has ended
    // (answered, timed out or cancelled) its flag is down and stale or
    // repeated answers change nothing.
    if (Waiting.block && !Cancelled) {
        if (const auto data = request::BlockAnswerData(t, length, device, m_sentPosition, m_sentCount)) {
            if (blockInImage(m_sentPosition, m_sentCount))
                std::memcpy(m_image + m_sentPosition, *data, m_sentCount);
            Waiting.block = false;
        }
    }
    if (Waiting.bits && !Cancelled) {
        const int count = request::BitsAnswerCount(t, length, device, m_traits.bitsFixed, m_traits.bitsCapacity);
        if (count >= 0) {
            std::memcpy(BitsBlock.data(), t + 4, size_t(count));
            Waiting.bits = false;
        }
    }
    TakeAck(t, length);
    if (Waiting.expansion && !Cancelled) {
        if (const auto flags = request::ExpansionFlagsOf(t, length, device, m_traits.expansion)) {
            ExpansionFlags = *flags;
            if (t[1] > 6 && m_moduleVersions)
                m_moduleVersions->ShowModuleVersions(ExpansionFlags, rt);
            Waiting.expansion = false;
        }
    }
}
