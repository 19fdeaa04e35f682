#pragma once
// The page Tab_Solar of the main window, "Solarregler": so far the edits of
// the controller clock and the word tables of the solar error report; the
// page's settings, exchanges and files come with the solar controller.
//
// The page's controls are the members of its layout class, set up in the
// main window's tab; the solar variant lives in the shared state.
#include "mainwindow/sharedstate.h"
#include "ui_solarpage.h"

#include <QObject>
#include <QString>

class SolarPage : public QObject, public Ui::SolarPage {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Solar).
    SolarPage(QWidget *tab, SharedState &state, QObject *parent = nullptr);

    // The clock edits at first show: "00:00" and "00.00.".
    void ClearClockEdits();
    // The word tables from the catalogue in the current language.
    void RefreshLanguageTexts();
    void retranslate() { retranslateUi(m_tab); }

    SharedState &state() const { return m_state; }

    // Solar operating modes 0..3 and storage strategies 0..2.
    QString SolarModeWords[4];
    QString SolarStrategyWords[3];

private:
    QWidget *m_tab;
    SharedState &m_state;
};
