#pragma once
// "Anlagendaten": the plant data of one heating circuit, Comfort heating
// circuits 1 to 3 or the Compact's circuit, and the circuit's line of the
// configuration file. The rows and firmware rules are the core's
// (anlagefields); the form holds the controls.
//
// The Comfort's circuits write into the Comfort image and the Comfort
// dialog's switch bits, the Compact's into the Compact image and the Compact
// dialog's bits; neither ever touches the other's.
#include "dialogs/comfort/anlagefields.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "ui_anlageform.h"

#include <QDialog>

class ConfigWriter;

class TAnlageForm : public QDialog, public Ui::TAnlageForm {
    Q_OBJECT
public:
    explicit TAnlageForm(QWidget *parent = nullptr);

    // The controller versions as the main window knows them.
    void SetShared(const ControllerVersions *versions);
    // The switch bits of the Comfort (16 bytes) and the Compact (8 bytes)
    // transfer dialogs; by default those of the program's dialogs.
    void SetBitsBlocks(uint8_t *comfortBits, uint8_t *compactBits);

    // Circuit 0..2 of the Comfort, or with `comfortFlag` clear the Compact's
    // circuit. The modal result (1 OK, 2 "Abbrechen", 0 closed).
    int Edit(ComfortSettings &comfort, SettingsView compact, int circuit, bool comfortFlag);
    void ShowValues(ComfortSettings &comfort, SettingsView compact, int circuit, bool comfortFlag);
    void StoreValues(ComfortSettings &comfort, SettingsView compact, int circuit, bool comfortFlag);
    // The line is written and read under `versions`, those of its file (the
    // shared ones when null): the firmware decides its pre-heating time, trim
    // and control modes.
    void WriteCfg(const QString &key, ConfigWriter &file, int circuit, bool comfortFlag, SettingsView compact,
                  ComfortSettings &comfort, const ControllerVersions *versions = nullptr);
    // True when the line was the key's.
    bool ReadCfgLine(const QString &key, const QString &line, int circuit, bool comfortFlag, SettingsView compact,
                     ComfortSettings &comfort, const ControllerVersions *versions = nullptr);

    void Btn_OkClick();
    void Btn_CancelClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    ControllerVersions versions() const { return m_versions ? *m_versions : ControllerVersions{}; }
    fields::Bytes bytesOf(ComfortSettings &comfort, SettingsView compact, anlage::Circuit c);
    void showCircuit(anlage::Circuit c, const ControllerVersions &v);
    void showValues(ComfortSettings &comfort, SettingsView compact, anlage::Circuit c, const ControllerVersions &v);

    const ControllerVersions *m_versions = nullptr;
    uint8_t *m_comfortBits = nullptr;
    uint8_t *m_compactBits = nullptr;
    // The screen's scale, taken when the form is made.
    double m_scale = 1.0;
};

extern TAnlageForm *AnlageForm;
