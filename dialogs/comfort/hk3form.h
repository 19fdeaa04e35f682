#pragma once
// "Heizkreis 3": the third heating circuit's operating mode, set points,
// holiday period, excess heat and clock programs in the Comfort image and
// the switch bits, and its lines "HK3" and "Uhr1HK3".."Uhr3HK3"; a circuit
// dialog the Comfort page shows itself. Its "Anlagendaten" opens the plant
// data of circuit 3. The rows are the core's (hk3fields).
#include "dialogs/comfort/hk3fields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_hk3form.h"

#include <QString>
#include <span>

class TAnlageForm;
class TSchaltForm;

class THK3Form : public PlantDataDialog, public Ui::THK3Form {
    Q_OBJECT
public:
    // The Comfort transfer dialog's switch bits; the plant-data dialog and
    // the clock editor it opens (none: the program's).
    explicit THK3Form(std::span<uint8_t> comfortBits, TAnlageForm *plantData = nullptr, TSchaltForm *editor = nullptr,
                      QWidget *parent = nullptr);
    ~THK3Form() override;

    // The modes' texts into CB_CF_BA3, keeping the selected index.
    void FillModes(std::span<const QString> texts);

    // Behind its own line, the three programs' lines.
    void WriteCfg(ConfigWriter &file) override;
    bool ReadCfgLine(const QString &line) override;

    void Btn_Anlage3Click();
    void Btn_HK1Prog1Click() { editProgram(0); }
    void Btn_HK1Prog2Click() { editProgram(1); }
    void Btn_HK1Prog3Click() { editProgram(2); }

protected:
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }
    fields::Bytes bytes() override;

private:
    void editProgram(int program);

    std::span<uint8_t> m_comfortBits;
    TAnlageForm *m_plantData;
    TSchaltForm *m_editor;
};

extern THK3Form *HK3Form;
