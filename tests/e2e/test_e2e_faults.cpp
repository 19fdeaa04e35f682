// "Alles Auslesen" and "Alles Setzen" of the Comfort page against a
// simulated Kelvo Comfort II, of the Compact page against a simulated
// Kelvo Compact 19900, of the fresh-water page against a simulated
// Kelvo Frescado and of the Solar II page against a simulated Kelvo
// Solar II, and the Comfort page's own jobs (the clock, the
// expansion stage at its show, the serial number), on a pseudo-terminal
// paced at 9600 baud, with one fault at a time: what the installer is told
// (each failure once, no more), whether the data count as valid or the job
// as done, that nothing lands where the fault struck, and that the next run
// without the fault works.
#include "e2e.h"
#include "comfortrig.h"
#include "freshrig.h"
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "mainwindow/sharedstate.h"
#include "platform/serialports.h"
#include <QSerialPort>
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "solar2rig.h"
#include "support/plausiblecomfort.h"
#include "support/plausiblecompact.h"
#include "support/plausiblesolar2.h"
#include "support/testenv.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Model = sim::ControllerModel;
using Fault = Model::Fault;

const QString kNoData = QStringLiteral("Keine Parameter empfangen");
const QString kNotWritten = QStringLiteral("Übetragung nicht erfolgreich");

// Where the faults strike: core blocks stop a run, gated ones do not.
struct Blocks {
    uint8_t device;
    uint8_t readFunction;
    int memorySize;
    int coreRead, coreWrite, gated;
    int nextGated; // the block after `gated` in both orders
    int firstWrite;
    // Requests without a position: the read asks for the whole memory, the
    // write carries this many bytes from its start.
    int wholeWrite = 0;
};
constexpr Blocks kComfort{12, 3, sim::ComfortModel::kMemorySize, 782, 1015, 1340, 1452, 2};
// The circulation block, the only gated one, is the last block both ways.
constexpr Blocks kCompact{13, 3, sim::CompactModel::kMemorySize, 501, 501, 531, -1, 384};
// Every block of the station ends a run that fails at it.
constexpr Blocks kFresh{20, 2, sim::FreshWaterModel::kMemorySize, 0, 0, 84, 196, 0};
// One block each way.
constexpr Blocks kSolar2{36, 2, sim::Solar2Model::kMemorySize, 0, 0, 0, -1, 0, sim::Solar2Model::kWrittenBytes};

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

// The write request of the block at `position`, as the interface device gets it.
sim::Match writeOf(const Blocks &b, int position) {
    const QByteArray head = bytes({0x1D, b.device, 0x11}) + "SET";
    return {10, b.wholeWrite ? head : head + bytes({position >> 8, position & 0xFF})};
}

sim::Reply ackTelegram(uint8_t device) { return sim::Reply::telegram(10, bytes({0x1D, device, 0x11})); }

QByteArray versionAnswer(uint8_t device) {
    return sim::encode(253, QByteArray("\xAA", 1) + QByteArray(1, char(device)) + QByteArray("\x02\x03\x72", 3));
}

} // namespace

class TestE2eFaults : public QObject {
    Q_OBJECT
    TestEnv env;
    platform::FakeSerialPortEnumerator ports;
    ComfortOnPty comfort;
    CompactOnPty compact;
    OnPty<FreshRig, sim::FreshWaterModel> fresh;
    OnPty<Solar2Rig, sim::Solar2Model> solar2;
    bool isCompact = false;
    bool isFresh = false;
    bool isSolar2 = false;
    Blocks blocks = kComfort;

    std::unique_ptr<sim::PtyDevice> &dev() {
        return isSolar2 ? solar2.dev : isFresh ? fresh.dev : isCompact ? compact.dev : comfort.dev;
    }
    sim::ControllerModel &model() {
        if (isSolar2)
            return *solar2.model;
        if (isFresh)
            return *fresh.model;
        return isCompact ? static_cast<sim::ControllerModel &>(*compact.model) : *comfort.model;
    }
    LinkForms &link() {
        if (isSolar2)
            return *solar2.rig;
        if (isFresh)
            return *fresh.rig;
        return isCompact ? static_cast<LinkForms &>(*compact.rig) : *comfort.rig;
    }
    bool &valid() {
        if (isSolar2)
            return solar2.rig->state.Solar2DataValid;
        return isFresh ? fresh.rig->state.FwrDataValid : isCompact ? compact.rig->valid : comfort.rig->valid;
    }

