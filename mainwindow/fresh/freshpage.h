#pragma once
// The page Tab_Frischwasser ("Frescado") of the main window: the
// fresh-water station's image read and written whole, the page's own
// settings, the two clock programs, clock, contrast, pump power,
// commissioning, serial number and hardware version, the error memory
// (its report and its clearing), the plant-data, parameter and history
// dialogs, the monitor, and the [KelvoFrescado] configuration file.
//
// The jobs go through FreshTransfer and the dialogs through FreshDialogs,
// so that the page runs against fakes as well as against the program's forms.
#include "link/comlink.h"
#include "mainwindow/config/errorfile.h"
#include "mainwindow/fresh/freshdialogs.h"
#include "mainwindow/fresh/freshpagerules.h"
#include "mainwindow/fresh/freshtransfer.h"
#include "mainwindow/sharedstate.h"
#include "ui_freshpage.h"

#include <QObject>

class TKesselForm;
class TSchaltForm;

class FreshPage : public QObject, public Ui::FreshPage {
    Q_OBJECT
public:
    // Sets the layout up in `tab` (Tab_Frischwasser); its show event runs
    // Tab_FrischwasserShow.
    FreshPage(QWidget *tab, SharedState &state, FreshTransfer *transfer, FreshDialogs *dialogs,
              QObject *parent = nullptr);

    void setTransfer(FreshTransfer *transfer) { m_transfer = transfer; }
    void setDialogs(FreshDialogs *dialogs) { m_dialogs = dialogs; }
    // The program's single ones unless a test sets others.
    void setKesselForm(TKesselForm *form) { m_kessel = form; }
    void setClockEditor(TSchaltForm *editor) { m_editor = editor; }
    void retranslate();

    // ---- handlers
    void Tab_FrischwasserShow();
    void Btn_FWRGetAllClick();   // "Alles Auslesen"
    void Btn_FWRSetAllClick();   // "Alles Setzen"
    void Button24Click();        // "Stellen"
    void Button25Click();        // "von PC"
    void Button3Click();         // contrast "Setzen"
    void Btn_FWR_PwrClick();     // pump power "Setzen"
    void RB_FWR_HandClick();     // any of the four mode buttons
    void Btn_InbClick();         // commissioning "Starten"
    void Button8Click();         // serial "Set"
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Btn_FWR_WWProgClick();
    void Btn_FWR_ZirkProgClick();
    void Btn_FWR_AnlClick();
    void Btn_FWR_ParaClick();
    void Btn_FWR_HistClick();
    void BitBtn2Click();         // "&Start" of "Monitoring"
    void Btn_FWRSaveClick();     // "S&peichern"
    void BitBtn8Click();         // "&Laden"
    void Btn_FWR_ClearErrClick(); // "Löschen"
    void BitBtn10Click();        // "&Auslesen" of "Fehlerspeicher"

    // ---- the answer of an error entry (through the main window)
    void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index);

    // The file work of the buttons, without the file dialogs.
    QByteArray FreshFileBytes();
    void SaveFreshFile(const QString &fileName);
    void LoadFreshFile(const QString &fileName);
    void WriteErrorReport(const QString &fileName);

    bool busy() const { return m_busy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool run(int job);
    void writeFile(ConfigWriter &f);
    void editProgram(int index);
    TKesselForm *kessel() const;

    QWidget *m_tab;
    SharedState &m_state;
    FreshTransfer *m_transfer;
    FreshDialogs *m_dialogs;
    TKesselForm *m_kessel = nullptr;
    TSchaltForm *m_editor = nullptr;
    // What the last read put into the counter edits.
    freshpage::CounterTexts m_countersShown;
    ErrorFile m_errorFile;
    // A job waits in WaitStep loops, in which a second click would start another.
    bool m_busy = false;
};
