#pragma once
// A clock-program button of a controller page: the program it edits and how.
#include "link/catalogue.h"

struct ProgramButton {
    const char *button;
    int offset;
    catalogue::Name caption;
    int defaults; // the index in the table of default programs
    int kind;     // the level words of the editor
};
