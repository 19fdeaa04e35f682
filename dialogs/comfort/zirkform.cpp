/*
 * Binds the plant-data dialog to a circulation record chosen per call. The overloads that take a
 * record park it in m_given while the inherited operation runs, and bytes() hands it out ahead of
 * the record chosen with SetRecord.
 */
#include "dialogs/comfort/zirkform.h"

#include <QScopedValueRollback>

TZirkForm *ZirkForm = nullptr;

TZirkForm::TZirkForm(QWidget *parent) : PlantDataDialog(Form::PlantData, parent) {
    setupUi(this);
    ZirkForm = this;
    m_keys = {QStringLiteral("AnlZirk"), QStringLiteral("AnlZirk")};
    m_rows = zirk::Fields();
    SetUpButtons(BitBtn1, BitBtn2);
}

TZirkForm::~TZirkForm() {
    // A form built later has taken the global over, so only the current holder clears it.
    if (ZirkForm == this)
        ZirkForm = nullptr;
}

fields::Bytes TZirkForm::bytes() {
    if (m_given)
        return {m_given->view()};
    if (record() == CompactRecord)
        return {ZirkRecord::Compact(m_compact).view()};
    return {ZirkRecord::Comfort(state().ComfortImage.view()).view()};
}

int TZirkForm::Edit(ZirkRecord record) {
    // The rollback restores the former m_given on return and on an exception alike.
    const QScopedValueRollback given(m_given, std::optional(record));
    return Edit();
}

void TZirkForm::ShowValues(ZirkRecord record) {
    const QScopedValueRollback given(m_given, std::optional(record));
    ShowValues();
}

void TZirkForm::WriteCfg(ConfigWriter &file, ZirkRecord record) {
    const QScopedValueRollback given(m_given, std::optional(record));
    WriteCfg(file);
}

bool TZirkForm::ReadCfgLine(const QString &line, ZirkRecord record) {
    const QScopedValueRollback given(m_given, std::optional(record));
    return ReadCfgLine(line);
}
