#pragma once
// "Parameter Frischwasserregler": the control parameters of the fresh-water
// station on its image. The rows and the even t min are the core's
// (freshfields).
#include "dialogs/fresh/freshdialog.h"
#include "ui_parafwrform.h"

class TParaFWRForm : public FreshDialog, public Ui::TParaFWRForm {
    Q_OBJECT
public:
    explicit TParaFWRForm(QWidget *parent = nullptr);
    ~TParaFWRForm() override;

    void StoreValues() override;

protected:
    void Retranslate() override { retranslateUi(this); }
};

extern TParaFWRForm *ParaFWRForm;
