// The transfer dialogs' answer acceptance: the Comfort or the Compact dialog
// runs a few jobs one after the other (block read, block write, bits read,
// expansion stage) on a logged-in modem line, and telegrams of the input
// arrive through the router, each in a heap block of exactly its length:
//   - once the dialog is shown, before its request goes out;
//   - after the request: first before the line can have carried it, then
//     once it can have;
//   - after the wait has ended ("Abbruch", or its time-out: while the message
//     is up, or, after a write, while the line settles), and between jobs.
// The waits run on the program clock, which the input moves forward, so a
// time-out or the settle costs no real time.
//
// A reference model says which telegram, if any, answers each request (the
// first that fits among those after it went out; an acknowledgement only
// once the line can have carried the write) and so what the image, the bits
// block, the flags and each result must be. Nothing else counts, and nothing
// carries over to the next job.
#include "fuzzsupport.h"
#include "link/com.h"
#include "link/exchange/controllerrequest.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/optionform.h"
#include "link/telegram.h"
#include "platform/clock.h"
#include "platform/modemline.h"
#include "platform/serialports.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kComfortImage = 3722;
constexpr int kCompactImage = 647;
constexpr int kMaxJobs = 3;

// A line that is always connected; what the link writes goes to `onWrite`.
class FuzzModemLine : public platform::ModemLine {
public:
    QStringList devices() const override { return {QStringLiteral("fuzz")}; }
    void Call() override {}
    void HangUp() override {}
    bool isConnected() const override { return true; }
    void write(const uint8_t *data, int n) override {
        if (onWrite)
            onWrite(data, n);
    }
    void clearInput() override {}
    std::function<void(const uint8_t *, int)> onWrite;
};

struct Fixture {
    platform::FakeSerialPortEnumerator ports;
    FuzzModemLine modem;
    TOptionForm options;
    std::unique_ptr<TCom> com;
    std::unique_ptr<TKommComfortForm> comfort;
    std::unique_ptr<TKommCompactForm> compact;
    Fixture() {
        options.Settings.Monitor = false;
        // The modem line: a link that is up, with a line time for the writes.
        options.Settings.ComPort = 0;
        com = std::make_unique<TCom>(options);
        com->SetModemLine(&modem);
        emit modem.lineConnected();
        emit modem.received(QByteArrayLiteral("PASS?"));
        comfort = std::make_unique<TKommComfortForm>(*com);
        compact = std::make_unique<TKommCompactForm>(*com);
    }
};
Fixture *g_fixture = nullptr;

enum class Kind { ReadBlock, WriteBlock, ReadBits, Expansion };

struct Controller {
    ControllerTransferDialog *dialog;
    uint8_t device;
    int imageSize;
    int bitsCapacity;
    int bitsFixed; // 0: a bits answer yields n - 2 bytes
    int expansionBits;
};

// One job of the input and the telegrams around it.
struct Job {
    Kind kind;
    uint8_t count;
    uint16_t position;
    std::vector<Bytes> beforeRequest;
    std::vector<Bytes> early; // before the line can have carried the request
    std::vector<Bytes> inTime;
    bool timesOut; // otherwise "Abbruch" ends the wait
    std::vector<Bytes> late;
};

// What answers a request, by the rules of the protocol.
struct Model {
    const Controller &c;
    const Job &job;

