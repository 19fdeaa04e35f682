// The network devices' firmware update through the download dialog against
// simulated devices, run by udp_netns.sh --lan inside network namespaces of
// its own: the program side has two veth links (10.231.0.1/24 and
// 10.231.1.1/24) to two peer namespaces; the device to update lives in peer
// A (10.231.0.2, also owning 10.231.0.3 and 10.232.0.2, the latter outside
// every network of the program), a second device with the same password in
// peer B (10.231.1.2). Elsewhere every test skips: direct mode broadcasts.
//
// Its own main(): the devices live in other namespaces and on real time, so
// the program clock runs ten times as fast as real time, and the devices'
// delays are given in real milliseconds.
#include "e2e.h"
#include "firmware/downform.h"
#include "firmware/lanupdate.h"
#include "link/udp.h"
#include "linkforms.h"
#include "platform/clock.h"
#include "sim/landevice.h"
#include "support/firmwarefiles.h"
#include "support/testenv.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <arpa/inet.h>
#include <cmath>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using firmware::LanUpdate;
using sim::LanAnswerFault;
using sim::LanDevice;
using sim::LanPacketFault;
using testfirmware::Pattern;

namespace {

const QByteArray kPassword = "PwX4";
constexpr int kTelegramPort = 8002;
const QByteArray kPeerA = "10.231.0.2";
const QByteArray kOtherAddressA = "10.231.0.3";
const QByteArray kOutsideAddressA = "10.232.0.2";

// A device's real milliseconds for clock milliseconds of the program.
int realMs(double clockMs) { return int(std::lround(clockMs / platform::ClockScale())); }

// The update commands a device got, in order, a run of packets as "PRG*n".
QString updateCommands(const LanDevice &d) {
    QStringList out;
    int packets = 0;
    const auto flush = [&] {
        if (packets)
            out << QStringLiteral("PRG*%1").arg(packets);
        packets = 0;
    };
    for (const QByteArray &r : d.received()) {
        if (!r.startsWith("0 9 "))
            continue;
        if (r.startsWith(QByteArray("0 9 PRG\0", 8))) {
            ++packets;
            continue;
        }
        flush();
        out << QString::fromLatin1(r.mid(4).split(' ').first());
    }
    flush();
    return out.join(' ');
}

// The segments of a new-format file as the file holds them (the device
// fields are written over their bytes).
QList<testfirmware::LanSegmentBytes> asInFile(const QList<testfirmware::LanSegmentBytes> &segments,
                                              const QByteArray &file) {
    QList<testfirmware::LanSegmentBytes> out;
    int at = 128;
    for (const auto &[address, bytes] : segments) {
        out.append({address, file.mid(at, bytes.size())});
        at += int(bytes.size());
    }
    return out;
}

// The image a file puts into the device's memory: bytes by address.
QList<std::pair<uint32_t, QByteArray>> imageOf(const QList<testfirmware::LanSegmentBytes> &segments) {
    QList<std::pair<uint32_t, QByteArray>> out;
    for (const auto &[address, bytes] : segments)
        out.append({address, bytes});
    return out;
}

// The 512-byte packets of those segments as the memory keeps them.
QMap<uint32_t, QByteArray> packetsOf(const QList<testfirmware::LanSegmentBytes> &segments, int count = -1) {
    QMap<uint32_t, QByteArray> out;
    for (const auto &[address, bytes] : segments)
        for (int at = 0; at < bytes.size(); at += 512) {
            if (count >= 0 && out.size() == count)
                return out;
            out.insert(address + uint32_t(at), bytes.mid(at, 512).leftJustified(512, char(0xFF)));
        }
    return out;
}

// The old application the device holds before the update.
const QMap<uint32_t, QByteArray> kOldApplication = {{0x8000000u, QByteArray(512, char(0xA5))}};

// The default file: two segments, three packets (a whole one, 188 bytes,
// 100 bytes).
const QList<testfirmware::LanSegmentBytes> kSegments = {{0x8000000u, Pattern(700, 5)}, {0x8010000u, Pattern(100, 6)}};

QString step(int line) {
    static const char *const steps[] = {"File prüfen ..........", "Ziel prüfen ..........", "Applikation beenden ..",
                                        "Flash löschen ........", "",                       "Checksumme schreiben.."};
    return QString::fromUtf8(steps[line - 1]);
}
QString failedStep(int line) { return step(line) + QStringLiteral("Fehler"); }
QString okStep(int line) { return step(line) + QStringLiteral("OK"); }
QString dots(const char *reason) { return QStringLiteral("... ") + QString::fromUtf8(reason); }
const char *const kSeveral = "Mehrere Regler gefunden -> Keine Direktverbindung!";

// A datagram of `bytes` from `from`:`fromPort` of peer A's namespace.
bool sendFromPeerA(const QByteArray &ns, const QByteArray &from, uint16_t fromPort, const QHostAddress &to,
                   uint16_t toPort, const QByteArray &bytes) {
    sim::EnterNetworkNamespace in(ns);
    if (!in.isOpen())
        return false;
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(fromPort);
    ::inet_pton(AF_INET, from.constData(), &a.sin_addr);
    sockaddr_in b{};
    b.sin_family = AF_INET;
    b.sin_port = htons(toPort);
    b.sin_addr.s_addr = htonl(to.toIPv4Address());
    const bool sent = ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
                      ::sendto(s, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<sockaddr *>(&b),
                               sizeof b) == bytes.size();
    ::close(s);
    return sent;
}

} // namespace

