#pragma once
// A monitor window against a simulated controller: its opening, what the
// controller saw of the live-value commands, and the quiet after the close,
// for the monitor windows' end-to-end tests. `MonitorOnPty` is the window
// on a real link form over a pseudo-terminal, sharing one state with it.
#include "dialogs/monitors/monitorwindow.h"
#include "linkforms.h"
#include "platform/clock.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/whenshown.h"

#include <QAbstractButton>
#include <QList>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

// The 20s and 21s the controller's interface received, in order.
inline QList<int> LiveCommands(const sim::ControllerModel &model) {
    QList<int> out;
    for (const auto &c : model.liveCommands())
        out << c.command;
    return out;
}

// Runs `open` (a page's button, or the window's own modal show) and, once
// the window is shown, `whileShown` inside it; the window is closed all the
// same when a check there fails. `shown` tells whether it came up at all.
inline void OpenMonitor(MonitorWindow &window, const std::function<void()> &open,
                        const std::function<void()> &whileShown, bool *shown = nullptr) {
    bool ran = false;
    whenShown(&window, [&] {
        const auto closeAnyway = qScopeGuard([&] {
            if (window.isVisible())
                window.close();
        });
        whileShown();
        ran = true;
    });
    open();
    if (shown)
        *shown = ran;
    else
        QVERIFY(ran);
    QVERIFY(!window.isVisible());
}

// Inside the shown window: the only 20 so far, then a minute of the program
// clock and the timer's 20 again; then the window closed by `way` (0 its
// button `close`, 1 Esc, 2 the close box).
enum class WayOut { Button, Esc, CloseBox };
// The column "way" with a row for each way out.
inline void AddWayOutRows() {
    QTest::addColumn<int>("way");
    QTest::newRow("button") << int(WayOut::Button);
    QTest::newRow("Esc") << int(WayOut::Esc);
    QTest::newRow("close box") << int(WayOut::CloseBox);
}
inline void RepeatThenClose(MonitorWindow &window, const sim::ControllerModel &model, QAbstractButton *close,
                            WayOut way) {
    QCOMPARE(LiveCommands(model), QList<int>{20});
    QVERIFY(platform::WaitUntil([&] { return LiveCommands(model).size() >= 2; }, 70000));
    const auto times = model.liveCommands();
    QCOMPARE(times[1].command, uint8_t(20));
    QVERIFY2(times[1].atMs - times[0].atMs > 55000, qPrintable(QString::number(times[1].atMs - times[0].atMs)));
    if (way == WayOut::Button)
        close->click();
    else if (way == WayOut::Esc)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.close();
}

// After the window closed no 20 follows, not even a minute later.
inline void NoRequestAfterClose(const sim::ControllerModel &model) {
    platform::WaitFor(70000);
    const QList<int> sent = LiveCommands(model);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last(), 21);
}

template <class Window> struct MonitorOnPty : LinkForms {
    std::unique_ptr<sim::PtyDevice> dev;
    std::shared_ptr<sim::ControllerModel> model;
    SharedState state;
    SharedVersionDisplay display{state};
    std::unique_ptr<Window> window;

    // The window on a new line to `m`, set up as the test wants it first
    // (the acknowledgements' delays are read when it is installed).
    void attachTo(std::shared_ptr<sim::ControllerModel> m) {
        model = std::move(m);
        dev = std::make_unique<sim::PtyDevice>();
        dev->setPersonality(model);
        makeLink(dev->slavePath());
        com->router().setVersionDisplay(&display);
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
        window = std::make_unique<Window>(com.get());
        window->SetShared(state);
    }
    // The window before the link form whose slot it holds, the link before
    // the line, the line before the model it serves.
    void detach() {
        window.reset();
        if (com)
            com->router().setVersionDisplay(nullptr);
        dropLink();
        dev.reset();
        model.reset();
        state = SharedState();
    }
    void show(const std::function<void()> &whileShown) {
        OpenMonitor(*window, [&] { window->ShowModal(); }, whileShown);
    }
};
