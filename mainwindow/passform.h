#pragma once
// The start dialog: asks for the access code (or takes it from the command
// line), hands it to the main window, which sets the user level, and then
// runs the main window modally. Being the application's main form, its close
// after the main window has closed ends the program.
#include "ui_passform.h"

#include <QDialog>
#include <QSize>
#include <QStringList>

class QKeyEvent;

// What the start dialog needs of the main window.
class StartTarget {
public:
    virtual ~StartTarget() = default;
    // Sets access code and user level; called once, before RunModal.
    virtual void SetUserLevel(int code) = 0;
    // Shows the main window modally and returns when it has closed.
    virtual void RunModal() = 0;
};

// The controls (Panel1, Panel2, Image1, Label1, Label2, Edt_Pass, Button1)
// are the members of its layout class.
class TPassForm : public QDialog, public Ui::TPassForm {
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

    StartTarget *m_target = nullptr;
    QStringList m_arguments;
    bool m_versionShown = false;
};

// The program's start dialog; set by its constructor.
extern TPassForm *PassForm;
