/*
 * Ties the Compact's telegrams to the rows of its window: the constructor takes the LiveCompact
 * slot at the router, and what arrives is written to the labels through m_controls.
 */
#include "dialogs/monitors/monicompactform.h"

#include "dialogs/monitors/compactlivepage.h"
#include "mainwindow/compact/compactsettings.h"
#include "mainwindow/sharedstate.h"

TMoniCompactForm *MoniCompactForm = nullptr;

TMoniCompactForm::TMoniCompactForm(TCom *com, QWidget *parent)
    : MonitorWindow(com, TelegramRouter::LiveCompact, RouterSlot::InstanceOf(MoniCompactForm, this), parent) {
    setupUi(this);
    setFixedSize(size());
    SetUpFrame(BitBtn1);
}

void TMoniCompactForm::AdaptLayout() {
    // Both directions are set on each call, so controls hidden for one controller come back for
    // the next that has circulation.
    const bool shown = CompactHasCirculation(shared().Versions.CompactVersion, shared().Versions.CompactII);
    for (const char *control : kCompactCirculationControls)
        m_controls.setHidden(control, !shown);
}

void TMoniCompactForm::OnLiveValues(const uint8_t *bytes, int length) {
    ShowCompactLiveValues(bytes, length, m_controls);
}
