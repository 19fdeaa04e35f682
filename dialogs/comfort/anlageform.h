#pragma once
// "Anlagendaten": the plant data of one heating circuit, Comfort heating
// circuits 1 to 3 or the Compact's circuit, and the circuit's line of the
// configuration file, on the pattern of the plant-data dialogs. The rows
// and firmware rules are the core's (anlagefields); the form holds the
// controls. The record is the circuit (anlage::Circuit).
//
// The Comfort's circuits write into the Comfort image and the Comfort
// dialog's switch bits, the Compact's into the Compact image and the Compact
// dialog's bits; neither ever touches the other's.
#include "dialogs/comfort/anlagefields.h"
#include "dialogs/plantdatadialog.h"
#include "ui_anlageform.h"

#include <span>
#include <vector>

class TAnlageForm : public PlantDataDialog, public Ui::TAnlageForm {
    Q_OBJECT
public:
    // The switch bits of the Comfort (16 bytes) and the Compact (8 bytes)
    // transfer dialogs.
    TAnlageForm(std::span<uint8_t> comfortBits, std::span<uint8_t> compactBits, QWidget *parent = nullptr);

    // The Compact's image, which the Compact page keeps (none: the Compact
    // circuit reads zeros and stores nothing).
    void SetCompactImage(SettingsView compact) { m_compact = compact; }

    using PlantDataDialog::Edit;
    using PlantDataDialog::ReadCfgLine;
    using PlantDataDialog::ShowValues;
    using PlantDataDialog::WriteCfg;
    // Circuit 0..2 of the Comfort, or with `comfortFlag` clear the Compact's
    // circuit.
    int Edit(int circuit, bool comfortFlag);
    void ShowValues(int circuit, bool comfortFlag);
    void WriteCfg(ConfigWriter &file, int circuit, bool comfortFlag);
    bool ReadCfgLine(const QString &line, int circuit, bool comfortFlag);

protected:
    void AdaptToFirmware() override;
    void Retranslate() override { retranslateUi(this); }
    fields::Bytes bytes() override;

private:
    anlage::Circuit circuit() const { return anlage::Circuit(record()); }
    void selectCircuit(int circuit, bool comfortFlag) { SetRecord(int(anlage::CircuitOf(circuit, comfortFlag))); }

    std::span<uint8_t> m_comfortBits;
    std::span<uint8_t> m_compactBits;
    SettingsView m_compact{std::span<uint8_t>(), ByteOrder::Big};
    std::vector<fields::Field> m_circuitRows;
    // The screen's scale, taken when the form is made.
    double m_scale = 1.0;
};

extern TAnlageForm *AnlageForm;
