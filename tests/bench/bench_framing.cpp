// Throughput and heap allocations of the receive path on mixed telegram
// traffic: serial chunks of varied sizes with noise between telegrams, and
// UDP datagrams carrying several telegrams. Goal: at least 100 MB/s on one
// core and no allocation per telegram. Prints the figures; exits non-zero
// only when the receive path allocates.
#include "link/comlink.h"
#include "link/linksettings.h"
#include "link/telegram.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {
// Counts calls of the replaced operator new from any thread; the differences taken around each
// timed loop are the result.
std::atomic<long> g_allocations{0};
}

// Replaces the global allocator, so the growth of standard containers counts too, while direct
// malloc calls do not. A size of 0 asks for one byte, since new must not return null.
void *operator new(std::size_t n) {
    ++g_allocations;
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

// Receives the telegrams and allocates nothing itself, so that it adds nothing to the counts.
// Reading the last byte touches each telegram's memory.
struct Counter : TelegramDispatcher {
    long telegrams = 0;
    unsigned sum = 0;
    void DispatchTelegram(const ReceivedTelegram &t) override {
        ++telegrams;
        sum += t.bytes[t.length - 1];
    }
};

// Fills a buffer with built telegrams and stray bytes and sets *count to the number of telegrams.
// The loop stops after the telegram that reaches the wanted size, so the result can be somewhat
// longer.
std::vector<uint8_t> makeTraffic(std::size_t bytes, std::mt19937 &rng, long *count) {
    std::vector<uint8_t> out;
    out.reserve(bytes + 300);
    uint8_t tel[telegram::kMaxLength];
    uint8_t payload[255];
    *count = 0;
    while (out.size() < bytes) {
        if (rng() % 8 == 0)
            out.push_back(uint8_t(rng() % 10)); // a noise byte that starts nothing
        // About a quarter of the payloads have 0 to 255 bytes, the rest 0 to 23.
        const int len = int(rng() % 4 == 0 ? rng() % 256 : rng() % 24);
        for (int i = 0; i < len; ++i)
            payload[i] = uint8_t(rng());
        const uint8_t codes[] = {10, 12, 13, 20, 36, 250, 253, 254};
        const int n = telegram::Build(codes[rng() % 8], payload, len, tel);
        out.insert(out.end(), tel, tel + n);
        ++*count;
    }
    return out;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

int main(int argc, char **argv) {
    // The argument is in MiB; without one, 64 << 20 = 67108864 bytes.
    const std::size_t total = argc > 1 ? std::size_t(std::atol(argv[1])) << 20 : std::size_t(64) << 20;
    // A fixed seed gives the same traffic and cuts in every run.
    std::mt19937 rng(7);
    long expected = 0;
    const std::vector<uint8_t> traffic = makeTraffic(total, rng, &expected);
    // Chunk sizes of 1 to 1024 bytes are drawn beforehand, so that neither the generator nor this
    // vector's growth falls into the measured loop.
    std::vector<std::size_t> chunks;
    for (std::size_t pos = 0; pos < traffic.size();) {
        const std::size_t n = std::min<std::size_t>(1 + rng() % 1024, traffic.size() - pos);
        chunks.push_back(n);
        pos += n;
    }

    LinkSettings settings;
    ComLink link(settings);
    Counter counter;
    link.setDispatcher(&counter);

    const long before = g_allocations.load();
    auto t0 = std::chrono::steady_clock::now();
    std::size_t pos = 0;
    for (std::size_t n : chunks) {
        link.PortAfterReceive(traffic.data() + pos, int(n));
        pos += n;
    }
    const double serialSeconds = seconds(std::chrono::steady_clock::now() - t0);
    const long serialAllocations = g_allocations.load() - before;

    // Datagrams: a time stamp and then whole telegrams up to about 1400 bytes.
    std::vector<uint8_t> datagram(ComLink::kReceiveBufferSize);
    Counter udpCounter;
    link.setDispatcher(&udpCounter);
    const long beforeUdp = g_allocations.load();
    std::size_t udpBytes = 0;
    t0 = std::chrono::steady_clock::now();
    for (std::size_t p = 0; p + 4 < traffic.size();) {
        std::size_t n = 4;
        datagram[0] = datagram[1] = datagram[2] = datagram[3] = 0;
        // The limit is tested before a telegram is added, so the last one may carry a datagram
        // past 1400 bytes.
        while (p < traffic.size() && n < 1400) {
            if (!telegram::IsStart(traffic[p])) {
                ++p;
                continue;
            }
            // The second byte holds the payload length, and a telegram is three bytes longer than
            // that: a payload of 5 takes 8 bytes.
            const std::size_t len = std::size_t(traffic[p + 1]) + 3;
            if (p + len > traffic.size() || n + len > datagram.size())
                break;
            std::copy(traffic.begin() + long(p), traffic.begin() + long(p + len), datagram.begin() + long(n));
            n += len;
            p += len;
        }
        // No telegram was added, so p may not move again; without this exit the loop could run
        // forever.
        if (n == 4)
            break;
        link.DatagramReceived(datagram.data(), int(n));
        udpBytes += n;
    }
    const double udpSeconds = seconds(std::chrono::steady_clock::now() - t0);
    const long udpAllocations = g_allocations.load() - beforeUdp;

    const double mb = double(traffic.size()) / (1 << 20);
    std::printf("serial: %.1f MB in %.3f s = %.0f MB/s, %ld telegrams (%ld sent), %ld allocations\n", mb,
                serialSeconds, mb / serialSeconds, counter.telegrams, expected, serialAllocations);
    std::printf("udp:    %.1f MB in %.3f s = %.0f MB/s, %ld telegrams, %ld allocations\n",
                double(udpBytes) / (1 << 20), udpSeconds, double(udpBytes) / (1 << 20) / udpSeconds,
                udpCounter.telegrams, udpAllocations);
    if (serialAllocations != 0 || udpAllocations != 0) {
        std::printf("FAIL: the receive path allocates\n");
        return 1;
    }
    return 0;
}
