#include "dialogs/monitors/monifwrform.h"

#include "dialogs/monitors/freshlivepage.h"
#include "mainwindow/sharedstate.h"
#include "platform/numbers.h"

TMoniFWRForm *MoniFWRForm = nullptr;

TMoniFWRForm::TMoniFWRForm(TCom *com, QWidget *parent)
    : MonitorWindow(com, TelegramRouter::LiveFresh, RouterSlot::InstanceOf(MoniFWRForm, this), parent) {
    setupUi(this);
    SetUpFrame(BitBtn1);
}

void TMoniFWRForm::adaptLayout() {
    const FreshLayout layout = FreshMonitorLayout(shared().Role);
    for (const char *control : kFreshFactoryControls)
        m_controls.setHidden(control, !layout.factory);
    // Qt scales the layout for the screen itself.
    if (height() != layout.clientHeight || minimumHeight() != maximumHeight())
        setFixedSize(width(), layout.clientHeight);
}

// Sized before it appears; FormShow, inside the show, finds it so.
void TMoniFWRForm::setVisible(bool visible) {
    if (visible && !isVisible())
        adaptLayout();
    MonitorWindow::setVisible(visible);
}

void TMoniFWRForm::FormShow() {
    adaptLayout();
    MonitorWindow::FormShow();
}

void TMoniFWRForm::OnLiveValues(const uint8_t *bytes, int length) {
    // The program's formats from here on, as for the clock handlers.
    platform::SetLongTimeFormat(QStringLiteral("hh:mm"));
    platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
    ShowFreshLiveValues(bytes, length, m_controls);
}
