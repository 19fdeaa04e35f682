#include "dialogs/solar/solarform.h"

#include "mainwindow/config/fieldbinder.h"

#include <initializer_list>

TSolarForm *SolarForm = nullptr;

TSolarForm::TSolarForm(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    SolarForm = this;
    SetLargePlant(false);
    SetUpButtons(Btn_Ok, Btn_Abbruch);
    connect(RB_Umschaltung, &QAbstractButton::clicked, this, &TSolarForm::RB_UmschaltungClick);
    // Not the two functions after it: their caption stays as it was.
    for (QAbstractButton *b :
         std::initializer_list<QAbstractButton *>{RB_NoFunc, RB_Zweispeicher, RB_SpFrost, RB_LowFlow})
        connect(b, &QAbstractButton::clicked, this, &TSolarForm::RB_SpFrostClick);
}

void TSolarForm::SetLargePlant(bool largePlant) {
    m_large = largePlant;
    m_plantRows = solar::Fields(largePlant);
    m_rows = m_plantRows;
}

int TSolarForm::Edit(SolarSettings &image, bool largePlant) {
    SetLargePlant(largePlant);
    setWindowTitle(LoadText(largePlant ? catalogue::Name("_SAnlagendatenSolarGrossanlage")
                                       : catalogue::Name("_SAnlagendatenSolar")));
    ShowValues(image);
    return RunModal();
}

void TSolarForm::ShowValues(SolarSettings &image) {
    m_image = &image;
    PlantDataDialog::ShowValues();
    // A large plant has no glycol: its glycol radio is hidden, and a block
    // that says glycol would leave the lone water radio unchecked.
    if (m_large)
        RB_Wasser->setChecked(true);
}

void TSolarForm::StoreValues(SolarSettings &image) {
    m_image = &image;
    StoreValues();
}

void TSolarForm::StoreValues() {
    FieldBinder texts(this);
    solar::StoreValues(m_rows, image(), texts, m_large);
}

// The variant, feature level and role decide the controls; the block
// decides Label9 and the history.
void TSolarForm::AdaptToFirmware() {
    const uint16_t level = state().SolarFwLevel;
    const solar::Visibility v = solar::VisibilityFor(m_large, level, role());
    for (QWidget *w : std::initializer_list<QWidget *>{Edt_OpPress, Lbl_OpPress, Lbl_OpPress_Einheit, Edt_StHeight,
                                                       Lbl_StHeight, Lbl_StHeight_Einheit})
        w->setVisible(v.pressureHeight);
    CB_HotStart->setVisible(v.hotStart);
    for (QWidget *w :
         std::initializer_list<QWidget *>{RB_SpFrost, RB_LowFlow, RB_Zusatz_TWO, RB_Dampfsperre, RB_Umschaltung})
        w->setVisible(v.largeFunctions);
    CB_Drehzahl->setVisible(v.speedControl);
    for (QWidget *w : std::initializer_list<QWidget *>{CB_Varell, CB_Flach, RB_Glykol})
        w->setVisible(v.smallOptions);
    Lbl_History->setVisible(v.history);
    Edt_History->setVisible(v.history);

    Label9->setText(LoadText(solar::SecondStorageCaption(image().u8(solar::ExtraFunction))));
    if (solar::ShowsHistory(level))
        Edt_History->setText(solar::ErrorBitsText(image().ErrorHistory(m_large)));
}

void TSolarForm::RB_UmschaltungClick() { Label9->setText(LoadText("_SUmschalttempSolarVL")); }

void TSolarForm::RB_SpFrostClick() { Label9->setText(LoadText("_SSpeicher2MaximalTemp")); }
