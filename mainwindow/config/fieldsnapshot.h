#pragma once
// What a page's controls show (edits, combos, check boxes, date pickers),
// to be put back after a read all that stopped.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

class FieldSnapshot {
public:
    explicit FieldSnapshot(QWidget *page);
    void restore() const;

private:
    QList<QPair<QLineEdit *, QString>> m_texts;
    QList<QPair<QComboBox *, int>> m_indexes;
    QList<QPair<QCheckBox *, bool>> m_checks;
    QList<QPair<QDateEdit *, QDate>> m_dates;
};
