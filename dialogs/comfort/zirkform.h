#pragma once
// "Anlagendaten Zirkulation": the circulation pump's record, which the
// Comfort and the Compact image both hold, and its "AnlZirk" line, on the
// pattern of the plant-data dialogs. Each caller passes the record inside
// its own image; the dialog touches nothing else and keeps nothing of one
// call for the next but its edits' texts. The rows are the core's
// (zirkfields).
#include "dialogs/comfort/zirkfields.h"
#include "dialogs/comfort/zirkrecord.h"
#include "dialogs/plantdatadialog.h"
#include "ui_zirkform.h"

#include <optional>

class TZirkForm : public PlantDataDialog, public Ui::TZirkForm {
    Q_OBJECT
public:
    // The records a file's line goes to (SetRecord): the one in the shared
    // Comfort image, or the one in the Compact image given here.
    enum Record { ComfortRecord, CompactRecord };

    explicit TZirkForm(QWidget *parent = nullptr);
    ~TZirkForm() override;

    // The Compact's image, which the Compact page keeps (none: its record
    // reads zeros and stores nothing).
    void SetCompactImage(SettingsView compact) { m_compact = compact; }

    using PlantDataDialog::Edit;
    using PlantDataDialog::ReadCfgLine;
    using PlantDataDialog::ShowValues;
    using PlantDataDialog::WriteCfg;
    // On `record` for this call only.
    int Edit(ZirkRecord record);
    void ShowValues(ZirkRecord record);
    void WriteCfg(ConfigWriter &file, ZirkRecord record);
    bool ReadCfgLine(const QString &line, ZirkRecord record);

protected:
    void Retranslate() override { retranslateUi(this); }
    fields::Bytes bytes() override;

private:
    SettingsView m_compact{std::span<uint8_t>(), ByteOrder::Big};
    std::optional<ZirkRecord> m_given;
};

extern TZirkForm *ZirkForm;
