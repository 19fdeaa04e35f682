#pragma once
// The main window: one page per function, the main menu, the status bar with
// the link state and a one-second timer. Besides its pages it holds the state
// the whole program shares (user level and access code, controller versions
// and generation flags, solar variant, data-valid flags); every other form
// reaches it through the global `Haupt`.
//
// Closing is delayed: the first request disables the window and closes the
// link, and the timer closes it for good 300 ms later, so that no exchange
// still waiting in a WaitStep loop runs into a destroyed window.
#include "link/com.h"
#include "link/dispatcher.h"
#include "link/optionform.h"
#include "mainwindow/accesscodes.h"
#include "mainwindow/comfortsettings.h"
#include "mainwindow/passform.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

class QAction;
class QActionGroup;
class QCloseEvent;
class QComboBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;
class QStatusBar;
class QTabWidget;
class TfrmMonitor;
class ComfortPage;
class KommComfortTransfer;
namespace Ui {
class THaupt;
class UpdatePage;
class SolarPage;
class DatalogPage;
} // namespace Ui

class THaupt : public QMainWindow,
               public OptionFormHost,
               public ComHost,
               public VersionDisplay,
               public StartTarget {
    Q_OBJECT
public:
    // The other forms exist before the main window; it becomes the settings
    // form's and the link form's host and the router's version display.
    THaupt(TOptionForm &options, TCom &com, TfrmMonitor &monitor, QWidget *parent = nullptr);
    ~THaupt() override;

    // ---- shared state
    uint8_t UserLevel = 0;
    int32_t AccessCode = 0; // as typed; 0 when empty or not a number
    AccessRole Role = AccessRole::None;
    // ComfortVersion, ComfortII, CompactVersion, CompactII, FWRVersion.
    ControllerVersions Versions;
    uint16_t ComfortVersionAtShow = 0;
    bool SolarLargePlant = false;
    bool SolarHasMWh = false;
    uint16_t SolarFwLevel = 0; // 220 or 0
    bool ComfortDataValid = false;
    bool CompactDataValid = false;
    bool SolarDataValid = false;
    bool Solar2DataValid = false;
    bool FwrDataValid = false;
    // The Comfort controller's settings image (big-endian throughout).
    ComfortSettings ComfortImage;
    // Seconds until the interface device is switched back to normal after a
    // version query.
    int32_t VersionPollCountdown = 0;
    bool ClosePending = false;
    // The logger's state as last read (0 not started, 1 before, 2 after the
    // trigger, 3 finished).
    uint8_t LoggerState = 0;
    // Solar operating modes 0..3 and storage strategies 0..2 in the current language.
    QString SolarModeWords[4];
    QString SolarStrategyWords[3];

    // ---- operations
    // StartTarget: resolves the code's role once and applies its user level.
    void SetUserLevel(int code) override;
    // StartTarget: shows the window application-modal, returns once it has closed.
    void RunModal() override;

    // ---- handlers
    void FormShow();
    void FormCloseQuery(bool &canClose);
    void FormClose();
    void Timer1Timer();
    void beenden1Click();
    void Schnittstelle1Click();
    void Bus1Click();
    void EthernetmenuClick();
    void Verbinden1Click();
    void Trennen1Click();
    void SprachmenuClick(const QString &ext);
    void BeforeLanguageChange();
    void AfterLanguageChange();
    void RefreshLanguageTexts();
    // The Comfort extension area of a controller without one.
    void SetComfortExtensionDefaults() { ComfortImage.SetExtensionDefaults(); }
    // Tab_Comfort: its fields and handlers.
    ComfortPage *comfortPage() const { return m_comfortPage.get(); }

    // ---- OptionFormHost
    void SetEthernetMenu(bool visible, const QString &caption) override;
    void SetLoggerPagesVisible(bool visible) override;
    void SetNetworkDownloadButtons(bool network) override;
    void DeactivateUdp() override;

    // ---- ComHost
    void SetModemMenuVisible(bool visible) override;
    void SetUpdatePageVisible(bool visible) override;
    bool UpdatePageAllowed() const override;

    // ---- VersionDisplay
    void setVersionText(VersionLabel label, const QString &text) override;
    void setMoreVersionsVisible(bool visible) override;
    void setConnectionModule(const QString &caption, bool buttonEnabled) override;
    ControllerVersions &versions() override { return Versions; }

    // ---- controls
    QTabWidget *PageControl = nullptr;
    QWidget *Tab_Update = nullptr, *Tab_Solar = nullptr, *TabSheet1 = nullptr, *Tab_Frost = nullptr,
            *Tab_Compact = nullptr, *Tab_Comfort = nullptr, *Tab_Frischwasser = nullptr, *Tab_Datalog = nullptr,
            *Tab_Alarm = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *Datei = nullptr, *Optionen1 = nullptr, *Sprachmenu = nullptr, *ModemMenu = nullptr;
    QAction *beenden1 = nullptr, *Schnittstelle1 = nullptr, *Bus1 = nullptr, *Ethernetmenu = nullptr,
            *Verbinden1 = nullptr, *Trennen1 = nullptr;
    QStatusBar *Status = nullptr;
    QTimer *Timer1 = nullptr;

    // Tab_Update
    QLabel *Lbl_V_Interface = nullptr, *Lbl_V_InterfaceLAN = nullptr, *Lbl_V_Solar = nullptr,
           *Lbl_V_Comfort = nullptr, *Lbl_V_Compact = nullptr, *Lbl_V_FWR = nullptr, *Lbl_V_EXT = nullptr,
           *Lbl_V_Gate = nullptr, *Lbl_V_Kopp = nullptr, *Lbl_V_Solar2 = nullptr, *Lbl_V_Comfort2 = nullptr,
           *Lbl_V_Compact2 = nullptr, *Lbl_V_LiXL = nullptr, *Lbl_V_Frescado2 = nullptr, *Lbl_V_EXT2 = nullptr;
    QLabel *Label136 = nullptr;
    QPushButton *Button30 = nullptr, *btn_WeitereVersionen = nullptr;
    QLineEdit *Edt_ServiceFile = nullptr, *Edt_ServiceLANFile = nullptr, *Edt_SolarFile = nullptr,
              *Edt_HRGFile = nullptr, *Edt_HRUFile = nullptr, *Edt_FWRFile = nullptr, *Edt_Ext = nullptr,
              *Edt_Gateway = nullptr, *Edt_Koppler = nullptr, *Ed_Solar2File = nullptr, *Ed_Comf2File = nullptr,
              *Ed_Comp2File = nullptr, *Ed_LiXLFile = nullptr, *Ed_Frescado2File = nullptr, *Edt_Ext2 = nullptr;
    QPushButton *BtnKelvoCompactIIDown = nullptr, *BtnKelvoComfortIIDown = nullptr,
                *BtnKelvoServiceLANDown = nullptr, *BtnKelvoServiceDown = nullptr;
    // Tab_Solar
    QLineEdit *Edt_SetUhr = nullptr, *Edt_SetDate = nullptr;
    // Tab_Datalog
    QComboBox *CB_PreSample = nullptr, *CB_PostSample = nullptr, *CB_Filter = nullptr;
    QLineEdit *Edt_Status = nullptr;

    static constexpr int kTimerInterval = 1000;      // ms
    static constexpr int kCloseTimerInterval = 300;  // ms, once closing is pending

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Steps whose tables and pages come with later work.
    void BuildControlArrays() {}          // trigger and alarm lines of the logger and alarm pages
    void SelectChannelCombosDefault() {}  // item 0 of every trigger and alarm channel combo
    void FillDefaultClockPrograms() {}    // the controllers' default clock programs
    void SetDefaultSimPin() {}            // default SIM PIN and alarm-active flag of the alarm record
    void ClearLoggerBusy() {}             // the logger page's busy flag
    void SetProcessTimeFormats();
    void FillChannelCombos() {}           // trigger and alarm channel combos from the channel table
    void RefreshChannelLists() {}         // the logger page's channel lists
    void RebuildSolarMonitorTexts() {}    // Solar monitor window's tables
    void RebuildComfortMonitorTables() {} // Comfort monitor window's status text tables
    void RebuildClockEditorTexts() {}     // clock program editor's texts
    void FillLoggerChannelNames() {}      // long and short names of the logger channels
    void RefillModeCombos() {}            // operating-mode combos of the Compact, Comfort and circuit dialogs

    void FillLanguageMenu();
    void checkCurrentLanguage();
    void showLinkError();
    // Widens the window until the tab bar shows every tab the level left
    // visible without scroll arrows (at most the screen's width).
    void widenForTabs();
    void applyNetworkLink();
    QString networkMenuCaption() const;
    void retranslate();
    QLabel *versionLabel(VersionLabel label) const;

    std::unique_ptr<Ui::THaupt> m_ui;
    std::unique_ptr<Ui::UpdatePage> m_updatePage;
    std::unique_ptr<Ui::SolarPage> m_solarPage;
    std::unique_ptr<Ui::DatalogPage> m_datalogPage;
    std::unique_ptr<KommComfortTransfer> m_comfortTransfer;
    std::unique_ptr<ComfortPage> m_comfortPage;
    QPointer<TOptionForm> m_options;
    QPointer<TCom> m_com;
    QPointer<TfrmMonitor> m_monitor;
    QActionGroup *m_languageGroup = nullptr;
    QEventLoop *m_modalLoop = nullptr;
    // Remembered across a language switch.
    int m_preSampleIndex = -1;
    int m_postSampleIndex = -1;
    // Texts that code set and a retranslation of the layout must not undo.
    QString m_moduleCaption;
    bool m_ethernetCaptionSet = false;
    // The link error of the first show waits for the window's first paint.
    bool m_linkErrorPending = false;
};

extern THaupt *Haupt;
