// The Solar and frost pages against a fake transfer dialog: what "Alles
// Setzen" sends after a read of each answer length (fields unchanged,
// refused, typed), the tail of an old firmware, the clock and contrast
// entries, the frost answer, the [KelvoSolar] file as bytes and through a
// save and a load, a file loaded into a run that never read the
// controller, and an error report that must leave the settings' variant.
#include "dialogs/solar/solarform.h"
#include "fakesolartransfer.h"
#include "mainwindow/config/configfile.h"
#include "platform/numbers.h"
#include "platform/pcclock.h"
#include "support/filewrite.h"
#include "support/plausiblesolar.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the fake controller its block. The whole image is copied even for a short n; how much of
// it a read delivers is decided by the fake's settingsN.
void holdController(FakeSolarTransfer &fake, int n, bool fine) {
    SolarSettings s;
    PlausibleSolarBlock(s, n, fine);
    std::memcpy(fake.memory.data(), s.data(), kSolarImageSize);
}

// What a read of n leaves and set-all then sends untouched: the answer's
// bytes, the rest zeroed; below level 220 the tail of the plant's own
// layout where the answer carried none, no history; 37 and 45 cleared.
QByteArray expectedAfterRead(const QByteArray &memory, int n) {
    const int held = n - 2;
    // An answer of length n carries n - 2 bytes of the block: n = 70 brings bytes 0 to 67, and 68
    // to 76 are zeros.
    QByteArray b = memory.left(held) + QByteArray(std::max(0, 77 - held), '\0');
    b.truncate(77);
    // Level 220 shows in two exact lengths, 76 for a small plant and 79 for a large one. Any other
    // length from 74 on is a large plant of the old level, so 75 is large and 76 is small again.
    const bool level220 = n == 76 || n == 79, large = n == 79 || (n >= 74 && n != 76);
    if (!level220) {
        const char largeTail[8] = {0, 10, 5, 0, 0, 0, 0, 0};
        for (int i = 69; i < 77; ++i) {
            // Where the history lies depends on the plant: bytes 73 to 76 in a large one, 70 to 73
            // in a small one.
            const bool history = large ? i >= 73 : (i >= 70 && i < 74);
            // A byte takes its default for either of two reasons, not carried or part of the
            // history. With n = 78 the answer reaches byte 75, yet 73 to 75 are cleared because
            // they are history.
            if (i >= held || history)
                b[i] = large ? largeTail[i - 69] : char(0);
        }
    }
    // These two are cleared at both levels, so this stands outside the branch above.
    b[37] = 0;
    b[45] = 0;
    return b;
}

} // namespace

// Each test builds its own Page, so no controller, state or form outlives it. What the tests do
// share is the message list, the decimal separator and the directory; init resets the first two
// before every row.
class TestSolarPage : public QObject {
    Q_OBJECT
    TestEnv env;
    // The files of the tests go here and are removed together with the test object. A name used
    // again by a later row is overwritten.
    QTemporaryDir dir;

    // One run of the program: the shared state, the two tabs, the plant-data form and the page,
    // wired to a fake controller. The order of the members matters: page takes the tabs, state and
    // fake in its constructor, so they must be built before it, and they are destroyed after it.
    struct Page {
        QWidget tab, frostTab;
        SharedState state;
        TSolarForm form;
        FakeSolarTransfer fake{state};
        SolarPage page{&tab, &frostTab, state, &fake};
        explicit Page(int n = 79, bool fine = false) {
            form.SetShared(state);
            page.setPlantDialog(&form);
            page.RefreshLanguageTexts();
            // The fake hands frost answers and error entries to this page; while the pointer is
            // null it drops them and still reports success.
            fake.page = &page;
            // The length of the answer and the block behind it have to come from the same n, since
            // the layout of the block's tail depends on it.
            fake.settingsN = n;
            holdController(fake, n, fine);
        }
        // Looks a control up by its object name below the Solar tab. A name that is not there
        // gives null, and the callers use the result unchecked. The edits of the frost tab are not
        // found here.
        QLineEdit *edit(const char *name) { return tab.findChild<QLineEdit *>(QLatin1String(name)); }
        // The block most recently sent, or an empty array when nothing was, so that a comparison
        // fails instead of reading past an empty list.
        QByteArray lastWritten() const { return fake.written.isEmpty() ? QByteArray() : fake.written.last(); }
    };

