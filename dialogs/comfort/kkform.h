#pragma once
// "Kühlkreise": the modes, room set points and holidays of a Comfort II's
// three cooling circuits and their nine clock programs, a circuit dialog the
// Comfort page shows itself; each circuit's "Anlagendaten KKn" opens its
// plant data. The rows are the core's (kkfields); the form holds the
// controls. The page shows circuit 3's group with its heating circuit 3,
// and hands over the holidays of circuits 1 and 2 through the image.
#include "dialogs/comfort/kkfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_kkform.h"

#include <QString>
#include <span>

class TAnlageKKForm;
class TSchaltForm;

class TKKForm : public PlantDataDialog, public Ui::TKKForm {
    Q_OBJECT
public:
    // `plantData`, `editor`: what the buttons open (none: the program's).
    explicit TKKForm(TAnlageKKForm *plantData = nullptr, TSchaltForm *editor = nullptr, QWidget *parent = nullptr);
    ~TKKForm() override;

    // The cooling modes' texts into the three mode combos, each keeping its
    // selected index.
    void FillModes(std::span<const QString> texts);

    void Btn_Anlage1Click() { editPlant(0); }
    void Btn_Anlage2Click() { editPlant(1); }
    void Btn_Anlage3Click() { editPlant(2); }
    void Btn_KK1Prog1Click() { editProgram(0); }
    void Btn_KK1Prog2Click() { editProgram(1); }
    void Btn_KK1Prog3Click() { editProgram(2); }
    void Btn_KK2Prog1Click() { editProgram(3); }
    void Btn_KK2Prog2Click() { editProgram(4); }
    void Btn_KK2Prog3Click() { editProgram(5); }
    void Btn_KK3Prog1Click() { editProgram(6); }
    void Btn_KK3Prog2Click() { editProgram(7); }
    void Btn_KK3Prog3Click() { editProgram(8); }

protected:
    // The buttons' place and the height by circuit 3's group, and the
    // date format of the pickers' texts.
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }

private:
    void editPlant(int circuit);
    void editProgram(int button);

    TAnlageKKForm *m_plantData;
    TSchaltForm *m_editor;
};

extern TKKForm *KKForm;
