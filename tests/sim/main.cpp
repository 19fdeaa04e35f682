// mv-sim: the interface device as a stand-alone program, for running the
// service tool against it by hand or from scripts.
//   mv-sim --pty            prints the pseudo-terminal's path, then serves
//   mv-sim --udp <port>     serves UDP on 127.0.0.1:<port> (0: a free port),
//                           printed as "udp <port>"
// Options: --scale <s> (clock scale), --pace (9600 baud), --password <p>
// (UDP: answer only that password), --verbose (log telegrams to stderr),
// --comfort <generation>:<major>.<minor>.<build> (a Kelvo Comfort on the bus
// behind the interface, for example 2:1.10.0 for a Comfort II), with the
// settings of a plausible installation or those of --comfort-image <file>
// (the raw settings image, 3722 bytes); while live values are on it streams
// the plausible installation's values. --compact <generation>:<version> (a
// Kelvo Compact on the same bus, for example 1:1.99.0, with a plausible
// installation's settings).
// --pty and --udp may both be given; the program runs until it is interrupted.
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "sim/udpdevice.h"
#include "support/plausiblecomfort.h"
#include "support/plausiblecompact.h"
#include "support/plausiblesolar2.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>
#include <memory>
#include <pthread.h>

namespace {

// One page a second; the program renews its request every 60 s, so the
// stream outlasts it and a lost renewal ends it.
constexpr double kLivePageSpacingMs = 1000;
constexpr double kLiveStreamMs = 90000;

void logTelegrams(sim::Device &device, const char *side, bool verbose) {
    if (!verbose)
        return;
    device.setObserver([side](const sim::Received &t) {
        std::fprintf(stderr, "%s %.0f%s%s%s\n", side, t.atMs, t.prefix.isEmpty() ? "" : " [",
                     t.prefix.isEmpty() ? "" : t.prefix.toHex(' ').constData(), t.prefix.isEmpty() ? "" : "]");
        std::fprintf(stderr, "  %s%s\n", t.bytes.toHex(' ').constData(), t.checksumOk ? "" : "  (checksum)");
    });
}

} // namespace

// A large Solar plant's settings, byte by byte in the controller's layout
// (big-endian): mode "Test", strategy "Parallel", 60 °C, 123 kWh today,
// 123,4 MWh in all, 1000 h of the pump, plant data that pass their checks.
static QByteArray plausibleSolarBlock() {
    QByteArray b(sim::SolarModel::kMemorySize, '\0');
    auto put = [&b](int at, uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            b[at + i] = char(value >> (8 * (width - 1 - i)));
    };
    put(0, 2, 1);
    put(1, 1, 1);
    put(2, 1230000, 4);
    put(6, 999990000, 4);
    put(10, 360000, 4);
    put(14, 3000, 4);
    put(18, 600, 2);
    put(20, 1, 1);
    put(21, 600, 2);
    put(23, 550, 2);
    put(25, 80, 2);
    put(28, 50, 1);
    put(29, 300, 2);
    put(31, 8, 1);
    put(33, 1, 1);
    put(35, 1, 1);
    put(39, 0x07, 1);
    put(40, 870000, 4);
    put(63, 123400, 4);
    put(69, 15, 2);
    put(71, 8, 1);
    put(73, 0x08000001, 4);
    return b;
}

