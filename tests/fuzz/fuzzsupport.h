#pragma once
// What every fuzz target shares: a broken property ends the run like a crash
// (so that libFuzzer keeps the input), message boxes that neither block nor
// pile up, and the application object the widgets need.
#include "platform/messages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <sanitizer/lsan_interface.h>
#include <cstdio>
#include <cstdlib>
#include <functional>

#define FUZZ_CHECK(condition)                                                                                      \
    do {                                                                                                           \
        if (!(condition)) {                                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                     \
            std::abort();                                                                                          \
        }                                                                                                          \
    } while (false)

namespace fuzz {

// Counts the boxes and answers OK; a recording sink would grow with every
// run. `onMessage` lets a target act while a box is up.
class QuietMessages : public platform::MessageSink {
public:
    void showMessage(const QString &) override { note(); }
    int messageBox(const QString &, const QString &, int) override {
        note();
        return platform::msg::Ok;
    }
    int shown = 0;
    std::function<void()> onMessage;

private:
    void note() {
        ++shown;
        if (onMessage)
            onMessage();
    }
};

inline QuietMessages &Messages() {
    static QuietMessages messages;
    return messages;
}

// The one application object of the process, offscreen, with quiet boxes
// and settings in a folder of its own (never the user's).
inline QuietMessages &StartApplication() {
    QuietMessages &messages = Messages();
    static QTemporaryDir config;
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // Never destroyed: its caches stay reachable to the end, not leaks.
        static QApplication *app = new QApplication(argc, argv);
        (void)app;
        platform::SetMessageSink(&messages);
    }
    return messages;
}

// Runs `first` once before the fuzzing (the application object, the forms
// and a first use of each): what Qt and the system's font configuration
// library set up for the whole process is not counted as a leak (the latter
// keeps blocks of its configuration that nothing points to). Whatever a run
// allocates afterwards is counted.
template <typename F> void WarmUp(F first) {
    __lsan::ScopedDisabler notCounted;
    first();
}

} // namespace fuzz
