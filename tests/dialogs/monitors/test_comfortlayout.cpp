// The Comfort monitor's width, columns and heading for the expansion flags,
// the number of heat generators and the scale.
#include "dialogs/monitors/comfortlayout.h"
#include "support/testenv.h"

#include <QStringList>
#include <QtTest>

namespace {

// Every control a column owns, so that a visible set can be named by columns.
const QStringList kHK3 = {"Lbl_HK3", "Lbl_TI3soll", "Lbl_TV3", "Lbl_TV3soll", "Lbl_TR3", "Lbl_BA3", "Lbl_Niveau3",
                          "Lbl_PHK3", "Lbl_Status_HK3", "Lbl_Status_HK3_Val", "CB_PHK3", "CB_M3auf", "CB_M3zu"};
const QStringList kPool = {"Lbl_Schwimmbad", "Lbl_TSB", "Lbl_TSBsoll", "Lbl_TVSB", "Lbl_TVSBsoll", "Lbl_TRSB",
                           "Lbl_BASB", "Lbl_NiveauSB", "Lbl_PHKSB", "Lbl_UP", "Lbl_Status_SB", "Lbl_Status_SB_Val",
                           "CB_PHKSB", "CB_MSBauf", "CB_MSBzu"};
const QStringList kPellet = {"Label4", "Label5", "Lbl_Pellet", "Lbl_Modus", "Lbl_Schnecke", "Lbl_Geblaese",
                             "Lbl_Luft", "Lbl_TRutsche", "Lbl_TLuft", "Lbl_TAbgas", "Lbl_TWT", "Lbl_PSoll",
                             "Lbl_Status_Pellet", "Lbl_Status_Pellet_Val", "Lbl_BHBetriebsstunden", "Lbl_BHOfen",
                             "Lbl_StoerungOfen", "Lbl_MeldungOfen", "Lbl_Meldung", "CB_Ofen", "CB_Zuendung",
                             "CB_Schnecke", "CB_Geblaese"};
const QStringList kWood = {"Lbl_Holzkessel", "Lbl_TVKH", "Lbl_TRKH", "Lbl_TPOKH", "Lbl_PKH", "Lbl_Status_Holz",
                           "Lbl_Status_Holz_Val", "CB_PKH", "CB_ULVKH", "CB_LED"};
// These controls show while the cascade is off. The two cascade bits take them away, the store bit
// alone does not: the row "SI only" still lists them, "KAS only" does not.
const QStringList kSingle = {"Lbl_SKes", "Lbl_Std", "Lbl_Starts", "CB_B1", "CB_LON", "CB_OT"};
// The heading belongs to the store and the cascade alike. It has a list of its own because the
// sets are compared as sorted lists: named in both kCascade and kStore, it would count twice in
// "SI and KAS" and fail the comparison.
const QStringList kHeading = {"Lbl_Si_Kas"};
const QStringList kCascade = {"Lbl_TK", "Lbl_PsollKas", "Lbl_PsollWEZ1", "Lbl_PsollWEZ2", "Lbl_FA_TV_WEZ1",
                              "Lbl_FA_TV_WEZ2", "Lbl_StoerungKessel1", "Lbl_StoerungKessel2", "CB_B1K", "CB_B2K",
                              "Lbl_StoerungKessel1_Val", "Lbl_StoerungKessel2_Val"};
// Shown when the cascade is on and the number of generators is at least 3; kGen4 likewise from 4.
// The number alone shows neither.
const QStringList kGen3 = {"Lbl_PsollWEZ3", "Lbl_FA_TV_WEZ3", "CB_B3K", "Lbl_StoerungKessel3",
                           "Lbl_StoerungKessel3_Val"};
const QStringList kGen4 = {"Lbl_PsollWEZ4", "Lbl_FA_TV_WEZ4", "CB_B4K", "Lbl_StoerungKessel4",
                           "Lbl_StoerungKessel4_Val"};
const QStringList kStore = {"Lbl_TWE", "Lbl_TWA", "Lbl_TWS", "Lbl_TVSI", "Lbl_PSL", "Lbl_Status_SI",
                            "Lbl_Status_SI_Val", "CB_LP", "CB_PSL"};

// Takes its list by value, so the shared constants stay as they are. Sorting removes the order
// from the comparison but keeps duplicates, so a control named twice still fails a row.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// Collects the names of the places marked visible. A control that the layout does not list counts
// as not visible, and one listed twice as visible comes out twice.
QStringList visibleSet(const ComfortLayout &layout) {
    QStringList out;
    for (const auto &p : layout.places)
        if (p.visible)
            out << QString::fromLatin1(p.control);
    return sorted(out);
}

// Returns -1 both for a control without a place and for a place without a left edge. Real edges in
// these tests are positive, so -1 can't be taken for one.
int left(const ComfortLayout &layout, const char *control) {
    const ComfortLayout::Place *p = layout.find(control);
    return p && p->left ? *p->left : -1;
}

} // namespace

