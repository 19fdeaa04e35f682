/*
 * Edits the cascade and stratified store data, where the generator count, the types and the
 * base-load choice together decide what is shown. The lists are the working state and m_layout
 * holds the result last derived from them; updateLayout passes the old layout in, and the type
 * rules read generators from it. Showing values or reading a line therefore ends in relayout,
 * which brings both into step, while storing adds a base-load byte that depends on the stored
 * types.
 */
#include "dialogs/comfort/anlagesikasform.h"


TAnlageSiKasForm *AnlageSiKasForm = nullptr;

TAnlageSiKasForm::TAnlageSiKasForm(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    AnlageSiKasForm = this;
    m_keys = {QStringLiteral("AnlSiKas")};
    m_rows = sikas::Fields();
    m_buttonCaption = LoadText("_SKASSI");
    SetUpButtons(Btn_Ok, Btn_Cancel);
    connect(CB_Anzahl_WEZ, &QComboBox::activated, this, &TAnlageSiKasForm::CB_Anzahl_WEZChange);
    connect(CB_Grundlastkessel, &QComboBox::activated, this, &TAnlageSiKasForm::CB_GrundlastkesselChange);
    connect(CB_Spitzenlastkessel, &QComboBox::activated, this, &TAnlageSiKasForm::CB_SpitzenlastkesselChange);
    for (QComboBox *c : {CB_Kas_Typ_WEZ1, CB_Kas_Typ_WEZ2, CB_Kas_Typ_WEZ3, CB_Kas_Typ_WEZ4})
        connect(c, &QComboBox::activated, this, &TAnlageSiKasForm::CB_Kas_Typ_WEZChange);
    // No layout exists yet, so an empty one is the starting point, with base-load index 0 and the
    // cascade taken as shown; updateLayout then repeats the step with the list's real index.
    m_layout = sikas::UpdateLayout({}, CB_Anzahl_WEZ->currentIndex(), types(), 0, true);
    updateLayout();
}

TAnlageSiKasForm::~TAnlageSiKasForm() {
    if (AnlageSiKasForm == this)
        AnlageSiKasForm = nullptr;
}

// The cascade flag and the caption are only kept here; they take effect at the next updateLayout
// and the next Edit.
void TAnlageSiKasForm::SetGroups(bool stratifiedStore, bool cascade, const QString &buttonCaption) {
    gbSchicht->setVisible(stratifiedStore);
    gbKaskade->setVisible(cascade);
    m_cascadeShown = cascade;
    m_buttonCaption = buttonCaption;
}

int TAnlageSiKasForm::Edit() {
    ShowValues();
    setWindowTitle(LoadText("_SAnlagendaten") + QLatin1Char(' ') + m_buttonCaption);
    return RunModal();
}

void TAnlageSiKasForm::StoreValues() {
    // The rows go first, because the base-load byte is worked out from the types in the image and
    // not from the lists.
    PlantDataDialog::StoreValues();
    // The types as just stored: a list without selection kept its byte.
    SettingsView image = state().ComfortImage.view();
    image.putU8(sikas::BaseLoad, sikas::BaseLoadByte(CB_Grundlastkessel->currentIndex(), sikas::TypesOf(image)));
}

bool TAnlageSiKasForm::ReadCfgLine(const QString &line) {
    if (!PlantDataDialog::ReadCfgLine(line))
        return false;
    relayout();
    return true;
}

void TAnlageSiKasForm::ValuesShown() {
    const int base = sikas::BaseLoadIndex(state().ComfortImage.u8(sikas::BaseLoad), sikas::TypesOf(state().ComfortImage.view()));
    CB_Grundlastkessel->setCurrentIndex(base);
    // The peak-load list takes the entry the base load leaves: base 0 gives 1, base 1 gives 0.
    CB_Spitzenlastkessel->setCurrentIndex(1 - base);
    relayout();
}

