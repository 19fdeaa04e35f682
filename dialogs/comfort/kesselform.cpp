#include "dialogs/comfort/kesselform.h"

#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/radiochoice.h"

TKesselForm *KesselForm = nullptr;

TKesselForm::TKesselForm(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    KesselForm = this;
    m_keys = {QStringLiteral("AnlKessel")};
    m_rows = kessel::Fields();
    m_shorter = kessel::ShorterLines();
    RB_Kessel_WP_Kuehl->setVisible(false);
    gbAnlagenbetriebsart->setVisible(false);
    new RadioChoice({RB_Varell, RB_Zandor, RB_PULV, RB_PLP, RB_PSI, RB_Nolvera, RB_PFW}, this);
    new RadioChoice({RB_Kessel_Einstufig, RB_Kessel_GasBrenn, RB_Kessel_Pellet, RB_Kessel_Zweistufig,
                     RB_Kessel_WP_Kuehl, RB_Kessel_Pellet_MB, RB_Kessel_Kaskade, RB_Kessel_Slave},
                    this);
    SetUpButtons(Btn_Ok, Btn_Abbruch);
}

void TKesselForm::AdaptToFirmware() {
    const kessel::StorageOffer offer = kessel::StorageOfferFor(versions().ComfortVersion, versions().ComfortII);
    RB_PULV->setVisible(offer.bufferUlvLp);
    RB_PLP->setVisible(offer.bufferUlvLp);
    RB_Nolvera->setVisible(offer.nolveraPfw);
    RB_PFW->setVisible(offer.nolveraPfw);
    // Captioned in every branch: an early controller's caption must not
    // stay for the next one.
    RB_Zandor->setText(LoadText(offer.zandorCaption));

    const kessel::GroupState s = kessel::GroupStateFor(state().ComfortImage.view(), role());
    gbSpeicher->setEnabled(s.storageEnabled);
    RB_PSI->setVisible(s.storageSiVisible);
    RB_Kessel_WP_Kuehl->setVisible(s.heatPumpVisible);
    gbAnlagenbetriebsart->setVisible(s.plantModeVisible);
    if (s.plantModeVisible)
        (s.cooling ? RB_Kuehlen : RB_Heizen)->setChecked(true);
    Grp_Kessel->setEnabled(s.boilerEnabled);
}

int TKesselForm::Edit() {
    ShowValues();
    const kessel::StorageOffer offer = kessel::StorageOfferFor(versions().ComfortVersion, versions().ComfortII);
    FieldBinder texts(this);
    const fields::Field &storage = kessel::StorageField();
    const int checked = fields::CheckedChoice(storage, texts);
    const int offered = kessel::OfferedStorage(offer, checked);
    if (offered != checked)
        fields::SetChoice(storage, texts, offered);
    if (offer.early)
        Ed_WWMax->setText(QStringLiteral("85"));
    return RunModal();
}

void TKesselForm::WriteCfg(ConfigWriter &file) {
    PlantDataDialog::WriteCfg(file);
    if (versions().ComfortII)
        kessel::WriteBoilerLine(file, state().ComfortImage.view());
}

bool TKesselForm::ReadCfgLine(const QString &line) {
    SettingsView image = state().ComfortImage.view();
    if (const std::optional<int> type = kessel::ReadBoilerLine(line, image)) {
        if (*type >= 0) {
            FieldBinder texts(this);
            fields::SetChoice(kessel::BoilerField(), texts, *type);
        }
        return true;
    }
    return PlantDataDialog::ReadCfgLine(line);
}
