// The Comfort monitor through the real forms (link form, Comfort transfer
// dialog, Comfort page, monitor window) against a simulated Kelvo Comfort on
// a pseudo-terminal: the expansion job, "&Start" and its 20, the pages
// filling the window, the 20 of every 60 s, and every way out with its 21.
#include "dialogs/monitors/monicomfortform.h"
#include "comfortrig.h"
#include "e2e.h"
#include "monitorrig.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/livepages.h"
#include "support/plausiblecomfort.h"
#include "support/testenv.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using LivePage = sim::ControllerModel::LivePage;

using testbytes::LivePayload;
using testbytes::W;

} // namespace

class TestE2eMoniComfort : public QObject, private ComfortOnPty {
    Q_OBJECT
    TestEnv env;
    std::unique_ptr<TMoniComfortForm> moni;

    void attach(std::map<uint8_t, double> ackDelays = {}) {
        auto m = std::make_shared<sim::ComfortModel>();
        m->ackDelayMs = std::move(ackDelays);
        attachTo(std::move(m));
        moni = std::make_unique<TMoniComfortForm>(rig->com.get());
        rig->page->setMonitor(moni.get());
    }

    QList<int> liveCommands() const { return LiveCommands(*model); }

    // Presses "&Start", runs `whileShown` in the window, and returns once it is closed.
    void open(const std::function<void()> &whileShown) {
        OpenMonitor(*moni, [&] { rig->page->Btn_MoniComfort->click(); }, whileShown);
    }
    void noRequestAfterClose() const { NoRequestAfterClose(*model); }

private slots:
    void cleanup() {
        moni.reset();
        detach();
    }

    // Job 7 decides the columns; the pages fill the window as they come,
    // broken and foreign pages change nothing, and the request is renewed
    // every 60 s until the window closes.
    void liveValuesFlow_data() { AddWayOutRows(); }
    void liveValuesFlow() {
        QFETCH(int, way);
        attach();
        model->setExpansion(0x180800, 32); // pellet stove, SI and KAS
        QVERIFY(rig->dialog->RunJob(QStringLiteral("Ausbaustufe"), 7));
        QCOMPARE(rig->dialog->ExpansionFlags, uint32_t(0x180800));
        model->setLivePages({
            {LivePayload(1, 41, {{8, W(215)}, {34, QByteArray(1, 1)}})},
            {LivePayload(3, 10, {{4, W(300)}}), 50, true}, // bad checksum
            {LivePayload(0, 20, {{8, W(999)}})},
            {LivePayload(8, 20, {{8, W(999)}})},
            {LivePayload(2, 41, {{18, W(0) + W(300)}})},
            {LivePayload(6, 35, {{21, W(70)}, {23, W(125)}})},
            {LivePayload(7, 46, {{31, QByteArray(1, 1)}, {33, QByteArray(1, 4)}, {25, W(100)}})},
        });

        open([&] {
            QCOMPARE(moni->width(), 588);
            QCOMPARE(moni->Lbl_Si_Kas->text(), QStringLiteral("KAS + SI"));
            QVERIFY(waitUntil([&] { return moni->Lbl_PsollKas->text() == QStringLiteral("Psoll Kas. = 10.0 kW"); },
                              10000));
            QCOMPARE(moni->Lbl_TA->text(), QString::fromUtf8("TA  = 21.5 °C"));
            QCOMPARE(moni->Lbl_Status_Kessel_Val->text(), QStringLiteral("Ein"));
            QCOMPARE(moni->Lbl_Std->text(), QStringLiteral("Betriebsstunden Kessel = 300 h"));
            QCOMPARE(moni->Lbl_Modus->text(), QStringLiteral("Heizen 12.5 kW"));
            QCOMPARE(moni->Lbl_TVKH->text(), QStringLiteral("TVKH"));
            QCOMPARE(moni->BoilerCount, uint8_t(4));
            QVERIFY(!moni->Lbl_PsollWEZ4->isHidden());
            RepeatThenClose(*moni, *model, moni->Btn_Abbruch, WayOut(way));
        });
        QCOMPARE(liveCommands(), (QList<int>{20, 20, 21}));
        noRequestAfterClose();
    }

    // Closed while the first request still waits for its acknowledgement.
    void closeDuringOpeningWait() {
        attach({{20, 250.0}});
        open([&] {
            QVERIFY(waitUntil([&] { return !liveCommands().isEmpty(); }, 5000));
            moni->close();
        });
        QVERIFY(waitUntil([&] { return liveCommands().size() >= 2; }, 5000));
        QCOMPARE(liveCommands(), (QList<int>{20, 21}));
        noRequestAfterClose();
    }

