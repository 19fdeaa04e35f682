#pragma once
// The Compact page of the main window: its fields, "Alles Auslesen" and
// "Alles Setzen" through the Compact transfer dialog, the controller clock,
// the clock programs, the circuit's plant data, the circulation group and
// the [KelvoCompact] configuration file.
//
// The page works on the main window's shared state by reference and
// reaches the transfer dialog through ControllerTransfer, so that it runs
// against a fake as well as against the real dialog.
#include "link/dispatcher.h"
#include "mainwindow/compact/compactfields.h"
#include "mainwindow/compact/compactsettings.h"
#include "ui_compactpage.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>

class ConfigWriter;
class FieldSnapshot;
class TMoniCompactForm;
class TAnlageForm;
class TSchaltForm;
class TZirkForm;
struct ComfortTextTables;

// The shared state of the main window the page works on.
using CompactShared = PageShared<CompactSettings>;

class CompactPage : public QObject, public Ui::CompactPage, private SettingsRunSteps {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Compact).
    CompactPage(QWidget *tab, CompactShared shared, ControllerTransfer *transfer, QObject *parent = nullptr);
    ~CompactPage() override;

    void setTransfer(ControllerTransfer *transfer) { m_transfer = transfer; }
    // The dialogs' lines of the file's slots (CompactSlot).
    void setConfigLines(FileSlots *lines) { m_lines = lines; }
    // The forms the page opens; the program's single ones unless a test sets others.
    void setPlantDialog(TAnlageForm *dialog) { m_plant = dialog; }
    void setClockEditor(TSchaltForm *editor) { m_editor = editor; }
    void setMonitor(TMoniCompactForm *monitor) { m_monitor = monitor; }
    void setCirculationDialog(TZirkForm *dialog) { m_zirk = dialog; }
    void retranslate();
    // CB_CP_BA from the first 17 mode texts, keeping its item.
    void FillModeCombo(const ComfortTextTables &tables);

    // ---- handlers
    void Btn_CompactGetAllClick(); // "Alles Auslesen"
    void Btn_CP_SetAllClick();     // "Alles Setzen"
    void Btn_SaveCompactClick();   // "S&peichern"
    void Btn_LoadCompactClick();   // "&Laden"
    void Btn_SetUhrCompactClick(); // "Stellen"
    void Btn_SetPC_CPClick();      // "von PC"
    void Btn_WW_UhrClick() { editProgram(0); }
    void Btn_Prog1Click() { editProgram(1); }
    void Btn_Prog2Click() { editProgram(2); }
    void Btn_Prog3Click() { editProgram(3); }
    void Btn_CP_ZirkProg1Click() { editProgram(4); }
    void Btn_CP_HKClick();         // "Anlagendaten" of the circuit
    void Btn_Zirk_CmpClick();      // "Anlagendaten" of the circulation
    void Btn_MoniCompactClick();   // "&Start" of "Monitoring"
    void Tab_CompactShow();

    // The file work of the two buttons, without the file dialogs.
    void SaveCompactFile(const QString &fileName);
    void LoadCompactFile(const QString &fileName);
    QByteArray CompactFileBytes() const;

    // The circulation block, its lines and group exist (of the run's
    // controller while a run is on).
    bool HasCirculation() const { return CompactHasCirculation(m_run.version(), m_run.secondGeneration()); }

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

    void editProgram(int button);
    void writeFile(ConfigWriter &file) const;
    uint8_t *bits();
    const uint8_t *bits() const;
    SettingsView bitsView();

    QWidget *m_tab;
    CompactShared m_shared;
    ControllerTransfer *m_transfer;
    FileSlots *m_lines = nullptr;
    TAnlageForm *m_plant = nullptr;
    TSchaltForm *m_editor = nullptr;
    TMoniCompactForm *m_monitor = nullptr;
    TZirkForm *m_zirk = nullptr;
    // Until the transfer dialog is there, the bits block the page works on.
    uint8_t m_ownBits[kCompactBitsSize] = {};
    uint8_t m_ownBitsKnown[kCompactBitsSize] = {};
    std::unique_ptr<FieldSnapshot> m_fields;
    SettingsRun m_run;
};
