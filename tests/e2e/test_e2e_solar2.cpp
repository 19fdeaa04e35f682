// The Solar II page, its transfer dialog and its monitor through the real
// link form against a simulated Kelvo Solar II on a pseudo-terminal paced at
// 9600 baud: read all and set all as exact telegrams, the clock, start-date,
// entry and serial jobs as the controller gets them, the monitor opened by
// "&Start". Its faults are rows of the one fault table.
#include "comfortrig.h"
#include "e2e.h"
#include "monitorrig.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "solar2rig.h"
#include "support/bytes.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/plausiblesolar2.h"
#include "support/testenv.h"

#include <QtTest>
#include <memory>

class TestE2eSolar2 : public QObject {
    Q_OBJECT
    TestEnv env;
    OnPty<Solar2Rig, sim::Solar2Model> s2;
    std::shared_ptr<sim::Solar2Model> model;

    void attach() { s2.attachTo(model); }
    Solar2Page &page() { return *s2.rig->page; }
    // The telegrams of code 10 that reached the interface device, as hex.
    QStringList requests() const {
        QStringList out;
        for (const sim::Received &t : s2.dev->received())
            if (t.code() == 10 && t.payload().size() > 1)
                out << QString::fromLatin1(t.bytes.toHex());
        return out;
    }

private slots:
    void init() {
        env.messages.clear();
        model = std::make_shared<sim::Solar2Model>();
        model->setMemory(plausible::Solar2Image());
    }
    void cleanup() { s2.detach(); }

    // Read all, then set all untouched: the read request, the write of
    // bytes 0..91 as read, exact telegrams; the controller's memory stays.
    void readThenSetAll() {
        attach();
        page().BitBtn9Click();
        QVERIFY(s2.rig->state.Solar2DataValid);
        QCOMPARE(s2.rig->image().toHex(), plausible::Solar2Image().toHex());
        page().BitBtn11Click();
        const QByteArray write = testbytes::Hex("1d2411") + "SET" + plausible::Solar2Image().left(92);
        QCOMPARE(requests(), (QStringList{QString::fromLatin1(testbytes::Telegram(10, testbytes::Hex("1c2402")).toHex()),
                                          QString::fromLatin1(testbytes::Telegram(10, write).toHex())}));
        QCOMPARE(model->memory().toHex(), plausible::Solar2Image().toHex());
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The page's other jobs as the controller gets them.
    void jobs() {
        attach();
        page().Edt_SetUhr_S2->setText(QStringLiteral("07:05"));
        page().Edt_SetDate_S2->setText(QStringLiteral("18.05.24"));
        page().Button55Click();
        page().Edt_Entry_Date->setText(QStringLiteral("02.03.19"));
        page().Button36Click();
        page().Edt_Entry_Index->setText(QStringLiteral("65535"));
        page().Edt_Entry_Value->setText(QStringLiteral("-2"));
        page().Button35Click();
        page().Edt_S2_Serial->setText(QStringLiteral("120-42"));
        page().Edt_S2_HW->setText(QStringLiteral("258"));
        page().Button17Click();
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
        OpenMonitor(*s2.rig->monitor, [&] { page().BitBtn1->click(); }, [&] {
            QVERIFY(waitUntil([&] { return ControlText(s2.rig->monitor.get(), "Lbl_Gesamt").endsWith(QStringLiteral(" kWh")); },
                              5000));
            QCOMPARE(s2.rig->monitor->windowTitle(), QStringLiteral("KelvoSolar II Werte"));
            CheckControls(s2.rig->monitor.get(), {QString::fromUtf8("Lbl_TSA|TSA = 65.5 °C"),
                                          "Lbl_Solar|Status Solar = " + SolarTables().Solar2StatusText[4],
                                          "Lbl_Date|01.04.2018 09:05", "Lbl_Gesamt|Gesamtenergie = -2 kWh"});
        });
        QCOMPARE(LiveCommands(*model), (QList<int>{20, 21}));
    }
};

QTEST_MAIN(TestE2eSolar2)
#include "test_e2e_solar2.moc"
