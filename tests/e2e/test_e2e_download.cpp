// The download dialog against simulated bootloaders over the
// pseudo-terminal (one run over UDP on loopback): every target family and
// module kind, the memory the simulator keeps against the image, the header,
// bank commands and eighth-unit offsets, the progress lines; every failure
// path with its result, its line, no erase after a refused file, every
// paused master resumed (or named when it cannot be) and nothing paused
// again afterwards; the adapter pulled at a chosen step.
#include "e2e.h"
#include "firmware/downform.h"
#include "linkforms.h"
#include "platform/netifaces.h"
#include "platform/serialports.h"
#include "sim/bootloader.h"
#include "sim/ptydevice.h"
#include "sim/udpdevice.h"
#include "support/firmwarefiles.h"
#include "support/testenv.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using Config = sim::BootloaderBus::Config;
using Faults = sim::BootloaderBus::Faults;
Q_DECLARE_METATYPE(Config)
Q_DECLARE_METATYPE(Faults)

namespace {

const QString kFileOk = QStringLiteral("File laden ...........OK");
const QString kStartOk = QStringLiteral("Warten auf Start .....OK");
const QString kEraseOk = QString::fromUtf8("Flash löschen ........OK");
const QString kHeaderOk = QString::fromUtf8("Datenkopf übertragen..OK");
const QString kCheckOk = QString::fromUtf8("Prüfen der Checksumme.OK");
const QString kWriteOk = QStringLiteral("Checksumme schreiben..OK");

const QString kEraseStep = QString::fromUtf8("Flash löschen ........");

QString sent(int bytes) { return QString::number(bytes) + QString::fromUtf8(" Bytes übertragen"); }

// The messages of a lost link ("<link>": the port's name) and of a master
// left paused.
QString linkLost() { return QString::fromUtf8("Die Verbindung über <link> ist unterbrochen: der Download ist nicht abgeschlossen."); }
QString masterLeft(const char *name) {
    return QStringLiteral("Der Busmaster %1 konnte nicht fortgesetzt werden und bleibt angehalten.").arg(QLatin1String(name));
}

QStringList successLines(int bytes) {
    return {kFileOk, kStartOk, kEraseOk, kHeaderOk, sent(bytes), kCheckOk, kWriteOk, QString()};
}

Config controller(uint8_t target, int startLength, uint8_t variant, QList<uint8_t> masters = {}, bool eighth = false) {
    Config c;
    c.target = target;
    c.startLength = startLength;
    c.variant = variant;
    c.masters = masters;
    c.eighthUnits = eighth;
    return c;
}

Config module(uint8_t address, QList<uint8_t> masters, bool rev2 = false) {
    Config c;
    c.target = address;
    c.module = true;
    c.rev2Ready = rev2;
    c.masters = masters;
    c.targetAnswersPolling = false;
    return c;
}

// An image of `size` bytes with `marks` placed at image addresses.
QByteArray image(int size, uint32_t start, std::initializer_list<std::pair<uint32_t, QByteArray>> marks, uint8_t seed = 5) {
    QByteArray bytes = testfirmware::Pattern(size, seed);
    for (const auto &[at, mark] : marks)
        if (!mark.isEmpty())
            bytes.replace(int(at - start), int(mark.size()), mark);
    return bytes;
}

uint32_t rounded(uint32_t end) { return (end | 0xFF) + 1; }

// The dialog with a look at what its procedure shows and sends, in order.
class WatchedDownForm : public TDownForm {
public:
    std::function<void(const QString &)> onLabel;
    std::function<void(uint8_t, const QByteArray &)> onSend;
    void SetLabel(int line, const QString &text) override {
        TDownForm::SetLabel(line, text);
        if (onLabel)
            onLabel(text);
    }
    void SendTelegram(uint8_t code, const uint8_t *data, int len) override {
        if (onSend)
            onSend(code, QByteArray(reinterpret_cast<const char *>(data), len));
        TDownForm::SendTelegram(code, data, len);
    }
};

} // namespace

