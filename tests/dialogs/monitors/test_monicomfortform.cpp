// The Comfort monitor window: the seven pages into its controls, the window
// hidden, the opening from the Comfort page, and the language switch (its
// frame: test_monitorframe).
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/monicomfortform.h"
#include "dialogs/monitors/widgetlivecontrols.h"
#include "platform/numbers.h"
#include "support/bytes.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using testbytes::W;

// A live-value page of the Comfort as a telegram.
QByteArray Page(int page, int n, std::initializer_list<testbytes::LiveField> fields = {}) {
    // Builds a page whose payload has n bytes, T2 to T(n+1), whatever fields are named; rows use
    // this to end a page just before or inside a field. They also rely on bytes that are not named
    // being zero, for instance to have an output bit cleared by a second page.
    return testbytes::Telegram(0xFC, testbytes::LivePayload(page, n, fields));
}

// Values above 127, such as 255, keep their bit pattern in the cast to char.
QByteArray B(int v) { return QByteArray(1, char(v)); }
QByteArray H(const char *hex) { return testbytes::Hex(hex); }

using Window = LiveWindow<TMoniComfortForm>;

// The text a state label has before a telegram fills it. A row that expects it checks that the
// field was not read.
const QString kBlanks = QStringLiteral("        ");

} // namespace

// Feeds telegrams to a real window and compares its controls. Most tests are tables: a _data
// function lists flags, telegrams and expected controls, and runPages() plays each row in a window
// of its own. The tests after page 7 cover what a table can't show, such as the hidden window,
// label fonts and the change of language.
class TestMoniComfortForm : public QObject {
    Q_OBJECT
    TestEnv env;

