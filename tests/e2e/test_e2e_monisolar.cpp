// The Solar monitor through the real link form against a simulated Kelvo
// Solar on a pseudo-terminal: its opening and 20, the telegrams filling the
// labels, the 20 of every 60 s, every way out with its 21; what a fault of
// the line or the controller does to the labels; English after a switch.
#include "dialogs/monitors/monitorsolar.h"
#include "e2e.h"
#include "monitorrig.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QtTest>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

namespace {

using LivePage = sim::ControllerModel::LivePage;
using testbytes::W;

QByteArray B(int v) { return QByteArray(1, char(v)); }

QByteArray Values(int n, std::initializer_list<testbytes::LiveField> fields, int device = 11) {
    return testbytes::LivePayload(0, n, fields, device);
}

// A whole telegram of a small plant at work, and the labels it gives.
const QByteArray kWorking = Values(22, {{4, W(655)}, {6, W(-251)}, {8, W(420)}, {10, W(380)}, {12, B(5)},
                                        {13, B(1)}, {14, B(3)}, {15, B(0)}, {16, B(0)}, {17, B(37)},
                                        {18, testbytes::Hex("09 30 01 04")}, {22, W(12)}});
QStringList workingLabels() {
    const auto u = [](const char *s) { return QString::fromUtf8(s); };
    return {u("Lbl_TSA|TSA = 65.5 °C"), u("Lbl_TSE|TSE = -.-- °C"), u("Lbl_TWU|TWU = 42.0 °C"),
            u("Lbl_TW2|TWU2= 38.0 °C"), "Lbl_PSO|PSO =   5 %", "Lbl_ULV|ULV = 1",
            "Lbl_Solar|Status Solar = Einspeisen", u("Lbl_Stoer|Störcode = 0"), "Lbl_Frost|Frostschutz = Aus",
            "Lbl_Ctr|Ctr = 3.7", "Lbl_Date|01.04. 09:30", u("Lbl_Schwer|Zähler Schwerkraftzirk. = 12")};
}
// The labels as designed.
QStringList designedLabels() {
    return {"Lbl_TSA|TSA", "Lbl_PSO|PSO", "Lbl_Solar|Status Solar", "Lbl_Date|Datum/Zeit",
            QString::fromUtf8("Lbl_Schwer|Zähler Schwerkraftzirk.")};
}

// One fault: what the controller sends, what the test does while the window
// is shown (after the first 20 went out), and the labels then.
struct FaultRow {
    const char *name;
    QList<LivePage> pages;
    std::map<uint8_t, double> ackDelays;
    std::function<bool(sim::ControllerModel &, TMonitorSolar &, sim::PtyDevice &)> whileShown;
    QStringList labels;
    QList<int> commands; // the 20s and 21s the interface saw
};

bool quietFor(int ms) {
    platform::WaitFor(uint32_t(ms));
    return true;
}

const QList<FaultRow> &faultRows() {
    static const QList<FaultRow> rows = [] {
        const auto u = [](const char *s) { return QString::fromUtf8(s); };
        const QByteArray shortOne = Values(12, {{4, W(100)}, {12, B(77)}, {13, B(0)}, {17, B(99)}});
        QList<FaultRow> r;
        // Nothing after the first 20: the labels wait; the repeat a minute
        // later brings them.
        r.append({"dropped until the repeat", {}, {},
                  [](sim::ControllerModel &m, TMonitorSolar &w, sim::PtyDevice &) {
                      platform::WaitFor(5000);
                      if (ControlText(&w, "Lbl_TSA") != QStringLiteral("TSA"))
                          return false;
                      m.setLivePages({{kWorking}});
                      return waitUntil([&] { return ControlText(&w, "Lbl_Schwer").endsWith(" 12"); }, 70000);
                  },
                  workingLabels(), {20, 20, 21}});
        r.append({"late", {{kWorking, 30000}}, {},
                  [](sim::ControllerModel &, TMonitorSolar &w, sim::PtyDevice &) {
                      platform::WaitFor(20000);
                      if (ControlText(&w, "Lbl_TSA") != QStringLiteral("TSA"))
                          return false;
                      return waitUntil([&] { return ControlText(&w, "Lbl_Schwer").endsWith(" 12"); }, 20000);
                  },
                  workingLabels(), {20, 21}});
        r.append({"duplicated", {{kWorking}, {kWorking, 5}}, {},
                  [](sim::ControllerModel &, TMonitorSolar &, sim::PtyDevice &) { return quietFor(2000); },
                  workingLabels(), {20, 21}});
        // The short one sets what it carries; the rest stays the whole one's.
        r.append({"short after a whole one", {{kWorking}, {shortOne}}, {},
                  [](sim::ControllerModel &, TMonitorSolar &, sim::PtyDevice &) { return quietFor(2000); },
                  {u("Lbl_TSA|TSA = 10.0 °C"), u("Lbl_TW2|TWU2= 0.0 °C"), "Lbl_PSO|PSO =  77 %",
                   "Lbl_ULV|ULV = 0", "Lbl_Ctr|Ctr = 3.7", "Lbl_Solar|Status Solar = Einspeisen",
                   u("Lbl_Schwer|Zähler Schwerkraftzirk. = 12")},
                  {20, 21}});
        r.append({"bad checksum", {{kWorking}, {shortOne, 50, true}}, {},
                  [](sim::ControllerModel &, TMonitorSolar &, sim::PtyDevice &) { return quietFor(2000); },
                  workingLabels(), {20, 21}});
        r.append({"from the Comfort", {{kWorking}, {Values(22, {{4, W(100)}}, 12)}}, {},
                  [](sim::ControllerModel &, TMonitorSolar &, sim::PtyDevice &) { return quietFor(2000); },
                  workingLabels(), {20, 21}});
        r.append({"from the Solar II", {{kWorking}, {Values(22, {{4, W(100)}}, 36)}}, {},
                  [](sim::ControllerModel &, TMonitorSolar &, sim::PtyDevice &) { return quietFor(2000); },
                  workingLabels(), {20, 21}});
        r.append({"20 unacknowledged", {{kWorking}}, {{20, -1.0}},
                  [](sim::ControllerModel &, TMonitorSolar &, sim::PtyDevice &) { return quietFor(3000); },
                  designedLabels(), {20, 21}});
        r.append({"port lost while shown", {{kWorking}, {shortOne, 3000}}, {},
                  [](sim::ControllerModel &, TMonitorSolar &w, sim::PtyDevice &dev) {
                      if (!waitUntil([&] { return ControlText(&w, "Lbl_Schwer").endsWith(" 12"); }, 5000))
                          return false;
                      dev.unplug();
                      return quietFor(5000);
                  },
                  workingLabels(), {20}});
        return r;
    }();
    return rows;
}

} // namespace