    // A new line, listed as the adapter's port.
    void plugIn() {
        isSolar2 ? solar2.plugIn() : isFresh ? fresh.plugIn() : isCompact ? compact.plugIn() : comfort.plugIn();
        platform::SerialPortEntry e;
        e.systemLocation = dev()->slavePath();
        e.portName = QFileInfo(e.systemLocation).fileName();
        ports.list = {e};
    }

    // The page on the link to a Comfort II 2.1.13 or a Compact 1.99.0
    // serving installation A.
    void attach() {
        blocks = isSolar2 ? kSolar2 : isFresh ? kFresh : isCompact ? kCompact : kComfort;
        if (isSolar2) {
            solar2.model = std::make_shared<sim::Solar2Model>();
        } else if (isFresh) {
            fresh.model = std::make_shared<sim::FreshWaterModel>();
            fresh.model->setVersion(1, 1, 5, 0);
        } else if (isCompact) {
            compact.model = std::make_shared<sim::CompactModel>();
            compact.model->setBits(plausible::CompactBits());
            compact.model->setVersion(1, 1, 99, 0);
        } else {
            comfort.model = std::make_shared<sim::ComfortModel>();
            comfort.model->setBits(plausible::ComfortBits());
            comfort.model->setVersion(2, 2, 1, 13);
        }
        model().setMemory(installation(12));
        plugIn();
        if (isSolar2)
            solar2.rig = std::make_unique<Solar2Rig>(dev()->slavePath());
        else if (isFresh)
            fresh.rig = std::make_unique<FreshRig>(dev()->slavePath());
        else if (isCompact)
            compact.rig = std::make_unique<CompactRig>(dev()->slavePath());
        else
            comfort.rig = std::make_unique<ComfortRig>(dev()->slavePath());
    }

    QByteArray installation(uint8_t seed) const {
        if (isSolar2)
            return plausible::Solar2Image(seed);
        if (isFresh)
            return sim::FreshWaterModel::plausibleMemory(seed);
        if (isCompact)
            return plausible::CompactImage(seed);
        QByteArray m(sim::ComfortModel::kMemorySize, '\0');
        for (int i = 0; i < m.size(); ++i)
            m[i] = char(Model::patternByte(i, seed));
        return plausible::ComfortImage(m);
    }
    QByteArray imageBytes() const {
        if (isSolar2)
            return solar2.rig->image();
        if (isFresh)
            return fresh.rig->image();
        const uint8_t *image = isCompact ? compact.rig->image->data() : comfort.rig->image->data();
        return QByteArray(reinterpret_cast<const char *>(image), blocks.memorySize);
    }
    // The block requests that reached the interface device, "1340+112",
    // whether or not they were passed on to the controller.
    QStringList blockRequests() {
        QStringList out;
        for (const sim::Received &t : dev()->received()) {
            const QByteArray p = t.payload();
            const int head = blocks.wholeWrite ? 3 : 6;
            const bool read = p.size() >= head && p.startsWith(bytes({0x1C, blocks.device, blocks.readFunction}));
            const bool write = p.size() >= head + 3 && p.startsWith(bytes({0x1D, blocks.device, 0x11}));
            if (t.code() != 10 || !(read || write))
                continue;
            if (blocks.wholeWrite) {
                out << QStringLiteral("0+%1").arg(read ? blocks.memorySize : blocks.wholeWrite);
                continue;
            }
            const int at = read ? 3 : 6;
            out << QStringLiteral("%1+%2").arg(uint8_t(p[at]) << 8 | uint8_t(p[at + 1])).arg(uint8_t(p[at + 2]));
        }
        return out;
    }
    void run(bool write) {
        if (isSolar2)
            write ? solar2.rig->page->BitBtn11Click() : solar2.rig->page->BitBtn9Click();
        else if (isFresh)
            write ? fresh.rig->page->Btn_FWRSetAllClick() : fresh.rig->page->Btn_FWRGetAllClick();
        else if (isCompact)
            write ? compact.rig->page->Btn_CP_SetAllClick() : compact.rig->page->Btn_CompactGetAllClick();
        else
            write ? comfort.rig->page->Btn_ComfortSetAllClick() : comfort.rig->page->Btn_ComfortGetAllClick();
    }
    // Pulls the adapter once the block at `position` has been asked for.
    void unplugAt(int position, bool leavesList, QTimer &poll) {
        const QString asked = QStringLiteral("%1+").arg(position);
        onceWhen(poll, [this, asked] { return !blockRequests().filter(asked).isEmpty(); }, [this, leavesList] {
            dev()->unplug();
            if (leavesList)
                ports.list.clear();
        });
    }