    void addColumns() {
        QTest::addColumn<uint>("flags"); // the layout before the pages
        QTest::addColumn<QList<QByteArray>>("telegrams");
        // Each entry is a control and its expected value, split by a bar: the text of a label, or
        // 1 and 0 for a check box. With a leading exclamation mark the value says whether the
        // control is hidden.
        QTest::addColumn<QStringList>("expected");
    }
    // The window has to be shown before the telegrams, since a hidden one leaves its values
    // unfilled. All telegrams of a row go to the same window in order and only the end state is
    // checked, so a row can test what a later page keeps, clears or overwrites.
    void runPages() {
        QFETCH(uint, flags);
        QFETCH(QList<QByteArray>, telegrams);
        QFETCH(QStringList, expected);
        Window w;
        w.form->AdaptLayout(flags);
        w.form->show();
        for (const QByteArray &t : telegrams)
            w.feed(t);
        w.check(expected);
    }

private slots:
    // The separator is a comma, yet the expected numbers have a point: the window's numbers must
    // not follow the setting.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    // ---- page 1
    void page1_data() {
        addColumns();
        auto row = [](const char *name, QList<QByteArray> t, QStringList e, uint flags = 0) {
            QTest::newRow(name) << flags << t << e;
        };
        row("TA, own two blanks", {Page(1, 32, {{8, W(0x00D7)}})}, {QString::fromUtf8("Lbl_TA|TA  = 21.5 °C")});
        // The same raw value, -250, gives a placeholder in T10 and -25.0 in T16. The placeholder
        // rule belongs to single fields, not to all temperatures.
        row("TWO placeholder at -250", {Page(1, 32, {{10, W(-250)}, {16, W(-250)}})},
            {QString::fromUtf8("Lbl_TWO|TWO = --.- °C"), QString::fromUtf8("Lbl_RT|TI = -25.0 °C")});
        row("TWO -249 is a number", {Page(1, 32, {{10, W(-249)}})}, {QString::fromUtf8("Lbl_TWO|TWO = -24.9 °C")});
        // -251 and -300 give the placeholder too, so with the -249 above the rule is "-250 or
        // less" and not one special value. T14 has no such rule.
        row("TZR rule, TPU rule", {Page(1, 32, {{32, W(-300)}, {30, W(-251)}, {14, W(-300)}})},
            {QString::fromUtf8("Lbl_TZR|TZR = --.- °C"), QString::fromUtf8("Lbl_TPU|TPU = --.- °C"),
             QString::fromUtf8("Lbl_FATR|FA TR = -30.0 °C")});
        // The hex digits are read as decimal ones, and the minutes come before the hour: day 24,
        // month 12, minute 05, hour 17.
        row("date BCD", {Page(1, 32, {{4, H("24 12 05 17")}})}, {"Lbl_Date|24.12. 17:05"});
        // With n = 32 the last field is T33, one short of the first state field T34. The state
        // labels are then hidden together with their values.
        row("n 32: states hidden, heating", {Page(1, 32)},
            {"!Lbl_Status_Kessel|1", "!Lbl_Status_Kessel_Val|1", "!Lbl_Status_Zirk|1", "!Lbl_Status_Zirk_Val|1",
             "!Lbl_Status_HK1|1", "!Lbl_Status_HK1_Val|1", "Lbl_Anlagenbetriebsart|Heizen", "Lbl_HK1|HK1"});
        // The first page writes pump numbers, so that the second can be seen to remove them: when
        // page 1 switches to cooling it renames the pump labels and leaves them without a value
        // until a page brings one.
        row("n 41 cooling, pump relabel",
            {Page(2, 41, {{33, B(40)}, {34, B(30)}}), Page(1, 41, {{36, B(18)}, {41, B(20)}, {42, B(1)}})},
            {"Lbl_HK1|KK1", "Lbl_HK2|KK2", "Lbl_HK3|KK3", QString::fromUtf8("Lbl_Status_HK1_Val|Kühlen"),
             "Lbl_HK1_Nv|Niveau = Normal", "Lbl_PHK|PKK =", "Lbl_PHK2|PKK2 =", "Lbl_PHK3|PKK3 =",
             QString::fromUtf8("Lbl_Anlagenbetriebsart|Kühlen"), "!Lbl_Status_HK1|0"});
        // Circuit state 18 alone does not mean cooling. With n = 39 the last field is T40, and
        // without the cooling state in T41 the view stays on heating and 18 is shown as an
        // ordinary state text.
        row("n 39 with 18 stays heating", {Page(1, 39, {{36, B(18)}})},
            {"Lbl_HK1|HK1", QString::fromUtf8("Lbl_Status_HK1_Val|Kühlbetrieb"), "Lbl_Anlagenbetriebsart|Heizen"});
        row("states at their bounds", {Page(1, 35, {{34, B(13)}, {35, B(5)}, {36, B(23)}})},
            {QString::fromUtf8("Lbl_Status_Kessel_Val|Startverzögerung"), "Lbl_Status_Zirk_Val|Ein",
             "Lbl_Status_HK1_Val|Heizbetrieb", "!Lbl_Status_Kessel|0"});
        row("states one above", {Page(1, 35, {{34, B(14)}, {35, B(6)}, {36, B(24)}})},
            {"Lbl_Status_Kessel_Val|unbekannt", "Lbl_Status_Zirk_Val|unbekannt", "Lbl_Status_HK1_Val|unbekannt"});
        row("cooling level at its bound and above", {Page(1, 41, {{36, B(18)}, {41, B(24)}, {42, B(4)}})},
            {"Lbl_Status_HK1_Val|unbekannt", "Lbl_HK1_Nv|Niveau = unbekannt"});
        // The payload ends before a gated field: its control keeps its text.
        row("n 33: boiler state only", {Page(1, 33, {{34, B(1)}})},
            {"Lbl_Status_Kessel_Val|Ein", "Lbl_Status_Zirk_Val|" + kBlanks, "Lbl_Status_HK1_Val|" + kBlanks,
             "!Lbl_Status_Zirk|0"});
        row("n 34: no circuit state", {Page(1, 34, {{35, B(1)}})},
            {"Lbl_Status_Zirk_Val|Nachlauf", "Lbl_Status_HK1_Val|" + kBlanks});
        // T41 is the last field here. It is enough for the cooling view and its state, while the
        // level in T42 is out of reach and its label keeps its first text.
        row("n 40 cooling: no level", {Page(1, 40, {{36, B(18)}, {41, B(5)}})},
            {"Lbl_Status_HK1_Val|An", "Lbl_HK1_Nv|Niveau", "Lbl_HK1|KK1"});
        // T10 is inside the payload but its second byte is not, so the value is left alone rather
        // than built from half a field.
        row("n 9: TWO not read", {Page(1, 9, {{8, W(100)}, {10, W(100)}})},
            {QString::fromUtf8("Lbl_TA|TA  = 10.0 °C"), "Lbl_TWO|TWO"});
        // The payload ends at T6, before the hour in T7. The date is written whole or not at all.
        row("n 5: no date", {Page(1, 5, {{4, H("24 12 05 17")}})}, {"Lbl_Date|Datum/Zeit"});
    }
    void page1() { runPages(); }