    QString path(const QString &name) const { return dir.filePath(name); }
    QString writeFile(const QString &name, const QByteArray &bytes) const { return WriteTestFile(dir, name, bytes); }

private slots:
    // Qt Test calls this before every test and every data row. Without the clearing, a message
    // from one row would show up in the next row's comparison; the comma is what entries such as
    // 150,5 are written with.
    void init() {
        env.messages.clear();
        platform::SetDecimalSeparator(QLatin1Char(','));
    }

    // The variant of each length at its limits, for settings and entries.
    void variants_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("entry");
        // Folds a variant into one string, so that level, unit and plant are compared at once:
        // level 220 with both flags reads "220 MWh large".
        const auto text = [](const SolarVariant &v) {
            return QStringLiteral("%1%2%3").arg(v.fwLevel).arg(v.hasMWh ? " MWh" : "").arg(v.largePlant ? " large" : "");
        };
        for (int n : {69, 70, 73, 74, 75, 76, 77, 78, 79, 80, 85, 86, 87, 88, 97, 98, 99, 100, 101, 102})
            QTest::newRow(qPrintable(QString::number(n)))
                << n << text(SolarSettingsVariant(n)) << text(SolarEntryVariant(n));
    }
    void variants() {
        QFETCH(int, n);
        QFETCH(QString, settings);
        QFETCH(QString, entry);
        // The expected variants are written out here, while the row carries what the functions
        // returned. The steps are not monotonic: settings of 75 are large, 76 small at level 220,
        // and 80 is large at level 0 again.
        static const QMap<int, QString> kSettings{{69, "0"},           {70, "0 MWh"},        {73, "0 MWh"},
                                                  {74, "0 MWh large"}, {75, "0 MWh large"},  {76, "220 MWh"},
                                                  {79, "220 MWh large"}};
        // Entries are longer than settings and have limits of their own: 98 and 101 are the two
        // lengths of level 220, and one byte more, 102, falls back to level 0.
        static const QMap<int, QString> kEntry{{85, "0"}, {86, "0 MWh"}, {87, "0 MWh"}, {88, "0 MWh large"},
                                               {98, "220 MWh"}, {101, "220 MWh large"}, {102, "0 MWh large"}};
        if (kSettings.contains(n))
            QCOMPARE(settings, kSettings.value(n));
        else if (n > 79)
            QCOMPARE(settings, QStringLiteral("0 MWh large"));
        if (kEntry.contains(n))
            QCOMPARE(entry, kEntry.value(n));
        else if (n < 86)
            QCOMPARE(entry, QStringLiteral("0"));
    }

    // After a read of each length, an untouched set-all sends the block as
    // read: the counters finer than their edits show keep every byte.
    void setAllAfterRead_data() {
        QTest::addColumn<int>("n");
        // The lengths cover both plants at the old level, with tails cut at different places, and
        // the two lengths of level 220.
        for (int n : {69, 70, 72, 74, 75, 76, 78, 79})
            QTest::newRow(qPrintable(QStringLiteral("n = %1").arg(n))) << n;
    }
    void setAllAfterRead() {
        QFETCH(int, n);
        Page p(n, true);
        p.page.BtnAuslesenClick();
        QVERIFY(p.state.SolarDataValid);
        p.page.Btn_SetSolarAllClick();
        // An untouched field must pass its own check; a message here would mean that the page
        // refuses a value it has shown itself.
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(p.fake.written.size(), 1);
        // Compared as hex so that a failure shows readable bytes.
        QCOMPARE(p.lastWritten().toHex(), expectedAfterRead(p.fake.memoryBytes(), n).toHex());
    }

    void setAllWithoutData() {
        Page p;
        p.page.Btn_SetSolarAllClick();
        QCOMPARE(env.messages.texts(), QStringList{"Bitte erst einen vollständigen Datensatz laden oder auslesen"});
        // The check for valid data comes before any transfer: not even a read is started.
        QVERIFY(p.fake.jobs.isEmpty());
    }

    // One entry changed after a read: the bytes it stores, its message.
    void setAllEntries_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes"); // hex; empty: as read
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("Ungültiger Wert für ");
        QTest::newRow("fault code 99") << 79 << "Ed_Stoer" << "99" << 36 << QByteArray("63") << QString();
        QTest::newRow("fault code 100") << 79 << "Ed_Stoer" << "100" << 36 << QByteArray() << bad + "Störcode";
        QTest::newRow("fault code no number") << 79 << "Ed_Stoer" << "x" << 36 << QByteArray() << bad + "Störcode";
        // Set-points are stored in tenths, high byte first: 75 becomes 750, which is 0x02EE.
        QTest::newRow("set-point 75, small") << 76 << "Edt_WWSoll" << "75" << 18 << QByteArray("02ee") << QString();
        // A refused set-point does not keep its old bytes as the other refused entries do: 0x01F4
        // is 500, so 50 degrees are sent along with the message. The upper limit is 75 for a small
        // plant and 140 for a large one.
        QTest::newRow("set-point 76, small") << 76 << "Edt_WWSoll" << "76" << 18 << QByteArray("01f4") << bad + "WW Soll";
        QTest::newRow("set-point 140, large") << 79 << "Edt_WWSoll" << "140" << 18 << QByteArray("0578") << QString();
        QTest::newRow("set-point 141, large") << 79 << "Edt_WWSoll" << "141" << 18 << QByteArray("01f4")
                                              << bad + "WW Soll";
        QTest::newRow("set-point 9") << 79 << "Edt_WWSoll" << "9" << 18 << QByteArray("01f4") << bad + "WW Soll";
        // Energy is stored in units of 1/10000 kWh: 99999 becomes 999990000, which is 0x3B9AA2F0.
        QTest::newRow("day energy 99999") << 79 << "Ed_TagesEnerg" << "99999" << 2 << QByteArray("3b9aa2f0")
                                          << QString();
        QTest::newRow("day energy 100000") << 79 << "Ed_TagesEnerg" << "100000" << 2 << QByteArray()
                                           << bad + "Tagesenergie";
        // The pump's running time counts in steps of ten seconds: 12 h are 12 * 360 = 4320, or
        // 0x10E0.
        QTest::newRow("pump 12 h") << 79 << "Ed_ZeitPumpe" << "12" << 10 << QByteArray("000010e0") << QString();
        QTest::newRow("pump no number") << 79 << "Ed_ZeitPumpe" << "" << 10 << QByteArray() << bad + "Laufzeit Pumpe";
        // This time counts in minutes instead: 2 h are 120, or 0x78.
        QTest::newRow("above maximum 2 h") << 79 << "Ed_TSAMax" << "2" << 14 << QByteArray("00000078") << QString();
        QTest::newRow("above maximum -1") << 79 << "Ed_TSAMax" << "-1" << 14 << QByteArray()
                                          << bad + "Zeit TSA > Max";
        QTest::newRow("total no number") << 79 << "Ed_GesEnerg" << "x" << 6 << QByteArray() << bad + "Gesamtenergie";
    }
    void setAllEntries() {
        QFETCH(int, n);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Page p(n, true);
        p.page.BtnAuslesenClick();
        // Worked out before set-all, because the fake stores the block it is sent and its memory
        // would then hold the changed entry.
        const QByteArray read = expectedAfterRead(p.fake.memoryBytes(), n);
        p.edit(qPrintable(control))->setText(text);
        p.page.Btn_SetSolarAllClick();
        // A refused entry is reported, but the block is sent all the same with that field's
        // fallback, so the bytes are checked in either case.
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QByteArray expected = read;
        if (!bytes.isEmpty()) {
            const QByteArray b = QByteArray::fromHex(bytes);
            // Replaces just as many bytes as the entry has: one for the fault code, two for a
            // set-point, four for a counter.
            expected.replace(offset, b.size(), b);
        }
        // Four bytes are compared whatever the entry's size, so the neighbours of a short field
        // are covered too.
        QCOMPARE(p.lastWritten().mid(offset, 4).toHex(), expected.mid(offset, 4).toHex());
        // Nothing else moved.
        QByteArray rest = p.lastWritten(), restExpected = expected;
        // The four bytes checked above are blanked in both blocks; the comparison below then
        // covers the remaining ones.
        rest.replace(offset, 4, QByteArray(4, '\0'));
        restExpected.replace(offset, 4, QByteArray(4, '\0'));
        // The total is kept in a second counter at bytes 63 to 66 as well, so that one is left out
        // for this control; totalEnergy checks both.
        if (control == QLatin1String("Ed_GesEnerg")) {
            rest.replace(63, 4, QByteArray(4, '\0'));
            restExpected.replace(63, 4, QByteArray(4, '\0'));
        }
        QCOMPARE(rest.toHex(), restExpected.toHex());
    }

    // The total by its unit: both counters.
    void totalEnergy_data() {
        QTest::addColumn<bool>("mwh");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("total");   // 6..9, hex
        QTest::addColumn<QByteArray>("counter"); // 63..66, hex
        // In kWh the first counter holds the total in 1/10000 kWh up to 99999, and the second
        // stays 0.
        QTest::newRow("kWh 99999") << false << "99999" << QByteArray("3b9aa2f0") << QByteArray("00000000");
        // From 100000 kWh on the first counter stays at its highest value and the second takes the
        // total in whole kWh: 0x000186A0 is 100000.
        QTest::newRow("kWh 100000") << false << "100000" << QByteArray("3b9aa2f0") << QByteArray("000186a0");
        QTest::newRow("kWh 12") << false << "12" << QByteArray("0001d4c0") << QByteArray("00000000");
        QTest::newRow("MWh 150,5") << true << "150,5" << QByteArray("3b9aa2f0") << QByteArray("00024be4");
        // Entered in MWh, the second counter is filled even for a small total: 12,3 MWh are 12300
        // kWh, so it holds 0x300C and the first one 123000000.
        QTest::newRow("MWh 12,3") << true << "12,3" << QByteArray("0754d4c0") << QByteArray("0000300c");
        QTest::newRow("MWh 99,9") << true << "99,9" << QByteArray("3b8b87c0") << QByteArray("0001863c");
        QTest::newRow("MWh 100") << true << "100" << QByteArray("3b9aa2f0") << QByteArray("000186a0");
    }
    void totalEnergy() {
        QFETCH(bool, mwh);
        QFETCH(QString, text);
        QFETCH(QByteArray, total);
        QFETCH(QByteArray, counter);
        Page p(79);
        p.page.BtnAuslesenClick();
        // The double click switches the unit, so it is made only when the unit shown after the
        // read is not the wanted one. The text is entered afterwards and counts in the unit then
        // shown.
        if ((p.page.Lbl_UnitEnerg->text() == QLatin1String("MWh")) != mwh)
            p.page.Lbl_UnitEnergDblClick();
        p.page.Ed_GesEnerg->setText(text);
        p.page.Btn_SetSolarAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(p.lastWritten().mid(6, 4).toHex(), total);
        QCOMPARE(p.lastWritten().mid(63, 4).toHex(), counter);
    }

    // The clock: digits only, then the ranges; nothing sent on a message.
    void clock_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QByteArray>("sent"); // hex; empty: nothing
        QTest::addColumn<QString>("message");
        // Sent as five BCD bytes in the order hour, minute, day, month, year, so the hex reads
        // like the entry itself.
        QTest::newRow("23:59 31.12.24") << "23:59" << "31.12.24" << QByteArray("2359311224") << QString();
        QTest::newRow("00:00 01.01.00") << "00:00" << "01.01.00" << QByteArray("0000010100") << QString();
        QTest::newRow("24:00") << "24:00" << "01.01.24" << QByteArray() << "Bitte gültige Uhrzeit eingeben";
        QTest::newRow("12:60") << "12:60" << "01.01.24" << QByteArray() << "Bitte gültige Uhrzeit eingeben";
        QTest::newRow("1a:00") << "1a:00" << "01.01.24" << QByteArray() << "Bitte gültige Uhrzeit eingeben";
        // Two kinds of message: an entry of the wrong shape, by length or separator, gets the
        // format message; one of the right shape with letters or values out of range, such as
        // 1a:00, is called invalid.
        QTest::newRow("12.00") << "12.00" << "01.01.24" << QByteArray() << "Uhrzeit bitte im Format hh:mm";
        QTest::newRow("1:00") << "1:00" << "01.01.24" << QByteArray() << "Uhrzeit bitte im Format hh:mm";
        QTest::newRow("32.12.24") << "12:00" << "32.12.24" << QByteArray() << "Bitte gültiges Datum eingeben";
        QTest::newRow("00.12.24") << "12:00" << "00.12.24" << QByteArray() << "Bitte gültiges Datum eingeben";
        QTest::newRow("01.13.24") << "12:00" << "01.13.24" << QByteArray() << "Bitte gültiges Datum eingeben";
        QTest::newRow("0a.12.24") << "12:00" << "0a.12.24" << QByteArray() << "Bitte gültiges Datum eingeben";
        QTest::newRow("00.00.") << "12:00" << "00.00." << QByteArray() << "Datum bitte im Format tt.mm.yy";
    }
    void clock() {
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QByteArray, sent);
        QFETCH(QString, message);
        Page p;
        p.page.Edt_SetUhr->setText(time);
        p.page.Edt_SetDate->setText(date);
        p.page.Button15Click();
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (sent.isEmpty()) {
            // An invalid date also holds back a valid time: both are checked before the job runs.
            QVERIFY(p.fake.jobs.isEmpty());
            return;
        }
        QCOMPARE(p.fake.jobs, QStringList{"Setzen von Uhrzeit und Datum|9"});
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.fake.clock.data()), 5).toHex(), sent);
    }

    // "von PC": the PC's clock in the program's formats, then "Stellen".
    void clockFromPc() {
        Page p;
        // A fixed time with a one-digit hour and minute, so that missing leading zeros would show:
        // 9:05 must become 09:05.
        platform::SetPcClock([] { return QDateTime(QDate(2024, 12, 31), QTime(9, 5)); });
        p.page.Button19Click();
        // Taken back before the first comparison, because a failing QCOMPARE leaves the test and
        // the fixed clock would stay for later ones.
        platform::SetPcClock({});
        QCOMPARE(p.page.Edt_SetUhr->text(), QStringLiteral("09:05"));
        QCOMPARE(p.page.Edt_SetDate->text(), QStringLiteral("31.12.24"));
        // No second click is needed: this button fills the two edits and sends the bytes as well.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.fake.clock.data()), 5).toHex(), QByteArray("0905311224"));
    }

    // The contrast: the number limited first, then its byte.
    void contrast_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sent"); // -1: nothing
        QTest::newRow("50") << "50" << 50;
        QTest::newRow("100") << "100" << 100;
        QTest::newRow("101") << "101" << 100;
        // Limiting has to come before the cut to a byte: 300 cut first would be 44, and -3 would
        // be 253.
        QTest::newRow("300") << "300" << 100;
        QTest::newRow("-3") << "-3" << 0;
        QTest::newRow("no number") << "3x" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void contrast() {
        QFETCH(QString, text);
        QFETCH(int, sent);
        Page p;
        p.page.Ed_Kon->setText(text);
        p.page.Button18Click();
        if (sent < 0) {
            // Text that is no number is refused rather than limited, so no job runs for it.
            QCOMPARE(env.messages.texts(), QStringList{"Ungültiger Wert für Kontrast"});
            QVERIFY(p.fake.jobs.isEmpty());
            return;
        }
        QCOMPARE(p.fake.jobs, QStringList{"Einstellung Kontrast|8"});
        QCOMPARE(int(p.fake.contrast), sent);
    }

    // The labels of the other jobs; the error memory cleared inside version polling.
    void jobs() {
        Page p;
        p.page.Btn_KalSolarN0Click();
        p.page.Btn_KalSolarN100Click();
        p.page.Btn_KalSolarP0Click();
        p.page.Btn_KalSolarP100Click();
        p.page.Btn_Err_ClearClick();
        // The second clearing fails in the fake. Polling must be stopped after it just as after
        // the first, hence the two equal pairs of 22 and 23 below.
        p.fake.failing.insert(14);
        p.page.Btn_Err_ClearClick();
        QCOMPARE(p.fake.jobs, (QStringList{"Kalibrierung 0°C NTC|4", "Kalibrierung 100°C NTC|5",
                                           "Kalibrierung 0°C PT1000|6", "Kalibrierung 100°C PT1000|7",
                                           "Fehlerspeicher löschen|14", "Fehlerspeicher löschen|14"}));
        QCOMPARE(p.fake.commands, (QStringList{"22", "23", "22", "23"}));
    }

    // The frost answer: each value by its row; rows past a short answer stay.
    void frost_data() {
        QTest::addColumn<int>("bytes"); // data bytes from T4
        QTest::addColumn<QStringList>("shown");
        // Data byte i is T(4 + i), so 58 bytes reach T61, the status shown in Label43.
        QTest::newRow("whole") << 58
                               << QStringList{"Edt_Ctr=0,4", "Edt_tEin=1541", "Edt_TFMn=-0,1", "Edt_tFrost=16909060",
                                              "Edt_kpV=0,05", "Edt_TsaOff=0,006", "CB_Reg=1", "Edt_StMor=-0,001",
                                              "Edt_S3=0,07", "Label43=Einphase"};
        // 18 bytes end at T21, behind the four-byte value at T14 to T17. The rows from T22 on must
        // be left as they were, so the checkbox stays off.
        QTest::newRow("to T21") << 18
                                << QStringList{"Edt_Ctr=0,4", "Edt_tEin=1541", "Edt_TFMn=-0,1", "Edt_tFrost=16909060",
                                               "Edt_kpV=old", "Edt_TsaOff=old", "CB_Reg=0", "Edt_StMor=old",
                                               "Edt_S3=old", "Label43=old"};
    }
    void frost() {
        QFETCH(int, bytes);
        QFETCH(QStringList, shown);
        Page p;
        // A known text in every edit tells a row that was skipped from one that was written with a
        // zero.
        for (QLineEdit *e : p.frostTab.findChildren<QLineEdit *>())
            e->setText(QStringLiteral("old"));
        p.page.Label43->setText(QStringLiteral("old"));
        QByteArray data(58, '\0');
        data[0] = 0; data[1] = 4;                    // T4-5: 0,4
        data[2] = 0x06; data[3] = 0x05;              // T6-7: 1541
        data[6] = char(0xFF); data[7] = char(0xFF);  // T10-11: -0,1
        // Four bytes, high byte first: 0x01020304 is 16909060.
        data[10] = 1; data[11] = 2; data[12] = 3; data[13] = 4; // T14-17
        data[19] = 5;                                // T22-23: 0,05
        data[21] = 6;                                // T24-25: 0,006
        data[22] = 1;                                // T26
        // 0xFFFE is -2 as a signed word, and a step of 0,0005 makes it -0,001.
        data[23] = char(0xFF); data[24] = char(0xFE); // T27-28: -2 × 0,0005
        data[56] = 7;                                // T59-60: 0,07
        data[57] = 3;                                // T61: "Einphase"
        // The payload starts at T2, so two bytes go in front of the data to bring data[0] to T4.
        // Cutting with left makes the short answer.
        p.fake.frostPayload = QByteArray::fromHex("0b03") + data.left(bytes);
        p.page.Btn_ReadFrostClick();
        QStringList got;
        // Reads back just the controls the row names and builds the same "name=value" texts, so
        // one list comparison shows every difference together.
        for (const QString &s : shown) {
            const QString name = s.section(QLatin1Char('='), 0, 0);
            QString value;
            if (name == QLatin1String("Label43"))
                value = p.page.Label43->text();
            else if (name == QLatin1String("CB_Reg"))
                value = p.page.CB_Reg->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            else
                value = p.frostTab.findChild<QLineEdit *>(name)->text();
            got << name + QLatin1Char('=') + value;
        }
        QCOMPARE(got, shown);
    }

    void frostStatusBeyondTable() {
        Page p;
        p.page.Label43->setText(QStringLiteral("old"));
        QByteArray data(58, '\0');
        // A status without a text leaves the label alone instead of indexing past the table.
        data[57] = 7;
        p.fake.frostPayload = QByteArray::fromHex("0b03") + data;
        p.page.Btn_ReadFrostClick();
        QCOMPARE(p.page.Label43->text(), QStringLiteral("old"));
    }

    // The file of a small plant of level 220 after a read, byte for byte.
    void fileBytes() {
        // Order of the lines, the blank after each equals sign and the CR LF ends all count here.
        // The history is written as the hex of its four bytes, which in a small plant are 70 to
        // 73.
        Page p(76);
        p.page.BtnAuslesenClick();
        const QByteArray expected = "// Konfigurationsfile System Kelvo \r\n"
                                    "[KelvoSolar]\r\n"
                                    "Medium= Wasser\r\n"
                                    "Betriebsart= Test\r\n"
                                    "Vorrang= Parallel\r\n"
                                    "WWSoll= 60\r\n"
                                    "Stoerung= 5\r\n"
                                    "Tagesenergie= 123\r\n"
                                    "Gesamtenergie= 123400\r\n"
                                    "LZPumpe= 1000\r\n"
                                    "TSAMax= 50\r\n"
                                    "Diff= 8\r\n"
                                    "MaxSp1= 60\r\n"
                                    "MaxSp2= 55\r\n"
                                    "MinKP= 50\r\n"
                                    "SollF= 2,5\r\n"
                                    "Len= 8\r\n"
                                    "Schwer= 3\r\n"
                                    "LZFrost= 12:05\r\n"
                                    "Varell= 1\r\n"
                                    "Flach= 0\r\n"
                                    "Kaskade= 0\r\n"
                                    "Frostschutz= 1\r\n"
                                    "Zweisp= 1\r\n"
                                    "Sprache= 142\r\n"
                                    "Drehzahl= 1\r\n"
                                    "History= 08000001\r\n";
        QCOMPARE(p.page.SolarFileBytes(), expected);
    }

    // Read, save, load into a run that never read, set-all: the same bytes
    // as set-all right after the read, for both plants, both levels and
    // every extra function.
    void throughAFile_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("function");
        // Six lengths with seven functions each make 42 rows.
        for (int n : {69, 70, 74, 76, 78, 79})
            for (int f = 0; f <= 6; ++f)
                QTest::newRow(qPrintable(QStringLiteral("n = %1, extra function %2").arg(n).arg(f))) << n << f;
    }
    void throughAFile() {
        QFETCH(int, n);
        QFETCH(int, function);
        Page read(n);
        // Changed in the controller's memory before the read, so that the value reaches the page
        // the way a real one would.
        read.fake.memory[solar::ExtraFunction] = uint8_t(function);
        read.page.BtnAuslesenClick();
        const QString file = path(QStringLiteral("round.cfg"));
        read.page.SaveSolarFile(file);
        // Set-all follows the save, so the file holds the state as read and not as changed by
        // sending.
        read.page.Btn_SetSolarAllClick();
        const QByteArray afterRead = read.lastWritten();

        // A second Page stands for a fresh start of the program: apart from the controller's
        // memory, copied below, the file is all it gets from the first.
        Page loaded(n);
        loaded.fake.memory = read.fake.memory;
        loaded.page.LoadSolarFile(file);
        // Loading alone makes the data valid, without a read of the controller; the plant's size
        // comes with it.
        QVERIFY(loaded.state.SolarDataValid);
        QCOMPARE(loaded.state.SolarLargePlant, read.state.SolarLargePlant);
        loaded.page.Btn_SetSolarAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        // The fault code comes back as 0, never from the file.
        QByteArray expected = afterRead;
        expected[solar::FaultCode] = 0;
        QCOMPARE(loaded.lastWritten().toHex(), expected.toHex());
    }

    void loadWithoutSection() {
        Page p(79);
        p.page.BtnAuslesenClick();
        // A copy of the image, since the page works on the shared block itself and a reference
        // would change with it.
        const QByteArray before(reinterpret_cast<const char *>(p.state.SolarImage.data()), kSolarImageSize);
        p.state.SolarFwLevel = 220;
        const QString file = writeFile(QStringLiteral("none.cfg"), "// Konfigurationsfile System Kelvo \r\n"
                                                                 "[KelvoCompact]\r\nWWSoll= 45\r\n");
        p.page.LoadSolarFile(file);
        QCOMPARE(env.messages.texts(), QStringList{"Keine Solarreglerkonfiguration gefunden"});
        QCOMPARE(p.state.SolarFwLevel, uint16_t(220));
        QVERIFY(p.state.SolarLargePlant);
        // Still the value read from the controller: the line WWSoll= 45 stands in another section
        // and must not be taken.
        QCOMPARE(p.page.Edt_WWSoll->text(), QStringLiteral("60"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.state.SolarImage.data()), kSolarImageSize), before);
    }

    // A file of one line into a run that never read: set-all reads the
    // controller first and sends its bytes but for that line's and those
    // set-all always clears.
    void freshLoad_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("n");
        // The section's name carries the plant's size, so it has to fit the length the controller
        // answers with.
        QTest::newRow("small") << QByteArray("[KelvoSolar]") << 76;
        QTest::newRow("large") << QByteArray("[KelvoSolar SGA]") << 79;
    }
    void freshLoad() {
        QFETCH(QByteArray, section);
        QFETCH(int, n);
        Page p(n, true);
        const QString file = writeFile(QStringLiteral("one.cfg"), "// Konfigurationsfile System Kelvo \r\n" + section +
                                                                      "\r\nWWSoll= 45\r\n");
        p.page.LoadSolarFile(file);
        // The plant-data dialog checks the controls of the lines the file
        // lacks as well (and may complain); their bytes stay all the same.
        p.page.Btn_SetSolarAllClick();
        QByteArray expected = p.fake.memoryBytes();
        // The read must be the first job: the file has one line, and the other bytes can come from
        // nowhere but the controller.
        QCOMPARE(p.fake.jobs.first(), QStringLiteral("Auslesen Einstellungen Solarregler|2"));
        // 45 degrees are 450 tenths, or 0x01C2.
        expected[18] = char(0x01);
        expected[19] = char(0xC2);
        expected[36] = 0; // the fault code never comes from a file
        expected[37] = 0;
        expected[45] = 0;
        QCOMPARE(p.fake.written.size(), 1);
        QCOMPARE(p.lastWritten().toHex(), expected.toHex());
    }

    // A large plant's settings, then a report whose entries are short: the
    // variant stays, and set-all sends what it sent before.
    void reportKeepsVariant() {
        Page p(79);
        p.page.BtnAuslesenClick();
        p.page.Btn_SetSolarAllClick();
        const QByteArray before = p.lastWritten();
        // Two bytes 17 and 18 with 38 of data make entries of 40 bytes. By its length such an
        // entry is a small plant of level 0, the opposite of the settings read before.
        for (int i = 0; i < 6; ++i)
            p.fake.entries[i] = QByteArray::fromHex("1112") + QByteArray(38, char(i));
        p.page.WriteErrorReport(path(QStringLiteral("short.err")));
        // If an entry's variant reached the shared state, these two would change and the next
        // set-all would lay out the block's tail for another plant.
        QCOMPARE(p.state.SolarLargePlant, true);
        QCOMPARE(p.state.SolarFwLevel, uint16_t(220));
        p.page.Btn_SetSolarAllClick();
        QCOMPARE(p.lastWritten().toHex(), before.toHex());
    }

    // The report: the settings first, then entries until one fails; the
    // file stays.
    void reportStopsAtAFailure() {
        Page p(79);
        for (int i = 0; i < 6; ++i)
            p.fake.entries[i] = QByteArray::fromHex("1112") + QByteArray(38, char(i));
        // Indexes 0 and 1 succeed and 2 fails. The fake records a job before it fails, so Nr.3
        // appears in the job list but not in the file.
        p.fake.entriesFailFrom = 2;
        const QString file = path(QStringLiteral("two.err"));
        p.page.WriteErrorReport(file);
        // No request follows the failed one: entries 4 to 6 are left out.
        QCOMPARE(p.fake.jobs, (QStringList{"Auslesen Einstellungen Solarregler|2",
                                           "Auslesen des Fehlerspeichers Nr.1|12",
                                           "Auslesen des Fehlerspeichers Nr.2|12",
                                           "Auslesen des Fehlerspeichers Nr.3|12"}));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("Fehlerspeicher Nr.1\r\n"));
        // The entries written before the failure stay in the file, with no heading for the one
        // that failed.
        QCOMPARE(bytes.count("Fehlerspeicher Nr."), 2);
    }

    void reportFileCannotBeCreated() {
        Page p;
        // The file is opened before the first job, so a path whose directories do not exist ends
        // the report with its message and without any transfer.
        p.page.WriteErrorReport(path(QStringLiteral("no/such/dir/x.err")));
        QCOMPARE(env.messages.texts(), QStringList{"Fehler bei Öffnen des Fehlerfiles !"});
        QVERIFY(p.fake.jobs.isEmpty());
    }
};

// The pages are built from widgets, so this needs the full application object and not the one
// without a GUI.
QTEST_MAIN(TestSolarPage)
#include "test_solarpage.moc"
