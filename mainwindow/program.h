#pragma once
// The program entry: creates every form once, in its order, hands the
// localizer its settings and runs the message loop.
class QApplication;

// Runs the program in `app` (whose arguments hold the command line) until its
// main form closes; returns the program's exit code.
int RunProgram(QApplication &app);