    // ---- page 2
    void page2_data() {
        addColumns();
        auto row = [](const char *name, QList<QByteArray> t, QStringList e, uint flags = 0) {
            QTest::newRow(name) << flags << t << e;
        };
        row("set points without placeholder", {Page(2, 35, {{4, W(215)}, {14, W(-250)}})},
            {QString::fromUtf8("Lbl_RTS|TI soll = 21.5 °C"), QString::fromUtf8("Lbl_PS|TPO soll = -25.0 °C")});
        // Four bytes with the highest first: 00 00 01 2C is 300. The number is signed, so all bits
        // set gives -1.
        row("counters as %d", {Page(2, 35, {{18, H("00 00 01 2C")}, {22, H("FF FF FF FF")}})},
            {"Lbl_Std|Betriebsstunden Kessel = 300 h", "Lbl_Starts|Kesselstarts = -1"});
        // Bit 0x2000 of T16 is the cooling bit of page 2. The page carries pump values for
        // circuits 1 and 2, so those labels get their numbers back at once; PKK3 stays empty
        // because page 2 has no value for it.
        row("cooling bit and back",
            {Page(2, 35, {{33, B(40)}}), Page(2, 35, {{16, W(0x2000)}, {33, B(40)}, {34, B(20)}})},
            {"Lbl_HK1|KK1", "Lbl_HK3|KK3", "Lbl_PHK|PKK = 40 %", "Lbl_PHK2|PKK2 = 20 %", "Lbl_PHK3|PKK3 =",
             QString::fromUtf8("Lbl_Anlagenbetriebsart|Kühlen")});
        row("heating again", {Page(2, 35, {{16, W(0x2000)}, {33, B(40)}}), Page(2, 35, {{33, B(40)}})},
            {"Lbl_HK1|HK1", "Lbl_PHK|PHK = 40 %", "Lbl_PHK3|PHK3 =", "Lbl_Anlagenbetriebsart|Heizen"});
        // The text for fault 0 depends on CB_OT as it stood before this page, so the fault must be
        // handled before the check boxes are updated. Here the first page has set OT and the
        // second clears it, but the text still names the OT bus.
        row("fault 0 with OT of the previous page", {Page(2, 35, {{16, W(0x1000)}}), Page(2, 35, {{26, W(0)}})},
            {"Lbl_SKes|Kessel = Kein OT-Bus", "CB_OT|0"});
        // The counterpart: OT arrives with this very page, so the box was still off when the fault
        // text was chosen. Swapping the two steps would fail both rows.
        row("fault 0 with OT on this page only", {Page(2, 35, {{16, W(0x1000)}, {26, W(0)}})},
            {"Lbl_SKes|Kessel = Kein LON-Bus", "CB_OT|1"});
        row("fault 255 single", {Page(2, 35, {{26, W(255)}})}, {"Lbl_SKes|Kessel = ---"});
        row("fault -1 single", {Page(2, 35, {{26, W(-1)}})}, {"Lbl_SKes|Kessel = ---"});
        row("fault 7 single", {Page(2, 35, {{26, W(7)}})}, {"Lbl_SKes|Kessel = 7", "Lbl_StoerungKessel1_Val|---"});
        // With the cascade flag the fault goes to the field of generator 1 and Lbl_SKes keeps its
        // text. There 0 and 255 are plain numbers and only -1 becomes dashes, unlike in the single
        // view.
        row("fault 0 cascade", {Page(2, 35, {{26, W(0)}})}, {"Lbl_StoerungKessel1_Val|0", "Lbl_SKes|Kessel"},
            0x100000);
        row("fault 255 cascade", {Page(2, 35, {{26, W(255)}})}, {"Lbl_StoerungKessel1_Val|255"}, 0x100000);
        // The dashes are also the label's first text, so the 5 is fed first; otherwise a page that
        // wrote nothing would pass.
        row("fault -1 cascade", {Page(2, 35, {{26, W(5)}}), Page(2, 35, {{26, W(-1)}})},
            {"Lbl_StoerungKessel1_Val|---"}, 0x100000);
        row("sensor, PK", {Page(2, 35, {{28, B(3)}, {35, B(55)}})},
            {QString::fromUtf8("Lbl_SFue|Fühler = 3"), "Lbl_PK|PK = 55 %"});
        row("modes and levels at their bounds", {Page(2, 35, {{29, B(32)}, {30, B(3)}, {31, B(17)}, {32, B(0)}})},
            {"Lbl_HK1_BA|BA = Deaktiviert", "Lbl_HK1_Nv|Niveau = Absenken", "Lbl_HK2_BA|BA = Deaktiviert",
             "Lbl_HK2_Nv|Niveau = Aus"});
        row("modes and levels one above", {Page(2, 35, {{29, B(33)}, {30, B(4)}, {31, B(40)}})},
            {"Lbl_HK1_BA|BA = unbekannt", "Lbl_HK1_Nv|Niveau = unbekannt", "Lbl_HK2_BA|BA = unbekannt"});
        // In the cooling view the heating level in T30 must not be written, as the level shown
        // there comes with T42.
        row("levels not in the cooling view", {Page(2, 35, {{16, W(0x2000)}, {30, B(1)}})}, {"Lbl_HK1_Nv|Niveau"});
        // 0x1FFF sets the thirteen low bits, one for each check box named here. The next bit,
        // 0x2000, is left out, so the view stays on heating.
        row("all outputs", {Page(2, 35, {{16, W(0x1FFF)}})},
            {"CB_PHK1|1", "CB_PHK2|1", "CB_PK|1", "CB_M1A|1", "CB_M1Z|1", "CB_M2A|1", "CB_M2Z|1", "CB_ULV|1",
             "CB_PZ|1", "CB_B1|1", "CB_Tast|1", "CB_LON|1", "CB_OT|1", "Lbl_HK1|HK1"});
        // One bit at a time shows which box it drives: 0x0001 is PHK1, 0x0100 is PZ and 0x0800 is
        // LON. Their neighbours stay off.
        row("outputs one by one", {Page(2, 35, {{16, W(0x0001 | 0x0100 | 0x0800)}})},
            {"CB_PHK1|1", "CB_PHK2|0", "CB_PZ|1", "CB_B1|0", "CB_LON|1", "CB_OT|0"});
        row("n 34 hides the state of circuit 2", {Page(2, 34, {{34, B(10)}})},
            {"!Lbl_Status_HK2|1", "!Lbl_Status_HK2_Val|1", "Lbl_PHK2|PHK2 = 10 %"});
        row("n 35 heating state", {Page(2, 35, {{36, B(23)}})},
            {"!Lbl_Status_HK2|0", "Lbl_Status_HK2_Val|Heizbetrieb"});
        row("n 35 heating state above", {Page(2, 35, {{36, B(24)}})}, {"Lbl_Status_HK2_Val|unbekannt"});
        // The cooling state in T41 is just out of reach. The heating state in T36 is present but
        // must not take its place, so the label is visible and blank.
        row("n 39 cooling keeps the state", {Page(2, 39, {{16, W(0x2000)}, {36, B(1)}})},
            {"!Lbl_Status_HK2|0", "Lbl_Status_HK2_Val|" + kBlanks});
        row("n 40 cooling: state, no level", {Page(2, 40, {{16, W(0x2000)}, {41, B(7)}, {42, B(2)}})},
            {QString::fromUtf8("Lbl_Status_HK2_Val|Kühlen"), "Lbl_HK2_Nv|Niveau"});
        row("n 41 cooling: state and level", {Page(2, 41, {{16, W(0x2000)}, {41, B(7)}, {42, B(2)}})},
            {QString::fromUtf8("Lbl_Status_HK2_Val|Kühlen"), "Lbl_HK2_Nv|Niveau = Komfort"});
        // Without its output bits the page decides no view.
        row("n 15: no view", {Page(2, 41, {{16, W(0x2000)}}), Page(2, 15, {{4, W(10)}})},
            {"Lbl_HK1|KK1", QString::fromUtf8("Lbl_RTS|TI soll = 1.0 °C"), "!Lbl_Status_HK2|1"});
    }
    void page2() { runPages(); }

