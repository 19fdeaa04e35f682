// The router: a stream of telegrams (their checksums mostly right) with the
// consumers shown or hidden as the input says. Each telegram lies in a heap
// block of exactly its length, so that a read beyond it is reported.
//
// A reference model says where each telegram must go (bus monitor, live
// values, the one consumer of download dialog, transfer dialog or waiting
// caller) and what the version display must show afterwards; its version
// texts are formatted with printf, not with the code's QString arguments.
#include "fuzzsupport.h"
#include "link/comlink.h"
#include "link/dispatcher.h"
#include "link/linksettings.h"
#include "link/telegram.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Stands for the bus monitor, a live value window or a transfer dialog. It copies each telegram,
// because the block it points into is freed at the end of Run::one().
struct Consumer : TelegramConsumer {
    bool shownNow = false;
    std::vector<Bytes> got;
    bool isShown() const override { return shownNow; }
    void OnTelegram(const ReceivedTelegram &t) override { got.emplace_back(t.bytes, t.bytes + t.length); }
};

// The download dialog has three entries. Two of them get a pointer to the length byte with a
// count, the third the whole telegram; checkLast() compares accordingly.
struct Download : DownloadConsumer {
    bool shownNow = false;
    // What each handler saw, tagged: 'B' bootloader, 'V' version, 'M' module.
    std::vector<std::pair<char, Bytes>> got;
    bool isShown() const override { return shownNow; }
    void OnBootloaderAnswer(const uint8_t *fromLength, int count) override {
        got.emplace_back('B', Bytes(fromLength, fromLength + count));
    }
    void OnVersionAnswer(const uint8_t *fromLength, int count) override {
        got.emplace_back('V', Bytes(fromLength, fromLength + count));
    }
    void OnModuleTelegram(const ReceivedTelegram &t) override { got.emplace_back('M', Bytes(t.bytes, t.bytes + t.length)); }
};

// Longer texts would be cut at 63 characters. The version texts made from byte values stay far
// below that.
std::string format(const char *fmt, int a, int b, int c) {
    char s[64];
    std::snprintf(s, sizeof s, fmt, a, b, c);
    return s;
}
// Three numbers sent as digits: each becomes the character '0' + value, as a byte.
std::string digits(const uint8_t *v) {
    // 1, 2, 3 gives "V1.23". Values above 9 are not refused: 250 + 48 wraps to 42, a '*', and 208
    // gives a NUL inside the text.
    std::string s = "V";
    s += char(uint8_t(v[0] + '0'));
    s += '.';
    s += char(uint8_t(v[1] + '0'));
    s += char(uint8_t(v[2] + '0'));
    return s;
}
// The middle number has at least two digits: 2, 3, 114 gives "V2.03.114".
std::string dotted(int a, int b, int c) { return format("V%d.%02d.%d", a, b, c); }

// The display and the request flags as the model expects them.
struct DisplayModel {
    // Kept from one telegram to the next, since an answer changes some labels and leaves the
    // others as they were.
    std::array<std::string, size_t(VersionLabel::Count)> texts;
    bool more = false;
    std::string moduleCaption;
    bool moduleButton = false;
    ControllerVersions v;
    VersionRequests req;

    void set(VersionLabel l, std::string s) { texts[size_t(l)] = std::move(s); }

