#pragma once
// The configuration-file lines of controls: an edit's text, a check box as
// "1"/"0", a combo box's index, written and read through the core's writer
// and line readers (mainwindow/configfile.h); and the save and open dialogs
// of configuration files.
#include "mainwindow/config/configfile.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

// "key= " and the control's value, appended to `file`.
void WriteCfgEdit(ConfigWriter &file, const QString &key, const QLineEdit *edit);
void WriteCfgCheckBox(ConfigWriter &file, const QString &key, const QAbstractButton *box);
void WriteCfgComboIndex(ConfigWriter &file, const QString &key, const QComboBox *combo);

// As the core's line readers: nothing happens (false) unless the line is the
// key followed by '='.
bool ReadCfgEdit(const QString &line, const QString &key, QLineEdit *edit);
bool ReadCfgCheckBox(const QString &line, const QString &key, QAbstractButton *box);
bool ReadCfgComboIndex(const QString &line, const QString &key, QComboBox *combo);

// The save and open dialogs of configuration files; empty when the user
// cancelled.
QString AskConfigFileToSave(QWidget *parent);
QString AskConfigFileToOpen(QWidget *parent);
