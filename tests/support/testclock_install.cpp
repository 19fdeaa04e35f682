// Linked into every test executable made by mv_add_test: the test clock is in
// place before main() makes the application (support/testclock.h).
#include "support/testclock.h"

namespace {
const bool g_installed = [] {
    testclock::Install();
    return true;
}();
} // namespace
