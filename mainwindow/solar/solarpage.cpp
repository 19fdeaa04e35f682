#include "mainwindow/solar/solarpage.h"

#include "link/catalogue.h"

SolarPage::SolarPage(QWidget *tab, SharedState &state, QObject *parent)
    : QObject(parent), m_tab(tab), m_state(state) {
    setupUi(tab);
}

void SolarPage::ClearClockEdits() {
    Edt_SetUhr->setText(QStringLiteral("00:00"));
    Edt_SetDate->setText(QStringLiteral("00.00."));
}

void SolarPage::RefreshLanguageTexts() {
    SolarStrategyWords[0] = LoadText("_SVorrang");
    SolarStrategyWords[1] = LoadText("_SParallel");
    SolarStrategyWords[2] = LoadText("_SMaximum");
    SolarModeWords[0] = LoadText("_SAuto3");
    SolarModeWords[1] = LoadText("_SAus");
    SolarModeWords[2] = LoadText("_STest");
    SolarModeWords[3] = LoadText("_SHand");
}
