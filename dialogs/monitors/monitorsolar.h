#pragma once
// The Solar monitor: the live values of a Kelvo Solar (device 11) on the
// frame of the monitor windows, captioned and labelled for a large plant or
// not as the shared state says (the caption at each opening, the labels at
// each telegram). The router hands it the Solar's live values only while
// it is shown.
//
// The rows live beside it in the core (solarlivepage), the state texts in
// solartexts.
#include "dialogs/monitors/monitorwindow.h"
#include "dialogs/monitors/widgetlivecontrols.h"
#include "ui_monitorsolar.h"

class TMonitorSolar : public MonitorWindow, public Ui::TMonitorSolar {
    Q_OBJECT
public:
    explicit TMonitorSolar(TCom *com = nullptr, QWidget *parent = nullptr);

    // The status and frost-state texts anew in the current language (the
    // program's tables, which the log decoder reads too).
    static void LoadTexts();

    void FormShow() override;
    void OnLiveValues(const uint8_t *bytes, int length) override;

protected:
    void Retranslate() override;

private:
    void setCaption();
    WidgetLiveControls m_controls{this};
};

extern TMonitorSolar *MonitorSolar;