    // ---- pages 3 to 6
    void pages3to6_data() {
        addColumns();
        // All rows run with flags 0, so the columns of these pages are hidden by the layout. Their
        // controls are filled all the same: it is the window being hidden that holds values back,
        // not the column.
        auto row = [](const char *name, QList<QByteArray> t, QStringList e) { QTest::newRow(name) << 0u << t << e; };
        // The byte carries two switches in its low bits and the pump in the rest. 0x29 has bit 0
        // set for CB_ULVKH and bit 1 clear for CB_LED; 0x29 >> 2 is 10, and in steps of 5 % that
        // gives 50 %. The pump's check box is on when the percentage is not zero.
        row("3: pump byte", {Page(3, 10, {{10, B(0x29)}})},
            {"Lbl_PKH|PKH = 50 %", "CB_PKH|1", "CB_ULVKH|1", "CB_LED|0"});
        row("3: LED, pump off", {Page(3, 10, {{10, B(0x02)}})}, {"Lbl_PKH|PKH = 0 %", "CB_PKH|0", "CB_LED|1"});
        row("3: temperatures", {Page(3, 10, {{4, W(-250)}, {6, W(-249)}, {8, W(655)}})},
            {QString::fromUtf8("Lbl_TVKH|TVKH = --.- °C"), QString::fromUtf8("Lbl_TRKH|TRKH = -24.9 °C"),
             QString::fromUtf8("Lbl_TPOKH|TPOKH = 65.5 °C")});
        row("3: state bound", {Page(3, 10, {{11, B(6)}})}, {"Lbl_Status_Holz_Val|Anschieben"});
        row("3: state above", {Page(3, 10, {{11, B(7)}})}, {"Lbl_Status_Holz_Val|unbekannt"});
        row("3: n 8 ends before the bits", {Page(3, 8, {{10, B(0x29)}})}, {"Lbl_PKH|PKH", "CB_PKH|0"});

        row("4: heating", {Page(4, 16, {{13, B(2)}, {14, B(0x29)}, {15, B(9)}, {12, B(32)}})},
            {"Lbl_PHK3|PHK 3 = 50 %", "CB_PHK3|1", "CB_M3auf|1", "CB_M3zu|0", "Lbl_Niveau3|Niveau = Komfort",
             "Lbl_Status_HK3_Val|Heizbetrieb", "Lbl_HK3|HK3", "Lbl_BA3|BA = Deaktiviert"});
        // State 18 with T16 in reach switches to cooling: state and level now come from T16 and
        // T17 instead of T15 and T13. The pump follows the same split as on page 3, 0x16 >> 2 = 5
        // and so 25 %, with bit 1 for CB_M3zu.
        row("4: cooling", {Page(4, 16, {{14, B(0x16)}, {15, B(18)}, {16, B(20)}, {17, B(3)}, {12, B(33)}})},
            {"Lbl_PHK3|PKK3 = 25 %", "CB_M3zu|1", QString::fromUtf8("Lbl_Status_HK3_Val|Kühlen"),
             "Lbl_Niveau3|Niveau = Absenken", "Lbl_HK3|KK3", "Lbl_HK1|KK1", "Lbl_BA3|BA = unbekannt"});
        // Page 4 brings the pump of circuit 3 itself, so PHK3 shows its 0 % while the other two
        // lose the numbers that page 2 had written.
        row("4: relabels PHK and PHK2 only",
            {Page(2, 35, {{33, B(40)}}), Page(4, 16, {{15, B(18)}})},
            {"Lbl_PHK|PKK =", "Lbl_PHK2|PKK2 =", "Lbl_PHK3|PKK3 = 0 %"});
        row("4: levels and states above", {Page(4, 16, {{13, B(4)}, {15, B(24)}})},
            {"Lbl_Niveau3|Niveau = unbekannt", "Lbl_Status_HK3_Val|unbekannt"});
        row("4: n 15 cooling, no level", {Page(4, 15, {{15, B(18)}, {16, B(0)}, {17, B(1)}})},
            {"Lbl_Niveau3|Niveau", "Lbl_Status_HK3_Val|Aus", "Lbl_HK3|KK3"});
        // T15 is the last field, so the cooling state is not there: 18 is shown as text, the view
        // stays on heating and the level comes from T13.
        row("4: n 14 heating with state 18", {Page(4, 14, {{13, B(1)}, {15, B(18)}})},
            {"Lbl_Niveau3|Niveau = Normal", QString::fromUtf8("Lbl_Status_HK3_Val|Kühlbetrieb"), "Lbl_HK3|HK3"});
        row("4: n 13 ends before the state", {Page(4, 13, {{14, B(0x29)}, {15, B(9)}})},
            {"Lbl_Status_HK3_Val|" + kBlanks, "Lbl_PHK3|PHK 3 = 50 %"});

        row("5: programs and modes", {Page(5, 17, {{14, B(3)}})}, {"Lbl_BASB|BA = Dauernd Normal"});
        row("5: circuit mode 8", {Page(5, 17, {{14, B(8)}})}, {"Lbl_BASB|BA = Party"});
        row("5: mode 18", {Page(5, 17, {{14, B(18)}})}, {"Lbl_BASB|BA = Auto1"});
        row("5: mode 19", {Page(5, 17, {{14, B(19)}, {15, B(4)}})},
            {"Lbl_BASB|BA = unbekannt", "Lbl_NiveauSB|Niveau = unbekannt"});
        // The first page switches everything on so that the zeros of the second can be seen to
        // switch it off again.
        row("5: pump UP and mixer", {Page(5, 17, {{16, B(1)}, {17, B(0x51)}}), Page(5, 18, {{16, B(0)}, {18, B(23)}})},
            {"Lbl_UP|UP = aus", "Lbl_PHKSB|PHK SB = 0 %", "CB_PHKSB|0", "CB_MSBauf|0",
             "Lbl_Status_SB_Val|Heizbetrieb"});
        row("5: UP on", {Page(5, 17, {{16, B(1)}, {17, B(0x51)}})},
            {"Lbl_UP|UP = ein", "Lbl_PHKSB|PHK SB = 100 %", "CB_PHKSB|1", "CB_MSBauf|1", "CB_MSBzu|0"});
        row("5: set points without rule", {Page(5, 17, {{4, W(-250)}, {10, W(-250)}, {12, W(280)}})},
            {QString::fromUtf8("Lbl_TSB|T SB = --.- °C"), QString::fromUtf8("Lbl_TSBsoll|T SB soll = -25.0 °C"),
             QString::fromUtf8("Lbl_TVSBsoll|TV SB soll = 28.0 °C")});
        row("5: n 16 ends before the state", {Page(5, 16, {{17, B(0x04)}, {18, B(1)}})},
            {"Lbl_Status_SB_Val|" + kBlanks, "CB_PHKSB|1"});

        // T21 is the mode and T23 its value, put together as in PelletModeText(). The six bytes
        // from T29 are shown as hex, the first four and the last two apart.
        row("6: mode and faults",
            {Page(6, 35, {{21, W(70)}, {23, W(125)}, {29, H("00 00 01 02 00 0A")}, {35, B(7)}})},
            {"Lbl_Modus|Heizen 12.5 kW", "Lbl_StoerungOfen|00000102 000a", "Lbl_Meldung|Kein RS485 Bus"});
        // 0x0684 has bits 2, 7, 9 and 10 set, the four that drive the check boxes of the stove.
        row("6: values", {Page(6, 35, {{4, W(-250)}, {12, B(30)}, {13, W(125)}, {15, W(0x0684)}, {17, W(15)},
                                       {19, W(80)}, {25, H("00 00 00 0A")}})},
            {QString::fromUtf8("Lbl_TRutsche|T Rutsche = -25.0 °C"), QString::fromUtf8("Lbl_Geblaese|n Gebläse = 30 %"),
             QString::fromUtf8("Lbl_Luft|V Luft = 12.5 m³/h"), "CB_Zuendung|1", "CB_Ofen|1", "CB_Schnecke|1",
             "CB_Geblaese|1", "Lbl_Schnecke|Schnecke ein = 1.5 s", "Lbl_PSoll|Psoll = 8.0 kW", "Lbl_BHOfen|Ofen = 10 h"});
        // 0xF97B is the exact complement of 0x0684, so every bit except those four is set and no
        // box may come on.
        row("6: unused bits", {Page(6, 35, {{15, W(0xF97B)}})},
            {"CB_Zuendung|0", "CB_Ofen|0", "CB_Schnecke|0", "CB_Geblaese|0"});
        row("6: message above, n 34 ends before the state", {Page(6, 34, {{35, B(8)}, {36, B(1)}})},
            {"Lbl_Meldung|Unbekannt", "Lbl_Status_Pellet_Val|" + kBlanks});
        row("6: state at 7", {Page(6, 36, {{36, B(7)}})}, {QString::fromUtf8("Lbl_Status_Pellet_Val|Störung")});
        // The capital letter tells where the text comes from: entry 8 of the state table reads
        // "unbekannt", so 8 is already treated as out of range.
        row("6: state 8 is unknown", {Page(6, 36, {{36, B(8)}})}, {"Lbl_Status_Pellet_Val|Unbekannt"});
        // The faults need T29 to T34 and the payload ends at T33, so none of the six bytes is
        // shown.
        row("6: n 32 ends inside the faults", {Page(6, 32, {{29, H("00 00 01 02 00 0A")}})},
            {"Lbl_StoerungOfen|---"});
    }
    void pages3to6() { runPages(); }

