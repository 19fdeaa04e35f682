/*
 * Builds the window, loads the shared state texts and passes each telegram to ShowSolarLiveValues,
 * which writes through m_controls. The caption is set in code over the layout's own, so the
 * opening and a language switch both go through setCaption.
 */
#include "dialogs/monitors/monitorsolar.h"

#include "dialogs/monitors/solarlivepage.h"
#include "dialogs/monitors/solartexts.h"
#include "link/catalogue.h"
#include "mainwindow/sharedstate.h"

TMonitorSolar *MonitorSolar = nullptr;

TMonitorSolar::TMonitorSolar(TCom *com, QWidget *parent)
    : MonitorWindow(com, TelegramRouter::LiveSolar, RouterSlot::InstanceOf(MonitorSolar, this), parent) {
    setupUi(this);
    setFixedSize(size());
    SetUpFrame(BitBtn1);
    LoadTexts();
}

// SolarTables fills itself on its first call only; the explicit load is what brings in another
// language later.
void TMonitorSolar::LoadTexts() { SolarTables().LoadTexts(); }

void TMonitorSolar::setCaption() {
    setWindowTitle(LoadText(shared().SolarLargePlant ? catalogue::Name("_SSolarreglerGroSSanla")
                                                     : catalogue::Name("_SSolarreglerWerte")));
}

void TMonitorSolar::FormShow() {
    setCaption();
    MonitorWindow::FormShow();
}

void TMonitorSolar::OnLiveValues(const uint8_t *bytes, int length) {
    ShowSolarLiveValues(bytes, length, shared().SolarLargePlant, m_controls);
}

void TMonitorSolar::Retranslate() {
    // The layout's caption would stand in for the one set at the opening.
    const bool open = isVisible();
    retranslateUi(this);
    // A closed window needs no caption here, since FormShow sets it at the next opening.
    if (open)
        setCaption();
}
