/*
 * Copies what a page's edits, combos, check boxes and date pickers show at construction, and
 * restore() writes it back. It keeps plain pointers to the controls, so they must still exist when
 * restore() runs.
 */
#include "mainwindow/config/fieldsnapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

FieldSnapshot::FieldSnapshot(QWidget *page) {
    // A date picker's own line edit follows its date.
    for (QLineEdit *e : page->findChildren<QLineEdit *>())
        if (!qobject_cast<QDateEdit *>(e->parentWidget()))
            m_texts.append({e, e->text()});
    for (QComboBox *c : page->findChildren<QComboBox *>())
        m_indexes.append({c, c->currentIndex()});
    for (QCheckBox *c : page->findChildren<QCheckBox *>())
        m_checks.append({c, c->isChecked()});
    for (QDateEdit *d : page->findChildren<QDateEdit *>())
        m_dates.append({d, d->date()});
}

void FieldSnapshot::restore() const {
    for (const auto &[e, text] : m_texts)
        e->setText(text);
    // An index is only a position: it brings back the same choice only while the combo still holds
    // the same items.
    for (const auto &[c, index] : m_indexes)
        c->setCurrentIndex(index);
    for (const auto &[c, checked] : m_checks)
        c->setChecked(checked);
    for (const auto &[d, date] : m_dates)
        d->setDate(date);
}
