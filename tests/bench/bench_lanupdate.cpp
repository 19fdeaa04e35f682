// A 1 MiB image into a simulated network device over UDP on loopback, in
// local-network mode, through the download dialog. The device answers every
// packet 10 ms after it came and every other command at once. Prints the
// wall time against the floor: the 100 ms start timer, per packet the
// device's 10 ms and the 1 ms step between packets, the two 10 ms flushes
// before INFO and ENDAPP, the 1000 ms after RUN, and the device's own
// answer delays (none besides the packets'); UDP on loopback has no line
// time. Goal: wall / floor no more than 1.01. Nothing is asserted.
//
// The device listens on a loopback address of its own (127.77.x.y, from
// the process id) and the program's socket on 127.0.0.2: nothing leaves the
// machine, and two runs side by side do not meet.
#include "firmware/downform.h"
#include "link/com.h"
#include "platform/clock.h"
#include "platform/netifaces.h"
#include "sim/landevice.h"
#include "support/firmwarefiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    constexpr int kPacketDelayMs = 10;
    constexpr uint32_t kAddress = 0x08000000;
    const int pid = int(::getpid());
    const QByteArray deviceAddress = QStringLiteral("127.77.%1.%2").arg((pid >> 8) & 0xFF).arg(pid & 0xFF).toLatin1();

    platform::FakeNetworkInterfaceSource interfaces;
    platform::InterfaceAddress loopback;
    loopback.interfaceName = QStringLiteral("lo");
    loopback.ip = QHostAddress(QStringLiteral("127.0.0.2"));
    loopback.broadcast = QHostAddress(QStringLiteral("127.0.0.1"));
    loopback.prefixLength = 8;
    loopback.loopback = true;
    interfaces.list = {loopback};

    sim::LanDevice device(sim::LanIdentity(), 8001, deviceAddress);
    if (!device.isOpen()) {
        std::fprintf(stderr, "the simulated device cannot bind %s:8001\n", deviceAddress.constData());
        return 1;
    }
    device.setKey("UDP Pass", "PwX4");
    device.setPacketDelayMs(kPacketDelayMs);

    QTemporaryDir files;
    const QByteArray file = testfirmware::LanNewFile({{kAddress, testfirmware::Pattern(0x100000, 1)}});
    const QByteArray image = file.mid(128);
    device.setExpectedImage({{kAddress, image}});
    const QString path = testfirmware::WriteFile(files.path(), file);

    TOptionForm options;
    options.Settings.Monitor = false;
    options.Settings.ComPort = -1;
    options.Settings.Direktverbindung = false;
    options.Settings.LokalesNetzwerk = true;
    options.Settings.UdpAdress = QString::fromLatin1(deviceAddress);
    options.Settings.UdpPort = 8002;
    options.Settings.UdpPasswort = QStringLiteral("PwX4");
    TCom com(options);
    TDownForm down;
    down.SetCom(&com);
    if (com.OpenLink() != 0) {
        std::fprintf(stderr, "the UDP link does not open\n");
        return 1;
    }

    const uint32_t begin = platform::TickCount();
    const int result = down.StartDownload(path, 1000);
    const double wallMs = double(platform::TicksSince(begin));

    int packets = 0;
    for (const QByteArray &d : device.received())
        packets += d.startsWith(QByteArray("0 9 PRG\0", 8)) ? 1 : 0;
    const double floorMs = 100.0 + packets * (kPacketDelayMs + 1.0) + 2 * 10.0 + 1000.0;
    const bool same = device.memoryAt(kAddress, int(image.size())) == image;
    std::printf("update result %d, memory %s, %d packets\n", result, same ? "equal" : "DIFFERENT", packets);
    std::printf("start 100 ms + %d packets x (%d ms + 1 ms) + flushes 20 ms + after RUN 1000 ms = floor %.0f ms\n",
                packets, kPacketDelayMs, floorMs);
    std::printf("wall %.0f ms  wall / floor = %.4f (goal <= 1.01)\n", wallMs, wallMs / floorMs);
    return result == 0 && same ? 0 : 1;
}
