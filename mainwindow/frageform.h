#pragma once
// The yes/no question asked before a recording is started and before a clock
// program is reset to its defaults.
#include "ui_frageform.h"

#include <QDialog>
#include <QString>

class QKeyEvent;

// The controls (the question Label1, Btn_Ja, Btn_Nein) are the members of
// its layout class.
class TFrageForm : public QDialog, public Ui::TFrageForm {
    Q_OBJECT
public:
    static constexpr int kYes = 6;    // "Ja"
    static constexpr int kNo = 7;     // "Nein"
    static constexpr int kClosed = 2; // the window's close button

    explicit TFrageForm(QWidget *parent = nullptr);
    ~TFrageForm() override;

    // Shows `question` under `caption` modally: kYes, kNo or kClosed.
    int Ask(const QString &question, const QString &caption);

    // The window's close button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

};

extern TFrageForm *FrageForm;
