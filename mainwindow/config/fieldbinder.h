#pragma once
// The texts of the field engine over a widget tree: each control is found
// by its object name below the root. An edit gives and takes its text; a
// combo its item index in decimal (a text is read as the configuration file
// reads a number); a check box or radio button "1" or "0" (checked when the
// text begins with '1'); a date picker its date as yyyy-MM-dd. A name that
// names no such control gives an empty text and takes nothing.
#include "mainwindow/config/fieldengine.h"

class QWidget;

class FieldBinder : public fields::FieldTexts {
public:
    explicit FieldBinder(QWidget *root) : m_root(root) {}

    QString text(const QString &control) const override;
    void setText(const QString &control, const QString &text) override;
    // True when the tree has a control of a kind the binder knows by that name.
    bool has(const QString &control) const;

private:
    QWidget *m_root;
};
