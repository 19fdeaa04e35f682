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
#include "mainwindow/comfortsettings.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class ConfigWriter;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;
namespace Ui {
class ComfortPage;
}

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
};

// The lines of the Comfort dialogs in the configuration file. Each dialog
// writes and reads its own lines; until a dialog exists its slot writes and
// reads nothing. Slots are listed in file order.
class ComfortConfigLines {
public:
    enum class Slot {
        Circulation,        // the circulation record at image offset 1026
        Boiler,             // boiler and storage
        PlantCircuits,      // AnlHK1, AnlHK2
        // Only with the extension area (version above 13319 or Comfort II):
        HeatingCircuit3,
        PlantCircuit3,      // AnlHK3
        Pool,
        PlantPool,
        Pellet,
        PlantPellet,
        WoodBoiler,
        // Only for a Comfort II from version 11504:
        Cascade,
    };
    virtual ~ComfortConfigLines() = default;
    virtual void WriteLines(Slot slot, ConfigWriter &file) {
        (void)slot;
        (void)file;
    }
    // Offered every setting line of the section; acts on its own keys only.
    virtual void ReadLine(Slot slot, const QString &line) {
        (void)slot;
        (void)line;
    }
};

// The shared state of the main window the page works on.
struct ComfortShared {
    ComfortSettings &image;
    ControllerVersions &versions;
    bool &dataValid;
};

class ComfortPage : public QObject {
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

    // The file work of the two buttons, without the file dialogs.
    void SaveComfortFile(const QString &fileName);
    void LoadComfortFile(const QString &fileName);
    // The [KelvoComfort] file as it is saved.
    QByteArray ComfortFileBytes() const;

    // The surplus-heat boxes exist from Comfort II version 11000.
    bool HasSurplusHeat() const;

    // ---- controls
    QComboBox *CB_CF_BA1 = nullptr, *CB_CF_BA2 = nullptr;
    QLineEdit *Ed_CF_HKSoll1 = nullptr, *Ed_CF_HKKomfort1 = nullptr, *Ed_CF_HKAbsenk1 = nullptr;
    QLineEdit *Ed_CF_HKSoll2 = nullptr, *Ed_CF_HKKomfort2 = nullptr, *Ed_CF_HKAbsenk2 = nullptr;
    QDateEdit *DTP_CF_Start1 = nullptr, *DTP_CF_Ende1 = nullptr, *DTP_CF_Start2 = nullptr, *DTP_CF_Ende2 = nullptr;
    QLineEdit *Ed_CF_SollWW1 = nullptr, *Ed_CF_WWKomfort1 = nullptr, *Ed_CF_WWSoll2 = nullptr,
              *Ed_CF_WWKomfort2 = nullptr, *Ed_CF_WWDiff = nullptr;
    QLineEdit *Ed_CF_NWart = nullptr, *Ed_CF_Tel = nullptr;
    QCheckBox *CB_CF_WWHK1 = nullptr, *CB_CF_WWHK2 = nullptr, *CB_CF_ZIWW1 = nullptr, *CB_CF_ZIWW2 = nullptr,
              *CB_CF_Sommer = nullptr, *CB_CF_HKUS1 = nullptr, *CB_CF_HKUS2 = nullptr;
    QPushButton *Btn_ComfortGetAll = nullptr, *Btn_ComfortSetAll = nullptr, *Btn_SaveComfort = nullptr,
                *Btn_LoadComfort = nullptr;
    // Open the dialogs of the circuits and the circulation, which come with them.
    QPushButton *Btn_Anlage1 = nullptr, *Btn_Anlage2 = nullptr, *Btn_SetZirk = nullptr;

private:
    bool readAll();
    bool writeAll();
    // Fields of the page from the block just read.
    void showBlock(int offset);
    void showCircuit(int base, QComboBox *mode, QLineEdit *room, QLineEdit *comfort, QLineEdit *setBack,
                     QDateEdit *start, QDateEdit *end);
    void showBits();
    // Fields of the page into the image before the block at `offset` is
    // written; false refuses (the message is shown).
    bool takeBefore(int offset);
    bool takeCircuit(int base, int circuit, QComboBox *mode, QLineEdit *room, QLineEdit *comfort,
                     QLineEdit *setBack, QDateEdit *start, QDateEdit *end);
    void takeHotWater();
    bool takeService();
    void takeBits();
    void applySurplusHeatVisibility();
    void writeFile(ConfigWriter &file) const;
    void readLine(const QString &line);
    // During a run the version of the controller's own answer to the find
    // job: a second controller answering the polling zeroes the shared one.
    uint16_t version() const { return m_run ? m_run->version : m_shared.versions.ComfortVersion; }
    bool comfortII() const { return m_run ? m_run->comfortII : m_shared.versions.ComfortII; }
    // Job 6, then the found version holds for the rest of the run.
    bool findController();
    void endRun();
    bool stopsRun(bool ok, bool core) const;
    bool extensionArea() const { return version() > 13319 || comfortII(); }
    bool cascadeLines() const { return version() >= 11504 && comfortII(); }
    uint8_t *bits();
    const uint8_t *bits() const;

    std::unique_ptr<Ui::ComfortPage> m_ui;
    QWidget *m_tab;
    ComfortShared m_shared;
    ComfortTransfer *m_transfer;
    ComfortConfigLines *m_lines = nullptr;
    // Until the transfer dialog is there, the bits block the file reads and writes.
    uint8_t m_ownBits[kComfortBitsSize] = {};
    bool m_busy = false;
    struct RunVersion {
        uint16_t version;
        bool comfortII;
    };
    std::optional<RunVersion> m_run;
};
