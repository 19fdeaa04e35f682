// The clock programs without widgets: the eight defaults byte for byte, what
// a point shows for each kind (also bytes the editor never writes), and
// every change the editor makes: times, levels, copying a day, the defaults
// and the sort on OK.
#include "dialogs/clock/clockeditor.h"
#include "mainwindow/comfort/comfortsettings.h"
#include "clockfixture.h"
#include "support/testenv.h"

#include <QtTest>

namespace {

using namespace clockfixture;

// Begin gets raw pointers to the program bytes. A caller that passes no `defaults` hands it a null
// pointer, the case reset() checks with its second editor.
ClockEditor editorOn(const ClockProgram &p, int kind, const ClockProgram *defaults = nullptr) {
    ClockEditor e;
    e.Begin(p.data(), defaults ? defaults->data() : nullptr, kind);
    return e;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs first and fills the table,
// then its namesake runs once per row and fetches the columns by name, so the names in QFETCH must
// match those in addColumn.
class TestClockEditor : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The Monday-to-Thursday, Friday, Saturday and Sunday columns in quarter
    // hours (05:00 = 20, 06:00 = 24, 15:30 = 62, 22:00 = 88, 23:00 = 92).
    void defaults_data() {
        // `index` is the row in kDefaultClockPrograms whose name and kind must match. `week` holds
        // four day texts for putDay, parted by "|".
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("week");
        QTest::newRow("hot water") << 0 << "DefaultHotWaterProgram" << 0
                                   << "20/1 88/3 | 20/1 88/3 | 24/1 92/3 | 24/1 92/3";
        // Three periods a day: 24/1 32/3 is 06:00 to 08:00 (24 / 4 = 6, 32 / 4 = 8), then 11:00 to
        // 13:00 and 18:00 to 22:00. From Saturday the first starts an hour later and the last ends
        // an hour later.
        QTest::newRow("circulation") << 1 << "DefaultCirculationProgram" << 2
                                     << "24/1 32/3 44/1 52/3 72/1 88/3 | 24/1 32/3 44/1 52/3 72/1 88/3 | "
                                        "28/1 36/3 44/1 52/3 72/1 92/3 | 28/1 36/3 44/1 52/3 72/1 92/3";
        QTest::newRow("heating 1") << 2 << "DefaultHeatingProgram1" << 1
                                   << "24/1 88/3 | 24/1 88/3 | 28/1 92/3 | 28/1 92/3";
        QTest::newRow("heating 2") << 3 << "DefaultHeatingProgram2" << 1
                                   << "24/1 32/3 62/1 88/3 | 24/1 32/3 62/1 92/3 | 28/1 92/3 | 28/1 88/3";
        QTest::newRow("heating 3") << 4 << "DefaultHeatingProgram3" << 1
                                   << "24/1 88/3 | 24/1 92/3 | 28/1 92/3 | 28/1 88/3";
        // The cooling programs have the same times as the heating programs of the same number, but
        // switch to level 2 where those switch to 3.
        QTest::newRow("cooling 1") << 5 << "DefaultCoolingProgram1" << 3
                                   << "24/1 88/2 | 24/1 88/2 | 28/1 92/2 | 28/1 92/2";
        QTest::newRow("cooling 2") << 6 << "DefaultCoolingProgram2" << 3
                                   << "24/1 32/2 62/1 88/2 | 24/1 32/2 62/1 92/2 | 28/1 92/2 | 28/1 88/2";
        QTest::newRow("cooling 3") << 7 << "DefaultCoolingProgram3" << 3
                                   << "24/1 88/2 | 24/1 92/2 | 28/1 92/2 | 28/1 88/2";
    }
    void defaults() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, week);
        const QStringList columns = week.split(QLatin1Char('|'));
        QCOMPARE(columns.size(), 4);
        ClockProgram expected = unusedProgram();
        // Days 0 to 3 give max(0, day - 3) = 0 and share the first column; Friday (4) takes column
        // 1, Saturday 2 and Sunday 3. The blanks the split leaves around a column do no harm,
        // since putDay skips empty parts.
        for (int day = 0; day < 7; ++day)
            putDay(expected, day, columns.at(std::max(0, day - 3)));
        const DefaultClockProgram &row = kDefaultClockPrograms[index];
        QCOMPARE(QString::fromLatin1(row.name), name);
        QCOMPARE(row.kind, kind);
        // The day texts come first because a mismatch prints the differing points, while the byte
        // comparison after them could only say that something differs.
        for (int day = 0; day < 7; ++day)
            QCOMPARE(dayText(row.program, day), dayText(expected, day));
        QVERIFY(row.program == expected);
    }

    // The Comfort's heating circuit 3 reads the same table.
    void comfortReadsTheTable() {
        // The addresses are compared, not the contents: the function has to return a reference to
        // the table's own constant, so an equal copy would fail here.
        QCOMPARE(&DefaultHeatingProgram(1), &DefaultHeatingProgram1);
        QCOMPARE(&DefaultHeatingProgram(2), &DefaultHeatingProgram2);
        QCOMPARE(&DefaultHeatingProgram(3), &DefaultHeatingProgram3);
        ComfortSettings s;
        s.SetExtensionDefaults();
        // Compares as many bytes as the program has, starting at the offset of the circuit's third
        // program within the settings.
        QVERIFY(std::equal(DefaultHeatingProgram3.begin(), DefaultHeatingProgram3.end(),
                           s.data() + comfort::Circuit3Program3));
    }

    void timeItems() {
        QCOMPARE(ClockEditor::TimeText(0), QStringLiteral("00:00"));
        QCOMPARE(ClockEditor::TimeText(1), QStringLiteral("00:15"));
        // 62 quarter hours are 930 minutes, which is 15:30. The last real time is 95 (23:45); 96
        // would be 24:00 and marks an unused point instead.
        QCOMPARE(ClockEditor::TimeText(62), QStringLiteral("15:30"));
        QCOMPARE(ClockEditor::TimeText(95), QStringLiteral("23:45"));
        QCOMPARE(ClockEditor::TimeText(96), QStringLiteral("--:--"));
    }

    // What one point (Monday, point 0) shows: the boxes' items and the cells.
    void shown_data() {
        // `time` and `level` are the stored bytes. The time item equals the quarter hour, the
        // level item counts from 0 and is -1 when nothing is selected; each level cell is three
        // characters wide, blanks included.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("timeItem");
        QTest::addColumn<int>("levelItem");
        QTest::addColumn<QString>("timeCell");
        QTest::addColumn<QString>("levelCell");
        QTest::addColumn<QStringList>("levels");
        const QStringList hotWater = {"Normal", "Erhöht", "Gesperrt"};
        const QStringList heating = {"Normal", "Komfort", "Absenken"};
        const QStringList circulation = {"Frei", "Gesperrt"};
        const QStringList cooling = {"Normal", "Ökologie", "Komfort"};
        QTest::newRow("hot water 06:00 Normal") << 0 << 24 << 1 << 24 << 0 << "06:00" << " N " << hotWater;
        QTest::newRow("hot water Erhöht") << 0 << 24 << 2 << 24 << 1 << "06:00" << " E " << hotWater;
        QTest::newRow("hot water Gesperrt") << 0 << 88 << 3 << 88 << 2 << "22:00" << " G " << hotWater;
        QTest::newRow("heating Komfort") << 1 << 0 << 2 << 0 << 1 << "00:00" << " K " << heating;
        QTest::newRow("heating Absenken") << 1 << 95 << 3 << 95 << 2 << "23:45" << " A " << heating;
        QTest::newRow("circulation Frei") << 2 << 24 << 1 << 24 << 0 << "06:00" << " F " << circulation;
        // The circulation box has two items for three possible levels: level 1 is item 0, and both
        // 2 and 3 are item 1. The item alone therefore doesn't tell which byte is stored.
        QTest::newRow("circulation 3 Gesperrt") << 2 << 24 << 3 << 24 << 1 << "06:00" << " G " << circulation;
        QTest::newRow("circulation 2 Gesperrt too") << 2 << 24 << 2 << 24 << 1 << "06:00" << " G " << circulation;
        QTest::newRow("cooling Ökologie") << 3 << 24 << 2 << 24 << 1 << "06:00" << " Ö " << cooling;
        QTest::newRow("cooling Komfort") << 3 << 24 << 3 << 24 << 2 << "06:00" << " K " << cooling;
        // Time and level are shown independently of each other. Level 0 selects no item and leaves
        // the cell blank, while an unused point that still carries a level, as in the next row,
        // shows it.
        QTest::newRow("unused, no level") << 1 << 96 << 0 << 96 << -1 << "--:--" << "   " << heating;
        QTest::newRow("unused with a level") << 1 << 96 << 2 << 96 << 1 << "--:--" << " K " << heating;
        // Bytes above 96 are shown as item 96, so a value such as 200 can't select an item beyond
        // the end of the time box.
        QTest::newRow("time above 96 shows unused") << 1 << 200 << 1 << 96 << 0 << "--:--" << " N " << heating;
        QTest::newRow("time 97 shows unused") << 0 << 97 << 0 << 96 << -1 << "--:--" << "   " << hotWater;
        QTest::newRow("level 4 shows none") << 1 << 24 << 4 << 24 << -1 << "06:00" << "   " << heating;
        QTest::newRow("level 255 shows none") << 2 << 24 << 255 << 24 << -1 << "06:00" << "   " << circulation;
        QTest::newRow("kind out of range is hot water") << 9 << 24 << 2 << 24 << 1 << "06:00" << " E " << hotWater;
    }
    void shown() {
        QFETCH(int, kind);
        QFETCH(int, time);
        QFETCH(int, level);
        QFETCH(int, timeItem);
        QFETCH(int, levelItem);
        QFETCH(QString, timeCell);
        QFETCH(QString, levelCell);
        QFETCH(QStringList, levels);
        ClockProgram p = unusedProgram();
        // putDay writes the values to bytes 0 (time) and 56 (level) unchanged. Anything up to 255
        // fits, so the rows can hold bytes that no box item stands for.
        putDay(p, 0, QStringLiteral("%1/%2").arg(time).arg(level));
        const ClockEditor e = editorOn(p, kind);
        QCOMPARE(e.TimeItem(0, 0), timeItem);
        QCOMPARE(e.LevelItem(0, 0), levelItem);
        QCOMPARE(e.TimeCell(0, 0), timeCell);
        QCOMPARE(e.LevelCell(0, 0), levelCell);
        QCOMPARE(e.LevelItems(), levels);
        // Showing changes nothing.
        QVERIFY(e.program() == p);
    }

    // A time or a level chosen for Monday's point 0: the bytes of that
    // point afterwards, and no other byte changed.
    void choose_data() {
        // `box` picks ChooseTime or ChooseLevel, `item` is the index chosen there (-1 for no
        // selection), and `changed` is the expected return value. Texts are "time/level" bytes.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("after");
        QTest::newRow("used, other time keeps its level") << 1 << "24/3" << "time" << 28 << true << "28/3";
        QTest::newRow("used to --:-- clears the level") << 1 << "24/3" << "time" << 96 << true << "96/0";
        // A point that goes from unused to used starts at level 1, whatever level it held before:
        // 96/0 and 96/3 both become 24/1. A point already in use keeps its level, even one above
        // 3.
        QTest::newRow("unused gets a time and level 1") << 1 << "96/0" << "time" << 24 << true << "24/1";
        QTest::newRow("unused with a level gets level 1") << 0 << "96/3" << "time" << 24 << true << "24/1";
        QTest::newRow("circulation unused gets Frei") << 2 << "96/0" << "time" << 0 << true << "0/1";
        QTest::newRow("--:-- again keeps level 0") << 1 << "96/0" << "time" << 96 << false << "96/0";
        QTest::newRow("--:-- again keeps a set level") << 1 << "96/2" << "time" << 96 << false << "96/2";
        QTest::newRow("the same time changes nothing") << 2 << "24/2" << "time" << 24 << false << "24/2";
        // A stored 200 is shown as item 96, so choosing "--:--" picks what is already shown and
        // the byte stays. Any real time makes it a new point, as the next row shows: 200/3 with
        // item 36 becomes 36/1.
        QTest::newRow("above 96, --:-- keeps the byte") << 1 << "200/2" << "time" << 96 << false << "200/2";
        QTest::newRow("above 96 given a time is a new point") << 1 << "200/3" << "time" << 36 << true << "36/1";
        QTest::newRow("level above 3 kept with a new time") << 1 << "24/7" << "time" << 28 << true << "28/7";
        // Valid items run from 0 to 96. One outside, here 97 and -1, is refused with false and
        // leaves both bytes alone.
        QTest::newRow("a time outside the box") << 1 << "24/1" << "time" << 97 << false << "24/1";
        QTest::newRow("no time") << 1 << "24/1" << "time" << -1 << false << "24/1";
        QTest::newRow("hot water Erhöht") << 0 << "24/1" << "level" << 1 << true << "24/2";
        QTest::newRow("heating Absenken") << 1 << "24/1" << "level" << 2 << true << "24/3";
        QTest::newRow("cooling Komfort") << 3 << "24/1" << "level" << 2 << true << "24/3";
        // Item plus one is not the stored level for circulation: item 1 stores 3, not 2.
        QTest::newRow("circulation Gesperrt stores 3") << 2 << "24/1" << "level" << 1 << true << "24/3";
        QTest::newRow("circulation Frei") << 2 << "24/3" << "level" << 0 << true << "24/1";
        // A stored 2 already shows as "Gesperrt", so choosing that item again counts as no change
        // and must not turn the byte into 3.
        QTest::newRow("circulation stored 2 stays 2 on Gesperrt") << 2 << "24/2" << "level" << 1 << false << "24/2";
        QTest::newRow("circulation stored 2 changed to Frei") << 2 << "24/2" << "level" << 0 << true << "24/1";
        QTest::newRow("a level on an unused point") << 1 << "96/0" << "level" << 1 << true << "96/2";
        QTest::newRow("level above 3 replaced") << 1 << "24/9" << "level" << 0 << true << "24/1";
        QTest::newRow("the same level changes nothing") << 1 << "24/2" << "level" << 1 << false << "24/2";
        QTest::newRow("circulation has no third item") << 2 << "24/1" << "level" << 2 << false << "24/1";
        QTest::newRow("no level") << 1 << "24/1" << "level" << -1 << false << "24/1";
    }
    void choose() {
        QFETCH(int, kind);
        QFETCH(QString, before);
        QFETCH(QString, box);
        QFETCH(int, item);
        QFETCH(bool, changed);
        QFETCH(QString, after);
        ClockProgram p = unusedProgram();
        putDay(p, 0, before);
        ClockEditor e = editorOn(p, kind);
        // One of the two calls runs, and it edits the program before the checks below read it. Its
        // return value is compared with `changed`.
        QCOMPARE(box == QLatin1String("time") ? e.ChooseTime(0, 0, item) : e.ChooseLevel(0, 0, item), changed);
        // dayText lists the points in order, so the first part is point 0, the one edited.
        QCOMPARE(dayText(e.program(), 0).section(QLatin1Char(' '), 0, 0), after);
        // The two bytes of Monday's point 0 are put back to their old values in a copy; the other
        // 110 must then match the original without help.
        ClockProgram rest = e.program();
        rest[0] = p[0];
        rest[56] = p[56];
        QVERIFY(rest == p);
    }

    // Each day by time; equal times keep their order; unused points and
    // bytes above 96 go behind the used ones with their levels.
    void sort_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("22:00, --:--, 06:00") << "88/3 96/0 24/1" << "24/1 88/3 96/0 96/0 96/0 96/0 96/0 96/0";
        // The two points at 24 come out as 24/1, 24/3 and the two at 88 as 88/3, 88/2, each pair
        // in its order of entry, although the levels would sort differently.
        QTest::newRow("equal times keep their order")
            << "88/3 24/1 88/2 24/3" << "24/1 24/3 88/3 88/2 96/0 96/0 96/0 96/0";
        QTest::newRow("already sorted") << "24/1 88/3" << "24/1 88/3 96/0 96/0 96/0 96/0 96/0 96/0";
        QTest::newRow("all eight reversed")
            << "7/1 6/2 5/3 4/1 3/2 2/3 1/1 0/2" << "0/2 1/1 2/3 3/2 4/1 5/3 6/2 7/1";
        // The order follows the raw byte, so 200 lands behind the unused points at 96 as well and
        // is not normalised to 96. The unused point with level 2 keeps its place ahead of the five
        // with level 0.
        QTest::newRow("a byte above 96 goes last, kept")
            << "200/5 96/2 24/1" << "24/1 96/2 96/0 96/0 96/0 96/0 96/0 200/5";
        QTest::newRow("unused points with levels keep their order")
            << "96/2 96/1 96/3 10/1" << "10/1 96/2 96/1 96/3 96/0 96/0 96/0 96/0";
    }
    void sort() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        ClockProgram p = unusedProgram();
        // Every day gets the same unsorted points. A sort that skipped a day or moved points
        // across days would leave at least one day different from `after`.
        for (int day = 0; day < 7; ++day)
            putDay(p, day, before);
        ClockEditor e = editorOn(p, 1);
        e.SortDays();
        for (int day = 0; day < 7; ++day)
            QCOMPARE(dayText(e.program(), day), after);
    }

    // A day's copy overwrites the next day completely, unused points included.
    void copyDay() {
        // The target day is full and the source has two points, so a copy that took over just the
        // used points would leave 30/2 and later ones behind.
        ClockProgram p = unusedProgram();
        putDay(p, 2, QStringLiteral("24/1 88/3"));
        putDay(p, 3, QStringLiteral("10/2 20/2 30/2 40/2 50/2 60/2 70/2 80/2"));
        ClockEditor e = editorOn(p, 1);
        // The argument is the day written to: 3 takes its points from day 2.
        e.CopyDay(3);
        QCOMPARE(dayText(e.program(), 3), dayText(p, 2));
        for (int day : {0, 1, 2, 4, 5, 6})
            QCOMPARE(dayText(e.program(), day), dayText(p, day));
        // Only Tuesday to Sunday have a day before them.
        const ClockProgram before = e.program();
        // Day 0 has no day before it and 7 lies past Sunday. Both calls must do nothing instead of
        // reaching outside the 112 bytes.
        e.CopyDay(0);
        e.CopyDay(7);
        QVERIFY(e.program() == before);
    }

    // The defaults replace the working copy; without defaults nothing changes.
    void reset() {
        ClockProgram p = unusedProgram();
        ClockEditor e = editorOn(p, 1, &DefaultHeatingProgram2);
        e.Reset();
        QVERIFY(e.program() == DefaultHeatingProgram2);
        // This editor was given a null pointer for the defaults, so Reset has to check for it
        // before copying.
        ClockEditor none = editorOn(p, 1);
        none.Reset();
        QVERIFY(none.program() == p);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. It also means that
// nothing reached from here may create a widget.
QTEST_GUILESS_MAIN(TestClockEditor)
#include "test_clockeditor.moc"
