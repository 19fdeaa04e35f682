#include "dialogs/fresh/freshdialog.h"

#include "mainwindow/config/configcontrols.h"
#include "mainwindow/config/configfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

FreshDialog::FreshDialog(std::span<const fresh::FileKey> keys, QWidget *parent)
    : PlantDataDialog(Form::PlantData, parent), m_fileKeys(keys) {}

void FreshDialog::WriteCfg(ConfigWriter &file) {
    ShowValues();
    for (const fresh::FileKey &k : m_fileKeys) {
        const QString key = QString::fromUtf8(k.key), name = QString::fromLatin1(k.control);
        if (auto *box = findChild<QCheckBox *>(name))
            WriteCfgCheckBox(file, key, box);
        else if (auto *combo = findChild<QComboBox *>(name))
            WriteCfgComboIndex(file, key, combo);
        else if (auto *edit = findChild<QLineEdit *>(name))
            WriteCfgEdit(file, key, edit);
    }
}

bool FreshDialog::ReadCfgLine(const QString &line) {
    for (const fresh::FileKey &k : m_fileKeys) {
        const QString key = QString::fromUtf8(k.key), name = QString::fromLatin1(k.control);
        if (auto *box = findChild<QCheckBox *>(name)) {
            if (ReadCfgCheckBox(line, key, box))
                return true;
        } else if (auto *combo = findChild<QComboBox *>(name)) {
            if (ReadCfgComboIndex(line, key, combo))
                return true;
        } else if (auto *edit = findChild<QLineEdit *>(name)) {
            if (ReadCfgEdit(line, key, edit))
                return true;
        }
    }
    return false;
}
