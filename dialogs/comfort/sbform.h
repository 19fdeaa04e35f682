#pragma once
// "Schwimmbadheizkreis": the pool circuit's mode and set points and its
// three clock programs, with the "SB" and "UhrSB1".."UhrSB3" lines, a
// circuit dialog the Comfort page shows itself; its "Anlagendaten" opens
// the pool's plant data. The rows are the core's (sbfields).
#include "dialogs/comfort/sbfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_sbform.h"

#include <QString>
#include <span>

class TAnlageSBForm;
class TSchaltForm;

class TSBForm : public PlantDataDialog, public Ui::TSBForm {
    Q_OBJECT
public:
    // `plantData`, `editor`: what the buttons open (none: the program's).
    explicit TSBForm(TAnlageSBForm *plantData = nullptr, TSchaltForm *editor = nullptr, QWidget *parent = nullptr);
    ~TSBForm() override;

    // The pool modes' texts into CB_CF_BA_SB, keeping the selected index.
    void FillModes(std::span<const QString> texts);

    // The "SB" line, then the three programs' lines.
    void WriteCfg(ConfigWriter &file) override;
    // The programs' lines, then the "SB" line (one without ';' ignored).
    bool ReadCfgLine(const QString &line) override;

    void Btn_HK1Prog1Click() { editProgram(0); }
    void Btn_HK1Prog2Click() { editProgram(1); }
    void Btn_HK1Prog3Click() { editProgram(2); }
    void Btn_Anlage3Click();

protected:
    void Retranslate() override { retranslateUi(this); }

private:
    void editProgram(int button);

    TAnlageSBForm *m_plantData;
    TSchaltForm *m_editor;
};

extern TSBForm *SBForm;
