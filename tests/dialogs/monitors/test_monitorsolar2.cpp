// The Solar II monitor: its telegram into the labels as one table (low byte
// first, the binary date, the separators, the placeholder rule, each status
// and one beyond, short telegrams), the caption at each opening and the
// status texts after a language switch (its frame: test_monitorframe).
#include "dialogs/monitors/monitorsolar2.h"
#include "dialogs/monitors/solartexts.h"
#include "platform/numbers.h"
#include "support/livepages.h"
#include "support/livewindow.h"
#include "support/testenv.h"

#include <QTimer>
#include <QtTest>
#include <initializer_list>

namespace {

using Window = LiveWindow<TMonitorSolar2>;

// A live-value telegram of the Solar II (n = 39 when whole).
QByteArray Values(int n, std::initializer_list<testbytes::LiveField> fields = {}, int device = 36) {
    // Each field pairs an offset with the bytes to place there. Device 36 is the one whose values
    // are expected in the labels; the rows for 11 and 12 pass their own.
    return testbytes::Telegram(0xFC, testbytes::LivePayload(0x5A, n, fields, device));
}

QByteArray B(int v) { return QByteArray(1, char(v)); }
// Low byte first.
QByteArray L(int v) { return B(v & 0xFF) + B((v >> 8) & 0xFF); }
// The low word goes first, each word low byte first: 123456 is 0x0001E240 and becomes 40 E2 01 00.
// The 64-bit parameter takes both ends of the signed 32-bit range, and the masks turn -2 into FE
// FF FF FF.
QByteArray L32(int64_t v) { return L(int(v & 0xFFFF)) + L(int((v >> 16) & 0xFFFF)); }
QByteArray H(const char *hex) { return testbytes::Hex(hex); }
QString u(const char *s) { return QString::fromUtf8(s); }

} // namespace

