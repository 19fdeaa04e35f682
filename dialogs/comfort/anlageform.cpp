#include "dialogs/comfort/anlageform.h"

#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/fieldbinder.h"

#include <cmath>

TAnlageForm *AnlageForm = nullptr;

namespace {
constexpr int kComfortWidth = 662, kComfortOk = 142, kComfortCancel = 422;
constexpr int kCompactWidth = 440, kCompactOk = 44, kCompactCancel = 300;
} // namespace

TAnlageForm::TAnlageForm(QWidget *parent) : QDialog(parent) {
    setupUi(this);
    AnlageForm = this;
    m_scale = logicalDpiX() / 96.0;
    connect(Btn_Ok, &QPushButton::clicked, this, &TAnlageForm::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TAnlageForm::Btn_CancelClick);
}

void TAnlageForm::SetShared(const ControllerVersions *versions) { m_versions = versions; }

void TAnlageForm::SetBitsBlocks(uint8_t *comfortBits, uint8_t *compactBits) {
    m_comfortBits = comfortBits;
    m_compactBits = compactBits;
}

// Captions set by code come back with the dialog's next show.
void TAnlageForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}

void TAnlageForm::Btn_OkClick() { done(1); }
void TAnlageForm::Btn_CancelClick() { done(2); }

fields::Bytes TAnlageForm::bytesOf(ComfortSettings &comfort, SettingsView compact, anlage::Circuit c) {
    if (c == anlage::Circuit::Compact) {
        uint8_t *bits = m_compactBits ? m_compactBits : KommCompactForm ? KommCompactForm->BitsBlock.data() : nullptr;
        const size_t size = m_compactBits || KommCompactForm ? size_t(TKommCompactForm::kBitsSize) : 0;
        return {compact, SettingsView(std::span(bits, size), ByteOrder::Big)};
    }
    uint8_t *bits = m_comfortBits ? m_comfortBits : KommComfortForm ? KommComfortForm->BitsBlock.data() : nullptr;
    const size_t size = m_comfortBits || KommComfortForm ? size_t(kComfortBitsSize) : 0;
    return {comfort.view(), SettingsView(std::span(bits, size), ByteOrder::Big)};
}

int TAnlageForm::Edit(ComfortSettings &comfort, SettingsView compact, int circuit, bool comfortFlag) {
    ShowValues(comfort, compact, circuit, comfortFlag);
    const int result = exec();
    if (result == 1)
        StoreValues(comfort, compact, circuit, comfortFlag);
    return result;
}

void TAnlageForm::showCircuit(anlage::Circuit c, const ControllerVersions &v) {
    using anlage::Circuit;
    // Step 1: the control modes this circuit and firmware offer; circuit 3
    // has no image field for its mode, so the combo stays hidden for it.
    CB_Fuehrung->clear();
    for (const catalogue::Name &item : anlage::ModeItems(c, v))
        CB_Fuehrung->addItem(LoadText(item));
    CB_Fuehrung->setVisible(anlage::ShowsMode(c));
    Lbl_Fuehrung->setVisible(anlage::ShowsMode(c));

    // Step 2: caption and the curve controls circuit 3 lacks.
    switch (c) {
    case Circuit::HK1: setWindowTitle(LoadText("_SAnlagendatenHeizkreis1")); break;
    case Circuit::HK2: setWindowTitle(LoadText("_SAnlagendatenHeizkreis2")); break;
    case Circuit::HK3: setWindowTitle(LoadText("_SAnlagendatenHeizkreis3")); break;
    case Circuit::Compact: setWindowTitle(LoadText("_SAnlagendaten")); break;
    }
    const bool curve = anlage::HasCurveControls(c);
    for (QWidget *w : std::initializer_list<QWidget *>{Edt_HK_Raum, Lbl_HK_Raum, Lbl_HK_Raum_Einheit, Edt_HK_Prop,
                                                       Lbl_HK_Prop, Lbl_HK_Prop_Einheit, Edt_HK_Tn, Lbl_HK_Tn,
                                                       Lbl_HK_Tn_Einheit, Edt_CP_Abgleich, Lbl_CP_Abgleich,
                                                       Lbl_CP_Abgleich_Einheit})
        w->setVisible(curve);

    // Step 3: the plant group is the Comfort's.
    const bool plant = anlage::HasPlantGroup(c);
    Grp_Anlage->setVisible(plant);
    CB_WW_Vorrang->setVisible(plant);
    const auto scaled = [this](int v) { return int(std::lround(v * m_scale)); };
    resize(scaled(plant ? kComfortWidth : kCompactWidth), height());
    Btn_Ok->move(scaled(plant ? kComfortOk : kCompactOk), Btn_Ok->y());
    Btn_Cancel->move(scaled(plant ? kComfortCancel : kCompactCancel), Btn_Cancel->y());
}

void TAnlageForm::ShowValues(ComfortSettings &comfort, SettingsView compact, int circuit, bool comfortFlag) {
    showValues(comfort, compact, anlage::CircuitOf(circuit, comfortFlag), versions());
}

void TAnlageForm::showValues(ComfortSettings &comfort, SettingsView compact, anlage::Circuit c,
                             const ControllerVersions &v) {
    showCircuit(c, v);
    FieldBinder texts(this);
    fields::ShowValues(anlage::Fields(c, v), bytesOf(comfort, compact, c), texts);
}

void TAnlageForm::StoreValues(ComfortSettings &comfort, SettingsView compact, int circuit, bool comfortFlag) {
    const anlage::Circuit c = anlage::CircuitOf(circuit, comfortFlag);
    FieldBinder texts(this);
    fields::Bytes bytes = bytesOf(comfort, compact, c);
    fields::StoreValues(anlage::Fields(c, versions()), bytes, texts);
}

void TAnlageForm::WriteCfg(const QString &key, ConfigWriter &file, int circuit, bool comfortFlag,
                           SettingsView compact, ComfortSettings &comfort, const ControllerVersions *versions) {
    const ControllerVersions v = versions ? *versions : this->versions();
    const anlage::Circuit c = anlage::CircuitOf(circuit, comfortFlag);
    showValues(comfort, compact, c, v);
    FieldBinder texts(this);
    fields::WriteCfg(file, key, anlage::Fields(c, v), bytesOf(comfort, compact, c), texts);
}

bool TAnlageForm::ReadCfgLine(const QString &key, const QString &line, int circuit, bool comfortFlag,
                              SettingsView compact, ComfortSettings &comfort, const ControllerVersions *versions) {
    const ControllerVersions v = versions ? *versions : this->versions();
    const anlage::Circuit c = anlage::CircuitOf(circuit, comfortFlag);
    // No ShowValues runs on this path: the combo needs the circuit's items
    // before the line's index is put into it.
    if (!KeyMatches(line, key))
        return false;
    showCircuit(c, v);
    FieldBinder texts(this);
    fields::Bytes bytes = bytesOf(comfort, compact, c);
    return fields::ReadCfgLine(line, key, anlage::Fields(c, v), bytes, texts, {}, anlage::ShorterLines());
}