    // ---- page 7
    void page7_data() {
        addColumns();
        // 0x180000 switches on cascade and store together, the two groups that page 7 fills.
        auto row = [](const char *name, QList<QByteArray> t, QStringList e) {
            QTest::newRow(name) << 0x180000u << t << e;
        };
        row("short: fault byte", {Page(7, 32, {{32, B(255)}})}, {"Lbl_StoerungKessel2_Val|---"});
        row("short: fault 4", {Page(7, 32, {{32, B(4)}})}, {"Lbl_StoerungKessel2_Val|4"});
        // Bit 0 of T31 says whether the requested powers hold. When it is clear, all three show
        // placeholders whatever their numbers.
        row("powers invalid", {Page(7, 32, {{25, W(100)}, {27, W(200)}, {29, W(300)}, {31, B(0)}})},
            {"Lbl_PsollKas|Psoll Kas. = --.- kW", "Lbl_PsollWEZ1|Psoll W1 = --.- kW",
             "Lbl_PsollWEZ2|Psoll W2 = --.- kW"});
        // With the bit set the -250 rule still applies to each power alone: -250 gives the
        // placeholder, -249 a number.
        row("powers valid", {Page(7, 32, {{25, W(100)}, {27, W(-250)}, {29, W(-249)}, {31, B(1)}})},
            {"Lbl_PsollKas|Psoll Kas. = 10.0 kW", "Lbl_PsollWEZ1|Psoll W1 = --.- kW",
             "Lbl_PsollWEZ2|Psoll W2 = -24.9 kW"});
        // In the long form the fault of generator 2 is the word in T34, where -1 gives the dashes.
        // Generators 3 and 4 follow with temperature, power and fault each, the last ending at T47
        // = n + 1. The power of generator 3 is shown although bit 0 of T31 is clear, so that bit
        // does not govern it.
        row("long form",
            {Page(7, 46, {{31, B(0)}, {33, B(4)}, {34, W(-1)}, {36, W(-250)}, {38, W(55)}, {40, W(3)},
                          {42, W(412)}, {44, W(-250)}, {46, W(9)}})},
            {"Lbl_StoerungKessel2_Val|---", QString::fromUtf8("Lbl_FA_TV_WEZ3|FA TV W3 = --.- °C"),
             "Lbl_PsollWEZ3|Psoll W3 = 5.5 kW", "Lbl_StoerungKessel3_Val|3",
             QString::fromUtf8("Lbl_FA_TV_WEZ4|FA TV W4 = 41.2 °C"), "Lbl_PsollWEZ4|Psoll W4 = --.- kW",
             "Lbl_StoerungKessel4_Val|9", "!Lbl_PsollWEZ4|0"});
        // With n = 33 the byte in T32 no longer counts as the fault, and the word in T34 lacks its
        // second byte. Neither is read, and the 7 of the page before stays.
        row("n 33: neither fault form", {Page(7, 32, {{32, B(7)}}), Page(7, 33, {{32, B(1)}, {34, W(2)}})},
            {"Lbl_StoerungKessel2_Val|7"});
        // T46 is in reach but T47 is not. The power in T44 is updated while the fault keeps the 9
        // of the first page.
        row("n 45 ends before the fault of generator 4",
            {Page(7, 46, {{33, B(4)}, {46, W(9)}}), Page(7, 45, {{33, B(4)}, {44, W(10)}, {46, W(5)}})},
            {"Lbl_PsollWEZ4|Psoll W4 = 1.0 kW", "Lbl_StoerungKessel4_Val|9"});
        row("store", {Page(7, 32, {{4, W(-250)}, {16, B(5)}, {17, B(0x2B)}, {18, B(0x61)}, {19, W(601)}})},
            {QString::fromUtf8("Lbl_TWE|TWE = --.- °C"), "Lbl_Status_SI_Val|Puffer/Kessel zu warm", "CB_LP|1",
             "CB_B1K|1", "CB_PSL|1", "Lbl_PSL|PSL = 50 %", "CB_B2K|1", "CB_B3K|1", "CB_B4K|1",
             QString::fromUtf8("Lbl_TK|TK = 60.1 °C")});
        // 0x9E is the complement of the 0x61 in the row above: every bit is set except those of
        // burners 2, 3 and 4, which must stay off.
        row("store state above", {Page(7, 32, {{16, B(6)}, {18, B(0x9E)}})},
            {"Lbl_Status_SI_Val|unbekannt", "CB_B2K|0", "CB_B3K|0", "CB_B4K|0"});
        // The powers are within reach, but T31 is not. Without the validity bit they are not
        // touched, not even set to placeholders.
        row("n 29 ends before the validity bit", {Page(7, 29, {{25, W(100)}})}, {"Lbl_PsollKas|Psoll Kas."});
    }
    void page7() { runPages(); }

