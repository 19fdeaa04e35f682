// The transfer dialogs' answer acceptance: the Comfort or the Compact dialog
// runs one job (block read, block write, bits read, expansion stage), and
// while it waits the telegrams of the input arrive through the router, each
// in a heap block of exactly its length. Then "Abbruch" ends a wait that is
// still open.
//
// A reference model says which telegram, if any, answers the request in
// flight (the first that fits; later ones change nothing) and so what the
// image, the bits block, the flags and the result must be.
#include "fuzzsupport.h"
#include "link/com.h"
#include "link/controllerrequest.h"
#include "link/kommcomfortform.h"
#include "link/kommcompactform.h"
#include "link/optionform.h"
#include "link/telegram.h"
#include "platform/clock.h"
#include "platform/serialports.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kComfortImage = 3722;
constexpr int kCompactImage = 647;

struct Fixture {
    platform::FakeSerialPortEnumerator ports;
    TOptionForm options;
    std::unique_ptr<TCom> com;
    std::unique_ptr<TKommComfortForm> comfort;
    std::unique_ptr<TKommCompactForm> compact;
    Fixture() {
        options.Settings.Monitor = false;
        com = std::make_unique<TCom>(options);
        comfort = std::make_unique<TKommComfortForm>(*com);
        compact = std::make_unique<TKommCompactForm>(*com);
    }
};
Fixture *g_fixture = nullptr;

enum class Job { ReadBlock, WriteBlock, ReadBits, Expansion };

struct Controller {
    ControllerTransferDialog *dialog;
    uint8_t device;
    int imageSize;
    int bitsCapacity;
    int bitsFixed; // 0: a bits answer yields n - 2 bytes
    int expansionBits;
};

// What answers the request, by the rules of the protocol.
struct Model {
    const Controller &c;
    Job job;
    uint16_t position;
    uint8_t count;

    static bool sumOk(const Bytes &t) { return telegram::SumIsZero(t.data(), int(t.size())); }
    bool answer(const Bytes &t, uint8_t function) const {
        return sumOk(t) && (t[0] == 253 || t[0] == 250) && t[1] >= 2 && t[2] == c.device && t[3] == function;
    }
    bool blockAnswer(const Bytes &t) const {
        return answer(t, 3) && t[1] >= 5 + count && t[4] == position >> 8 && t[5] == uint8_t(position) &&
               t[6] == count;
    }
    bool bitsAnswer(const Bytes &t) const { return answer(t, 20); }
    bool expansionAnswer(const Bytes &t) const { return answer(t, 24) && t[1] >= 4; }
    static bool ack(const Bytes &t) { return sumOk(t) && t[0] == 10 && t[1] >= 1 && t[2] == 29; }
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
    // The first telegram that completes the job.
    std::optional<size_t> accepted(const std::vector<Bytes> &in) const {
        for (size_t i = 0; i < in.size(); ++i) {
            const Bytes &t = in[i];
            const bool fits = job == Job::ReadBlock    ? blockAnswer(t)
                              : job == Job::WriteBlock ? ack(t)
                              : job == Job::ReadBits   ? bitsAnswer(t)
                                                       : expansionAnswer(t);
            if (fits)
                return i;
        }
        return std::nullopt;
    }
};

Bytes telegramFrom(FuzzedDataProvider &in, const Controller &c, uint16_t position, uint8_t count) {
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
        t[4] = uint8_t(position >> 8);
        t[5] = uint8_t(position);
        t[6] = (shape & 16) ? count : uint8_t(count + 1);
    }
    if ((shape & 0xC0) != 0xC0)
        t.back() = telegram::Checksum(t[0], t.data() + 2, n);
    return t;
}

