#pragma once
// "Anlagendaten Pelletsofen": the pellet stove's run times, controller
// parameters and power limits in the Comfort image, and its "AnlPellet"
// line, on the pattern of the plant-data dialogs. The rows and the firmware
// rule are the core's (pelletfields); the form holds the controls.
#include "dialogs/comfort/pelletfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_anlagepelletform.h"

class TAnlagePelletForm : public PlantDataDialog, public Ui::TAnlagePelletForm {
    Q_OBJECT
public:
    explicit TAnlagePelletForm(QWidget *parent = nullptr);
    ~TAnlagePelletForm() override;

protected:
    // The power limits only for later firmware or the first factory code.
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }
};

extern TAnlagePelletForm *AnlagePelletForm;
