/*
 * Maps control names to widgets and picks the text form by trying one widget kind after another.
 * The reading, writing and asking methods test the same four kinds, so a new kind has to be added
 * to all three.
 */
#include "mainwindow/config/fieldbinder.h"

#include "mainwindow/config/configfile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {
// Searches all descendants; a name not found gives null, which every qobject_cast below passes on
// as null.
QWidget *find(QWidget *root, const QString &name) { return root->findChild<QWidget *>(name); }
} // namespace

QString FieldBinder::text(const QString &control) const {
    QWidget *w = find(m_root, control);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    // A combo with nothing selected gives "-1".
    if (auto *c = qobject_cast<QComboBox *>(w))
        return QString::number(c->currentIndex());
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *d = qobject_cast<QDateEdit *>(w))
        return d->date().toString(Qt::ISODate);
    return {};
}

void FieldBinder::setText(const QString &control, const QString &text) {
    QWidget *w = find(m_root, control);
    // A text without digits selects a combo's first item, since DecimalPrefix gives 0; a date
    // picker ignores an invalid date and keeps its own.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(DecimalPrefix(text));
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setChecked(text.startsWith(QLatin1Char('1')));
    else if (auto *d = qobject_cast<QDateEdit *>(w))
        d->setDate(QDate::fromString(text, Qt::ISODate));
}

bool FieldBinder::has(const QString &control) const {
    QWidget *w = find(m_root, control);
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w) ||
           qobject_cast<QDateEdit *>(w);
}
