#pragma once
// "Anlagedaten Kelvo Frescado": circulation, alarm and, for the codes
// allowed plant data, the minimum cold-water flow, on the fresh-water
// image. The rows are the core's (freshfields).
#include "dialogs/fresh/freshdialog.h"
#include "ui_fwranlform.h"

class TFWR_Anl_Form : public FreshDialog, public Ui::TFWR_Anl_Form {
    Q_OBJECT
public:
    explicit TFWR_Anl_Form(QWidget *parent = nullptr);
    ~TFWR_Anl_Form() override;

    // The page whose heat-quantity edits "Wärmemengen löschen" sets
    // (Ed_FWR_WMWW, Ed_FWR_WMZirk, found by name); none: nothing.
    void SetPage(QWidget *page) { m_page = page; }

    // Pnl_Werk by the start code's role, then the pattern's Edit.
    int Edit() override;

    void Button1Click();
    // The box always shows the image's byte: a click, a program's change
    // and a loaded line all end there.
    void CB_Zirk_JNClick();

protected:
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }

private:
    QWidget *m_page = nullptr;
};

extern TFWR_Anl_Form *FWR_Anl_Form;