    static bool sumOk(const Bytes &t) { return telegram::SumIsZero(t.data(), int(t.size())); }
    bool answer(const Bytes &t, uint8_t function) const {
        return sumOk(t) && (t[0] == 253 || t[0] == 250) && t[1] >= 2 && t[2] == c.device && t[3] == function;
    }
    bool blockAnswer(const Bytes &t) const {
        return answer(t, 3) && t[1] >= 5 + job.count && t[4] == job.position >> 8 &&
               t[5] == uint8_t(job.position) && t[6] == job.count;
    }
    // From whatever device: its other bytes are not defined.
    static bool ack(const Bytes &t) { return sumOk(t) && t[0] == 10 && t[1] >= 1 && t[2] == 29; }
    bool fits(const Bytes &t) const {
        switch (job.kind) {
        case Kind::ReadBlock: return blockAnswer(t);
        case Kind::WriteBlock: return ack(t);
        case Kind::ReadBits: return answer(t, 20);
        case Kind::Expansion: return answer(t, 24) && t[1] >= 4;
        }
        return false;
    }
    bool requested() const {
        const bool inImage = int(job.position) + job.count <= c.imageSize;
        return job.kind == Kind::ReadBlock    ? inImage
               : job.kind == Kind::WriteBlock ? inImage && job.count <= request::kMaxBlockData
                                              : true;
    }
    // The telegram that completes the job: the first that fits after the
    // request went out; an acknowledgement only once the line can have
    // carried the write.
    const Bytes *accepted() const {
        if (!requested())
            return nullptr;
        if (job.kind != Kind::WriteBlock)
            for (const Bytes &t : job.early)
                if (fits(t))
                    return &t;
        for (const Bytes &t : job.inTime)
            if (fits(t))
                return &t;
        return nullptr;
    }
    int bitsCount(const Bytes &t) const {
        const int held = t[1] - 2;
        return std::min({c.bitsFixed > 0 ? c.bitsFixed : held, held, c.bitsCapacity});
    }
    uint32_t expansionFlags(const Bytes &t) const {
        uint32_t f = t[4] | uint32_t(t[5]) << 8;
        if (c.expansionBits >= 24 && t[1] >= 28)
            f |= uint32_t(t[29]) << 16;
        if (c.expansionBits >= 32 && t[1] >= 32)
            f |= uint32_t(t[33]) << 24;
        return f;
    }
};

Bytes telegramFrom(FuzzedDataProvider &in, const Controller &c, const Job &job) {
    const uint8_t code = in.PickValueInArray<uint8_t>({253, 250, 10, 252, 36});
    const uint8_t n = in.ConsumeIntegral<uint8_t>();
    Bytes t(size_t(n) + 3, 0);
    t[0] = code;
    t[1] = n;
    const Bytes payload = in.ConsumeBytes<uint8_t>(n);
    std::copy(payload.begin(), payload.end(), t.begin() + 2);
    // Mostly the shape of an answer, with the fields the acceptance looks at
    // right or nearly right.
    const uint8_t shape = in.ConsumeIntegral<uint8_t>();
    if (n >= 1 && (shape & 1))
        t[2] = code == 10 ? 29 : (shape & 2) ? c.device : uint8_t(c.device ^ 1);
    if (n >= 2 && (shape & 4))
        t[3] = in.PickValueInArray<uint8_t>({3, 20, 24, 17});
    if (n >= 5 && (shape & 8)) {
        t[4] = uint8_t(job.position >> 8);
        t[5] = uint8_t(job.position);
        t[6] = (shape & 16) ? job.count : uint8_t(job.count + 1);
    }
    if ((shape & 0xC0) != 0xC0)
        t.back() = telegram::Checksum(t[0], t.data() + 2, n);
    return t;
}

std::vector<Bytes> telegramsFrom(FuzzedDataProvider &in, const Controller &c, const Job &job, int most) {
    std::vector<Bytes> out;
    const int howMany = in.ConsumeIntegralInRange(0, most);
    for (int i = 0; i < howMany && in.remaining_bytes() > 0; ++i)
        out.push_back(telegramFrom(in, c, job));
    return out;
}

Job jobFrom(FuzzedDataProvider &in, const Controller &c) {
    Job job{};
    job.kind = in.PickValueInArray({Kind::ReadBlock, Kind::WriteBlock, Kind::ReadBits, Kind::Expansion});
    // Mostly a block inside the image; sometimes one at its end or beyond.
    job.count = in.ConsumeIntegral<uint8_t>();
    job.position = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint16_t>(0, uint16_t(c.imageSize))
                                    : in.ConsumeIntegral<uint16_t>();
    job.timesOut = in.ConsumeBool();
    job.beforeRequest = telegramsFrom(in, c, job, 2);
    job.early = telegramsFrom(in, c, job, 2);
    job.inTime = telegramsFrom(in, c, job, 4);
    job.late = telegramsFrom(in, c, job, 2);
    return job;
}

