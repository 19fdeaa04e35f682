#pragma once
// The program entry: creates every form once, in its order, hands the
// localizer its settings and runs the message loop.
int RunProgram(int argc, char **argv);
