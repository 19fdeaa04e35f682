/*
 * Shows Solar II telegrams through a row table and sets the caption in code at each opening, in
 * place of the layout's.
 */
#include "dialogs/monitors/monitorsolar2.h"

#include "dialogs/monitors/solar2livepage.h"
#include "dialogs/monitors/solartexts.h"
#include "link/catalogue.h"

TMonitorSolar2 *MonitorSolar2 = nullptr;

TMonitorSolar2::TMonitorSolar2(TCom *com, QWidget *parent)
    : MonitorWindow(com, TelegramRouter::LiveSolar2, RouterSlot::InstanceOf(MonitorSolar2, this), parent) {
    setupUi(this);
    setFixedSize(size());
    SetUpFrame(BitBtn1);
    // Called for its effect: the state texts are loaded now, before the first telegram needs them.
    SolarTables();
}

void TMonitorSolar2::FormShow() {
    setWindowTitle(LoadText("_SKelvoSolarIIWerte"));
    MonitorWindow::FormShow();
}

void TMonitorSolar2::OnLiveValues(const uint8_t *bytes, int length) { ShowSolar2LiveValues(bytes, length, m_controls); }

void TMonitorSolar2::Retranslate() {
    const bool open = isVisible();
    // This also puts back the layout's caption, so an open window must get its own again
    // afterwards.
    retranslateUi(this);
    if (open)
        setWindowTitle(LoadText("_SKelvoSolarIIWerte"));
}