// Checks the computed layout as plain data, without a window: layout() runs the table of
// layout_data() through AdaptComfortLayout, and offsets() looks at single controls inside the
// columns. That the window applies the result is tested in test_monicomfortform.
class TestComfortLayout : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // At scale 1 the width starts at 364 and grows by 112 for each visible column. The left edge
    // starts at 256 and moves on by 112 before a visible column is placed; a hidden column gets
    // the edge reached so far. With every column on, HK3 takes 368 and the others follow at 480,
    // 592, 704 and 816. The button edges fit a centred width of 90: (364 - 90) / 2 = 137.
    void layout_data() {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("boilers");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("button");
        // Left edges of pool, pellet, wood and the cascade/store column (-1: not moved).
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("heading"); // empty: kept

        // The reference return type is needed: QTestData can't be copied, and the values streamed
        // in must reach the row that QTest keeps.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("none") << 0u << 2 << 1.0f << 364 << 137 << QList<int>{256, 256, 256, 256} << sorted(kSingle) << QString();
        row("HK3") << 0x200u << 2 << 1.0f << 476 << 193 << QList<int>{368, 368, 368, 368} << sorted(kHK3 + kSingle)
                   << QString();
        // Either bit of a pair switches the column on, here 0x200 or 0x20000, with the same
        // result. Pool, wood and cascade have such pairs too.
        row("HK3 rev 2") << 0x20000u << 2 << 1.0f << 476 << 193 << QList<int>{368, 368, 368, 368}
                         << sorted(kHK3 + kSingle) << QString();
        row("pool") << 0x400u << 2 << 1.0f << 476 << 193 << QList<int>{368, 368, 368, 368} << sorted(kPool + kSingle)
                    << QString();
        row("pool rev 2") << 0x40000u << 2 << 1.0f << 476 << 193 << QList<int>{368, 368, 368, 368}
                          << sorted(kPool + kSingle) << QString();
        // The pool comes before the pellet column and is hidden here, so it stays at 256 while
        // pellet and everything after it move to 368.
        row("pellet") << 0x800u << 2 << 1.0f << 476 << 193 << QList<int>{256, 368, 368, 368}
                      << sorted(kPellet + kSingle) << QString();
        row("wood") << 0x100u << 2 << 1.0f << 476 << 193 << QList<int>{256, 256, 368, 368} << sorted(kWood + kSingle)
                    << QString();
        row("wood rev 2") << 0x10000u << 2 << 1.0f << 476 << 193 << QList<int>{256, 256, 368, 368}
                          << sorted(kWood + kSingle) << QString();
        row("SI only") << 0x80000u << 2 << 1.0f << 476 << 193 << QList<int>{256, 256, 256, 368}
                       << sorted(kHeading + kStore + kSingle) << QStringLiteral("SI");
        row("KAS only") << 0x100000u << 2 << 1.0f << 476 << 193 << QList<int>{256, 256, 256, 368}
                        << sorted(kHeading + kCascade) << QStringLiteral("KAS");
        // The second cascade bit with three generators: the third adds its controls inside the
        // cascade column, so the width stays at 476.
        row("KAS rev 2") << 0x400000u << 3 << 1.0f << 476 << 193 << QList<int>{256, 256, 256, 368}
                         << sorted(kHeading + kCascade + kGen3) << QStringLiteral("KAS");
        row("KAS four") << 0x100000u << 4 << 1.0f << 476 << 193 << QList<int>{256, 256, 256, 368}
                        << sorted(kHeading + kCascade + kGen3 + kGen4) << QStringLiteral("KAS");
        row("SI and KAS") << 0x180000u << 2 << 1.0f << 476 << 193 << QList<int>{256, 256, 256, 368}
                          << sorted(kHeading + kCascade + kStore) << QStringLiteral("KAS + SI");
        // Generators 3 and 4 need the cascade.
        row("SI, four boilers") << 0x80000u << 4 << 1.0f << 476 << 193 << QList<int>{256, 256, 256, 368}
                                << sorted(kHeading + kStore + kSingle) << QStringLiteral("SI");
        // Everything except kSingle, which the cascade replaces. The flags 0x5F0F00 set both bits
        // of every pair, yet each column counts once: 364 + 5 x 112 = 924.
        const QStringList all = sorted(kHK3 + kPool + kPellet + kWood + kHeading + kCascade + kStore + kGen3);
        row("all") << 0x5F0F00u << 3 << 1.0f << 924 << 417 << QList<int>{480, 592, 704, 816} << all
                   << QStringLiteral("KAS + SI");
        row("all at 1.25") << 0x5F0F00u << 3 << 1.25f << 1155 << 521 << QList<int>{600, 740, 880, 1020} << all
                           << QStringLiteral("KAS + SI");
        row("none at 1.25") << 0u << 2 << 1.25f << 455 << 171 << QList<int>{320, 320, 320, 320} << sorted(kSingle)
                            << QString();
        // 364 x 1.3 = 473.2 and 112 x 1.3 = 145.6: truncated step by step the
        // width is 473, 618, 763, 908, 1053, 1198, not trunc(924 x 1.3) = 1201.
        row("all at 1.3") << 0x5F0F00u << 4 << 1.3f << 1198 << 541 << QList<int>{622, 767, 912, 1057}
                          << sorted(all + kGen4) << QStringLiteral("KAS + SI");
        // The steps here are 473 and then 473 + 145.6 = 618.6, cut to 618. The edges equal the
        // width reached less 108 x 1.3 = 140.4, cut again: 332.6 gives 332 and 477.6 gives 477.
        row("pellet at 1.3") << 0x800u << 2 << 1.3f << 618 << 251 << QList<int>{332, 477, 477, 477}
                             << sorted(kPellet + kSingle) << QString();
    }
    void layout() {
        QFETCH(uint, flags);
        QFETCH(int, boilers);
        QFETCH(float, scale);
        const ComfortLayout l = AdaptComfortLayout(flags, uint8_t(boilers), scale);
        QTEST(l.clientWidth, "width");
        QTEST(l.buttonLeft, "button");
        // One label that sits exactly on the left edge stands for each column. Check boxes would
        // not do, as some are set off from the edge.
        QTEST(QList<int>({left(l, "Lbl_TSB"), left(l, "Lbl_Pellet"), left(l, "Lbl_TVKH"), left(l, "Lbl_Si_Kas")}),
              "lefts");
        QTEST(visibleSet(l), "visible");
        // A heading that is not set becomes an empty string here, which is how the table writes
        // "kept".
        QTEST(l.heading.value_or(QString()), "heading");
    }

    // The offsets of the check boxes and value labels against their column.
    void offsets() {
        // The columns stand at 480, 592, 704 and 816 as in the row "all", so each number below is
        // a column edge plus a fixed offset. Four generators are needed for the controls of the
        // fourth to take part.
        const ComfortLayout l = AdaptComfortLayout(0x5F0F00u, 4, 1.0f);
        QCOMPARE(left(l, "CB_MSBauf"), 478);
        QCOMPARE(left(l, "CB_Ofen"), 590);
        QCOMPARE(left(l, "CB_Zuendung"), 592);
        QCOMPARE(left(l, "CB_LED"), 702);
        QCOMPARE(left(l, "CB_LP"), 814);
        // The cascade check boxes stand inside their column: 816 + 38 = 854 for the first and 816
        // + 70 = 886 for the fourth. CB_LP sits 2 to the left of the edge, and the fault value 8
        // to the right.
        QCOMPARE(left(l, "CB_B1K"), 854);
        QCOMPARE(left(l, "CB_B4K"), 886);
        QCOMPARE(left(l, "Lbl_StoerungKessel4_Val"), 824);
        // HK3 keeps its designed place.
        QCOMPARE(left(l, "Lbl_HK3"), -1);
    }
};

// The layout is computed without widgets, so no GUI application is created. A test that builds a
// widget here would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestComfortLayout)
#include "test_comfortlayout.moc"