// One case: the devices, the settings and the file, as a row's knobs set them.
struct LanCase {
    QByteArray nsA, nsB;
    std::unique_ptr<LanDevice> target;
    std::unique_ptr<LanDevice> second;
    LinkSettings settings;
    QList<testfirmware::LanSegmentBytes> segments = kSegments;
    QByteArray file; // made from `segments` unless a knob sets it
    // What CHECKSUM accepts: the segments' image unless a knob says otherwise.
    std::optional<QList<std::pair<uint32_t, QByteArray>>> expected;

    LanDevice &makeDevice(std::unique_ptr<LanDevice> &d, const QByteArray &ns, uint8_t type) {
        sim::EnterNetworkNamespace in(ns);
        if (!in.isOpen())
            qFatal("cannot enter the peer namespace");
        sim::LanIdentity id;
        id.deviceType = type;
        d = std::make_unique<LanDevice>(id);
        if (!d->isOpen())
            qFatal("cannot bind the simulated device's port");
        d->setKey("UDP Pass", kPassword);
        d->setMemory(kOldApplication);
        return *d;
    }
    // Another device in peer B with the same password, another type.
    LanDevice &secondDevice(bool answersInfo) {
        LanDevice &d = makeDevice(second, nsB, 0x22);
        if (!answersInfo)
            d.setFault("INFO", LanAnswerFault{.silent = true});
        return d;
    }
    // The target answers from an address outside the program's networks
    // (a direct cable): it is reached by broadcast only.
    void outsideSubnet() {
        sim::EnterNetworkNamespace in(nsA);
        target->setAnswerSource(kOutsideAddressA, 8001);
    }
};
using Knobs = std::function<void(LanCase &)>;
Q_DECLARE_METATYPE(Knobs)

