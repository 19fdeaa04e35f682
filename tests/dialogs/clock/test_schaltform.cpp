// The clock program editor driven as a user drives it: cells selected, items
// chosen in the boxes, the copy buttons, "Standard" with each answer, Enter
// between the grid and the boxes, and every way of leaving; what reaches the
// caller's bytes.
#include "dialogs/clock/schaltform.h"
#include "mainwindow/frageform.h"
#include "platform/localizer.h"
#include "clockfixture.h"
#include "support/testenv.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

using namespace clockfixture;

// What QComboBox does when the user picks an item.
void choose(QComboBox *box, int index) {
    // setCurrentIndex alone doesn't emit activated, which Qt keeps for choices of the user, so it
    // is emitted by hand. The index is set first so that a handler reading the box sees the new
    // item. The signal goes out even when the item was already selected, which the "again" scripts
    // need.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList items(const QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Answers the question dialog that is about to open.
void answerQuestion(const QString &answer) {
    // Must be called before the click that opens the dialog, because that click doesn't return
    // until the dialog is answered. The zero timer then fires inside the dialog's own event loop.
    // `answer` is captured by value since the lambda runs after this function has returned.
    QTimer::singleShot(0, FrageForm, [answer] {
        if (answer == QLatin1String("6"))
            FrageForm->Btn_Ja->click();
        else if (answer == QLatin1String("7"))
            FrageForm->Btn_Nein->click();
        else
            FrageForm->close();
    });
}

} // namespace

// One form serves all the tests, so its state carries over from one to the next: each test has to
// leave it closed, and a test that changes the language has to change it back.
class TestSchaltForm : public QObject {
    Q_OBJECT
    TestEnv env;
    // Members are built in the order declared, so the question dialog exists before the editor
    // that asks through it and is destroyed after it.
    TFrageForm frage;
    TSchaltForm form;

    // Edits `program` and runs `steps` once the editor is shown; the steps
    // must leave it.
    int edit(ClockProgram &program, int kind, const ClockProgram &defaults, const std::function<void()> &steps) {
        // Queued before Edit because Edit blocks until the editor is left; the timer fires in its
        // event loop. Capturing by reference works since this function is still on the stack then.
        // A failed QVERIFY in `steps` just returns from there, which is why the editor may still
        // be open afterwards.
        QTimer::singleShot(0, &form, [&] {
            steps();
            // A step that failed leaves the editor open: end it without OK.
            if (form.isVisible())
                form.BitBtn1->click();
        });
        return form.Edit(QStringLiteral("Heizzeitprogramm 1 HK1"), program.data(), defaults.data(), kind);
    }

