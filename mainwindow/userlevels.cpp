#include "mainwindow/userlevels.h"

#include <QStringList>

namespace {

constexpr LevelEffect K = LevelEffect::Keep;
constexpr LevelEffect S = LevelEffect::Show;
constexpr LevelEffect H = LevelEffect::Hide;
constexpr LevelEffect N = LevelEffect::On;
constexpr LevelEffect F = LevelEffect::Off;
constexpr LevelEffect E = LevelEffect::Edit;
constexpr LevelEffect R = LevelEffect::ReadOnly;
constexpr LevelEffect O = LevelEffect::Offered;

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
    add(haupt, {"Btn_CP_HK", "Btn_AnlageSolar"}, H, S, S, S);
    add(QStringLiteral("KesselForm"), {"Grp_Kessel"}, H, S, S, S);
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

} // namespace

const QList<LevelRow> &UserLevelTable() {
    static const QList<LevelRow> table = buildTable();
    return table;
}

bool LevelShows(const QString &form, const QString &control, int level) {
    if (level < 0 || level > 3)
        return false;
    for (const LevelRow &row : UserLevelTable())
        if (row.form == form && row.control == control)
            return row.effect[level] != LevelEffect::Hide;
    return true;
}
