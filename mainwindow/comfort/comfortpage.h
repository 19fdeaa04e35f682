#pragma once
// The Comfort page of the main window: the fields of the page itself, "Alles
// Auslesen" and "Alles Setzen" block by block through the Comfort transfer
// dialog, and the [KelvoComfort] configuration file.
//
// The page reads and writes the main window's shared state (the image, the
// controller's version and generation, the data-valid flag) by reference,
// and reaches the transfer dialog through ComfortTransfer, so that it runs
// against a fake as well as against the real dialog.
#include "link/dispatcher.h"
#include "mainwindow/comfort/comfortfields.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "ui_comfortpage.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class ConfigWriter;
struct ComfortTextTables;
class TMoniComfortForm;

// The jobs of the Comfort transfer dialog that the page runs. Each runs one
// modal exchange and reports success; failures have already been shown.
class ComfortTransfer {
public:
    virtual ~ComfortTransfer() = default;
    // Job 6 "Ermittle Version": the version answer updates ComfortVersion and ComfortII.
    virtual bool FindController() = 0;
    // The image bytes at `position` from / to the controller.
    virtual bool ReadBlock(int position, int count) = 0;
    virtual bool WriteBlock(int position, int count) = 0;
    virtual bool ReadBits() = 0;
    virtual bool WriteBits() = 0;
    // The dialog's switch bits, kComfortBitsSize bytes.
    virtual uint8_t *BitsBlock() = 0;
    // The last job failed because the link was gone: the rest of a sequence
    // would fail the same way.
    virtual bool LinkLost() const { return false; }
    // The option flags of the last expansion-stage job (0 when it failed or never ran).
    virtual uint32_t ExpansionFlags() const { return 0; }
};

// The shared state of the main window the page works on.
struct ComfortShared {
    ComfortSettings &image;
    ControllerVersions &versions;
    bool &dataValid;
};

// The controls are the layout's own members (Ui::ComfortPage), set up in the
// main window's tab.
class ComfortPage : public QObject, public Ui::ComfortPage {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Comfort).
    ComfortPage(QWidget *tab, ComfortShared shared, ComfortTransfer *transfer, QObject *parent = nullptr);
    ~ComfortPage() override;

    void setTransfer(ComfortTransfer *transfer) { m_transfer = transfer; }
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
    bool readAll();
    bool writeAll();
    // Fields of the page from the block just read.
    void showBlock(int offset);
    void showBits();
    // Fields of the page into the image before the block at `offset` is
    // written; false refuses (the message is shown).
    bool takeBefore(int offset);
    void takeBits();
    void applySurplusHeatVisibility();
    void writeFile(ConfigWriter &file) const;
    // During a run the version of the controller's own answer to the find
    // job: a second controller answering the polling zeroes the shared one.
    uint16_t version() const { return m_run ? m_run->version : m_shared.versions.ComfortVersion; }
    bool comfortII() const { return m_run ? m_run->comfortII : m_shared.versions.ComfortII; }
    // Job 6, then the found version holds for the rest of the run.
    bool findController();
    void endRun();
    bool stopsRun(bool ok, bool core) const;
    bool extensionArea() const { return ComfortHasExtensionArea(version(), comfortII()); }
    uint8_t *bits();
    const uint8_t *bits() const;

    QWidget *m_tab;
    ComfortShared m_shared;
    ComfortTransfer *m_transfer;
    ComfortConfigLines *m_lines = nullptr;
    TMoniComfortForm *m_monitor = nullptr;
    // Until the transfer dialog is there, the bits block the file reads and writes.
    uint8_t m_ownBits[kComfortBitsSize] = {};
    bool m_busy = false;
    struct RunVersion {
        uint16_t version;
        bool comfortII;
    };
    std::optional<RunVersion> m_run;
};
