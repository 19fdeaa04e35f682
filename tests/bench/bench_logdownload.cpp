// The download of 64 blocks (records of 4 words, 16 a block: 1024 records)
// from a simulated data logger over a pseudo-terminal at the pace of 9600 baud both
// ways, in real time. Prints the wall time against two floors. The floor of
// the logger's protocol: the line time of every byte both ways (10 bits a
// byte), the 20 ms pause before each telegram sent and the two 50 ms pauses
// of each block. The floor with the quiet time: a block's records are written
// only once the line has stayed quiet for one answer's line time (about
// 138 ms) behind its answer; the pauses and the next page's selection run
// within that time, so a block costs only what the quiet time exceeds them by
// (about 38 ms; 88 ms behind the last block, which has one pause after it).
// Goal: wall / floor with the quiet time no more than 1.10. Nothing is asserted.
#include "link/com.h"
#include "link/optionform.h"
#include "mainwindow/logger/logdownload.h"
#include "sim/logger.h"
#include "sim/ptydevice.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    constexpr int kBlocks = 64;
    constexpr int kRecords = kBlocks * 16;
    sim::PtyDevice dev;
    auto logger = std::make_shared<sim::LoggerDevice>();
    logger->fill(kRecords, 4, [](int r, int k) { return uint16_t(r * k); });
    dev.setPersonality(logger);
    dev.setBaudPace(9600);

    TOptionForm options;
    options.Settings.Monitor = false;
    options.Settings.PortName = dev.slavePath();
    TCom com(options);
    if (com.OpenLink() != 0) {
        std::fprintf(stderr, "no link to the simulator\n");
        return 1;
    }
    logger::LogSettings settings;
    settings.setMask(0, 0x0F);
    logger::LoggerExchange exchange(com.link(), [&com](int bytes) { return com.LineTimeMs(bytes); });
    logger::LogDownload download(exchange, settings, logger::InitialChannels(), kRecords);
    QBuffer file;
    file.open(QIODevice::WriteOnly);

    QElapsedTimer wall;
    wall.start();
    const auto result = download.Run(file);
    const double wallMs = double(wall.elapsed());

    const QList<sim::Received> sent = dev.received();
    const qint64 bytes = dev.receivedBytes().size() + dev.sentBytes();
    const auto lineMs = [](double n) { return n * 10.0 * 1000.0 / 9600.0; };
    constexpr double kSendPauseMs = 20.0;
    const double floorMs = lineMs(double(bytes)) + kSendPauseMs * double(sent.size()) +
                           2 * double(logger::kBlockPauseMs) * kBlocks;
    // Behind each block's answer: the quiet time against what runs within it.
    const double quietMs = lineMs(3 + 1 + logger::kBlockBytes);
    const double selectMs = kSendPauseMs + lineMs(3 + 3) + lineMs(3 + 1);
    constexpr int kBlocksAPage = logger::kPageBytes / logger::kBlockBytes;
    double beyondMs = 0;
    for (int b = 0; b < kBlocks; ++b) {
        const bool last = b == kBlocks - 1;
        const double within = last ? logger::kBlockPauseMs
                                   : 2 * logger::kBlockPauseMs + ((b + 1) % kBlocksAPage == 0 ? selectMs : 0);
        beyondMs += std::max(0.0, quietMs - within);
    }
    const double quietFloorMs = floorMs + beyondMs;
    std::printf("log download: %d blocks, %d telegrams, %lld bytes, result %d\n", kBlocks, int(sent.size()),
                static_cast<long long>(bytes), int(result));
    std::printf("wall %.0f ms, floor with the quiet time %.0f ms, wall / floor %.3f (goal <= 1.10)\n", wallMs,
                quietFloorMs, wallMs / quietFloorMs);
    std::printf("floor of the protocol %.0f ms, wall / floor %.3f\n", floorMs, wallMs / floorMs);
    return result == logger::LogDownload::Result::Done ? 0 : 1;
}
