// The Solar II page against a fake transfer dialog: what "Alles Setzen"
// sends after a read (every byte as read, counters with their remainders),
// the page from the image, each edit at its bounds, the clock, start-date,
// special-entry and serial entries, the [KelvoSolarII] file as bytes and
// through a save and a load, and a file loaded into a run that never read
// the controller. Beside it the plant-data dialog the page opens.
#include "dialogs/solar/anlsol2form.h"
#include "fakesolar2transfer.h"
#include "mainwindow/solar2/solar2page.h"
#include "platform/numbers.h"
#include "support/filewrite.h"
#include "support/plausiblesolar2.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends in a blank because the label of the refused field is appended directly, as in "Ungültiger
// Wert für WW Soll".
const QString kBad = QString::fromUtf8("Ungültiger Wert für ");

// The image of the file test: the plausible one with keys whose prefixes
// collide, a negative TInnen, counts from 2^31 and a commissioning date.
QByteArray fileImage() {
    QByteArray m = plausible::Solar2Image();
    // Tau gets 1111 and TauRohr 2222. In the file TauRohr stands before Tau, so a search for "Tau"
    // that accepted a longer key would come back with 2222.
    plausible::PutLowFirst(m, 32, 1111, 2);
    plausible::PutLowFirst(m, 30, 2222, 2);
    // The cast wraps -123 to 65413, the same two bytes; the file has to show them as a signed
    // number again.
    plausible::PutLowFirst(m, 34, uint16_t(-123), 2);
    // Above 2^31, so a count printed as a signed 32-bit number would come out as -1294967296.
    plausible::PutLowFirst(m, 36, 3000000000u, 4);
    plausible::PutLowFirst(m, 64, 0xFFFFFFFFu, 4);
    // This is 2^31 + 5. It shares the key "Stoerung" with the fault code at byte 68, so the file
    // holds that key twice with different meanings.
    plausible::PutLowFirst(m, 72, 2147483653u, 4);
    // Stored as year, month, day, while the file writes the day first: 18, 3, 5 becomes
    // "05.03.18".
    m[77] = 18;
    m[78] = 3;
    m[79] = 5;
    return m;
}

// The part of the file that comes straight from the image, in the order it is written. fileBytes
// puts it after the lines of the page and the plant data. Signed and unsigned keys sit side by
// side here, TInnen below zero and Merkmale at the highest 32-bit value.
const QByteArray kFileImageLines = "Sprache= 57\r\n"
                                   "Flach= 36\r\n"
                                   "Medium= 43\r\n"
                                   "Drehz= 50\r\n"
                                   "Kaskade= 134\r\n"
                                   "Kurzwahl= 141\r\n"
                                   "VolSet= 43426\r\n"
                                   "PwmSet= 47024\r\n"
                                   "FS= 190\r\n"
                                   "VolVL= 54220\r\n"
                                   "VolRL= 57818\r\n"
                                   "VolInnen= 61416\r\n"
                                   "TauRohr= 2222\r\n"
                                   "Tau= 1111\r\n"
                                   "TInnen= -123\r\n"
                                   "LZRegler= 3000000000\r\n"
                                   "LZFrost= 1835425624\r\n"
                                   "MessStatus= 116\r\n"
                                   "MessAnzahl= 123\r\n"
                                   "MessAnzahlA= 130\r\n"
                                   "Merkmale= 4294967295\r\n"
                                   "Stoerung= 2147483653\r\n"
                                   "WieOft= 56\r\n"
                                   "IBN= 05.03.18\r\n"
                                   "IBNVol= 23380\r\n"
                                   "VolZuKlein= 98\r\n"
                                   "TageSeitIBN= 30576\r\n"
                                   "ZirkMerk= 126\r\n"
                                   "Serial= 120-1234567\r\n";

// The bytes no line of the file carries (the serial's first two among them).
constexpr int kNotInFile[] = {7, 16, 17, 23, 51, 54, 55, 69, 70, 71, 83, 87, 88, 89, 90, 91};

} // namespace

// The Page struct wires up one complete run, and each test builds its own, so no image or checked
// button is carried from one test to the next. Messages are the exception: they collect in env and
// are cleared in init.
class TestSolar2Page : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;

    // The order of the members matters. They are built from top to bottom, and fake and page take
    // references to what stands above them; on the way out the page goes first, while its tab and
    // state still exist. Moving state below fake would bind a reference to an object not yet
    // built.
    struct Page {
        QWidget tab;
        SharedState state;
        TAnlSol2Form form;
        FakeSolar2Transfer fake{state};
        Solar2Page page{&tab, state, &fake};
        // Page and plant dialog share one state, so what the dialog stores is what the page sends.
        // The image goes only into the fake's memory: until BitBtn9Click reads it, the page has no
        // valid data set.
        explicit Page(const QByteArray &memory = plausible::Solar2Image()) {
            form.SetShared(state);
            page.setPlantDialog(&form);
            hold(memory);
        }
        // Copies a full image of 104 bytes whatever the array holds, so a shorter one must not be
        // passed.
        void hold(const QByteArray &memory) { std::memcpy(fake.memory.data(), memory.constData(), kSolar2ImageSize); }
        // Finds an edit by its object name and gives null if there is none, so a mistyped name
        // crashes the test instead of failing a comparison.
        QLineEdit *edit(const char *name) { return tab.findChild<QLineEdit *>(QLatin1String(name)); }
        // Empty while nothing has been written; tests that index into it must first have made the
        // page write.
        QByteArray lastWritten() const { return fake.written.isEmpty() ? QByteArray() : fake.written.last(); }
        // Gives the names of all checked buttons, not just the first. Two checked at once would
        // show as "RB_S2_Auto,RB_S2_Aus" and fail the comparison, and an empty text means none is
        // checked.
        QString checked(std::initializer_list<QRadioButton *> radios) const {
            QStringList on;
            for (QRadioButton *r : radios)
                if (r->isChecked())
                    on << r->objectName();
            return on.join(QLatin1Char(','));
        }
        // Listed in the order of the values of byte 4, from 0 for Auto to 3 for Hand.
        QString mode() const {
            return checked({page.RB_S2_Auto, page.RB_S2_Aus, page.RB_S2_Test, page.RB_S2_Hand});
        }
        // Listed in the order of the values of byte 6: Vor1 is 0, Max1 is 1, Vor2 is 2 and Max2 is
        // 3.
        QString strategy() const {
            return checked({page.RB_S2_Vor1, page.RB_S2_Max1, page.RB_S2_Vor2, page.RB_S2_Max2});
        }
    };

    QString writeFile(const QString &name, const QByteArray &bytes) const { return WriteTestFile(dir, name, bytes); }
    // Reads a number of up to four bytes with its low byte first, starting from the highest: f4 01
    // gives 1, then 1 * 256 + 244 = 500. The cast to uint8_t is needed because a char from 80 hex
    // up may be negative and would set all the bits above it.
    static uint32_t lowFirst(const QByteArray &b, int at, int width) {
        uint32_t v = 0;
        for (int i = width - 1; i >= 0; --i)
            v = v << 8 | uint8_t(b[at + i]);
        return v;
    }