    // A row of the one table, against the Comfort or the Compact.
    enum Family { Comfort, Compact, Fresh, Solar2 };
    static QTestData &comfortRow(const QString &name) { return QTest::newRow(qPrintable(name)) << int(Comfort); }
    static QTestData &compactRow(const QString &name) {
        return QTest::newRow(qPrintable(QStringLiteral("Compact ") + name)) << int(Compact);
    }
    static QTestData &freshRow(const QString &name) {
        return QTest::newRow(qPrintable(QStringLiteral("Frescado ") + name)) << int(Fresh);
    }
    static QTestData &solar2Row(const QString &name) {
        return QTest::newRow(qPrintable(QStringLiteral("Solar II ") + name)) << int(Solar2);
    }

private slots:
    void cleanup() {
        comfort.detach();
        compact.detach();
        fresh.detach();
        solar2.detach();
    }

    // Each row: a read all or write all with one fault at one block.
    // Before it a clean read all filled the page with installation A, and
    // the controller then took on installation B. `kept`: the block at
    // `position` keeps what it held before the run (the page's image for a
    // read, the controller's memory for a write). `stops`: the run ends at
    // that block.
    static void faultColumns() {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("validBefore");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("stops");
    }
    // Read and write faults are two functions, so that ctest runs them side
    // by side.
    void readFaults_data() {
        faultColumns();
        const QStringList once{kNoData};
        // read, answer faults at a gated block: skipped with one message
        for (const char *f : {"dropped", "late", "wrong position", "wrong count", "short data", "other device",
                              "bad checksum"})
            comfortRow(QStringLiteral("read %1 gated").arg(f)) << false << QString(f) << kComfort.gated << false << once << true << false;
        comfortRow("read duplicated gated") << false << "duplicated" << kComfort.gated << false << QStringList() << false
                                               << false;
        // read, core block: the run ends, the image and the flag are as before
        comfortRow("read dropped core, valid") << false << "dropped" << kComfort.coreRead << true << once << true << true;
        comfortRow("read bad checksum core") << false << "bad checksum" << kComfort.coreRead << false << once << true
                                                << true;
        comfortRow("read second controller") << false << "second controller" << kComfort.gated << false << QStringList()
                                                << false << false;
        comfortRow("read unplugged, leaves list")
            << false << "unplugged, leaves list" << kComfort.gated << true << once << true << true;
        comfortRow("read unplugged, stays in list")
            << false << "unplugged, stays in list" << kComfort.gated << false << once << true << true;
        // The Compact: its circulation block is gated, its service block core.
        for (const char *f : {"dropped", "late", "wrong position", "wrong count", "short data", "other device",
                              "bad checksum"})
            compactRow(QStringLiteral("read %1 circulation").arg(f))
                << false << QString(f) << kCompact.gated << false << once << true << false;
        compactRow("read duplicated circulation") << false << "duplicated" << kCompact.gated << false
                                                  << QStringList() << false << false;
        compactRow("read dropped core, valid") << false << "dropped" << kCompact.coreRead << true << once << true
                                               << true;
        compactRow("read short data core") << false << "short data" << kCompact.coreRead << false << once << true
                                           << true;
        compactRow("read second controller") << false << "second controller" << kCompact.gated << false
                                             << QStringList() << false << false;
        compactRow("read unplugged, leaves list")
            << false << "unplugged, leaves list" << kCompact.gated << true << once << true << true;
        // The station: every block ends the run; its answers carry no position.
        freshRow("read dropped, valid") << false << "dropped" << 0 << true << once << true << true;
        freshRow("read late") << false << "late" << 84 << false << once << true << true;
        freshRow("read wrong count") << false << "wrong count" << 196 << false << once << true << true;
        freshRow("read short data") << false << "short data" << 84 << false << once << true << true;
        freshRow("read other device") << false << "other device" << 0 << false << once << true << true;
        freshRow("read bad checksum") << false << "bad checksum" << 196 << false << once << true << true;
        freshRow("read duplicated") << false << "duplicated" << 84 << false << QStringList() << false << false;
        freshRow("read long data") << false << "long data" << 84 << false << QStringList() << false << false;
        freshRow("read unplugged, leaves list")
            << false << "unplugged, leaves list" << 84 << false << once << true << true;
        // The Solar II: one block, read whole; a second Solar II answers too.
        for (const char *f : {"dropped", "late", "short data", "other device", "bad checksum", "code 250"})
            solar2Row(QStringLiteral("read %1").arg(f)) << false << QString(f) << 0 << false << once << true << true;
        solar2Row("read duplicated") << false << "duplicated" << 0 << false << QStringList() << false << false;
        solar2Row("read line lost") << false << "unplugged, stays in list" << 0 << false << once << true << true;
        solar2Row("read second controller") << false << "second controller" << 0 << false << QStringList() << false
                                            << false;
    }
    void readFaults() { faultMatrix(); }
    void writeFaults_data() {
        faultColumns();
        const QStringList unwritten{kNotWritten};
        // write, lost writes and acknowledgement faults
        comfortRow("write dropped gated") << true << "dropped" << kComfort.gated << true << unwritten << true << false;
        comfortRow("write dropped core") << true << "dropped" << kComfort.coreWrite << true << unwritten << true << true;
        comfortRow("write ack duplicated, next lost")
            << true << "duplicated ack, next lost" << kComfort.gated << true << unwritten << false << false;
        comfortRow("write ack late, next lost")
            << true << "late ack, next lost" << kComfort.gated << true << QStringList{kNotWritten, kNotWritten} << false
            << false;
        comfortRow("write stray ack, first lost")
            << true << "stray ack, first lost" << kComfort.firstWrite << true << unwritten << true << true;
        comfortRow("write ack bad checksum") << true << "bad checksum" << kComfort.gated << true << unwritten << false
                                                << false;
        comfortRow("write ack from other device") << true << "other device" << kComfort.gated << true << QStringList()
                                                     << false << false;
        comfortRow("write second controller") << true << "second controller" << kComfort.gated << true << QStringList()
                                                 << false << false;
        // (the controller has the block written when the adapter goes)
        comfortRow("write unplugged, leaves list")
            << true << "unplugged, leaves list" << kComfort.gated << true << unwritten << false << true;
        comfortRow("write unplugged, stays in list")
            << true << "unplugged, stays in list" << kComfort.gated << true << unwritten << false << true;
        // The Compact: an acknowledgement carries no position; one cut
        // short or naming another device still is the interface's "written".
        compactRow("write dropped circulation")
            << true << "dropped" << kCompact.gated << true << unwritten << true << false;
        compactRow("write dropped core") << true << "dropped" << kCompact.coreWrite << true << unwritten << true
                                         << true;
        compactRow("write ack late, circulation")
            << true << "late" << kCompact.gated << true << unwritten << false << false;
        compactRow("write ack duplicated, circulation")
            << true << "duplicated" << kCompact.gated << true << QStringList() << false << false;
        compactRow("write ack short, circulation")
            << true << "short data" << kCompact.gated << true << QStringList() << false << false;
        compactRow("write ack from other device, circulation")
            << true << "other device" << kCompact.gated << true << QStringList() << false << false;
        compactRow("write ack late, core") << true << "late" << kCompact.coreWrite << true << unwritten << false
                                           << true;
        compactRow("write second controller") << true << "second controller" << kCompact.gated << true
                                              << QStringList() << false << false;
        compactRow("write unplugged, leaves list")
            << true << "unplugged, leaves list" << kCompact.gated << true << unwritten << false << true;
        freshRow("write dropped") << true << "dropped" << 0 << true << unwritten << true << true;
        freshRow("write dropped program") << true << "dropped" << 84 << true << unwritten << true << true;
        freshRow("write ack late") << true << "late" << 0 << true << unwritten << false << true;
        freshRow("write ack duplicated") << true << "duplicated" << 84 << true << QStringList() << false << false;
        freshRow("write ack bad checksum") << true << "bad checksum" << 84 << true << unwritten << false << true;
        freshRow("write ack from other device")
            << true << "other device" << 84 << true << QStringList() << false << false;
        freshRow("write unplugged, leaves list")
            << true << "unplugged, leaves list" << 84 << true << unwritten << false << true;
        // The Solar II: an acknowledgement cut short or naming another
        // device still is the interface's "written".
        solar2Row("write dropped") << true << "dropped" << 0 << true << unwritten << true << true;
        solar2Row("write ack dropped") << true << "ack dropped" << 0 << true << unwritten << false << true;
        solar2Row("write ack late") << true << "late" << 0 << true << unwritten << false << true;
        solar2Row("write ack bad checksum") << true << "bad checksum" << 0 << true << unwritten << false << true;
        for (const char *f : {"duplicated", "short data", "other device"})
            solar2Row(QStringLiteral("write ack %1").arg(f)) << true << QString(f) << 0 << true << QStringList() << false
                                                            << false;
        solar2Row("write line lost") << true << "unplugged, stays in list" << 0 << true << unwritten << false << true;
        solar2Row("write second controller") << true << "second controller" << 0 << true << QStringList() << false
                                             << false;
    }
    void writeFaults() { faultMatrix(); }

