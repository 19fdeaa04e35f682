#include "dialogs/solar/anlsol2form.h"

#include "dialogs/solar/solar2fields.h"
#include "mainwindow/config/radiochoice.h"

#include <initializer_list>

TAnlSol2Form *AnlSol2Form = nullptr;

TAnlSol2Form::TAnlSol2Form(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    AnlSol2Form = this;
    m_rows = solar2::PlantFields();
    SetUpButtons(Btn_Ok, Btn_Abbruch);
    // An image value no button stands for shows none checked.
    new RadioChoice({RB_S2_NoAux, RB_S2_2Sp, RB_S2_Heiz}, this);
    // Toggled, not clicked: a button checked by the image or a file line
    // changes the second maximum as a click does.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{RB_S2_NoAux, RB_S2_2Sp, RB_S2_Heiz})
        connect(b, &QAbstractButton::toggled, this, &TAnlSol2Form::RB_S2_NoAuxClick);
    UpdateVariantControls();
}

void TAnlSol2Form::RB_S2_NoAuxClick() { UpdateVariantControls(); }

void TAnlSol2Form::UpdateVariantControls() {
    const bool second = !RB_S2_NoAux->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_S2_Max2, Edt_S2_Max2, Lbl_S2_EMax2})
        w->setVisible(second);
    Lbl_S2_Max2->setText(LoadText(solar2::SecondMaximumCaption(RB_S2_2Sp->isChecked())));
}

void TAnlSol2Form::Retranslate() {
    retranslateUi(this);
    UpdateVariantControls();
}
