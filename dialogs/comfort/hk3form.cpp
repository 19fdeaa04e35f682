#include "dialogs/comfort/hk3form.h"

#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/monitors/comforttexts.h"
#include "mainwindow/config/pagecommands.h"
#include "platform/numbers.h"

THK3Form *HK3Form = nullptr;

namespace {
constexpr int kHeatingModes = 18;
} // namespace

THK3Form::THK3Form(std::span<uint8_t> comfortBits, TAnlageForm *plantData, TSchaltForm *editor, QWidget *parent)
    : PlantDataDialog(Form::Circuit, parent), m_comfortBits(comfortBits), m_plantData(plantData), m_editor(editor) {
    setupUi(this);
    HK3Form = this;
    m_keys = {QStringLiteral("HK3")};
    m_rows = hk3::Fields();
    m_shorter = hk3::ShorterLines();
    m_unseparated = fields::Unseparated::Ignored;
    // A picker holds exactly the dates a 16-bit day count can name.
    for (QDateEdit *d : {DTP_CF_Start3, DTP_CF_Ende3}) {
        d->setDateRange(ComfortDate(0), ComfortDate(0xFFFF));
        d->setDate(ComfortDate(0));
    }
    // The main window fills it anew after every language switch.
    FillModes(std::span(ComfortTables().ComfortModeTexts).first(kHeatingModes));
    SetUpButtons(Btn_Ok, Btn_Cancel, {Btn_Anlage3});
    connect(Btn_Anlage3, &QPushButton::clicked, this, &THK3Form::Btn_Anlage3Click);
    connect(Btn_HK1Prog1, &QPushButton::clicked, this, &THK3Form::Btn_HK1Prog1Click);
    connect(Btn_HK1Prog2, &QPushButton::clicked, this, &THK3Form::Btn_HK1Prog2Click);
    connect(Btn_HK1Prog3, &QPushButton::clicked, this, &THK3Form::Btn_HK1Prog3Click);
}

THK3Form::~THK3Form() {
    if (HK3Form == this)
        HK3Form = nullptr;
}

fields::Bytes THK3Form::bytes() {
    // What the dialog stores becomes known to the page's "Alles Setzen".
    return {state().ComfortImage.view(),
            SettingsView(m_comfortBits, ByteOrder::Big, ByteRecord(state().ComfortBitsKnown))};
}

void THK3Form::FillModes(std::span<const QString> texts) { RefillCombo(CB_CF_BA3, texts); }

void THK3Form::AdaptToFirmware() {
    platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
    CB_CF_HKUS3->setVisible(hk3::ShowsSurplusHeat(versions().ComfortVersion, versions().ComfortII));
}

void THK3Form::WriteCfg(ConfigWriter &file) {
    PlantDataDialog::WriteCfg(file);
    hk3::WriteProgramLines(file, state().ComfortImage.view());
}

bool THK3Form::ReadCfgLine(const QString &line) {
    SettingsView image = state().ComfortImage.view();
    return hk3::ReadProgramLine(line, image) || PlantDataDialog::ReadCfgLine(line);
}

void THK3Form::Btn_Anlage3Click() {
    constexpr int kCircuit3 = 2;
    if (TAnlageForm *d = m_plantData ? m_plantData : AnlageForm)
        d->Edit(kCircuit3, true);
}

void THK3Form::editProgram(int program) {
    if (TSchaltForm *editor = m_editor ? m_editor : SchaltForm)
        EditProgram(*editor, state().ComfortImage.view(), hk3::Programs()[size_t(program)].button);
}
