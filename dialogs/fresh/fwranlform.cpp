/*
 * Runs the plant-data dialog on top of FreshDialog: the rows and file keys come from fresh, Edit
 * sets the visibility of Pnl_Werk before the base class takes over, and a toggled circulation box
 * is put back to the image's byte.
 */
#include "dialogs/fresh/fwranlform.h"

#include "dialogs/plantaccess.h"

#include <QLineEdit>
#include <QSignalBlocker>

TFWR_Anl_Form *FWR_Anl_Form = nullptr;

TFWR_Anl_Form::TFWR_Anl_Form(QWidget *parent) : FreshDialog(fresh::PlantFileKeys(), parent) {
    setupUi(this);
    FWR_Anl_Form = this;
    m_rows = fresh::PlantFields();
    SetUpButtons(Btn_Ok, Btn_Cancel);
    connect(Button1, &QAbstractButton::clicked, this, &TFWR_Anl_Form::Button1Click);
    // toggled, not clicked: a change by the program is one as well.
    connect(CB_Zirk_JN, &QAbstractButton::toggled, this, &TFWR_Anl_Form::CB_Zirk_JNClick);
}

TFWR_Anl_Form::~TFWR_Anl_Form() {
    if (FWR_Anl_Form == this)
        FWR_Anl_Form = nullptr;
}

int TFWR_Anl_Form::Edit() {
    Pnl_Werk->setVisible(PlantDataAllowed(role()));
    return FreshDialog::Edit();
}

void TFWR_Anl_Form::AdaptToFirmware() { Lbl_Inb->setText(fresh::InbText(image())); }

void TFWR_Anl_Form::Button1Click() {
    if (!m_page)
        return;
    for (const char *name : {"Ed_FWR_WMWW", "Ed_FWR_WMZirk"})
        if (auto *edit = m_page->findChild<QLineEdit *>(QString::fromLatin1(name)))
            edit->setText(QStringLiteral("0"));
}

void TFWR_Anl_Form::CB_Zirk_JNClick() {
    // setChecked emits toggled when the state changes, which would call this slot again from
    // within itself; the blocker keeps the box silent until the slot returns.
    const QSignalBlocker quiet(CB_Zirk_JN);
    CB_Zirk_JN->setChecked(image().u8(fresh::kCirculationPresent) != 0);
}
