#pragma once
// The page Tab_Datalog of the main window, "DataLog": the data logger of the
// interface device: rates, channel presets, four trigger lines, state and
// counters, start and stop, and the download into a log file. What the bytes
// mean lives in the core beside it (logchannels, logsettings, logtriggers,
// loggerexchange, logdownload); the page holds the controls and delegates.
//
// The page's controls are the members of its layout class, set up in the
// main window's tab.
#include "mainwindow/logger/logchannels.h"
#include "mainwindow/logger/logsettings.h"
#include "mainwindow/logger/logtriggers.h"
#include "mainwindow/sharedstate.h"
#include "ui_datalogpage.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

class TCom;
class AlarmPage;
namespace Ui {
class AlarmPage;
}

class DatalogPage : public QObject, public Ui::DatalogPage {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Datalog).
    DatalogPage(QWidget *tab, SharedState &state, QObject *parent = nullptr);

    // The link the exchanges go through (set by the main window).
    void setCom(TCom *com) { m_com = com; }

    // CB_PreSample item 5, CB_PostSample and CB_Filter item 0.
    void SelectDefaults();
    // Remembers the rates' selections before a language switch.
    void BeforeLanguageChange();
    // After a switch: the rates' selections back, CB_Filter refilled keeping
    // its selection, a state already shown shown again in the new language.
    void RefreshLanguageTexts();
    void retranslate() { retranslateUi(m_tab); }

    SharedState &state() const { return m_state; }

    void BuildControlArrays();
    void SelectChannelCombosDefault();
    void FillChannelCombos();
    void ClearLoggerBusy() { Busy = false; }
    void FillLoggerChannelNames() { m_names.LoadTexts(); }
    // Masks and capacity from the selection, both lists refilled, the
    // capacity shown.
    void RefreshChannelLists();
    void Tab_DatalogShow() { RefreshChannelLists(); }
    void CB_FilterChange() { RefreshChannelLists(); }
    // Moving channels between the lists: the marked rows by button or double
    // click, the current row by Enter (the same row is current again after
    // the refresh).
    void Btn_SelectClick();
    void Btn_UnSelClick();
    void Btn_ClearClick();
    void LB_UnselKeyPress(int key);
    void LB_SelKeyPress(int key);

    // The logging configuration file [KelvoLogging] (dialogs, then the file).
    void Btn_SaveLogClick();
    void Btn_LoadLogClick();
    void SaveLogFile(const QString &fileName);
    void LoadLogFile(const QString &fileName);

    // Exchanges (each shows its own message on a time-out).
    void ReadLogStatus();
    void ReadLogCounters();
    void ReadLogConfig();
    void SendLogConfig();
    void StartLogging();
    void StopLogging();
    void DownloadLog();
    void ComputeChannelMask();

    // Button handlers.
    void Btn_GetStatClick();
    void Btn_GetLogClick();
    void Btn_SetLogClick();
    void BitBtn4Click();
    void Btn_StopLogClick();
    void Btn_GetDataClick();
    void Button21Click() { preset(logger::Preset::Solar); }
    void Button22Click() { preset(logger::Preset::Comfort); }
    void Button26Click() { preset(logger::Preset::Compact); }
    void Btn_DefFWRClick() { preset(logger::Preset::Fresh); }
    void CB_TrigChange(int line);

    // The logger's state as last read (0 not started, 1 before, 2 after the
    // trigger, 3 finished).
    uint8_t LoggerState = 0;
    uint32_t RecordsLogged = 0;
    uint32_t TriggerRecord = 0;
    bool AlarmActive = false;
    uint32_t RecordCapacity = logger::kMemoryWords / 2;
    uint32_t RecordCounter = 0;
    bool Busy = false;
    bool LastError = false;
    logger::LogSettings LogSettings;
    logger::TriggerChannelMap TriggerChannelMap{0};

    std::array<QComboBox *, 4> CB_Trigg{};
    std::array<QComboBox *, 4> CB_Cond{};
    std::array<QLineEdit *, 4> Edt_TrigVal{};
    // The alarm page's four lines, which the logging file carries too.
    std::array<QComboBox *, 4> CB_Alarm{};
    std::array<QComboBox *, 4> CB_CondA{};
    std::array<QLineEdit *, 4> Edt_AlarmVal{};

    // The alarm page's lines join the trigger lines' arrays, combos and
    // handlers (set by the alarm page before BuildControlArrays).
    void AttachAlarmPage(Ui::AlarmPage *alarm) { m_alarm = alarm; }
    // A handler's steps under Busy, with [9] first.
    void RunGuarded(const std::function<void()> &steps);

protected:
    // The tab's show and the lists' Enter key.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class AlarmPage;
    // One trigger or alarm line's controls: what a channel's kind makes of
    // them, what a record read back shows, what the page sends.
    void adaptLine(QComboBox *channel, QComboBox *condition, QLineEdit *value);
    void showLine(QComboBox *channel, QComboBox *condition, QLineEdit *value, uint8_t c, uint8_t cond, int16_t v);
    // The edit's own check names a value that does not fit the record.
    void refuseLineValue(QLineEdit *value, int item);

    // Runs `steps` unless another handler runs; [9] first, Busy cleared on
    // every way out.
    template <typename F> void guarded(F steps);
    bool exchange(const QByteArray &payload, QByteArray *answer, bool setsError);
    void showState();
    void preset(logger::Preset which);
    void enterOnRow(QListWidget *box, int key);
    void resetTriggerLine(int k);

    QWidget *m_tab;
    SharedState &m_state;
    TCom *m_com = nullptr;
    Ui::AlarmPage *m_alarm = nullptr;
    logger::ChannelNameTables m_names;
    // Remembered across a language switch.
    int m_preSampleIndex = -1;
    int m_postSampleIndex = -1;
};
