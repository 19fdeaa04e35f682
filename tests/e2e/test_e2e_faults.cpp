// "Alles Auslesen" and "Alles Setzen" of the Comfort page, and its own jobs
// (the clock, the expansion stage at its show, the serial number), against
// a simulated Kelvo Comfort II on a pseudo-terminal paced at 9600 baud, with
// one fault at a time: what the installer is told (each failure once, no
// more), whether the data count as valid or the job as done, that nothing
// lands where the fault struck, and that the next run without the fault
// works.
#include "e2e.h"
#include "comfortrig.h"
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "mainwindow/sharedstate.h"
#include "platform/serialports.h"
#include <QSerialPort>
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/plausiblecomfort.h"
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

// Core blocks stop a run, gated ones do not.
constexpr int kCoreRead = 782;
constexpr int kCoreWrite = 1015;
constexpr int kGated = 1340;
constexpr int kNextGated = 1452; // the block after kGated in both orders
constexpr int kFirstWrite = 2;

// The write request of the block at `position`, as the interface device gets it.
sim::Match writeOf(int position) {
    return {10, QByteArray("\x1D\x0C\x11SET", 6) + QByteArray(1, char(position >> 8)) + QByteArray(1, char(position))};
}

sim::Reply ackTelegram() { return sim::Reply::telegram(10, QByteArray("\x1D\x0C\x11", 3)); }

QByteArray versionAnswer(uint8_t device) {
    return sim::encode(253, QByteArray("\xAA", 1) + QByteArray(1, char(device)) + QByteArray("\x02\x03\x72", 3));
}

} // namespace

class TestE2eFaults : public QObject, private ComfortOnPty {
    Q_OBJECT
    TestEnv env;
    platform::FakeSerialPortEnumerator ports;

    // A new line, listed as the adapter's port.
    void plugIn() {
        ComfortOnPty::plugIn();
        platform::SerialPortEntry e;
        e.systemLocation = dev->slavePath();
        e.portName = QFileInfo(e.systemLocation).fileName();
        ports.list = {e};
    }

    // The page on the link to a Comfort II 2.1.13 serving installation A.
    void attach() {
        model = std::make_shared<sim::ComfortModel>();
        model->setMemory(plausible::ComfortImage(patterned(12)));
        model->setBits(plausible::ComfortBits());
        model->setVersion(2, 2, 1, 13);
        plugIn();
        rig = std::make_unique<ComfortRig>(dev->slavePath());
    }
    ControllerVersions &versions() { return rig->versions(); }

    static QByteArray patterned(uint8_t seed) {
        QByteArray m(sim::ComfortModel::kMemorySize, '\0');
        for (int i = 0; i < m.size(); ++i)
            m[i] = char(Model::patternByte(i, seed));
        return m;
    }
    QByteArray imageBytes() const {
        return QByteArray(reinterpret_cast<const char *>(rig->image->data()), sim::ComfortModel::kMemorySize);
    }
    // The block requests that reached the interface device, "1340+112",
    // whether or not they were passed on to the controller.
    QStringList blockRequests() const {
        QStringList out;
        for (const sim::Received &t : dev->received()) {
            const QByteArray p = t.payload();
            const bool read = p.size() >= 6 && p.startsWith(QByteArray("\x1C\x0C\x03", 3));
            const bool write = p.size() >= 9 && p.startsWith(QByteArray("\x1D\x0C\x11", 3));
            if (t.code() != 10 || !(read || write))
                continue;
            const int at = read ? 3 : 6;
            out << QStringLiteral("%1+%2").arg(uint8_t(p[at]) << 8 | uint8_t(p[at + 1])).arg(uint8_t(p[at + 2]));
        }
        return out;
    }
    void run(bool write) {
        write ? rig->page->Btn_ComfortSetAllClick() : rig->page->Btn_ComfortGetAllClick();
    }
    // Pulls the adapter once the block at `position` has been asked for.
    void unplugAt(int position, bool leavesList, QTimer &poll) {
        const QString asked = QStringLiteral("%1+").arg(position);
        onceWhen(poll, [this, asked] { return !blockRequests().filter(asked).isEmpty(); }, [this, leavesList] {
            dev->unplug();
            if (leavesList)
                ports.list.clear();
        });
    }

private slots:
    void cleanup() { detach(); }

