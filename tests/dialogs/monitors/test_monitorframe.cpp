// The frame every monitor window shares, a row per window: the start
// command once the modal loop runs and the timer's repeat, the stop command
// on each way out and nothing after it, a second Esc inside the stop
// command's wait, and check boxes that only indicate.
#include "dialogs/monitors/monicomfortform.h"
#include "dialogs/monitors/monicompactform.h"
#include "dialogs/monitors/monifwrform.h"
#include "dialogs/monitors/monitorsolar.h"
#include "dialogs/monitors/monitorsolar2.h"
#include "platform/clock.h"
#include "support/recordedcommands.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

struct WindowRow {
    const char *name;
    std::function<std::unique_ptr<MonitorWindow>()> make;
    const char *closeButton;
};

const WindowRow kWindows[] = {
    {"Comfort", [] { return std::make_unique<TMoniComfortForm>(); }, "Btn_Abbruch"},
    {"Compact", [] { return std::make_unique<TMoniCompactForm>(); }, "BitBtn1"},
    {"Solar", [] { return std::make_unique<TMonitorSolar>(); }, "BitBtn1"},
    {"Solar II", [] { return std::make_unique<TMonitorSolar2>(); }, "BitBtn1"},
    {"Fresh water", [] { return std::make_unique<TMoniFWRForm>(); }, "BitBtn1"},
};

// The stop command's wait lets a second Esc through, once.
class EscDuringStop : public RecordedCommands {
public:
    QWidget *window = nullptr;
    void StopLiveValues() override {
        RecordedCommands::StopLiveValues();
        if (window && sent.count(21) == 1)
            QTest::keyClick(window, Qt::Key_Escape);
    }
};

void addWindows() {
    QTest::addColumn<int>("window");
    for (int i = 0; i < int(std::size(kWindows)); ++i)
        QTest::newRow(kWindows[i].name) << i;
}

} // namespace

class TestMonitorFrame : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The show's request goes out once the modal loop runs, the timer's
    // again; every way out stops the timer and sends 21, and nothing
    // follows it.
    void waysOut_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("way");
        for (int i = 0; i < int(std::size(kWindows)); ++i) {
            QTest::addRow("%s, button", kWindows[i].name) << i << 0;
            QTest::addRow("%s, Esc", kWindows[i].name) << i << 1;
            QTest::addRow("%s, close box", kWindows[i].name) << i << 2;
        }
    }
    void waysOut() {
        QFETCH(int, window);
        QFETCH(int, way);
        const WindowRow &row = kWindows[window];
        const std::unique_ptr<MonitorWindow> w = row.make();
        RecordedCommands commands;
        w->SetInterfaceCommands(&commands);
        QList<int> atLoopStart{-1};
        bool timerAtLoopStart = false, started = false;
        // Posted before the show: the first thing the modal loop runs.
        QTimer::singleShot(0, w.get(), [&] {
            atLoopStart = commands.sent;
            timerAtLoopStart = w->Timer->isActive();
            started = platform::WaitUntil([&] { return !commands.sent.isEmpty(); }, 5000);
            w->TimerTimer();
            if (way == 0)
                w->findChild<QAbstractButton *>(QString::fromLatin1(row.closeButton))->click();
            else if (way == 1)
                QTest::keyClick(w.get(), Qt::Key_Escape);
            else
                w->close();
        });
        w->ShowModal();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(atLoopStart, QList<int>());
        QVERIFY(timerAtLoopStart);
        QVERIFY(started);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Timer->isActive());
        QCOMPARE(commands.sent, (QList<int>{20, 20, 21}));
    }

    // A close before the first request goes out: no 20 after it.
    void closeBeforeStart_data() { addWindows(); }
    void closeBeforeStart() {
        QFETCH(int, window);
        const std::unique_ptr<MonitorWindow> w = kWindows[window].make();
        RecordedCommands commands;
        w->SetInterfaceCommands(&commands);
        w->show();
        w->close();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(commands.sent, QList<int>{21});
        QVERIFY(!w->Timer->isActive());
    }

    // A second Esc while the stop command waits closes nothing twice.
    void secondEsc_data() { addWindows(); }
    void secondEsc() {
        QFETCH(int, window);
        const std::unique_ptr<MonitorWindow> w = kWindows[window].make();
        EscDuringStop commands;
        commands.window = w.get();
        w->SetInterfaceCommands(&commands);
        QTimer::singleShot(0, w.get(), [&] {
            if (platform::WaitUntil([&] { return !commands.sent.isEmpty(); }, 5000))
                QTest::keyClick(w.get(), Qt::Key_Escape);
        });
        QCOMPARE(w->ShowModal(), int(QDialog::Rejected));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(commands.sent, (QList<int>{20, 21}));
        QVERIFY(!w->isVisible());
    }

    // The check boxes are indicators: neither a click nor a key changes
    // them, and they take no focus.
    void indicators_data() { addWindows(); }
    void indicators() {
        QFETCH(int, window);
        const std::unique_ptr<MonitorWindow> w = kWindows[window].make();
        if (w->findChildren<QCheckBox *>().isEmpty())
            QSKIP("a window without check boxes");
        RecordedCommands commands;
        w->SetInterfaceCommands(&commands);
        w->show();
        int tried = 0;
        for (QCheckBox *box : w->findChildren<QCheckBox *>()) {
            if (!box->isVisible())
                continue;
            ++tried;
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
            const bool set = tried % 2 == 0;
            box->setChecked(set);
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY2(box->isChecked() == set, qPrintable(box->objectName() + QStringLiteral(" clicked")));
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY2(box->isChecked() == set, qPrintable(box->objectName() + QStringLiteral(" space")));
        }
        QVERIFY(tried > 0);
        w->close();
    }
};

QTEST_MAIN(TestMonitorFrame)
#include "test_monitorframe.moc"
