// The fresh-water page against a fake transfer dialog: a read as a table
// of image values, a failed read; the tab's show by generation, silent
// bus and a Comfort II; "Alles Setzen" as a table of entries (each check at
// its bounds, the counters kept while unchanged, cleared, above 99999) and
// a failed write; clock, contrast, pump power and serial; the
// [KelvoFrescado] file as bytes, through a save and a load, and loaded into
// a run that never read the station; the error report as the file's bytes.
#include "dialogs/comfort/kesselform.h"
#include "dialogs/fresh/fwranlform.h"
#include "dialogs/fresh/parafwrform.h"
#include "mainwindow/fresh/kommfreshtransfer.h"
#include "fakefreshtransfer.h"
#include "mainwindow/config/configfile.h"
#include "platform/numbers.h"
#include "support/filewrite.h"
#include "support/testenv.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A station whose block 0 tells every field apart, and two programs.
void holdStation(FakeFreshTransfer &fake) {
    // The factor 7 is odd, so the pattern repeats only after 256 positions and a byte copied from
    // the wrong offset shows up. The fields set below are laid over this pattern.
    for (int i = 0; i < kFwrImageSize; ++i)
        fake.memory[size_t(i)] = uint8_t(i * 7 + 3);
    // Values are stored high byte first, as the page reads them: 450 is 0x01C2 and becomes 01 at
    // the offset and C2 behind it.
    const auto put16 = [&](int at, int v) {
        fake.memory[size_t(at)] = uint8_t(v >> 8);
        fake.memory[size_t(at + 1)] = uint8_t(v);
    };
    // Two put16 calls, upper half first: 467999 is 0x0007241F and is stored as 00 07 24 1F.
    const auto put32 = [&](int at, uint32_t v) {
        put16(at, int(v >> 16));
        put16(at + 2, int(v & 0xFFFF));
    };
    fake.memory[0] = 2;   // Hand
    fake.memory[38] = 1;  // Dauernd normal
    // Temperatures are held in tenths of a degree, so 450 is shown as "45" and 600 as "60".
    put16(39, 450);
    put16(41, 600);
    // The heat counters hold 36000 units per shown kWh. The one at 14 stands one unit below 13,
    // and the one at 18 is the total of hot water and circulation. The page shows 467999 / 36000
    // cut to 12, and (720001 - 467999) / 36000 cut to 7, so neither field can be turned back into
    // its counter without loss.
    put32(14, 36000u * 12 + 35999);
    put32(18, 36000u * 20 + 1);
    fake.memory[30] = 1;
    put16(25, 550);
    // Each program has 112 bytes: 56 with values below 96, then 56 with values from 0 to 2. Hot
    // water lies at 84 to 195, circulation at 196 to 307. The pattern bytes would break these
    // ranges, so they are overwritten here.
    for (int i = 84; i < 308; ++i)
        fake.memory[size_t(i)] = uint8_t(i < 140 || (i >= 196 && i < 252) ? (i % 96) : (i % 3));
}

// The strings in the tables are raw bytes in stored order, high byte first, so "01c2" is the
// 16-bit value 450.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

} // namespace

// Each test, and each row of a table, builds its own Page and so starts from a fresh image,
// station and widgets. Only the recorded messages, the decimal separator and the temporary folder
// are shared, and init() resets the first two.
class TestFreshPage : public QObject {
    Q_OBJECT
    TestEnv env;
    // Shared by all tests of the run, so files meant to stay apart need different names.
    QTemporaryDir dir;

    // A complete page with everything it hangs on. The members are built in the order written and
    // destroyed in reverse: the page takes pointers and references to the ones above it, so it has
    // to stay last.
    struct Page {
        QWidget tab;
        SharedState state;
        FakeFreshTransfer fake{state};
        FakeFreshDialogs dialogs;
        TKesselForm kessel;
        FreshPage page{&tab, state, &fake, &dialogs};
        explicit Page(bool station = true) {
            // Without this pointer the fake still answers job 12, but the error entry never
            // reaches the page and the report gets no entries.
            fake.page = &page;
            page.setKesselForm(&kessel);
            if (station)
                holdStation(fake);
        }
        // Finds the widget by its object name and type. The result is null for an unknown name,
        // and also when the name belongs to another kind of widget.
        QLineEdit *edit(const char *name) { return tab.findChild<QLineEdit *>(QLatin1String(name)); }
        QRadioButton *radio(const char *name) { return tab.findChild<QRadioButton *>(QLatin1String(name)); }
        // Copies bytes of the shared image, which is what the page works on. The station's own
        // bytes come from fake.memoryBytes(), and the two differ until a block has been
        // transferred.
        QByteArray image(int position, int count) {
            return QByteArray(reinterpret_cast<const char *>(state.FWRSettings.data()) + position, count);
        }
        // Gives the first block sent to position 0, or an empty array when none was sent. A test
        // that sets all twice would still get the bytes of the first time.
        QByteArray block0Written() const {
            for (const auto &w : fake.written)
                if (w.position == 0)
                    return w.bytes;
            return {};
        }
    };

    QString writeFile(const QString &name, const QByteArray &bytes) const { return WriteTestFile(dir, name, bytes); }

private slots:
    // Qt Test calls this before each test function and again before each data row. Messages left
    // from an earlier row would otherwise be counted in the next one, and the expected "45,5"
    // depends on the comma.
    void init() {
        env.messages.clear();
        platform::SetDecimalSeparator(QLatin1Char(','));
    }

