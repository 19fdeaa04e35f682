// The fresh-water monitor through the real link form against a simulated
// Kelvo Frescado on a pseudo-terminal: shown, the 20, the live values in
// the labels (a whole telegram, a short one, both pump times 0), the 20 of
// every 60 s, and every way out with its 21.
#include "dialogs/monitors/monifwrform.h"
#include "e2e.h"
#include "monitorrig.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QtTest>

namespace {

using Live = sim::FreshWaterModel::Live;

QStringList u(std::initializer_list<const char *> texts) {
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

const QStringList kFull = u({"Lbl_Date|31.12.24 00:00", "Lbl_TKWM|<Tkw> = 12.3 °C", "Lbl_TWW|Tww = 55.2 °C",
                             "Lbl_TKW|Tkw = 11.8 °C", "Lbl_VKW|Vkw = 8.5 l/min", "Lbl_TSP|Tsp = 65.0 °C",
                             "Lbl_VSP|Vsp = --.- l/min", "Lbl_WWSoll|Tww_soll = 55.0 °C",
                             "Lbl_VSPsoll|Vsp_soll = 9.0 l/min", "Lbl_VSPkorr|Vsp_korr = -0.5 l/min",
                             "Lbl_SPSoll|Tsp_soll = 60.0 °C", "Lbl_VSPmax|Vsp_max = 25.0 l/min",
                             "Lbl_VKWdt|dVkwdt = 0.12 l/min/s", "Lbl_Delta|Delta = 1,00", "Lbl_KorrStat|Korr St =2",
                             "Lbl_Twwdt|Twwdt = -0.40 K/s", "Lbl_Per|T aus =  30", "Lbl_Tein|Tein =  10",
                             "Lbl_Pumpe|Speicherpumpe =  25 %", "Lbl_TKWmin|Tkw_min =  8.0  °C",
                             "Lbl_TKWmax|Tkw_max =  15.0  °C", "Lbl_Vspsp|Vsp_sp =  12.0  l/min",
                             "Lbl_VZAmax|Vzapf_max = 22.0 l/min", "Lbl_VKmin|Vkorr_min = 15 %",
                             "Lbl_Stoer|Störcode = 4", "Lbl_PZI|Zirkulationspumpe = 1"});

} // namespace

class TestE2eMoniFresh : public QObject, private MonitorOnPty<TMoniFWRForm> {
    Q_OBJECT
    TestEnv env;

    void attachFresh(QList<sim::ControllerModel::LivePage> pages) {
        auto m = std::make_shared<sim::FreshWaterModel>();
        m->setLivePages(pages);
        attachTo(m);
    }

private slots:
    void cleanup() {
        detach();
        env.messages.clear();
    }

    // Shown by a factory code: the whole telegram in every label; the
    // request renewed after 60 s; each way out sends 21 and nothing after.
    void liveValuesFlow_data() { AddWayOutRows(); }
    void liveValuesFlow() {
        QFETCH(int, way);
        attachFresh({{sim::FreshWaterModel::livePayload(Live::Full)}});
        state.Role = AccessRole::Factory2;
        show([&] {
            QCOMPARE(window->height(), 382);
            QVERIFY(waitUntil([&] { return window->Lbl_Date->text() == QStringLiteral("31.12.24 00:00"); }, 5000));
            CheckControls(window.get(), kFull);
            RepeatThenClose(*window, *model, window->BitBtn1, WayOut(way));
        });
        QCOMPARE(LiveCommands(*model), (QList<int>{20, 20, 21}));
        NoRequestAfterClose(*model);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // A short telegram changes only what it carries; both pump times 0
    // show 0 %. The small layout for an installer.
    void shortAndStopped() {
        attachFresh({{sim::FreshWaterModel::livePayload(Live::Full)},
                     {sim::FreshWaterModel::livePayload(Live::Short), 3000},
                     {sim::FreshWaterModel::livePayload(Live::PumpsStopped), 3000}});
        state.Role = AccessRole::Installer;
        show([&] {
            QCOMPARE(window->height(), 217);
            QVERIFY(window->GB_Rechenwerte->isHidden());
            QVERIFY(waitUntil([&] { return window->Lbl_Date->text() == QStringLiteral("01.01.25 10:05"); }, 10000));
            QStringList expected = kFull;
            const QStringList changed = u({"Lbl_Date|01.01.25 10:05", "Lbl_TKWM|<Tkw> = 13.1 °C",
                                           "Lbl_TWW|Tww = --.- °C", "Lbl_TKW|Tkw = 12.0 °C",
                                           "Lbl_VKW|Vkw = 0.0 l/min", "Lbl_TSP|Tsp = 65.5 °C",
                                           "Lbl_VSP|Vsp = 4.0 l/min"});
            for (int i = 0; i < changed.size(); ++i)
                expected[i] = changed[i];
            CheckControls(window.get(), expected);
            QVERIFY(waitUntil([&] { return window->Lbl_Date->text() == QStringLiteral("31.12.24 00:00"); }, 10000));
            CheckControls(window.get(), u({"Lbl_Per|T aus =  0", "Lbl_Tein|Tein =  0",
                                           "Lbl_Pumpe|Speicherpumpe =  0 %"}));
            window->BitBtn1->click();
        });
        QCOMPARE(LiveCommands(*model), (QList<int>{20, 21}));
    }
};

QTEST_MAIN(TestE2eMoniFresh)
#include "test_e2e_monifresh.moc"
