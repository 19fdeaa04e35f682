#pragma once
// The pages Tab_Solar ("Solarregler") and Tab_Frost ("Frostschutz") of the
// main window: the solar controller's settings block read and written
// whole, the frost-protection variables, calibration, contrast, clock, the
// error memory (its report and its clearing), the plant-data dialog, the
// monitor, and the [KelvoSolar] / [KelvoSolar SGA] configuration file.
//
// The page's controls are the members of its two layout classes, set up
// in the main window's tabs; the block and the solar variant live in the
// shared state. The jobs go through SolarTransfer, so that the page runs
// against a fake as well as against the real dialog.
#include "link/exchange/transfersinks.h"
#include "mainwindow/config/errorfile.h"
#include "mainwindow/sharedstate.h"
#include "mainwindow/solar/solartransfer.h"
#include "ui_frostpage.h"
#include "ui_solarpage.h"

#include <QObject>
#include <QSet>
#include <QString>

class TMonitorSolar;
class TSolarForm;

class SolarPage : public QObject, public Ui::SolarPage, public Ui::FrostPage {
    Q_OBJECT
public:
    // Sets the layouts up in `tab` (Tab_Solar) and `frostTab` (Tab_Frost).
    SolarPage(QWidget *tab, QWidget *frostTab, SharedState &state, SolarTransfer *transfer = nullptr,
              QObject *parent = nullptr);

    void setTransfer(SolarTransfer *transfer) { m_transfer = transfer; }
    // The program's single ones unless a test sets others.
    void setPlantDialog(TSolarForm *dialog) { m_plant = dialog; }
    void setMonitor(TMonitorSolar *monitor) { m_monitor = monitor; }

    // The clock edits at first show: "00:00" and "00.00.".
    void ClearClockEdits();
    // The word tables from the catalogue in the current language.
    void RefreshLanguageTexts();
    void retranslate();

    SharedState &state() const { return m_state; }

    // Solar operating modes 0..3 and storage strategies 0..2.
    QString SolarModeWords[4];
    QString SolarStrategyWords[3];

    // ---- handlers
    void BtnAuslesenClick();      // "Alles Auslesen"
    void Btn_SetSolarAllClick();  // "Alles Setzen"
    void Btn_ReadFrostClick();    // "&Auslesen" on Tab_Frost
    void Btn_KalSolarN0Click();
    void Btn_KalSolarN100Click();
    void Btn_KalSolarP0Click();
    void Btn_KalSolarP100Click();
    void Button18Click();         // "Kontrast"
    void Button15Click();         // "Stellen"
    void Button19Click();         // "von PC"
    void Btn_Err_ClearClick();    // "Löschen"
    void Btn_AnlageSolarClick();  // "Anlagendaten"
    void Lbl_UnitEnergDblClick();
    void Btn_MoniSolarClick();    // "&Start" of "Monitoring"
    void Btn_SaveSolCfgClick();   // "S&peichern"
    void Btn_LoadSolCfgClick();   // "&Laden"
    void BitBtn5Click();          // "&Auslesen" of "Fehlerspeicher"

    // ---- answers of the transfer dialog (through the main window)
    void ShowFrostVariables(const ReceivedTelegram &t);
    void WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index, const SolarVariant &entryVariant);

    // The file work of the buttons, without the file dialogs.
    QByteArray SolarFileBytes();
    void SaveSolarFile(const QString &fileName);
    void LoadSolarFile(const QString &fileName);
    void WriteErrorReport(const QString &fileName);

    bool busy() const { return m_busy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool run(catalogue::Name label, int job);
    bool unitIsMWh() const;
    void setUnit(bool mwh);
    void writeFile(class ConfigWriter &f);
    bool loadUnknownBytes();
    TSolarForm *plant() const;

    QWidget *m_tab;
    QWidget *m_frostTab;
    SharedState &m_state;
    SolarTransfer *m_transfer;
    TSolarForm *m_plant = nullptr;
    TMonitorSolar *m_monitor = nullptr;
    // The page's edits a file filled since the last read or set-all: their
    // texts are the file's numbers, never "as shown".
    QSet<QString> m_fromFile;
    ErrorFile m_errorFile;
    // A job waits in WaitStep loops, in which a second click would start another.
    bool m_busy = false;
};
