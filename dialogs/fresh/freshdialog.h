#pragma once
// What the fresh-water plant-data and parameter dialogs share: the 308-byte
// image they work on (the main window's, handed in as a view), and their
// configuration lines, one key a control, written from the controls as
// shown and read into the controls only: the page's load stores both
// dialogs once all its lines are read.
#include "dialogs/fresh/freshfields.h"
#include "dialogs/plantdatadialog.h"

class FreshDialog : public PlantDataDialog {
    Q_OBJECT
public:
    // The fresh-water image; none: it reads zeros and stores nothing.
    void SetImage(SettingsView image) { m_image = image; }
    SettingsView image() const { return m_image; }

    // ShowValues, then a line per key: the edit's text, the box's 1 or 0,
    // the combo's item index.
    void WriteCfg(ConfigWriter &file) override;
    // The line's value into the control of its key; true when a key matched.
    bool ReadCfgLine(const QString &line) override;

protected:
    FreshDialog(std::span<const fresh::FileKey> keys, QWidget *parent);
    fields::Bytes bytes() override { return {m_image}; }

private:
    std::span<const fresh::FileKey> m_fileKeys;
    SettingsView m_image{std::span<uint8_t>(), ByteOrder::Big};
};
