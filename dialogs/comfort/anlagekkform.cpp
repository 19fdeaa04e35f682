/*
 * Shows one cooling circuit at a time: the circuit is kept as the base's record, and rows,
 * variant, visible controls and caption are all derived from it.
 */
#include "dialogs/comfort/anlagekkform.h"

TAnlageKKForm *AnlageKKForm = nullptr;

TAnlageKKForm::TAnlageKKForm(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    AnlageKKForm = this;
    SetUpButtons(Btn_Ok, Btn_Cancel);
}

TAnlageKKForm::~TAnlageKKForm() {
    if (AnlageKKForm == this)
        AnlageKKForm = nullptr;
}

int TAnlageKKForm::Edit(int circuit) {
    // AdaptToFirmware reads the circuit back through record(), so it is set before the dialog
    // opens.
    SetRecord(circuit);
    return Edit();
}

void TAnlageKKForm::AdaptToFirmware() {
    const int circuit = record();
    m_rows = kk::PlantFields(circuit);
    m_variant = kk::PlantVariant(circuit);
    const bool room = kk::HasRoomControl(circuit);
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_Fuehrung, CB_Fuehrung, Lbl_KK_Raum, Edt_KK_Raum,
                                                       Lbl_KK_Raum_Einheit, Lbl_KK_Prop, Edt_KK_Prop,
                                                       Lbl_KK_Prop_Einheit, Lbl_KK_Tn, Edt_KK_Tn, Lbl_KK_Tn_Einheit})
        w->setVisible(room);
    // Records count from 0, the caption from 1: record 2 reads as circuit 3.
    setWindowTitle(LoadText("_SAnlagendatenKuhlkreis") + QLatin1Char(' ') + QString::number(circuit + 1) +
                   LoadText("_SKelvoComfortII"));
}