    // An interface that acknowledges nothing: the window still opens and closes.
    void silentInterface() {
        attach({{20, -1.0}, {21, -1.0}});
        model->setLivePages({{LivePayload(1, 41, {{8, W(215)}})}});
        open([&] {
            QVERIFY(waitUntil([&] { return !liveCommands().isEmpty(); }, 5000));
            platform::WaitFor(500);
            QCOMPARE(moni->Lbl_TA->text(), QStringLiteral("TA")); // unacknowledged: no pages
            moni->Btn_Abbruch->click();
        });
        QVERIFY(waitUntil([&] { return liveCommands().size() >= 2; }, 5000));
        QCOMPARE(liveCommands(), (QList<int>{20, 21}));
    }

    // The plausible installation as the simulator streams it: its values
    // fill the window, and the series comes again and again until the
    // window closes, with nothing after the 21.
    void plausibleStream() {
        attach();
        QList<LivePage> pages;
        for (const QByteArray &page : plausible::ComfortLivePages())
            pages.append({page, 1000});
        model->setLivePages(pages, 90000);
        open([&] {
            QVERIFY(waitUntil([&] { return moni->Lbl_HK2_Nv->text() == QStringLiteral("Niveau = Normal"); }, 10000));
            QCOMPARE(moni->Lbl_Date->text(), QStringLiteral("15.01. 07:42"));
            QCOMPARE(moni->Lbl_TA->text(), QString::fromUtf8("TA  = 2.5 °C"));
            QCOMPARE(moni->Lbl_TWO->text(), QString::fromUtf8("TWO = 52.3 °C"));
            QCOMPARE(moni->Lbl_Status_Kessel_Val->text(), QStringLiteral("Ein Heizung"));
            QCOMPARE(moni->Lbl_Status_HK1_Val->text(), QStringLiteral("Heizbetrieb"));
            QCOMPARE(moni->Lbl_Status_HK2_Val->text(), QStringLiteral("Heizbetrieb"));
            QCOMPARE(moni->Lbl_HK1_BA->text(), QStringLiteral("BA = Auto2"));
            QCOMPARE(moni->Lbl_HK2_BA->text(), QStringLiteral("BA = Normal"));
            QCOMPARE(moni->Lbl_RTS->text(), QString::fromUtf8("TI soll = 21.5 °C"));
            QCOMPARE(moni->Lbl_Std->text(), QStringLiteral("Betriebsstunden Kessel = 12873 h"));
            QVERIFY(moni->CB_PHK1->isChecked() && moni->CB_PHK2->isChecked() && moni->CB_B1->isChecked());
            QVERIFY(!moni->CB_M1A->isChecked() && moni->CB_M2A->isChecked());
            // Still streaming well after the first series.
            for (int round = 0; round < 3; ++round) {
                moni->Lbl_TA->setText(QString());
                QVERIFY(waitUntil([&] { return !moni->Lbl_TA->text().isEmpty(); }, 5000));
            }
            moni->close();
        });
        // The 21 is acknowledged: from here on the line stays quiet.
        const qint64 sent = dev->sentBytes();
        platform::WaitFor(3000);
        QCOMPARE(dev->sentBytes(), sent);
        QCOMPARE(liveCommands(), (QList<int>{20, 21}));
    }

    // Page 7 while the window is closed counts the generators; the next
    // opening shows the third.
    void generatorsWhileClosed() {
        attach();
        model->setExpansion(0x100000, 32);
        QVERIFY(rig->dialog->RunJob(QStringLiteral("Ausbaustufe"), 7));
        dev->inject(sim::ControllerModel::liveTelegram(LivePayload(7, 32, {{33, QByteArray(1, 3)}, {4, W(100)}})));
        QVERIFY(waitUntil([&] { return moni->BoilerCount == 3; }, 5000));
        QCOMPARE(moni->Lbl_TWE->text(), QStringLiteral("TWE"));
        open([&] {
            QVERIFY(!moni->Lbl_PsollWEZ3->isHidden());
            QVERIFY(moni->Lbl_PsollWEZ4->isHidden());
            QVERIFY(!moni->Lbl_SKes->isVisible());
            moni->close();
        });
    }
};

QTEST_MAIN(TestE2eMoniComfort)
#include "test_e2e_monicomfort.moc"
