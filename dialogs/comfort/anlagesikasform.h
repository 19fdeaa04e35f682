#pragma once
// "Anlagendaten" of the cascade and the stratified store of a Comfort II,
// and its "AnlSiKas" line, on the pattern of the plant-data dialogs. The
// rows, the type rules and the layout are the core's (sikasfields); the
// form applies them. The four lists act on `activated` only, so that what
// the rules set in a list never runs a rule again.
#include "dialogs/comfort/sikasfields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_anlagesikasform.h"

#include <QString>

class TAnlageSiKasForm : public PlantDataDialog, public Ui::TAnlageSiKasForm {
    Q_OBJECT
public:
    explicit TAnlageSiKasForm(QWidget *parent = nullptr);
    ~TAnlageSiKasForm() override;

    // The variant the expansion flags give; flags of neither keep it.
    void SetVariant(uint32_t flags) { m_kasVariant = sikas::VariantOf(flags, m_kasVariant); }
    int variant() const { return m_kasVariant; }
    // What the Comfort page's adaptation found: the groups shown and the
    // caption of its button, which the dialog's caption carries.
    void SetGroups(bool stratifiedStore, bool cascade, const QString &buttonCaption);

    int Edit() override;
    // Behind the rows, the base-load byte from the types now in the lists.
    void StoreValues() override;
    bool ReadCfgLine(const QString &line) override;

    void CB_Anzahl_WEZChange();
    void CB_GrundlastkesselChange();
    void CB_SpitzenlastkesselChange();
    void CB_Kas_Typ_WEZChange();

    // What the layout shows now.
    const sikas::Layout &layout() const { return m_layout; }

protected:
    void ValuesShown() override;
    void LineRead() override;
    void Retranslate() override;

private:
    sikas::Types types() const;
    void setTypes(const sikas::Types &types);
    void applyTypeRules();
    void updateLayout();
    // UpdateLayout, the type rules while generator 1 shows, UpdateLayout.
    void relayout();

    int m_kasVariant = 0;
    bool m_cascadeShown = true;
    QString m_buttonCaption;
    sikas::Layout m_layout;
};

extern TAnlageSiKasForm *AnlageSiKasForm;