    // Pages 0 and 8 and a foreign device's bytes change nothing.
    void otherPages() {
        Window w;
        w.form->show();
        const QStringList before = w.labels();
        w.feed(Page(0, 41, {{8, W(100)}}));
        w.feed(Page(8, 41, {{8, W(100)}}));
        QCOMPARE(w.labels(), before);
        // The first page number past 7 must not be taken for page 7, which would count the
        // generators anew.
        QCOMPARE(w.form->BoilerCount, uint8_t(2));
    }

    // Hidden, pages 1 to 6 change nothing; page 7 counts the generators,
    // which the next opening's layout uses.
    void hiddenWindow() {
        Window w;
        w.form->AdaptLayout(0x100000);
        const QStringList before = w.labels();
        // The payload is long enough for every field of these pages and its bytes would change
        // many labels, so equal texts mean that the pages were ignored and not that they were too
        // short.
        for (int page = 1; page <= 6; ++page)
            w.feed(Page(page, 46, {{4, W(0x0101)}, {8, W(0x0101)}, {16, W(0x3FFF)}, {33, B(40)}}));
        QCOMPARE(w.labels(), before);

        w.feed(Page(7, 32, {{4, W(100)}, {33, B(3)}}));
        QCOMPARE(w.form->BoilerCount, uint8_t(3));
        // isHidden() reports what was set on the control itself. isVisible() would be false for
        // all of them, since the window was never shown.
        QVERIFY(!w.form->Lbl_PsollWEZ3->isHidden());
        QVERIFY(w.form->Lbl_PsollWEZ4->isHidden());
        QVERIFY(!w.form->CB_B3K->isHidden());
        QCOMPARE(w.text("Lbl_TWE"), QStringLiteral("TWE")); // hidden: the values wait
        w.feed(Page(7, 32, {{33, B(4)}}));
        QVERIFY(!w.form->Lbl_StoerungKessel4_Val->isHidden());

        // The short form without the count: two generators.
        w.feed(Page(7, 31));
        QCOMPARE(w.form->BoilerCount, uint8_t(2));
        QVERIFY(w.form->Lbl_PsollWEZ3->isHidden());

        w.feed(Page(7, 32, {{33, B(4)}}));
        // AdaptLayout takes only the flags, so the fourth generator can show only if the form has
        // kept the count from the last page 7.
        w.form->AdaptLayout(0x100000);
        QVERIFY(!w.form->Lbl_PsollWEZ4->isHidden());
        // Without the cascade column the count shows nothing.
        w.form->AdaptLayout(0);
        w.feed(Page(7, 32, {{33, B(4)}}));
        QVERIFY(w.form->Lbl_PsollWEZ3->isHidden());
    }