    // Needs n >= 2, so that t[3], the device number, belongs to the payload. The payload ends at
    // t[n + 1].
    void version(const Bytes &t) {
        const int n = t[1];
        // With n >= 5 the first triple, t[4] to t[6], lies within the payload. With less, nothing
        // may be read from there, and the labels become empty or stay.
        const bool first = n >= 5;
        switch (t[3]) {
        case 11: set(VersionLabel::Solar, first ? digits(&t[4]) : ""); break;
        case 36: set(VersionLabel::Solar2, first ? digits(&t[4]) : ""); break;
        case 12:
            // An answer of device 12 settles the FWR request along with its own. It also takes
            // back what was shown for the Compact, just as device 13 takes back the Comfort text.
            req.ComfortVersionRequested = req.FwrVersionRequested = false;
            v.CompactVersion = 0;
            set(VersionLabel::Compact, "");
            set(VersionLabel::Compact2, "");
            // From 7 payload bytes on a second triple, t[6] to t[8], is present and counts instead
            // of the first. At n = 7, t[8] is the last payload byte.
            v.ComfortII = n >= 7;
            if (n == 2) {
                set(VersionLabel::Comfort, "< V1.20");
                v.ComfortVersion = 0;
            } else if (n < 7) {
                set(VersionLabel::Comfort, first ? dotted(t[4], t[5], t[6]) : "");
                // Tuples compare from left to right: 2, 3, 114 and 2, 4, 0 switch it on, while 2,
                // 3, 113 switches it off again. An answer with n = 2 leaves it unchanged.
                more = first && std::make_tuple(t[4], t[5], t[6]) >= std::make_tuple(2, 3, 114);
                // 2, 3, 114 becomes 20414. The cast keeps the low 16 bits: 10, 0, 0 would be
                // 100000 and becomes 34464.
                v.ComfortVersion = first ? uint16_t(t[4] * 10000 + t[5] * 100 + t[6]) : 0;
            } else {
                set(VersionLabel::Comfort2, dotted(t[6], t[7], t[8]));
                more = true;
                v.ComfortVersion = uint16_t(t[6] * 10000 + t[7] * 100 + t[8]);
            }
            break;
        case 13:
            // Clears its own request and no other, unlike device 12.
            req.CompactVersionRequested = false;
            v.ComfortVersion = 0;
            set(VersionLabel::Comfort, "");
            // The same steps by length as for device 12, but each branch also empties the label it
            // does not use, and a short answer never changes `more`.
            v.CompactII = n >= 7;
            if (n == 2) {
                set(VersionLabel::Compact, "< V1.18");
                set(VersionLabel::Compact2, "");
                v.CompactVersion = 0;
            } else if (n < 7) {
                set(VersionLabel::Compact, first ? dotted(t[4], t[5], t[6]) : "");
                set(VersionLabel::Compact2, "");
                v.CompactVersion = first ? uint16_t(t[4] * 10000 + t[5] * 100 + t[6]) : 0;
            } else {
                set(VersionLabel::Compact2, dotted(t[6], t[7], t[8]));
                set(VersionLabel::Compact, "");
                more = true;
                v.CompactVersion = uint16_t(t[6] * 10000 + t[7] * 100 + t[8]);
            }
            break;
        case 20:
            req.FwrVersionRequested = false;
            // Here the weights are 100, 10 and 1: 1, 9, 0 gives 190. Even three times 255 gives
            // 28305, which fits 16 bits.
            v.FWRVersion = first ? uint16_t(t[4] * 100 + t[5] * 10 + t[6]) : 0;
            // The number picks the label: 189 goes to FWR, 190 to Frescado2. A short answer sets
            // the number to 0 but leaves both texts.
            if (first)
                set(v.FWRVersion >= 190 ? VersionLabel::Frescado2 : VersionLabel::FWR, digits(&t[4]));
            break;
        default: break;
        }
    }

    void module(const Bytes &t) {
        // The version byte t[12] is payload from n = 11 on; up to 10 a fixed text is shown. It is
        // read in hundredths: 105 gives "V1.05.0".
        const int n = t[1];
        set(VersionLabel::LiXL, n <= 10 ? std::string("V0.10.1") : dotted(t[12] / 100, t[12] % 100, 0));
        moduleButton = n >= 24;
        moduleCaption = n >= 24 ? "Lind. Modul XL II :" : "FU BUS :";
    }
};

// The codes that the download dialog, while shown, gets through OnModuleTelegram.
bool isModuleCode(uint8_t c) {
    for (uint8_t m : {14, 18, 19, 21, 22, 23, 35, 38})
        if (c == m)
            return true;
    return false;
}

// One router, fed with telegram after telegram, beside the model of what it should do. Both keep
// their state between telegrams, so effects that depend on earlier ones are compared too.
class Run {
public:
    explicit Run(FuzzedDataProvider &in) : m_in(in) {
        m_router.setVersionDisplay(&m_display);
        m_router.setBusMonitor(&m_monitor);
        for (int d = 0; d < TelegramRouter::LiveCount; ++d)
            m_router.setLiveValues(TelegramRouter::LiveDevice(d), &m_live[size_t(d)]);
        m_router.setDownload(&m_download);
        for (int d = 0; d < TelegramRouter::TransferCount; ++d)
            m_router.setTransfer(TelegramRouter::Transfer(d), &m_transfer[size_t(d)]);
        // Counts the requests instead of stopping anything. The hook captures `this`, so a Run
        // must stay at its address.
        m_router.queueStopBusMonitor = [this] { ++m_stops; };
    }