class TestMonitorSolar2 : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The comma is set on purpose: the labels are expected with a point, as in 65.5, so they must
    // not follow this setting.
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }

    void telegrams_data() {
        QTest::addColumn<QList<QByteArray>>("telegrams");
        QTest::addColumn<QStringList>("expected");
        // The telegrams of a row go one after another into the same window. An expected entry is
        // the label's name, a bar and its whole text.
        auto row = [](const char *name, QList<QByteArray> t, QStringList e) { QTest::newRow(name) << t << e; };
        row("temperatures low byte first, with a point",
            {Values(39, {{4, L(655)}, {6, L(-5)}, {8, L(0)}, {10, L(1234)}, {12, L(-250)}, {14, L(300)}})},
            {u("Lbl_TSA|TSA = 65.5 °C"), u("Lbl_TW|TW = -0.5 °C"), u("Lbl_TSV|TSV = 0.0 °C"),
             u("Lbl_TAM|TAM = 123.4 °C"), u("Lbl_TW2|TW2 = -25.0 °C"), u("Lbl_TSE|TSE = 30.0 °C")});
        // The limit lies between this row and the one before: -250 still shows as -25.0, while
        // -251 and everything tried below it give the placeholder.
        row("-251 the placeholder",
            {Values(39, {{4, L(-251)}, {6, L(-251)}, {8, L(-32768)}, {10, L(-251)}, {12, L(-251)}, {14, L(-300)}})},
            {u("Lbl_TSA|TSA = --.- °C"), u("Lbl_TW|TW = --.- °C"), u("Lbl_TSV|TSV = --.- °C"),
             u("Lbl_TAM|TAM = --.- °C"), u("Lbl_TW2|TW2 = --.- °C"), u("Lbl_TSE|TSE = --.- °C")});
        row("flow, PSO and Ctr in tenths", {Values(39, {{16, L(125)}, {18, L(1000)}, {24, L(-7)}})},
            {"Lbl_Flow|FLOW = 12.5 l/min", "Lbl_PSO|PSO = 100.0 %", "Lbl_Ctr|Ctr = -0.7"});
        row("ULV any bit", {Values(39, {{20, B(5)}})}, {"Lbl_ULV|ULV = 1"});
        // The first telegram brings the label to 1, so the 0 must come from the second one.
        row("ULV off", {Values(39, {{20, B(1)}}), Values(39)}, {"Lbl_ULV|ULV = 0"});
        // A value above 127 shows that the byte is read unsigned; as a signed byte it would be
        // -56.
        row("fault code", {Values(39, {{22, B(200)}})}, {u("Lbl_Stoer|Störcode = 200")});
        // Hour, minute, day, month, year − 2000, shown day first.
        row("date, four-digit year", {Values(39, {{26, H("09 05 01 04 12")}})}, {"Lbl_Date|01.04.2018 09:05"});
        // The bytes are plain binary, not decimal digits: 0x17 is 23, 0x3b is 59 and 0x63 is 99,
        // which gives 2099.
        row("date bytes as numbers", {Values(39, {{26, H("17 3b 1f 0c 63")}})}, {"Lbl_Date|31.12.2099 23:59"});
        row("gravity counter", {Values(39, {{32, B(255)}})}, {u("Lbl_Schwer|Zähler Schwerkraftzirk. = 255")});
        row("energies signed 32 bits", {Values(39, {{33, L32(123456)}, {37, L32(-2)}})},
            {"Lbl_Tag|Tagesenergie = 123456 kWh", "Lbl_Gesamt|Gesamtenergie = -2 kWh"});
        row("energies at their ends", {Values(39, {{33, L32(2147483647)}, {37, L32(-2147483648LL)}})},
            {"Lbl_Tag|Tagesenergie = 2147483647 kWh", "Lbl_Gesamt|Gesamtenergie = -2147483648 kWh"});
        // A short telegram fills what it carries; the rest keep their captions.
        row("n 38 ends inside the total", {Values(38, {{33, L32(5)}, {37, L32(6)}})},
            {"Lbl_Tag|Tagesenergie = 5 kWh", "Lbl_Gesamt|Gesamtenergie"});
        // The last offset carried is n + 1, here 29. Ctr at 24 and 25 is whole, but the date at 26
        // to 30 lacks its year byte, so none of it is shown.
        row("n 28 ends inside the date", {Values(28, {{24, L(12)}, {26, H("09 05 01 04 12")}})},
            {"Lbl_Ctr|Ctr = 1.2", "Lbl_Date|Datum/Zeit", u("Lbl_Schwer|Zähler Schwerkraftzirk.")});
        row("n 3 ends inside TSA", {Values(3, {{4, L(10)}})}, {"Lbl_TSA|TSA"});
        row("another device", {Values(39, {{4, L(10)}}, 11), Values(39, {{4, L(10)}}, 12)}, {"Lbl_TSA|TSA"});
        // The index is the status byte. The last two entries stand for values beyond the known
        // ones, 0 to 9.
        const char *status[] = {"Warten auf Sonne",
                                "Frostschutz",
                                "Anschieben",
                                "Einschaltverzögerung",
                                "Solaranlage erwärmt Speicher",
                                "Speicher voll",
                                "Kollektor überhitzt",
                                "Manuell",
                                "Messung",
                                "Notbetrieb",
                                "unbekannt",
                                "unbekannt"};
        // Entry 11 is sent as 255, so the first value past the table and the largest a byte can
        // hold are both tried.
        for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            QTest::addRow("status %d", s) << QList<QByteArray>{Values(39, {{21, B(s == 11 ? 255 : s)}})}
                                          << QStringList{u("Lbl_Solar|Status Solar = ") + u(status[s])};
    }
    void telegrams() {
        QFETCH(QList<QByteArray>, telegrams);
        QFETCH(QStringList, expected);
        Window w;
        for (const QByteArray &t : telegrams)
            w.feed(t);
        // The labels are looked at only after the last telegram, so a row with two telegrams
        // checks the final state.
        w.check(expected);
    }

    // The caption at each opening, in the language of that moment; the
    // status in English after a switch.
    void captionAndEnglish() {
        // One window serves both halves, so the second caption can't come from a newly built form.
        Window w;
        QString caption, status, flow, englishStatus;
        {
            const EnglishTexts english;
            englishStatus = english.catalogue("Solaranlage erwärmt Speicher", "_SSolaranlageErwarmtSpeicher");
            w.feed(Values(39, {{21, B(4)}, {16, L(10)}}));
            status = w.text("Lbl_Solar");
            flow = w.text("Lbl_Flow");
            // ShowModal blocks until the form closes, so the timer that reads the caption and
            // closes it must be set beforehand.
            QTimer::singleShot(0, w.form.get(), [&] {
                caption = w.form->windowTitle();
                w.form->close();
            });
            w.form->ShowModal();
        }
        QCOMPARE(caption, QStringLiteral("KelvoSolar II values"));
        // Without this check an untranslated catalogue entry would let the next comparison pass
        // with German on both sides.
        QVERIFY(!englishStatus.contains(u("erwärmt")));
        QCOMPARE(status, QStringLiteral("Solar status = ") + englishStatus);
        QCOMPARE(flow, QStringLiteral("FLOW = 1.0 l/min"));
        QCOMPARE(SolarTables().Solar2StatusText[4], u("Solaranlage erwärmt Speicher"));
        QTimer::singleShot(0, w.form.get(), [&] {
            caption = w.form->windowTitle();
            w.form->close();
        });
        w.form->ShowModal();
        QCOMPARE(caption, QStringLiteral("KelvoSolar II Werte"));
        // The form was opened twice, and command 21 is expected once for each opening.
        QCOMPARE(w.commands.sent.count(21), 2);
    }
};

QTEST_MAIN(TestMonitorSolar2)
#include "test_monitorsolar2.moc"