void dispatchExact(const Bytes &t) {
    std::unique_ptr<uint8_t[]> heap(new uint8_t[t.size()]);
    std::memcpy(heap.get(), t.data(), t.size());
    g_fixture->com->router().DispatchTelegram({heap.get(), int(t.size()), 0});
    FUZZ_CHECK(std::memcmp(heap.get(), t.data(), t.size()) == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The job's start timer and the waits cost a fraction of a real millisecond.
    platform::SetClockScale(100);
    // The link form and both dialogs, and every job of each once, each cancelled as soon as it has sent:
    // the texts of all jobs have been laid out before the runs.
    fuzz::WarmUp([] {
        fuzz::StartApplication();
        static Fixture fixture;
        g_fixture = &fixture;
        static uint8_t image[kComfortImage];
        for (ControllerTransferDialog *d : {static_cast<ControllerTransferDialog *>(g_fixture->comfort.get()),
                                            static_cast<ControllerTransferDialog *>(g_fixture->compact.get())}) {
            d->SetImage(image, kCompactImage);
            g_fixture->com->link().sendLedOn = [d] { QTimer::singleShot(0, d, [d] { d->reject(); }); };
            d->ReadBlock(0, 1);
            d->WriteBlock(0, 1);
            d->ReadBits();
            d->RunJob(QStringLiteral("Ausbaustufe"), 7);
        }
        g_fixture->com->link().sendLedOn = nullptr;
        platform::WaitFor(100);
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

    const Job job = in.PickValueInArray({Job::ReadBlock, Job::WriteBlock, Job::ReadBits, Job::Expansion});
    // Mostly a block inside the image; sometimes one at its end or beyond.
    const uint8_t count = in.ConsumeIntegral<uint8_t>();
    const uint16_t position = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint16_t>(0, uint16_t(c.imageSize))
                                               : in.ConsumeIntegral<uint16_t>();
    std::vector<Bytes> answers;
    const int howMany = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < howMany && in.remaining_bytes() > 0; ++i)
        answers.push_back(telegramFrom(in, c, position, count));

    // The answers arrive once the request has gone out, inside the job's wait.
    bool sent = false;
    f.com->link().sendLedOn = [&] {
        if (sent)
            return;
        sent = true;
        QTimer::singleShot(0, c.dialog, [&] {
            for (const Bytes &t : answers)
                dispatchExact(t);
            c.dialog->reject();
        });
    };

    bool result = false;
    switch (job) {
    case Job::ReadBlock: result = c.dialog->ReadBlock(position, count); break;
    case Job::WriteBlock: result = c.dialog->WriteBlock(position, count); break;
    case Job::ReadBits: result = c.dialog->ReadBits(); break;
    case Job::Expansion: result = c.dialog->RunJob(QStringLiteral("Ausbaustufe"), 7); break;
    }
    f.com->link().sendLedOn = nullptr;
    FUZZ_CHECK(!c.dialog->isVisible());
    FUZZ_CHECK(!c.dialog->Waiting.block && !c.dialog->Waiting.bits && !c.dialog->Waiting.ack &&
               !c.dialog->Waiting.expansion);

    const Model m{c, job, position, count};
    const bool inImage = int(position) + count <= c.imageSize;
    const bool requested = job == Job::ReadBlock    ? inImage
                           : job == Job::WriteBlock ? inImage && count <= request::kMaxBlockData
                                                    : true;
    FUZZ_CHECK(sent == requested);
    const std::optional<size_t> hit = requested ? m.accepted(answers) : std::nullopt;
    FUZZ_CHECK(result == hit.has_value());

    // Only a block answer writes the image, and only the block asked for.
    std::vector<uint8_t> wantImage(size_t(c.imageSize), 0x5A);
    if (hit && job == Job::ReadBlock)
        std::copy_n(answers[*hit].begin() + 7, count, wantImage.begin() + position);
    FUZZ_CHECK(std::equal(wantImage.begin(), wantImage.end(), image));

    std::array<uint8_t, ControllerTransferDialog::kBitsBlockSize> wantBits;
    wantBits.fill(0xA5);
    if (hit && job == Job::ReadBits) {
        const int n = m.bitsCount(answers[*hit]);
        for (int i = 0; i < n; ++i)
            wantBits[size_t(i)] = answers[*hit][size_t(4 + i)];
    }
    FUZZ_CHECK(c.dialog->BitsBlock == wantBits);

    const uint32_t wantFlags = job != Job::Expansion ? 0xDEADBEEF : hit ? m.expansionFlags(answers[*hit]) : 0;
    FUZZ_CHECK(c.dialog->ExpansionFlags == wantFlags);
    return 0;
}
