/*
 * Binds the wood boiler's controls to rows and a line key fixed at construction; bytes() hands out
 * the shared Comfort image with the switch bits the constructor was given.
 */
#include "dialogs/comfort/anlageholzform.h"

TAnlageHolzForm *AnlageHolzForm = nullptr;

TAnlageHolzForm::TAnlageHolzForm(std::span<uint8_t> comfortBits, QWidget *parent)
    : PlantDataDialog(Form::PlantData, parent), m_comfortBits(comfortBits) {
    setupUi(this);
    AnlageHolzForm = this;
    m_keys = {QStringLiteral("AnlHolz")};
    m_rows = holz::Fields();
    m_shorter = holz::ShorterLines();
    SetUpButtons(Btn_Ok, Btn_Cancel);
}

TAnlageHolzForm::~TAnlageHolzForm() {
    // A newer form may have taken over the global, which then must stay.
    if (AnlageHolzForm == this)
        AnlageHolzForm = nullptr;
}

fields::Bytes TAnlageHolzForm::bytes() {
    return {state().ComfortImage.view(), SettingsView(m_comfortBits, ByteOrder::Big)};
}

void TAnlageHolzForm::AdaptToFirmware() {
    const bool signal = holz::ShowsPumpSignal(versions());
    CB_Ansteuerung_PHK->setVisible(signal);
    Lbl_Ansteuerung_PHK->setVisible(signal);
}
