// The Compact monitor: its telegram into the controls as one table, the
// controls its firmware has, and the tables looked up at each telegram
// (its frame: test_monitorframe).
#include "dialogs/monitors/monicompactform.h"
#include "mainwindow/sharedstate.h"
#include "platform/numbers.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QtTest>
#include <initializer_list>

namespace {

using testbytes::W;
using Window = LiveWindow<TMoniCompactForm>;

// A live-value telegram of the Compact (page 1, n = 28 when whole).
QByteArray Page(int n, std::initializer_list<testbytes::LiveField> fields = {}, int page = 1, int device = 13) {
    // The last payload offset a telegram carries is n + 1: with n = 28 that is offset 29, the byte
    // with the three bits. The short-telegram rows below rely on this rule. The fields are given
    // by that same offset, and defaults for page and device make an ordinary call one the form
    // accepts.
    return testbytes::Telegram(0xFC, testbytes::LivePayload(page, n, fields, device));
}

// One byte; the cast keeps the low eight bits, so B(255) and B(0xFF) are the same field.
QByteArray B(int v) { return QByteArray(1, char(v)); }
QByteArray H(const char *hex) { return testbytes::Hex(hex); }

const QString kBlanks = QStringLiteral("        ");

} // namespace

// Qt runs each function once per row of its _data partner. Most rows feed telegrams and compare
// entries of the form "control|text"; an entry starting with "!" compares the control's hidden
// state instead, "1" meaning hidden.
class TestMoniCompactForm : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // With the comma as the platform's separator, an expected "21.5" shows that the form writes
    // its point regardless of that setting. With a point set here, a form that followed the
    // platform would pass as well.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    void telegrams_data() {
        QTest::addColumn<QList<QByteArray>>("telegrams");
        QTest::addColumn<QStringList>("expected");
        // The telegrams of a row are fed in order into one window, and the texts are compared only
        // after the last of them.
        auto row = [](const char *name, QList<QByteArray> t, QStringList e) { QTest::newRow(name) << t << e; };
        const auto u = [](const char *s) { return QString::fromUtf8(s); };
        // Day, month, minute, hour: the hour is shown before the minute.
        row("date", {Page(28, {{4, H("25 12 30 07")}})}, {"Lbl_Date|25.12. 07:30"});
        // Each date byte is printed as its two hex digits without a range check, so month 0x0a
        // appears as "0a" and not as 10.
        row("date BCD as hex digits", {Page(28, {{4, H("09 0a 59 23")}})}, {"Lbl_Date|09.0a. 23:59"});
        // Values are signed tenths: 215 gives 21.5 and -5 gives -0.5, the sign kept although the
        // whole part is 0. None of these eight fields has a lower limit, so FA TV at -251 reads
        // -25.1 where TZR would show dashes.
        row("temperatures, a point, no placeholder",
            {Page(28, {{8, W(215)}, {10, W(-300)}, {12, W(-251)}, {14, W(0)}, {16, W(-5)}, {18, W(205)},
                       {20, W(650)}, {22, W(550)}})},
            {u("Lbl_TA|TA = 21.5 °C"), u("Lbl_TWO|TWO = -30.0 °C"), u("Lbl_FATV|FA TV = -25.1 °C"),
             u("Lbl_FATR|FA TR = 0.0 °C"), u("Lbl_RT|TI = -0.5 °C"), u("Lbl_RTS|TI soll = 20.5 °C"),
             u("Lbl_VLS|TV soll = 65.0 °C"), u("Lbl_TWOS|TWO soll = 55.0 °C")});
        row("TZR at -250 is a number", {Page(28, {{27, W(-250)}})}, {u("Lbl_TZR|TZR = -25.0 °C")});
        // The limit is strict: -250 still counts as a reading, and the first value below it turns
        // into dashes.
        row("TZR below -250 the placeholder", {Page(28, {{27, W(-251)}})}, {u("Lbl_TZR|TZR = --.- °C")});
        // Two values of this byte are special, 0xFF for none and 0 for a missing bus. Everything
        // from 1 to 254 is shown as a number.
        row("boiler none", {Page(28, {{24, B(0xFF)}})}, {"Lbl_SKes|Kessel = ---"});
        row("boiler without bus", {Page(28, {{24, B(0)}})}, {"Lbl_SKes|Kessel = Kein OT-Bus"});
        row("boiler number", {Page(28, {{24, B(3)}})}, {"Lbl_SKes|Kessel = 3"});
        row("boiler 254", {Page(28, {{24, B(254)}})}, {"Lbl_SKes|Kessel = 254"});
        // 32 and 3 are the last indexes with a name, so the tables hold 33 modes and 4 levels. A
        // change in a table's length has to move these rows and the next ones together.
        row("mode and level at their bounds", {Page(28, {{25, B(32)}, {26, B(3)}})},
            {"Lbl_HK1_BA|BA = Deaktiviert", "Lbl_HK1_Nv|Niveau = Absenken"});
        row("mode and level first", {Page(28, {{25, B(0)}, {26, B(0)}})},
            {"Lbl_HK1_BA|BA = Auto1", "Lbl_HK1_Nv|Niveau = Aus"});
        row("mode and level one above", {Page(28, {{25, B(33)}, {26, B(4)}})},
            {"Lbl_HK1_BA|BA = unbekannt", "Lbl_HK1_Nv|Niveau = unbekannt"});
        // The index must be taken as unsigned: as a signed byte 255 would be -1 and pass a check
        // against the upper bound alone.
        row("mode and level far above", {Page(28, {{25, B(255)}, {26, B(255)}})},
            {"Lbl_HK1_BA|BA = unbekannt", "Lbl_HK1_Nv|Niveau = unbekannt"});
        row("bits one by one", {Page(28, {{29, B(0x01)}})}, {"CB_Brenner|1", "CB_DHW|0", "CB_PZI|0"});
        row("bits 1 and 2", {Page(28, {{29, B(0x06)}})}, {"CB_Brenner|0", "CB_DHW|1", "CB_PZI|1"});
        // The first telegram switches all three boxes on, so the second proves two things: 0xF8
        // holds none of their bits, and a cleared bit really unchecks a box.
        row("other bits", {Page(28, {{29, B(0x07)}}), Page(28, {{29, B(0xF8)}})},
            {"CB_Brenner|0", "CB_DHW|0", "CB_PZI|0"});
        // A field past the payload keeps its control's text, even where
        // the receive buffer holds more bytes.
        row("n 28 whole", {Page(28, {{27, W(100)}, {29, B(1)}})}, {u("Lbl_TZR|TZR = 10.0 °C"), "CB_Brenner|1"});
        // n = 27 ends at offset 28, the second byte of TZR: that value is complete, and the bits
        // at 29 are not carried.
        row("n 27 ends before the bits", {Page(27, {{27, W(100)}})},
            {u("Lbl_TZR|TZR = 10.0 °C"), "CB_Brenner|0"});
        // Offset 27 is the last one here, half of TZR. A two-byte value is shown only when both
        // bytes are there, so the label keeps its designed text.
        row("n 26 ends inside TZR", {Page(26, {{26, B(2)}})}, {"Lbl_TZR|TZR", "Lbl_HK1_Nv|Niveau = Komfort"});
        row("n 21 ends inside TWO soll", {Page(21, {{20, W(400)}, {22, W(500)}})},
            {u("Lbl_VLS|TV soll = 40.0 °C"), "Lbl_TWOS|TWO soll", "Lbl_SKes|Kessel"});
        row("n 5 ends inside the date", {Page(5, {{4, H("25 12")}})}, {"Lbl_Date|Datum/Zeit"});
        // The second telegram ends at offset 8, the first byte of TA, so the 1.0 from the first
        // one stays.
        row("a later telegram keeps what an earlier set", {Page(28, {{8, W(10)}}), Page(7, {{4, H("01 02 03 04")}})},
            {u("Lbl_TA|TA = 1.0 °C"), "Lbl_Date|01.02. 04:03"});
    }
    void telegrams() {
        QFETCH(QList<QByteArray>, telegrams);
        QFETCH(QStringList, expected);
        // The temporary gives each row a window of its own; rows that expect a designed text
        // depend on that.
        Window().showFedChecked(telegrams, expected);
    }

    // Another page, another device: nothing changes.
    void foreignTelegrams_data() {
        QTest::addColumn<QByteArray>("telegram");
        QTest::newRow("page 2") << Page(28, {{8, W(100)}, {29, B(7)}}, 2);
        QTest::newRow("page 0") << Page(28, {{8, W(100)}}, 0);
        // Only the device number differs from a telegram the form would take, so the page alone
        // must not be enough.
        QTest::newRow("the Comfort's page 1") << Page(28, {{8, W(100)}}, 1, 12);
        QTest::newRow("the Solar") << Page(28, {{8, W(100)}}, 1, 11);
        QTest::newRow("no payload") << testbytes::Telegram(0xFC, QByteArray());
        // The device number matches but no page byte follows, so the length has to be checked
        // before the page is read.
        QTest::newRow("device only") << testbytes::Telegram(0xFC, QByteArray(1, char(13)));
    }
    void foreignTelegrams() {
        QFETCH(QByteArray, telegram);
        Window w;
        const QStringList before = w.labels();
        // Makes sure the snapshot holds real entries; two empty lists would compare equal below.
        QVERIFY(before.contains("Lbl_SKes|Kessel"));
        w.feed(telegram);
        QCOMPARE(w.labels(), before);
    }

    // The Compact's firmware decides the three boxes and the circulation
    // temperature, by the versions as they are at the call.
    void adaptLayout_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none known") << 0 << false << false;
        QTest::newRow("19899") << 19899 << false << false;
        QTest::newRow("19900") << 19900 << false << true;
        QTest::newRow("20113") << 20113 << false << true;
        // The second generation shows the controls whatever its version number, even at 11800.
        QTest::newRow("second generation below 19900") << 11800 << true << true;
        QTest::newRow("second generation 19899") << 19899 << true << true;
    }
    void adaptLayout() {
        QFETCH(int, version);
        QFETCH(bool, second);
        QFETCH(bool, shown);
        Window w;
        SharedState state;
        w.form->SetShared(state);
        // The other way first: the call sets both ways.
        state.Versions.CompactVersion = shown ? 0 : 19900;
        w.form->AdaptLayout();
        state.Versions.CompactVersion = uint16_t(version);
        state.Versions.CompactII = second;
        w.form->AdaptLayout();
        const QString hidden = QString::number(!shown);
        // The "!" entries expect "1" for hidden and "0" for shown. Lbl_TA and Lbl_SKes stay
        // visible with every version.
        w.check({"!CB_Brenner|" + hidden, "!CB_DHW|" + hidden, "!CB_PZI|" + hidden, "!Lbl_TZR|" + hidden,
                 "!Lbl_TA|0", "!Lbl_SKes|0"});
        // Hidden controls take their values all the same.
        w.form->show();
        w.feed(Page(28, {{27, W(123)}, {29, B(1)}}));
        w.check({QString::fromUtf8("Lbl_TZR|TZR = 12.3 °C"), "CB_Brenner|1"});
        w.form->close();
    }

    // The window as designed: caption, value labels' blanks, fixed size.
    void designed() {
        Window w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Kelvo Compact Werte"));
        QCOMPARE(w.form->BitBtn1->text(), QString::fromUtf8("&Schließen"));
        QCOMPARE(w.form->Timer->interval(), 60000);
        QVERIFY(!w.form->Timer->isActive());
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        QCOMPARE(MoniCompactForm, w.form.get());
    }

    // After a language switch the next telegram shows the mode and level in
    // the new language, with the point.
    void tablesFollowTheLanguage() {
        Window w;
        w.form->show();
        {
            // English holds for this block only; when the object goes, the German texts are back,
            // which the telegram after the block relies on.
            const EnglishTexts english;
            QCOMPARE(w.text("Lbl_SKes"), QStringLiteral("Boiler"));
            QCOMPARE(w.form->windowTitle(), QStringLiteral("Kelvo Compact values"));
            // Mode 5 lies inside its table and level 33 outside, so a translated name and the
            // translated "unknown" are both covered.
            w.feed(Page(28, {{8, W(215)}, {25, B(5)}, {26, B(33)}, {24, B(0)}}));
            QCOMPARE(w.text("Lbl_HK1_BA"), QStringLiteral("OM = Set-back"));
            QCOMPARE(w.text("Lbl_TA"), QString::fromUtf8("TA = 21.5 °C"));
            QCOMPARE(w.text("Lbl_HK1_Nv"), QStringLiteral("Level = unknown"));
            QCOMPARE(w.text("Lbl_SKes"), QStringLiteral("Boiler = no OT bus"));
        }
        // The same index 5 now gives the German name in the same open window, so no text may be
        // kept from the previous telegram.
        w.feed(Page(28, {{25, B(5)}}));
        QCOMPARE(w.text("Lbl_HK1_BA"), QStringLiteral("BA = Absenken"));
        w.form->close();
    }
};

QTEST_MAIN(TestMoniCompactForm)
#include "test_monicompactform.moc"