// Corrects the lists alone; ReadCfgLine recomputes the layout once the base reports success.
void TAnlageSiKasForm::LineRead() {
    CB_Anzahl_WEZ->setCurrentIndex(sikas::LoadedCount(CB_Anzahl_WEZ->currentIndex(), state().ComfortVersionAtShow,
                                                      versions().ComfortVersion));
    CB_Spitzenlastkessel->setCurrentIndex(1 - CB_Grundlastkessel->currentIndex());
}

void TAnlageSiKasForm::Retranslate() {
    retranslateUi(this);
    updateLayout();
}

void TAnlageSiKasForm::CB_Anzahl_WEZChange() {
    // The count passes the variant's rule before relayout, which reads it back from the list.
    CB_Anzahl_WEZ->setCurrentIndex(sikas::ChosenCount(CB_Anzahl_WEZ->currentIndex(), m_kasVariant));
    relayout();
}

void TAnlageSiKasForm::CB_GrundlastkesselChange() {
    CB_Spitzenlastkessel->setCurrentIndex(1 - CB_Grundlastkessel->currentIndex());
}

void TAnlageSiKasForm::CB_SpitzenlastkesselChange() {
    CB_Grundlastkessel->setCurrentIndex(1 - CB_Spitzenlastkessel->currentIndex());
}

void TAnlageSiKasForm::CB_Kas_Typ_WEZChange() {
    applyTypeRules();
    updateLayout();
}

sikas::Types TAnlageSiKasForm::types() const {
    return {CB_Kas_Typ_WEZ1->currentIndex(), CB_Kas_Typ_WEZ2->currentIndex(), CB_Kas_Typ_WEZ3->currentIndex(),
            CB_Kas_Typ_WEZ4->currentIndex()};
}

void TAnlageSiKasForm::setTypes(const sikas::Types &t) {
    QComboBox *const lists[] = {CB_Kas_Typ_WEZ1, CB_Kas_Typ_WEZ2, CB_Kas_Typ_WEZ3, CB_Kas_Typ_WEZ4};
    for (size_t i = 0; i < t.size(); ++i)
        lists[i]->setCurrentIndex(t[i]);
}

void TAnlageSiKasForm::applyTypeRules() {
    // Generators 3 and 4 come from m_layout, so the layout must already match the count list.
    setTypes(sikas::ApplyTypeRules(types(), m_kasVariant, m_layout.generators[2], m_layout.generators[3]));
}

void TAnlageSiKasForm::relayout() {
    // This pass brings the generators up to date for the rules; the rules may change types, so the
    // last pass lays out what they left.
    updateLayout();
    if (m_layout.generators[0])
        applyTypeRules();
    updateLayout();
}

void TAnlageSiKasForm::updateLayout() {
    m_layout = sikas::UpdateLayout(m_layout, CB_Anzahl_WEZ->currentIndex(), types(),
                                   CB_Grundlastkessel->currentIndex(), m_cascadeShown);
    const sikas::Layout &l = m_layout;
    gb2Stufig->setVisible(l.twoStage);
    gb2Kessel->setVisible(l.severalBoilers);
    QGroupBox *const generators[] = {gbWEZ1, gbWEZ2, gbWEZ3, gbWEZ4};
    for (size_t i = 0; i < l.generators.size(); ++i)
        generators[i]->setVisible(l.generators[i]);
    // An empty caption keeps the title the group already has.
    if (!l.severalCaption.isEmpty())
        gb2Kessel->setTitle(l.severalCaption);
    for (QComboBox *c : {CB_Grundlastkessel, CB_Spitzenlastkessel})
        for (int i = 0; i < 2 && i < c->count(); ++i)
            c->setItemText(i, l.groupItems[i]);
    for (QWidget *w : std::initializer_list<QWidget *>{lblGrundlast, lblSpitzenlast, CB_Grundlastkessel,
                                                       CB_Spitzenlastkessel, Lbl_Folgeumkehr_s, Ed_Kas_Folgeumkehr_s,
                                                       Lbl_Folgeumkehr_s_Einheit})
        w->setVisible(l.groups);
    Lbl_Folgeumkehr->setText(l.reversalCaption);
    adjustSize();
}
