// The fresh-water monitor: its telegram into the labels as one table (every
// "--.-" row at -250 and -251, the date from integers, the comma of Delta
// and the point elsewhere, a short telegram), and the layout by role (its
// frame: test_monitorframe).
#include "dialogs/monitors/monifwrform.h"
#include "mainwindow/sharedstate.h"
#include "platform/numbers.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QtTest>
#include <initializer_list>

namespace {

using testbytes::W;
using Window = LiveWindow<TMoniFWRForm>;

// A live-value telegram of the station (n = 53 when whole: 51 data bytes).
QByteArray Page(int n, std::initializer_list<testbytes::LiveField> fields = {}, int device = 20) {
    // Data starts at offset 4 and ends at n + 1, so n = 53 reaches offset 54, the circulation
    // pump's byte. The page is fixed at 1; only the length, the fields and the device vary.
    return testbytes::Telegram(0xFC, testbytes::LivePayload(1, n, fields, device));
}

QByteArray B(int v) { return QByteArray(1, char(v)); }
QString u(const char *s) { return QString::fromUtf8(s); }

} // namespace

// The value rows run each in a new window, while the layout rows open one window twice with
// different roles, because the form arranges itself when it is shown.
class TestMoniFWRForm : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The comma makes the two kinds of number distinguishable: Delta is expected with the
    // platform's separator, the other decimals with a point.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    void telegrams_data() {
        QTest::addColumn<QList<QByteArray>>("telegrams");
        QTest::addColumn<QStringList>("expected");
        auto row = [](const char *name, QList<QByteArray> t, QStringList e) { QTest::newRow(name) << t << e; };
        // Offset 4 holds the minutes of the day and offset 6 the days since 01.01.2000: 600
        // minutes are 10:00, and day 0 is the first of January itself.
        row("minutes 600 on the first day", {Page(53, {{4, W(600)}, {6, W(0)}})}, {"Lbl_Date|01.01.00 10:00"});
        // 25 years of 365 days plus 7 leap days are 9132. A time of 0 must still be printed as
        // 00:00 and not dropped.
        row("midnight keeps its time", {Page(53, {{4, W(0)}, {6, W(9132)}})}, {"Lbl_Date|01.01.25 00:00"});
        // January and February 2000 have 31 + 29 = 60 days, so day 60 is the first of March.
        row("minutes 600 on a leap day's morrow", {Page(53, {{4, W(600)}, {6, W(60)}})},
            {"Lbl_Date|01.03.00 10:00"});
        // 1445 minutes are one day and five minutes. Day 365 is 31.12.2000, the leap year's last,
        // and the extra day carries it into 2001.
        row("minutes past the day roll over", {Page(53, {{4, W(1445)}, {6, W(365)}})},
            {"Lbl_Date|01.01.01 00:05"});
        // The day count is unsigned: 65535 reaches the year 2179, while a signed reading would
        // make it -1, the day before the epoch.
        row("the last minute", {Page(53, {{4, W(1439)}, {6, W(65535)}})}, {"Lbl_Date|06.06.79 23:59"});
        // Each measured value: -250 a number, -251 the placeholder.
        const struct {
            // The offset of the value within the payload; the row's texts must belong to the same
            // field.
            int at;
            const char *control, *label, *unit;
        } measured[] = {{8, "Lbl_TKWM", "<Tkw> =", "°C"}, {10, "Lbl_TWW", "Tww =", "°C"},
                        {12, "Lbl_TKW", "Tkw =", "°C"},   {14, "Lbl_VKW", "Vkw =", "l/min"},
                        {16, "Lbl_TSP", "Tsp =", "°C"},   {18, "Lbl_VSP", "Vsp =", "l/min"}};
        // Three rows per value, 18 in all: the last number, the first placeholder and an ordinary
        // reading. The control's name is part of the row name, which keeps the names distinct.
        for (const auto &m : measured) {
            const QString label = QString::fromUtf8(m.control) + QLatin1Char('|') + u(m.label);
            QTest::addRow("%s -250", m.control)
                << QList<QByteArray>{Page(53, {{m.at, W(-250)}})} << QStringList{label + " -25.0 " + u(m.unit)};
            QTest::addRow("%s -251", m.control)
                << QList<QByteArray>{Page(53, {{m.at, W(-251)}})} << QStringList{label + " --.- " + u(m.unit)};
            QTest::addRow("%s 12.5", m.control)
                << QList<QByteArray>{Page(53, {{m.at, W(125)}})} << QStringList{label + " 12.5 " + u(m.unit)};
        }
        // Also signed tenths, but these are set points and limits: -251 is written as -25.1, where
        // a measured value would show dashes.
        row("set points without the placeholder",
            {Page(53, {{20, W(-300)}, {22, W(-251)}, {24, W(-5)}, {26, W(650)}, {28, W(300)}, {48, W(200)}})},
            {u("Lbl_WWSoll|Tww_soll = -30.0 °C"), "Lbl_VSPsoll|Vsp_soll = -25.1 l/min",
             "Lbl_VSPkorr|Vsp_korr = -0.5 l/min", u("Lbl_SPSoll|Tsp_soll = 65.0 °C"), "Lbl_VSPmax|Vsp_max = 30.0 l/min",
             "Lbl_VZAmax|Vzapf_max = 20.0 l/min"});
        // Two signed bytes in hundredths: 125 is 1.25, and -3 must keep both its sign and its
        // leading zero, giving -0.03.
        row("changes in hundredths", {Page(53, {{32, W(125)}, {36, W(-3)}})},
            {"Lbl_VKWdt|dVkwdt = 1.25 l/min/s", "Lbl_Twwdt|Twwdt = -0.03 K/s"});
        // One step of the Delta byte is 0.02, so 62 gives 1.24, written with the comma. The
        // correction status is expected without a blank after the equals sign.
        row("Delta with the comma", {Page(53, {{34, B(62)}, {35, B(3)}})},
            {"Lbl_Delta|Delta = 1,24", "Lbl_KorrStat|Korr St =3"});
        // The top of the byte, 255 × 0.02 = 5.10, keeps its second decimal. The earlier 0 must
        // leave nothing behind.
        row("Delta 0 and 255", {Page(53, {{34, B(0)}}), Page(53, {{34, B(255)}})}, {"Lbl_Delta|Delta = 5,10"});
        // The pump's share is on time over the sum of both times: 10 / (30 + 10) = 25 %.
        row("pump times", {Page(53, {{38, W(30)}, {40, W(10)}})},
            {"Lbl_Per|T aus =  30", "Lbl_Tein|Tein =  10", "Lbl_Pumpe|Speicherpumpe =  25 %"});
        // With both times 0 the sum is 0 as well, so the share has to be set to 0 without
        // dividing.
        row("pump times both 0", {Page(53, {{38, W(0)}, {40, W(0)}})}, {"Lbl_Pumpe|Speicherpumpe =  0 %"});
        // The times are unsigned, and their sum of 131070 no longer fits 16 bits. The sum needs a
        // wider type, or the 50 % would be lost.
        row("pump times at their top", {Page(53, {{38, W(65535)}, {40, W(65535)}})},
            {"Lbl_Per|T aus =  65535", "Lbl_Pumpe|Speicherpumpe =  50 %"});
        // The blanks are part of the expected text: these labels have two before the number, and
        // those with °C or l/min two before the unit.
        row("history with its own unit blanks", {Page(53, {{42, W(85)}, {44, W(-12)}, {46, W(150)}, {50, B(12)}})},
            {u("Lbl_TKWmin|Tkw_min =  8.5  °C"), u("Lbl_TKWmax|Tkw_max =  -1.2  °C"),
             "Lbl_Vspsp|Vsp_sp =  15.0  l/min", "Lbl_VKmin|Vkorr_min = 12 %"});
        // The pump byte is shown as a state and not as a number: 5 appears as 1.
        row("fault and circulation pump", {Page(53, {{52, B(7)}, {54, B(5)}})},
            {u("Lbl_Stoer|Störcode = 7"), "Lbl_PZI|Zirkulationspumpe = 1"});
        row("circulation pump off", {Page(53, {{54, B(0)}})}, {"Lbl_PZI|Zirkulationspumpe = 0"});
        // A field past the payload keeps its label's text.
        row("n 52 ends before the pump", {Page(52, {{52, B(9)}, {54, B(1)}})},
            {u("Lbl_Stoer|Störcode = 9"), "Lbl_PZI|Zirkulationspumpe ="});
        // The telegram ends at offset 40, half of the on time. The off time is complete and shown,
        // but the share needs both times and so stays blank too.
        row("n 39 ends inside the on time", {Page(39, {{38, W(20)}, {40, W(20)}})},
            {"Lbl_Per|T aus =  20", "Lbl_Tein|Tein =", "Lbl_Pumpe|Speicherpumpe ="});
        // Minutes and only half of the day count arrive; the date is shown as a whole or not at
        // all.
        row("n 5 ends inside the date", {Page(5, {{4, W(600)}})}, {"Lbl_Date|Datum/Zeit"});
    }
    void telegrams() {
        QFETCH(QList<QByteArray>, telegrams);
        QFETCH(QStringList, expected);
        Window().showFedChecked(telegrams, expected);
    }

    void foreignTelegrams_data() {
        QTest::addColumn<QByteArray>("telegram");
        // Length, page and fields would suit the station; the device number alone has to turn the
        // telegram away.
        QTest::newRow("the Compact") << Page(53, {{8, W(100)}, {54, B(1)}}, 13);
        QTest::newRow("the Solar") << Page(53, {{8, W(100)}}, 11);
        QTest::newRow("no payload") << testbytes::Telegram(0xFC, QByteArray());
    }
    void foreignTelegrams() {
        QFETCH(QByteArray, telegram);
        Window w;
        // The designed texts are the reference, since nothing has been fed yet.
        const QStringList before = w.labels();
        w.feed(telegram);
        QCOMPARE(w.labels(), before);
    }

    // The factory codes see the computed values and the history: 382 pixels
    // high, else 217; set at each opening.
    void layout_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("factory");
        QTest::newRow("no code") << int(AccessRole::None) << false;
        QTest::newRow("installer") << int(AccessRole::Installer) << false;
        QTest::newRow("level 2") << int(AccessRole::Level2) << false;
        QTest::newRow("first factory") << int(AccessRole::Factory1) << true;
        QTest::newRow("second factory") << int(AccessRole::Factory2) << true;
        // Diagnostics is listed after the factory roles yet must not see their boxes, so a plain
        // "at least Factory1" comparison would not do if the values rise in this order.
        QTest::newRow("diagnostics") << int(AccessRole::Diagnostics) << false;
    }
    void layout() {
        QFETCH(int, role);
        QFETCH(bool, factory);
        Window w;
        SharedState state;
        w.form->SetShared(state);
        // The other way first: each opening sets both ways.
        state.Role = factory ? AccessRole::Diagnostics : AccessRole::Factory1;
        // The first opening leaves the opposite layout behind, so the second has to undo it: a
        // form that only ever hides, or only ever shows, fails in one of the two kinds of row.
        w.form->show();
        w.form->close();
        state.Role = AccessRole(role);
        w.form->show();
        const QString hidden = QString::number(!factory);
        // "1" expects a hidden control. The last three entries are visible for each role,
        // Lbl_VZAmax included, although Lbl_VSPmax beside it is hidden.
        w.check({"!GB_Rechenwerte|" + hidden, "!GB_History|" + hidden, "!Lbl_Twwdt|" + hidden, "!Lbl_VKWdt|" + hidden,
                 "!Lbl_VSPmax|" + hidden, "!GB_Meww|0", "!Lbl_VZAmax|0", "!Lbl_Pumpe|0"});
        QCOMPARE(w.form->height(), factory ? 382 : 217);
        // The height stays fixed in both layouts, so the limits have to move along with it at each
        // opening.
        QCOMPARE(w.form->minimumHeight(), w.form->maximumHeight());
        w.form->close();
    }

    void designed() {
        Window w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Monitoring Frischwasserregler"));
        QCOMPARE(w.form->Timer->interval() > 0, true);
        QCOMPARE(w.form->GB_Meww->title(), QStringLiteral("Messwerte"));
        QCOMPARE(w.form->GB_Rechenwerte->title(), QStringLiteral("Rechenwerte"));
        QCOMPARE(w.form->GB_History->title(), QStringLiteral("History"));
        QCOMPARE(w.form->BitBtn1->text(), QStringLiteral("Schliessen"));
    }
};

QTEST_MAIN(TestMoniFWRForm)
#include "test_monifwrform.moc"