    // Runs one script step: "sC,R" selects a cell, "tN" / "lN" chooses a
    // time / level item, "type:TEXT" types into the time box and presses
    // Enter, "kK" clicks copy button K, "stdA" clicks "Standard" answered A
    // (6, 7 or 2), and "ok", "cancel", "esc", "close" leave.
    void step(const QString &s) {
        // "std" also begins with s and "type:" with t, so both are excluded here and handled by
        // branches further down. A new step word must not begin with s, t, l or k without the same
        // care.
        if (s.startsWith(QLatin1Char('s')) && !s.startsWith(QLatin1String("std"))) {
            const QStringList cr = s.mid(1).split(QLatin1Char(','));
            // The script names the column first, but setCurrentCell takes the row first. Row 0
            // holds the headings and column 0 the day names; point n has its time in column 1 + 2n
            // and its level in 2 + 2n, so "s5,1" is the time of Monday's third point.
            form.SG_Prog->setCurrentCell(cr.at(1).toInt(), cr.at(0).toInt());
        } else if (s.startsWith(QLatin1Char('t')) && !s.startsWith(QLatin1String("type:"))) {
            // The time box is shown just while a time cell is current. A script that chooses a
            // time with a level cell selected fails here instead of changing a hidden box.
            QVERIFY(form.CB_Zeit->isVisible());
            choose(form.CB_Zeit, s.mid(1).toInt());
        } else if (s.startsWith(QLatin1Char('l'))) {
            QVERIFY(form.CB_Niveau->isVisible());
            choose(form.CB_Niveau, s.mid(1).toInt());
        } else if (s.startsWith(QLatin1String("type:"))) {
            // Selecting the old text first makes the typed characters replace it. The text starts
            // after the five characters of "type:" and may contain colons, but no blank, since
            // blanks separate the steps.
            form.CB_Zeit->setFocus();
            form.CB_Zeit->lineEdit()->selectAll();
            QTest::keyClicks(form.CB_Zeit->lineEdit(), s.mid(5));
            QTest::keyClick(form.CB_Zeit->lineEdit(), Qt::Key_Return);
        } else if (s.startsWith(QLatin1Char('k'))) {
            form.findChild<QToolButton *>(QStringLiteral("SpeedButton") + s.mid(1))->click();
        } else if (s.startsWith(QLatin1String("std"))) {
            // The answer is armed first; after the click it would be too late, as the click waits
            // for the dialog.
            answerQuestion(s.mid(3));
            form.Btn_Standard->click();
        } else if (s == QLatin1String("ok")) {
            form.Btn_Close->click();
        } else if (s == QLatin1String("cancel")) {
            form.BitBtn1->click();
        } else if (s == QLatin1String("esc")) {
            QTest::keyClick(form.SG_Prog, Qt::Key_Escape);
        } else if (s == QLatin1String("close")) {
            form.close();
        } else {
            // QFAIL leaves this function but not the script, so later steps still run and edit()
            // closes the editor if none of them does.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
        }
    }

private slots:
    // The editor opens over Monday's first time and shows the program.
    void showsTheProgram() {
        // Constructing the form also sets the global pointer.
        QCOMPARE(SchaltForm, &form);
        // 96 quarter hours of a day plus "--:--" for an unused point.
        QCOMPARE(form.CB_Zeit->count(), 97);
        QCOMPARE(form.CB_Zeit->itemText(0), QStringLiteral("00:00"));
        QCOMPARE(form.CB_Zeit->itemText(37), QStringLiteral("09:15"));
        QCOMPARE(form.CB_Zeit->itemText(96), QStringLiteral("--:--"));
        QCOMPARE(form.SG_Prog->rowCount(), 8);
        // One column of day names and two for each of the eight points; the eight rows are the
        // headings and seven days.
        QCOMPARE(form.SG_Prog->columnCount(), 17);
        ClockProgram p = DefaultHeatingProgram2;
        // Sunday's last point gets a time no box item stands for, and its third a valid time,
        // 23:00, with a level that has no item. Both must survive opening, selecting and OK.
        p[ClockTimeIndex(6, 7)] = 200; // from a device: above 96
        p[ClockTimeIndex(6, 2)] = 92;
        p[ClockLevelIndex(6, 2)] = 4; // and above 3
        const ClockProgram before = p;
        const int result = edit(p, clockkind::Heating, DefaultHeatingProgram1, [&] {
            QCOMPARE(form.windowTitle(), QStringLiteral("Heizzeitprogramm 1 HK1"));
            QCOMPARE(form.currentColumn(), 1);
            QCOMPARE(form.currentRow(), 1);
            QCOMPARE(form.SG_Prog->currentRow(), 1);
            QCOMPARE(form.SG_Prog->currentColumn(), 1);
            QVERIFY(form.CB_Zeit->isVisible());
            QVERIFY(!form.CB_Niveau->isVisible());
            QCOMPARE(form.CB_Zeit->currentIndex(), 24);
            const QRect cell = form.SG_Prog->visualItemRect(form.SG_Prog->item(1, 1));
            // The box's position is in the form's coordinates and the cell's rectangle in those of
            // the grid's viewport, so the corner is mapped before the two are compared.
            QCOMPARE(form.CB_Zeit->pos(), form.SG_Prog->viewport()->mapTo(&form, cell.topLeft()));
            const auto row = [&](int r) {
                QStringList cells;
                for (int c = 0; c < 17; ++c)
                    cells << form.SG_Prog->item(r, c)->text();
                return cells.join(QLatin1Char('|'));
            };
            const QString unusedPoint = QStringLiteral("|--:--|   ");
            // The corner cell is empty, so the joined heading row begins with the separator.
            QCOMPARE(row(0), QStringLiteral("|Zeit|Niv.").repeated(8));
            QCOMPARE(row(1), "Montag|06:00| N |08:00| A |15:30| N |22:00| A " + unusedPoint.repeated(4));
            // 28/1 88/3 come from the defaults; 92 with level 4 shows its time and a blank level.
            // The point holding 200 is the last of the five that look unused.
            QCOMPARE(row(7), "Sonntag|07:00| N |22:00| A |23:00|   " + unusedPoint.repeated(5));
            QCOMPARE(items(form.CB_Niveau), (QStringList{"Normal", "Komfort", "Absenken"}));
            // Every cell is in sight: no scroll bars needed.
            QVERIFY(form.SG_Prog->viewport()->rect().contains(
                form.SG_Prog->visualItemRect(form.SG_Prog->item(7, 16))));
            // Selecting the out-of-range points shows them safely.
            form.SG_Prog->setCurrentCell(7, 15);
            // Column 15 is the time of point 7, where 200 is stored. Column 6 below is the level
            // of point 2, where 4 selects no item.
            QCOMPARE(form.CB_Zeit->currentIndex(), 96);
            form.SG_Prog->setCurrentCell(7, 6);
            QCOMPARE(form.CB_Niveau->currentIndex(), -1);
            QVERIFY(!form.CB_Zeit->isVisible());
            // The fixed row and column never become the current cell.
            form.SG_Prog->setCurrentCell(0, 3);
            // Selecting the heading row is refused, and the cell chosen before, row 7 and column
            // 6, stays current both in the form and in the grid.
            QCOMPARE(form.currentColumn(), 6);
            QCOMPARE(form.currentRow(), 7);
            QCOMPARE(form.SG_Prog->currentColumn(), 6);
            form.Btn_Close->click();
        });
        // OK sorts the days, but Sunday is already ascending (28, 88, 92, four times 96, 200), so
        // the bytes come back unchanged.
        QCOMPARE(result, TSchaltForm::kOk);
        QVERIFY(p == before);
    }

