#pragma once
// "Anlagendaten Schwimmbad": the pool circuit's plant data and hot-water
// priority, and its "AnlSB" line, on the pattern of the plant-data
// dialogs. The rows are the core's (sbfields).
#include "dialogs/comfort/sbfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_anlagesbform.h"

class TAnlageSBForm : public PlantDataDialog, public Ui::TAnlageSBForm {
    Q_OBJECT
public:
    explicit TAnlageSBForm(QWidget *parent = nullptr);
    ~TAnlageSBForm() override;

protected:
    void Retranslate() override { retranslateUi(this); }
};

extern TAnlageSBForm *AnlageSBForm;
