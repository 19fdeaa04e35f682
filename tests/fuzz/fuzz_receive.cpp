// The shared receive path: serial and modem chunks split where the fuzzer
// chooses, the modem's "PASS?" prompt, datagrams, and arrivals inside a
// dispatch (the dispatcher re-enters the handlers, as a wait does).
//
// The first input byte picks a scenario. In the serial, modem and datagram
// scenarios a reference framer says which telegrams must come out: each
// exactly once, whole and in order. The mixed scenario lets every kind of
// arrival and reset happen anywhere, nested or not, and checks only that each
// dispatched telegram is whole and stays intact while its dispatch runs.
#include "fuzzsupport.h"
#include "link/comlink.h"
#include "link/linksettings.h"
#include "link/telegram.h"
#include "platform/clock.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kGapMs = 1000;
constexpr int kMaxDepth = 4;
constexpr int kReceiveBuffer = ComLink::kReceiveBufferSize;
constexpr int kPendingRoom = ComLink::kPendingDatagramBytes;
const Bytes kPrompt = {'P', 'A', 'S', 'S', '?'};
const Bytes kPasswordBytes = {'g', 'e', 'h', 'e'}; // the first four characters of "geheim"

struct Telegram {
    Bytes bytes;
    uint32_t stamp;
    bool operator==(const Telegram &o) const { return bytes == o.bytes && stamp == o.stamp; }
};

// What the link must make of a byte stream: bytes that cannot begin a
// telegram are skipped, a start byte and its length byte announce n + 3
// bytes, and an unfinished telegram waits for more.
class ReferenceFramer {
public:
    void feed(const Bytes &chunk, std::vector<Telegram> &out, uint32_t stamp = 0) {
        m_rest.insert(m_rest.end(), chunk.begin(), chunk.end());
        size_t p = 0;
        for (;;) {
            while (p < m_rest.size() && !telegram::IsStart(m_rest[p]))
                ++p;
            const size_t avail = m_rest.size() - p;
            if (avail < 2 || avail < size_t(m_rest[p + 1]) + 3)
                break;
            const size_t need = size_t(m_rest[p + 1]) + 3;
            out.push_back({Bytes(m_rest.begin() + long(p), m_rest.begin() + long(p + need)), stamp});
            p += need;
        }
        m_rest.erase(m_rest.begin(), m_rest.begin() + long(std::min(p, m_rest.size())));
    }
    void drop() { m_rest.clear(); }

private:
    Bytes m_rest;
};

enum class Scenario { Serial, Modem, Datagram, Mixed };

enum class Op { SerialChunk, ModemChunk, Datagram, Advance, DropPartial, Connect, Disconnect, Reset };

class Run : public TelegramDispatcher, public ByteLink {
public:
    explicit Run(FuzzedDataProvider &in)
        : m_in(in), m_scenario(in.PickValueInArray({Scenario::Serial, Scenario::Modem, Scenario::Datagram,
                                                    Scenario::Mixed})) {
        m_link.setDispatcher(this);
        m_link.setModem(this);
        m_link.modemPassword = [] { return QStringLiteral("geheim"); };
        m_link.onModemReady = [this] { ++m_readyCalls; };
        m_now = in.ConsumeIntegral<uint32_t>(); // anywhere, the wrap included
        platform::SetTickCount(m_now);
    }

    void go() {
        while (m_in.remaining_bytes() > 0)
            step(false);
        check();
    }

    // ByteLink: the modem line.
    bool isOpen() const override { return true; }
    void write(const uint8_t *data, int n) override { m_modemWrites.emplace_back(data, data + n); }

    void DispatchTelegram(const ReceivedTelegram &t) override {
        FUZZ_CHECK(t.length >= 3 && t.length <= telegram::kMaxLength);
        FUZZ_CHECK(telegram::IsStart(t.bytes[0]) && t.length == t.bytes[1] + 3);
        const Telegram seen{Bytes(t.bytes, t.bytes + t.length), t.udpTimestamp};
        m_seen.push_back(seen);
        if (m_depth < kMaxDepth && m_in.remaining_bytes() > 0) {
            ++m_depth;
            for (int k = m_in.ConsumeIntegralInRange(0, 3); k > 0 && m_in.remaining_bytes() > 0; --k)
                step(true);
            --m_depth;
        }
        // Whatever arrived meanwhile, the telegram under dispatch is unchanged.
        FUZZ_CHECK(std::equal(seen.bytes.begin(), seen.bytes.end(), t.bytes) && t.udpTimestamp == seen.stamp);
    }

private:
    Op pickOp() {
        switch (m_scenario) {
        case Scenario::Serial: return m_in.PickValueInArray({Op::SerialChunk, Op::SerialChunk, Op::Advance, Op::DropPartial});
        case Scenario::Modem:
            return m_in.PickValueInArray({Op::ModemChunk, Op::ModemChunk, Op::Connect, Op::Disconnect, Op::Advance,
                                          Op::DropPartial});
        case Scenario::Datagram: return m_in.PickValueInArray({Op::Datagram, Op::Datagram, Op::Advance});
        case Scenario::Mixed: break;
        }
        return m_in.PickValueInArray({Op::SerialChunk, Op::ModemChunk, Op::Datagram, Op::Advance, Op::DropPartial,
                                      Op::Connect, Op::Disconnect, Op::Reset});
    }