    // Each row: one of the page's jobs (3 clock, 7 expansion stage at the
    // show, 8 serial number) with one fault → the messages and whether the
    // job counts as done; after a failed job 7 the installer sees no option.
    void jobFaults_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("done");
        const QStringList unwritten{kNotWritten};
        const QStringList noData{kNoData};
        for (int job : {3, 8}) {
            const QByteArray name = job == 3 ? "clock" : "serial";
            QTest::addRow("%s dropped", name.data()) << job << "dropped" << unwritten << false;
            QTest::addRow("%s ack late", name.data()) << job << "late" << unwritten << false;
            QTest::addRow("%s ack duplicated", name.data()) << job << "duplicated" << QStringList() << true;
            QTest::addRow("%s ack bad checksum", name.data()) << job << "bad checksum" << unwritten << false;
            QTest::addRow("%s line lost", name.data()) << job << "unplugged" << unwritten << false;
        }
        QTest::newRow("expansion dropped") << 7 << "dropped" << noData << false;
        QTest::newRow("expansion late") << 7 << "late" << noData << false;
        QTest::newRow("expansion duplicated") << 7 << "duplicated" << QStringList() << true;
        QTest::newRow("expansion from the other device") << 7 << "other device" << noData << false;
        QTest::newRow("expansion answer short") << 7 << "short data" << noData << false;
        QTest::newRow("expansion bad checksum") << 7 << "bad checksum" << noData << false;
        QTest::newRow("expansion line lost") << 7 << "unplugged" << noData << false;
    }
    void jobFaults() {
        QFETCH(int, job);
        QFETCH(QString, fault);
        QFETCH(QStringList, messages);
        QFETCH(bool, done);
        isCompact = false;
        attach();
        comfort.model->setExpansion(0xFFFFFF, 32);
        comfort.rig->state.Role = AccessRole::Installer;
        comfort.rig->page->setState(comfort.rig->state);
        const uint8_t function = job == 3 ? Model::Clock : job == 7 ? Model::Expansion : Model::Serial;
        const QByteArray request = QByteArray(1, char(job == 7 ? Model::kRead : Model::kWrite)) + char(12) +
                                   char(function);
        env.messages.clear();
        dev()->clearRecord();

        Model::FaultPlan plan;
        plan.functions = {function};
        const std::map<QString, Fault> modelFaults = {
            {"dropped", Fault::NoAnswer},  {"late", Fault::Late},
            {"duplicated", Fault::Duplicate}, {"other device", Fault::OtherDevice},
            {"short data", Fault::ShortData}, {"bad checksum", Fault::BadChecksum},
        };
        QTimer poll;
        if (modelFaults.count(fault)) {
            plan.fault = modelFaults.at(fault);
            comfort.model->setFault(plan);
        } else {
            // The adapter goes once the request is on its way.
            onceWhen(
                poll,
                [&] {
                    for (const sim::Received &t : dev()->received())
                        if (t.code() == 10 && t.payload().startsWith(request))
                            return true;
                    return false;
                },
                [&] {
                    dev()->unplug();
                    ports.list.clear();
                });
        }

        bool ok = false;
        if (job == 7) {
            comfort.rig->tab->show(); // job 6, then job 7
            ok = comfort.rig->transfer->ExpansionFlags() != 0;
            const QStringList options = {"Btn_HK3", "Btn_Schwimmbad", "Btn_Pellet", "Btn_Holzkessel", "Btn_Si_Kas",
                                         "Btn_KelvoKlima"};
            for (const QString &name : options)
                QCOMPARE(comfort.rig->tab->findChild<QPushButton *>(name)->isVisible(), done);
        } else if (job == 3) {
            ok = comfort.rig->transfer->SetClock(8825, 720);
        } else {
            ok = comfort.rig->transfer->SetSerial(300, 2, 1234567);
        }
        poll.stop();
        if (dev())
            dev()->waitUntilSent(5000);
        platform::WaitFor(2500); // late answers come and go
        QCOMPARE(env.messages.texts().join(" | "), messages.join(" | "));
        QCOMPARE(ok, done);
        comfort.rig->tab->hide();
    }