private slots:
    // Runs before each data row as well as before each plain test, so messages of one row cannot
    // reach the next. The comma is set again each time because the expected texts such as "123,4"
    // depend on it.
    void init() {
        env.messages.clear();
        platform::SetDecimalSeparator(QLatin1Char(','));
    }

    // A read then "Alles Setzen" untouched sends bytes 0..91 as read: the
    // counters keep the seconds and minutes their hours cut, the set point
    // its half degree; also with the counters read-only (level 0).
    void setAllUnedited_data() {
        // Both rows expect the same bytes: a counter being read-only must change nothing about
        // what is sent.
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable") << false;
        QTest::newRow("read-only counters") << true;
    }
    void setAllUnedited() {
        // The pump time shows the danger: the image holds 123 * 3600 + 59 seconds and the edit
        // shows 123. Computing the value from the text alone would send 442800 instead of 442859.
        QFETCH(bool, readOnly);
        Page p;
        for (const char *e : {"Edt_S2_Tag", "Edt_S2_Gesamt", "Edt_S2_Laufzeit", "Edt_S2_Stag"})
            p.edit(e)->setReadOnly(readOnly);
        p.page.BitBtn9Click();
        p.page.BitBtn11Click();
        // The number after the bar is the job: 2 reads the settings and 11 writes them. The list
        // also proves that nothing else was sent between them.
        QCOMPARE(p.fake.jobs, (QStringList{"Auslesen Einstellungen Solarregler|2",
                                           QString::fromUtf8("Einstellungen übertragen|11")}));
        // Only the first 92 of the 104 bytes are written, so the rest of the image is cut off
        // before comparing. Hex makes a differing byte readable in the failure text.
        QCOMPARE(p.lastWritten().toHex(), plausible::Solar2Image().left(92).toHex());
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // Without a data set nothing goes out.
    void setAllRefused() {
        // The fake does hold a good image, but it was never read, and that alone must be enough to
        // stop the write.
        Page p;
        p.page.BitBtn11Click();
        QCOMPARE(p.fake.jobs, QStringList());
        QCOMPARE(env.messages.texts(),
                 QStringList{QString::fromUtf8("Bitte erst einen vollständigen Datensatz laden oder auslesen")});
    }

    // The page from the image: mode and strategy in and out of range, the
    // store-2 buttons by position 5, the edits in "0" and "0.0" (halves).
    void pageFromImage_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("strategy");
        QTest::addColumn<int>("aux");
        QTest::addColumn<int>("setPoint");
        QTest::addColumn<QString>("checkedMode");
        QTest::addColumn<QString>("checkedStrategy");
        QTest::addColumn<bool>("store2");
        QTest::addColumn<QString>("setPointText");
        QTest::newRow("Auto, Vor1, none") << 0 << 0 << 0 << 500 << "RB_S2_Auto" << "RB_S2_Vor1" << false << "50";
        // Position 5 alone decides on the store-2 buttons: they are offered for 1 and for no other
        // value, even where the strategy is out of range. The set point 505 shows as 51, so halves
        // round up.
        QTest::newRow("Aus, Max1, two stores") << 1 << 1 << 1 << 505 << "RB_S2_Aus" << "RB_S2_Max1" << true << "51";
        QTest::newRow("Test, Vor2, heating") << 2 << 2 << 2 << 504 << "RB_S2_Test" << "RB_S2_Vor2" << false << "50";
        // 515 becomes 52 and 505 becomes 51. Rounding halves to the even number would give 50 for
        // 505, so these two rows together tell the methods apart.
        QTest::newRow("Hand, Max2, other aux") << 3 << 3 << 7 << 515 << "RB_S2_Hand" << "RB_S2_Max2" << false << "52";
        QTest::newRow("mode 7, strategy 4") << 7 << 4 << 1 << 499 << "" << "" << true << "50";
        // -5 tenths show as -1, so a half below zero goes away from zero. The bytes for mode and
        // strategy are both ff, which must leave every button unchecked.
        QTest::newRow("mode 255, strategy 255") << 255 << 255 << 0 << -5 << "" << "" << false << "-1";
    }
    void pageFromImage() {
        QFETCH(int, mode);
        QFETCH(int, strategy);
        QFETCH(int, aux);
        QFETCH(int, setPoint);
        QByteArray m = plausible::Solar2Image();
        m[4] = char(mode);
        m[5] = char(aux);
        m[6] = char(strategy);
        // The cast keeps the two's-complement bits of a negative set point: -5 is stored as 65531.
        plausible::PutLowFirst(m, 8, uint16_t(setPoint), 2);
        Page p(m);
        // What an earlier read checked goes.
        p.page.RB_S2_Test->setChecked(true);
        // With the two buttons checked beforehand, the rows for mode 7 and strategy 4 fail unless
        // the read clears a check as well as setting one.
        p.page.RB_S2_Max1->setChecked(true);
        p.page.BitBtn9Click();
        QTEST(p.mode(), "checkedMode");
        QTEST(p.strategy(), "checkedStrategy");
        QTEST(p.page.RB_S2_Vor2->isEnabled(), "store2");
        QTEST(p.page.RB_S2_Max2->isEnabled(), "store2");
        QTEST(p.edit("Edt_S2_WWSoll")->text(), "setPointText");
        // From here on the values are those of the plausible image, the same in each row: 1234 and
        // 987654 tenths, and times cut to whole hours and minutes.
        QCOMPARE(p.edit("Edt_S2_Stoerung")->text(), QStringLiteral("7"));
        QCOMPARE(p.edit("Edt_S2_Tag")->text(), QStringLiteral("123,4"));
        QCOMPARE(p.edit("Edt_S2_Gesamt")->text(), QStringLiteral("98765,4"));
        QCOMPARE(p.edit("Edt_S2_Laufzeit")->text(), QStringLiteral("123"));
        QCOMPARE(p.edit("Edt_S2_Stag")->text(), QStringLiteral("77"));
        QVERIFY(p.state.Solar2DataValid);
    }

    // A failed read leaves the page and the flag.
    void failedRead() {
        // The fake returns false before it copies anything, so the shared image stays untouched
        // too. The typed "1" would turn into "123,4" if the page refreshed itself regardless.
        Page p;
        p.fake.failing << solar2job::ReadSettings;
        p.edit("Edt_S2_Tag")->setText(QStringLiteral("1"));
        p.page.BitBtn9Click();
        QCOMPARE(p.edit("Edt_S2_Tag")->text(), QStringLiteral("1"));
        QVERIFY(!p.state.Solar2DataValid);
    }

    // Each entry at its bounds → the bytes sent or the message: a bad set
    // point or fault code stores its default, a bad counter keeps the
    // image's value; mode and strategy unchecked store 0.
    void setAllEntries_data() {
        // offset and width name the bytes to look at in what was sent, and stored is their value
        // as an unsigned number, low byte first.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("message");
        // A row without a label expects no message. With a label the expected text is put together
        // from kBad and the label.
        const auto row = [](const char *name, const char *control, const char *text, int offset, int width,
                            qint64 stored, const char *label = nullptr) {
            QTest::newRow(name) << QString::fromLatin1(control) << QString::fromUtf8(text) << offset << width << stored
                                << (label ? kBad + QString::fromUtf8(label) : QString());
        };
        // Whole degrees go out as tenths, 10 as 100. The limits 10 and 75 are themselves allowed,
        // while 9 and 80 are refused and 500 is sent in their place.
        row("set point 10", "Edt_S2_WWSoll", "10", 8, 2, 100);
        row("set point 75", "Edt_S2_WWSoll", "75", 8, 2, 750);
        row("set point 80: 50 sent", "Edt_S2_WWSoll", "80", 8, 2, 500, "WW Soll");
        row("set point 9: 50 sent", "Edt_S2_WWSoll", "9", 8, 2, 500, "WW Soll");
        row("set point not whole: 50 sent", "Edt_S2_WWSoll", "50,5", 8, 2, 500, "WW Soll");
        row("fault code 0", "Edt_S2_Stoerung", "0", 68, 1, 0);
        row("fault code 99", "Edt_S2_Stoerung", "99", 68, 1, 99);
        // The code is limited to 99 although its byte could hold 255; a refused one is sent as 0,
        // not as the 7 that was read.
        row("fault code 100: 0 sent", "Edt_S2_Stoerung", "100", 68, 1, 0, "Störcode");
        row("day energy 0,7", "Edt_S2_Tag", "0,7", 52, 2, 7);
        // 65535 tenths is the most two bytes can hold. One tenth more would wrap to 0, so the next
        // row must keep the 1234 that was read.
        row("day energy 6553,5", "Edt_S2_Tag", "6553,5", 52, 2, 65535);
        row("day energy 6553,6 keeps", "Edt_S2_Tag", "6553,6", 52, 2, 1234, "Tagesenergie");
        row("day energy 99999,9 keeps", "Edt_S2_Tag", "99999,9", 52, 2, 1234, "Tagesenergie");
        row("day energy negative keeps", "Edt_S2_Tag", "-0,1", 52, 2, 1234, "Tagesenergie");
        row("total 99999,9", "Edt_S2_Gesamt", "99999,9", 56, 4, 999999);
        // 12,35 is 123.5 tenths and goes out as 124. A binary fraction slightly below the half
        // would cut this to 123 if it were handled carelessly.
        row("total a half up", "Edt_S2_Gesamt", "12,35", 56, 4, 124);
        row("total typo keeps", "Edt_S2_Gesamt", "9876x", 56, 4, 987654, "Gesamtenergie");
        row("total 100000 keeps", "Edt_S2_Gesamt", "100000", 56, 4, 987654, "Gesamtenergie");
        // An empty edit is refused like a typing error and does not count as zero.
        row("total empty keeps", "Edt_S2_Gesamt", "", 56, 4, 987654, "Gesamtenergie");
        row("pump 0", "Edt_S2_Laufzeit", "0", 40, 4, 0);
        row("pump 99999", "Edt_S2_Laufzeit", "99999", 40, 4, 99999LL * 3600);
        // A changed hour starts afresh: 124 is sent as 446400 seconds, without the 59 left over
        // from the value that was read.
        row("pump typed drops the seconds", "Edt_S2_Laufzeit", "124", 40, 4, 124 * 3600);
        // Keeping means the full 442859 seconds, not the 123 hours the edit showed before.
        row("pump 100000 keeps", "Edt_S2_Laufzeit", "100000", 40, 4, 123 * 3600 + 59, "Laufzeit Pumpe");
        row("pump not whole keeps", "Edt_S2_Laufzeit", "1,5", 40, 4, 123 * 3600 + 59, "Laufzeit Pumpe");
        row("stagnation 99999", "Edt_S2_Stag", "99999", 60, 4, 99999 * 60);
        // 77 * 60 + 13 is 4633 seconds, so the remainder survives a refused text as well.
        row("stagnation -1 keeps", "Edt_S2_Stag", "-1", 60, 4, 77 * 60 + 13, "Summe Stagnation");
    }
    void setAllEntries() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(qint64, stored);
        QFETCH(QString, message);
        Page p;
        // The read has to come first: it makes the data set valid and fills the edits, which would
        // overwrite a text typed earlier.
        p.page.BitBtn9Click();
        p.edit(qPrintable(control))->setText(text);
        p.page.BitBtn11Click();
        const QByteArray sent = p.lastWritten();
        QCOMPARE(qint64(lowFirst(sent, offset, width)), stored);
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Every other byte as read.
        QByteArray expected = plausible::Solar2Image().left(92);
        // Puts the sent bytes of the tested field into the image as read. What is left to compare
        // is everything else, so an edit that spills into a neighbouring field is caught.
        expected.replace(offset, width, sent.mid(offset, width));
        QCOMPARE(sent.toHex(), expected.toHex());
    }

    // Covers the way from buttons to bytes, using the highest value of each group first so that a
    // byte left at 0 cannot pass.
    void setAllRadios() {
        Page p;
        p.page.BitBtn9Click();
        p.page.RB_S2_Hand->setChecked(true);
        p.page.RB_S2_Max2->setChecked(true);
        p.page.BitBtn11Click();
        QCOMPARE(int(p.lastWritten()[4]), 3);
        QCOMPARE(int(p.lastWritten()[6]), 3);
        // With no button checked both bytes go out as 0, the values of Auto and Vor1, and not as
        // the 3 sent before.
        p.page.RB_S2_Hand->setChecked(false);
        p.page.RB_S2_Max2->setChecked(false);
        p.page.BitBtn11Click();
        QCOMPARE(int(p.lastWritten()[4]), 0);
        QCOMPARE(int(p.lastWritten()[6]), 0);
    }

    // "Stellen" and the start date: good texts give their plain bytes, any
    // other the message and nothing sent.
    void clockAndDate_data() {
        // One column serves two purposes: ten hex digits if the texts are good, otherwise the
        // message expected.
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("bytes"); // hour minute day month year, or the message
        const QString timeForm = QStringLiteral("Uhrzeit bitte im Format hh:mm");
        const QString badTime = QString::fromUtf8("Bitte gültige Uhrzeit eingeben");
        const QString dateForm = QStringLiteral("Datum bitte im Format tt.mm.yy");
        const QString badDate = QString::fromUtf8("Bitte gültiges Datum eingeben");
        // The bytes are plain binary, not decimal digits in hex: 30 minutes is 1e, day 18 is 12
        // and year 24 is 18.
        QTest::newRow("07:30 18.05.24") << "07:30" << "18.05.24" << "071e120518";
        QTest::newRow("00:00 01.01.00") << "00:00" << "01.01.00" << "0000010100";
        QTest::newRow("23:59 31.12.99") << "23:59" << "31.12.99" << "173b1f0c63";
        // The slash is the character just before "0" and the colon in "day :1" the one just after
        // "9", so a digit test that is off by one at either end fails.
        QTest::newRow("0/:30 no digit") << "0/:30" << "01.01.18" << badTime;
        QTest::newRow("24:00") << "24:00" << "01.01.18" << badTime;
        QTest::newRow("07:60") << "07:60" << "01.01.18" << badTime;
        QTest::newRow("letters") << "ab:cd" << "01.01.18" << badTime;
        QTest::newRow("a blank") << " 7:30" << "01.01.18" << badTime;
        // The form is a matter of length and separators and has its own message. "ab:cd" has the
        // right form and is refused only for its value.
        QTest::newRow("7:30 short") << "7:30" << "01.01.18" << timeForm;
        QTest::newRow("07.30 no colon") << "07.30" << "01.01.18" << timeForm;
        QTest::newRow("32.01.18") << "07:30" << "32.01.18" << badDate;
        QTest::newRow("00.01.18") << "07:30" << "00.01.18" << badDate;
        QTest::newRow("month 13") << "07:30" << "01.13.18" << badDate;
        QTest::newRow("month 0") << "07:30" << "01.00.18" << badDate;
        QTest::newRow("year letter") << "07:30" << "01.01.1a" << badDate;
        QTest::newRow("day :1") << "07:30" << ":1.01.18" << badDate;
        QTest::newRow("1.1.18") << "07:30" << "1.1.18" << dateForm;
        QTest::newRow("01-01-18") << "07:30" << "01-01-18" << dateForm;
        // Seven characters, though both points are in place, so the length counts too.
        QTest::newRow("01.01.1") << "07:30" << "01.01.1" << dateForm;
    }
    void clockAndDate() {
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, bytes);
        // Tells the two kinds of row apart: each message contains blanks, the hex digits never do.
        const bool good = !bytes.contains(QLatin1Char(' '));
        {
            // The inner block ends this page before a fresh one is built below, so the job list of
            // the clock does not mix with that of the start date.
            Page p;
            p.page.Edt_SetUhr_S2->setText(time);
            p.page.Edt_SetDate_S2->setText(date);
            p.page.Button55Click();
            if (good) {
                QCOMPARE(p.fake.jobs, QStringList{"Setzen von Uhrzeit und Datum|9"});
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.fake.clock.data()), 5).toHex(), bytes.toLatin1());
                QCOMPARE(env.messages.texts(), QStringList());
            } else {
                QCOMPARE(p.fake.jobs, QStringList());
                QCOMPARE(env.messages.texts(), QStringList{bytes});
            }
        }
        // The start date checks its text as the clock's date.
        if (bytes.contains(QLatin1String("Uhrzeit")))
            return;
        // The first half has left its message in the shared list, which init clears only between
        // rows.
        env.messages.clear();
        Page p;
        p.page.Edt_Entry_Date->setText(date);
        p.page.Button36Click();
        if (good) {
            QCOMPARE(p.fake.jobs, QStringList{"Setze Startdatum|5"});
            // The start date has no time, so only the last six hex digits count: for 071e120518
            // they are 120518, day 18, month 5, year 24.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.fake.date.data()), 3).toHex(),
                     bytes.right(6).toLatin1());
        } else {
            QCOMPARE(p.fake.jobs, QStringList());
            QCOMPARE(env.messages.texts(), QStringList{bytes});
        }
    }

    // The special entry: a 16-bit index and a value of 32 bits, else the
    // message and nothing sent.
    void entry_data() {
        // sentIndex and sentValue matter only where the message is empty; refused rows carry zeros
        // there.
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("sentIndex");
        QTest::addColumn<qint64>("sentValue");
        QTest::addColumn<QString>("message");
        const QString badIndex = QString::fromUtf8("Index ungültig!");
        const QString badValue = QString::fromUtf8("Wert ungültig!");
        QTest::newRow("0 0") << "0" << "0" << 0 << qint64(0) << QString();
        // The value is typed unsigned but sent as a signed 32-bit number, so 4294967295, all bits
        // set, arrives as -1.
        QTest::newRow("65535 and the highest") << "65535" << "4294967295" << 65535 << qint64(-1) << QString();
        // The edit holds ten characters: its lowest value.
        QTest::newRow("lowest value") << "1" << "-999999999" << 1 << qint64(-999999999) << QString();
        QTest::newRow("index 65536") << "65536" << "1" << 0 << qint64(0) << badIndex;
        // Cut to 16 bits, 70000 would be 4464 and 65536 would be 0, both indexes that look valid.
        // The check must therefore come before the value is narrowed.
        QTest::newRow("index 70000") << "70000" << "1" << 0 << qint64(0) << badIndex;
        QTest::newRow("index negative") << "-1" << "1" << 0 << qint64(0) << badIndex;
        QTest::newRow("index no number") << "1a" << "1" << 0 << qint64(0) << badIndex;
        QTest::newRow("index empty") << "" << "1" << 0 << qint64(0) << badIndex;
        // One more than 32 bits can hold. Cut down it would be sent as 0, so it has to be refused
        // instead.
        QTest::newRow("value 2^32") << "1" << "4294967296" << 0 << qint64(0) << badValue;
        QTest::newRow("value no number") << "1" << "1,5" << 0 << qint64(0) << badValue;
    }
    void entry() {
        QFETCH(QString, index);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Page p;
        p.page.Edt_Entry_Index->setText(index);
        p.page.Edt_Entry_Value->setText(value);
        p.page.Button35Click();
        // A refused row must show an empty job list, so the texts are checked before the job
        // starts, not while it runs.
        if (message.isEmpty()) {
            QCOMPARE(p.fake.jobs, QStringList{"Setze manuellen Eintrag|6"});
            QTEST(int(p.fake.entryIndex), "sentIndex");
            QTEST(qint64(p.fake.entryValue), "sentValue");
        } else {
            QCOMPARE(p.fake.jobs, QStringList());
        }
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The serial number NUL-padded to 11 bytes; a hardware text that is no
    // whole number sends nothing.
    void serial_data() {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QByteArray>("sent"); // 11 bytes and the hardware, hex
        QTest::addColumn<QString>("message");
        // Six characters and five zero bytes. The part after the bar is the hardware number in
        // decimal, not in hex.
        QTest::newRow("short serial") << "120-12" << "120" << QByteArray("3132302d31320000000000|120") << QString();
        // Eleven characters fill the field completely, so no zero byte ends the text; whoever
        // reads it must go by the length.
        QTest::newRow("11 characters") << "120-1234567" << "7" << QByteArray("3132302d31323334353637|7") << QString();
        QTest::newRow("empty serial") << "" << "0" << QByteArray("0000000000000000000000|0") << QString();
        QTest::newRow("hardware letters") << "120-12" << "x" << QByteArray()
                                          << QString::fromUtf8("'x' ist kein gültiger Integerwert");
    }
    void serial() {
        QFETCH(QString, serial);
        QFETCH(QString, hardware);
        QFETCH(QByteArray, sent);
        QFETCH(QString, message);
        Page p;
        p.page.Edt_S2_Serial->setText(serial);
        p.page.Edt_S2_HW->setText(hardware);
        p.page.Button17Click();
        if (message.isEmpty()) {
            QCOMPARE(p.fake.jobs, QStringList{"Setze Serienummer und Hardware|4"});
            // Serial and hardware are joined into one text so that a single comparison shows both
            // when it fails.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.fake.serial.data()), 11).toHex() + '|' +
                         QByteArray::number(p.fake.hardware),
                     sent);
        } else {
            QCOMPARE(p.fake.jobs, QStringList());
        }
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // ---- the file ------------------------------------------------------------------------

    void fileBytes() {
        Page p(fileImage());
        p.page.BitBtn9Click();
        // The lines up to "TSAMax" come from what the page shows, the next three from the plant
        // data. They do not round alike: a set point of 505 tenths shows as 51, while the 655
        // tenths of the first maximum are cut to 65. The blank before the first line end is part
        // of the file.
        const QByteArray expected = QByteArray("// Konfigurationsfile System Kelvo \r\n"
                                               "[KelvoSolarII]\r\n"
                                               "Betriebsart= Aus\r\n"
                                               "Strategie= Vor2\r\n"
                                               "WWSoll= 51\r\n"
                                               "Stoerung= 7\r\n"
                                               "Tagesenergie= 123,4\r\n"
                                               "Gesamtenergie= 98765,4\r\n"
                                               "LZPumpe= 123\r\n"
                                               "TSAMax= 77\r\n"
                                               "Zusatz= 1\r\n"
                                               "MaxSp1= 65\r\n"
                                               "MaxSp2= 58\r\n") +
                                    kFileImageLines;
        QCOMPARE(p.page.Solar2FileBytes(), expected);
    }

    // No mode or strategy checked: their lines end all the same, so the
    // next line loads as its own.
    void fileWithoutModeAndStrategy() {
        QByteArray m = fileImage();
        // Neither 7 nor 9 has a button, so the page has no name to write after either key.
        m[4] = 7;
        m[6] = 9;
        Page p(m);
        p.page.BitBtn9Click();
        const QByteArray bytes = p.page.Solar2FileBytes();
        // The line ends on both sides are part of the search, so a key left without its own line
        // end, with the next key running on behind it, is found out.
        QVERIFY(bytes.contains("\r\nBetriebsart= \r\nStrategie= \r\nWWSoll= 51\r\n"));
        const QString path = writeFile(QStringLiteral("none.cfg"), bytes);
        Page q;
        // A value the file does not hold, so that 51 afterwards can only come from loading.
        q.edit("Edt_S2_WWSoll")->setText(QStringLiteral("1"));
        q.page.LoadSolar2File(path);
        QCOMPARE(q.edit("Edt_S2_WWSoll")->text(), QStringLiteral("51"));
        QCOMPARE(q.mode(), QString());
        QCOMPARE(q.strategy(), QString());
    }

    // Save, then load into another run: every key back in its bytes, every
    // edit back, the fault code's edit "0"; the serial never read.
    void saveLoad() {
        Page p(fileImage());
        p.page.BitBtn9Click();
        const QString path = dir.filePath(QStringLiteral("saved.cfg"));
        p.page.SaveSolar2File(path);

        // Fills the other controller with one byte value, so that a byte the load left alone can
        // be told from one it has set.
        QByteArray other(kSolar2ImageSize, char(0x5A));
        Page q(other);
        // Reading first gives the load an image to lay the file over; freshLoadThenSetAll covers
        // the case without it.
        q.page.BitBtn9Click();
        q.page.LoadSolar2File(path);
        QVERIFY(q.state.Solar2DataValid);
        const QByteArray image(reinterpret_cast<const char *>(q.state.Solar2Image.data()), kSolar2ImageSize);
        QByteArray expected = fileImage();
        // Not in the file: the other controller's bytes stay, the serial too.
        for (int i : kNotInFile)
            expected[i] = other[i];
        for (int i = 92; i < kSolar2ImageSize; ++i)
            expected[i] = other[i];
        // The page's own settings are edits and radios until "Alles Setzen".
        for (int i : {4, 6, 8, 9, 40, 41, 42, 43, 52, 53, 56, 57, 58, 59, 60, 61, 62, 63, 68})
            expected[i] = other[i];
        // The plant data: the maxima in whole degrees.
        plausible::PutLowFirst(expected, 10, 650, 2);
        // The first maximum went from 655 tenths to "65" in the file and comes back as 650, so a
        // half degree is lost on the way. The second, 580, is a whole degree and returns
        // unchanged.
        QCOMPARE(image.toHex(), expected.toHex());
        QCOMPARE(q.mode(), QStringLiteral("RB_S2_Aus"));
        QCOMPARE(q.strategy(), QStringLiteral("RB_S2_Vor2"));
        // The page's values arrive here rather than in the image, which is why their bytes were
        // expected unchanged above.
        const QStringList edits{q.edit("Edt_S2_WWSoll")->text(), q.edit("Edt_S2_Stoerung")->text(),
                                q.edit("Edt_S2_Tag")->text(),    q.edit("Edt_S2_Gesamt")->text(),
                                q.edit("Edt_S2_Laufzeit")->text(), q.edit("Edt_S2_Stag")->text()};
        // The fault code reads "0" although the file holds "Stoerung= 7": a load sets this edit
        // back and does not take over the number.
        QCOMPARE(edits, (QStringList{"51", "0", "123,4", "98765,4", "123", "77"}));
        // The set-all that follows sends the file's settings.
        q.page.BitBtn11Click();
        const QByteArray sent = q.lastWritten();
        // The whole degree from the file becomes 510 tenths, since the other controller's own set
        // point plays no part once the edit has changed.
        QCOMPARE(lowFirst(sent, 8, 2), 510u);
        QCOMPARE(int(sent[68]), 0);
        QCOMPARE(lowFirst(sent, 52, 2), 1234u);
        // The file carries whole hours, so the 59 seconds of the saved image are gone, and no
        // remainder of the other controller's time is added either.
        QCOMPARE(lowFirst(sent, 40, 4), 123u * 3600);
        QCOMPARE(lowFirst(sent, 10, 2), 650u);
    }

    // Into a run that never read the controller: "Alles Setzen" reads the
    // bytes the file lacks first and sends them as the controller has them.
    void freshLoadThenSetAll() {
        Page p(fileImage());
        p.page.BitBtn9Click();
        const QString path = dir.filePath(QStringLiteral("fresh.cfg"));
        p.page.SaveSolar2File(path);

        QByteArray controller(kSolar2ImageSize, '\0');
        // Gives values from c0 to f1 that change from byte to byte, so a byte taken from the wrong
        // place shows, as does one left at zero.
        for (int i = 0; i < kSolar2ImageSize; ++i)
            controller[i] = char(0xC0 + i % 50);
        Page q(controller);
        q.page.LoadSolar2File(path);
        // No read has been asked for, only a load. The page has to notice this itself, or the
        // bytes the file does not carry would go out with whatever the empty image held.
        q.page.BitBtn11Click();
        // The read comes before the write, and yet the settings from the file must survive it: the
        // checks below fail if the read simply overwrites them.
        QCOMPARE(q.fake.jobs, (QStringList{"Auslesen Einstellungen Solarregler|2",
                                           QString::fromUtf8("Einstellungen übertragen|11")}));
        const QByteArray sent = q.lastWritten();
        // The controller's own bytes, fetched by the read just before writing.
        for (int i : kNotInFile)
            QVERIFY2(sent[i] == controller[i], qPrintable(QString::number(i)));
        const QByteArray file = fileImage();
        // The image lines' bytes and the plant data as the file has them.
        for (int i : {0, 1, 2, 3, 5, 14, 15, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 72, 73, 74, 75, 77, 78, 79, 86})
            QVERIFY2(sent[i] == file[i], qPrintable(QString::number(i)));
        // Both maxima come from the file in whole degrees, 65 and 58, and are stored as tenths.
        QCOMPARE(lowFirst(sent, 10, 2), 650u);
        QCOMPARE(lowFirst(sent, 12, 2), 580u);
        // "Aus" and "Vor2" from the file, sent as 1 and 2 in place of the controller's c4 and c6.
        QCOMPARE(int(sent[4]), 1);
        QCOMPARE(int(sent[6]), 2);
        QCOMPARE(lowFirst(sent, 56, 4), 987654u);
        // The file holds 77 minutes, so exactly 4620 seconds are sent; the 13 seconds beyond that
        // were never in it.
        QCOMPARE(lowFirst(sent, 60, 4), 77u * 60);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The plant data's maxima show whole degrees: left as shown they keep
    // the controller's tenths (65,5 °C), a typed value goes in whole degrees.
    void plantDataKeepsTenths() {
        Page p;
        p.page.BitBtn9Click();
        // Reads the shared image anew at each call, so the same lambda shows the value before and
        // after the dialog stores it.
        const auto maximum1 = [&p] {
            return lowFirst(QByteArray(reinterpret_cast<const char *>(p.state.Solar2Image.data()), kSolar2ImageSize),
                            10, 2);
        };
        QCOMPARE(maximum1(), 655u);
        // ShowValues must run before StoreValues: the first fills the edits that the second
        // compares and stores. The 655 tenths appear as "65", cut and not rounded.
        p.form.ShowValues();
        QCOMPARE(p.form.Edt_S2_Max1->text(), QStringLiteral("65"));
        // Storing "65" as typed would make 650. The text is still the one shown, so the 655 have
        // to stay.
        p.form.StoreValues();
        QCOMPARE(maximum1(), 655u);
        p.form.Edt_S2_Max1->setText(QStringLiteral("70"));
        p.form.StoreValues();
        QCOMPARE(maximum1(), 700u);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // Lines that are not the file's own keys leave their bytes: "Serial",
    // a key only beginning like one, the later "Stoerung" winning.
    void loadLines() {
        Page p;
        p.page.BitBtn9Click();
        // Tau is 513, that is 01 02 in its two bytes, so a swapped byte order would give 258.
        // "Taux" stands before "Tau" and would win if only the beginning of a key were compared.
        // The serial is longer than its field and must not reach the image at all.
        const QString path = writeFile(QStringLiteral("lines.cfg"), "[KelvoSolarII]\r\n"
                                                                    "Serial= ABCDEFGHIJKLM\r\n"
                                                                    "Taux= 7\r\n"
                                                                    "Tau= 513\r\n"
                                                                    "Stoerung= 12\r\n"
                                                                    "Stoerung= 4294967295\r\n"
                                                                    "IBN= 31.12.99\r\n"
                                                                    "Betriebsart= Strategie= Vor1\r\n");
        p.page.LoadSolar2File(path);
        const QByteArray image(reinterpret_cast<const char *>(p.state.Solar2Image.data()), kSolar2ImageSize);
        // Starts from the image as read and changes only the bytes of the three keys that count,
        // so a stray change from one of the other lines fails the comparison.
        QByteArray expected = plausible::Solar2Image();
        plausible::PutLowFirst(expected, 32, 513, 2);
        plausible::PutLowFirst(expected, 72, 0xFFFFFFFFu, 4);
        expected[77] = 99;
        expected[78] = 12;
        expected[79] = 31;
        // The plant data, stored back as shown, keeps its tenths (65,5 °C).
        QCOMPARE(image.toHex(), expected.toHex());
        // The merged line of an old file checks neither.
        QCOMPARE(p.mode(), QStringLiteral("RB_S2_Aus"));
        // Aus and Vor2 are what the read had set. "Strategie= Vor1" stands inside the value of
        // another key, so it must not count as a line of its own.
        QCOMPARE(p.strategy(), QStringLiteral("RB_S2_Vor2"));
        // The image was read with fault code 7, so "0" shows that the load did reset the edit,
        // even though both "Stoerung" lines carry other numbers.
        QCOMPARE(p.edit("Edt_S2_Stoerung")->text(), QStringLiteral("0"));
    }

    void saveRefused() {
        // Goes through the handler of the save button, since it is the one expected to refuse when
        // no data set is valid.
        Page p;
        p.page.BitBtn13Click();
        // The count must be checked before the first entry is used; on a failure the test returns
        // here and does not index an empty list.
        QCOMPARE(env.messages.entries().size(), 1);
        QCOMPARE(env.messages.entries()[0].text, QString::fromUtf8("Keine gültige Konfiguration im Speicher"));
        QCOMPARE(env.messages.entries()[0].caption, QStringLiteral("Fehler"));
    }

    void missingSection() {
        Page p;
        // The section name is the beginning of the right one and the key below it is a known one,
        // so a loose match of either would load the file.
        const QString path = writeFile(QStringLiteral("solar.cfg"), "[KelvoSolar]\r\nWWSoll= 50\r\n");
        p.page.LoadSolar2File(path);
        QCOMPARE(env.messages.texts(), QStringList{"Keine Solarreglerkonfiguration gefunden"});
        // A refused file must not mark the data set as valid, or the next "Alles Setzen" would
        // send an image nobody filled.
        QVERIFY(!p.state.Solar2DataValid);
    }

    // ---- plant data -------------------------------------------------------------------------

    // Position 5 → the radio, the second maximum's label and visibility.
    void plantShown_data() {
        QTest::addColumn<int>("aux");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("secondShown");
        const QString flow = QStringLiteral("Maximale Vorlauftemp. der Heizkreise :");
        // Only 0 hides the second maximum. The unknown value 3 checks no button but is otherwise
        // treated like heating, with the flow label and the edit shown.
        QTest::newRow("0 keine") << 0 << "RB_S2_NoAux" << flow << false;
        QTest::newRow("1 Zweispeicher") << 1 << "RB_S2_2Sp" << "Speicher 2 Maximal Temp.:" << true;
        QTest::newRow("2 Heizung") << 2 << "RB_S2_Heiz" << flow << true;
        QTest::newRow("3 none") << 3 << "" << flow << true;
    }
    void plantShown() {
        QFETCH(int, aux);
        QByteArray m = plausible::Solar2Image();
        m[5] = char(aux);
        Page p(m);
        // The dialog works on the shared image, so the read must have filled it before ShowValues
        // is called.
        p.page.BitBtn9Click();
        // A check left from before goes.
        p.form.RB_S2_2Sp->setChecked(true);
        p.form.ShowValues();
        QStringList on;
        for (QRadioButton *r : {p.form.RB_S2_NoAux, p.form.RB_S2_2Sp, p.form.RB_S2_Heiz})
            if (r->isChecked())
                on << r->objectName();
        QTEST(on.join(QLatin1Char(',')), "radio");
        QTEST(p.form.Lbl_S2_Max2->text(), "label");
        // isHidden is used because the dialog is never opened here: isVisible would be false for
        // every control, whatever its own setting.
        QTEST(!p.form.Edt_S2_Max2->isHidden(), "secondShown");
        QTEST(!p.form.Lbl_S2_Max2->isHidden(), "secondShown");
        QTEST(!p.form.Lbl_S2_EMax2->isHidden(), "secondShown");
        QCOMPARE(p.form.Edt_S2_Max1->text(), QStringLiteral("65"));
        // Filled in even while hidden, since StoreValues stores the second maximum in that case as
        // well.
        QCOMPARE(p.form.Edt_S2_Max2->text(), QStringLiteral("58"));
    }

    // A button checked by code changes the second maximum as a click does.
    void plantProgrammaticCheck() {
        // setChecked emits toggled but not clicked, so the dialog has to react to the former.
        // Neither ShowValues nor a read is involved; the button alone switches the controls.
        Page p;
        p.form.RB_S2_NoAux->setChecked(true);
        QVERIFY(p.form.Edt_S2_Max2->isHidden());
        p.form.RB_S2_2Sp->setChecked(true);
        QVERIFY(!p.form.Edt_S2_Max2->isHidden());
        QCOMPARE(p.form.Lbl_S2_Max2->text(), QStringLiteral("Speicher 2 Maximal Temp.:"));
        // Going from two stores to heating leaves the edit in place and must change the label
        // back.
        p.form.RB_S2_Heiz->setChecked(true);
        QCOMPARE(p.form.Lbl_S2_Max2->text(), QStringLiteral("Maximale Vorlauftemp. der Heizkreise :"));
    }

    // The maxima → bytes, or the message and 60; both always stored, the
    // second also while hidden.
    void plantStored_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("max1");
        QTest::addColumn<QString>("max2");
        QTest::addColumn<int>("aux");
        QTest::addColumn<int>("stored1");
        QTest::addColumn<int>("stored2");
        QTest::addColumn<QStringList>("messages");
        // The labels end in 1 and 2, so a message for the wrong edit is noticed, and where both
        // are bad the first maximum comes first.
        const QString m1 = kBad + QStringLiteral("Maximaltemperatur Speicher 1");
        const QString m2 = kBad + QStringLiteral("Maximaltemperatur Speicher 2");
        // 30 and 90 are still allowed; 29 and 91 in the next row are refused, and each is replaced
        // by 60 degrees, stored as 600.
        QTest::newRow("30 and 90") << "RB_S2_2Sp" << "30" << "90" << 1 << 300 << 900 << QStringList();
        QTest::newRow("29 and 91") << "RB_S2_Heiz" << "29" << "91" << 2 << 600 << 600 << QStringList{m1, m2};
        // "keine" hides the second edit, yet its empty text is still checked, reported and
        // replaced. The following row shows that a good hidden value is stored as typed.
        QTest::newRow("keine, second empty") << "RB_S2_NoAux" << "45" << "" << 0 << 450 << 600 << QStringList{m2};
        QTest::newRow("keine, second kept") << "RB_S2_NoAux" << "45" << "70" << 0 << 450 << 700 << QStringList();
        QTest::newRow("not whole") << "RB_S2_2Sp" << "45,5" << "x" << 1 << 600 << 600 << QStringList{m1, m2};
    }
    void plantStored() {
        QFETCH(QString, radio);
        QFETCH(QString, max1);
        QFETCH(QString, max2);
        QFETCH(QStringList, messages);
        Page p;
        p.page.BitBtn9Click();
        // Looks the button up by the object name given in the row; the check changes which edits
        // show but stores nothing yet.
        p.form.findChild<QRadioButton *>(radio)->setChecked(true);
        p.form.Edt_S2_Max1->setText(max1);
        p.form.Edt_S2_Max2->setText(max2);
        p.form.StoreValues();
        // The button becomes position 5, and the two maxima follow at 10 and 12 as tenths of a
        // degree.
        QTEST(int(p.state.Solar2Image.u8(5)), "aux");
        QTEST(int(p.state.Solar2Image.s16(10)), "stored1");
        QTEST(int(p.state.Solar2Image.s16(12)), "stored2");
        QCOMPARE(env.messages.texts(), messages);
    }

    // "Anlagendaten": OK stores, then the store-2 strategies are offered
    // exactly with two stores; "Abbrechen" stores nothing.
    void plantDialogFromPage_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("aux");
        QTest::addColumn<bool>("store2");
        QTest::newRow("OK two stores") << "RB_S2_2Sp" << true << 1 << true;
        QTest::newRow("OK heating") << "RB_S2_Heiz" << true << 2 << false;
        QTest::newRow("OK keine") << "RB_S2_NoAux" << true << 0 << false;
        // The image as read has two stores. Heating is checked and then cancelled, so position 5
        // must stay 1 and the store-2 buttons must stay enabled.
        QTest::newRow("cancel") << "RB_S2_Heiz" << false << 1 << true;
    }
    void plantDialogFromPage() {
        QFETCH(QString, radio);
        QFETCH(bool, ok);
        Page p;
        p.page.BitBtn9Click();
        // Has to be set up before the dialog is opened below, because the dialog's buttons are
        // pressed from here while that call is still busy.
        whenShown(&p.form, [&] {
            p.form.findChild<QRadioButton *>(radio)->setChecked(true);
            (ok ? p.form.Btn_Ok : p.form.Btn_Abbruch)->click();
        });
        // The checks that follow rely on the dialog being finished when this returns, with the
        // page's buttons already adjusted to the stored position 5.
        p.page.Btn_S2_AnlageClick();
        QTEST(int(p.state.Solar2Image.u8(5)), "aux");
        QTEST(p.page.RB_S2_Vor2->isEnabled(), "store2");
        QTEST(p.page.RB_S2_Max2->isEnabled(), "store2");
    }
};

QTEST_MAIN(TestSolar2Page)
#include "test_solar2page.moc"