    // Each row: a read all or write all with one fault at one block.
    // Before it a clean read all filled the page with installation A, and
    // the controller then took on installation B. `kept`: the block at
    // `position` keeps what it held before the run (the page's image for a
    // read, the controller's memory for a write). `stops`: the run ends at
    // that block.
    static void faultColumns() {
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
            QTest::addRow("read %s gated", f) << false << QString(f) << kGated << false << once << true << false;
        QTest::newRow("read duplicated gated") << false << "duplicated" << kGated << false << QStringList() << false
                                               << false;
        // read, core block: the run ends, the image and the flag are as before
        QTest::newRow("read dropped core, valid") << false << "dropped" << kCoreRead << true << once << true << true;
        QTest::newRow("read bad checksum core") << false << "bad checksum" << kCoreRead << false << once << true
                                                << true;
        QTest::newRow("read second controller") << false << "second controller" << kGated << false << QStringList()
                                                << false << false;
        QTest::newRow("read unplugged, leaves list")
            << false << "unplugged, leaves list" << kGated << true << once << true << true;
        QTest::newRow("read unplugged, stays in list")
            << false << "unplugged, stays in list" << kGated << false << once << true << true;
    }
    void readFaults() { faultMatrix(); }
    void writeFaults_data() {
        faultColumns();
        const QStringList unwritten{kNotWritten};
        // write, lost writes and acknowledgement faults
        QTest::newRow("write dropped gated") << true << "dropped" << kGated << true << unwritten << true << false;
        QTest::newRow("write dropped core") << true << "dropped" << kCoreWrite << true << unwritten << true << true;
        QTest::newRow("write ack duplicated, next lost")
            << true << "duplicated ack, next lost" << kGated << true << unwritten << false << false;
        QTest::newRow("write ack late, next lost")
            << true << "late ack, next lost" << kGated << true << QStringList{kNotWritten, kNotWritten} << false
            << false;
        QTest::newRow("write stray ack, first lost")
            << true << "stray ack, first lost" << kFirstWrite << true << unwritten << true << true;
        QTest::newRow("write ack bad checksum") << true << "bad checksum" << kGated << true << unwritten << false
                                                << false;
        QTest::newRow("write ack from other device") << true << "other device" << kGated << true << QStringList()
                                                     << false << false;
        QTest::newRow("write second controller") << true << "second controller" << kGated << true << QStringList()
                                                 << false << false;
        // (the controller has the block written when the adapter goes)
        QTest::newRow("write unplugged, leaves list")
            << true << "unplugged, leaves list" << kGated << true << unwritten << false << true;
        QTest::newRow("write unplugged, stays in list")
            << true << "unplugged, stays in list" << kGated << true << unwritten << false << true;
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
        attach();
        model->setExpansion(0xFFFFFF, 32);
        rig->state.Role = AccessRole::Installer;
        rig->page->setState(rig->state);
        const uint8_t function = job == 3 ? Model::Clock : job == 7 ? Model::Expansion : Model::Serial;
        const QByteArray request = QByteArray(1, char(job == 7 ? Model::kRead : Model::kWrite)) + char(12) +
                                   char(function);
        env.messages.clear();
        dev->clearRecord();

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
            model->setFault(plan);
        } else {
            // The adapter goes once the request is on its way.
            onceWhen(
                poll,
                [&] {
                    for (const sim::Received &t : dev->received())
                        if (t.code() == 10 && t.payload().startsWith(request))
                            return true;
                    return false;
                },
                [&] {
                    dev->unplug();
                    ports.list.clear();
                });
        }

        bool ok = false;
        if (job == 7) {
            rig->tab->show(); // job 6, then job 7
            ok = rig->transfer->ExpansionFlags() != 0;
            const QStringList options = {"Btn_HK3", "Btn_Schwimmbad", "Btn_Pellet", "Btn_Holzkessel", "Btn_Si_Kas",
                                         "Btn_KelvoKlima"};
            for (const QString &name : options)
                QCOMPARE(rig->tab->findChild<QPushButton *>(name)->isVisible(), done);
        } else if (job == 3) {
            ok = rig->transfer->SetClock(8825, 720);
        } else {
            ok = rig->transfer->SetSerial(300, 2, 1234567);
        }
        poll.stop();
        if (dev)
            dev->waitUntilSent(5000);
        platform::WaitFor(2500); // late answers come and go
        QCOMPARE(env.messages.texts().join(" | "), messages.join(" | "));
        QCOMPARE(ok, done);
        rig->tab->hide();
    }

