/*
 * Ties the parameter dialog to the parameter rows: StoreValues reads the edits through a
 * FieldBinder and has StoreParameters put them into bytes() in row order.
 */
#include "dialogs/fresh/parafwrform.h"

#include "mainwindow/config/fieldbinder.h"

TParaFWRForm *ParaFWRForm = nullptr;

TParaFWRForm::TParaFWRForm(QWidget *parent) : FreshDialog(fresh::ParameterFileKeys(), parent) {
    setupUi(this);
    ParaFWRForm = this;
    m_rows = fresh::ParameterFields();
    SetUpButtons(Btn_Ok, Btn_Cancel);
}

TParaFWRForm::~TParaFWRForm() {
    if (ParaFWRForm == this)
        ParaFWRForm = nullptr;
}

void TParaFWRForm::StoreValues() {
    FieldBinder texts(this);
    fields::Bytes target = bytes();
    fresh::StoreParameters(target, texts);
}