    // ---- read all

    void readAll_data() {
        // Each row puts its bytes over the station's memory at the offset "at", reads everything
        // and looks at one control. "shown" is the text of a line edit, or "1" for a radio button
        // that must be checked.
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mode Auto") << 0 << hex("00") << "RB_FWR_Auto" << "1";
        QTest::newRow("mode Aus") << 0 << hex("01") << "RB_FWR_Aus" << "1";
        QTest::newRow("mode Hand") << 0 << hex("02") << "RB_FWR_Hand" << "1";
        QTest::newRow("mode Test") << 0 << hex("03") << "RB_FWR_Test" << "1";
        // Only 0 to 3 are modes. Any other value leaves the radio buttons as they were, which is
        // the Auto that the test checks beforehand.
        QTest::newRow("mode 4 leaves Auto") << 0 << hex("04") << "RB_FWR_Auto" << "1";
        QTest::newRow("hot water Automatik") << 38 << hex("00") << "RB_FWR_WWAuto" << "1";
        QTest::newRow("hot water erhöht") << 38 << hex("02") << "RB_FWR_WWDe" << "1";
        QTest::newRow("hot water Aus") << 38 << hex("03") << "RB_FWR_WWAus" << "1";
        QTest::newRow("hot water 9 leaves Automatik") << 38 << hex("09") << "RB_FWR_WWAuto" << "1";
        // 0x01C7 is 455 tenths and appears with the decimal comma. A whole number of degrees, as
        // in the next row, appears without one.
        QTest::newRow("normal 45,5") << 39 << hex("01c7") << "Ed_FWR_WWNorm" << "45,5";
        QTest::newRow("normal 45") << 39 << hex("01c2") << "Ed_FWR_WWNorm" << "45";
        QTest::newRow("raised") << 41 << hex("0258") << "Ed_FWR_WWErh" << "60";
        QTest::newRow("circulation set") << 25 << hex("0226") << "Ed_FWR_Zirk" << "55";
        // 0x0006DDCF is 449999, or 12.49 times 36000, and the fraction is dropped.
        QTest::newRow("hot-water heat cut") << 14 << hex("0006ddcf") << "Ed_FWR_WMWW" << "12";
        // Circulation has no counter of its own: it is the total at 18 less the hot water at 14.
        // Here that is 720001 - 467999 = 252002, which gives 7.
        QTest::newRow("circulation heat") << 18 << hex("000afc81") << "Ed_FWR_WMZirk" << "7";
        // A total of 1 lies below the hot-water counter of 467999. The difference is shown as 0
        // and does not wrap round to a huge unsigned number.
        QTest::newRow("total not above") << 18 << hex("00000001") << "Ed_FWR_WMZirk" << "0";
        QTest::newRow("frei") << 30 << hex("00") << "RB_FWR_Frei" << "1";
        // Blocked does not have to be exactly 1: a 5 checks the same button.
        QTest::newRow("gesperrt") << 30 << hex("05") << "RB_FWR_Gesperrt" << "1";
    }
    void readAll() {
        QFETCH(int, at);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        Page p;
        // The two groups get a known starting button, because the rows with unknown values expect
        // it to remain checked.
        p.radio("RB_FWR_Auto")->setChecked(true);
        p.radio("RB_FWR_WWAuto")->setChecked(true);
        std::memcpy(p.fake.memory.data() + at, bytes.constData(), size_t(bytes.size()));
        p.page.Btn_FWRGetAllClick();
        // The reads cover 0 to 72, 84 to 195 and 196 to 307, in this order. Bytes 73 to 83 belong
        // to no block.
        QCOMPARE(p.fake.jobs, QStringList({"2@0+73", "2@84+112", "2@196+112"}));
        QVERIFY(p.state.FwrDataValid);
        // The lookup itself tells the two kinds of row apart: if no line edit has this name, the
        // control is a radio button.
        if (auto *e = p.tab.findChild<QLineEdit *>(control))
            QCOMPARE(e->text(), shown);
        else
            QCOMPARE(p.tab.findChild<QRadioButton *>(control)->isChecked(), shown == "1");
        QCOMPARE(p.image(0, 73), p.fake.memoryBytes(0, 73));
        QCOMPARE(p.image(84, 224), p.fake.memoryBytes(84, 224));
        // The station holds 2 to 72 in steps of 7 in this gap, no zero among them, so a read
        // reaching too far would be seen here.
        QCOMPARE(p.image(73, 11), QByteArray(11, '\0'));
    }

