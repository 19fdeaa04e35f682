// The fresh-water page against a simulated Kelvo Frescado (and a Comfort)
// behind one interface device on a pseudo-terminal paced at 9600 baud: the
// tab's show by the station's generation, on a silent bus and behind a
// Comfort II that reports it; the six-entry error report and the clearing;
// a file loaded into a run that never read the station.
#include "e2e.h"
#include "freshrig.h"
#include "mainwindow/update/updatepage.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/testenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
using Bus = sim::ControllerModel::BusDevice;
// The text the tests expect when a read gets nothing usable back; the silent-bus row and the error
// report each expect it exactly once.
const QString kNoData = QStringLiteral("Keine Parameter empfangen");
} // namespace

// Each test shapes the two models, calls attach() to put them on the pseudo-terminal, drives the
// page as a user would, then checks widgets, messages or the station's memory.
class TestE2eFresh : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;
    std::shared_ptr<sim::FreshWaterModel> fresh;
    std::shared_ptr<sim::ComfortModel> comfort;
    std::unique_ptr<sim::PtyDevice> dev;
    std::unique_ptr<FreshRig> rig;
    std::unique_ptr<QWidget> updateTab;
    std::unique_ptr<UpdatePage> update;

    // The device comes first because the rig needs its slave path, and the update page needs the
    // rig's state. The bus shares the models with the fixture, so the checks on fresh see what the
    // traffic did to it.
    void attach() {
        dev = std::make_unique<sim::PtyDevice>();
        dev->setBaudPace(9600);
        dev->setPersonality(std::make_shared<sim::ControllerBus>(QList<std::shared_ptr<sim::ControllerModel>>{fresh, comfort}));
        rig = std::make_unique<FreshRig>(dev->slavePath());
        updateTab = std::make_unique<QWidget>();
        update = std::make_unique<UpdatePage>(updateTab.get(), rig->state);
        rig->dialog->SetModuleVersionDisplay(update.get());
    }

