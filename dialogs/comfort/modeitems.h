#pragma once
// A mode combo filled anew (after a language switch), keeping its item; no
// selection stays none.
#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <span>

inline void RefillModeItems(QComboBox *combo, std::span<const QString> texts) {
    const int index = combo->currentIndex();
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const QString &t : texts)
        combo->addItem(t);
    combo->setCurrentIndex(index);
}
