#include "mainwindow/logger/loggerfilecontrols.h"

namespace logger {

int IndexOf(const QComboBox *combo) { return combo ? combo->currentIndex() : -1; }
QString TextOf(const QLineEdit *edit) { return edit ? edit->text() : QString(); }

void SetLoadedIndex(QComboBox *combo, const FileLoad &load, const QString &key, int index) {
    // The change handlers run on `activated`, which a set index does not emit.
    if (combo && load.keys.contains(key))
        combo->setCurrentIndex(LoadedComboIndex(index, combo->count()));
}

void SetLoadedText(QLineEdit *edit, const FileLoad &load, const QString &key, const QString &text) {
    if (edit && load.keys.contains(key))
        edit->setText(text);
}

} // namespace logger