private slots:
    // Qt Test runs this before every data row as well, so no row inherits faults or versions set
    // by the one before.
    void init() {
        env.messages.clear();
        fresh = std::make_shared<sim::FreshWaterModel>();
        comfort = std::make_shared<sim::ComfortModel>();
        fresh->setMemory(sim::FreshWaterModel::plausibleMemory(20));
    }
    // Reverse order of attach(): the page goes before the widget and state it was built on, and
    // the device outlives the rig.
    void cleanup() {
        update.reset();
        updateTab.reset();
        rig.reset();
        dev.reset();
    }

    void tabShow_data() {
        QTest::addColumn<int>("generation"); // 0: no station answers
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("behindComfort");
        QTest::addColumn<int>("fwrVersion");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("first");
        // The explicit length 3 keeps the trailing zero byte, at which a plain literal would end.
        // The expected number is 100, 10 and 1 times the three bytes: 1, 5, 0 gives 150.
        QTest::newRow("first generation") << 1 << QByteArray("\x01\x05\x00", 3) << false << 150 << QStringList() << true;
        QTest::newRow("Frescado II") << 1 << QByteArray("\x01\x09\x05", 3) << false << 195 << QStringList() << false;
        QTest::newRow("silent bus") << 0 << QByteArray() << false << 0 << QStringList{kNoData} << true;
        // The station itself stays silent here, so 192 can only come from the 1, 9, 2 in the
        // Comfort's expansion report.
        QTest::newRow("behind a Comfort II") << 0 << QByteArray() << true << 192 << QStringList() << false;
    }
    void tabShow() {
        QFETCH(int, generation);
        QFETCH(QByteArray, version);
        QFETCH(bool, behindComfort);
        QFETCH(bool, first);
        if (generation)
            fresh->setVersion(generation, uint8_t(version[0]), uint8_t(version[1]), uint8_t(version[2]));
        else
            fresh->setAnswersVersion(false);
        comfort->setAnswersVersion(false);
        if (behindComfort)
            comfort->setExpansion(0x08, 30, {{Bus::Fresh, {1, 9, 2}}});
        else
            comfort->setFault({.fault = sim::ControllerModel::Fault::NoAnswer,
                               .functions = {sim::ControllerModel::Expansion}});
        attach();
        rig->state.UserLevel = 1;
        // The checks follow without waiting, so the whole version query has to finish inside
        // show().
        rig->tab->show();
        QTEST(int(rig->state.Versions.FWRVersion), "fwrVersion");
        QTEST(env.messages.texts(), "messages");
        // isVisibleTo() asks about visibility relative to the tab, so windows above the tab don't
        // matter.
        QCOMPARE(rig->page->RB_FWR_Aus->isVisibleTo(rig->tab.get()), first);
        QCOMPARE(rig->page->gb_FWR_Kontrast->isVisibleTo(rig->tab.get()), first);
        QCOMPARE(rig->page->GB_FWR_Err->isVisibleTo(rig->tab.get()), first);
        QCOMPARE(rig->page->RB_FWR_WWAus->isVisibleTo(rig->tab.get()), !first);
        rig->tab->hide();
    }

    // Entries 0..5: valid, empty, unmarked, short, missing, valid; the
    // clearing leaves every one empty.
    void errorReportAndClearing() {
        // A full entry is 55 bytes, here 7 + 48. Entry 2 has the full length but starts with 46
        // instead of 47; entry 3 is one byte short.
        const QByteArray valid = QByteArray::fromHex("4705dc223e0207") + QByteArray(48, '\0');
        fresh->setEntry(0, valid);
        fresh->setEntry(1, QByteArray::fromHex("4700000000ff") + QByteArray(49, '\0'));
        fresh->setEntry(2, QByteArray::fromHex("46") + QByteArray(54, '\0'));
        fresh->setEntry(3, valid.left(54));
        fresh->setEntry(5, valid);
        attach();
        const QString file = dir.filePath("e2e.err");
        rig->page->WriteErrorReport(file);
        // Entries 2, 3 and 4 are all unusable, yet the whole report may raise only one message.
        QCOMPARE(env.messages.texts(), QStringList{kNoData});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray report = f.readAll();
        const QList<QByteArray> lines = report.split('\n');
        QCOMPARE(report.count("Fehlerspeicher Nr."), 3);
        // Entry 5 keeps its own number although three before it are left out. The \r remains
        // because the CRLF lines are split at \n.
        QVERIFY(lines.contains("Fehlerspeicher Nr.\t5\r"));
        QVERIFY(lines.contains("- leer -\r"));
        f.close();

        env.messages.clear();
        rig->page->Btn_FWR_ClearErrClick();
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(fresh->clears(), 1);
        rig->page->WriteErrorReport(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The second report must replace the first: appended, the file would also hold the earlier
        // empty entry.
        QCOMPARE(f.readAll().count("- leer -"), 3); // 0, 1 and 5; 2 and 3 stay unmarked and short
    }

    // A file into a run that never read the station: "Alles Setzen" reads
    // what the file lacks first and sends it back as the station had it.
    void freshLoadThenSetAll() {
        attach();
        const QByteArray before = fresh->memory();
        QByteArray file = "// Konfigurationsfile System Kelvo \r\n[KelvoFrescado]\r\nWWNormal= 50\r\nWWErhoeht= 60\r\n"
                          "ZirkSoll= 45\r\nBetrieb= 3\r\nBetriebWW= 1\r\nBetriebZi= 0\r\n";
        QFile cfg(dir.filePath("fresh.cfg"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write(file);
        cfg.close();
        rig->page->LoadFreshFile(cfg.fileName());
        rig->page->Btn_FWRSetAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        // Starting from the old memory makes any unintended change to another byte fail the
        // comparison.
        QByteArray expected = before;
        expected[0] = 3;
        expected[38] = 1;
        // Temperatures are stored in tenths, high byte first: 50 becomes 500, 0x01F4, and ZirkSoll
        // 45 becomes 450, 0x01C2.
        expected[39] = 0x01;
        expected[40] = char(0xF4);
        expected[25] = 0x01;
        expected[26] = char(0xC2);
        expected[30] = 0;
        QCOMPARE(fresh->memory(), expected);
        QCOMPARE(fresh->writes().size(), 3);
    }
};

QTEST_MAIN(TestE2eFresh)
#include "test_e2e_fresh.moc"
