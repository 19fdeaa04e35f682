#pragma once
// Reading secrets from the terminal: a line typed with the echo switched off,
// so that it never shows on screen nor lands in a terminal log. When
// standard input is not a terminal (a pipe from a protected file) the line is
// simply read.
#include <string>

namespace platform {

bool StdinIsTerminal();

// Writes `prompt` to standard error, reads one line from standard input
// without its line end, and returns false at the end of the input. On a
// terminal the echo is off from before the prompt appears until the line has
// been read, and a line end is written afterwards in place of the one the
// user typed.
bool ReadLineNoEcho(const std::string &prompt, std::string *line);

} // namespace platform
