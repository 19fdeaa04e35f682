#include "dialogs/comfort/kesselform.h"

#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldbinder.h"
#include "mainwindow/config/radiochoice.h"

TKesselForm *KesselForm = nullptr;

TKesselForm::TKesselForm(QWidget *parent) : QDialog(parent) {
    setupUi(this);
    KesselForm = this;
    RB_Kessel_WP_Kuehl->setVisible(false);
    gbAnlagenbetriebsart->setVisible(false);
    new RadioChoice({RB_Varell, RB_Zandor, RB_PULV, RB_PLP, RB_PSI, RB_Nolvera, RB_PFW}, this);
    new RadioChoice({RB_Kessel_Einstufig, RB_Kessel_GasBrenn, RB_Kessel_Pellet, RB_Kessel_Zweistufig,
                     RB_Kessel_WP_Kuehl, RB_Kessel_Pellet_MB, RB_Kessel_Kaskade, RB_Kessel_Slave},
                    this);
    connect(Btn_Ok, &QPushButton::clicked, this, &TKesselForm::Btn_OkClick);
    connect(Btn_Abbruch, &QPushButton::clicked, this, &TKesselForm::Btn_AbbruchClick);
}

void TKesselForm::SetShared(const ControllerVersions *versions, const AccessRole *role) {
    m_versions = versions;
    m_role = role;
}

ControllerVersions TKesselForm::versions() const { return m_versions ? *m_versions : ControllerVersions{}; }

// Captions set by code come back with the dialog's next show.
void TKesselForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}

void TKesselForm::Btn_OkClick() { done(1); }
void TKesselForm::Btn_AbbruchClick() { done(2); }

int TKesselForm::Edit(ComfortSettings &image) {
    ShowValues(image);
    const ControllerVersions v = versions();
    const kessel::StorageOffer offer = kessel::StorageOfferFor(v.ComfortVersion, v.ComfortII);
    FieldBinder texts(this);
    const fields::Field &storage = kessel::StorageField();
    const int checked = fields::CheckedChoice(storage, texts);
    const int offered = kessel::OfferedStorage(offer, checked);
    if (offered != checked)
        fields::SetChoice(storage, texts, offered);
    RB_PULV->setVisible(offer.bufferUlvLp);
    RB_PLP->setVisible(offer.bufferUlvLp);
    RB_Nolvera->setVisible(offer.nolveraPfw);
    RB_PFW->setVisible(offer.nolveraPfw);
    // Captioned in every branch: an early controller's caption must not
    // stay for the next one.
    RB_Zandor->setText(LoadText(offer.zandorCaption));
    if (offer.early)
        Ed_WWMax->setText(QStringLiteral("85"));
    const int result = exec();
    if (result == 1)
        StoreValues(image);
    return result;
}

void TKesselForm::ShowValues(ComfortSettings &image) {
    m_image = &image;
    FieldBinder texts(this);
    fields::ShowValues(kessel::Fields(), image.view(), texts);
    const kessel::GroupState s = kessel::GroupStateFor(image.view(), role());
    gbSpeicher->setEnabled(s.storageEnabled);
    RB_PSI->setVisible(s.storageSiVisible);
    RB_Kessel_WP_Kuehl->setVisible(s.heatPumpVisible);
    gbAnlagenbetriebsart->setVisible(s.plantModeVisible);
    if (s.plantModeVisible)
        (s.cooling ? RB_Kuehlen : RB_Heizen)->setChecked(true);
    Grp_Kessel->setEnabled(s.boilerEnabled);
}

void TKesselForm::StoreValues(ComfortSettings &image) {
    FieldBinder texts(this);
    SettingsView view = image.view();
    fields::StoreValues(kessel::Fields(), view, texts);
}

void TKesselForm::WriteCfg(ConfigWriter &file, ComfortSettings &image, const ControllerVersions *versions) {
    ShowValues(image);
    FieldBinder texts(this);
    fields::WriteCfg(file, QStringLiteral("AnlKessel"), kessel::Fields(), image.view(), texts);
    if ((versions ? *versions : this->versions()).ComfortII)
        kessel::WriteBoilerLine(file, image.view());
}

void TKesselForm::ReadCfgLine(const QString &line, ComfortSettings &image) {
    FieldBinder texts(this);
    fields::Bytes bytes{image.view()};
    if (const std::optional<int> type = kessel::ReadBoilerLine(line, bytes.image)) {
        if (*type >= 0)
            fields::SetChoice(kessel::BoilerField(), texts, *type);
        return;
    }
    fields::ReadCfgLine(line, QStringLiteral("AnlKessel"), kessel::Fields(), bytes, texts, {}, kessel::ShorterLines());
}
