#include "mainwindow/logger/datalogpage.h"

#include "link/catalogue.h"

DatalogPage::DatalogPage(QWidget *tab, SharedState &state, QObject *parent)
    : QObject(parent), m_tab(tab), m_state(state) {
    setupUi(tab);
}

void DatalogPage::SelectDefaults() {
    CB_PreSample->setCurrentIndex(5);
    CB_PostSample->setCurrentIndex(0);
    CB_Filter->setCurrentIndex(0);
}

void DatalogPage::BeforeLanguageChange() {
    m_preSampleIndex = CB_PreSample->currentIndex();
    m_postSampleIndex = CB_PostSample->currentIndex();
}

void DatalogPage::RefreshLanguageTexts() {
    CB_PreSample->setCurrentIndex(m_preSampleIndex);
    CB_PostSample->setCurrentIndex(m_postSampleIndex);
    const int filter = CB_Filter->currentIndex();
    CB_Filter->clear();
    CB_Filter->addItems({LoadText("_SAlle"), LoadText("_SKelvoSolar"), LoadText("_SKelvoComfort"),
                         LoadText("_SKelvoCompact"), LoadText("_SKelvoFrescado"), LoadText("_SComfortErw"),
                         LoadText("_SHeizkreis3"), LoadText("_SSchwimmbad"), LoadText("_SPelletsofen"),
                         LoadText("_SHolzkessel"), LoadText("_SKelvoSolarII")});
    CB_Filter->setCurrentIndex(filter);
    // A state shown before is shown again in the new language.
    if (!Edt_Status->text().isEmpty()) {
        switch (LoggerState) {
        case 0: Edt_Status->setText(LoadText("_SNichtGestartet")); break;
        case 1: Edt_Status->setText(LoadText("_SVorTrigger")); break;
        case 2: Edt_Status->setText(LoadText("_SNachTrigger")); break;
        case 3: Edt_Status->setText(LoadText("_SBeendet")); break;
        default: break;
        }
    }
}