class TestE2eDownload : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    platform::FakeSerialPortEnumerator ports;
    platform::FakeNetworkInterfaceSource nics;
    QTemporaryDir dir;
    std::unique_ptr<sim::Device> dev;
    sim::PtyDevice *pty = nullptr; // dev on the serial link
    std::shared_ptr<sim::BootloaderBus> bus;
    std::unique_ptr<WatchedDownForm> down;

    struct Outcome {
        int result = -1;
        QStringList lines;
        bool stayedOpen = false; // the procedure returned with the dialog open
    };

    void link(const Config &config, const Faults &faults = Faults(), bool udp = false) {
        bus = std::make_shared<sim::BootloaderBus>(config, faults);
        if (udp) {
            auto d = std::make_unique<sim::UdpDevice>();
            d->acceptAnyPassword();
            nics.list = {LoopbackTestInterface()};
            makeLink();
            options->Settings.ComPort = -1;
            options->Settings.Direktverbindung = false;
            options->Settings.UdpAdress = QStringLiteral("127.0.0.1");
            options->Settings.UdpPort = d->port();
            dev = std::move(d);
        } else {
            auto d = std::make_unique<sim::PtyDevice>();
            makeLink(d->slavePath());
            pty = d.get();
            dev = std::move(d);
        }
        dev->setPersonality(bus);
        down = std::make_unique<WatchedDownForm>();
        down->SetCom(com.get());
        com->router().setDownload(down.get());
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
        env.messages.clear();
    }

    QString file(const QByteArray &content) { return testfirmware::WriteFile(dir.path(), content); }

    // Runs one download; a dialog that stays open after its procedure is
    // closed with "Abbruch" as the user would. `press` (when set) clicks
    // "Abbruch" once it holds while the procedure runs.
    Outcome download(const QByteArray &content, int code, std::function<bool()> press = {}) {
        Outcome o;
        QTimer watch;
        bool pressed = false;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!down->isVisible())
                return;
            if (press && !pressed && down->Engine().Running() && press()) {
                pressed = true;
                down->Btn_Abbruch->click();
            }
            if (!down->StartPending && !down->Engine().Running()) {
                o.stayedOpen = true;
                down->Btn_Abbruch->click();
            }
        });
        watch.start(5);
        o.result = down->StartDownload(file(content), code);
        watch.stop();
        for (QLabel *l : {down->Label1, down->Label2, down->Label3, down->Label4, down->Label5, down->Label6,
                          down->Label7, down->Label8})
            o.lines << l->text();
        // Whatever the bus still does comes in; nothing may pause a master now.
        platform::WaitFor(400);
        return o;
    }

    QList<QByteArray> sentTelegrams(uint8_t code) const {
        QList<QByteArray> out;
        for (const sim::Received &r : dev->received())
            if (r.code() == code)
                out << r.payload();
        return out;
    }
    int interfaceCommands(uint8_t cmd) const {
        int n = 0;
        for (const QByteArray &p : sentTelegrams(10))
            if (p.size() == 1 && uint8_t(p[0]) == cmd)
                ++n;
        return n;
    }
    // Every master paused was resumed, and none is paused again.
    void mastersResumed(const QList<uint8_t> &masters) {
        for (const uint8_t m : masters) {
            QVERIFY2(!bus->paused(m), qPrintable(QStringLiteral("master %1 left paused").arg(m)));
            QCOMPARE(bus->pausesAfterResume(m), 0);
            if (bus->pauses(m) > 0)
                QVERIFY(bus->resumes(m) > 0);
        }
    }
    void memoryHolds(uint32_t start, const QByteArray &bytes) {
        const QByteArray memory = bus->memory();
        QCOMPARE(memory.mid(int(start), int(bytes.size())).toHex(), bytes.toHex());
        const uint32_t end = start + uint32_t(bytes.size());
        // The rounding to the next 256-byte boundary carries erased flash.
        QCOMPARE(memory.mid(int(end), int(rounded(end) - end)), QByteArray(int(rounded(end) - end), '\xFF'));
    }