void dispatchExact(const Bytes &t) {
    std::unique_ptr<uint8_t[]> heap(new uint8_t[t.size()]);
    std::memcpy(heap.get(), t.data(), t.size());
    g_fixture->com->router().DispatchTelegram({heap.get(), int(t.size()), 0});
    FUZZ_CHECK(std::memcmp(heap.get(), t.data(), t.size()) == 0);
}
void dispatchAll(const std::vector<Bytes> &ts) {
    for (const Bytes &t : ts)
        dispatchExact(t);
}

// Runs one job and delivers its telegrams at their moments. Everything it
// sets up (hooks, the event filter, pending callbacks, which belong to
// `pending`) ends with it, so nothing of one job reaches the next.
class JobRun : public QObject {
public:
    JobRun(const Controller &c, const Job &job) : m_c(c), m_job(job), m_write(job.kind == Kind::WriteBlock) {}

    bool run() {
        Fixture &f = *g_fixture;
        f.modem.onWrite = [this](const uint8_t *t, int n) { requestWritten(t, n); };
        fuzz::Messages().onMessage = [this] { timedOut(); };
        m_c.dialog->installEventFilter(this);
        bool result = false;
        switch (m_job.kind) {
        case Kind::ReadBlock: result = m_c.dialog->ReadBlock(m_job.position, m_job.count); break;
        case Kind::WriteBlock: result = m_c.dialog->WriteBlock(m_job.position, m_job.count); break;
        case Kind::ReadBits: result = m_c.dialog->ReadBits(); break;
        case Kind::Expansion: result = m_c.dialog->RunJob(QStringLiteral("Ausbaustufe"), 7); break;
        }
        m_c.dialog->removeEventFilter(this);
        fuzz::Messages().onMessage = nullptr;
        f.modem.onWrite = nullptr;
        // Cancelled "Abbruch", or answered: what was still to come arrives
        // with the dialog closed.
        if (!m_lateDelivered)
            dispatchAll(m_job.late);
        return result;
    }

    int requests = 0;
    // An early acknowledgement came when the line could already have carried
    // the write (a slow machine): the write's result is then not known.
    bool earlyAckUncertain = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_c.dialog && event->type() == QEvent::Show) {
            FUZZ_CHECK(m_c.dialog->isVisible());
            if (m_write) {
                // Already there when the write starts: taken before the request.
                QTimer::singleShot(0, &pending, [this] { dispatchAll(m_job.beforeRequest); });
            } else {
                dispatchAll(m_job.beforeRequest);
            }
        }
        return false;
    }

private:
    void requestWritten(const uint8_t *t, int n) {
        // The link writes other telegrams too (a queued interface command).
        if (n < 6 || t[0] != request::kInterfaceCode || t[3] != m_c.device)
            return;
        FUZZ_CHECK(t[2] == (m_write ? request::kWrite : request::kRead));
        ++requests;
        m_sentAt = platform::TickCount();
        m_lineMs = g_fixture->com->LineTimeMs(n);
        // The first step of the job's wait: the request is out.
        QTimer::singleShot(0, &pending, [this] { answer(); });
    }

    void answer() {
        for (const Bytes &t : m_job.early) {
            dispatchExact(t);
            if (m_write && Model::ack(t) && platform::TicksSince(m_sentAt) >= m_lineMs)
                earlyAckUncertain = true;
        }
        platform::AdvanceClock(m_lineMs + 1);
        dispatchAll(m_job.inTime);
        if (m_job.timesOut)
            platform::AdvanceClock(exchange::ExchangeSession::kAnswerLimitMs + 1);
        else
            m_c.dialog->reject();
    }

    // The time-out's message is up: the wait's flag is already down.
    void timedOut() {
        m_lateDelivered = true;
        if (!m_write) {
            dispatchAll(m_job.late);
            return;
        }
        QTimer::singleShot(0, &pending, [this] {
            dispatchAll(m_job.late);
            platform::AdvanceClock(exchange::ExchangeSession::kLateAckSettleMs);
        });
    }

    const Controller &m_c;
    const Job &m_job;
    const bool m_write;
    uint32_t m_sentAt = 0;
    uint32_t m_lineMs = 0;
    bool m_lateDelivered = false;

public:
    // Destroyed with the run (declared last, so before the rest): a callback
    // still pending is dropped, never run against the next job.
    QObject pending;
};

