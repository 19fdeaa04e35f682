#pragma once
// The page Tab_Datalog of the main window, "DataLog": so far the sample rates
// before and after the trigger, the record filter and the logger's state;
// the logger's channels, exchanges and files come with the logger.
//
// The page's controls are the members of its layout class, set up in the
// main window's tab.
#include "mainwindow/sharedstate.h"
#include "ui_datalogpage.h"

#include <QObject>
#include <cstdint>

class DatalogPage : public QObject, public Ui::DatalogPage {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Datalog).
    DatalogPage(QWidget *tab, SharedState &state, QObject *parent = nullptr);

    // CB_PreSample item 5, CB_PostSample and CB_Filter item 0.
    void SelectDefaults();
    // Remembers the rates' selections before a language switch.
    void BeforeLanguageChange();
    // After a switch: the rates' selections back, CB_Filter refilled keeping
    // its selection, a state already shown shown again in the new language.
    void RefreshLanguageTexts();
    void retranslate() { retranslateUi(m_tab); }

    SharedState &state() const { return m_state; }

    // Steps whose tables come with the logger.
    void ClearLoggerBusy() {}        // the page's busy flag
    void FillLoggerChannelNames() {} // long and short names of the channels
    void RefreshChannelLists() {}    // the page's channel lists

    // The logger's state as last read (0 not started, 1 before, 2 after the
    // trigger, 3 finished).
    uint8_t LoggerState = 0;

private:
    QWidget *m_tab;
    SharedState &m_state;
    // Remembered across a language switch.
    int m_preSampleIndex = -1;
    int m_postSampleIndex = -1;
};
