#pragma once
// The Comfort monitor: the live values of a Kelvo Comfort (device 12) in
// columns for the boiler, the circuits and the options of its expansion
// stage, on the frame of the monitor windows. The router hands it the
// Comfort's live values also while it is hidden: page 7 still counts the
// heat generators then.
//
// The logic lives beside it in the core: the text tables (comforttexts),
// the columns (comfortlayout) and the pages (comfortlivepages); this form
// holds the controls and applies what those decide.
#include "dialogs/monitors/monitorwindow.h"
#include "dialogs/monitors/widgetlivecontrols.h"
#include "ui_monicomfortform.h"

#include <cstdint>

class TMoniComfortForm : public MonitorWindow, public Ui::TMoniComfortForm {
    Q_OBJECT
public:
    explicit TMoniComfortForm(TCom *com = nullptr, QWidget *parent = nullptr);

    // Qt's geometry is in device-independent pixels: 1.0 in the program.
    float Scale = 1.0f;
    // Heat generators of the cascade, as the last page 7 reported.
    uint8_t BoilerCount = 2;

    // Width, columns and heading for the controller's expansion flags.
    void AdaptLayout(uint32_t flags);
    void OnLiveValues(const uint8_t *bytes, int length) override;

    static constexpr int kClientHeight = 557;

protected:
    void Retranslate() override { retranslateUi(this); }

private:
    WidgetLiveControls m_controls{this};
};

extern TMoniComfortForm *MoniComfortForm;