    // Ends, because each round takes at least one byte. When the input runs out within a round,
    // the provider returns zeros for the rest.
    void go() {
        while (m_in.remaining_bytes() > 0)
            one();
    }

private:
    // Lays out code, payload length n, n payload bytes and the checksum, n + 3 bytes in all. With
    // n = 0, t[2] is already the checksum.
    Bytes telegram() {
        static constexpr uint8_t kCodes[] = {10, 36, 250, 253, 252, 254, 14, 18, 22, 38, 11, 255};
        // Codes from the list reach the router's branches often; the free choice covers the
        // remaining values.
        const uint8_t code = m_in.ConsumeBool() ? m_in.PickValueInArray(kCodes) : m_in.ConsumeIntegral<uint8_t>();
        const uint8_t n = m_in.ConsumeIntegral<uint8_t>();
        Bytes t(size_t(n) + 3, 0);
        t[0] = code;
        t[1] = n;
        // Version answers and module telegrams need their marks to get anywhere.
        Bytes payload = m_in.ConsumeBytes<uint8_t>(n);
        // Near the end of the input fewer than n bytes may come. The block keeps its full size,
        // and the rest stays zero.
        std::copy(payload.begin(), payload.end(), t.begin() + 2);
        // Which mark is needed depends on the code: 0xD0 for 36, a device number for 252, 0xAA for
        // the rest. The check of n keeps the mark off the checksum's place.
        if (n >= 1 && m_in.ConsumeBool())
            t[2] = code == 36 ? 0xD0 : code == 252 ? m_in.PickValueInArray({11, 36, 12, 13, 20}) : 0xAA;
        if (n >= 2 && t[2] == 0xAA && m_in.ConsumeBool())
            t[3] = m_in.PickValueInArray({11, 36, 12, 13, 20});
        // Leaves the sum out only if the first draw is true and the second false. The 0 that then
        // remains may still be right by chance, so one() tests the sum itself.
        if (!m_in.ConsumeBool() || m_in.ConsumeBool())
            t.back() = telegram::Checksum(t[0], t.data() + 2, n);
        return t;
    }

