/*
 * Ties the pool's plant-data controls to one set of rows and the "AnlSB" line, with no adaptation
 * to the firmware.
 */
#include "dialogs/comfort/anlagesbform.h"

TAnlageSBForm *AnlageSBForm = nullptr;

TAnlageSBForm::TAnlageSBForm(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    AnlageSBForm = this;
    m_keys = {QStringLiteral("AnlSB")};
    m_rows = sb::PlantFields();
    SetUpButtons(Btn_Ok, Btn_Cancel);
}

TAnlageSBForm::~TAnlageSBForm() {
    if (AnlageSBForm == this)
        AnlageSBForm = nullptr;
}
