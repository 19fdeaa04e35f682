#pragma once
// The logger's and alarm page's controls to and from the lines of their
// configuration files.
#include "mainwindow/logger/loggerfiles.h"

#include <QComboBox>
#include <QLineEdit>

namespace logger {

// A control the page does not have (the alarm lines of a logger page on its
// own) is written as nothing selected and left alone by a load.
int IndexOf(const QComboBox *combo);
QString TextOf(const QLineEdit *edit);

// What `load` read for `key`, if it read it; an index is set without the
// change handler (which runs on the user's choice only), one outside the
// combo as no item.
void SetLoadedIndex(QComboBox *combo, const FileLoad &load, const QString &key, int index);
void SetLoadedText(QLineEdit *edit, const FileLoad &load, const QString &key, const QString &text);

} // namespace logger