    // A text wider than its label (a long state, a font wider than the
    // layout's) is shown whole in a smaller size of the label's font, never
    // below the smallest share; a text that fits has the designed size back.
    void longTextsShrinkToTheirLabel() {
        Window w;
        // Both pool bits, so that the column of Lbl_BASB is on and the label shows.
        w.form->AdaptLayout(0x40400);
        w.form->show();
        QLabel *label = w.form->Lbl_BASB;
        const QFont designed = label->font();
        const QString blocked = QStringLiteral("BA = Dauernd Gesperrt");
        const int full = QFontMetrics(designed).horizontalAdvance(blocked);
        // Nine tenths of the measured text width forces a small reduction on any font, without
        // relying on fixed pixel sizes.
        label->resize(full * 9 / 10, label->height());

        w.feed(Page(5, 18, {{14, B(5)}}));
        QCOMPARE(label->text(), blocked);
        QVERIFY(label->font().pointSizeF() < designed.pointSizeF());
        QVERIFY(label->fontMetrics().horizontalAdvance(blocked) <= label->contentsRect().width());
        QCOMPARE(label->font().family(), designed.family());

        // Mode 0 gives a shorter text that fits. The font must come back from the designed one and
        // not from the reduced one, or labels would shrink further with each long text.
        w.feed(Page(5, 18, {{14, B(0)}}));
        QCOMPARE(label->text(), QStringLiteral("BA = Programm 1"));
        QCOMPARE(label->font(), designed);

        // A third of the width would need a font below the limit. The size must then stop exactly
        // at kSmallestShare of the designed one.
        label->resize(full / 3, label->height());
        w.feed(Page(5, 18, {{14, B(5)}}));
        QCOMPARE(label->font().pointSizeF(), designed.pointSizeF() * WidgetLiveControls::kSmallestShare);
    }

