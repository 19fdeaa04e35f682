#pragma once
// "Anlagendaten Kessel / Puffer": the boiler and storage plant data of the
// Comfort image and its two lines of the [KelvoComfort] file, on the
// pattern of the plant-data dialogs. The fields and firmware rules are the
// core's (kesselfields); the form holds the controls.
#include "dialogs/comfort/kesselfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_kesselform.h"

class TKesselForm : public PlantDataDialog, public Ui::TKesselForm {
    Q_OBJECT
public:
    explicit TKesselForm(QWidget *parent = nullptr);

    // An older controller's storage choices are offered for the user only:
    // the file keeps the image's values.
    int Edit() override;
    // "Kessel= %d" behind the plant line, for a second-generation controller.
    void WriteCfg(ConfigWriter &file) override;
    // Also the "Kessel=" line.
    bool ReadCfgLine(const QString &line) override;

protected:
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }
};

extern TKesselForm *KesselForm;