    // Sets up the windows and flags, notes the state, dispatches one telegram and compares the
    // outcome with the model. The notes must be taken before the dispatch.
    void one() {
        const uint8_t shown = m_in.ConsumeIntegral<uint8_t>();
        m_monitor.shownNow = shown & 1;
        // Needs bits 1 and 2 together, so that the download dialog, which shuts out transfers and
        // waiting callers, is shown less often.
        m_download.shownNow = (shown & 6) == 6;
        const uint8_t transfers = m_in.ConsumeIntegral<uint8_t>();
        // One byte serves both groups. Any of the top three bits hides all transfers: 0x01 shows
        // transfer 0, 0x21 shows none. The live windows use the bits from 2 on.
        for (size_t d = 0; d < m_transfer.size(); ++d)
            m_transfer[d].shownNow = (transfers >> d) & 1 && (transfers & 0xE0) == 0;
        for (size_t d = 0; d < m_live.size(); ++d)
            m_live[d].shownNow = (transfers >> (d + 2)) & 1;
        m_link.answerAwaited = m_in.ConsumeBool();
        const uint8_t asked = m_in.ConsumeIntegral<uint8_t>();
        // Router and model start each telegram with the same requests, so a later difference can
        // come only from what this telegram cleared.
        m_requests.ComfortVersionRequested = m_model.req.ComfortVersionRequested = asked & 1;
        m_requests.CompactVersionRequested = m_model.req.CompactVersionRequested = asked & 2;
        m_requests.FwrVersionRequested = m_model.req.FwrVersionRequested = asked & 4;
        // Reset here so that the check below speaks of this telegram and not of an earlier bad
        // sum.
        m_link.receiveError = false;

        const Bytes t = telegram();
        const int length = int(t.size());
        std::unique_ptr<uint8_t[]> heap(new uint8_t[t.size()]);
        std::memcpy(heap.get(), t.data(), t.size());
        Snapshot before(*this);
        uint8_t copyBefore[ComLink::kAnswerCopySize];
        std::memcpy(copyBefore, m_link.answerCopy, sizeof copyBefore);
        const bool awaitedBefore = m_link.answerAwaited;

        m_router.DispatchTelegram({heap.get(), length, 0});
        // The router may read the telegram but must not change it.
        FUZZ_CHECK(std::memcmp(heap.get(), t.data(), t.size()) == 0);

        // Where the telegram must have gone.
        Snapshot want = before;
        uint8_t copyWant[ComLink::kAnswerCopySize];
        std::memcpy(copyWant, copyBefore, sizeof copyWant);
        bool awaitedWant = awaitedBefore;
        const int n = t[1];
        const bool sumOk = telegram::SumIsZero(t.data(), length);
        // A wrong sum leaves everything as it was, apart from receiveError. The copies made above
        // then serve as the expected result.
        if (sumOk) {
            // The monitor gets every telegram with a right sum, whoever else receives it. The
            // version display and the live values do not depend on the dialogs either.
            if (m_monitor.shownNow)
                ++want.monitor;
            if ((t[0] == 250 || t[0] == 253) && n >= 2 && t[2] == 0xAA)
                m_model.version(t);
            if (t[0] == 252 && n >= 1) {
                // Stays -1 for a device without live values, and then nobody is expected to get
                // the telegram.
                int slot = -1;
                switch (t[2]) {
                case 11: slot = TelegramRouter::LiveSolar; break;
                case 36: slot = TelegramRouter::LiveSolar2; break;
                case 12: slot = TelegramRouter::LiveComfort; break;
                case 13: slot = TelegramRouter::LiveCompact; break;
                case 20: slot = TelegramRouter::LiveFresh; break;
                default: break;
                }
                // The Comfort consumer gets its values even while hidden; the others must be
                // shown.
                if (slot >= 0 && (slot == TelegramRouter::LiveComfort || m_live[size_t(slot)].shownNow))
                    ++want.live[size_t(slot)];
            }
            if (t[0] == 36 && n >= 1 && t[2] == 0xD0) {
                m_model.module(t);
                // The module's display is updated in any case, but the stop is queued only while
                // both the monitor and the download dialog are hidden.
                if (!m_monitor.shownNow && !m_download.shownNow)
                    ++want.stops;
            }
            int transfer = -1;
            // If several transfers are shown, the one with the lowest index gets the telegram.
            for (size_t d = 0; d < m_transfer.size() && transfer < 0; ++d)
                if (m_transfer[d].shownNow)
                    transfer = int(d);
            // A shown download dialog comes before the transfers and the waiting caller, even for
            // telegrams it does not take itself: a code 10 is then expected nowhere here.
            if (m_download.shownNow) {
                if (t[0] == 254 || t[0] == 250 || t[0] == 253 || isModuleCode(t[0]))
                    ++want.download;
            } else if (transfer >= 0) {
                ++want.transfer[size_t(transfer)];
            } else if (t[0] == 10) {
                // The wait ends whether or not anyone was waiting.
                awaitedWant = false;
                // Copies code, length byte and payload without the checksum, cut to the size of
                // the buffer. Bytes behind a shorter answer keep their earlier values.
                std::memcpy(copyWant, t.data(), size_t(std::min(n + 2, ComLink::kAnswerCopySize)));
            }
        }
        const Snapshot now(*this);
        // Compares all counts, so a telegram that went to a wrong consumer as well is noticed, not
        // just one that is missing.
        FUZZ_CHECK(now == want);
        FUZZ_CHECK(m_link.receiveError == !sumOk);
        FUZZ_CHECK(m_link.answerAwaited == awaitedWant);
        FUZZ_CHECK(std::memcmp(m_link.answerCopy, copyWant, sizeof copyWant) == 0);
        checkLast(t);
        checkDisplay();
    }

