#pragma once
// "Anlagendaten Holzkessel": the wood boiler's plant data in the Comfort
// image and the Comfort's switch bits, and its "AnlHolz" line, on the
// pattern of the plant-data dialogs. The rows and the firmware rule are the
// core's (holzfields); the form holds the controls.
#include "dialogs/comfort/holzfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_anlageholzform.h"

#include <span>

class TAnlageHolzForm : public PlantDataDialog, public Ui::TAnlageHolzForm {
    Q_OBJECT
public:
    // The switch bits of the Comfort transfer dialog (16 bytes).
    explicit TAnlageHolzForm(std::span<uint8_t> comfortBits = {}, QWidget *parent = nullptr);
    ~TAnlageHolzForm() override;

protected:
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }
    fields::Bytes bytes() override;

private:
    std::span<uint8_t> m_comfortBits;
};

extern TAnlageHolzForm *AnlageHolzForm;
