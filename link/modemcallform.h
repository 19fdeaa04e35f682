#pragma once
// The dialog "Verbindung herstellen": the phone number and the password of
// the modem link, the call on the line device chosen in the link settings,
// and the line's progress in its status bar. The link form writes the status
// texts and closes the dialog once the far end has taken the password.
#include "link/com.h"
#include "link/routerslot.h"
#include "ui_modemcallform.h"

#include <QDialog>
#include <QString>

class QSettings;

// The dial settings: the number last dialled and the modem password. "Pass"
// is stored protected, like "UdpPasswort"; an old clear value is read as the
// password itself and is stored protected by the next save.
struct ModemDialSettings {
    QString TelNr;
    QString Pass;
};
ModemDialSettings LoadModemDialSettings(QSettings &store);
void SaveModemDialSettings(QSettings &store, const ModemDialSettings &settings);

class TOptionForm;

// The controls (Label1, Label2, Ed_Tel, Ed_Pass, Btn_Call, BitBtn2, Status)
// are the members of its layout class.
class TModemCallForm : public QDialog, public ModemDialView, public Ui::TModemCallForm {
    Q_OBJECT
public:
    // Registers itself as the link form's dial view.
    TModemCallForm(TCom &com, TOptionForm &options, QWidget *parent = nullptr);
    ~TModemCallForm() override;

    // ModemDialView
    void SetStatusText(const QString &text) override;
    QString Password() const override;
    void CloseDialog() override;

    // Handlers.
    void FormShow();
    void Btn_CallClick();
    void BitBtn2Click();

    // Escape and the window's close button cancel like "Abbrechen".
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TCom &m_com;
    TOptionForm &m_options;
    RouterSlot m_slot;
};

extern TModemCallForm *ModemCallForm;