class TestE2eMoniSolar : public QObject, private MonitorOnPty<TMonitorSolar> {
    Q_OBJECT
    TestEnv env;

    void attach(const QList<LivePage> &pages, std::map<uint8_t, double> ackDelays = {}) {
        auto m = std::make_shared<sim::SolarModel>();
        m->ackDelayMs = std::move(ackDelays);
        m->setLivePages(pages);
        attachTo(std::move(m));
    }

private slots:
    void cleanup() {
        detach();
        env.messages.clear();
    }

    // The telegram fills the labels of the variant; the caption follows it
    // at the opening; the request is renewed every 60 s until the window
    // closes, and nothing follows the 21.
    void liveValuesFlow_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("large");
        QTest::newRow("button") << 0 << false;
        QTest::newRow("Esc") << 1 << false;
        QTest::newRow("close box, large plant") << 2 << true;
    }
    void liveValuesFlow() {
        QFETCH(int, way);
        QFETCH(bool, large);
        attach({{kWorking}});
        state.SolarLargePlant = large;
        show([&] {
            QCOMPARE(window->windowTitle(), large ? QString::fromUtf8("Solarregler Großanlage Werte")
                                                  : QStringLiteral("Solarregler Werte"));
            QVERIFY(waitUntil([&] { return window->Lbl_Schwer->text().endsWith(" 12"); }, 5000));
            if (large)
                CheckControls(window.get(), {QString::fromUtf8("Lbl_TW2|T2 = 38.0 °C"), "Lbl_PSO|OUT1 =   5 %",
                                             "Lbl_ULV|OUT2 = 1"});
            else
                CheckControls(window.get(), workingLabels());
            RepeatThenClose(*window, *model, window->BitBtn1, WayOut(way));
        });
        QCOMPARE(LiveCommands(*model), (QList<int>{20, 20, 21}));
        NoRequestAfterClose(*model);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // Each fault leaves the labels as the telegrams that did count set
    // them, shows no message, and the window still closes.
    void faults_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < faultRows().size(); ++i)
            QTest::newRow(faultRows()[i].name) << i;
    }
    void faults() {
        QFETCH(int, row);
        const FaultRow &f = faultRows()[row];
        attach(f.pages, f.ackDelays);
        show([&] {
            QVERIFY(waitUntil([&] { return !LiveCommands(*model).isEmpty(); }, 5000));
            QVERIFY(f.whileShown(*model, *window, *dev));
            CheckControls(window.get(), f.labels);
            window->close();
        });
        QVERIFY(!window->Timer->isActive());
        platform::WaitFor(1000);
        QCOMPARE(LiveCommands(*model), f.commands);
        QCOMPARE(env.messages.texts(), QStringList());
        CheckControls(window.get(), f.labels);
    }

    // A telegram that comes after the close changes nothing.
    void afterTheClose() {
        attach({{kWorking}});
        show([&] { window->close(); });
        dev->inject(sim::ControllerModel::liveTelegram(kWorking));
        QVERIFY(settled(*dev));
        CheckControls(window.get(), designedLabels());
    }

    // After a language switch the labels and the caption are English, the
    // numbers keep their point.
    void englishAfterASwitch() {
        const EnglishTexts english;
        attach({{kWorking}});
        show([&] {
            QCOMPARE(window->windowTitle(), QStringLiteral("Solar controller values"));
            QVERIFY(waitUntil([&] { return window->Lbl_Schwer->text().endsWith(" 12"); }, 5000));
            CheckControls(window.get(),
                          {"Lbl_Solar|Solar status = " + english.catalogue("Einspeisen", "_SEinspeisen"),
                           "Lbl_Frost|Frost protection = " + english.catalogue("Aus", "_SAus"), "Lbl_Ctr|Ctr = 3.7",
                           "Lbl_Stoer|Fault code = 0", "Lbl_Schwer|Gravity circ. counter = 12",
                           QString::fromUtf8("Lbl_TWU|TWU = 42.0 °C")});
            window->close();
        });
    }
};

QTEST_MAIN(TestE2eMoniSolar)
#include "test_e2e_monisolar.moc"
