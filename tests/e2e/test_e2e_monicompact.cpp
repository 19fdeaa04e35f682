// The Compact monitor through the real link form and Compact transfer
// dialog against a simulated Kelvo Compact on a pseudo-terminal, opened by
// the Compact page's "&Start" (job 6, then the layout and the modal show):
// the controls its version gives, the live values, the 20 of every 60 s,
// every way out with its 21, and no window without a Compact.
#include "dialogs/monitors/monicompactform.h"
#include "e2e.h"
#include "link/exchange/kommcompactform.h"
#include "mainwindow/compact/compactpage.h"
#include "mainwindow/compact/compacttransfer.h"
#include "monitorrig.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QtTest>
#include <initializer_list>
#include <memory>

namespace {

using LivePage = sim::ControllerModel::LivePage;
using testbytes::W;

QByteArray B(int v) { return QByteArray(1, char(v)); }

QByteArray Values(int n, std::initializer_list<testbytes::LiveField> fields, int page = 1, int device = 13) {
    return testbytes::LivePayload(page, n, fields, device);
}

const QByteArray kWorking =
    Values(28, {{4, testbytes::Hex("25 12 30 07")}, {8, W(-52)}, {10, W(523)}, {12, W(456)}, {14, W(381)},
                {16, W(212)}, {18, W(215)}, {20, W(470)}, {22, W(500)}, {24, B(3)}, {25, B(1)}, {26, B(1)},
                {27, W(-300)}, {29, B(0x05)}});
QStringList workingLabels() {
    const auto u = [](const char *s) { return QString::fromUtf8(s); };
    return {"Lbl_Date|25.12. 07:30", u("Lbl_TA|TA = -5.2 °C"), u("Lbl_TWO|TWO = 52.3 °C"),
            u("Lbl_FATV|FA TV = 45.6 °C"), u("Lbl_FATR|FA TR = 38.1 °C"), u("Lbl_RT|TI = 21.2 °C"),
            u("Lbl_RTS|TI soll = 21.5 °C"), u("Lbl_VLS|TV soll = 47.0 °C"), u("Lbl_TWOS|TWO soll = 50.0 °C"),
            "Lbl_SKes|Kessel = 3", "Lbl_HK1_BA|BA = Auto2", "Lbl_HK1_Nv|Niveau = Normal",
            u("Lbl_TZR|TZR = --.- °C"), "CB_Brenner|1", "CB_DHW|0", "CB_PZI|1"};
}

} // namespace

class TestE2eMoniCompact : public QObject, private MonitorOnPty<TMoniCompactForm> {
    Q_OBJECT
    TestEnv env;
    std::unique_ptr<TKommCompactForm> transfer;
    std::unique_ptr<KommCompactTransfer> jobs;
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<CompactPage> page;

    // The page on the window's state, its Start opening this window.
    void attach(std::shared_ptr<sim::ControllerModel> m) {
        attachTo(std::move(m));
        transfer = std::make_unique<TKommCompactForm>(*com);
        jobs = std::make_unique<KommCompactTransfer>(state.CompactImage, transfer.get());
        tab = std::make_unique<QWidget>();
        page = std::make_unique<CompactPage>(
            tab.get(), CompactShared{state.CompactImage, state.Versions, state.CompactDataValid, state.CompactBitsKnown},
            jobs.get());
        page->setMonitor(window.get());
    }
    std::shared_ptr<sim::CompactModel> compact(int generation, uint8_t major, uint8_t minor, uint8_t build) {
        auto m = std::make_shared<sim::CompactModel>();
        m->setVersion(generation, major, minor, build);
        return m;
    }
    void open(const std::function<void()> &whileShown, bool *shown = nullptr) {
        OpenMonitor(*window, [&] { page->Btn_MoniCompact->click(); }, whileShown, shown);
    }

private slots:
    void cleanup() {
        page.reset();
        tab.reset();
        jobs.reset();
        transfer.reset();
        detach();
        env.messages.clear();
    }