    // A script of user actions on Monday; the other days come from the
    // defaults of the kind and must come back as they went in.
    void edits_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("after"); // Monday as the caller gets it
        // Begins with a blank so that it can follow two points directly and fill the day to eight.
        const QString unused6 = QStringLiteral(" 96/0 96/0 96/0 96/0 96/0 96/0");
        QTest::newRow("time of a used point") << 1 << "24/1 88/3" << "s1,1 t28 ok" << 1 << "28/1 88/3" + unused6;
        // The first point becomes 96/0, and the sort on OK then moves it behind 88/3.
        QTest::newRow("used point to --:--")
            << 1 << "24/1 88/3" << "s1,1 t96 ok" << 1 << "88/3 96/0" + unused6;
        // Column 5 is the third point's time. Item 40 makes it 40/1 (10:00, level 1), and the sort
        // puts it between 24 and 88.
        QTest::newRow("unused point given a time")
            << 1 << "24/1 88/3" << "s5,1 t40 ok" << 1 << "24/1 40/1 88/3 96/0 96/0 96/0 96/0 96/0";
        QTest::newRow("--:-- again on an unused point")
            << 1 << "24/1 88/3" << "s5,1 t96 ok" << 1 << "24/1 88/3" + unused6;
        QTest::newRow("level of a used point") << 1 << "24/1 88/3" << "s2,1 l1 ok" << 1 << "24/2 88/3" + unused6;
        // A level alone doesn't bring a point into use: item 2 stores 3, but the time stays 96.
        QTest::newRow("level of an unused point")
            << 1 << "24/1 88/3" << "s6,1 l2 ok" << 1 << "24/1 88/3 96/3 96/0 96/0 96/0 96/0 96/0";
        // Moving between cells fills the boxes, and the box shows a stored 2 as the same item as
        // 3. Filling it must not count as a choice, or the 2 would come back as 3.
        QTest::newRow("circulation: selecting keeps a stored 2")
            << 2 << "24/2 88/1" << "s2,1 s1,1 s2,1 s4,1 ok" << 1 << "24/2 88/1" + unused6;
        QTest::newRow("circulation: Gesperrt stores 3") << 2 << "24/1" << "s2,1 l1 ok" << 1 << "24/3 96/0" + unused6;
        // The detour through item 0 stores 1, so item 1 is then a real change and stores 3; the 2
        // is not restored.
        QTest::newRow("circulation: a stored 2 changed by the user")
            << 2 << "24/2" << "s2,1 l0 l1 ok" << 1 << "24/3 96/0" + unused6;
        QTest::newRow("circulation: Frei on a stored 2") << 2 << "24/2" << "s2,1 l0 ok" << 1 << "24/1 96/0" + unused6;
        // Column 15 holds 200, shown as "--:--"; choosing that item again keeps the byte. The
        // levels 9 and 1 are just selected, not chosen.
        QTest::newRow("bytes above 96 and levels above 3 kept")
            << 1 << "24/9 88/3 96/0 96/0 96/0 96/0 96/0 200/1" << "s1,1 s2,1 s15,1 t96 s16,1 ok" << 1
            << "24/9 88/3 96/0 96/0 96/0 96/0 96/0 200/1";
        // 12:34 is not a quarter hour, so it matches no item and the point keeps 24.
        QTest::newRow("a typed time that is no item") << 1 << "24/1 88/3" << "s1,1 type:12:34 ok" << 1
                                                       << "24/1 88/3" + unused6;
        QTest::newRow("a typed item") << 1 << "24/1 88/3" << "s1,1 type:06:15 ok" << 1 << "25/1 88/3" + unused6;
        // Three points are given, so one " 96/0" (five characters) is cut from the filler to come
        // out at eight.
        QTest::newRow("sorted on OK")
            << 1 << "88/3 96/0 24/1" << "ok" << 1 << "24/1 88/3 96/0" + unused6.left(unused6.size() - 5);
        // The first point becomes 24/3 and stays ahead of 24/1, which was entered second.
        QTest::newRow("equal times keep their order")
            << 1 << "88/3 24/1" << "s1,1 t24 ok" << 1 << "24/3 24/1" + unused6;
        // The caller's Monday comes back unsorted too, so leaving without OK skips the sort as
        // well as the changes. The copy button's target, Tuesday, is covered by the check of the
        // other days.
        QTest::newRow("Abbrechen after changes")
            << 1 << "88/3 96/0 24/1" << "s1,1 t28 s2,1 l1 k1 cancel" << 2 << "88/3 96/0 24/1 96/0 96/0 96/0 96/0 96/0";
        QTest::newRow("Esc after changes") << 1 << "88/3 24/1" << "s1,1 t28 esc" << 2 << "88/3 24/1" + unused6;
        QTest::newRow("close box after changes") << 1 << "88/3 24/1" << "s2,1 l2 close" << 2 << "88/3 24/1" + unused6;
        QTest::newRow("Standard answered Ja, then Abbrechen")
            << 1 << "88/3 24/1" << "std6 cancel" << 2 << "88/3 24/1" + unused6;
    }
    void edits() {
        QFETCH(int, kind);
        QFETCH(QString, monday);
        QFETCH(QString, script);
        QFETCH(int, result);
        QFETCH(QString, after);
        // Just circulation and heating occur in the rows, so everything but circulation gets the
        // heating defaults.
        const ClockProgram &defaults = kind == clockkind::Circulation ? DefaultCirculationProgram : DefaultHeatingProgram1;
        ClockProgram p = defaults;
        putDay(p, 0, monday);
        const ClockProgram before = p;
        const int got = edit(p, kind, defaults, [&] {
            for (const QString &s : script.split(QLatin1Char(' ')))
                step(s);
        });
        QCOMPARE(got, result);
        QCOMPARE(dayText(p, 0), after);
        for (int day = 1; day < 7; ++day)
            QCOMPARE(dayText(p, day), dayText(before, day));
        QVERIFY(!form.isVisible());
    }

    // "Standard" overwrites the working copy only when answered "Ja"; the
    // defaults reach the caller only through OK.
    void standard_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("overwritten");
        QTest::newRow("Ja") << "6" << true;
        QTest::newRow("Nein") << "7" << false;
        QTest::newRow("closed") << "2" << false;
    }
    void standard() {
        QFETCH(QString, answer);
        QFETCH(bool, overwritten);
        // Starting from an unused program makes the two outcomes easy to tell apart: the defaults
        // begin at 06:00, item 24, while the untouched copy shows "--:--", item 96.
        ClockProgram p = unusedProgram();
        QString question, caption, shownFirstTime;
        int boxItem = -1;
        const int result = edit(p, clockkind::Cooling, DefaultCoolingProgram2, [&] {
            // Queued before step() queues the answer, so it reads the dialog's texts while the
            // question is still open.
            QTimer::singleShot(0, FrageForm, [&] {
                question = FrageForm->Label1->text();
                caption = FrageForm->windowTitle();
            });
            step(QStringLiteral("std") + answer);
            // Read before OK, so this checks that the grid and the open box follow the reset at
            // once, not just the bytes handed back at the end.
            shownFirstTime = form.SG_Prog->item(1, 1)->text();
            boxItem = form.CB_Zeit->currentIndex();
            form.Btn_Close->click();
        });
        QCOMPARE(result, TSchaltForm::kOk);
        QCOMPARE(question, QString::fromUtf8("Sollen alle Schaltpunkte mit Standardwerten überschrieben werden ?"));
        QCOMPARE(caption, QString::fromUtf8("Bestätigung"));
        QCOMPARE(shownFirstTime, overwritten ? QStringLiteral("06:00") : QStringLiteral("--:--"));
        QCOMPARE(boxItem, overwritten ? 24 : 96);
        QVERIFY(p == (overwritten ? DefaultCoolingProgram2 : unusedProgram()));
    }

    // Each copy button copies the day above it onto the day below, all
    // eight points.
    void copyButtons_data() {
        QTest::addColumn<int>("button");
        for (int k = 1; k <= 6; ++k)
            QTest::addRow("SpeedButton%d", k) << k;
    }
    void copyButtons() {
        QFETCH(int, button);
        ClockProgram p = DefaultHeatingProgram2;
        // The source day gets points that differ from those of every default day, already in time
        // order so that the sort on OK leaves them as they are.
        putDay(p, button - 1, QStringLiteral("4/2 8/3 12/1"));
        const ClockProgram before = p;
        QString shown;
        edit(p, clockkind::Heating, DefaultHeatingProgram1, [&] {
            step(QStringLiteral("k%1").arg(button));
            // Day d is in row d + 1, and column 3 is the second point's time. Button 4 copies
            // Thursday (day 3) onto Friday (day 4), so row 5 must show 02:00 from the 8.
            shown = form.SG_Prog->item(button + 1, 3)->text();
            step(QStringLiteral("ok"));
        });
        QCOMPARE(shown, QStringLiteral("02:00"));
        // The target day is expected to equal the source as it was; the other days, the source
        // included, equal themselves.
        for (int day = 0; day < 7; ++day)
            QCOMPARE(dayText(p, day), dayText(before, day == button ? button - 1 : day));
    }

    // Enter moves from the grid to the box of the current cell and back;
    // it never closes the editor.
    void enterKey() {
        ClockProgram p = DefaultHeatingProgram1;
        QStringList focus;
        bool stillOpen = false;
        const int result = edit(p, clockkind::Heating, DefaultHeatingProgram1, [&] {
            // Without an active window QApplication::focusWidget() is null, and the key clicks
            // below would have no target.
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            // The time box is editable, so the focus may be reported for its line edit; both count
            // as the box.
            const auto where = [&] {
                QWidget *w = QApplication::focusWidget();
                if (w == form.CB_Zeit->lineEdit())
                    w = form.CB_Zeit;
                focus << (w ? w->objectName() : QStringLiteral("none"));
            };
            where();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            where();
            // Key_Enter is the key on the number pad and Key_Return the main one; both have to
            // lead back to the grid.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            where();
            // Column 4 is a level cell, so Enter must now go to the level box instead of the time
            // box.
            form.SG_Prog->setCurrentCell(1, 4);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            where();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            where();
            stillOpen = form.isVisible();
            form.Btn_Close->click();
        });
        QCOMPARE(focus, (QStringList{"SG_Prog", "CB_Zeit", "SG_Prog", "CB_Niveau", "SG_Prog"}));
        QVERIFY(stillOpen);
        QCOMPARE(result, TSchaltForm::kOk);
        QVERIFY(p == DefaultHeatingProgram1);
    }

    // The arrow keys in a box are a choice of the user like a click.
    void keyboardChoice() {
        ClockProgram p = DefaultHeatingProgram1;
        edit(p, clockkind::Heating, DefaultHeatingProgram1, [&] {
            // These keys go through the box's own handling instead of choose(). Down moves the
            // time from item 24 to 25, then the level from "Normal" to "Komfort", stored as 2,
            // which gives 25/2.
            QTest::keyClick(form.CB_Zeit, Qt::Key_Down);
            form.SG_Prog->setCurrentCell(1, 2);
            QTest::keyClick(form.CB_Niveau, Qt::Key_Down);
            form.Btn_Close->click();
        });
        QCOMPARE(dayText(p, 0), QStringLiteral("25/2 88/3 96/0 96/0 96/0 96/0 96/0 96/0"));
    }

    // After a language switch the editor shows the new language: the grid's
    // texts at once, the level words and abbreviations from the next Edit.
    void languageSwitch() {
        auto &loc = platform::Localizer::instance();
        loc.setDirectory(QStringLiteral(MV_BUILD_DIR));
        QVERIFY(loc.SetLanguage(QStringLiteral("en")));
        form.LoadTexts();
        QCOMPARE(form.SG_Prog->item(1, 0)->text(), QStringLiteral("Monday"));
        QCOMPARE(form.SG_Prog->item(0, 1)->text(), QStringLiteral("Time"));
        QCOMPARE(form.BitBtn1->text(), QStringLiteral("Cancel"));
        QCOMPARE(form.SpeedButton4->toolTip(), QStringLiteral("Copy to the next day"));
        ClockProgram p = DefaultHotWaterProgram;
        QString level;
        QStringList levels;
        // Column 4 is the level of Monday's second point, 88/3, so it shows the abbreviation for
        // level 3. The texts are copied out while the editor is open and compared later.
        edit(p, clockkind::HotWater, DefaultHotWaterProgram, [&] {
            level = form.SG_Prog->item(1, 4)->text();
            levels = items(form.CB_Niveau);
            form.BitBtn1->click();
        });
        // The language goes back before the captured texts are compared, because a failing
        // QCOMPARE leaves the function at once and would keep the shared form in English.
        QVERIFY(loc.SetLanguage(QStringLiteral("de")));
        form.LoadTexts();
        QCOMPARE(level, QStringLiteral(" B "));
        QCOMPARE(levels, (QStringList{"Normal", "Raised", "Blocked"}));
        QCOMPARE(form.SG_Prog->item(1, 0)->text(), QStringLiteral("Montag"));
        QCOMPARE(form.BitBtn1->text(), QStringLiteral("Abbrechen"));
    }
};

// This main creates a QApplication before the test object, which the form members need since no
// widget can be built without one.
QTEST_MAIN(TestSchaltForm)
#include "test_schaltform.moc"