class TestE2eLanUpdate : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;
    QByteArray nsA, nsB;
    std::unique_ptr<TDownForm> down;

    // False when these settings open no UDP link.
    bool link(const LinkSettings &s) {
        makeLink();
        LinkSettings &o = options->Settings;
        o.ComPort = -1;
        o.Direktverbindung = s.Direktverbindung;
        o.LokalesNetzwerk = s.LokalesNetzwerk;
        o.UdpAdress = s.UdpAdress;
        o.UdpPort = s.UdpPort;
        o.UdpPasswort = s.UdpPasswort;
        const bool opened = com->OpenLink() == 0;
        down = std::make_unique<TDownForm>();
        down->SetCom(com.get());
        return opened;
    }

    static LinkSettings settingsFor(bool direct) {
        LinkSettings s;
        s.Direktverbindung = direct;
        s.LokalesNetzwerk = !direct;
        s.UdpAdress = direct ? QStringLiteral("255.255.255.255") : QString::fromLatin1(kPeerA);
        s.UdpPort = kTelegramPort;
        s.UdpPasswort = QString::fromLatin1(kPassword);
        return s;
    }

    // Runs one download; a dialog left open is closed as the user would.
    int download(const QByteArray &content, int code, QStringList &lines) {
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (down->isVisible() && !down->StartPending && !down->Engine().Running())
                down->Btn_Abbruch->click();
        });
        watch.start(5);
        const int result = down->StartDownload(testfirmware::WriteFile(dir.path(), content), code);
        lines.clear();
        for (QLabel *l : {down->Label1, down->Label2, down->Label3, down->Label4, down->Label5, down->Label6,
                          down->Label7, down->Label8})
            lines << l->text();
        return result;
    }

    // UDP is the telegram link's again: callback on, its remote port, and
    // (when the link was open) a telegram from the device's telegram port
    // reaches the receive path.
    void telegramLinkBack(bool opened) {
        QVERIFY(com->UDP->Callback());
        QCOMPARE(com->UDP->RemotePort(), kTelegramPort);
        QCOMPARE(com->UDP->Active(), opened);
        if (!opened)
            return;
        RecordingDispatcher recorded(com->link());
        com->link().setDispatcher(&recorded);
        const QList<QHostAddress> addresses = com->UDP->SocketAddresses();
        const qsizetype i = addresses.indexOf(QHostAddress(QStringLiteral("10.231.0.1")));
        QVERIFY(i >= 0);
        QVERIFY(sendFromPeerA(nsA, kPeerA, kTelegramPort, addresses.at(i), com->UDP->SocketPorts().at(i),
                              QByteArray(4, '\0') + endMarker()));
        const bool came = waitUntil([&] { return recorded.saw(endMarker()); }, 2000);
        com->link().setDispatcher(&com->router());
        QVERIFY(came);
    }

    // What the lines show: those before `line` done, `pair` on `line` and
    // the next, nothing behind; every line done when `line` is 0.
    static QStringList expectedLines(int line, const QStringList &pair, int bytes) {
        QStringList all = {okStep(1), okStep(2), okStep(3), okStep(4),
                           QStringLiteral("%1 Bytes übertragen").arg(bytes), okStep(6), QString(), QString()};
        if (line == 0)
            return all;
        for (int n = line; n <= 8; ++n)
            all[n - 1] = n - line < pair.size() ? pair.at(n - line) : QString();
        return all;
    }

    static void addFailure(const char *name, int code, bool direct, const Knobs &knobs, int line, const QString &reason,
                           const QString &sent, int memory, const QString &second = QString()) {
        QTest::newRow(name) << code << direct << knobs << line << QStringList{failedStep(line), reason} << sent
                            << second << memory << 1;
    }
    static void addSuccess(const char *name, int code, bool direct, const Knobs &knobs, const QString &sent,
                           const QString &second = QString()) {
        QTest::newRow(name) << code << direct << knobs << 0 << QStringList() << sent << second << -2 << 0;
    }