private:
    void faultMatrix() {
        QFETCH(int, family);
        QFETCH(bool, write);
        QFETCH(QString, fault);
        QFETCH(int, position);
        QFETCH(bool, validBefore);
        QFETCH(QStringList, messages);
        QFETCH(bool, kept);
        QFETCH(bool, stops);

        isCompact = family == Compact;
        isFresh = family == Fresh;
        isSolar2 = family == Solar2;
        const bool compact = isCompact;
        attach();
        run(false);
        QVERIFY(valid());
        const QByteArray a = model().memory();
        const QByteArray b = installation(99);
        model().setMemory(b);
        dev()->clearRecord();
        env.messages.clear();
        valid() = validBefore;
        const QByteArray imageBefore = imageBytes();

        Model::FaultPlan plan;
        if (!blocks.wholeWrite)
            plan.position = uint16_t(position);
        plan.functions = {write ? uint8_t(Model::WriteBlock) : blocks.readFunction};
        const std::map<QString, Fault> modelFaults = {
            {"late", Fault::Late},           {"wrong position", Fault::WrongPosition},
            {"wrong count", Fault::WrongCount}, {"short data", Fault::ShortData},
            {"other device", Fault::OtherDevice}, {"bad checksum", Fault::BadChecksum},
            {"duplicated", Fault::Duplicate},    {"long data", Fault::LongData},
            {"ack dropped", Fault::NoAnswer},
        };
        QTimer poll;
        if (modelFaults.count(fault)) {
            plan.fault = modelFaults.at(fault);
            model().setFault(plan);
        } else if (fault == "dropped") {
            if (write) {
                dev()->drop(writeOf(blocks, position)); // never reaches the controller
            } else {
                plan.fault = Fault::NoAnswer;
                model().setFault(plan);
            }
        } else if (fault == "duplicated ack, next lost") {
            // The copy comes while the next write is on its way.
            plan.fault = Fault::Duplicate;
            plan.duplicateGapMs = 125;
            model().setFault(plan);
            dev()->drop(writeOf(blocks, blocks.nextGated));
        } else if (fault == "late ack, next lost") {
            plan.fault = Fault::Late;
            plan.lateMs = 21000;
            model().setFault(plan);
            dev()->drop(writeOf(blocks, blocks.nextGated));
        } else if (fault == "stray ack, first lost") {
            // An acknowledgement with no write outstanding, just before the first write.
            dev()->answer(sim::Match::command(23),
                        {sim::Reply::telegram(10, QByteArray(1, char(23))), ackTelegram(blocks.device).after(30)});
            dev()->drop(writeOf(blocks, blocks.firstWrite));
        } else if (fault == "code 250") {
            model().setAnswerCode(250);
        } else if (fault == "second controller" && isSolar2) {
            // Both answer every request.
            auto other = std::make_shared<sim::Solar2Model>();
            other->fillPattern(99);
            dev()->setPersonality(
                std::make_shared<sim::ControllerBus>(QList<std::shared_ptr<Model>>{solar2.model, other}));
        } else if (fault == "second controller") {
            // The other controller answers the polling right after this one.
            model().polledVersions = {QByteArray(), versionAnswer(compact ? 12 : 13)};
        } else if (fault.startsWith("unplugged")) {
            unplugAt(position, fault.endsWith("leaves list"), poll);
        } else {
            QFAIL("unknown fault");
        }

        run(write);
        poll.stop();
        if (dev())
            dev()->waitUntilSent(5000);
        // Late answers come and go, a late one to a run that gave up on it too.
        platform::WaitFor(fault == "late" ? plan.lateMs + 2500 : 2500);
        QCOMPARE(env.messages.texts().join(" | "), messages.join(" | "));
        QCOMPARE(valid(), write || stops ? validBefore : true);
        const QString at = QStringLiteral("%1+").arg(position);
        const QStringList asked = blockRequests();
        QVERIFY(!asked.filter(at).isEmpty());
        if (stops)
            QVERIFY2(asked.last().startsWith(at), qPrintable(asked.join(' ')));
        const int from = position;
        const int count = asked.filter(at).first().section('+', 1).toInt();
        if (write) {
            QCOMPARE(model().memory().mid(from, count), (kept ? b : a).mid(from, count));
            // The message is the lost write's: it never reached the controller.
            if (fault.endsWith("next lost")) {
                const QStringList next = asked.filter(QStringLiteral("%1+").arg(blocks.nextGated));
                QVERIFY(!next.isEmpty());
                const int nextCount = next.first().section('+', 1).toInt();
                QCOMPARE(model().memory().mid(blocks.nextGated, nextCount), b.mid(blocks.nextGated, nextCount));
            }
        } else {
            QCOMPARE(imageBytes().mid(from, count), (kept ? imageBefore : b).mid(from, count));
            // The station's page keeps the blocks read before the one that failed.
            if (stops && !isFresh)
                QCOMPARE(imageBytes(), imageBefore);
            if (stops && isFresh && from > 0)
                QCOMPARE(imageBytes().left(73), b.left(73));
        }

        // The same run without the fault.
        model().setFault({});
        model().polledVersions.clear();
        model().setAnswerCode(253);
        if (isSolar2)
            dev()->setPersonality(solar2.model);
        dev()->clearScript();
        if (fault.startsWith("unplugged")) {
            // The program has given the lost port up, and opens the one
            // plugged in by itself, as an installer replugging expects.
            QVERIFY(!link().com->Port->isOpen());
            plugIn();
            link().options->Settings.PortName = dev()->slavePath();
            QVERIFY(waitUntil([&] { return link().com->Port->isOpen(); }, 3000));
        }
        const QStringList faultedRun = asked;
        dev()->clearRecord();
        env.messages.clear();
        valid() = true;
        run(write);
        QCOMPARE(env.messages.texts().join(" | "), QString());
        QVERIFY(valid());
        if (!stops)
            QCOMPARE(faultedRun, blockRequests());
        settled(*dev());
        if (write)
            QCOMPARE(model().memory().mid(from, count), a.mid(from, count));
        else
            QCOMPARE(imageBytes().mid(from, count), b.mid(from, count));
    }
};

QTEST_MAIN(TestE2eFaults)
#include "test_e2e_faults.moc"
