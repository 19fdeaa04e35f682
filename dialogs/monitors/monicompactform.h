#pragma once
// "Kelvo Compact Werte": the live values of a Kelvo Compact (device 13) on
// the frame of the monitor windows. The Compact page finds the controller
// first (job 6), then calls AdaptLayout and shows the window modally; the
// router hands it the Compact's live values only while it is shown.
//
// The rows live beside it in the core (compactlivepage).
#include "dialogs/monitors/monitorwindow.h"
#include "dialogs/monitors/widgetlivecontrols.h"
#include "ui_monicompactform.h"

class TMoniCompactForm : public MonitorWindow, public Ui::TMoniCompactForm {
    Q_OBJECT
public:
    explicit TMoniCompactForm(TCom *com = nullptr, QWidget *parent = nullptr);

    // The controls the controller's firmware has, by the versions of the
    // shared state as they are now.
    void AdaptLayout();
    void OnLiveValues(const uint8_t *bytes, int length) override;

protected:
    void Retranslate() override { retranslateUi(this); }

private:
    WidgetLiveControls m_controls{this};
};

extern TMoniCompactForm *MoniCompactForm;
