/*
 * Edits the pellet stove's plant data with rows that depend on the Comfort version and the user's
 * role.
 */
#include "dialogs/comfort/anlagepelletform.h"

TAnlagePelletForm *AnlagePelletForm = nullptr;

TAnlagePelletForm::TAnlagePelletForm(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    AnlagePelletForm = this;
    m_keys = {QStringLiteral("AnlPellet")};
    m_rows = pellet::PlantFields(true);
    SetUpButtons(Btn_Ok, Btn_Cancel);
}

TAnlagePelletForm::~TAnlagePelletForm() {
    if (AnlagePelletForm == this)
        AnlagePelletForm = nullptr;
}

void TAnlagePelletForm::AdaptToFirmware() {
    const bool shown = pellet::ShowsPowerLimits(versions().ComfortVersion, role());
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_Pel_pwMin, Ed_Pel_pwMin, Lbl_Pel_pwMin_Einheit,
                                                       Lbl_Pel_pwMax, Ed_Pel_pwMax, Lbl_Pel_pwMax_Einheit})
        w->setVisible(shown);
    // The flag that hides the six limit controls also picks the rows, replacing the constructor's
    // set, so both change together.
    m_rows = pellet::PlantFields(shown);
}
