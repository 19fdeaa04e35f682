#pragma once
// The Solar II monitor: the live values of a Kelvo Solar II (device 36) on
// the frame of the monitor windows, captioned "KelvoSolar II Werte" at each
// opening. The router hands it the Solar II's live values only while it is
// shown. The rows live beside it in the core (solar2livepage), the status
// texts in solartexts.
#include "dialogs/monitors/monitorwindow.h"
#include "dialogs/monitors/widgetlivecontrols.h"
#include "ui_monitorsolar2.h"

class TMonitorSolar2 : public MonitorWindow, public Ui::TMonitorSolar2 {
    Q_OBJECT
public:
    explicit TMonitorSolar2(TCom *com = nullptr, QWidget *parent = nullptr);

    void FormShow() override;
    void OnLiveValues(const uint8_t *bytes, int length) override;

protected:
    void Retranslate() override;

private:
    WidgetLiveControls m_controls{this};
};

extern TMonitorSolar2 *MonitorSolar2;
