/*
 * Converts single controls to configuration lines and back, and asks for file names. Each reader
 * leaves its control untouched and returns false if the line has another key, so a caller can try
 * one line against several controls in turn.
 */
#include "mainwindow/config/configcontrols.h"

#include "platform/filedialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

void WriteCfgEdit(ConfigWriter &file, const QString &key, const QLineEdit *edit) {
    file.WriteCfgLine(key, edit->text());
}

void WriteCfgCheckBox(ConfigWriter &file, const QString &key, const QAbstractButton *box) {
    file.WriteCfgLine(key, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// No selection is written as -1, which ReadCfgComboIndex turns back into no selection.
void WriteCfgComboIndex(ConfigWriter &file, const QString &key, const QComboBox *combo) {
    file.WriteCfgLine(key, QString::number(combo->currentIndex()));
}

bool ReadCfgEdit(const QString &line, const QString &key, QLineEdit *edit) {
    QString value;
    if (!ReadCfgText(line, key, &value))
        return false;
    edit->setText(value);
    return true;
}

bool ReadCfgCheckBox(const QString &line, const QString &key, QAbstractButton *box) {
    QString value;
    if (!ReadCfgText(line, key, &value))
        return false;
    // Only the first character counts: "1" ticks the box, while "0" or an empty value clears it.
    box->setChecked(value.startsWith(QLatin1Char('1')));
    return true;
}

bool ReadCfgComboIndex(const QString &line, const QString &key, QComboBox *combo) {
    QString value;
    if (!ReadCfgText(line, key, &value))
        return false;
    // A value that does not begin with a number becomes 0 and selects the first item.
    combo->setCurrentIndex(DecimalPrefix(value));
    return true;
}

QString AskConfigFileToSave(QWidget *parent) {
    return platform::FileDialogs().saveFile(parent, QStringLiteral("*.cfg"), QStringLiteral("Konfigdatei|*.cfg"),
                                            QStringLiteral("*.cfg"));
}

QString AskConfigFileToOpen(QWidget *parent) {
    return platform::FileDialogs().openFile(parent, QStringLiteral("*.cfg"),
                                            QStringLiteral("Konfigurationsfile|*.cfg"));
}
