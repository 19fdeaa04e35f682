/*
 * Ties the Comfort monitor window to the functions that do its work: AdaptLayout applies the
 * places AdaptComfortLayout computes, and OnLiveValues passes each telegram on with the window's
 * visibility and boiler count. The constructor runs setupUi first because the button given to
 * SetUpFrame does not exist before it.
 */
#include "dialogs/monitors/monicomfortform.h"

#include "dialogs/monitors/comfortlayout.h"
#include "dialogs/monitors/comfortlivepages.h"

#include <QGuiApplication>
#include <QScreen>

TMoniComfortForm *MoniComfortForm = nullptr;

TMoniComfortForm::TMoniComfortForm(TCom *com, QWidget *parent)
    : MonitorWindow(com, TelegramRouter::LiveComfort, RouterSlot::InstanceOf(MoniComfortForm, this), parent) {
    setupUi(this);
    setFixedSize(width(), kClientHeight);
    SetUpFrame(Btn_Abbruch);
}

void TMoniComfortForm::AdaptLayout(uint32_t flags) {
    const ComfortLayout layout = AdaptComfortLayout(flags, BoilerCount, Scale);
    for (const ComfortLayout::Place &place : layout.places) {
        QWidget *w = findChild<QWidget *>(QString::fromLatin1(place.control));
        // A name in the layout that has no control in this window is skipped.
        if (!w)
            continue;
        w->setHidden(!place.visible);
        if (place.left)
            w->move(*place.left, w->y());
    }
    if (layout.heading)
        Lbl_Si_Kas->setText(*layout.heading);
    Btn_Abbruch->move(layout.buttonLeft, Btn_Abbruch->y());
    setFixedSize(layout.clientWidth, height());
    // Centred on the screen again.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // frameGeometry includes the window frame, and its width is the new one only after the
        // setFixedSize above.
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

void TMoniComfortForm::OnLiveValues(const uint8_t *bytes, int length) {
    ShowComfortLiveValues(bytes, length, isVisible(), m_controls, BoilerCount);
}