private slots:
    void cleanup() {
        if (com)
            com->router().setDownload(nullptr);
        down.reset();
        dropLink();
        dev.reset();
        pty = nullptr;
        bus.reset();
    }

    // Each controller family: the image lands where it belongs, the header
    // names the rounded length, the lines end as they should.
    void controllers_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<Config>("config");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<uint>("start");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unit");

        const QByteArray comfort = image(0x300, 0x2000, {{0x2120, "\x02"}});
        QTest::newRow("Comfort rev 2") << 12 << controller(12, 5, 0x02) << testfirmware::HexFile(0x2000, comfort)
                                       << 0x2000u << comfort << 1;
        const QByteArray comfort16 = image(0x2A0, 0x2010, {{0x2120, "\x10"}});
        QTest::newRow("Comfort 16, start code 250 form") << 12 << controller(12, 5, 0x10) << testfirmware::HexFile(0x2010, comfort16)
                                       << 0x2010u << comfort16 << 1;
        const QByteArray compact = image(0x180, 0x2100, {{0x2120, "\x07"}});
        QTest::newRow("Compact 7") << 13 << controller(13, 5, 0x07) << testfirmware::HexFile(0x2100, compact) << 0x2100u
                                   << compact << 1;
        const QByteArray solar = image(0x200, 0x4000, {{0x4006, "\x01"}});
        QTest::newRow("Solar behind a Comfort, start n = 1")
            << 11 << controller(11, 1, 0, {12}) << testfirmware::HexFile(0x4000, solar) << 0x4000u << solar << 1;
        const QByteArray solar3 = image(0x400, 0x3000, {{0x3040, "31KS"}, {0x30A0, "31KS"}});
        QTest::newRow("Solar rev 3 (eighth units), headed, behind a Compact")
            << 11 << controller(11, 5, 0x0C, {13}, true) << testfirmware::HeadedFile(0x3000, solar3) << 0x3000u << solar3 << 8;
        const QByteArray fresh = image(0x280, 0x1000, {});
        QTest::newRow("Frescado") << 20 << controller(20, 5, 0x0A, {12}) << testfirmware::HexFile(0x1000, fresh) << 0x1000u
                                  << fresh << 1;
        const QByteArray fresh2 = image(0x300, 0x800, {{0x800 + 64, "\x0E\x09"}});
        QTest::newRow("Frescado II as device 20, headed")
            << 255 << controller(20, 5, 0x0E, {12}, true) << testfirmware::HeadedFile(0x800, fresh2) << 0x800u << fresh2 << 8;
        const QByteArray service = image(0x200, 0x4000, {{0x4020, "\x55\x10"}});
        QTest::newRow("interface device") << 10 << controller(10, 5, 0x00) << testfirmware::HexFile(0x4000, service)
                                          << 0x4000u << service << 1;
    }
    void controllers() {
        QFETCH(int, code);
        QFETCH(Config, config);
        QFETCH(QByteArray, content);
        QFETCH(uint, start);
        QFETCH(QByteArray, bytes);
        QFETCH(int, unit);
        link(config);
        const Outcome o = download(content, code);
        const uint32_t length = (rounded(start + uint(bytes.size())) - start + 127) / 128 * 128;
        QCOMPARE(o.lines, successLines(int(length)));
        QCOMPARE(o.result, 0);
        QVERIFY(!o.stayedOpen);
        QVERIFY(bus->applicationStarted());
        QCOMPARE(bus->erases(), 1);
        memoryHolds(start, bytes);
        QCOMPARE(int(bus->header()->length), int(length / uint(unit)));
        QCOMPARE(int(bus->header()->start), int(start / uint(unit)));
        if (unit == 8) {
            QList<uint16_t> offsets;
            for (uint32_t j = 0; j < length; j += 128)
                offsets << uint16_t(j / 8);
            QCOMPARE(bus->offsets(), offsets);
        }
        QVERIFY(bus->banks().isEmpty());
        mastersResumed(config.masters);
        for (const uint8_t m : config.masters)
            QVERIFY(bus->pauses(m) >= 1);
        // Neither a master nor the target is paused by the keep-alive.
        QVERIFY(sentTelegrams(config.target).count(QByteArray(1, '\xAC')) == 0);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // Bank commands at each 32 KiB boundary from the second one on; the
    // Compact takes bank 1 as [0xDF, 1].
    void banks_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<uint>("start");
        QTest::addColumn<QByteArray>("bank1");
        QTest::newRow("Comfort, 0x4000 to 0x14000") << 12 << 0x4000u << QByteArray("\xDE", 1);
        // The Compact's file names its hardware at 0x2120.
        QTest::newRow("Compact, 0x2000 to 0x12000") << 13 << 0x2000u << QByteArray("\xDF\x01", 2);
    }
    void banks() {
        QFETCH(int, code);
        QFETCH(uint, start);
        QFETCH(QByteArray, bank1);
        link(controller(uint8_t(code), 5, code == 12 ? 0x05 : 0x03));
        // Ends just below the boundary, so that the rounding brings it there.
        const QByteArray bytes = image(int(0x10000 - 0x100), start, {{0x2120, code == 13 ? QByteArray("\x03") : QByteArray()}});
        const Outcome o = download(testfirmware::HexFile(start, bytes), code);
        QCOMPARE(o.result, 0);
        // No command at the first boundary (0x8000), bank 1 at the second.
        QCOMPARE(bus->banks().size(), 1);
        QCOMPARE(bus->banks().at(0).command, bank1);
        QCOMPARE(bus->banks().at(0).afterBlocks, int(0x10000 - start) / 128);
        memoryHolds(start, bytes);
    }

    // The Solar II edge case follows the rounding rule: 0x20000 bytes grow
    // to 0x20100, so the header says 0x4020 eighth units.
    void solar2FullImage() {
        link(controller(36, 5, 0x17, {13}, true));
        const QByteArray bytes = image(0x20000, 0, {{64, "\x0B\x09"}});
        const Outcome o = download(testfirmware::HeadedFile(0, bytes), 36);
        QCOMPARE(o.result, 0);
        QCOMPARE(int(bus->header()->length), 0x4020);
        QCOMPARE(bus->offsets().size(), 0x20100 / 128);
        QCOMPARE(bus->offsets().at(2), uint16_t(32));
        memoryHolds(0, bytes);
        mastersResumed({13});
        // A transfer this long renews the bus monitor and the master's pause
        // each minute, never the target's.
        QVERIFY(interfaceCommands(8) >= 2);
        QVERIFY(bus->pauses(13) >= 3);
        QCOMPARE(sentTelegrams(36).count(QByteArray(1, '\xAC')), 0);
    }

    // The Comfort hardware variant 4 first gets its fixed block at 0x2100,
    // then the file.
    void comfortVariant4() {
        link(controller(12, 5, 0x04));
        const QByteArray bytes = image(0x200, 0x4000, {});
        const Outcome o = download(testfirmware::HexFile(0x4000, bytes), 12);
        QCOMPARE(o.lines, successLines(0x200 + 0x100));
        QCOMPARE(o.result, 0);
        QCOMPARE(bus->erases(), 2);
        const QList<QByteArray> boot = sentTelegrams(0xFE);
        QVERIFY(boot.contains(QByteArray("\xBC\x00\x80", 3) + char(0x02 ^ 0x21 ^ 0x03 ^ 0x75 ^ 0x9D ^ 0xC0 ^ 0xC2 ^ 0x35 ^ 0x22) +
                              QByteArray("\x21\x00", 2)));
        memoryHolds(0x4000, bytes);
        QCOMPARE(o.lines, successLines(0x200 + 0x100));
    }

    // Each module kind: the module address in front of every command, the
    // coupler's 64-byte blocks, the entry through its master.
    void modules_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<Config>("config");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<uint>("start");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("blocks");

        const QByteArray ext = image(0x300, 0x2000, {{0x2120, "\x0B"}});
        QTest::newRow("extender 22 behind a Comfort") << 22 << module(22, {12}) << testfirmware::HexFile(0x2000, ext) << 0x2000u
                                                      << ext << 0x400 / 128;
        const QByteArray ext2 = image(0x200, 0x1800, {{0x1800, "\x06\x09"}});
        QTest::newRow("extender Rev. 2 as module 19") << 252 << module(19, {13}, true) << testfirmware::HeadedFile(0x1800, ext2)
                                                      << 0x1800u << ext2 << 0x300 / 128;
        const QByteArray coupler = image(0x1010, 0, {{0x830, "\x09\x14"}});
        QTest::newRow("coupler, 64-byte blocks") << 38 << module(38, {12}) << testfirmware::HexFile(0, coupler) << 0u << coupler
                                                 << 68;
        const QByteArray gateway = image(0x900, 0x100, {{0x830, "\x09\x13"}});
        QTest::newRow("gateway behind a Compact") << 21 << module(21, {13}) << testfirmware::HexFile(0x100, gateway) << 0x100u
                                                  << gateway << 0xA00 / 128;
        const QByteArray lixl = image(0x100, 0x2000, {{0x2044, "LXiL"}});
        QTest::newRow("connection module behind a Solar II") << 35 << module(35, {36}) << testfirmware::HexFile(0x2000, lixl)
                                                             << 0x2000u << lixl << 0x200 / 128;
    }
    void modules() {
        QFETCH(int, code);
        QFETCH(Config, config);
        QFETCH(QByteArray, content);
        QFETCH(uint, start);
        QFETCH(QByteArray, bytes);
        QFETCH(int, blocks);
        link(config);
        const Outcome o = download(content, code);
        QCOMPARE(o.lines, successLines(int(rounded(start + uint(bytes.size())) - start)));
        QCOMPARE(o.result, 0);
        QCOMPARE(bus->blocks(), blocks);
        memoryHolds(start, bytes);
        QCOMPARE(int(bus->header()->length), int(rounded(start + uint(bytes.size())) - start + 63) / 64 * 64);
        for (const QByteArray &p : sentTelegrams(0xFE))
            QCOMPARE(int(uint8_t(p[0])), int(config.target));
        const int quits = sentTelegrams(config.target).count("QUIT");
        const uint8_t master = config.masters.first();
        QCOMPARE(quits % (code == 35 ? 5 : 2), 0);
        QVERIFY(quits > 0);
        QCOMPARE(sentTelegrams(master).count(QByteArray(1, '\xAC')) % (master == 36 ? 5 : 2), 0);
        mastersResumed(config.masters);
        // The bus monitor went on for the entry and off at the end.
        QVERIFY(interfaceCommands(8) >= 1);
        QCOMPARE(interfaceCommands(9), 1);
    }

    // A module's ready telegram is read from its bytes: too short a form
    // does not start it.
    void shortReadyIgnored() {
        link(module(19, {12}, false));
        const QByteArray ext2 = image(0x200, 0x1800, {{0x1800, "\x06\x09"}});
        // A Rev. 2 module's ready telegram has 09 06 in front; the plain form is not it.
        const Outcome o = download(testfirmware::HeadedFile(0x1800, ext2), 252);
        QCOMPARE(o.result, 1);
        QCOMPARE(o.lines.at(1), QStringLiteral("Warten auf Start .....Fehler"));
        QCOMPARE(bus->erases(), 0);
        mastersResumed({12});
    }

    // Every failure: result 1, its line, the masters resumed (or named in a
    // message when they cannot be), and no erase for a file that did not
    // pass its checks. `lose`: the adapter is pulled as the procedure shows
    // this progress text; then every wait ends at once, nothing more goes
    // to the bus, the lost link is named and so is the master left paused.
    void failures_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<Config>("config");
        QTest::addColumn<Faults>("faults");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("erases");
        QTest::addColumn<QString>("lose");

        const QByteArray solar = image(0x400, 0x4000, {{0x4006, "\x01"}});
        const QByteArray solarHex = testfirmware::HexFile(0x4000, solar);
        const Config solarBus = controller(11, 5, 0x01, {12});
        Faults none;
        Faults noStart;
        noStart.noStartAnswer = true;
        Faults dropped;
        dropped.dropBlock = 3;
        dropped.dropTimes = -1;
        Faults late;
        late.lateBlock = 2;
        late.lateMs = 4500;
        Faults check;
        check.checkFails = true;
        Faults write;
        write.writeFails = true;

        Faults checkNever = check;
        checkNever.masterNeverResumes = true;
        const QStringList noMessage;
        const QString noLoss;

        QByteArray badFile = solarHex;
        badFile[badFile.indexOf("\r\n") - 1] ^= 1; // the first record's checksum
        QTest::newRow("refused file") << 11 << solarBus << none << badFile << 1
                                      << QStringLiteral("File laden ...........Fehler")
                                      << QStringList{QString::fromUtf8("Fehler im Aufbau des Hex-Files !!!!")} << false << 0
                                      << noLoss;
        QTest::newRow("no start answer") << 11 << solarBus << noStart << solarHex << 2
                                         << QStringLiteral("Warten auf Start .....Fehler") << noMessage << false << 0 << noLoss;
        QTest::newRow("dropped block") << 11 << solarBus << dropped << solarHex << 6
                                       << QStringLiteral("Fehlercode: 000 256_17664") << noMessage << true << 1 << noLoss;
        QTest::newRow("late block") << 11 << solarBus << late << solarHex << 6
                                    << QStringLiteral("Fehlercode: 000 128_17664") << noMessage << true << 1 << noLoss;
        QTest::newRow("check result 0") << 11 << solarBus << check << solarHex << 6
                                        << QString::fromUtf8("Prüfen der Checksumme.Fehler") << noMessage << false << 1 << noLoss;
        QTest::newRow("write result 0") << 11 << solarBus << write << solarHex << 7
                                        << QStringLiteral("Checksumme schreiben..Fehler") << noMessage << false << 1 << noLoss;
        const QByteArray solarWrong = image(0x400, 0x4000, {{0x4006, "\x02"}});
        QTest::newRow("Solar hardware mismatch")
            << 11 << solarBus << none << testfirmware::HexFile(0x4000, solarWrong) << 2 << kStartOk
            << QStringList{QStringLiteral("Die ausgewählte Applikation\npasst nicht zur Hardwareversion des Solarreglers")} << false
            << 0 << noLoss;
        const QByteArray comfort = image(0x200, 0x2000, {{0x2120, "\x10"}});
        QTest::newRow("Comfort rev 2 given a rev 16 file")
            << 12 << controller(12, 5, 0x02) << none << testfirmware::HexFile(0x2000, comfort) << 2 << kStartOk
            << QStringList{QString::fromUtf8("Die ausgewählte Applikation für Hardware Rev2\n passt nicht zur Hardware Rev1 ! Code=16")}
            << false << 0 << noLoss;
        const QByteArray service = image(0x200, 0x4000, {{0x4020, "\x55\x11"}});
        QTest::newRow("interface device file for another device")
            << 10 << controller(10, 5, 0x00) << none << testfirmware::HexFile(0x4000, service) << 2
            << QStringLiteral("zu KelvoService") << noMessage << false << 0 << noLoss;
        const QByteArray ext = image(0x200, 0x2000, {{0x2120, "\x0C"}});
        QTest::newRow("module file for another module")
            << 22 << module(22, {12}) << none << testfirmware::HexFile(0x2000, ext) << 1 << kFileOk
            << QStringList{QString::fromUtf8("Die gewählte Software\npasst nicht zum Gerät")} << false << 0 << noLoss;
        const QByteArray extGood = image(0x200, 0x2000, {{0x2120, "\x0B"}});
        QTest::newRow("module check result 0") << 22 << module(22, {12}) << check << testfirmware::HexFile(0x2000, extGood) << 6
                                               << QString::fromUtf8("Prüfen der Checksumme.Fehler") << noMessage << true << 1
                                               << noLoss;
        QTest::newRow("module without ready telegram") << 22 << module(22, {13}) << noStart << testfirmware::HexFile(0x2000, extGood)
                                                       << 2 << QStringLiteral("Warten auf Start .....Fehler") << noMessage << true
                                                       << 0 << noLoss;
        // A master that never answers its resume stays paused and is named.
        QTest::newRow("master not resumed") << 11 << solarBus << checkNever << solarHex << 6
                                            << QString::fromUtf8("Prüfen der Checksumme.Fehler")
                                            << QStringList{masterLeft("KelvoComfort")} << false << 1 << noLoss;
        QTest::newRow("module's master not resumed")
            << 22 << module(22, {13}) << checkNever << testfirmware::HexFile(0x2000, extGood) << 6
            << QString::fromUtf8("Prüfen der Checksumme.Fehler") << QStringList{masterLeft("KelvoCompact")} << true << 1 << noLoss;
        // The write answered, the start command not yet out: the target may
        // still be in its bootloader, so the step that the start closes fails.
        QTest::newRow("line lost before the start command")
            << 11 << solarBus << none << solarHex << 7 << QStringLiteral("Checksumme schreiben..Fehler")
            << QStringList{linkLost(), masterLeft("KelvoComfort")} << false << 1 << kWriteOk;
        QTest::newRow("module: line lost before the start command")
            << 22 << module(22, {12}) << none << testfirmware::HexFile(0x2000, extGood) << 7
            << QStringLiteral("Checksumme schreiben..Fehler") << QStringList{linkLost(), masterLeft("KelvoComfort")} << true
            << 1 << kWriteOk;
        // Pulled as the erase goes out: its 30 s wait ends at once.
        QTest::newRow("line lost in the erase wait")
            << 11 << solarBus << none << solarHex << 3 << QString(kEraseStep + QStringLiteral("Fehler"))
            << QStringList{linkLost(), masterLeft("KelvoComfort")} << false << 0 << kEraseStep;
    }
    void failures() {
        QFETCH(int, code);
        QFETCH(Config, config);
        QFETCH(Faults, faults);
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        QFETCH(bool, stays);
        QFETCH(int, erases);
        QFETCH(QString, lose);
        link(config, faults);

        // What the procedure shows and sends once the adapter is gone. The
        // link form is given the time to see it go, so that the procedure
        // meets the closed port at its next step, whatever the machine's speed.
        std::optional<uint32_t> lostAt, failedAt;
        bool portClosed = false;
        QList<QByteArray> sentAfterLoss;
        down->onLabel = [&](const QString &shown) {
            if (!lose.isEmpty() && !lostAt && shown == lose) {
                pty->unplug();
                portClosed = waitUntil([&] { return com->LinkDown(); }, 60000);
                lostAt = platform::TickCount();
            } else if (lostAt && !failedAt && shown.endsWith(QStringLiteral("Fehler"))) {
                failedAt = platform::TickCount();
            }
        };
        down->onSend = [&](uint8_t to, const QByteArray &payload) {
            if (lostAt && to != 10)
                sentAfterLoss << char(to) + payload;
        };

        const Outcome o = download(content, code);
        QCOMPARE(o.result, 1);
        QCOMPARE(o.lines.at(line - 1), text);
        QCOMPARE(o.stayedOpen, stays);
        QCOMPARE(env.messages.texts().replaceInStrings(options->Settings.PortName, QStringLiteral("<link>")), messages);
        QCOMPARE(bus->erases(), erases);
        QVERIFY(!bus->applicationStarted());
        if (erases == 0 && line == 1 && !messages.isEmpty() && code != 22) {
            // Refused before the entry: nothing reset, nothing paused.
            QCOMPARE(bus->entries(), 0);
            for (const uint8_t m : config.masters)
                QCOMPARE(bus->pauses(m), 0);
        }
        if (!lose.isEmpty()) {
            QVERIFY(portClosed);
            // The step failed at once (program clock), not at the limit of
            // the wait it was in.
            QVERIFY(failedAt);
            QVERIFY(*failedAt - *lostAt < firmware::DownloadEngine::kEraseLimitMs);
            // At most the bootloader command of the step under way followed
            // the loss: no start command, no resume tries into the closed line.
            QVERIFY(sentAfterLoss.size() <= 1);
            for (const QByteArray &t : sentAfterLoss)
                QCOMPARE(t.toHex(), QByteArray("feab"));
        }
        if (messages.contains(masterLeft("KelvoComfort")) || messages.contains(masterLeft("KelvoCompact"))) {
            for (const uint8_t m : config.masters)
                QVERIFY(bus->paused(m));
        } else {
            mastersResumed(config.masters);
        }
    }

    // A refused file never arms the entry: no pause, no reset, even while
    // the message box is up and version answers come in.
    void refusedFileArmsNothing() {
        link(controller(11, 5, 0x01, {12}));
        const Outcome o = download(testfirmware::HexFile(0x4000, QByteArray(0x10, '\1')).replace(":00000001FF", ":00000001FE"), 11);
        QCOMPARE(o.result, 1);
        QCOMPARE(bus->entries(), 0);
        QCOMPARE(bus->pauses(12), 0);
        QCOMPARE(sentTelegrams(0xFE).size(), 0);
    }

    // "Abbruch" in the start wait: result 1, the dialog closes, the master
    // paused meanwhile is resumed, and its answer to the resume pauses nothing.
    void cancelWhileWaitingForStart() {
        Faults noStart;
        noStart.noStartAnswer = true;
        link(controller(20, 5, 0x0A, {12}), noStart);
        const QByteArray fresh = image(0x200, 0x1000, {});
        const Outcome o = download(testfirmware::HexFile(0x1000, fresh), 20, [&] { return bus->pauses(12) > 0; });
        QCOMPARE(o.result, 1);
        QVERIFY(!o.stayedOpen);
        QCOMPARE(bus->erases(), 0);
        mastersResumed({12});
        QVERIFY(interfaceCommands(23) >= 1);
    }

    // A block answer that does not come is tried again by the eighth-unit
    // targets ("Block Nr. n 1"), and the download completes.
    void eighthUnitRetry() {
        Faults once;
        once.dropBlock = 2;
        once.dropTimes = 1;
        link(controller(36, 5, 0x17, {12}, true), once);
        const QByteArray bytes = image(0x300, 0x1000, {{0x1000 + 64, "\x0B\x09"}});
        const Outcome o = download(testfirmware::HeadedFile(0x1000, bytes), 36);
        QCOMPARE(o.result, 0);
        memoryHolds(0x1000, bytes);
        const QList<uint16_t> offsets = bus->offsets();
        QCOMPARE(offsets.count(uint16_t(16)), 1); // the dropped try is not stored
        mastersResumed({12});
    }

    // A bank answer that comes late does not stand for the next block.
    void lateBankAnswer() {
        Faults lateBank;
        lateBank.bankAnswerMs = 1080;
        link(controller(11, 5, 0x01, {12}), lateBank);
        const QByteArray bytes = image(0x10100 - 0x4000, 0x4000, {{0x4006, "\x01"}});
        const Outcome o = download(testfirmware::HexFile(0x4000, bytes), 11);
        QCOMPARE(o.result, 0);
        QCOMPARE(bus->banks().size(), 1);
        memoryHolds(0x4000, bytes);
        mastersResumed({12});
    }

    // A master that never answers its resume is given up after a bounded
    // number of tries and named; the dialog ends, and the download itself
    // stands.
    void masterNeverResumes() {
        Faults never;
        never.masterNeverResumes = true;
        link(controller(11, 1, 0, {13}), never);
        const QByteArray solar = image(0x100, 0x4000, {{0x4006, QByteArray(1, '\0')}});
        const Outcome o = download(testfirmware::HexFile(0x4000, solar), 11);
        QCOMPARE(o.lines, successLines(0x200));
        QCOMPARE(o.result, 0);
        QCOMPARE(bus->resumes(13), firmware::DownloadEngine::kResumeTries);
        QCOMPARE(bus->pausesAfterResume(13), 0);
        QCOMPARE(env.messages.texts(), QStringList{masterLeft("KelvoCompact")});
    }

    // Over UDP: the interface is prepared with [30] first.
    void comfortOverUdp() {
        link(controller(12, 5, 0x05), Faults(), true);
        const QByteArray bytes = image(0x500, 0x2000, {});
        const Outcome o = download(testfirmware::HexFile(0x2000, bytes), 12);
        QCOMPARE(o.result, 0);
        memoryHolds(0x2000, bytes);
        QCOMPARE(interfaceCommands(30), 1);
        const QList<QByteArray> commands = sentTelegrams(10);
        QCOMPARE(commands.first(), QByteArray(1, char(30)));
    }
};

QTEST_MAIN(TestE2eDownload)
#include "test_e2e_download.moc"
