// The Solar II page, its transfer dialog and its monitor through the real
// link form against a simulated Kelvo Solar II on a pseudo-terminal paced at
// 9600 baud: read all and set all as exact telegrams, the clock, start-date,
// entry and serial jobs as the controller gets them, the monitor opened by
// "&Start", and one fault at a time on the read and the write: one message,
// the page's image untouched, no false success.
#include "dialogs/monitors/monitorsolar2.h"
#include "dialogs/solar/anlsol2form.h"
#include "e2e.h"
#include "link/exchange/kommsolar2form.h"
#include "linkforms.h"
#include "mainwindow/solar2/kommsolar2transfer.h"
#include "mainwindow/solar2/solar2page.h"
#include "monitorrig.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/bytes.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/plausiblesolar2.h"
#include "support/testenv.h"

#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

using Model = sim::ControllerModel;
using Fault = Model::Fault;

const QString kNoData = QStringLiteral("Keine Parameter empfangen");
const QString kNotWritten = QStringLiteral("Übetragung nicht erfolgreich");

QByteArray imageBytes(const SharedState &s) {
    return QByteArray(reinterpret_cast<const char *>(s.Solar2Image.data()), kSolar2ImageSize);
}

} // namespace

class TestE2eSolar2 : public QObject, LinkForms {
    Q_OBJECT
    TestEnv env;
    std::shared_ptr<sim::Solar2Model> model, second;
    std::unique_ptr<sim::PtyDevice> dev;
    SharedState state;
    std::unique_ptr<TKommSolar2Form> form;
    std::unique_ptr<KommSolar2Transfer> transfer;
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<TAnlSol2Form> plant;
    std::unique_ptr<TMonitorSolar2> monitor;
    std::unique_ptr<Solar2Page> page;

    // The controller serves the plausible installation; a second Solar II
    // answers beside it when there is one.
    void attach() {
        dev = std::make_unique<sim::PtyDevice>();
        dev->setBaudPace(9600);
        QList<std::shared_ptr<Model>> bus{model};
        if (second)
            bus << second;
        dev->setPersonality(std::make_shared<sim::ControllerBus>(bus));
        makeLink(dev->slavePath());
        form = std::make_unique<TKommSolar2Form>(*com);
        form->SetImage(state.Solar2Image.data(), kSolar2ImageSize);
        transfer = std::make_unique<KommSolar2Transfer>(form.get());
        tab = std::make_unique<QWidget>();
        plant = std::make_unique<TAnlSol2Form>();
        plant->SetShared(state);
        monitor = std::make_unique<TMonitorSolar2>(com.get());
        page = std::make_unique<Solar2Page>(tab.get(), state, transfer.get());
        page->setPlantDialog(plant.get());
        page->setMonitor(monitor.get());
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
    }
    // The telegrams of code 10 that reached the interface device, as hex.
    QStringList requests() const {
        QStringList out;
        for (const sim::Received &t : dev->received())
            if (t.code() == 10 && t.payload().size() > 1)
                out << QString::fromLatin1(t.bytes.toHex());
        return out;
    }

private slots:
    void init() {
        env.messages.clear();
        model = std::make_shared<sim::Solar2Model>();
        model->setMemory(plausible::Solar2Image());
        second.reset();
        state = SharedState();
    }
    void cleanup() {
        page.reset();
        monitor.reset();
        plant.reset();
        tab.reset();
        transfer.reset();
        form.reset();
        dropLink();
        dev.reset();
    }

