/*
 * Resolves a control name to its widget once and remembers it, then acts by the kind of widget:
 * labels and buttons take text, buttons a check state, and any widget can be hidden. Setting a
 * label's text also refits its font.
 */
#include "dialogs/monitors/widgetlivecontrols.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

QWidget *WidgetLiveControls::find(const char *control) const {
    const QByteArray name(control);
    // Keyed by the characters of the name, not its address. The stored pointers are not owned and
    // rely on the controls living as long as the window.
    auto it = m_found.constFind(name);
    if (it != m_found.constEnd())
        return *it;
    QWidget *w = m_window->findChild<QWidget *>(QString::fromLatin1(name));
    Q_ASSERT_X(w, "WidgetLiveControls", control); // a name the layout lacks is a fault of the table
    m_found.insert(name, w);
    return w;
}

QString WidgetLiveControls::text(const char *control) const {
    QWidget *w = find(control);
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    return QString();
}

void WidgetLiveControls::setText(const char *control, const QString &text) {
    QWidget *w = find(control);
    if (auto *label = qobject_cast<QLabel *>(w)) {
        label->setText(text);
        fit(label);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setText(text);
    }
}

void WidgetLiveControls::fit(QLabel *label) {
    // The font is remembered before fit first changes it, and each fit starts from it, so
    // shrinking never adds up over several texts.
    auto designed = m_designedFonts.constFind(label);
    if (designed == m_designedFonts.constEnd())
        designed = m_designedFonts.insert(label, label->font());
    const double room = label->contentsRect().width();
    QFont font = *designed;
    const double width = QFontMetricsF(font).horizontalAdvance(label->text());
    const double size = font.pointSizeF();
    // A font sized in pixels reports a point size of -1 and keeps its designed size.
    if (width > room && size > 0) {
        // Glyph widths do not scale exactly with the size: step down until it fits.
        double share = std::max(kSmallestShare, room / width);
        // A text 120 wide in a room of 100 at 10 pt starts at share 0.833, or 8.33 pt, and goes on
        // to 0.813 if still too wide. One 200 wide stops at 0.75 and remains wider than its label.
        font.setPointSizeF(size * share);
        while (share > kSmallestShare && QFontMetricsF(font).horizontalAdvance(label->text()) > room) {
            share = std::max(kSmallestShare, share - 0.02);
            font.setPointSizeF(size * share);
        }
    }
    if (label->font() != font)
        label->setFont(font);
}

bool WidgetLiveControls::isChecked(const char *control) const {
    auto *button = qobject_cast<QAbstractButton *>(find(control));
    return button && button->isChecked();
}

void WidgetLiveControls::setChecked(const char *control, bool checked) {
    if (auto *button = qobject_cast<QAbstractButton *>(find(control)))
        button->setChecked(checked);
}

bool WidgetLiveControls::isHidden(const char *control) const {
    QWidget *w = find(control);
    // A control that was not found counts as hidden.
    return !w || w->isHidden();
}

void WidgetLiveControls::setHidden(const char *control, bool hidden) {
    if (QWidget *w = find(control))
        w->setHidden(hidden);
}
