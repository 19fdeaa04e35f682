#pragma once
// The yes/no question asked before a recording is started and before a clock
// program is reset to its defaults.
#include <QDialog>
#include <QString>
#include <memory>

class QKeyEvent;
class QLabel;
class QPushButton;
namespace Ui {
class TFrageForm;
}

class TFrageForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kYes = 6;    // "Ja"
    static constexpr int kNo = 7;     // "Nein"
    static constexpr int kClosed = 2; // the window's close button

    explicit TFrageForm(QWidget *parent = nullptr);
    ~TFrageForm() override;

    // Shows `question` under `caption` modally: kYes, kNo or kClosed.
    int Ask(const QString &question, const QString &caption);

    // Controls.
    QLabel *Label1 = nullptr;
    QPushButton *Btn_Ja = nullptr;
    QPushButton *Btn_Nein = nullptr;

    // The window's close button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrageForm> m_ui;
};

extern TFrageForm *FrageForm;