    // The version found decides the controls; the telegram fills them; the
    // request is renewed every 60 s until the window closes.
    void liveValuesFlow_data() {
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("circulation");
        QTest::newRow("19900, button") << 1 << 99 << 0 << 0 << true;
        QTest::newRow("19899, Esc") << 1 << 98 << 99 << 1 << false;
        QTest::newRow("second generation 11800, close box") << 2 << 18 << 0 << 2 << true;
    }
    void liveValuesFlow() {
        QFETCH(int, generation);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(int, way);
        QFETCH(bool, circulation);
        auto m = compact(generation, 1, uint8_t(minor), uint8_t(build));
        m->setLivePages({{kWorking}});
        attach(m);
        open([&] {
            QCOMPARE(state.Versions.CompactVersion, uint16_t(10000 + minor * 100 + build));
            const QString hidden = QString::number(!circulation);
            CheckControls(window.get(), {"!CB_Brenner|" + hidden, "!CB_DHW|" + hidden, "!CB_PZI|" + hidden,
                                         "!Lbl_TZR|" + hidden, "!Lbl_TA|0"});
            QVERIFY(waitUntil([&] { return window->Lbl_Date->text() == QStringLiteral("25.12. 07:30"); }, 5000));
            CheckControls(window.get(), workingLabels());
            RepeatThenClose(*window, *model, window->BitBtn1, WayOut(way));
        });
        QCOMPARE(LiveCommands(*model), (QList<int>{20, 20, 21}));
        NoRequestAfterClose(*model);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // What the Compact sends besides its page 1: another page, another
    // device, a short page, a bad checksum and indexes beyond the tables.
    void pages() {
        auto m = compact(1, 2, 1, 13);
        m->setLivePages({
            {kWorking},
            {Values(28, {{8, W(999)}, {25, B(5)}}, 2)},
            {Values(28, {{8, W(999)}, {25, B(5)}}, 1, 12)},
            {Values(28, {{8, W(999)}}), 50, true},
            {Values(13, {{4, testbytes::Hex("01 02 03 04")}, {8, W(100)}, {12, W(-1)}, {14, W(777)}}), 3000},
            {Values(28, {{4, testbytes::Hex("31 12 59 23")}, {8, W(100)}, {10, W(523)}, {12, W(-1)}, {14, W(381)},
                         {16, W(212)}, {18, W(215)}, {20, W(470)}, {22, W(500)}, {24, B(0)}, {25, B(33)},
                         {26, B(4)}, {27, W(-250)}, {29, B(0x02)}})},
        });
        attach(m);
        open([&] {
            QVERIFY(waitUntil([&] { return window->Lbl_Date->text() == QStringLiteral("25.12. 07:30"); }, 5000));
            // The other page, device and the broken one have come by now.
            platform::WaitFor(1000);
            CheckControls(window.get(), workingLabels());
            QVERIFY(waitUntil([&] { return window->Lbl_Date->text() == QStringLiteral("01.02. 04:03"); }, 5000));
            // The short page: its date, TA and the flow temperature; the rest the whole page's.
            CheckControls(window.get(), {QString::fromUtf8("Lbl_TA|TA = 10.0 °C"),
                                         QString::fromUtf8("Lbl_FATV|FA TV = -0.1 °C"),
                                         QString::fromUtf8("Lbl_FATR|FA TR = 38.1 °C"), "Lbl_HK1_BA|BA = Auto2"});
            QVERIFY(waitUntil([&] { return window->Lbl_Date->text() == QStringLiteral("31.12. 23:59"); }, 5000));
            CheckControls(window.get(), {"Lbl_SKes|Kessel = Kein OT-Bus", "Lbl_HK1_BA|BA = unbekannt",
                                         "Lbl_HK1_Nv|Niveau = unbekannt", QString::fromUtf8("Lbl_TZR|TZR = -25.0 °C"),
                                         "CB_Brenner|0", "CB_DHW|1", "CB_PZI|0"});
            window->close();
        });
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // Without a Compact that answers the version polling: the message, no
    // window, no live values asked for.
    void noCompact_data() {
        QTest::addColumn<bool>("comfort");
        QTest::newRow("silent Compact") << false;
        QTest::newRow("only a Comfort answers") << true;
    }
    void noCompact() {
        QFETCH(bool, comfort);
        std::shared_ptr<sim::ControllerModel> m;
        if (comfort) {
            m = std::make_shared<sim::ComfortModel>();
            m->setVersion(2, 1, 10, 0);
        } else {
            m = compact(1, 2, 1, 13);
            m->setAnswersVersion(false);
        }
        attach(m);
        bool shown = true;
        open([] {}, &shown);
        QVERIFY(!shown);
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Kein KelvoCompact gefunden")});
        platform::WaitFor(2000);
        QCOMPARE(LiveCommands(*model), QList<int>());
        QCOMPARE(state.Versions.CompactVersion, uint16_t(0));
    }
};

QTEST_MAIN(TestE2eMoniCompact)
#include "test_e2e_monicompact.moc"
