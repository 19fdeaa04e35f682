#pragma once
// "Pelletsofen": the pellet stove's operating mode and room-temperature
// offset in the Comfort image, and its "Pellet" line, a circuit dialog the
// Comfort page shows itself; its "Anlagendaten" opens the stove's plant
// data. The rows are the core's (pelletfields); the form holds the controls.
#include "dialogs/comfort/pelletfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_pelletform.h"

#include <QString>
#include <span>

class TAnlagePelletForm;

class TPelletForm : public PlantDataDialog, public Ui::TPelletForm {
    Q_OBJECT
public:
    // `plantData`: the dialog "Anlagendaten" opens (none: the program's).
    explicit TPelletForm(TAnlagePelletForm *plantData = nullptr, QWidget *parent = nullptr);
    ~TPelletForm() override;

    // The modes' texts into CB_BA_Pel, keeping the selected index.
    void FillModes(std::span<const QString> texts);

    void Btn_AnlagePelletClick();

protected:
    void Retranslate() override { retranslateUi(this); }

private:
    TAnlagePelletForm *m_plantData;
};

extern TPelletForm *PelletForm;
