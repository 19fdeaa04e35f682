#pragma once
// The start dialog: asks for the access code (or takes it from the command
// line), hands it to the main window, which sets the user level, and then
// runs the main window modally. Being the application's main form, its close
// after the main window has closed ends the program.
#include <QDialog>
#include <QSize>
#include <QStringList>
#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui {
class TPassForm;
}

// What the start dialog needs of the main window.
class StartTarget {
public:
    virtual ~StartTarget() = default;
    // Sets access code and user level; called once, before RunModal.
    virtual void SetUserLevel(int code) = 0;
    // Shows the main window modally and returns when it has closed.
    virtual void RunModal() = 0;
};

class TPassForm : public QDialog {
    Q_OBJECT
public:
    // `arguments`: the command-line arguments without the program name; the
    // application's own when not given.
    explicit TPassForm(QWidget *parent = nullptr);
    explicit TPassForm(const QStringList &arguments, QWidget *parent = nullptr);
    ~TPassForm() override;

    void SetTarget(StartTarget *target) { m_target = target; }
    void SetArguments(const QStringList &arguments) { m_arguments = arguments; }

    // Handlers.
    void FormShow();
    // `key` is the typed character; the handler sets it to 0 when it took it.
    void Edt_PassKeyPress(QChar &key);
    void Button1Click();

    // Controls.
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edt_Pass = nullptr;
    QPushButton *Button1 = nullptr;

    static constexpr const char *kVersionText = "V1.60";
    // The dialog's size unless its texts need more.
    static constexpr QSize kBaseSize{320, 288};

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    // Grows the dialog until every text fits; it never shrinks below its size.
    void fitContents();

    std::unique_ptr<Ui::TPassForm> m_ui;
    StartTarget *m_target = nullptr;
    QStringList m_arguments;
    bool m_versionShown = false;
};

// The program's start dialog; set by its constructor.
extern TPassForm *PassForm;
