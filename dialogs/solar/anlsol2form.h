#pragma once
// "Anlagendaten KelvoSolar II": the Solar II plant data (auxiliary function
// and the two maxima) in the shared Solar II image, on the pattern of the
// plant-data dialogs. The page opens it; its configuration file fills it
// before a save and stores it after a load without showing it. The rows
// are the core's (solar2fields).
#include "dialogs/plantdatadialog.h"
#include "ui_anlsol2form.h"

class TAnlSol2Form : public PlantDataDialog, public Ui::TAnlSol2Form {
    Q_OBJECT
public:
    explicit TAnlSol2Form(QWidget *parent = nullptr);

    // The second maximum's label and visibility by the checked function;
    // also when a button is checked by code.
    void RB_S2_NoAuxClick();
    void UpdateVariantControls();

protected:
    void Retranslate() override;
    fields::Bytes bytes() override { return {state().Solar2Image.view()}; }
};

extern TAnlSol2Form *AnlSol2Form;
