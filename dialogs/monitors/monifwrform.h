#pragma once
// "Monitoring Frischwasserregler": the live values of a Kelvo Frescado
// (device 20) on the frame of the monitor windows; the computed values and
// the history only for the two factory codes. The router hands it the
// station's live values only while it is shown.
//
// The rows live beside it in the core (freshlivepage).
#include "dialogs/monitors/monitorwindow.h"
#include "dialogs/monitors/widgetlivecontrols.h"
#include "ui_monifwrform.h"

class TMoniFWRForm : public MonitorWindow, public Ui::TMoniFWRForm {
    Q_OBJECT
public:
    explicit TMoniFWRForm(TCom *com = nullptr, QWidget *parent = nullptr);

    // The layout by the start code's role, then the frame's.
    void FormShow() override;
    void OnLiveValues(const uint8_t *bytes, int length) override;

    void setVisible(bool visible) override;

protected:
    void Retranslate() override { retranslateUi(this); }

private:
    void adaptLayout();
    WidgetLiveControls m_controls{this};
};

extern TMoniFWRForm *MoniFWRForm;
