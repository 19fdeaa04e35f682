#pragma once
// "Anlagendaten Solar": the plant data of the solar controller inside its
// settings block, on the pattern of the plant-data dialogs. The solar page
// opens it with the block and the plant variant; the solar configuration
// file fills and stores it without showing it. The rows and rules are the
// core's (solarfields); the form holds the controls.
#include "dialogs/plantdatadialog.h"
#include "dialogs/solar/solarfields.h"
#include "mainwindow/solar/solarsettings.h"
#include "ui_solarform.h"

#include <vector>

class TSolarForm : public PlantDataDialog, public Ui::TSolarForm {
    Q_OBJECT
public:
    explicit TSolarForm(QWidget *parent = nullptr);

    // The variant, the controls for it, ShowValues, the modal run and on OK
    // StoreValues. The modal result: 1 OK, 2 "Abbrechen", 0 the close box.
    int Edit(SolarSettings &image, bool largePlant);
    // The variant the next ShowValues and StoreValues work with; Edit sets
    // it, the configuration file's loader tells it.
    void SetLargePlant(bool largePlant);
    bool LargePlant() const { return m_large; }
    // The block into the controls; a large plant's medium is water.
    void ShowValues(SolarSettings &image);
    // The controls into the block, checked: see solar::StoreValues.
    void StoreValues(SolarSettings &image);

    void RB_UmschaltungClick();
    void RB_SpFrostClick();

protected:
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }
    fields::Bytes bytes() override { return {image().view()}; }
    void StoreValues() override;

private:
    // The block last given, the shared one before any.
    SolarSettings &image() { return m_image ? *m_image : state().SolarImage; }

    bool m_large = false;
    std::vector<fields::Field> m_plantRows;
    SolarSettings *m_image = nullptr;
};

extern TSolarForm *SolarForm;