    // Whatever a consumer got last is the telegram, whole (or from its length byte).
    void checkLast(const Bytes &t) {
        auto whole = [&](const Consumer &c, size_t before) {
            // An unchanged count means that nothing came, and an older telegram at the back is
            // then not compared.
            FUZZ_CHECK(c.got.size() == before || c.got.back() == t);
        };
        whole(m_monitor, m_lastCounts.monitor);
        for (size_t d = 0; d < m_live.size(); ++d)
            whole(m_live[d], m_lastCounts.live[d]);
        for (size_t d = 0; d < m_transfer.size(); ++d)
            whole(m_transfer[d], m_lastCounts.transfer[d]);
        if (m_download.got.size() != m_lastCounts.download) {
            const auto &[tag, bytes] = m_download.got.back();
            // The code alone decides the handler: 254 bootloader, 250 and 253 version, anything
            // else module.
            const char want = t[0] == 254 ? 'B' : (t[0] == 250 || t[0] == 253) ? 'V' : 'M';
            FUZZ_CHECK(tag == want);
            // The first two handlers get everything from the length byte on, the checksum
            // included: n + 2 bytes.
            FUZZ_CHECK(tag == 'M' ? bytes == t : bytes == Bytes(t.begin() + 1, t.end()));
        }
        // Has to come last, since the comparisons above need the counts from before this telegram.
        m_lastCounts = Snapshot(*this);
    }

    // Looks at every label after every telegram, so that one changed by mistake is found at once.
    void checkDisplay() {
        for (size_t i = 0; i < m_model.texts.size(); ++i) {
            // Built with the explicit size because digits() can put a NUL into the text. Latin-1
            // maps each byte to the character of the same number.
            const QString want = QString::fromLatin1(m_model.texts[i].data(), qsizetype(m_model.texts[i].size()));
            if (m_display.texts[i] != want)
                std::fprintf(stderr, "label %zu: \"%s\", expected \"%s\"\n", i, qPrintable(m_display.texts[i]),
                             qPrintable(want));
            FUZZ_CHECK(m_display.texts[i] == want);
        }
        FUZZ_CHECK(m_display.moreVersionsVisible == m_model.more);
        FUZZ_CHECK(m_display.moduleCaption == QString::fromLatin1(m_model.moduleCaption.c_str()));
        FUZZ_CHECK(m_display.moduleButtonEnabled == m_model.moduleButton);
        const ControllerVersions &v = m_display.state;
        FUZZ_CHECK(v.ComfortVersion == m_model.v.ComfortVersion && v.ComfortII == m_model.v.ComfortII);
        FUZZ_CHECK(v.CompactVersion == m_model.v.CompactVersion && v.CompactII == m_model.v.CompactII);
        FUZZ_CHECK(v.FWRVersion == m_model.v.FWRVersion);
        FUZZ_CHECK(m_requests.ComfortVersionRequested == m_model.req.ComfortVersionRequested);
        FUZZ_CHECK(m_requests.CompactVersionRequested == m_model.req.CompactVersionRequested);
        FUZZ_CHECK(m_requests.FwrVersionRequested == m_model.req.FwrVersionRequested);
    }

    // How many telegrams each consumer has had.
    struct Snapshot {
        // All zero, which matches consumers that have received nothing yet, as m_lastCounts needs
        // at the start.
        Snapshot() = default;
        explicit Snapshot(const Run &r)
            : monitor(r.m_monitor.got.size()), download(r.m_download.got.size()), stops(r.m_stops) {
            for (size_t d = 0; d < live.size(); ++d)
                live[d] = r.m_live[d].got.size();
            for (size_t d = 0; d < transfer.size(); ++d)
                transfer[d] = r.m_transfer[d].got.size();
        }
        bool operator==(const Snapshot &) const = default;
        size_t monitor = 0;
        std::array<size_t, TelegramRouter::LiveCount> live{};
        std::array<size_t, TelegramRouter::TransferCount> transfer{};
        size_t download = 0;
        int stops = 0;
    };

    // A reference, so the provider must outlive the Run.
    FuzzedDataProvider &m_in;
    LinkSettings m_settings;
    // The order of these members matters: the settings come before the link, and link and requests
    // before the router that is built from them.
    ComLink m_link{m_settings};
    VersionRequests m_requests;
    TelegramRouter m_router{m_link, m_requests};
    RecordedVersionDisplay m_display;
    Consumer m_monitor;
    std::array<Consumer, TelegramRouter::LiveCount> m_live;
    std::array<Consumer, TelegramRouter::TransferCount> m_transfer;
    Download m_download;
    int m_stops = 0;
    DisplayModel m_model;
    Snapshot m_lastCounts;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    // A new Run for each input, so no window, version or count carries over and a finding can be
    // repeated from its input alone. It is destroyed before `in`, which it refers to.
    auto run = std::make_unique<Run>(in);
    run->go();
    return 0;
}
