#pragma once
// The main window is the frame: the page control, the main menu, the status
// bar with the link state, the one-second timer, closing and the language
// switch. Each page is a class of its own that owns its controls (the update,
// Solar, data-logger and Comfort pages so far); the state the whole program
// shares is one record (SharedState) that the window owns and hands to its
// pages and dialogs by reference. Every other form reaches the window
// through the global `Haupt`.
//
// Closing is delayed: the first request disables the window and closes the
// link, and the timer closes it for good 300 ms later, so that no exchange
// still waiting in a WaitStep loop runs into a destroyed window.
#include "link/com.h"
#include "link/exchange/transfersinks.h"
#include "link/optionform.h"
#include "mainwindow/passform.h"
#include "mainwindow/sharedstate.h"
#include "ui_haupt.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

class QActionGroup;
class QCloseEvent;
class QEventLoop;
class QShowEvent;
class TfrmMonitor;
class ComfortDialogLines;
class ComfortPage;
class CompactDialogLines;
class CompactPage;
class FreshPage;
class KommFreshTransfer;
class ProgramFreshDialogs;
class KommCompactTransfer;
class DatalogPage;
class AlarmPage;
class KommComfortTransfer;
class SolarPage;
class KommSolarTransfer;
class KommSolar2Transfer;
class Solar2Page;
class UpdatePage;

// The frame's controls (PageControl and its pages Tab_Update ... Tab_Alarm,
// MainMenu1 with its menus and items, Status) are the members of its layout
// class.
class THaupt : public QMainWindow,
               public OptionFormHost,
               public ComHost,
               public StartTarget,
               public SolarVariantSink,
               public FrostVariablesSink,
               public SolarErrorEntrySink,
               public FwrErrorEntrySink,
               public Ui::THaupt {
    Q_OBJECT
public:
    // The other forms exist before the main window; it becomes the settings
    // form's and the link form's host, and its update page the router's
    // version display.
    THaupt(TOptionForm &options, TCom &com, TfrmMonitor &monitor, QWidget *parent = nullptr);
    ~THaupt() override;

    // ---- shared state and pages
    SharedState &state() { return m_state; }
    UpdatePage *updatePage() const { return m_updatePage.get(); }
    SolarPage *solarPage() const { return m_solarPage.get(); }
    // TabSheet1: the Solar II page.
    Solar2Page *solar2Page() const { return m_solar2Page.get(); }
    DatalogPage *datalogPage() const { return m_datalogPage.get(); }
    AlarmPage *alarmPage() const { return m_alarmPage.get(); }
    // Tab_Comfort: its fields and handlers.
    ComfortPage *comfortPage() const { return m_comfortPage.get(); }
    // Tab_Compact: its fields and handlers.
    CompactPage *compactPage() const { return m_compactPage.get(); }
    // Tab_Frischwasser: its fields and handlers.
    FreshPage *freshPage() const { return m_freshPage.get(); }

    // Closing has been requested once (FormCloseQuery).
    bool ClosePending = false;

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
    void SetComfortExtensionDefaults() { m_state.ComfortImage.SetExtensionDefaults(); }

    // ---- OptionFormHost
    void SetEthernetMenu(bool visible, const QString &caption) override;
    void SetLoggerPagesVisible(bool visible) override;
    void SetNetworkDownloadButtons(bool network) override;
    void DeactivateUdp() override;

    // ---- ComHost
    void SetModemMenuVisible(bool visible) override;
    void SetUpdatePageVisible(bool visible) override;
    bool UpdatePageAllowed() const override;

    // ---- answers of the transfer dialogs
    void SetSolarVariant(const SolarVariant &variant) override;
    // The Solar page's and the fresh-water page's.
    void ShowFrostVariables(const ReceivedTelegram &t) override;
    void WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index, const SolarVariant &entryVariant) override;
    void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) override;

    // Created by the constructor, not by the layout.
    QTimer *Timer1 = nullptr;

    static constexpr int kTimerInterval = 1000;      // ms
    static constexpr int kCloseTimerInterval = 300;  // ms, once closing is pending

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Steps of the window's creation and of a language switch.
    void SelectChannelCombosDefault();    // item 0 of every trigger and alarm channel combo
    // Nothing to fill: the default clock programs are constants
    // (dialogs/clock/clockprogram.h), ready before any form exists.
    void FillDefaultClockPrograms() {}
    void SetDefaultSimPin();              // default SIM PIN and alarm-active flag of the alarm record
    void SetProcessTimeFormats();
    void FillChannelCombos();             // trigger and alarm channel combos from the channel table
    void RebuildSolarMonitorTexts();      // Solar and Solar II monitor windows' tables
    void RebuildComfortMonitorTables();   // Comfort monitor window's status text tables
    void RebuildClockEditorTexts();       // clock program editor's texts
    void RefillModeCombos();              // operating-mode combos of the Compact, Comfort and circuit dialogs

    void FillLanguageMenu();
    void checkCurrentLanguage();
    void showLinkError();
    // Widens the window until the tab bar shows every tab the level left
    // visible without scroll arrows (at most the screen's width).
    void widenForTabs();
    void applyNetworkLink();
    QString networkMenuCaption() const;
    void retranslate();

    SharedState m_state;
    std::unique_ptr<UpdatePage> m_updatePage;
    std::unique_ptr<KommSolarTransfer> m_solarTransfer;
    std::unique_ptr<SolarPage> m_solarPage;
    std::unique_ptr<KommSolar2Transfer> m_solar2Transfer;
    std::unique_ptr<Solar2Page> m_solar2Page;
    std::unique_ptr<DatalogPage> m_datalogPage;
    std::unique_ptr<AlarmPage> m_alarmPage;
    std::unique_ptr<KommComfortTransfer> m_comfortTransfer;
    std::unique_ptr<ComfortPage> m_comfortPage;
    std::unique_ptr<ComfortDialogLines> m_comfortLines;
    std::unique_ptr<KommCompactTransfer> m_compactTransfer;
    std::unique_ptr<CompactPage> m_compactPage;
    std::unique_ptr<CompactDialogLines> m_compactLines;
    std::unique_ptr<KommFreshTransfer> m_freshTransfer;
    std::unique_ptr<ProgramFreshDialogs> m_freshDialogs;
    std::unique_ptr<FreshPage> m_freshPage;
    QPointer<TOptionForm> m_options;
    QPointer<TCom> m_com;
    QPointer<TfrmMonitor> m_monitor;
    QActionGroup *m_languageGroup = nullptr;
    QEventLoop *m_modalLoop = nullptr;
    // The network menu's caption was set by code; a retranslation of the
    // layout must not undo it.
    bool m_ethernetCaptionSet = false;
    // The link error of the first show waits for the window's first paint.
    bool m_linkErrorPending = false;
};

extern THaupt *Haupt;
