#pragma once
// "Anlagendaten Kühlkreis n Kelvo Comfort II": the plant data of one
// cooling circuit, on the pattern of the plant-data dialogs; circuit 3 has
// no control mode, room influence, proportional band or reset time. The
// rows are the core's (kkfields); the record is the circuit (0..2). The
// cooling circuits have no lines in the configuration file.
#include "dialogs/comfort/kkfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_anlagekkform.h"

class TAnlageKKForm : public PlantDataDialog, public Ui::TAnlageKKForm {
    Q_OBJECT
public:
    explicit TAnlageKKForm(QWidget *parent = nullptr);
    ~TAnlageKKForm() override;

    using PlantDataDialog::Edit;
    int Edit(int circuit);

protected:
    // The circuit's rows, controls and caption.
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }
};

extern TAnlageKKForm *AnlageKKForm;
