#include "mainwindow/update/updatepage.h"

#include "link/linksettings.h"

UpdatePage::UpdatePage(QWidget *tab, SharedState &state, QObject *parent)
    : QObject(parent), m_tab(tab), m_state(state) {
    setupUi(tab);
}

void UpdatePage::ClearVersionLabels() {
    for (QLabel *l : {Lbl_V_Interface, Lbl_V_InterfaceLAN, Lbl_V_Solar, Lbl_V_Comfort, Lbl_V_Compact, Lbl_V_FWR,
                      Lbl_V_EXT, Lbl_V_Gate, Lbl_V_Kopp, Lbl_V_Solar2, Lbl_V_Comfort2, Lbl_V_Compact2, Lbl_V_LiXL,
                      Lbl_V_Frescado2, Lbl_V_EXT2})
        l->clear();
    Lbl_V_EXT->setToolTip(QString());
    Lbl_V_EXT2->setToolTip(QString());
}

void UpdatePage::ShowFirmwareFiles(const LinkSettings &s) {
    Edt_ServiceFile->setText(s.AppService);
    Edt_ServiceLANFile->setText(s.AppServLAN);
    Edt_SolarFile->setText(s.AppSolar);
    Edt_HRGFile->setText(s.AppHeizG);
    Edt_HRUFile->setText(s.AppHeizU);
    Edt_FWRFile->setText(s.AppFWR);
    Edt_Ext->setText(s.AppExt);
    Edt_Gateway->setText(s.AppGate);
    Edt_Koppler->setText(s.AppKopp);
    Ed_Solar2File->setText(s.AppSolar2);
    Ed_Comf2File->setText(s.AppComfort2);
    Ed_Comp2File->setText(s.AppCompact2);
    Ed_LiXLFile->setText(s.AppLiXL);
    Ed_Frescado2File->setText(s.AppFrescado2);
    Edt_Ext2->setText(s.AppExt2);
}

void UpdatePage::SetNetworkDownloadButtons(bool network) {
    BtnKelvoCompactIIDown->setVisible(network);
    BtnKelvoComfortIIDown->setVisible(network);
    BtnKelvoServiceLANDown->setVisible(network);
    BtnKelvoServiceDown->setVisible(!network);
}

void UpdatePage::retranslate() {
    retranslateUi(m_tab);
    if (!m_moduleCaption.isEmpty())
        Label136->setText(m_moduleCaption);
}

QLabel *UpdatePage::versionLabel(VersionLabel label) const {
    switch (label) {
    case VersionLabel::Solar: return Lbl_V_Solar;
    case VersionLabel::Solar2: return Lbl_V_Solar2;
    case VersionLabel::Comfort: return Lbl_V_Comfort;
    case VersionLabel::Comfort2: return Lbl_V_Comfort2;
    case VersionLabel::Compact: return Lbl_V_Compact;
    case VersionLabel::Compact2: return Lbl_V_Compact2;
    case VersionLabel::FWR: return Lbl_V_FWR;
    case VersionLabel::Frescado2: return Lbl_V_Frescado2;
    case VersionLabel::LiXL: return Lbl_V_LiXL;
    case VersionLabel::Count: break;
    }
    return nullptr;
}

void UpdatePage::setVersionText(VersionLabel label, const QString &text) {
    if (QLabel *l = versionLabel(label))
        l->setText(text);
}

void UpdatePage::setMoreVersionsVisible(bool visible) { btn_WeitereVersionen->setVisible(visible); }

void UpdatePage::setConnectionModule(const QString &caption, bool buttonEnabled) {
    m_moduleCaption = caption;
    Label136->setText(caption);
    Button30->setEnabled(buttonEnabled);
}
