#pragma once
// The program entry: creates every form once, in its order, hands the
// localizer its settings and runs the message loop.
#include <memory>
#include <vector>

class QApplication;
class QWidget;

// Every form of the program, made in its fixed order (the start dialog
// first, the main window last) as the single global instance and
// registered by that name; destroyed in the reverse order.
class ProgramForms {
public:
    ProgramForms();
    ~ProgramForms();
    ProgramForms(const ProgramForms &) = delete;
    ProgramForms &operator=(const ProgramForms &) = delete;

private:
    template <class Form, class... Args> Form *make(const char *name, Args &&...args);
    void destroy();
    std::vector<std::unique_ptr<QWidget>> m_forms;
};

// Runs the program in `app` (whose arguments hold the command line) until its
// main form closes; returns the program's exit code.
int RunProgram(QApplication &app);
