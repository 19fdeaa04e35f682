#pragma once
// The program's single form instances by the names the rest of the program
// uses for them ("Haupt", "Com", "SolarForm", ...). The program entry
// registers each form as it creates it; tables that name controls of other
// forms (the user levels) find them here.
#include <QString>
#include <QStringList>

class QWidget;

void RegisterForm(const QString &name, QWidget *form);
// Null when no such form exists (yet).
QWidget *FindForm(const QString &name);
void UnregisterForms();
// The names of the forms registered so far, in no particular order.
QStringList RegisteredFormNames();