    // Read all, then set all untouched: the read request, the write of
    // bytes 0..91 as read, exact telegrams; the controller's memory stays.
    void readThenSetAll() {
        attach();
        page->BitBtn9Click();
        QVERIFY(state.Solar2DataValid);
        QCOMPARE(imageBytes(state).toHex(), plausible::Solar2Image().toHex());
        page->BitBtn11Click();
        const QByteArray write = testbytes::Hex("1d2411") + "SET" + plausible::Solar2Image().left(92);
        QCOMPARE(requests(), (QStringList{QString::fromLatin1(testbytes::Telegram(10, testbytes::Hex("1c2402")).toHex()),
                                          QString::fromLatin1(testbytes::Telegram(10, write).toHex())}));
        QCOMPARE(model->memory().toHex(), plausible::Solar2Image().toHex());
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The page's other jobs as the controller gets them.
    void jobs() {
        attach();
        page->Edt_SetUhr_S2->setText(QStringLiteral("07:05"));
        page->Edt_SetDate_S2->setText(QStringLiteral("18.05.24"));
        page->Button55Click();
        page->Edt_Entry_Date->setText(QStringLiteral("02.03.19"));
        page->Button36Click();
        page->Edt_Entry_Index->setText(QStringLiteral("65535"));
        page->Edt_Entry_Value->setText(QStringLiteral("-2"));
        page->Button35Click();
        page->Edt_S2_Serial->setText(QStringLiteral("120-42"));
        page->Edt_S2_HW->setText(QStringLiteral("258"));
        page->Button17Click();
        const sim::Solar2Model::Writes w = model->writes();
        QCOMPARE(w.clock.toHex(), QByteArray("0705120518"));
        QCOMPARE(w.date.toHex(), QByteArray("020313"));
        QCOMPARE(w.entryIndex, std::optional<uint16_t>(65535));
        QCOMPARE(w.entryValue, -2);
        QCOMPARE(w.serial, QByteArray("120-42"));
        QCOMPARE(w.hardware, uint16_t(258));
        QCOMPARE(requests().size(), 4);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // "&Start" opens the monitor; a telegram of the controller fills it.
    void monitorByStart() {
        model->setLivePages({{testbytes::LivePayload(0, 39, {{4, testbytes::Hex("8f02")}, {21, testbytes::Hex("04")},
                                                              {26, testbytes::Hex("0905010412")}, {37, testbytes::Hex("feffffff")}},
                                                     36)}},
                            60000);
        attach();
        OpenMonitor(*monitor, [&] { page->BitBtn1->click(); }, [&] {
            QVERIFY(waitUntil([&] { return ControlText(monitor.get(), "Lbl_Gesamt").endsWith(QStringLiteral(" kWh")); },
                              5000));
            QCOMPARE(monitor->windowTitle(), QStringLiteral("KelvoSolar II Werte"));
            CheckControls(monitor.get(), {QString::fromUtf8("Lbl_TSA|TSA = 65.5 °C"),
                                          "Lbl_Solar|Status Solar = " + SolarTables().Solar2StatusText[4],
                                          "Lbl_Date|01.04.2018 09:05", "Lbl_Gesamt|Gesamtenergie = -2 kWh"});
        });
        QCOMPARE(LiveCommands(*model), (QList<int>{20, 21}));
    }

    // One fault on the read (job 2) or the write (job 11).
    void faults_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("done");
        const QStringList noData{kNoData}, unwritten{kNotWritten};
        QTest::newRow("read dropped") << false << "dropped" << noData << false;
        QTest::newRow("read late") << false << "late" << noData << false;
        QTest::newRow("read duplicated") << false << "duplicated" << QStringList() << true;
        QTest::newRow("read short") << false << "short data" << noData << false;
        QTest::newRow("read other device") << false << "other device" << noData << false;
        QTest::newRow("read bad checksum") << false << "bad checksum" << noData << false;
        QTest::newRow("read code 250") << false << "250" << noData << false;
        QTest::newRow("read line lost") << false << "unplugged" << noData << false;
        QTest::newRow("read second controller") << false << "second controller" << QStringList() << true;
        QTest::newRow("write dropped") << true << "dropped" << unwritten << false;
        QTest::newRow("write late") << true << "late" << unwritten << false;
        QTest::newRow("write duplicated") << true << "duplicated" << QStringList() << true;
        QTest::newRow("write short") << true << "short data" << QStringList() << true;
        QTest::newRow("write other device") << true << "other device" << QStringList() << true;
        QTest::newRow("write ack bad checksum") << true << "bad checksum" << unwritten << false;
        QTest::newRow("write line lost") << true << "unplugged" << unwritten << false;
        QTest::newRow("write second controller") << true << "second controller" << QStringList() << true;
    }
    void faults() {
        QFETCH(bool, write);
        QFETCH(QString, fault);
        QFETCH(QStringList, messages);
        QFETCH(bool, done);
        if (fault == QLatin1String("second controller")) {
            second = std::make_shared<sim::Solar2Model>();
            second->fillPattern(99);
        }
        attach();
        if (write) {
            page->BitBtn9Click();
            QVERIFY(state.Solar2DataValid);
        }
        // The controller's settings as the fault meets them; a read that
        // fails leaves the page's image as it was.
        QByteArray changed = plausible::Solar2Image(77);
        model->setMemory(changed);
        const QByteArray before = imageBytes(state);
        Model::FaultPlan plan;
        plan.functions = {write ? uint8_t(sim::Solar2Model::WriteSettings) : uint8_t(sim::Solar2Model::Settings)};
        plan.times = 1;
        QTimer poll;
        if (fault == QLatin1String("dropped"))
            plan.fault = Fault::NoAnswer;
        else if (fault == QLatin1String("late"))
            plan.fault = Fault::Late;
        else if (fault == QLatin1String("duplicated"))
            plan.fault = Fault::Duplicate;
        else if (fault == QLatin1String("short data"))
            plan.fault = Fault::ShortData;
        else if (fault == QLatin1String("other device"))
            plan.fault = Fault::OtherDevice;
        else if (fault == QLatin1String("bad checksum"))
            plan.fault = Fault::BadChecksum;
        else if (fault == QLatin1String("250"))
            model->setAnswerCode(250);
        else if (fault == QLatin1String("unplugged")) {
            const int asked = requests().size();
            onceWhen(poll, [&] { return requests().size() > asked; }, [&] { dev->unplug(); });
        }
        model->setFault(plan);
        if (write)
            page->BitBtn11Click();
        else
            page->BitBtn9Click();
        QCOMPARE(env.messages.texts(), messages);
        if (write) {
            const bool written = !model->writes().settings.isEmpty() &&
                                 model->writes().settings.last() == plausible::Solar2Image().left(92);
            // Acknowledged writes reached the controller.
            QVERIFY(!done || written);
        } else {
            QCOMPARE(state.Solar2DataValid, done);
            const QByteArray image = imageBytes(state);
            QCOMPARE(image.toHex(), (done ? changed : before).toHex());
        }
        // A late or repeated answer after the job changes nothing.
        platform::WaitFor(25000);
        QCOMPARE(env.messages.texts(), messages);
        if (!write)
            QCOMPARE(imageBytes(state).toHex(), (done ? changed : before).toHex());
        if (fault == QLatin1String("unplugged"))
            return;
        // The same run without the fault.
        model->setFault({});
        model->setAnswerCode(253);
        env.messages.clear();
        if (write)
            page->BitBtn11Click();
        else
            page->BitBtn9Click();
        QCOMPARE(env.messages.texts(), QStringList());
        if (write)
            QCOMPARE(model->memory().left(92).toHex(), plausible::Solar2Image().left(92).toHex());
        else
            QCOMPARE(imageBytes(state).toHex(), changed.toHex());
    }
};

QTEST_MAIN(TestE2eSolar2)
#include "test_e2e_solar2.moc"
