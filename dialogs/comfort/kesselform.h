#pragma once
// "Anlagendaten Kessel / Puffer": the boiler and storage plant data of the
// Comfort image, its two lines of the [KelvoComfort] file, and the pattern
// of the Comfort dialogs: show the image's fields, check and store them on
// OK, nothing on "Abbrechen". The fields and firmware rules are the core's
// (kesselfields); the form holds the controls.
#include "dialogs/comfort/kesselfields.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "ui_kesselform.h"

#include <QDialog>

class ConfigWriter;

class TKesselForm : public QDialog, public Ui::TKesselForm {
    Q_OBJECT
public:
    explicit TKesselForm(QWidget *parent = nullptr);

    // The controller's version and generation and the start code's role,
    // as the main window knows them (none set: a first-generation
    // controller of version 0, no role).
    void SetShared(const ControllerVersions *versions, const AccessRole *role);

    // The page's plant-data button: show, and store on OK. The dialog's
    // modal result (1 OK, 2 "Abbrechen", 0 closed).
    int Edit(ComfortSettings &image);
    void ShowValues(ComfortSettings &image);
    void StoreValues(ComfortSettings &image);
    // `versions`: those of the file (the shared ones when null).
    void WriteCfg(ConfigWriter &file, ComfortSettings &image, const ControllerVersions *versions = nullptr);
    // Acts on "AnlKessel=" and "Kessel=" lines only.
    void ReadCfgLine(const QString &line, ComfortSettings &image);

    void Btn_OkClick();
    void Btn_AbbruchClick();

    ComfortSettings *image() const { return m_image; }

protected:
    void changeEvent(QEvent *event) override;

private:
    ControllerVersions versions() const;
    AccessRole role() const { return m_role ? *m_role : AccessRole::None; }

    const ControllerVersions *m_versions = nullptr;
    const AccessRole *m_role = nullptr;
    ComfortSettings *m_image = nullptr;
};

extern TKesselForm *KesselForm;
