/*
 * Prompts on standard error and reads one line from standard input, with the echo off when that
 * input is a terminal. Outside Windows the saved terminal state and a flag are globals, since a
 * signal handler gets only the signal number and must find them there.
 */
#include "platform/console.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

#ifndef _WIN32
// The terminal state to put back if a signal ends the program while the echo
// is off; otherwise the user's shell would go on without echo.
struct termios g_saved;
volatile sig_atomic_t g_echoOff = 0;

// Once the default action is back, the signal raised again ends the program just as it would have
// without this handler.
extern "C" void restoreAndReraise(int sig) {
    if (g_echoOff)
        tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

bool readLine(std::string *line) {
    if (!std::getline(std::cin, *line))
        return false;
    // getline removes only the '\n', so "abc\r\n" from a CRLF file would leave "abc\r". The test
    // for empty comes first because back() needs a character.
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return true;
}

} // namespace

bool StdinIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

bool ReadLineNoEcho(const std::string &prompt, std::string *line) {
    if (!StdinIsTerminal()) {
        std::cerr << prompt << std::flush;
        return readLine(line);
    }
#ifdef _WIN32
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    const bool console = GetConsoleMode(in, &mode) != 0;
    if (console)
        SetConsoleMode(in, mode & ~DWORD(ENABLE_ECHO_INPUT));
    std::cerr << prompt << std::flush;
    const bool ok = readLine(line);
    if (console)
        SetConsoleMode(in, mode);
#else
    struct termios quiet;
    const bool tty = tcgetattr(STDIN_FILENO, &g_saved) == 0;
    void (*oldInt)(int) = SIG_DFL;
    void (*oldTerm)(int) = SIG_DFL;
    void (*oldHup)(int) = SIG_DFL;
    if (tty) {
        // The handlers go in only after tcgetattr has filled g_saved, which they write back, and
        // before the echo goes off.
        oldInt = std::signal(SIGINT, restoreAndReraise);
        oldTerm = std::signal(SIGTERM, restoreAndReraise);
        oldHup = std::signal(SIGHUP, restoreAndReraise);
        quiet = g_saved;
        // ECHONL goes too: it would show the line end even with ECHO off.
        quiet.c_lflag &= ~tcflag_t(ECHO | ECHOE | ECHOK | ECHONL);
        // Flushed: nothing typed ahead while the echo was still on.
        g_echoOff = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    std::cerr << prompt << std::flush;
    const bool ok = readLine(line);
    if (tty) {
        if (g_echoOff)
            tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
        g_echoOff = 0;
        std::signal(SIGINT, oldInt);
        std::signal(SIGTERM, oldTerm);
        std::signal(SIGHUP, oldHup);
    }
#endif
    std::cerr << '\n' << std::flush;
    return ok;
}

} // namespace platform
