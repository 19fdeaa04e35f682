#pragma once
// The field engine's texts without widgets: a text per control name.
#include "mainwindow/config/fieldengine.h"

#include <QMap>
#include <QString>

class MapTexts : public fields::FieldTexts {
public:
    QString text(const QString &control) const override { return texts.value(control); }
    void setText(const QString &control, const QString &text) override { texts[control] = text; }
    QMap<QString, QString> texts;
};