int main(int argc, char **argv) {
    // Signals go to the waiting main thread, not to the device threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mv-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated interface device on a pseudo-terminal or UDP loopback."));
    parser.addHelpOption();
    const QCommandLineOption ptyOption(QStringLiteral("pty"), QStringLiteral("Serve on a pseudo-terminal; prints its path."));
    const QCommandLineOption udpOption(QStringLiteral("udp"), QStringLiteral("Serve UDP on 127.0.0.1:<port>."),
                                       QStringLiteral("port"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Clock runs <scale> times faster than real time."),
                                         QStringLiteral("scale"), QStringLiteral("1"));
    const QCommandLineOption paceOption(QStringLiteral("pace"), QStringLiteral("Send and receive at the pace of 9600 baud."));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("UDP: answer only datagrams with this password."),
                                            QStringLiteral("password"));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Log every received telegram to standard error."));
    const QCommandLineOption comfortOption(QStringLiteral("comfort"),
                                           QStringLiteral("A Kelvo Comfort behind the interface: <generation>:<version>."),
                                           QStringLiteral("model"));
    const QCommandLineOption compactOption(QStringLiteral("compact"),
                                           QStringLiteral("A Kelvo Compact behind the interface: <generation>:<version>."),
                                           QStringLiteral("model"));
    const QCommandLineOption comfortImageOption(
        QStringLiteral("comfort-image"),
        QStringLiteral("The Comfort's settings: the raw image of %1 bytes.").arg(sim::ComfortModel::kMemorySize),
        QStringLiteral("file"));
    parser.addOptions({ptyOption, udpOption, scaleOption, paceOption, passwordOption, verboseOption, comfortOption,
                       compactOption, comfortImageOption});
    parser.process(app);

    if (!parser.isSet(ptyOption) && !parser.isSet(udpOption)) {
        std::fprintf(stderr, "mv-sim: give --pty and/or --udp <port>\n");
        return 2;
    }
    bool ok = false;
    const double scale = parser.value(scaleOption).toDouble(&ok);
    sim::setTimeScale(ok && scale > 0 ? scale : 1.0);

    // The controllers on the bus, when asked for.
    const auto versioned = [&](const QCommandLineOption &option, const char *name, sim::ControllerModel &model) {
        const QStringList parts = parser.value(option).split(QRegularExpression(QStringLiteral("[:.]")));
        if (parts.size() != 4) {
            std::fprintf(stderr, "mv-sim: --%s <generation>:<major>.<minor>.<build>\n", name);
            return false;
        }
        model.setVersion(parts[0].toInt(), uint8_t(parts[1].toUInt()), uint8_t(parts[2].toUInt()),
                         uint8_t(parts[3].toUInt()));
        return true;
    };
    std::shared_ptr<sim::ComfortModel> comfort;
    if (parser.isSet(comfortOption)) {
        comfort = std::make_shared<sim::ComfortModel>();
        if (!versioned(comfortOption, "comfort", *comfort))
            return 2;
        comfort->setMemory(plausible::ComfortImage());
        comfort->setBits(plausible::ComfortBits());
        QList<sim::ControllerModel::LivePage> live;
        for (const QByteArray &page : plausible::ComfortLivePages())
            live.append({page, kLivePageSpacingMs});
        comfort->setLivePages(live, kLiveStreamMs);
    }
    std::shared_ptr<sim::CompactModel> compact;
    if (parser.isSet(compactOption)) {
        compact = std::make_shared<sim::CompactModel>();
        if (!versioned(compactOption, "compact", *compact))
            return 2;
        compact->setMemory(plausible::CompactImage());
        compact->setBits(plausible::CompactBits());
    }
    if (parser.isSet(comfortImageOption)) {
        if (!comfort) {
            std::fprintf(stderr, "mv-sim: --comfort-image needs --comfort\n");
            return 2;
        }
        QFile file(parser.value(comfortImageOption));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mv-sim: cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        // One byte more than the image tells a longer file from one of the right size.
        const QByteArray image = file.read(sim::ComfortModel::kMemorySize + 1);
        if (image.size() != sim::ComfortModel::kMemorySize) {
            std::fprintf(stderr, "mv-sim: %s: %lld bytes, a Comfort settings image has %d\n",
                         qPrintable(file.fileName()), static_cast<long long>(file.size()),
                         sim::ComfortModel::kMemorySize);
            return 2;
        }
        comfort->setMemory(image);
    }

    // A Solar, a Solar II and a fresh-water station beside the Comfort, behind the same interface device.
    QList<std::shared_ptr<sim::ControllerModel>> controllers;
    if (comfort)
        controllers << comfort;
    if (compact)
        controllers << compact;
    if (comfort) {
        auto solar = std::make_shared<sim::SolarModel>();
        solar->setMemory(plausibleSolarBlock());
        controllers << solar;
        auto solar2 = std::make_shared<sim::Solar2Model>();
        solar2->setMemory(plausible::Solar2Image());
        controllers << solar2;
        auto fresh = std::make_shared<sim::FreshWaterModel>();
        fresh->setMemory(sim::FreshWaterModel::plausibleMemory(20));
        fresh->setVersion(1, 1, 5, 0);
        controllers << fresh;
    }
    std::shared_ptr<sim::Personality> bus;
    if (controllers.size() == 1)
        bus = controllers.first();
    else if (!controllers.isEmpty())
        bus = std::make_shared<sim::ControllerBus>(controllers);

    std::unique_ptr<sim::PtyDevice> pty;
    std::unique_ptr<sim::UdpDevice> udp;
    const bool verbose = parser.isSet(verboseOption);
    const int pace = parser.isSet(paceOption) ? 9600 : 0;

    if (parser.isSet(ptyOption)) {
        pty = std::make_unique<sim::PtyDevice>();
        if (!pty->isOpen()) {
            std::fprintf(stderr, "mv-sim: no pseudo-terminal\n");
            return 1;
        }
        pty->setBaudPace(pace);
        if (bus)
            pty->setPersonality(bus);
        logTelegrams(*pty, "pty", verbose);
        std::printf("%s\n", pty->slavePath().toLocal8Bit().constData());
    }
    if (parser.isSet(udpOption)) {
        const uint port = parser.value(udpOption).toUInt(&ok);
        if (!ok || port > 65535) {
            std::fprintf(stderr, "mv-sim: bad port\n");
            return 2;
        }
        udp = std::make_unique<sim::UdpDevice>(uint16_t(port));
        if (!udp->isOpen()) {
            std::fprintf(stderr, "mv-sim: cannot bind 127.0.0.1:%u\n", port);
            return 1;
        }
        udp->setBaudPace(pace);
        if (bus)
            udp->setPersonality(bus);
        if (parser.isSet(passwordOption))
            udp->setPassword(parser.value(passwordOption).toLatin1());
        logTelegrams(*udp, "udp", verbose);
        std::printf("udp %u\n", unsigned(udp->port()));
    }
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    return 0;
}