void quietWarnings(QtMsgType type, const QMessageLogContext &, const QString &text) {
    // The refused jobs warn on every run; only worse than a warning is shown.
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The job's start timer and the real waits cost a hundredth.
    platform::SetClockScale(100);
    qInstallMessageHandler(quietWarnings);
    // The link form and both dialogs, and every job of each once, each
    // cancelled as soon as it has sent: the texts of all jobs have been laid
    // out before the runs.
    fuzz::WarmUp([] {
        fuzz::StartApplication();
        static Fixture fixture;
        g_fixture = &fixture;
        FUZZ_CHECK(!fixture.com->LinkDown());
        static uint8_t image[kComfortImage];
        for (ControllerTransferDialog *d : {static_cast<ControllerTransferDialog *>(g_fixture->comfort.get()),
                                            static_cast<ControllerTransferDialog *>(g_fixture->compact.get())}) {
            d->SetImage(image, kCompactImage);
            QObject context;
            fixture.modem.onWrite = [&](const uint8_t *, int) {
                QTimer::singleShot(0, &context, [d] { d->reject(); });
            };
            d->ReadBlock(0, 1);
            d->WriteBlock(0, 1);
            d->ReadBits();
            d->RunJob(QStringLiteral("Ausbaustufe"), 7);
            fixture.modem.onWrite = nullptr;
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    Fixture &f = *g_fixture;
    static std::array<uint8_t, kComfortImage> comfortImage;
    static std::array<uint8_t, kCompactImage> compactImage;
    const Controller controllers[] = {
        {f.comfort.get(), request::device::Comfort, kComfortImage, ControllerTransferDialog::kBitsBlockSize, 0, 32},
        {f.compact.get(), request::device::Compact, kCompactImage, TKommCompactForm::kBitsSize,
         TKommCompactForm::kBitsSize, 16},
    };
    const Controller &c = controllers[in.ConsumeBool() ? 1 : 0];
    uint8_t *image = c.device == request::device::Comfort ? comfortImage.data() : compactImage.data();
    std::memset(image, 0x5A, size_t(c.imageSize));
    c.dialog->SetImage(image, c.imageSize);
    c.dialog->BitsBlock.fill(0xA5);
    c.dialog->ExpansionFlags = 0xDEADBEEF;

    std::vector<Job> jobs;
    const int howMany = in.ConsumeIntegralInRange(1, kMaxJobs);
    for (int i = 0; i < howMany && in.remaining_bytes() > 0; ++i)
        jobs.push_back(jobFrom(in, c));

    std::vector<uint8_t> wantImage(size_t(c.imageSize), 0x5A);
    std::array<uint8_t, ControllerTransferDialog::kBitsBlockSize> wantBits;
    wantBits.fill(0xA5);
    uint32_t wantFlags = 0xDEADBEEF;
    for (const Job &job : jobs) {
        const Model m{c, job};
        JobRun run(c, job);
        const bool result = run.run();
        FUZZ_CHECK(!c.dialog->isVisible());
        FUZZ_CHECK(!c.dialog->Awaiting());
        FUZZ_CHECK(run.requests == (m.requested() ? 1 : 0));

        const Bytes *hit = m.accepted();
        if (!run.earlyAckUncertain || hit)
            FUZZ_CHECK(result == (hit != nullptr));
        // Only a block answer writes the image, and only the block asked for.
        if (hit && job.kind == Kind::ReadBlock)
            std::copy_n(hit->begin() + 7, job.count, wantImage.begin() + job.position);
        FUZZ_CHECK(std::equal(wantImage.begin(), wantImage.end(), image));
        if (hit && job.kind == Kind::ReadBits) {
            const int n = m.bitsCount(*hit);
            for (int i = 0; i < n; ++i)
                wantBits[size_t(i)] = (*hit)[size_t(4 + i)];
        }
        FUZZ_CHECK(c.dialog->BitsBlock == wantBits);
        if (job.kind == Kind::Expansion)
            wantFlags = hit ? m.expansionFlags(*hit) : 0;
        FUZZ_CHECK(c.dialog->ExpansionFlags == wantFlags);
    }
    return 0;
}
