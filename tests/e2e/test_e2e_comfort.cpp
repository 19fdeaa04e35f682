// The Comfort page's "Alles Auslesen" and "Alles Setzen" through the real
// Comfort transfer dialog and link form against a simulated Kelvo Comfort
// on a pseudo-terminal: the blocks each firmware gets, failures of core and
// gated blocks, "Abbruch", time-outs and a late answer.
#include "comfortrig.h"
#include "e2e.h"
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/comfort/comforttransfer.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/plausiblecomfort.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

using Fault = sim::ControllerModel::Fault;
using FaultPlan = sim::ControllerModel::FaultPlan;

// Entries read position+count, in the order of the requests, which is not ascending: the blocks at
// 391 and below are split between the start and the later program blocks. The order matters
// because the tests compare whole lists and cut them by index. The bits come last, before every
// gated block.
const QStringList kCore = {"2+42",    "392+42",  "782+9",   "1015+15", "1254+18", "791+112",
                           "903+112", "1030+112", "1142+112", "44+112", "156+112", "268+112",
                           "434+112", "546+112", "658+112", "bits"};
// The first block covers bytes 1291 to 1340 and so shares byte 1340 with the second. From there
// each block starts where the one before it ends, up to 2099, which is where the separately gated
// 2099+26 takes over.
const QStringList kExtension = {"1291+50",  "1340+112", "1452+112", "1564+112", "1676+31",
                                "1707+112", "1819+112", "1931+112", "2043+56"};
// These blocks join without gaps from 2125 to 3224, where kII starts, so a changed length here
// moves the start of every block after it.
const QStringList kCooling = {"2125+4",   "2129+29",  "2158+112", "2270+112", "2382+112", "2494+29", "2523+112",
                              "2635+112", "2747+112", "2859+29",  "2888+112", "3000+112", "3112+112"};
const QStringList kII = {"3224+25", "3249+119", "3368+119", "3487+119"};

} // namespace

// Each test attaches a model of one firmware, clicks a button of the page, and compares the
// messages, the valid flag and the list of requests the model recorded.
class TestE2eComfort : public QObject, private ComfortOnPty {
    Q_OBJECT
    TestEnv env;

    // The page on the link to a simulated Comfort of this firmware.
    void attach(int generation, uint8_t major, uint8_t minor, uint8_t build) {
        // The pattern goes in before the image is built, because ComfortImage() is given the
        // patterned memory. Memory and version are complete before attachTo() hands the model
        // over, and messages are cleared last so that a test counts only its own.
        auto m = std::make_shared<sim::ComfortModel>();
        m->fillPattern(12);
        m->setMemory(plausible::ComfortImage(m->memory()));
        m->setVersion(generation, major, minor, build);
        attachTo(std::move(m));
        env.messages.clear();
    }
    ControllerVersions &versions() { return rig->versions(); }

    // The controller requests so far: "2+42" for a block read, "bits" for
    // the bits, "w 2+23" and "w bits" for writes.
    QStringList requests() const {
        QStringList out;
        for (const auto &r : model->requests()) {
            const QString prefix = r.write ? QStringLiteral("w ") : QString();
            // Requests of other functions are left out, so the expected lists hold only blocks and
            // bits. A write to position 2 of 23 bytes becomes "w 2+23".
            if (r.function == sim::ControllerModel::Block || r.function == sim::ControllerModel::WriteBlock)
                out << prefix + QStringLiteral("%1+%2").arg(r.position).arg(r.count);
            else if (r.function == sim::ControllerModel::Bits || r.function == sim::ControllerModel::WriteBits)
                out << prefix + QStringLiteral("bits");
        }
        return out;
    }

private slots:
    // Qt Test calls this after each data row, also when a comparison has failed, so no row
    // inherits the link or the model of the one before.
    void cleanup() { detach(); }

