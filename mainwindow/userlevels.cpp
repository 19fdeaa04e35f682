#include "mainwindow/userlevels.h"

#include "mainwindow/forms.h"

#include <QAction>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {

constexpr LevelEffect K = LevelEffect::Keep;
constexpr LevelEffect S = LevelEffect::Show;
constexpr LevelEffect H = LevelEffect::Hide;
constexpr LevelEffect N = LevelEffect::On;
constexpr LevelEffect F = LevelEffect::Off;
constexpr LevelEffect E = LevelEffect::Edit;
constexpr LevelEffect R = LevelEffect::ReadOnly;
constexpr LevelEffect O = LevelEffect::Offered;

void (*g_offer)(int channel) = nullptr;

QList<LevelRow> buildTable() {
    const QString haupt = QStringLiteral("Haupt");
    const QString solar = QStringLiteral("SolarForm");
    QList<LevelRow> rows;
    auto add = [&rows](const QString &form, const QStringList &controls, LevelEffect l0, LevelEffect l1,
                       LevelEffect l2, LevelEffect l3) {
        for (const QString &control : controls)
            rows.append({form, control, {l0, l1, l2, l3}});
    };
    add(haupt, {"Tab_Update"}, H, S, S, S);
    add(haupt, {"Tab_Frost"}, H, H, H, S);
    add(solar, {"RB_Wasser", "RB_Glykol"}, F, N, N, N);
    add(haupt, {"GB_Kal"}, H, S, S, S);
    add(haupt, {"Btn_KalSolarN0", "Btn_KalSolarN100", "Btn_KalSolarP0", "Btn_KalSolarP100"}, K, H, H, S);
    add(haupt, {"GB_Err"}, H, S, S, S);
    add(haupt, {"Btn_Err_Clear"}, H, H, S, S);
    add(solar, {"Ed_Schwer", "CB_Frost", "Ed_ZeitFrost"}, F, F, N, N);
    add(haupt, {"Ed_TagesEnerg", "Ed_GesEnerg", "Ed_ZeitPumpe", "Ed_TSAMax", "Ed_Stoer"}, F, N, N, N);
    add(haupt, {"Btn_Anlage1", "Btn_Anlage2", "Btn_SetZirk"}, H, S, S, S);
    add(haupt, {"Btn_CP_HK", "Btn_AnlageSolar", "Grp_Kessel"}, H, S, S, S);
    add(haupt, {"Ed_CF_NWart", "Ed_CF_Tel", "Ed_CP_NWart", "Ed_CP_Tel"}, R, E, E, E);
    add(haupt, {"Bus1"}, H, H, K, K);
    add(haupt, {"Btn_Zirk_Cmp"}, H, S, S, S);
    add(haupt, {"GB_FWR_Err"}, H, S, S, S);
    add(haupt, {"Btn_FWR_ClearErr"}, K, H, S, S);
    add(haupt, {"Btn_FWR_Anl"}, H, S, S, S);
    add(haupt, {"Btn_FWR_Para"}, H, H, H, S);
    add(haupt, {"Btn_FWR_Hist"}, H, H, S, S);
    add(haupt, {"Btn_DefFWR"}, S, S, S, S);
    add(haupt, {"Btn_S2_Anlage"}, H, S, S, S);
    add(haupt, {"Edt_S2_Tag", "Edt_S2_Gesamt", "Edt_S2_Laufzeit", "Edt_S2_Stag"}, R, E, E, E);
    add(haupt, {"GB_S2_Serial", "GB_S2_Entries"}, H, H, H, S);
    add(haupt, {"GB_Seriennummer_C2", "GB_Seriennummer"}, K, K, K, S);
    add(haupt,
        {"Label8", "Edt_FWRFile", "Button14", "Button16", "Lbl_V_FWR", "Label141", "Ed_Frescado2File", "Button10",
         "Button32", "Lbl_V_Frescado2"},
        K, K, K, S);
    // Logger channels are rows too: their "control" is the channel number, and
    // they are offered through the logger page's hook, not found as widgets.
    add(haupt, {"51", "52", "54", "56", "57", "58", "59"}, K, K, O, O);
    return rows;
}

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

const QList<LevelRow> &UserLevelTable() {
    static const QList<LevelRow> table = buildTable();
    return table;
}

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
