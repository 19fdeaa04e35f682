#pragma once
// The pattern every plant-data and circuit dialog of the controllers
// follows, written once: the dialog shows the fields of its record from the
// main window's bytes, checks and stores them on OK, stores nothing on
// "Abbrechen" or the close box, and writes and reads its own line of the
// configuration file. A dialog is its field table (the core's rows) and its
// file key per record, the older shorter lines, its `Variant`, the bytes it
// reaches in the shared state, and the one step its controller's firmware
// changes; what its form adds beyond that it adds by overriding.
//
// Two forms of the pattern:
// - a plant-data dialog is opened by `Edit`: shown, run modally, stored
//   only when it closes with 1 (OK);
// - a circuit dialog is shown modally by its page: its `FormShow` shows the
//   plant-data buttons only to the codes allowed them, then the values;
//   "OK" stores and closes, "Abbrechen" closes.
#include "mainwindow/config/fieldengine.h"
#include "mainwindow/sharedstate.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <initializer_list>
#include <span>

class ConfigWriter;
class QAbstractButton;

class PlantDataDialog : public QDialog {
    Q_OBJECT
public:
    // The main window's state: the images the dialog works on, the
    // controller's version and generation, the start code's role. Until it
    // is given, the dialog has a state of its own (a first-generation
    // controller of version 0, no role, images of zeros).
    void SetShared(SharedState &state) { m_state = &state; }
    SharedState &state() const { return *m_state; }

    // Which of the dialog's records the next operations edit (a circuit).
    void SetRecord(int record) { m_record = record; }
    int record() const { return m_record; }

    // A plant-data dialog: ShowValues, the modal run, StoreValues on OK.
    // The modal result: 1 OK, 2 "Abbrechen", 0 the close box or Esc.
    virtual int Edit();
    // The record's bytes into the controls, after the firmware step.
    void ShowValues();
    // The controls into the bytes, checked against the rows the values were
    // last shown or read with; a dialog whose store adds a step overrides it.
    virtual void StoreValues();
    // ShowValues, then the record's line: the key, "= " and its fields.
    virtual void WriteCfg(ConfigWriter &file);
    // Acts only on the record's key followed by '=': the firmware step, the
    // fields into the controls, then StoreValues. True when the key matched.
    virtual bool ReadCfgLine(const QString &line);
    // The same under the version and generation a file states, in place of
    // the controller's in memory.
    void WriteCfgAs(ConfigWriter &file, const ControllerVersions &versions);
    bool ReadCfgLineAs(const QString &line, const ControllerVersions &versions);

    // A circuit dialog, shown modally by its page.
    void FormShow();
    void Btn_OkClick();
    void Btn_CancelClick();

protected:
    enum class Form { PlantData, Circuit };
    explicit PlantDataDialog(Form form, QWidget *parent = nullptr);

    // After setupUi: the OK and cancel buttons, and a circuit dialog's
    // plant-data buttons.
    void SetUpButtons(QAbstractButton *ok, QAbstractButton *cancel, std::initializer_list<QWidget *> plantData = {});

    // The one step for what the controller's firmware changes in the
    // dialog: which controls it shows, their captions and items, the rows'
    // ranges (and what the image and the role decide with them). Runs
    // before the rows meet the controls, with the versions known then.
    virtual void AdaptToFirmware() {}
    // After the rows met the controls, shown or written to a file: what the
    // form derives from the values shown.
    virtual void ValuesShown() {}
    // Between a file line's fields in the controls and their store.
    virtual void LineRead() {}
    // The store is a file line's: rows it does not carry keep their bytes.
    bool loading() const { return m_loading; }
    // The layout's texts anew; what the firmware step sets comes back with
    // the next show.
    virtual void Retranslate() = 0;
    // The bytes the rows reach: the Comfort image unless the dialog says
    // otherwise.
    virtual fields::Bytes bytes();

    // The modal run: on 1 StoreValues. The modal result.
    int RunModal();

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    // The controller's, or while a file line is written or read, the file's.
    const ControllerVersions &versions() const { return m_fileVersions ? *m_fileVersions : m_state->Versions; }
    AccessRole role() const { return m_state->Role; }
    QString key() const { return m_record < m_keys.size() ? m_keys[m_record] : QString(); }

    // The file key of each record, by record.
    QStringList m_keys;
    fields::Table m_rows;
    std::span<const int> m_shorter;
    // What a line of the key without any ';' is.
    fields::Unseparated m_unseparated = fields::Unseparated::Malformed;
    fields::Variant m_variant;

private:
    Form m_form;
    QList<QWidget *> m_plantData;
    SharedState m_unset;
    SharedState *m_state = &m_unset;
    const ControllerVersions *m_fileVersions = nullptr;
    int m_record = 0;
    bool m_loading = false;
};
