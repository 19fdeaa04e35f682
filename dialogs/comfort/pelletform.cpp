/*
 * Ties the pellet stove's rows to the controls of its dialog and leaves loading, checking and
 * storing to PlantDataDialog. The constructor creates the controls first, because filling the
 * combo and wiring the buttons need them.
 */
#include "dialogs/comfort/pelletform.h"

#include "dialogs/comfort/anlagepelletform.h"
#include "dialogs/monitors/comforttexts.h"

#include "mainwindow/config/pagecommands.h"

TPelletForm *PelletForm = nullptr;

TPelletForm::TPelletForm(TAnlagePelletForm *plantData, QWidget *parent)
    : PlantDataDialog(Form::Circuit, parent), m_plantData(plantData) {
    setupUi(this);
    PelletForm = this;
    m_keys = {QStringLiteral("Pellet")};
    m_rows = pellet::Fields();
    m_unseparated = fields::Unseparated::Ignored;
    // The main window fills it anew after every language switch.
    FillModes(ComfortTables().PelletPlantModeTexts);
    SetUpButtons(Btn_Ok, Btn_Cancel, {Btn_AnlagePellet});
    connect(Btn_AnlagePellet, &QPushButton::clicked, this, &TPelletForm::Btn_AnlagePelletClick);
}

TPelletForm::~TPelletForm() {
    // Clears the global only if it still points here, so destroying an older dialog doesn't drop a
    // newer one.
    if (PelletForm == this)
        PelletForm = nullptr;
}

void TPelletForm::FillModes(std::span<const QString> texts) { RefillCombo(CB_BA_Pel, texts); }

void TPelletForm::Btn_AnlagePelletClick() {
    if (TAnlagePelletForm *d = m_plantData ? m_plantData : AnlagePelletForm)
        d->Edit();
}