private:
    void faultMatrix() {
        QFETCH(bool, write);
        QFETCH(QString, fault);
        QFETCH(int, position);
        QFETCH(bool, validBefore);
        QFETCH(QStringList, messages);
        QFETCH(bool, kept);
        QFETCH(bool, stops);

        attach();
        rig->page->Btn_ComfortGetAllClick();
        QVERIFY(rig->valid);
        const QByteArray a = model->memory();
        const QByteArray b = plausible::ComfortImage(patterned(99));
        model->setMemory(b);
        dev->clearRecord();
        env.messages.clear();
        rig->valid = validBefore;
        const QByteArray imageBefore = imageBytes();

        Model::FaultPlan plan;
        plan.position = uint16_t(position);
        plan.functions = {write ? uint8_t(Model::WriteBlock) : uint8_t(Model::Block)};
        const std::map<QString, Fault> modelFaults = {
            {"late", Fault::Late},           {"wrong position", Fault::WrongPosition},
            {"wrong count", Fault::WrongCount}, {"short data", Fault::ShortData},
            {"other device", Fault::OtherDevice}, {"bad checksum", Fault::BadChecksum},
            {"duplicated", Fault::Duplicate},
        };
        QTimer poll;
        if (modelFaults.count(fault)) {
            plan.fault = modelFaults.at(fault);
            model->setFault(plan);
        } else if (fault == "dropped") {
            if (write) {
                dev->drop(writeOf(position)); // never reaches the controller
            } else {
                plan.fault = Fault::NoAnswer;
                model->setFault(plan);
            }
        } else if (fault == "duplicated ack, next lost") {
            // The copy comes while the next write is on its way.
            plan.fault = Fault::Duplicate;
            plan.duplicateGapMs = 125;
            model->setFault(plan);
            dev->drop(writeOf(kNextGated));
        } else if (fault == "late ack, next lost") {
            plan.fault = Fault::Late;
            plan.lateMs = 21000;
            model->setFault(plan);
            dev->drop(writeOf(kNextGated));
        } else if (fault == "stray ack, first lost") {
            // An acknowledgement with no write outstanding, just before the first write.
            dev->answer(sim::Match::command(23),
                        {sim::Reply::telegram(10, QByteArray(1, char(23))), ackTelegram().after(30)});
            dev->drop(writeOf(kFirstWrite));
        } else if (fault == "second controller") {
            // A Compact answers the polling right after the Comfort.
            model->polledVersions = {QByteArray(), versionAnswer(13)};
        } else if (fault.startsWith("unplugged")) {
            unplugAt(position, fault.endsWith("leaves list"), poll);
        } else {
            QFAIL("unknown fault");
        }

        run(write);
        poll.stop();
        if (dev)
            dev->waitUntilSent(5000);
        platform::WaitFor(2500); // late answers come and go
        QCOMPARE(env.messages.texts().join(" | "), messages.join(" | "));
        QCOMPARE(rig->valid, write || stops ? validBefore : true);
        const QString at = QStringLiteral("%1+").arg(position);
        const QStringList asked = blockRequests();
        QVERIFY(!asked.filter(at).isEmpty());
        if (stops)
            QVERIFY2(asked.last().startsWith(at), qPrintable(asked.join(' ')));
        const int from = position;
        const int count = asked.filter(at).first().section('+', 1).toInt();
        if (write) {
            QCOMPARE(model->memory().mid(from, count), (kept ? b : a).mid(from, count));
            // The message is the lost write's: it never reached the controller.
            if (fault.endsWith("next lost")) {
                const QStringList next = asked.filter(QStringLiteral("%1+").arg(kNextGated));
                QVERIFY(!next.isEmpty());
                const int nextCount = next.first().section('+', 1).toInt();
                QCOMPARE(model->memory().mid(kNextGated, nextCount), b.mid(kNextGated, nextCount));
            }
        } else {
            QCOMPARE(imageBytes().mid(from, count), (kept ? imageBefore : b).mid(from, count));
            if (stops)
                QCOMPARE(imageBytes(), imageBefore);
        }

        // The same run without the fault.
        model->setFault({});
        model->polledVersions.clear();
        dev->clearScript();
        if (fault.startsWith("unplugged")) {
            // The program has given the lost port up, and opens the one
            // plugged in by itself, as an installer replugging expects.
            QVERIFY(!rig->com->Port->isOpen());
            plugIn();
            rig->options->Settings.PortName = dev->slavePath();
            QVERIFY(waitUntil([&] { return rig->com->Port->isOpen(); }, 3000));
        }
        const QStringList faultedRun = asked;
        dev->clearRecord();
        env.messages.clear();
        rig->valid = true;
        run(write);
        QCOMPARE(env.messages.texts().join(" | "), QString());
        QVERIFY(rig->valid);
        if (!stops)
            QCOMPARE(faultedRun, blockRequests());
        settled(*dev);
        if (write)
            QCOMPARE(model->memory().mid(from, count), a.mid(from, count));
        else
            QCOMPARE(imageBytes().mid(from, count), b.mid(from, count));
    }
};

QTEST_MAIN(TestE2eFaults)
#include "test_e2e_faults.moc"
