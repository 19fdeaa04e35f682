#include "dialogs/comfort/kkform.h"

#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlagekkform.h"
#include "mainwindow/config/pagecommands.h"
#include "dialogs/monitors/comforttexts.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/config/pagecommands.h"
#include "platform/numbers.h"

TKKForm *KKForm = nullptr;

namespace {
// With circuit 3's group and without: the buttons' top and the height.
constexpr int kButtonsTop3 = 540, kHeight3 = 571;
constexpr int kButtonsTop2 = 364, kHeight2 = 395;
} // namespace

TKKForm::TKKForm(TAnlageKKForm *plantData, TSchaltForm *editor, QWidget *parent)
    : PlantDataDialog(Form::Circuit, parent), m_plantData(plantData), m_editor(editor) {
    setupUi(this);
    KKForm = this;
    m_rows = kk::Fields();
    // A picker holds exactly the dates a 16-bit day count can name.
    for (QDateEdit *d : {DTP_CF_Start1, DTP_CF_Ende1, DTP_CF_Start2, DTP_CF_Ende2, DTP_CF_Start3, DTP_CF_Ende3})
        d->setDateRange(ComfortDate(0), ComfortDate(0xFFFF));
    // The main window fills them anew after every language switch.
    FillModes(std::span(ComfortTables().ComfortModeTexts).subspan(kk::kFirstMode));
    SetUpButtons(Btn_Ok, Btn_Cancel, {Btn_Anlage1, Btn_Anlage2, Btn_Anlage3});
    connect(Btn_Anlage1, &QPushButton::clicked, this, &TKKForm::Btn_Anlage1Click);
    connect(Btn_Anlage2, &QPushButton::clicked, this, &TKKForm::Btn_Anlage2Click);
    connect(Btn_Anlage3, &QPushButton::clicked, this, &TKKForm::Btn_Anlage3Click);
    ConnectProgramButtons(this, kk::ProgramButtons(), this, [this](int i) { editProgram(i); });
}

TKKForm::~TKKForm() {
    if (KKForm == this)
        KKForm = nullptr;
}

void TKKForm::FillModes(std::span<const QString> texts) {
    for (QComboBox *combo : {CB_CF_BA1, CB_CF_BA2, CB_CF_BA3})
        RefillCombo(combo, texts);
}

void TKKForm::AdaptToFirmware() {
    platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
    // Not yet shown, a visible group is one not hidden.
    const bool third = !GB_KK3->isHidden();
    Btn_Ok->move(Btn_Ok->x(), third ? kButtonsTop3 : kButtonsTop2);
    Btn_Cancel->move(Btn_Cancel->x(), third ? kButtonsTop3 : kButtonsTop2);
    resize(width(), third ? kHeight3 : kHeight2);
}

void TKKForm::editPlant(int circuit) {
    if (TAnlageKKForm *d = m_plantData ? m_plantData : AnlageKKForm)
        d->Edit(circuit);
}

void TKKForm::editProgram(int button) {
    if (TSchaltForm *editor = m_editor ? m_editor : SchaltForm)
        EditProgram(*editor, state().ComfortImage.view(), kk::ProgramButtons()[size_t(button)]);
}