    // The layout applied: width, moved columns, heading, button.
    void applyLayout() {
        Window w;
        w.form->AdaptLayout(0);
        QCOMPARE(w.form->width(), 364);
        QCOMPARE(w.form->Btn_Abbruch->x(), 137);
        QVERIFY(w.form->Lbl_HK3->isHidden());
        QVERIFY(!w.form->Lbl_SKes->isHidden());
        // Neither store nor cascade is on, so the layout sets no heading and the label keeps the
        // text it was made with.
        QCOMPARE(w.form->Lbl_Si_Kas->text(), QStringLiteral("KAS + SI"));
        w.form->AdaptLayout(0x800);
        QCOMPARE(w.form->width(), 476);
        QCOMPARE(w.form->Lbl_Pellet->x(), 368);
        QCOMPARE(w.form->CB_Ofen->x(), 366);
        QVERIFY(!w.form->CB_Ofen->isHidden());
        // The same window gets a third layout: controls shown by an earlier call must be hidden
        // again, so AdaptLayout has to set both states and not just show.
        w.form->AdaptLayout(0x80000);
        QCOMPARE(w.form->Lbl_Si_Kas->text(), QStringLiteral("SI"));
        QVERIFY(w.form->Lbl_Pellet->isHidden());
        QCOMPARE(w.form->height(), TMoniComfortForm::kClientHeight);
    }

    // The language switch refills the tables; the next telegram shows the new
    // language with numbers that keep their point.
    void tablesFollowTheLanguage() {
        Window w;
        w.form->show();
        {
            // The English texts last as long as this object, so the block around it sets the
            // moment of the switch back. The last check after the block expects the German table
            // again.
            const EnglishTexts english;
            // With n = 35 the cooling state in T41 is out of reach, so 18 goes through the circuit
            // state table and its translated entry appears.
            w.feed(Page(1, 35, {{8, W(215)}, {34, B(1)}, {36, B(18)}}));
            QCOMPARE(w.text("Lbl_Status_Kessel_Val"), QStringLiteral("On"));
            QCOMPARE(w.text("Lbl_Status_HK1_Val"), QStringLiteral("Cooling mode"));
            QCOMPARE(w.text("Lbl_TA"), QString::fromUtf8("TA  = 21.5 °C"));
            QCOMPARE(ComfortTables().ComfortModeTexts[5], QStringLiteral("Set-back"));
        }
        QCOMPARE(ComfortTables().ComfortModeTexts[5], QStringLiteral("Absenken"));
    }
};

// These tests create real widgets, which need the full QApplication that this macro sets up.
QTEST_MAIN(TestMoniComfortForm)
#include "test_monicomfortform.moc"