private slots:
    void initTestCase() {
        const LanTestNamespaces ns = LanNamespaces();
        if (ns.outside)
            QSKIP(qPrintable(ns.problem));
        if (!ns.problem.isEmpty())
            QFAIL(qPrintable(ns.problem));
        nsA = ns.a;
        nsB = ns.b;
    }

    void cleanup() {
        down.reset();
        dropLink();
        env.messages.clear();
    }

    // Every command and packet exactly as the device receives it.
    void commandsAsReceived_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("packets"); // address (4 bytes LE) and data, as received
        QTest::addColumn<QByteArray>("lastAddress");
        QTest::addColumn<int>("bytes");
        const QByteArray segmented = testfirmware::LanNewFile({{0x8000000u, Pattern(700, 5)}, {0x8010000u, Pattern(100, 6)}});
        const QByteArray a = segmented.mid(128, 700), b = segmented.mid(828);
        const auto le = [](uint32_t v) {
            return QByteArray(1, char(v)) + char(v >> 8) + char(v >> 16) + char(v >> 24);
        };
        // A segment longer than one packet, not a multiple of 512: a full
        // packet, then its rest filled up with 0xFF; the next segment starts
        // a packet at its own address.
        QTest::newRow("new format") << segmented
                                    << QList<QByteArray>{le(0x8000000) + a.left(512),
                                                         le(0x8000200) + a.mid(512) + QByteArray(324, char(0xFF)),
                                                         le(0x8010000) + b + QByteArray(412, char(0xFF))}
                                    << QByteArray("134283363") // 0x8010064 - 1
                                    << 800;
        // 512 file bytes a packet from the start address, the last filled up
        // where the file ends.
        const QByteArray file = testfirmware::LanOldFile(0x40000, a);
        QTest::newRow("old format") << file
                                    << QList<QByteArray>{le(0x40000) + file.mid(96, 512),
                                                         le(0x40200) + file.mid(608) + QByteArray(324, char(0xFF))}
                                    << QByteArray("262843") // 0x40000 + 700 - 1
                                    << 700;
    }
    void commandsAsReceived() {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, packets);
        QFETCH(QByteArray, lastAddress);
        // The password as Windows-1252 bytes.
        const QString password = QString::fromUtf8("Pä1x");
        const QByteArray passwordBytes("P\xE4" "1x");
        LanCase c{nsA, nsB};
        LanDevice &d = c.makeDevice(c.target, nsA, 0x21);
        d.setKey("UDP Pass", passwordBytes);
        d.setExpectedImage({}); // refuses the checksum: the run ends before RUN
        LinkSettings s = settingsFor(false);
        s.UdpPasswort = password;
        QVERIFY(link(s));
        QStringList lines;
        QCOMPARE(download(file, 1000, lines), 1);
        QList<QByteArray> expected = {"0 9 INFO", "0 9 ENDAPP " + passwordBytes + ' ' + lastAddress,
                                      "0 9 CLEARAPP " + passwordBytes};
        for (const QByteArray &p : packets)
            expected << QByteArray("0 9 PRG\0", 8) + p;
        expected << "0 9 CHECKSUM";
        QCOMPARE(d.received(), expected);
        QFETCH(int, bytes);
        QCOMPARE(lines, expectedLines(6, {failedStep(6), dots("Checksummenfehler")}, bytes));
        // Nowhere shown.
        QVERIFY(!lines.join(QString()).contains(password));
        QCOMPARE(env.messages.texts(), QStringList{});
    }

    // "Abbruch" during the packets does not stop the update: a half-written
    // flash is worse than waiting; the dialog closes once it has ended.
    void abortDoesNotStop() {
        LanCase c{nsA, nsB};
        c.settings = settingsFor(false);
        LanDevice &d = c.makeDevice(c.target, nsA, 0x21);
        c.file = testfirmware::LanNewFile(c.segments);
        c.segments = asInFile(c.segments, c.file);
        d.setExpectedImage(imageOf(c.segments));
        d.setPacketDelayMs(realMs(100));
        QVERIFY(link(c.settings));
        QTimer press;
        bool pressed = false;
        onceWhen(press, [&] { return updateCommands(d).contains(QStringLiteral("PRG")); }, [&] {
            pressed = true;
            down->Btn_Abbruch->click();
        });
        QStringList lines;
        QCOMPARE(download(c.file, 1001, lines), 0);
        QVERIFY(pressed);
        QCOMPARE(lines, expectedLines(0, {}, 800));
        QCOMPARE(updateCommands(d), QStringLiteral("INFO ENDAPP CLEARAPP PRG*3 CHECKSUM RUN"));
        QCOMPARE(d.memory(), packetsOf(c.segments));
        QVERIFY(!down->isVisible());
    }

    // Each way the device or the network can fail, with what the lines
    // show, what the device got (nothing after the failing step), what its
    // memory holds, and UDP given back to the telegram link.
    void faults_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<Knobs>("knobs");
        QTest::addColumn<int>("line");         // the failing step's line; 0: success
        QTest::addColumn<QStringList>("pair"); // that line and the next
        QTest::addColumn<QString>("sent");     // the update commands the target got
        QTest::addColumn<QString>("second");   // those of the second device ("": none made)
        QTest::addColumn<int>("memory");       // -1 untouched, -2 the image, n: erased, then n packets
        QTest::addColumn<int>("result");
        constexpr bool D = true, L = false;
        const auto none = [](LanCase &) {};
        const auto fault = [](const char *command, LanAnswerFault f) {
            return Knobs([command, f](LanCase &c) { c.target->setFault(command, f); });
        };
        const auto packet = [](int first, int count, LanPacketFault f) {
            return Knobs([first, count, f](LanCase &c) { c.target->setPacketFault(first, count, f); });
        };
        const QString all = QStringLiteral("INFO ENDAPP CLEARAPP PRG*3 CHECKSUM RUN");
        const QString retried = QStringLiteral("INFO ENDAPP CLEARAPP PRG*4 CHECKSUM RUN");

        addSuccess("clean run, direct, in the subnet", 1000, D, none, all);
        addSuccess("clean run, local network", 1001, L, none, all);
        addSuccess("clean run, old format", 1002, L, [](LanCase &c) {
            c.file = testfirmware::LanOldFile(0x8000000, Pattern(1000, 3));
            c.segments = {{0x8000000u, c.file.mid(96)}}; // with the device fields in it
        }, QStringLiteral("INFO ENDAPP CLEARAPP PRG*2 CHECKSUM RUN"));
        addSuccess("clean run, direct cable outside the subnet (broadcast)", 1000, D,
                   [](LanCase &c) { c.outsideSubnet(); }, QStringLiteral("INFO ENDAPP CLEARAPP PRG*3 CHECKSUM RUN"));
        addSuccess("RUN unanswered", 1001, L, fault("RUN", {.silent = true}),
                   QStringLiteral("INFO ENDAPP CLEARAPP PRG*3 CHECKSUM RUN"));
        addSuccess("ENDAPP answered OK, then END OK", 1002, D,
                   [](LanCase &c) { c.target->setEndAppForm(sim::EndAppForm::OkThenEndOk); },
                   QStringLiteral("INFO ENDAPP CLEARAPP PRG*3 CHECKSUM RUN"));

        // The settings and the file.
        addFailure("address not valid", 1000, L, [](LanCase &c) { c.settings.UdpAdress = QStringLiteral("10.231.0.256"); },
                   2, dots("Fehlerhafte Netzwerkeinstellungen"), QString(), -1);
        addFailure("password of 3", 1001, D, [](LanCase &c) { c.settings.UdpPasswort = QStringLiteral("PwX"); }, 2,
                   dots("Fehlerhafte Netzwerkeinstellungen"), QString(), -1);
        addFailure("file refused", 1002, D, [](LanCase &c) {
            c.file = testfirmware::LanNewFile(kSegments);
            c.file[300] = char(c.file[300] ^ 1);
        }, 1, dots("Ungültige Checksumme"), QString(), -1);
        addFailure("file for another device", 1000, L, [](LanCase &c) {
            testfirmware::LanFields f;
            f.deviceType = 0x22;
            c.file = testfirmware::LanNewFile(kSegments, f);
        }, 2, dots("File passt nicht zu Ziel"), QStringLiteral("INFO"), -1);

        // INFO.
        addFailure("INFO dropped, direct", 1000, D, fault("INFO", {.silent = true}), 2, dots("Keine Antwort vom Ziel"),
                   QStringLiteral("INFO"), -1);
        addFailure("INFO dropped, local", 1001, L, fault("INFO", {.silent = true}), 2, dots("Keine Antwort vom Ziel"),
                   QStringLiteral("INFO"), -1);
        addFailure("INFO late, local", 1002, L, fault("INFO", {.delayMs = realMs(LanUpdate::kInfoLocalMs + 50)}), 2,
                   dots("Keine Antwort vom Ziel"), QStringLiteral("INFO"), -1);
        addFailure("INFO late, direct", 1000, D, fault("INFO", {.delayMs = realMs(LanUpdate::kInfoMs + 50)}), 2,
                   dots("Keine Antwort vom Ziel"), QStringLiteral("INFO"), -1);
        addFailure("INFO short", 1001, D, fault("INFO", {.replaceWith = "APP:210B 150"}), 2,
                   dots("Falsches Format der Antwort"), QStringLiteral("INFO"), -1);
        addFailure("INFO not APP:", 1002, L, fault("INFO", {.replaceWith = "OK"}), 2, dots("Falsches Format der Antwort"),
                   QStringLiteral("INFO"), -1);
        addFailure("INFO from another host, local", 1000, L, fault("INFO", {.fromAddress = kOtherAddressA}), 2,
                   dots("Keine Antwort vom Ziel"), QStringLiteral("INFO"), -1);
        addFailure("INFO from another port, direct", 1001, D, fault("INFO", {.fromAddress = kPeerA, .fromPort = 8003}),
                   2, dots("Keine Antwort vom Ziel"), QStringLiteral("INFO"), -1);
        addFailure("INFO from another port, local", 1002, L, fault("INFO", {.fromAddress = kPeerA, .fromPort = 8003}),
                   2, dots("Keine Antwort vom Ziel"), QStringLiteral("INFO"), -1);

        // ENDAPP.
        addFailure("ENDAPP: wrong password", 1000, L, [](LanCase &c) { c.target->setKey("UDP Pass", "Abcd"); }, 3,
                   dots("Falsches Passwort"), QStringLiteral("INFO ENDAPP"), -1);
        addFailure("ENDAPP unanswered", 1001, D, fault("ENDAPP", {.silent = true}), 3, dots("Keine Antwort"),
                   QStringLiteral("INFO ENDAPP"), -1);
        addFailure("ENDAPP: OK without END OK", 1002, L,
                   [](LanCase &c) { c.target->setEndAppForm(sim::EndAppForm::OkOnly); }, 3,
                   dots("Keine Endebestätigung"), QStringLiteral("INFO ENDAPP"), -1);
        addFailure("ENDAPP: OK, then another text", 1000, D,
                   [](LanCase &c) { c.target->setEndAppForm(sim::EndAppForm::OkThenOther); }, 3,
                   dots("Unerwartete Antwort"), QStringLiteral("INFO ENDAPP"), -1);

        // CLEARAPP.
        addFailure("CLEARAPP unanswered (the device erased)", 1001, L, fault("CLEARAPP", {.silent = true}), 4,
                   dots("Keine Antwort"), QStringLiteral("INFO ENDAPP CLEARAPP"), 0);
        addFailure("CLEARAPP: error 3", 1002, D, [](LanCase &c) { c.target->setClearAppResult(3); }, 4,
                   dots("Fehler: 3"), QStringLiteral("INFO ENDAPP CLEARAPP"), -1);
        addFailure("CLEARAPP: WRONG PASSWORD", 1000, L, fault("CLEARAPP", {.replaceWith = "WRONG PASSWORD"}), 4,
                   dots("Falsches Passwort"), QStringLiteral("INFO ENDAPP CLEARAPP"), 0);
        addFailure("CLEARAPP: no number", 1001, D, fault("CLEARAPP", {.replaceWith = "ERASED"}), 4,
                   dots("Unerwartete Antwort"), QStringLiteral("INFO ENDAPP CLEARAPP"), 0);

        // The packets; the second packet's first arrival goes wrong, its
        // repeat is answered well.
        addSuccess("a packet dropped", 1002, L, packet(1, 1, {{.silent = true}}), retried);
        addSuccess("a packet answered late", 1000, D,
                   packet(1, 1, {{.delayMs = realMs(LanUpdate::kPacketMs + 100)}}), retried);
        addSuccess("a packet answered twice", 1001, L, packet(1, 1, {{.twice = true}}), retried);
        addSuccess("a packet's wrong echo", 1002, D, packet(1, 1, {.wrongEcho = true}), retried);
        addSuccess("a packet's answer short", 1000, L, packet(1, 1, {.cutShort = true}), retried);
        addSuccess("a packet answered from another port", 1001, D,
                   packet(1, 1, {{.fromAddress = kPeerA, .fromPort = 8003}}), retried);
        addSuccess("a packet answered from another host, local", 1002, L,
                   packet(1, 1, {{.fromAddress = kOtherAddressA}}), retried);
        QTest::newRow("a packet answered from another device while broadcasting")
            << 1000 << D << Knobs([](LanCase &c) {
                   c.outsideSubnet();
                   c.target->setPacketFault(1, 1, {{.fromAddress = kOtherAddressA}});
               })
            << 5 << QStringList{QStringLiteral("Block Nr. 1Fehler"), dots(kSeveral)}
            << QStringLiteral("INFO ENDAPP CLEARAPP PRG*2") << QString() << 2 << 1;
        QTest::newRow("a packet's status 5, ten times")
            << 1001 << L << packet(1, 10, {.status = 5}) << 5
            << QStringList{QStringLiteral("Fehler: Adr=0x8000200 Erg=5")} << QStringLiteral("INFO ENDAPP CLEARAPP PRG*11")
            << QString() << 1 << 1;
        QTest::newRow("the device gone from the second packet")
            << 1002 << D << packet(1, 1000, {{.silent = true}}) << 5
            << QStringList{QStringLiteral("Fehler: Adr=0x8000200 Erg=4294967295")}
            << QStringLiteral("INFO ENDAPP CLEARAPP PRG*11") << QString() << 1 << 1;

        // CHECKSUM.
        addFailure("CHECKSUM refused", 1000, L, [](LanCase &c) { c.expected = {{{0x8000000u, "x"}}}; }, 6,
                   dots("Checksummenfehler"), QStringLiteral("INFO ENDAPP CLEARAPP PRG*3 CHECKSUM"), 3);
        addFailure("CHECKSUM unanswered", 1001, D, fault("CHECKSUM", {.silent = true}), 6, dots("Keine Antwort"),
                   QStringLiteral("INFO ENDAPP CLEARAPP PRG*3 CHECKSUM"), 3);

        // A second device with the same password on the cable.
        addFailure("a second device answering INFO", 1002, D, [](LanCase &c) { c.secondDevice(true); }, 2,
                   dots(kSeveral), QStringLiteral("INFO"), -1, QStringLiteral("INFO"));
        addFailure("a second device answering INFO, the target outside the subnet", 1000, D, [](LanCase &c) {
            c.outsideSubnet();
            c.secondDevice(true);
        }, 2, dots(kSeveral), QStringLiteral("INFO"), -1, QStringLiteral("INFO"));
        addSuccess("a second device silent to INFO, the target in the subnet", 1001, D,
                   [](LanCase &c) { c.secondDevice(false); }, all, QStringLiteral("INFO"));
        // Broadcast: the second device gets ENDAPP, and its answer stops the
        // run before the erase.
        addFailure("a second device silent to INFO, the target outside the subnet", 1002, D, [](LanCase &c) {
            c.outsideSubnet();
            c.secondDevice(false);
        }, 4, dots(kSeveral), QStringLiteral("INFO ENDAPP"), -1, QStringLiteral("INFO ENDAPP"));
    }
    void faults() {
        QFETCH(int, code);
        QFETCH(bool, direct);
        QFETCH(Knobs, knobs);
        LanCase c{nsA, nsB};
        c.settings = settingsFor(direct);
        c.makeDevice(c.target, nsA, 0x21);
        knobs(c);
        if (c.file.isEmpty()) {
            c.file = testfirmware::LanNewFile(c.segments);
            c.segments = asInFile(c.segments, c.file);
        }
        c.target->setExpectedImage(c.expected.value_or(imageOf(c.segments)));
        const bool opened = link(c.settings);

        QStringList lines;
        const int result = download(c.file, code, lines);
        QTEST(result, "result");
        QFETCH(int, line);
        QFETCH(QStringList, pair);
        const int bytes = int(c.file.size()) - (c.file.mid(8, 4).toInt() >= 300 ? 128 : 96);
        QCOMPARE(lines, expectedLines(line, pair, bytes));
        QTEST(updateCommands(*c.target), "sent");

        QFETCH(int, memory);
        if (memory == -1)
            QCOMPARE(c.target->memory(), kOldApplication);
        else if (memory == -2)
            QCOMPARE(c.target->memory(), packetsOf(c.segments));
        else
            QCOMPARE(c.target->memory(), packetsOf(c.segments, memory));
        QFETCH(QString, second);
        if (c.second) {
            QCOMPARE(updateCommands(*c.second), second);
            QCOMPARE(c.second->memory(), kOldApplication);
            QCOMPARE(c.second->erases(), 0);
        }
        QCOMPARE(env.messages.texts(), QStringList{});
        telegramLinkBack(opened);
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    platform::SetClockScale(10.0); // the real clock, ten times as fast
    TestE2eLanUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_e2e_lanupdate.moc"
