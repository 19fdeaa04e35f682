/*
 * Keeps at most one button checked with two handlers: toggled clears the others, clicked restores
 * a button that its own click cleared.
 */
#include "mainwindow/config/radiochoice.h"

#include <QAbstractButton>

RadioChoice::RadioChoice(const QList<QAbstractButton *> &buttons, QObject *parent)
    : QObject(parent), m_buttons(buttons) {
    for (QAbstractButton *b : m_buttons) {
        b->setAutoExclusive(false);
        // Clearing the others toggles them with `on` false, which returns at once.
        connect(b, &QAbstractButton::toggled, this, [this, b](bool on) {
            if (!on)
                return;
            for (QAbstractButton *other : m_buttons)
                if (other != b)
                    other->setChecked(false);
        });
        // Without exclusivity a click on the checked button would clear it.
        connect(b, &QAbstractButton::clicked, this, [b](bool checked) {
            if (!checked)
                b->setChecked(true);
        });
    }
}
