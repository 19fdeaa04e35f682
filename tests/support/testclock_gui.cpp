// Linked into the tests that make a QGuiApplication: the test clock's
// dispatcher hands the window system's events (expose, activation, input of
// the offscreen and xcb platforms) to the application as Qt's own does.
#include "support/testclock.h"

#include <qpa/qwindowsysteminterface.h>

namespace {
const bool g_registered = [] {
    testclock::Dispatcher::setWindowSystemEvents(
        [](QEventLoop::ProcessEventsFlags flags) { return QWindowSystemInterface::sendWindowSystemEvents(flags); });
    return true;
}();
} // namespace
