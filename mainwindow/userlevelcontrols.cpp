#include "mainwindow/userlevelcontrols.h"

#include "mainwindow/forms.h"

#include <QAction>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {

void (*g_offer)(int channel) = nullptr;

// A page of a tab widget is shown and hidden through its tab; the page
// widget's own visibility belongs to the tab widget.
QTabWidget *tabOfPage(QWidget *form, QWidget *page, const QString &name, int *index) {
    if (page) {
        if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget())) {
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget())) {
                *index = tabs->indexOf(page);
                if (*index >= 0)
                    return tabs;
            }
        }
    }
    for (QTabWidget *tabs : form->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i) && tabs->widget(i)->objectName() == name) {
                *index = i;
                return tabs;
            }
        }
    }
    return nullptr;
}

void applyToWidget(QWidget *form, QWidget *widget, const QString &name, LevelEffect effect) {
    switch (effect) {
    case LevelEffect::Show:
    case LevelEffect::Hide: {
        const bool visible = effect == LevelEffect::Show;
        int index = -1;
        if (QTabWidget *tabs = tabOfPage(form, widget, name, &index))
            tabs->setTabVisible(index, visible);
        else if (widget)
            widget->setVisible(visible);
        break;
    }
    case LevelEffect::On:
    case LevelEffect::Off:
        if (widget)
            widget->setEnabled(effect == LevelEffect::On);
        break;
    case LevelEffect::Edit:
    case LevelEffect::ReadOnly:
        if (!widget)
            break;
        // Line edits, spin boxes and text edits all have the property; a
        // control without it can only be made inert.
        if (widget->metaObject()->indexOfProperty("readOnly") >= 0)
            widget->setProperty("readOnly", effect == LevelEffect::ReadOnly);
        else
            widget->setEnabled(effect == LevelEffect::Edit);
        break;
    case LevelEffect::Keep:
    case LevelEffect::Offered:
        break;
    }
}

void applyToAction(QAction *action, LevelEffect effect) {
    switch (effect) {
    case LevelEffect::Show:
    case LevelEffect::Hide:
        action->setVisible(effect == LevelEffect::Show);
        break;
    case LevelEffect::On:
    case LevelEffect::Off:
    case LevelEffect::Edit:
    case LevelEffect::ReadOnly:
        action->setEnabled(effect == LevelEffect::On || effect == LevelEffect::Edit);
        break;
    case LevelEffect::Keep:
    case LevelEffect::Offered:
        break;
    }
}

void applyRow(const LevelRow &row, LevelEffect effect) {
    if (effect == LevelEffect::Keep)
        return;
    if (effect == LevelEffect::Offered) {
        bool ok = false;
        const int channel = row.control.toInt(&ok);
        if (ok && g_offer)
            g_offer(channel);
        return;
    }
    QWidget *form = FindForm(row.form);
    if (!form)
        return;
    QWidget *widget = form->findChild<QWidget *>(row.control);
    if (widget) {
        applyToWidget(form, widget, row.control, effect);
        return;
    }
    if (auto *action = form->findChild<QAction *>(row.control)) {
        applyToAction(action, effect);
        return;
    }
    // A page that is not a child by name (a tab widget given its pages
    // without their parent) is still found through the tab widgets.
    applyToWidget(form, nullptr, row.control, effect);
}

void showExtra(const QString &formName, const QString &control) {
    if (QWidget *form = FindForm(formName)) {
        if (QWidget *widget = form->findChild<QWidget *>(control))
            widget->setVisible(true);
    }
}

} // namespace

void ApplyUserLevel(int level, AccessRole role) {
    if (role == AccessRole::Diagnostics) {
        showExtra(QStringLiteral("frmMonitor"), QStringLiteral("lblAuslastung"));
        showExtra(QStringLiteral("EthernetForm"), QStringLiteral("cbTP_BC"));
        level = 3;
    }
    if (level < 0 || level > 3)
        level = 0;
    for (const LevelRow &row : UserLevelTable())
        applyRow(row, row.effect[level]);
}

void SetLoggerChannelOffer(void (*offer)(int channel)) { g_offer = offer; }