    // The version answer decides the gated blocks; every block lands where
    // it was asked for.
    void readAllAtGates_data() {
        QTest::addColumn<int>("generation");
        // The version is one number, major * 10000 + minor * 100 + build, so 1.33.20 is 13320.
        // Most rows stand in pairs just below and at a gate, such as 11999 and 12000, to pin the
        // exact build at which a block appears.
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("gated");
        QTest::newRow("I 1.19.99") << 1 << 11999 << QStringList();
        QTest::newRow("I 1.20.00") << 1 << 12000 << QStringList{"1283+5"};
        QTest::newRow("I 1.31.01") << 1 << 13101 << QStringList{"1283+5"};
        QTest::newRow("I 1.31.02") << 1 << 13102 << QStringList{"1283+5", "1288+3"};
        QTest::newRow("I 1.33.19") << 1 << 13319 << QStringList{"1283+5", "1288+3"};
        QTest::newRow("I 1.33.20") << 1 << 13320 << QStringList{"1283+5", "1288+3"} + kExtension;
        const QStringList anyII = QStringList{"1283+5", "1288+3"} + kExtension;
        QTest::newRow("II 1.00.00") << 2 << 10000 << anyII;
        QTest::newRow("II 1.12.00") << 2 << 11200 << anyII;
        const QStringList ii = anyII + QStringList{"2099+26"};
        QTest::newRow("II 1.12.01") << 2 << 11201 << ii;
        QTest::newRow("II 1.15.00") << 2 << 11500 << ii;
        QTest::newRow("II 1.15.01") << 2 << 11501 << ii + kCooling;
        QTest::newRow("II 1.17.43") << 2 << 11743 << ii + kCooling;
        QTest::newRow("II 1.17.44") << 2 << 11744 << ii + kCooling + kII;
        QTest::newRow("II 1.17.45") << 2 << 11745 << ii + kCooling + kII + QStringList{"3606+38"};
        QTest::newRow("II 1.17.47") << 2 << 11747 << ii + kCooling + kII + QStringList{"3606+38"};
        // The block at 3644 keeps its start and grows with the firmware: 1 byte from 11748, 18
        // from 20108 and 78 from 20113. The longer read replaces the shorter one and is not added
        // to it.
        QTest::newRow("II 1.17.48") << 2 << 11748 << ii + kCooling + kII + QStringList{"3606+38", "3644+1"};
        QTest::newRow("II 2.01.07") << 2 << 20107 << ii + kCooling + kII + QStringList{"3606+38", "3644+1"};
        QTest::newRow("II 2.01.08") << 2 << 20108 << ii + kCooling + kII + QStringList{"3606+38", "3644+18"};
        QTest::newRow("II 2.01.12") << 2 << 20112 << ii + kCooling + kII + QStringList{"3606+38", "3644+18"};
        QTest::newRow("II 2.01.13") << 2 << 20113 << ii + kCooling + kII + QStringList{"3606+38", "3644+78"};
    }
    void readAllAtGates() {
        QFETCH(int, generation);
        QFETCH(int, version);
        QFETCH(QStringList, gated);
        // 20113 splits into 20113 / 10000 = 2, 20113 / 100 % 100 = 1 and 20113 % 100 = 13, that is
        // 2.01.13.
        attach(generation, uint8_t(version / 10000), uint8_t(version / 100 % 100), uint8_t(version % 100));
        rig->page->Btn_ComfortGetAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        QVERIFY(rig->valid);
        QCOMPARE(int(versions().ComfortVersion), version);
        QCOMPARE(versions().ComfortII, generation == 2);
        QCOMPARE(requests(), kCore + gated);
        const QByteArray memory = model->memory();
        // The image uses the controller's own positions as offsets, so each block is compared at
        // the same place on both sides. The patterned memory makes a block stored at a wrong
        // offset show up.
        for (const auto &r : model->requests())
            if (r.function == sim::ControllerModel::Block)
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(rig->image->data() + r.position), r.count),
                         memory.mid(r.position, r.count));
        QCOMPARE(rig->page->Ed_CF_HKSoll1->text(), QStringLiteral("21,5"));
        QCOMPARE(rig->page->Ed_CF_NWart->text(), QStringLiteral("04/2026"));
    }

    // The installation the simulator serves, read through the page: every
    // field shows the installation's own value, none an empty one.
    void plausibleInstallationShown() {
        attach(2, 1, 10, 0);
        // This replaces the patterned memory from attach() with the plain installation, and has to
        // happen before the click that reads it.
        model->setMemory(plausible::ComfortImage());
        model->setBits(plausible::ComfortBits());
        rig->page->Btn_ComfortGetAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        QVERIFY(rig->valid);
        // Collecting the fields by object name lets one comparison report on all of them. Fields
        // that shared a name would fall together into one entry and fail against the expected map.
        QMap<QString, QString> shown;
        for (QComboBox *c : {rig->page->CB_CF_BA1, rig->page->CB_CF_BA2})
            shown[c->objectName()] = c->currentText();
        for (QLineEdit *e : {rig->page->Ed_CF_HKSoll1, rig->page->Ed_CF_HKKomfort1, rig->page->Ed_CF_HKAbsenk1, rig->page->Ed_CF_HKSoll2,
                             rig->page->Ed_CF_HKKomfort2, rig->page->Ed_CF_HKAbsenk2, rig->page->Ed_CF_SollWW1, rig->page->Ed_CF_WWKomfort1,
                             rig->page->Ed_CF_WWSoll2, rig->page->Ed_CF_WWKomfort2, rig->page->Ed_CF_WWDiff, rig->page->Ed_CF_NWart,
                             rig->page->Ed_CF_Tel})
            shown[e->objectName()] = e->text();
        // The date is formatted here with a fixed pattern, so the result does not depend on how
        // the widget displays it.
        for (QDateEdit *d : {rig->page->DTP_CF_Start1, rig->page->DTP_CF_Ende1, rig->page->DTP_CF_Start2, rig->page->DTP_CF_Ende2})
            shown[d->objectName()] = d->date().toString(QStringLiteral("dd.MM.yyyy"));
        for (QCheckBox *b : {rig->page->CB_CF_WWHK1, rig->page->CB_CF_WWHK2, rig->page->CB_CF_ZIWW1, rig->page->CB_CF_ZIWW2,
                             rig->page->CB_CF_Sommer, rig->page->CB_CF_HKUS1, rig->page->CB_CF_HKUS2})
            shown[b->objectName()] = b->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
        const QMap<QString, QString> expected = {
            {"CB_CF_BA1", "Auto2"},          {"CB_CF_BA2", "Normal"},
            {"Ed_CF_HKSoll1", "21,5"},       {"Ed_CF_HKKomfort1", "23"},     {"Ed_CF_HKAbsenk1", "16,5"},
            {"Ed_CF_HKSoll2", "20,5"},       {"Ed_CF_HKKomfort2", "21,5"},   {"Ed_CF_HKAbsenk2", "17"},
            {"DTP_CF_Start1", "22.12.2025"}, {"DTP_CF_Ende1", "06.01.2026"},
            {"DTP_CF_Start2", "27.07.2026"}, {"DTP_CF_Ende2", "14.08.2026"},
            {"Ed_CF_SollWW1", "55"},         {"Ed_CF_WWKomfort1", "65"},     {"Ed_CF_WWSoll2", "45"},
            {"Ed_CF_WWKomfort2", "55"},      {"Ed_CF_WWDiff", "7"},
            {"Ed_CF_NWart", "04/2026"},      {"Ed_CF_Tel", "07071 9876543"},
            {"CB_CF_WWHK1", "clear"},        {"CB_CF_WWHK2", "clear"},       {"CB_CF_ZIWW1", "checked"},
            {"CB_CF_ZIWW2", "clear"},        {"CB_CF_Sommer", "checked"},    {"CB_CF_HKUS1", "checked"},
            {"CB_CF_HKUS2", "clear"},
        };
        QCOMPARE(shown, expected);
    }

    // A block that is not answered: a core block ends read all with the
    // dialog's message, a gated one is skipped.
    void unanswered_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("stops");
        QTest::newRow("heating circuit 2") << 392 << true;
        QTest::newRow("last core program") << 658 << true;
        QTest::newRow("extension parameters") << 1291 << false;
        QTest::newRow("last block") << 3644 << false;
    }
    void unanswered() {
        QFETCH(int, position);
        QFETCH(bool, stops);
        // Firmware 2.01.13 is asked for every gated block, so each position in the rows is really
        // requested.
        attach(2, 2, 1, 13);
        FaultPlan f;
        f.fault = Fault::NoAnswer;
        // Only block reads at this one position stay unanswered; the version still has to be
        // answered, or the read would end before its first block.
        f.functions = {sim::ControllerModel::Block};
        f.position = uint16_t(position);
        model->setFault(f);
        rig->page->Btn_ComfortGetAllClick();
        // Both outcomes show the same single message, so the valid flag and the requests are what
        // tell a stopped read from a skipped block.
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Keine Parameter empfangen")});
        QCOMPARE(rig->valid, !stops);
        const QStringList all = kCore + QStringList{"1283+5", "1288+3"} + kExtension + QStringList{"2099+26"} +
                                kCooling + kII + QStringList{"3606+38", "3644+78"};
        // The plus sign closes the number, so that a position cannot match the beginning of a
        // longer one. Each position in the rows must occur in the list, since the search ends only
        // on a match.
        const QString failing = QStringLiteral("%1+").arg(position);
        int at = 0;
        while (!all[at].startsWith(failing))
            ++at;
        // The failing block is itself requested, once and without a repeat, hence at + 1. For 392
        // the index is 1 and two requests remain; for 658 it is 14, so 15 remain and the bits are
        // never asked for.
        QCOMPARE(requests(), stops ? all.mid(0, at + 1) : all);
    }

    // No version answer: nothing is read.
    void controllerSilent() {
        attach(1, 1, 33, 20);
        model->setAnswersVersion(false);
        rig->page->Btn_ComfortGetAllClick();
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Kein KelvoComfort gefunden")});
        QVERIFY(requests().isEmpty());
        QVERIFY(!rig->valid);
    }

    // "Abbruch" during a core block ends read all without a message.
    void cancel() {
        attach(1, 1, 33, 20);
        FaultPlan f;
        // Leaving a core block unanswered keeps the dialog waiting, which gives the click on
        // "Abbruch" a moment to land in.
        f.fault = Fault::NoAnswer;
        f.functions = {sim::ControllerModel::Block};
        f.position = 782;
        model->setFault(f);
        QTimer poll;
        // The poll is set up before the read starts, because the read's click handler returns only
        // once the read has ended. Waiting for the request as well as the dialog makes sure the
        // cancel falls into the third block.
        onceWhen(poll, [&] { return rig->dialog->isVisible() && requests().contains(QStringLiteral("782+9")); },
                 [&] { rig->dialog->Btn_Abbruch->click(); });
        rig->page->Btn_ComfortGetAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        QVERIFY(!rig->valid);
        QCOMPARE(requests(), kCore.mid(0, 3));
    }

    // A gated block answered after its time-out: the next block gets its
    // own data, and the late one lands nowhere.
    void lateAnswerIgnored() {
        attach(1, 1, 33, 20);
        FaultPlan f;
        f.fault = Fault::Late;
        f.functions = {sim::ControllerModel::Block};
        f.position = 1283;
        // The delay has to outlast the dialog's time-out, or the answer would simply count.
        f.lateMs = 21000;
        model->setFault(f);
        // The next block is answered only after the late one has come.
        QTimer poll;
        // The message marks the time-out of block 1283. Delaying the answers from then on keeps
        // the next request open while the late bytes arrive, which is when they could be mistaken
        // for its data.
        onceWhen(poll, [&] { return !env.messages.texts().isEmpty(); }, [&] { model->setAnswerDelay(3000); });
        rig->page->Btn_ComfortGetAllClick();
        QVERIFY(settled(*dev));
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Keine Parameter empfangen")});
        QVERIFY(rig->valid);
        // The zeros show that the late bytes were not stored at their own position, and the
        // comparison after it that they did not end up in the following block either.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(rig->image->data() + 1283), 5), QByteArray(5, '\0'));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(rig->image->data() + 1288), 3), model->memory().mid(1288, 3));
    }

    // What was read goes back unchanged, block by block in the write order.
    void writeAllSendsWhatWasRead() {
        attach(2, 2, 1, 13);
        rig->page->Btn_ComfortGetAllClick();
        QVERIFY(rig->valid);
        const QByteArray memory = model->memory();
        const QByteArray bits = model->bits();
        // Forgetting the reads leaves only the writes in the list compared below.
        model->clearRequests();
        rig->page->Btn_ComfortSetAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        // Writes are narrower than reads. The read 2+42 goes back as 2+23 and 29+15, leaving out
        // bytes 25 to 28, and 392+42 likewise leaves out 415 to 418. The blocks at 1283 and 1288
        // are written before the bits, though they are read after them.
        const QStringList core = {"w 2+23",    "w 29+15",    "w 392+23",   "w 419+15",   "w 782+9",
                                  "w 1015+15", "w 1254+18",  "w 791+112",  "w 903+112",  "w 1030+112",
                                  "w 1142+112", "w 44+112",  "w 156+112",  "w 268+112",  "w 434+112",
                                  "w 546+112", "w 658+112",  "w 1283+5",   "w 1288+3",   "w bits"};
        QStringList gated;
        // Here 1688+19 stands where the read has 1676+31: both end at 1707, but bytes 1676 to 1687
        // are not sent back. That is why kExtension cannot be reused.
        for (const QString &b : QStringList{"1291+50", "1340+112", "1452+112", "1564+112", "1688+19", "1707+112",
                                            "1819+112", "1931+112", "2043+56", "2099+26"} +
                                    kCooling + kII + QStringList{"3606+38", "3644+78"})
            gated << QStringLiteral("w ") + b;
        QCOMPARE(requests(), core + gated);
        for (const auto &r : model->requests()) {
            // The data starts after nine leading bytes and runs to the end of the payload, so this
            // also checks that exactly r.count bytes were sent.
            if (r.function == sim::ControllerModel::WriteBlock)
                QCOMPARE(r.payload.mid(9), memory.mid(r.position, r.count));
            // Only four bytes of the bits go back, numbers 0, 1, 10 and 11, after six leading
            // bytes.
            if (r.function == sim::ControllerModel::WriteBits)
                QCOMPARE(r.payload.mid(6), bits.mid(0, 2) + bits.mid(10, 2));
        }
        QVERIFY(settled(*dev));
        // Since every written byte equals the one read, the controller's memory must end up as it
        // began; a block written to a wrong position would change it.
        QCOMPARE(model->memory(), memory);
    }
};

// The test class is declared in a .cpp file, so the output of moc for it has to be included below.
QTEST_MAIN(TestE2eComfort)
#include "test_e2e_comfort.moc"
