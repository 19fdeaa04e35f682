#include "mainwindow/forms.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {
QHash<QString, QPointer<QWidget>> &registry() {
    static QHash<QString, QPointer<QWidget>> forms;
    return forms;
}
} // namespace

void RegisterForm(const QString &name, QWidget *form) { registry().insert(name, form); }

QWidget *FindForm(const QString &name) { return registry().value(name).data(); }

void UnregisterForms() { registry().clear(); }

QStringList RegisteredFormNames() { return registry().keys(); }
