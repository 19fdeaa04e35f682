#pragma once
// The Comfort page of the main window: the fields of the page itself, "Alles
// Auslesen" and "Alles Setzen" block by block through the Comfort transfer
// dialog, and the [KelvoComfort] configuration file.
//
// The page reads and writes the main window's shared state (the image, the
// controller's version and generation, the data-valid flag) by reference,
// and reaches the transfer dialog through ControllerTransfer, so that it runs
// against a fake as well as against the real dialog.
#include "link/dispatcher.h"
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

// The shared state of the main window the page works on.
using ComfortShared = PageShared<ComfortSettings>;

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
    void retranslate();

    // ---- handlers
    void Btn_ComfortGetAllClick(); // "Alles Auslesen"
    void Btn_ComfortSetAllClick(); // "Alles Setzen"
    void Btn_SaveComfortClick();   // "S&peichern"
    void Btn_LoadComfortClick();   // "&Laden"
    void Btn_MoniComfortClick();   // "&Start" of "Monitoring": the monitor for the controller's options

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
    // Until the transfer dialog is there, the bits block the file reads and writes.
    uint8_t m_ownBits[kComfortBitsSize] = {};
    uint8_t m_ownBitsKnown[kComfortBitsSize] = {};
    std::unique_ptr<FieldSnapshot> m_fields;
    SettingsRun m_run;
};
