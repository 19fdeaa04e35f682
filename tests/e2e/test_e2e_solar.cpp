// The Solar, Solar II and fresh-water transfer dialogs against simulated
// controllers sharing one interface device on a paced line: one fault at a
// time per device (one table), the Solar's error entries with their resend,
// the Comfort's expansion stage for the fresh-water dialog, and the Solar
// page's read all, set all and error report end to end.
#include "solarrig.h"
#include "support/plausiblesolar.h"
#include "support/testenv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Fault = sim::ControllerModel::Fault;
const QString kNoData = QStringLiteral("Keine Parameter empfangen");

// What a fault does to the answer of one read, as the rows name it.
enum class Strike { None, Fault, Code250, Unplug };

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Strike)

class TestE2eSolar : public QObject, private SolarBusRig {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;

    // Runs the read of `device` (Solar settings, Solar II settings, the
    // fresh-water block of 8 at 10) and tells whether it succeeded.
    bool read(int device) {
        switch (device) {
        case 11:
            solarForm->Lbl_Job->setText(QStringLiteral("read"));
            return solarForm->RunJob(2);
        case 36: return solar2Form->RunJob(2);
        default: return freshForm->ReadBlock(uint16_t(10), uint8_t(8));
        }
    }
    // The device's image as the read left it, and as the answer would make it.
    QByteArray image(int device) const {
        switch (device) {
        case 11: return solarImage();
        case 36: return solar2Image;
        default: return freshImage;
        }
    }
    QByteArray taken(int device) const {
        switch (device) {
        case 11: return solar->memory().left(kSolarImageSize);
        case 36: return solar2->memory();
        default: {
            QByteArray b = QByteArray(sim::FreshWaterModel::kMemorySize, char(0xEE));
            return b.replace(10, 8, fresh->memory().mid(10, 8));
        }
        }
    }
    sim::ControllerModel &model(int device) {
        return device == 11 ? static_cast<sim::ControllerModel &>(*solar)
                            : device == 36 ? static_cast<sim::ControllerModel &>(*solar2) : *fresh;
    }

private slots:
    void init() { env.messages.clear(); }
    void cleanup() { detach(); }

    void faults_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<Strike>("strike");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("imageTaken");
        const struct {
            int device;
            const char *name;
            Fault shortFault; // fewer bytes than the answer must carry
        } devices[] = {{11, "Solar", Fault::Truncated}, {36, "Solar II", Fault::ShortData},
                       {20, "fresh-water", Fault::ShortData}};
        for (const auto &d : devices) {
            auto row = [&](const char *what) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(d.name, what)));
            };
            row("clean") << d.device << Strike::None << Fault::None << true << true;
            row("dropped") << d.device << Strike::Fault << Fault::NoAnswer << false << false;
            row("late") << d.device << Strike::Fault << Fault::Late << false << false;
            row("duplicated") << d.device << Strike::Fault << Fault::Duplicate << true << true;
            row("short") << d.device << Strike::Fault << d.shortFault << false << false;
            row("long") << d.device << Strike::Fault << Fault::LongData << true << true;
            row("bad checksum") << d.device << Strike::Fault << Fault::BadChecksum << false << false;
            row("code 250") << d.device << Strike::Code250 << Fault::None << false << false;
            row("another device") << d.device << Strike::Fault << Fault::OtherDevice << false << false;
            row("port lost") << d.device << Strike::Unplug << Fault::None << false << false;
        }
    }
    void faults() {
        QFETCH(int, device);
        QFETCH(Strike, strike);
        QFETCH(Fault, fault);
        QFETCH(bool, result);
        QFETCH(bool, imageTaken);
        sim::ControllerModel &m = model(device);
        if (strike == Strike::Fault) {
            sim::ControllerModel::FaultPlan plan;
            plan.fault = fault;
            plan.functions = {2};
            plan.times = 1;
            m.setFault(plan);
        }
        if (strike == Strike::Code250)
            m.setAnswerCode(250);
        attach();
        for (int i = 0; i < kSolarImageSize; ++i)
            state.SolarImage.putU8(i, 0xEE);
        const QByteArray before = image(device);
        QTimer poll;
        if (strike == Strike::Unplug)
            onceWhen(poll, [&] { return !m.requests().isEmpty(); }, [&] { dev->unplug(); });

        QCOMPARE(read(device), result);
        QCOMPARE(env.messages.texts(), result ? QStringList() : QStringList{kNoData});
        if (strike != Strike::Unplug)
            QVERIFY(settled(*dev));
        QCOMPARE(image(device).toHex(), (imageTaken ? taken(device) : before).toHex());
        if (device == 11)
            QCOMPARE(state.SolarLargePlant, imageTaken);
    }

    // The Solar's error entry: answered after the resend, as device 17;
    // a repeat within the second after it writes nothing twice.
    void errorEntries_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("lines");
        QTest::newRow("answered") << Fault::None << 1 << 1;
        QTest::newRow("only the resend answered") << Fault::NoAnswer << 2 << 1;
        QTest::newRow("twice") << Fault::Duplicate << 1 << 1;
    }
    void errorEntries() {
        QFETCH(Fault, fault);
        QFETCH(int, requests);
        QFETCH(int, lines);
        solar->setEntry(0, "G" + QByteArray(1, char(0x15)) + QByteArray(96, '\0'));
        sim::ControllerModel::FaultPlan plan;
        plan.fault = fault;
        plan.functions = {18};
        plan.times = 1;
        plan.duplicateGapMs = 300;
        solar->setFault(plan);
        attach();
        const QString file = dir.filePath(QStringLiteral("entry.err"));
        solar->setEntriesFailFrom(1);
        page->WriteErrorReport(file);
        int entryRequests = 0;
        for (const auto &r : solar->requests())
            entryRequests += r.function == 18;
        QCOMPARE(entryRequests, requests + 2); // the second entry fails, resent once
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("Fehlerspeicher Nr."), lines);
        QCOMPARE(env.messages.texts(), QStringList{kNoData});
    }

    // The fresh-water dialog asks the Comfort on the same bus for its
    // expansion stage: code 250 taken, bits 16 to 23, module versions.
    void freshExpansionThroughComfort() {
        QByteArray modules(26, '\0');
        modules[0] = 0x01;
        comfort->setExpansion(0x345678, 30, modules);
        comfort->setAnswerCode(250);
        attach();
        QVERIFY(freshForm->RunJob(18));
        QCOMPARE(freshForm->ExpansionFlags, uint32_t(0x345678));
        QCOMPARE(calls, QStringList{"modules 345678 n=30"});
    }

    // Read all, set all: the block goes back as read.
    void readAndSetAll() {
        SolarSettings block;
        PlausibleSolarBlock(block, 79, true);
        solar->setMemory(QByteArray(reinterpret_cast<const char *>(block.data()), kSolarImageSize));
        attach();
        solar->setSettingsLength(79);
        page->BtnAuslesenClick();
        QVERIFY(state.SolarDataValid);
        page->Edt_WWSoll->setText(QStringLiteral("45"));
        page->Btn_SetSolarAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(solar->writtenSettings().size(), 1);
        const QByteArray sent = solar->writtenSettings().first();
        QCOMPARE(sent.mid(18, 2).toHex(), QByteArray("01c2"));
        QCOMPARE(sent[37], '\0');
        QCOMPARE(sent[45], '\0');
    }
};

QTEST_MAIN(TestE2eSolar)
#include "test_e2e_solar.moc"
