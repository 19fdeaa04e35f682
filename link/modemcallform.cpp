#include "link/modemcallform.h"

#include "link/catalogue.h"
#include "link/optionform.h"
#include "platform/messages.h"
#include "platform/modemline.h"
#include "platform/protect.h"
#include "platform/settings.h"

#include <QEvent>
#include <QSettings>

TModemCallForm *ModemCallForm = nullptr;

namespace {
const QString kTelNr = QStringLiteral("TelNr");
const QString kPass = QStringLiteral("Pass");
} // namespace

ModemDialSettings LoadModemDialSettings(QSettings &store) {
    ModemDialSettings s;
    s.TelNr = store.value(kTelNr).toString();
    s.Pass = platform::UnprotectText(store.value(kPass).toString());
    return s;
}

void SaveModemDialSettings(QSettings &store, const ModemDialSettings &settings) {
    store.setValue(kTelNr, settings.TelNr);
    store.setValue(kPass, platform::ProtectText(settings.Pass));
    store.sync();
}

TModemCallForm::TModemCallForm(TCom &com, TOptionForm &options, QWidget *parent)
    : QDialog(parent), m_com(com), m_options(options),
      m_slot(&com, RouterSlot::DialView(this), RouterSlot::InstanceOf(ModemCallForm, this)) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    connect(Btn_Call, &QPushButton::clicked, this, [this] { Btn_CallClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

TModemCallForm::~TModemCallForm() = default;

void TModemCallForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

void TModemCallForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}

// ---- ModemDialView --------------------------------------------------------------

void TModemCallForm::SetStatusText(const QString &text) { Status->showMessage(text); }

QString TModemCallForm::Password() const { return Ed_Pass->text(); }

void TModemCallForm::CloseDialog() { QDialog::accept(); }

// ---- handlers -----------------------------------------------------------------

void TModemCallForm::FormShow() {
    auto store = platform::OpenSettings();
    const ModemDialSettings s = LoadModemDialSettings(*store);
    Ed_Tel->setText(s.TelNr);
    Ed_Pass->setText(s.Pass);
    Status->clearMessage();
}

void TModemCallForm::Btn_CallClick() {
    {
        auto store = platform::OpenSettings();
        SaveModemDialSettings(*store, {Ed_Tel->text(), Ed_Pass->text()});
    }
    platform::ModemLine *line = m_com.TAPI;
    const int index = line ? int(line->devices().indexOf(m_options.Settings.Modem)) : -1;
    if (index < 0) {
        platform::MessageBox(LoadText("_SModemNichtGefunden"), LoadText("_SFehler"), platform::msg::ButtonsOk);
        QDialog::reject();
        return;
    }
    // The dialog stays open and shows the line's progress.
    try {
        line->SetDeviceIndex(index);
        line->PhoneNumber = Ed_Tel->text();
        line->Call();
    } catch (...) {
    }
}

void TModemCallForm::BitBtn2Click() {
    if (m_com.TAPI)
        m_com.TAPI->HangUp();
    QDialog::reject();
}

void TModemCallForm::reject() { BitBtn2Click(); }
