// The Solar monitor: its telegram into the labels as one table (for a large
// plant and not), the caption at each opening, the layout as designed and
// the state texts after a language switch (its frame: test_monitorframe).
#include "dialogs/monitors/monitorsolar.h"
#include "dialogs/monitors/solartexts.h"
#include "mainwindow/sharedstate.h"
#include "platform/numbers.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QTimer>
#include <QtTest>
#include <initializer_list>

namespace {

using testbytes::W;
using Window = LiveWindow<TMonitorSolar>;

// A live-value telegram of the Solar (n = 22 when whole); T3 is not examined.
QByteArray Values(int n, std::initializer_list<testbytes::LiveField> fields = {}, int device = 11) {
    // The last offset carried is n + 1, so n = 22 ends at 23, the counter's second byte. Offsets
    // not named in the fields are zero, which is why the large-plant row can expect TSE = 0.0
    // without setting it.
    return testbytes::Telegram(0xFC, testbytes::LivePayload(0x5A, n, fields, device));
}

QByteArray B(int v) { return QByteArray(1, char(v)); }
QByteArray H(const char *hex) { return testbytes::Hex(hex); }

} // namespace

// Apart from the telegram itself, the form depends on SolarLargePlant in the shared state. It is
// read at each telegram for the labels and at each opening for the caption, and the tests change
// it between those moments to tell the two apart.
class TestMonitorSolar : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The comma is set so that the expected points cannot come from the platform's separator.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    void telegrams_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QList<QByteArray>>("telegrams");
        QTest::addColumn<QStringList>("expected");
        // Rows are for the ordinary plant unless the last argument says otherwise.
        auto row = [](const char *name, QList<QByteArray> t, QStringList e, bool large = false) {
            QTest::newRow(name) << large << t << e;
        };
        const auto u = [](const char *s) { return QString::fromUtf8(s); };
        // Signed tenths: 655 is 65.5 and 1234 is 123.4. The fourth label is expected without a
        // blank before its equals sign.
        row("temperatures with a point", {Values(22, {{4, W(655)}, {6, W(-5)}, {8, W(0)}, {10, W(1234)}})},
            {u("Lbl_TSA|TSA = 65.5 °C"), u("Lbl_TSE|TSE = -0.5 °C"), u("Lbl_TWU|TWU = 0.0 °C"),
             u("Lbl_TW2|TWU2= 123.4 °C")});
        // -250 is the lowest value still written as a number, for all four temperatures alike.
        row("-250 is a number", {Values(22, {{4, W(-250)}, {6, W(-250)}, {8, W(-250)}, {10, W(-250)}})},
            {u("Lbl_TSA|TSA = -25.0 °C"), u("Lbl_TSE|TSE = -25.0 °C"), u("Lbl_TWU|TWU = -25.0 °C"),
             u("Lbl_TW2|TWU2= -25.0 °C")});
        // TSA's placeholder has the dot after two dashes, the others' after one.
        row("-251 the placeholders", {Values(22, {{4, W(-251)}, {6, W(-251)}, {8, W(-32768)}, {10, W(-251)}})},
            {u("Lbl_TSA|TSA = --.- °C"), u("Lbl_TSE|TSE = -.-- °C"), u("Lbl_TWU|TWU = -.-- °C"),
             u("Lbl_TW2|TWU2= -.-- °C")});
        // Two fixed blanks are followed by the number padded to two places: 5 takes three blanks
        // in all, 42 two, and 100 still two because it outgrows the padding.
        row("PSO one digit", {Values(22, {{12, B(5)}})}, {"Lbl_PSO|PSO =   5 %"});
        row("PSO two digits", {Values(22, {{12, B(42)}})}, {"Lbl_PSO|PSO =  42 %"});
        row("PSO three digits", {Values(22, {{12, B(100)}})}, {"Lbl_PSO|PSO =  100 %"});
        // The byte is not limited to 100, and the later 0 must replace the 255 as a value of its
        // own.
        row("PSO 0 and 255", {Values(22, {{12, B(255)}}), Values(22, {{12, B(0)}})}, {"Lbl_PSO|PSO =   0 %"});
        // Any set bit counts as on: 0x40 has bit 0 clear and still shows 1, so testing the lowest
        // bit alone would fail here.
        row("ULV any bit", {Values(22, {{13, B(0x40)}})}, {"Lbl_ULV|ULV = 1"});
        row("ULV 255", {Values(22, {{13, B(0xFF)}})}, {"Lbl_ULV|ULV = 1"});
        // The second telegram carries a zero byte, which must take back the 1 that the first one
        // set.
        row("ULV off", {Values(22, {{13, B(1)}}), Values(22)}, {"Lbl_ULV|ULV = 0"});
        // 8 and 6 are the last indexes with a name, so the tables hold nine solar and seven frost
        // states. The next rows check the first names and the first indexes outside.
        row("states at their bounds", {Values(22, {{14, B(8)}, {16, B(6)}})},
            {"Lbl_Solar|Status Solar = Abgeschaltet", u("Lbl_Frost|Frostschutz = Störung")});
        row("states first", {Values(22, {{14, B(0)}, {16, B(0)}})},
            {u("Lbl_Solar|Status Solar = Überhitzung Sp."), "Lbl_Frost|Frostschutz = Aus"});
        row("states beyond the tables", {Values(22, {{14, B(9)}, {16, B(7)}})},
            {"Lbl_Solar|Status Solar = unbekannt", "Lbl_Frost|Frostschutz = unbekannt"});
        // Read as a signed byte, 255 would be -1 and get past a check of the upper bound alone.
        row("states far beyond", {Values(22, {{14, B(255)}, {16, B(255)}})},
            {"Lbl_Solar|Status Solar = unbekannt", "Lbl_Frost|Frostschutz = unbekannt"});
        row("fault code", {Values(22, {{15, B(200)}})}, {u("Lbl_Stoer|Störcode = 200")});
        row("Ctr in tenths", {Values(22, {{17, B(37)}})}, {"Lbl_Ctr|Ctr = 3.7"});
        // The byte is unsigned: its top is 25.5 and not a negative number.
        row("Ctr 0 and 255", {Values(22, {{17, B(0)}}), Values(22, {{17, B(255)}})}, {"Lbl_Ctr|Ctr = 25.5"});
        // Hour, minute, day, month: shown day first.
        row("date", {Values(22, {{18, H("09 30 01 04")}})}, {"Lbl_Date|01.04. 09:30"});
        // The four bytes are printed as hex digits, only reordered: 23 5f 31 0c becomes day 31,
        // month 0c, 23:5f. Nothing is checked for being a real date.
        row("date BCD as hex digits", {Values(22, {{18, H("23 5f 31 0c")}})}, {"Lbl_Date|31.0c. 23:5f"});
        // Unlike a plain count, this field is signed: all bits set show as -1, and the next two
        // rows take it to both ends of 16 bits.
        row("counter signed", {Values(22, {{22, W(-1)}})}, {u("Lbl_Schwer|Zähler Schwerkraftzirk. = -1")});
        row("counter highest", {Values(22, {{22, W(32767)}})},
            {u("Lbl_Schwer|Zähler Schwerkraftzirk. = 32767")});
        row("counter lowest", {Values(22, {{22, W(-32768)}})},
            {u("Lbl_Schwer|Zähler Schwerkraftzirk. = -32768")});
        // For a large plant three labels change their names, to T2, OUT1 and OUT2, while the
        // number formats and the other labels stay. TSA keeps its own placeholder too.
        row("large plant", {Values(22, {{10, W(300)}, {12, B(7)}, {13, B(1)}, {4, W(-251)}})},
            {u("Lbl_TW2|T2 = 30.0 °C"), "Lbl_PSO|OUT1 =   7 %", "Lbl_ULV|OUT2 = 1", u("Lbl_TSA|TSA = --.- °C"),
             u("Lbl_TSE|TSE = 0.0 °C"), "Lbl_Solar|Status Solar = " + QString::fromUtf8("Überhitzung Sp.")},
            true);
        // A short telegram fills only what it carries; a telegram after it
        // keeps what it did not carry.
        row("n 21 ends inside the counter", {Values(22, {{22, W(9)}}), Values(21, {{18, H("09 30 01 04")}, {22, W(5)}})},
            {"Lbl_Date|01.04. 09:30", u("Lbl_Schwer|Zähler Schwerkraftzirk. = 9")});
        // The last offset is 20, the day: without the month no part of the date is shown, although
        // hour and minute are there.
        row("n 19 ends inside the date", {Values(19, {{17, B(12)}, {18, H("09 30 01 04")}})},
            {"Lbl_Ctr|Ctr = 1.2", "Lbl_Date|Datum/Zeit", u("Lbl_Schwer|Zähler Schwerkraftzirk.")});
        // TW2 ends exactly at offset 11, the last one carried, and is shown. Everything from PSO
        // on keeps its designed text.
        row("n 10 ends before PSO", {Values(10, {{10, W(10)}, {12, B(50)}})},
            {u("Lbl_TW2|TWU2= 1.0 °C"), "Lbl_PSO|PSO", "Lbl_ULV|ULV", "Lbl_Solar|Status Solar"});
        row("n 3 ends inside TSA", {Values(3, {{4, W(10)}})}, {"Lbl_TSA|TSA"});
        // Both telegrams are whole and differ from an accepted one only in the device number.
        row("another device", {Values(22, {{4, W(10)}}, 12), Values(22, {{4, W(10)}}, 36)}, {"Lbl_TSA|TSA"});
    }
    void telegrams() {
        QFETCH(bool, large);
        QFETCH(QList<QByteArray>, telegrams);
        QFETCH(QStringList, expected);
        Window w;
        SharedState state;
        state.SolarLargePlant = large;
        // The state is handed over before feeding, because the form looks up the variant while it
        // handles a telegram.
        w.form->SetShared(state);
        for (const QByteArray &t : telegrams)
            w.feed(t);
        // Only the texts after the last telegram are compared; the earlier ones prepare values
        // that must be kept or replaced.
        w.check(expected);
    }

    // The labels follow the variant at each telegram.
    void variantAtEachTelegram() {
        Window w;
        SharedState state;
        w.form->SetShared(state);
        // The same telegram is used throughout, so a difference in the label can only come from
        // the variant.
        const QByteArray t = Values(22, {{12, B(9)}});
        w.feed(t);
        QCOMPARE(w.text("Lbl_PSO"), QStringLiteral("PSO =   9 %"));
        state.SolarLargePlant = true;
        // Changing the state alone repaints nothing; the old name stays until the next telegram.
        QCOMPARE(w.text("Lbl_PSO"), QStringLiteral("PSO =   9 %"));
        w.feed(t);
        QCOMPARE(w.text("Lbl_PSO"), QStringLiteral("OUT1 =   9 %"));
        state.SolarLargePlant = false;
        w.feed(t);
        QCOMPARE(w.text("Lbl_PSO"), QStringLiteral("PSO =   9 %"));
    }

    // The caption follows the variant at each opening; the frame's start
    // command goes out at each.
    void captionAtEachOpening() {
        Window w;
        SharedState state;
        w.form->SetShared(state);
        // Before the first opening the window has the ordinary plant's caption.
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Solarregler Werte"));
        QStringList captions;
        // Large, ordinary and large again: the caption has to change in both directions, not just
        // once from its designed text.
        for (bool large : {true, false, true}) {
            state.SolarLargePlant = large;
            // Queued before ShowModal, which returns only once the window is closed. The lambda
            // therefore runs inside the modal loop, reads the caption of the open window and then
            // ends the loop; without its close() the test would hang.
            QTimer::singleShot(0, w.form.get(), [&] {
                captions << w.form->windowTitle();
                // The variant changing while it is open leaves the caption.
                state.SolarLargePlant = !large;
                w.form->close();
            });
            w.form->ShowModal();
        }
        QCOMPARE(captions, (QStringList{QString::fromUtf8("Solarregler Großanlage Werte"),
                                        QStringLiteral("Solarregler Werte"),
                                        QString::fromUtf8("Solarregler Großanlage Werte")}));
        // 21 is the stop command: one for each of the three openings.
        QCOMPARE(w.commands.sent.count(21), 3);
    }

    // The layout as designed: size, places, captions, the button and the timer.
    void designed_data() {
        // Each row is one control. The checks on the window as a whole in designed() are simply
        // repeated for every row.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("caption");
        const auto row = [](const char *c, int x, int y, const char *text) {
            QTest::newRow(c) << QString::fromLatin1(c) << QPoint(x, y) << QString::fromUtf8(text);
        };
        row("Lbl_Date", 16, 16, "Datum/Zeit");
        row("Lbl_TSA", 16, 40, "TSA");
        row("Lbl_TSE", 160, 40, "TSE");
        row("Lbl_TWU", 16, 56, "TWU");
        row("Lbl_TW2", 160, 56, "TW2");
        row("Lbl_PSO", 16, 80, "PSO");
        row("Lbl_ULV", 160, 80, "ULV");
        row("Lbl_Solar", 16, 104, "Status Solar");
        row("Lbl_Stoer", 16, 120, "Störcode");
        row("Lbl_Frost", 16, 144, "Frostschutz");
        row("Lbl_Ctr", 16, 160, "Ctr");
        row("Lbl_Schwer", 16, 184, "Zähler Schwerkraftzirk.");
        row("BitBtn1", 88, 216, "&Schließen");
    }
    void designed() {
        QFETCH(QString, control);
        QFETCH(QPoint, place);
        QFETCH(QString, caption);
        Window w;
        QCOMPARE(w.form->size(), QSize(274, 261));
        QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
        QWidget *c = w.form->findChild<QWidget *>(control);
        // Ends the row if no control has this name, before the pointer is used.
        QVERIFY(c);
        QCOMPARE(c->pos(), place);
        QCOMPARE(w.text(control), caption);
        QCOMPARE(w.form->BitBtn1->width(), 97);
        QCOMPARE(w.form->Timer->interval(), 60000);
        // Building the window must not start the minute timer; that belongs to the opening.
        QVERIFY(!w.form->Timer->isActive());
        QCOMPARE(MonitorSolar, w.form.get());
    }

    // After a language switch the tables hold the new language, the next
    // telegram shows it with the point, and the next opening its caption.
    void english() {
        Window w;
        QStringList seen;
        QString caption;
        {
            // The English texts last as long as this object, so both the telegram and the opening
            // have to happen inside the block.
            const EnglishTexts english;
            w.feed(Values(22, {{14, B(3)}, {16, B(1)}, {17, B(37)}, {15, B(4)}, {22, W(-2)}}));
            seen = QStringList{w.text("Lbl_Solar"), w.text("Lbl_Frost"), w.text("Lbl_Ctr"), w.text("Lbl_Stoer"),
                               w.text("Lbl_Schwer")};
            // The two state names are taken from the catalogue and the rest is spelled out. Index
            // 3 of the solar states is "Einspeisen", index 1 of the frost states "Spülen".
            QCOMPARE(seen, (QStringList{QStringLiteral("Solar status = ") +
                                            english.catalogue("Einspeisen", "_SEinspeisen"),
                                        QStringLiteral("Frost protection = ") +
                                            english.catalogue("Spülen", "_SSpulen"),
                                        QStringLiteral("Ctr = 3.7"), QStringLiteral("Fault code = 4"),
                                        QStringLiteral("Gravity circ. counter = -2")}));
            QTimer::singleShot(0, w.form.get(), [&] {
                caption = w.form->windowTitle();
                w.form->close();
            });
            w.form->ShowModal();
        }
        // A lookup that gave back the German word on both sides would satisfy the comparison
        // above; this line rules that out.
        QVERIFY(!seen[0].contains(QStringLiteral("Einspeisen")));
        QCOMPARE(caption, QStringLiteral("Solar controller values"));
        // With the block left, the tables must be German again: index 1 is the entry the telegram
        // showed in English.
        QCOMPARE(SolarTables().SolarFrostTexts[1], QString::fromUtf8("Spülen"));
    }
};

QTEST_MAIN(TestMonitorSolar)
#include "test_monitorsolar.moc"
