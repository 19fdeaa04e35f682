#include "dialogs/plantdatadialog.h"

#include "dialogs/plantaccess.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldbinder.h"

#include <QAbstractButton>
#include <QEvent>
#include <QScopedValueRollback>
#include <QShowEvent>

PlantDataDialog::PlantDataDialog(Form form, QWidget *parent) : QDialog(parent), m_form(form) {}

void PlantDataDialog::SetUpButtons(QAbstractButton *ok, QAbstractButton *cancel,
                                   std::initializer_list<QWidget *> plantData) {
    connect(ok, &QAbstractButton::clicked, this, &PlantDataDialog::Btn_OkClick);
    connect(cancel, &QAbstractButton::clicked, this, &PlantDataDialog::Btn_CancelClick);
    m_plantData = plantData;
}

fields::Bytes PlantDataDialog::bytes() { return {m_state->ComfortImage.view()}; }

int PlantDataDialog::Edit() {
    ShowValues();
    return RunModal();
}

int PlantDataDialog::RunModal() {
    const int result = exec();
    if (result == 1)
        StoreValues();
    return result;
}

void PlantDataDialog::ShowValues() {
    AdaptToFirmware();
    FieldBinder texts(this);
    fields::ShowValues(m_rows, bytes(), texts, m_variant);
    ValuesShown();
}

void PlantDataDialog::StoreValues() {
    FieldBinder texts(this);
    fields::Bytes target = bytes();
    fields::StoreValues(m_rows, target, texts, m_variant, m_loading ? fields::Store::Load : fields::Store::Entry);
}

void PlantDataDialog::WriteCfg(ConfigWriter &file) {
    // Shows the values before it takes the line from the controls.
    ShowValues();
    FieldBinder texts(this);
    fields::WriteShownCfg(file, key(), m_rows, texts, m_variant);
}

bool PlantDataDialog::ReadCfgLine(const QString &line) {
    // Every line of the section is offered: the firmware step refills
    // items, so it runs only for the record's own.
    const QString k = key();
    if (k.isEmpty() || !KeyMatches(line, k))
        return false;
    AdaptToFirmware();
    FieldBinder texts(this);
    if (fields::ReadCfgFields(line, k, m_rows, texts, m_variant, m_shorter, m_unseparated) ==
        fields::LineFields::Complete) {
        LineRead();
        const QScopedValueRollback load(m_loading, true);
        StoreValues();
    }
    return true;
}

void PlantDataDialog::WriteCfgAs(ConfigWriter &file, const ControllerVersions &versions) {
    // The controller's again after the line, also when it throws.
    const QScopedValueRollback as(m_fileVersions, &versions);
    WriteCfg(file);
}

bool PlantDataDialog::ReadCfgLineAs(const QString &line, const ControllerVersions &versions) {
    const QScopedValueRollback as(m_fileVersions, &versions);
    return ReadCfgLine(line);
}

void PlantDataDialog::FormShow() {
    const bool allowed = PlantDataAllowed(role());
    for (QWidget *button : m_plantData)
        button->setVisible(allowed);
    ShowValues();
}

void PlantDataDialog::Btn_OkClick() {
    // A circuit dialog's caller only shows it: the dialog stores itself.
    if (m_form == Form::Circuit)
        StoreValues();
    done(1);
}

void PlantDataDialog::Btn_CancelClick() { done(2); }

void PlantDataDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (m_form == Form::Circuit && !event->spontaneous())
        FormShow();
}

void PlantDataDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}
