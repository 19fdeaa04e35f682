#pragma once
// Radio buttons of which at most one is checked, and possibly none: a value
// from a device or a file that names none of them shows none checked (an
// exclusive group cannot be cleared once one button is checked). A click
// checks the button clicked, as in any radio group; checking one, by the
// user or by code, clears the others.
#include <QList>
#include <QObject>

class QAbstractButton;

class RadioChoice : public QObject {
public:
    RadioChoice(const QList<QAbstractButton *> &buttons, QObject *parent);

private:
    QList<QAbstractButton *> m_buttons;
};