    // Mostly short chunks, sometimes long enough to overflow the buffer.
    Bytes chunk() {
        size_t n = m_in.ConsumeIntegral<uint8_t>();
        if (n >= 250)
            n = m_in.ConsumeIntegralInRange<size_t>(250, kReceiveBuffer + 100);
        return m_in.ConsumeBytes<uint8_t>(n);
    }
    // Each chunk lies in a heap block of exactly its size, so that a read
    // beyond it is reported (an empty chunk too: its block is valid but holds nothing).
    template <typename Handler> void deliver(const Bytes &b, Handler handler) {
        std::unique_ptr<uint8_t[]> heap(new uint8_t[b.size()]);
        std::copy(b.begin(), b.end(), heap.get());
        (m_link.*handler)(heap.get(), int(b.size()));
    }

    void step(bool nested) {
        const bool modelled = m_scenario != Scenario::Mixed;
        switch (pickOp()) {
        case Op::SerialChunk: {
            const Bytes c = chunk();
            // An empty chunk is no arrival: it does not restart the gap.
            if (modelled && !c.empty()) {
                if (m_now - m_lastChunk > kGapMs)
                    m_ref.drop();
                m_lastChunk = m_now;
                m_ref.feed(c, m_expected);
            }
            deliver(c, &ComLink::PortAfterReceive);
            break;
        }
        case Op::ModemChunk: {
            const Bytes c = chunk();
            if (modelled)
                modemChunk(c);
            deliver(c, &ComLink::TAPIAfterReceive);
            break;
        }
        case Op::Datagram: {
            const Bytes d = chunk();
            if (modelled)
                datagram(d, nested);
            deliver(d, &ComLink::DatagramReceived);
            if (!nested)
                m_pendingModel = 0;
            break;
        }
        case Op::Advance:
            m_now += m_in.ConsumeIntegralInRange<uint32_t>(0, 2 * kGapMs + 500);
            platform::SetTickCount(m_now);
            break;
        case Op::DropPartial:
            // A half telegram goes; a prompt half seen is no telegram and stays.
            m_ref.drop();
            m_link.DropPartialTelegram();
            break;
        case Op::Connect:
            // Nested too: the complete telegrams of the old line still come
            // out, its unfinished one must not join the new line's bytes.
            m_awaiting = true;
            m_search.clear();
            m_ref.drop();
            m_link.ModemConnected();
            break;
        case Op::Disconnect:
            // Bytes seen while the prompt was awaited never reach the framing.
            m_awaiting = false;
            m_search.clear();
            m_link.ModemDisconnected();
            break;
        case Op::Reset: m_link.ResetReceiveState(); break;
        }
        FUZZ_CHECK(m_link.fill() >= 0 && m_link.fill() <= kReceiveBuffer);
    }

    void modemChunk(const Bytes &c) {
        if (!m_awaiting) {
            m_ref.feed(c, m_expected);
            return;
        }
        m_search.insert(m_search.end(), c.begin(), c.end());
        const auto hit = std::search(m_search.begin(), m_search.end(), kPrompt.begin(), kPrompt.end());
        if (hit == m_search.end())
            return;
        m_awaiting = false;
        ++m_promptsFound;
        m_ref.feed(Bytes(hit + long(kPrompt.size()), m_search.end()), m_expected);
        m_search.clear();
    }

    void datagram(const Bytes &d, bool nested) {
        if (d.empty() || d.size() >= size_t(kReceiveBuffer))
            return; // nothing, or refused whole
        if (nested) {
            // Queued until the outer dispatch is done, while there is room.
            if (m_pendingModel + 2 + d.size() > size_t(kPendingRoom))
                return;
            m_pendingModel += 2 + d.size();
        }
        if (d.size() < size_t(telegram::kUdpPrefix))
            return;
        // Each datagram is framed by itself: a telegram cut off at its end is lost.
        ReferenceFramer own;
        own.feed(Bytes(d.begin() + telegram::kUdpPrefix, d.end()), m_expected, telegram::ReadBigEndian32(d.data()));
    }

    void check() {
        if (m_scenario == Scenario::Mixed)
            return;
        // An overflow of the byte buffer drops what the model cannot tell.
        if (m_link.receiveError && m_scenario != Scenario::Datagram)
            return;
        FUZZ_CHECK(m_seen.size() == m_expected.size());
        for (size_t i = 0; i < m_seen.size(); ++i)
            FUZZ_CHECK(m_seen[i] == m_expected[i]);
        FUZZ_CHECK(int(m_modemWrites.size()) == m_promptsFound && m_readyCalls == m_promptsFound);
        for (const Bytes &w : m_modemWrites)
            FUZZ_CHECK(w == kPasswordBytes);
    }

    FuzzedDataProvider &m_in;
    const Scenario m_scenario;
    LinkSettings m_settings;
    ComLink m_link{m_settings};
    uint32_t m_now = 0;
    int m_depth = 0;

    std::vector<Telegram> m_seen;
    std::vector<Bytes> m_modemWrites;
    int m_readyCalls = 0;

    // The model.
    ReferenceFramer m_ref;
    std::vector<Telegram> m_expected;
    uint32_t m_lastChunk = 0;
    bool m_awaiting = false;
    Bytes m_search; // modem bytes since the connect, while the prompt is awaited
    int m_promptsFound = 0;
    size_t m_pendingModel = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The clock moves only when the input says so.
    platform::SetClockScale(1e-9);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    // The link is large (its buffers); on the heap it cannot exhaust the stack of a deep nesting.
    auto run = std::make_unique<Run>(in);
    run->go();
    return 0;
}