    // The controls on the page are filled from block 0. They therefore stay empty if that block
    // fails, but are filled if only a program fails later.
    void failedRead_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<bool>("shown");
        QTest::newRow("block 0") << "2@0" << QStringList{"2@0+73"} << false;
        QTest::newRow("hot-water program") << "2@84" << QStringList{"2@0+73", "2@84+112"} << true;
        QTest::newRow("circulation program") << "2@196" << QStringList{"2@0+73", "2@84+112", "2@196+112"} << true;
    }
    void failedRead() {
        QFETCH(QString, failing);
        QFETCH(QStringList, jobs);
        QFETCH(bool, shown);
        Page p;
        p.fake.failingBlocks << failing;
        p.page.Btn_FWRGetAllClick();
        // The list ends with the failing job: after a failure no further block is asked for.
        QCOMPARE(p.fake.jobs, jobs);
        // A partial read does not count as a data set, even though its values may already stand in
        // the fields.
        QVERIFY(!p.state.FwrDataValid);
        QCOMPARE(p.edit("Ed_FWR_WWNorm")->text(), shown ? QStringLiteral("45") : QString());
        QCOMPARE(p.radio("RB_FWR_Hand")->isChecked(), shown);
    }

    // The pump power can be sent only in the modes Hand (2) and Test (3). The button has to follow
    // both a mode read from the station and one chosen on the page.
    void pumpPowerButtonByMode() {
        Page p;
        for (const auto &[mode, enabled] : {std::pair{0, false}, {1, false}, {2, true}, {3, true}}) {
            p.fake.memory[0] = uint8_t(mode);
            p.page.Btn_FWRGetAllClick();
            QCOMPARE(p.page.Btn_FWR_Pwr->isEnabled(), enabled);
        }
        // click() acts like the user and emits clicked(), which setChecked() would not do. No
        // block is transferred in between, so the button follows the page alone.
        p.radio("RB_FWR_Auto")->click();
        QVERIFY(!p.page.Btn_FWR_Pwr->isEnabled());
        p.radio("RB_FWR_Test")->click();
        QVERIFY(p.page.Btn_FWR_Pwr->isEnabled());
    }

    // ---- showing the tab

    void tabShow_data() {
        // "own" is the version job 17 finds and "behindComfort" the one job 18 finds, 0 meaning no
        // answer. The last three columns say whether the first generation's controls, the error
        // group and the boiler group are visible.
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("behindComfort");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("errors");
        QTest::addColumn<bool>("kessel");
        QTest::newRow("first generation") << 150 << 0 << false << 1 << QStringList{"17"} << true << true << false;
        QTest::newRow("first, level 0") << 150 << 0 << false << 0 << QStringList{"17"} << true << false << false;
        // 189 is the highest version treated as first generation; from 190 on the page shows the
        // controls of the second.
        QTest::newRow("189") << 189 << 0 << false << 2 << QStringList{"17"} << true << true << false;
        // The error group needs the first generation as well as a user level above 0, so even
        // level 3 does not bring it up here.
        QTest::newRow("Frescado II") << 190 << 0 << false << 3 << QStringList{"17"} << false << false << false;
        // Job 18 is tried whenever job 17 finds nothing, even if no Comfort II is known. If both
        // fail the version is 0, which counts as first generation.
        QTest::newRow("silent bus") << 0 << 0 << false << 1 << QStringList{"17", "18"} << true << true << false;
        QTest::newRow("behind a Comfort II") << 0 << 195 << true << 1 << QStringList{"17", "18"} << false << false
                                             << true;
        QTest::newRow("Comfort II, level 0") << 0 << 120 << true << 0 << QStringList{"17", "18"} << true << false
                                             << false;
    }
    void tabShow() {
        QFETCH(int, own);
        QFETCH(int, behindComfort);
        QFETCH(bool, comfortII);
        QFETCH(int, level);
        QFETCH(bool, first);
        Page p;
        // A stale version must not survive. On a silent bus the fake's job 17 stores 0, so the 77
        // disappears there too.
        p.state.Versions.FWRVersion = 77; // renewed by every show
        p.state.Versions.ComfortII = comfortII;
        p.state.UserLevel = uint8_t(level);
        p.fake.ownVersion = uint16_t(own);
        p.fake.behindComfort = uint16_t(behindComfort);
        // Showing the tab is what starts the search for the version. The other tests never show
        // it, which is why jobs 17 and 18 are absent from their lists.
        p.tab.show();
        QTEST(p.fake.jobs, "jobs");
        QCOMPARE(p.state.Versions.FWRVersion, uint16_t(own ? own : behindComfort));
        for (QWidget *w : std::initializer_list<QWidget *>{p.page.RB_FWR_Aus, p.page.RB_FWR_Frei,
                                                           p.page.RB_FWR_Gesperrt, p.page.gb_FWR_Kontrast})
            QCOMPARE(w->isVisibleTo(&p.tab), first);
        // Switching the hot water off exists only from the second generation on, the reverse of
        // the controls above.
        QCOMPARE(p.page.RB_FWR_WWAus->isVisibleTo(&p.tab), !first);
        QTEST(p.page.GB_FWR_Err->isVisibleTo(&p.tab), "errors");
        // isVisibleTo() asks whether the group would appear if its form were shown, so the form
        // itself can stay hidden.
        QTEST(p.kessel.Grp_Kessel->isVisibleTo(&p.kessel), "kessel");
    }

    // ---- set all

    void setAll_data() {
        // "control" and "text" may name several fields separated by semicolons; an empty control
        // edits nothing. With an empty message "stored" is what must be sent at offset "at". With
        // a message it is what the image must still hold.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("stored");
        const QString none;
        QTest::newRow("untouched") << "" << "" << none << 39 << hex("01c2");
        // Only whole degrees are accepted. A station value with a decimal can be shown, but set
        // all refuses it as it stands.
        QTest::newRow("normal shown 45,5") << "Ed_FWR_WWNorm" << "45,5"
                                           << "Ungültiger Wert für Warmwassertemperatur Normal" << 39 << hex("01c2");
        // Untouched fields send the counters back exactly as read. Calculated from the shown 12,
        // the first would become 432000 and lose 35999 units.
        QTest::newRow("counters untouched") << "" << "" << none << 14 << hex("0007241f000afc81");
        // The limits belong to the range: 30 and 80 are sent as 300 (0x012C) and 800 (0x0320),
        // while 29 and 81 bring the message.
        QTest::newRow("normal 30") << "Ed_FWR_WWNorm" << "30" << none << 39 << hex("012c");
        QTest::newRow("normal 80") << "Ed_FWR_WWNorm" << "80" << none << 39 << hex("0320");
        QTest::newRow("normal 29") << "Ed_FWR_WWNorm" << "29" << "Ungültiger Wert für Warmwassertemperatur Normal"
                                   << 39 << hex("01c2");
        QTest::newRow("normal 81") << "Ed_FWR_WWNorm" << "81" << "Ungültiger Wert für Warmwassertemperatur Normal"
                                   << 39 << hex("01c2");
        QTest::newRow("raised 30") << "Ed_FWR_WWErh" << "30" << none << 41 << hex("012c");
        QTest::newRow("raised 81") << "Ed_FWR_WWErh" << "81" << "Ungültiger Wert für Warmwassertemperatur Erhöht"
                                   << 41 << hex("0258");
        // The circulation temperature ends at 70, ten degrees below the hot water.
        QTest::newRow("circulation 70") << "Ed_FWR_Zirk" << "70" << none << 25 << hex("02bc");
        QTest::newRow("circulation 29") << "Ed_FWR_Zirk" << "29" << "Ungültiger Wert für Solltemperatur Zirkulation"
                                        << 25 << hex("0226");
        QTest::newRow("circulation 71") << "Ed_FWR_Zirk" << "71" << "Ungültiger Wert für Solltemperatur Zirkulation"
                                        << 25 << hex("0226");
        // The field showed 12, so 13 is a change and both counters are rebuilt from the shown
        // numbers: 13 * 36000 = 468000 (0x00072420), and with the untouched 7 the total is 20 *
        // 36000 = 720000 (0x000AFC80).
        QTest::newRow("hot-water heat typed") << "Ed_FWR_WMWW" << "13" << none << 14 << hex("00072420000afc80");
        QTest::newRow("heat cleared") << "Ed_FWR_WMWW;Ed_FWR_WMZirk" << "0;0" << none << 14
                                      << hex("0000000000000000");
        // The highest value accepted: 99999 * 36000 = 3599964000 (0xD6931760) still fits into 32
        // bits. With no circulation heat the total is the same number.
        QTest::newRow("hot-water heat 99999") << "Ed_FWR_WMWW;Ed_FWR_WMZirk" << "99999;0" << none << 14
                                              << hex("d6931760d6931760");
        QTest::newRow("hot-water heat 100000") << "Ed_FWR_WMWW" << "100000" << "Ungültiger Wert für Wärmemenge Warmwasser"
                                               << 14 << hex("0007241f");
        // The check comes before anything is stored, so the total at 18 keeps its old value.
        QTest::newRow("circulation heat -1") << "Ed_FWR_WMZirk" << "-1" << "Ungültiger Wert für Wärmemenge Zirkulation"
                                             << 18 << hex("000afc81");
        QTest::newRow("mode Test") << "RB_FWR_Test" << "1" << none << 0 << hex("03");
        QTest::newRow("hot water Aus") << "RB_FWR_WWAus" << "1" << none << 38 << hex("03");
        QTest::newRow("frei") << "RB_FWR_Frei" << "1" << none << 30 << hex("00");
        QTest::newRow("blocked as 1") << "" << "" << none << 30 << hex("01");
    }
    void setAll() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, at);
        QFETCH(QByteArray, stored);
        Page p;
        // Set all refuses to work without a complete data set, so the station is read first. The
        // read jobs are then cleared to leave only the writes in the list.
        p.page.Btn_FWRGetAllClick();
        p.fake.jobs.clear();
        // Empty parts are skipped for the controls only: an empty name gives no control, and the
        // loop does not run. The texts are matched by index, so a row needs one for each control,
        // also for a radio button, where it is ignored.
        const QStringList controls = control.split(';', Qt::SkipEmptyParts), texts = text.split(';');
        for (int i = 0; i < controls.size(); ++i) {
            if (auto *e = p.tab.findChild<QLineEdit *>(controls[i]))
                e->setText(texts[i]);
            else
                p.tab.findChild<QRadioButton *>(controls[i])->setChecked(true);
        }
        p.page.Btn_FWRSetAllClick();
        if (message.isEmpty()) {
            QCOMPARE(env.messages.texts(), QStringList());
            QCOMPARE(p.fake.jobs, QStringList({"1@0+73", "1@84+112", "1@196+112"}));
            // Every byte but the edited ones goes back as read.
            QByteArray expected = p.fake.memoryBytes(0, 73);
            expected.replace(at, stored.size(), stored);
            QCOMPARE(p.block0Written(), expected);
        } else {
            QCOMPARE(env.messages.texts(), QStringList{message});
            // One refused value holds back the whole transfer, the blocks it does not belong to
            // included.
            QCOMPARE(p.fake.jobs, QStringList());
            QCOMPARE(p.image(at, stored.size()), stored);
        }
    }

    void setAllAboveTheCounterLimit() {
        Page p;
        // The counter becomes 0xE007241F = 3758564383, and divided by 36000 that is 104404. The
        // limit also applies to a value that came from the station and was never edited, so set
        // all stops.
        p.fake.memory[14] = 0xE0; // above 99999 kWh
        p.page.Btn_FWRGetAllClick();
        QCOMPARE(p.edit("Ed_FWR_WMWW")->text(), QStringLiteral("104404"));
        p.page.Btn_FWRSetAllClick();
        QCOMPARE(env.messages.texts(), QStringList{"Ungültiger Wert für Wärmemenge Warmwasser"});
        QVERIFY(p.fake.written.isEmpty());
    }

    // Nothing was read or loaded, so the fields have no data set behind them. The message comes
    // before any job.
    void setAllWithoutDataSet() {
        Page p;
        p.page.Btn_FWRSetAllClick();
        QCOMPARE(env.messages.texts(), QStringList{"Bitte erst einen vollständigen Datensatz laden oder auslesen"});
        QVERIFY(p.fake.jobs.isEmpty());
    }

    // The blocks are sent in a fixed order and a failure ends the sequence. Those before it have
    // been stored by then: when 84 fails, the station already holds the new block 0.
    void failedWriteStops_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("jobs");
        QTest::newRow("block 0") << "1@0" << QStringList{"1@0+73"};
        QTest::newRow("hot-water program") << "1@84" << QStringList{"1@0+73", "1@84+112"};
    }
    void failedWriteStops() {
        QFETCH(QString, failing);
        Page p;
        p.page.Btn_FWRGetAllClick();
        p.fake.jobs.clear();
        p.fake.failingBlocks << failing;
        p.page.Btn_FWRSetAllClick();
        QTEST(p.fake.jobs, "jobs");
    }

    // ---- the single jobs

    void clock_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("minutes");
        // The date is sent as days since 01.01.2000, that day being 0: 6575 days up to 01.01.2018
        // and 59 more make 6634. The time is in minutes, 16 * 60 + 45 = 1005.
        QTest::newRow("16:45") << "16:45" << "01.03.18" << "" << 6634 << 1005;
        // Two-digit years all mean 20yy, so 99 is 2099. Its last day is 36524, and 1439 is the
        // last minute of a day.
        QTest::newRow("23:59") << "23:59" << "31.12.99" << "" << 36524 << 1439;
        // The hour needs two digits. A wrong format and a well-formed date that does not exist,
        // such as 31.02.24 below, bring different messages, and neither starts a job.
        QTest::newRow("7:30") << "7:30" << "01.03.18" << "Uhrzeit bitte im Format hh:mm" << 0 << 0;
        QTest::newRow("1.1.18") << "07:30" << "1.1.18" << "Datum bitte im Format tt.mm.yy" << 0 << 0;
        QTest::newRow("31.02.24") << "07:30" << "31.02.24" << "Ungültiger Wert für Datum" << 0 << 0;
    }
    void clock() {
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, message);
        Page p;
        p.page.Edt_SetUhrFWR->setText(time);
        p.page.Edt_SetDateFWR->setText(date);
        p.page.Button24Click();
        if (message.isEmpty()) {
            QCOMPARE(p.fake.jobs, QStringList{"9"});
            QTEST(int(p.fake.days), "days");
            QTEST(int(p.fake.minutes), "minutes");
        } else {
            QCOMPARE(env.messages.texts(), QStringList{message});
            QVERIFY(p.fake.jobs.isEmpty());
        }
    }

    void valueJobs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        // Numbers outside 0 to 100 are limited for sending, here 250 to 100, while the field keeps
        // what was typed.
        QTest::newRow("contrast 250") << "Button3" << "Ed_KonFWR" << "250" << QStringList{"8"} << 100 << "" << "250";
        QTest::newRow("contrast -3") << "Button3" << "Ed_KonFWR" << "-3" << QStringList{"8"} << 0 << "" << "-3";
        QTest::newRow("contrast abc") << "Button3" << "Ed_KonFWR" << "abc" << QStringList{} << 0
                                      << "Ungültiger Wert für Kontrast" << "abc";
        QTest::newRow("power 55") << "Btn_FWR_Pwr" << "Ed_PwrFWR" << "55" << QStringList{"10"} << 55 << "" << "55";
        // The two fields treat text that is no number differently: contrast gives a message and
        // sends nothing, pump power writes 0 into its field and sends that.
        QTest::newRow("power abc") << "Btn_FWR_Pwr" << "Ed_PwrFWR" << "abc" << QStringList{"10"} << 0 << "" << "0";
        QTest::newRow("power 101") << "Btn_FWR_Pwr" << "Ed_PwrFWR" << "101" << QStringList{"10"} << 100 << "" << "101";
    }
    void valueJobs() {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Page p;
        // The fake starts with 0, which some rows expect to be sent. Starting from 77 shows that
        // the page really handed a value over.
        p.fake.value = 77;
        p.tab.findChild<QLineEdit *>(edit)->setText(text);
        // The handlers are called directly, so it does not matter here whether the button is
        // enabled.
        if (button == "Button3")
            p.page.Button3Click();
        else
            p.page.Btn_FWR_PwrClick();
        QTEST(p.fake.jobs, "jobs");
        // When nothing is sent, the value in the row has no meaning and is not compared.
        if (!p.fake.jobs.isEmpty())
            QTEST(int(p.fake.value), "value");
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QTEST(p.tab.findChild<QLineEdit *>(edit)->text(), "after");
    }

    void serial() {
        Page p;
        p.page.Ed_E2_Serial->setText(QStringLiteral("123-4567890"));
        // The hardware version has to be a number. It is checked before the serial is sent, so the
        // valid serial alone starts no job.
        p.page.Ed_E2_HW->setText(QStringLiteral("x"));
        p.page.Button8Click();
        QCOMPARE(env.messages.texts(), QStringList{"Ungültiger Wert für Hardwareversion"});
        QVERIFY(p.fake.jobs.isEmpty());
        p.page.Ed_E2_HW->setText(QStringLiteral("121"));
        p.page.Button8Click();
        QCOMPARE(p.fake.jobs, QStringList{"16"});
        QCOMPARE(p.fake.hardware, uint16_t(121));
        // The serial fills all 11 bytes and has no terminating zero, so the length must be given.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.fake.serial.data()), 11), QByteArray("123-4567890"));
    }

    void plainJobsAndDialogs() {
        Page p;
        p.page.Btn_InbClick();
        p.page.SpeedButton1Click();
        p.page.SpeedButton2Click();
        p.page.SpeedButton3Click();
        p.page.Btn_FWR_ClearErrClick();
        // One job for each call above, in the same order.
        QCOMPARE(p.fake.jobs, QStringList({"6", "4", "5", "15", "14"}));
        // The button is hidden on the page, but its handler still works and starts job 4.
        QVERIFY(!p.page.SpeedButton1->isVisibleTo(&p.tab));
        // These go through click(), so the connection from button to dialog is tested as well. A
        // disabled button would ignore the click and leave a gap in the list.
        p.page.Btn_FWR_Anl->click();
        p.page.Btn_FWR_Para->click();
        p.page.Btn_FWR_Hist->click();
        p.page.BitBtn2->click();
        QCOMPARE(p.dialogs.calls, QStringList({"plant", "parameters", "history", "monitor"}));
    }

    // ---- configuration file

    void fileBytes() {
        Page p;
        p.page.Btn_FWRGetAllClick();
        // The station holds 1 here and the file must say 3: the file follows the controls, not the
        // bytes last read.
        p.radio("RB_FWR_WWAus")->setChecked(true);
        const QByteArray bytes = p.page.FreshFileBytes();
        QByteArray expected = "// Konfigurationsfile System Kelvo \r\n[KelvoFrescado]\r\nWWNormal= 45\r\n"
                              "WWErhoeht= 60\r\nZirkSoll= 55\r\nBetrieb= 2\r\nBetriebWW= 3\r\nBetriebZi= 1\r\n";
        // A program is written as 56 pairs, each joining a byte of the first half with the one 56
        // places behind it, and a comma follows every number. "UhrWW" starts with "84,2," from
        // bytes 84 and 140, "UhrZI" with "4,0," from bytes 196 and 252.
        for (const auto &[key, at] : {std::pair{"UhrWW", 84}, {"UhrZI", 196}}) {
            expected += QByteArray(key) + "= ";
            for (int d = 0; d < 7; ++d)
                for (int i = 0; i < 8; ++i)
                    expected += QByteArray::number(p.fake.memory[size_t(at + d * 8 + i)]) + ',' +
                                QByteArray::number(p.fake.memory[size_t(at + 56 + d * 8 + i)]) + ',';
            expected += "\r\n";
        }
        QCOMPARE(bytes, expected);
        // The page asks the dialogs for their lines once per file. The fake adds none, so the
        // expected bytes hold only the page's own.
        QCOMPARE(p.dialogs.calls, QStringList{"write"});
        // None of the mode radios checked but Aus: the file's 1.
        p.radio("RB_FWR_Aus")->setChecked(true);
        QVERIFY(p.page.FreshFileBytes().contains("\r\nBetrieb= 1\r\n"));
    }

    void saveLoadSetAll() {
        Page first;
        first.page.Btn_FWRGetAllClick();
        first.radio("RB_FWR_WWAus")->setChecked(true);
        first.page.Btn_FWRSetAllClick();
        // A copy of the blocks sent, against which the second page is compared.
        const QList<FakeFreshTransfer::Write> sent = first.fake.written;
        const QString file = dir.filePath("roundtrip.cfg");
        first.page.SaveFreshFile(file);

        Page second;
        // The second station starts with the same bytes but has hot water at 1, so the 3 it sends
        // later can only come from the file.
        second.page.Btn_FWRGetAllClick();
        second.page.LoadFreshFile(file);
        QVERIFY(second.radio("RB_FWR_WWAus")->isChecked());
        // After loading, the page tells the dialogs once to store what they took from the file.
        QCOMPARE(second.dialogs.calls, QStringList{"store"});
        second.fake.jobs.clear();
        second.page.Btn_FWRSetAllClick();
        QCOMPARE(second.fake.written.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(second.fake.written[i].bytes, sent[i].bytes);
    }

    // The plant-data and parameter dialogs' lines travel in the page's file:
    // read, save, then a load over a station that changed them and set all
    // send what set all sent after the read.
    void dialogLinesRoundTrip() {
        // Like Page, but with the real plant and parameter dialogs in place of the recording fake,
        // so that their lines are really written and read.
        struct RealPage {
            QWidget tab;
            SharedState state;
            FakeFreshTransfer fake{state};
            TFWR_Anl_Form plant;
            TParaFWRForm parameters;
            ProgramFreshDialogs dialogs;
            FreshPage page{&tab, state, &fake, &dialogs};
            RealPage() {
                fake.page = &page;
                // This has to come first: it fills the whole memory and would overwrite the values
                // put in below.
                holdStation(fake);
                // Plant data and parameters within the dialogs' ranges.
                const std::pair<int, QByteArray> held[] = {
                    {24, hex("01")},   {28, hex("0032")}, {33, hex("05")}, {34, hex("05")}, {69, hex("01")},
                    {22, hex("14")},   {1, hex("32")},    {2, hex("00fa")}, {4, hex("32")}, {5, hex("32")},
                    {6, hex("14")},    {7, hex("05")},    {8, hex("0a")}, {47, hex("14")}, {48, hex("32")},
                    {65, hex("32")},   {9, hex("64")},    {10, hex("64")}, {11, hex("05")}, {12, hex("32")},
                    {35, hex("00c8")}, {37, hex("05")},   {45, hex("0064")}, {66, hex("0a")}, {67, hex("32")},
                    {70, hex("01")},   {71, hex("01")},   {27, hex("0a")}, {63, hex("01")}, {64, hex("01")},
                };
                // An entry may span several bytes: the one at 28 also fills 29.
                for (const auto &[at, bytes] : held)
                    for (int i = 0; i < bytes.size(); ++i)
                        fake.memory[size_t(at + i)] = uint8_t(bytes[i]);
                // Both dialogs get the page's state and a view of its image, so that page and
                // dialogs work on the same bytes.
                for (FreshDialog *d : std::initializer_list<FreshDialog *>{&plant, &parameters}) {
                    d->SetShared(state);
                    d->SetImage(state.FWRSettings.view());
                }
            }
        };
        QByteArray file;
        QList<FakeFreshTransfer::Write> sent;
        {
            // This page is gone before the second is built; only the file and the blocks sent are
            // carried over.
            RealPage first;
            first.page.Btn_FWRGetAllClick();
            first.page.Btn_FWRSetAllClick();
            sent = first.fake.written;
            file = first.page.FreshFileBytes();
        }
        // Every key of both dialogs is in the file.
        for (const char *key : {"\r\nZiDiff= ", "\r\nParaTau1= ", "\r\nTKühl= "})
            QVERIFY2(QString::fromLatin1(file).contains(QString::fromUtf8(key)), key);
        const QString path = writeFile(QStringLiteral("dialogs.cfg"), file);
        RealPage second;
        second.page.Btn_FWRGetAllClick();
        // The station's parameters N and Vsp% changed since the save.
        second.state.FWRSettings.data()[1] ^= 0x01;
        // Flipping the lowest bit turns 0x32 at 1 into 0x33 and 0x14 at 47 into 0x15, both still
        // plausible values. If the load did not put the file's values back, the blocks compared
        // below would differ.
        second.state.FWRSettings.data()[47] ^= 0x01;
        second.page.LoadFreshFile(path);
        // Joined into one string, so that a failure prints every message and not just a difference
        // in the lists.
        QCOMPARE(env.messages.texts().join(" | "), QString());
        second.fake.written.clear();
        second.page.Btn_FWRSetAllClick();
        QCOMPARE(second.fake.written.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(second.fake.written[i].bytes.toHex(), sent[i].bytes.toHex());
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // A file into a run that never read the station: every byte the file
    // lacks goes back as the station has it.
    void freshLoadKeepsTheStationsBytes() {
        Page saved;
        saved.page.Btn_FWRGetAllClick();
        // Two values that differ from the station's, 50 instead of 45 and Test instead of Hand, to
        // tell the file's data from the station's.
        saved.page.Ed_FWR_WWNorm->setText(QStringLiteral("50"));
        saved.radio("RB_FWR_Test")->setChecked(true);
        const QString file = dir.filePath("fresh.cfg");
        saved.page.SaveFreshFile(file);

        Page p;
        p.page.LoadFreshFile(file);
        // A loaded file counts as a complete data set even though the station was never read.
        QVERIFY(p.state.FwrDataValid);
        QVERIFY(p.page.Btn_FWR_Pwr->isEnabled());
        p.page.Btn_FWRSetAllClick();
        QCOMPARE(env.messages.texts(), QStringList());
        // The single read fetches bytes 1 to 72, for the values the file does not have. Byte 0 is
        // left out because the mode comes from the page, and the programs because the file holds
        // all their bytes.
        QCOMPARE(p.fake.jobs, QStringList({"2@1+72", "1@0+73", "1@84+112", "1@196+112"}));
        QByteArray expected = p.fake.memoryBytes(0, 73);
        expected[0] = 3;
        expected[39] = 0x01;
        // 50 degrees are 500 tenths, 0x01F4. Bytes 39 and 40 lie inside the block read before
        // sending, so the file's value must win over the station's 450.
        expected[40] = char(0xF4);
        QCOMPARE(p.block0Written(), expected);
    }

    void missingSection() {
        Page p;
        // The key WWNormal is valid, but it stands under another section and must not be picked
        // up.
        const QString file = writeFile("other.cfg", "// Konfigurationsfile System Kelvo \r\n[KelvoSolar]\r\nWWNormal= 40\r\n");
        p.page.LoadFreshFile(file);
        QCOMPARE(env.messages.texts(), QStringList{"Keine KelvoFrescado Konfiguration gefunden"});
        QVERIFY(!p.state.FwrDataValid);
        QCOMPARE(p.page.Ed_FWR_WWNorm->text(), QString());
    }

    void loadRadios_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("checked");
        QTest::newRow("Betrieb 0") << QByteArray("Betrieb= 0") << "RB_FWR_Auto";
        QTest::newRow("Betrieb 3") << QByteArray("Betrieb= 3") << "RB_FWR_Test";
        // An unknown mode leaves the chosen button alone, as it does when read from the station.
        QTest::newRow("Betrieb 7 changes nothing") << QByteArray("Betrieb= 7") << "RB_FWR_Hand";
        QTest::newRow("BetriebWW 2") << QByteArray("BetriebWW= 2") << "RB_FWR_WWDe";
        QTest::newRow("BetriebZi 0") << QByteArray("BetriebZi= 0") << "RB_FWR_Frei";
        QTest::newRow("BetriebZi 1") << QByteArray("BetriebZi= 1") << "RB_FWR_Gesperrt";
    }
    void loadRadios() {
        QFETCH(QByteArray, line);
        QFETCH(QString, checked);
        Page p;
        // Each group starts on a button other than the expected one, except for the row with
        // Betrieb 7, which expects no change.
        p.radio("RB_FWR_Hand")->setChecked(true);
        p.radio("RB_FWR_WWAuto")->setChecked(true);
        p.radio("RB_FWR_Gesperrt")->setChecked(true);
        // For this row the starting button would already be the expected one, so it starts from
        // Frei and only the load can change it.
        if (checked == "RB_FWR_Gesperrt")
            p.radio("RB_FWR_Frei")->setChecked(true);
        // The file holds the section and a single key, so a load has to cope with all other keys
        // being absent.
        p.page.LoadFreshFile(writeFile("radio.cfg", "[KelvoFrescado]\r\n" + line + "\r\n"));
        QVERIFY(p.tab.findChild<QRadioButton *>(checked)->isChecked());
    }

    // ---- error report

    void errorReportFile() {
        Page p;
        // A full entry has 55 bytes. After the mark 0x47 come the minutes, 0x05DC = 1500, and the
        // day, 0x223E = 8766, which is 01.01.2024. The 1500 minutes are 25 hours and carry it on
        // to 02.01.2024 01:00. Then follow mode 2 (Hand) and code 7.
        const QByteArray valid = hex("4705dc223e0207") + QByteArray(48, '\0');
        p.fake.entries[0] = valid;
        // A marked entry with 0xFF in the place of the mode counts as empty and is reported as "-
        // leer -". The unmarked and the short entry below leave no trace in the file.
        p.fake.entries[1] = hex("4700000000ff") + QByteArray(49, '\0'); // empty
        p.fake.entries[2] = hex("46") + QByteArray(54, '\0');                // unmarked
        p.fake.entries[3] = valid.left(54);                                  // short
        p.fake.entries[5] = valid;                                           // 4 missing
        const QString file = dir.filePath("report.err");
        p.page.WriteErrorReport(file);
        // All six entries are asked for. The failed job for entry 4 does not end the report, so
        // entry 5 still appears.
        QCOMPARE(p.fake.jobs, QStringList({"12", "12", "12", "12", "12", "12"}));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QByteArray body = "Betriebsart = \tHand\r\n\r\n"
                                "TWW = \t0.0 \xb0" "C\r\nTKW = \t0.0 \xb0" "C\r\nTSP = \t0.0 \xb0" "C\r\n"
                                "VKW = \t0.0 l/min\r\nVSP = \t0.0 l/min\r\nWW-Zirkulation = \tAus\r\n\r\n"
                                "Twwsoll = \t0.0 \xb0" "C\r\nTSpsoll = \t0.0 \xb0" "C\r\nVspkorr = \t100.0 %\r\n"
                                "Delta = \t0.0\r\n\r\nVsp Inb = \t0.0 l/min\r\nHist Tkw min = \t0.0 \xb0" "C\r\n"
                                "Hist Tkw max = \t0.0 \xb0" "C\r\nHist Vkorr min = \t0 %\r\nHist Vkorr max = \t0 %\r\n"
                                "Hist Vspsp = \t0.0 l/min\r\n\r\nVkw min = \t0.0 l/min\r\nTk\xfchl = \t0 s\r\n"
                                "Vkw Bereich = \t20 l/min\r\nVSp Bereich = \t20 l/min\r\nVsp max = \t0.0 l/min\r\n"
                                "Vzi max = \t0.0 l/min\r\nVzapf max = \t0.0 l/min\r\n"
                                "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
        // Entry 0 prints version, commissioning and number of faults where entry 5, with the same
        // bytes, prints fault code 7. The lines after that are the same for both.
        const QByteArray expected = "Fehlerspeicher Kelvo Frescado\r\n\r\n"
                                    "Fehlerspeicher Nr.\t0\r\n02.01.2024 01:00\r\nVersion = \t0.0\r\n"
                                    "Inbetriebnahme = \tNicht durchgef\xfchrt\r\nAnzahl St\xf6rungen = \t0\r\n\r\n" +
                                    body +
                                    "Fehlerspeicher Nr.\t1\r\n- leer -\r\n\r\n\r\n\r\n\r\n"
                                    "Fehlerspeicher Nr.\t5\r\n02.01.2024 01:00\r\nSt\xf6rcode =\t7\r\n" +
                                    body;
        QCOMPARE(bytes, expected);
        // An answer after the report is not written anywhere.
        const QByteArray late = testbytes::Telegram(253, hex("1412") + valid);
        p.page.WriteFwrErrorEntry(ReceivedTelegram{reinterpret_cast<const uint8_t *>(late.constData()),
                                                   int(late.size()), 0},
                                  0);
        // The file is opened again to read what it holds after the late entry.
        QFile again(file);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), expected);
    }
};

// The test class is declared in this source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestFreshPage)
#include "test_freshpage.moc"
