#include "dialogs/comfort/anlageform.h"

#include <cmath>

TAnlageForm *AnlageForm = nullptr;

namespace {
constexpr int kComfortWidth = 662, kComfortOk = 142, kComfortCancel = 422;
constexpr int kCompactWidth = 440, kCompactOk = 44, kCompactCancel = 300;
} // namespace

TAnlageForm::TAnlageForm(std::span<uint8_t> comfortBits, std::span<uint8_t> compactBits, QWidget *parent)
    : PlantDataDialog(Form::PlantData, parent), m_comfortBits(comfortBits), m_compactBits(compactBits) {
    setupUi(this);
    AnlageForm = this;
    m_scale = logicalDpiX() / 96.0;
    using anlage::Circuit;
    for (Circuit c : {Circuit::HK1, Circuit::HK2, Circuit::HK3, Circuit::Compact})
        m_keys << anlage::LineKey(c);
    m_shorter = anlage::ShorterLines();
    SetUpButtons(Btn_Ok, Btn_Cancel);
}

fields::Bytes TAnlageForm::bytes() {
    // What the dialog stores becomes known to the page's "Alles Setzen".
    if (circuit() == anlage::Circuit::Compact)
        return {m_compact, SettingsView(m_compactBits, ByteOrder::Big, ByteRecord(state().CompactBitsKnown))};
    return {state().ComfortImage.view(), SettingsView(m_comfortBits, ByteOrder::Big, ByteRecord(state().ComfortBitsKnown))};
}

int TAnlageForm::Edit(int circuit, bool comfortFlag) {
    selectCircuit(circuit, comfortFlag);
    return Edit();
}

void TAnlageForm::ShowValues(int circuit, bool comfortFlag) {
    selectCircuit(circuit, comfortFlag);
    ShowValues();
}

void TAnlageForm::WriteCfg(ConfigWriter &file, int circuit, bool comfortFlag) {
    selectCircuit(circuit, comfortFlag);
    WriteCfg(file);
}

bool TAnlageForm::ReadCfgLine(const QString &line, int circuit, bool comfortFlag) {
    selectCircuit(circuit, comfortFlag);
    return ReadCfgLine(line);
}

// Also before a line is read: the combo needs the circuit's items before the
// line's index is put into it.
void TAnlageForm::AdaptToFirmware() {
    using anlage::Circuit;
    const Circuit c = circuit();
    m_circuitRows = anlage::Fields(c, versions());
    m_rows = m_circuitRows;

    // The control modes this circuit and firmware offer; circuit 3 has no
    // image field for its mode, so the combo stays hidden for it.
    CB_Fuehrung->clear();
    for (const catalogue::Name &item : anlage::ModeItems(c, versions()))
        CB_Fuehrung->addItem(LoadText(item));
    CB_Fuehrung->setVisible(anlage::ShowsMode(c));
    Lbl_Fuehrung->setVisible(anlage::ShowsMode(c));

    // The caption and the curve controls circuit 3 lacks.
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

    // The plant group is the Comfort's.
    const bool plant = anlage::HasPlantGroup(c);
    Grp_Anlage->setVisible(plant);
    CB_WW_Vorrang->setVisible(plant);
    const auto scaled = [this](int v) { return int(std::lround(v * m_scale)); };
    resize(scaled(plant ? kComfortWidth : kCompactWidth), height());
    Btn_Ok->move(scaled(plant ? kComfortOk : kCompactOk), Btn_Ok->y());
    Btn_Cancel->move(scaled(plant ? kComfortCancel : kCompactCancel), Btn_Cancel->y());
}
