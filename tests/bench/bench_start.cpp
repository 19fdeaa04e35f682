// Start -> main window on screen with the link open to a simulated
// interface: from the click on "Start" until the main window's first paint
// has been done, for the diagnostics code (the last role resolved). Three
// setups: no access codes; five codes as the program stores them (one shared
// salt); five codes with a salt each, as earlier versions stored them. The
// whole program runs several times in one process per setup; the very first
// run also pays for fonts and styles. Prints each run and the median of the
// later ones; nothing is asserted. Goal: 150 ms at most with five codes.
// Optional argument: runs per setup (default 6).
#include "mainwindow/accesscodes.h"
#include "mainwindow/haupt.h"
#include "mainwindow/passform.h"
#include "mainwindow/program.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "sim/ptydevice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Notes the first paint of any widget of the main window.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!painted && event->type() == QEvent::Paint && Haupt && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == Haupt)
            painted = true;
        return false;
    }
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::RecordingMessageSink messages; // a box of the first show answers itself

    const int runs = argc > 1 ? std::max(2, atoi(argv[1])) : 6;
    const QStringList codes{QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333"),
                            QStringLiteral("4444"), QStringLiteral("5555")};
    sim::PtyDevice dev;
    {
        auto s = platform::OpenSettings();
        s->setValue(QStringLiteral("PortName"), dev.slavePath());
        s->setValue(QStringLiteral("Auto"), QStringLiteral("0"));
    }

    // Each code set up alone gets a fresh salt; the values are put back together afterwards.
    auto key = [](AccessRole role) { return QStringLiteral("AccessCodes/") + AccessRoleKey(role); };
    auto setUpWithOwnSalts = [&] {
        QStringList values;
        for (int i = 0; i < AccessRoles().size(); ++i) {
            for (AccessRole role : AccessRoles())
                SetAccessCode(role, QString());
            if (!SetAccessCode(AccessRoles()[i], codes[i]))
                return false;
            values << platform::OpenSettings()->value(key(AccessRoles()[i])).toString();
        }
        auto s = platform::OpenSettings();
        for (int i = 0; i < AccessRoles().size(); ++i)
            s->setValue(key(AccessRoles()[i]), values[i]);
        return true;
    };
    auto setUpShared = [&] {
        for (int i = 0; i < AccessRoles().size(); ++i)
            if (!SetAccessCode(AccessRoles()[i], codes[i]))
                return false;
        return true;
    };
    struct Setup {
        const char *name;
        std::function<bool()> apply;
        bool codes;
    };
    const std::vector<Setup> setups{
        {"no access codes", [] { return true; }, false},
        {"five access codes, one shared salt", setUpShared, true},
        {"five access codes, a salt each (earlier versions)", setUpWithOwnSalts, true},
    };

    FirstPaint paint;
    app.installEventFilter(&paint);
    for (const Setup &setup : setups) {
        for (AccessRole role : AccessRoles())
            SetAccessCode(role, QString());
        if (!setup.apply()) {
            std::fprintf(stderr, "cannot set up the access codes\n");
            return 1;
        }
        std::vector<double> ms;
        for (int run = 0; run < runs; ++run) {
            paint.painted = false;
            QElapsedTimer clock;
            double shown = -1;
            AccessRole role = AccessRole::None;
            QTimer::singleShot(200, [&] {
                // Watches for the end of the first paint from inside the main window's modal run.
                auto *poll = new QTimer(&app);
                poll->setInterval(0);
                QObject::connect(poll, &QTimer::timeout, [&, poll] {
                    if (!paint.painted || !Haupt)
                        return;
                    // The close below waits in event loops of its own, in which
                    // a running poll would fire again and note a later time.
                    poll->stop();
                    shown = double(clock.nsecsElapsed()) / 1e6;
                    role = Haupt->state().Role;
                    poll->deleteLater();
                    Haupt->close();
                });
                PassForm->Edt_Pass->setText(codes[4]);
                poll->start();
                clock.start();
                PassForm->Button1->click();
            });
            RunProgram(app);
            if (shown < 0 || role != (setup.codes ? AccessRole::Diagnostics : AccessRole::None)) {
                std::fprintf(stderr, "%s, run %d: the main window did not show with the diagnostics code's role\n",
                             setup.name, run + 1);
                return 1;
            }
            std::printf("%s, run %d: Start -> main window shown %.1f ms\n", setup.name, run + 1, shown);
            ms.push_back(shown);
        }
        std::vector<double> later(ms.begin() + 1, ms.end());
        std::sort(later.begin(), later.end());
        std::printf("%s: Start -> main window shown, median of runs 2..%d: %.1f ms (goal 150 ms)\n", setup.name, runs,
                    later[later.size() / 2]);
    }
    return 0;
}
