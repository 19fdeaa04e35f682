#pragma once
// The Comfort page of the main window: the fields of the page itself, "Alles
// Auslesen" and "Alles Setzen" block by block through the Comfort transfer
// dialog, the [KelvoComfort] configuration file, the controller clock and
// a Comfort II's serial number, the clock-program and plant-data buttons,
// and the option buttons of the controller's expansion stage, adapted each
// time the page is shown.
//
// The page reads and writes the main window's shared state (the image, the
// controller's version and generation, the data-valid flag) by reference,
// and reaches the transfer dialog through ControllerTransfer, so that it runs
// against a fake as well as against the real dialog.
#include "link/dispatcher.h"
#include "mainwindow/comfort/comfortcommands.h"
#include "mainwindow/comfort/comfortfields.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "ui_comfortpage.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>

class ConfigWriter;
struct ComfortTextTables;
class TMoniComfortForm;
class FieldSnapshot;
struct SharedState;
class TSchaltForm;
class TAnlageForm;
class TKesselForm;
class TZirkForm;
class TPelletForm;
class TAnlageHolzForm;
class TKKForm;
class TSBForm;
class THK3Form;
class TAnlageSiKasForm;

// The shared state of the main window the page works on.
using ComfortShared = PageShared<ComfortSettings>;

// The forms the page opens; a null one is the program's single one.
struct ComfortPageDialogs {
    TSchaltForm *editor = nullptr;
    TAnlageForm *plant = nullptr;
    TKesselForm *kessel = nullptr;
    TZirkForm *circulation = nullptr;
    TPelletForm *pellet = nullptr;
    TAnlageHolzForm *woodBoiler = nullptr;
    TKKForm *cooling = nullptr;
    TSBForm *pool = nullptr;
    THK3Form *hk3 = nullptr;
    TAnlageSiKasForm *cascade = nullptr;
};

// The controls are the layout's own members (Ui::ComfortPage), set up in the
// main window's tab.
class ComfortPage : public QObject, public Ui::ComfortPage, private SettingsRunSteps {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Comfort).
    ComfortPage(QWidget *tab, ComfortShared shared, ControllerTransfer *transfer, QObject *parent = nullptr);
    ~ComfortPage() override;

    void setTransfer(ControllerTransfer *transfer) { m_transfer = transfer; }
    void setConfigLines(ComfortConfigLines *lines) { m_lines = lines; }
    void setDialogs(const ComfortPageDialogs &dialogs) { m_dialogs = dialogs; }
    // Where the start code's role is read and the version at the page's
    // show is kept (until given: a state of the page's own, no role).
    void setState(SharedState &state) { m_state = &state; }
    void retranslate();

    // ---- handlers
    void Btn_ComfortGetAllClick(); // "Alles Auslesen"
    void Btn_ComfortSetAllClick(); // "Alles Setzen"
    void Btn_SaveComfortClick();   // "S&peichern"
    void Btn_LoadComfortClick();   // "&Laden"
    void Btn_MoniComfortClick();   // "&Start" of "Monitoring": the monitor for the controller's options
    void Btn_SetUhrComfortClick(); // "Stellen"
    void Button5Click();           // "von PC"
    void Btn_CF_WWProg1Click() { editProgram(0); }
    void Btn_CF_WWProg2Click() { editProgram(1); }
    void Btn_HK1Prog1Click() { editProgram(2); }
    void Btn_HK1Prog2Click() { editProgram(3); }
    void Btn_HK1Prog3Click() { editProgram(4); }
    void Btn_HK2Prog1Click() { editProgram(5); }
    void Btn_HK2Prog2Click() { editProgram(6); }
    void Btn_HK2Prog3Click() { editProgram(7); }
    void Btn_CF_ZirkProg1Click() { editProgram(8); }
    void Btn_CF_ZirkProg2Click() { editProgram(9); }
    void Btn_Anlage1Click();    // "Anlagendaten" of circuit 1
    void Btn_Anlage2Click();    // and of circuit 2
    void Btn_SetKesselClick();  // boiler and storage
    void Btn_SetZirkClick();    // circulation, the record at 1026
    void Btn_PelletClick();     // "Pelletsofen"
    void Btn_HolzkesselClick(); // "Holzkessel"
    void Btn_SchwimmbadClick(); // "Schwimmbad"
    // "KelvoKlima": the holiday pickers of heating circuits 1 and 2 go into
    // the image first, where the dialog shows and stores them, and come
    // back from there, also after "Abbrechen".
    void Btn_KelvoKlimaClick();
    void Btn_HK3Click();        // "Heizkreis 3"
    void Btn_Si_KasClick();     // "KAS + SI": the variant of the expansion flags, then the dialog
    void Button99Click();       // "Set" of "Seriennummer"
    // Job 6, then job 7 where the firmware has it, and the option buttons.
    void Tab_ComfortShow();
    // What the last show found; the cascade and cooling dialogs take their
    // groups from it.
    const ComfortOptions &options() const { return m_options; }

    // The monitor the page opens; the program's single one unless a test sets another.
    void setMonitor(TMoniComfortForm *monitor) { m_monitor = monitor; }
    // The page's mode combos from the first 18 mode texts, each keeping its item.
    void FillModeCombos(const ComfortTextTables &tables);

    // The file work of the two buttons, without the file dialogs.
    void SaveComfortFile(const QString &fileName);
    void LoadComfortFile(const QString &fileName);
    // The [KelvoComfort] file as it is saved.
    QByteArray ComfortFileBytes() const;

    // The surplus-heat boxes exist from Comfort II version 11000.
    bool HasSurplusHeat() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- SettingsRunSteps
    void ShowBlock(int offset) override;
    void ShowBits() override;
    bool TakeBlock(int offset) override;
    void TakeBits() override;
    void BlockAbsent(const SettingsBlock &block, bool writing) override;
    void KeepFields() override;
    void RestoreFields() override;

    void applySurplusHeatVisibility();
    void editProgram(int button);
    void applyOptions();
    TAnlageSiKasForm *cascadeDialog() const;
    // A job the page starts itself: none while a run or the page's show is on.
    ControllerTransfer *idleTransfer() const { return m_run.busy() || m_showing ? nullptr : m_transfer; }
    void writeFile(ConfigWriter &file) const;
    uint16_t version() const { return m_run.version(); }
    bool comfortII() const { return m_run.secondGeneration(); }
    bool extensionArea() const { return ComfortHasExtensionArea(version(), comfortII()); }
    uint8_t *bits();
    const uint8_t *bits() const;
    // The switch bits with what this run knows of them.
    SettingsView bitsView();

    QWidget *m_tab;
    ComfortShared m_shared;
    ControllerTransfer *m_transfer;
    ComfortConfigLines *m_lines = nullptr;
    TMoniComfortForm *m_monitor = nullptr;
    ComfortPageDialogs m_dialogs;
    std::unique_ptr<SharedState> m_ownState;
    SharedState *m_state;
    // What the option buttons were adapted to at the last show (its version
    // is the state's ComfortVersionAtShow).
    uint32_t m_flags = 0;
    bool m_shownII = false;
    ComfortOptions m_options;
    bool m_showing = false;
    // Until the transfer dialog is there, the bits block the file reads and writes.
    uint8_t m_ownBits[kComfortBitsSize] = {};
    uint8_t m_ownBitsKnown[kComfortBitsSize] = {};
    std::unique_ptr<FieldSnapshot> m_fields;
    SettingsRun m_run;
};
