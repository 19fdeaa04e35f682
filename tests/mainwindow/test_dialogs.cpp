// The question and progress dialogs.
#include "mainwindow/frageform.h"
#include "mainwindow/progressform.h"
#include "support/testenv.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Drives the question dialog and the progress dialog on their own, without the main window. The
// question cases call the blocking Ask and answer it from a timer callback that runs while Ask
// waits; the callback keeps what it saw in local variables, which are checked once Ask has
// returned. The progress cases check the scaling of a record count to a bar position first as a
// plain function, then with the bar that takes its result.
class TestDialogs : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // How the window is left decides the answer; Escape answers nothing.
    void ask_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("Ja") << "ja" << 6;
        QTest::newRow("Nein") << "nein" << 7;
        QTest::newRow("close icon") << "close" << 2;
        QTest::newRow("escape, then Nein") << "escape" << 7;
    }
    void ask() {
        QFETCH(QString, action);
        QFETCH(int, result);
        TFrageForm form;
        QCOMPARE(FrageForm, &form);
        QString caption, question;
        bool stillOpen = false;
        // Queued before Ask, because Ask does not return until the form is left; the callback then
        // runs inside it.
        QTimer::singleShot(0, &form, [&] {
            caption = form.windowTitle();
            question = form.Label1->text();
            if (action == QLatin1String("ja"))
                form.Btn_Ja->click();
            else if (action == QLatin1String("nein"))
                form.Btn_Nein->click();
            else if (action == QLatin1String("close"))
                form.close();
            else {
                // Escape has to leave the form open, so Nein is clicked afterwards; without that
                // click Ask would go on waiting.
                QTest::keyClick(&form, Qt::Key_Escape);
                stillOpen = form.isVisible();
                form.Btn_Nein->click();
            }
        });
        QCOMPARE(form.Ask(QStringLiteral("Aufzeichnung starten?"), QStringLiteral("Logger")), result);
        QCOMPARE(caption, QStringLiteral("Logger"));
        QCOMPARE(question, QStringLiteral("Aufzeichnung starten?"));
        QCOMPARE(stillOpen, action == QLatin1String("escape"));
        QVERIFY(!form.isVisible());
    }

    void progressPosition_data() {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("position");
        QTest::newRow("1 record, none done") << qint64(0) << qint64(1) << 0;
        QTest::newRow("1 record, done") << qint64(1) << qint64(1) << 1000;
        QTest::newRow("a third") << qint64(1) << qint64(3) << 333;
        QTest::newRow("all of 3") << qint64(3) << qint64(3) << 1000;
        // A total of zero must give 0 instead of a division by zero.
        QTest::newRow("nothing to do") << qint64(0) << qint64(0) << 0;
        // 2999999 * 1000 is 2999999000, above the 2147483647 an int holds. The quotient 999.99 is
        // cut to 999, so the bar is not full before the last record.
        QTest::newRow("beyond int range in the product") << qint64(2999999) << qint64(3000000) << 999;
    }
    void progressPosition() {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, position);
        QCOMPARE(TProgressForm::Position(done, total), position);
    }

    // The bar spans 0..1000 whatever the number of records.
    void progressBar() {
        TProgressForm form;
        QCOMPARE(ProgressForm, &form);
        QCOMPARE(form.PB->minimum(), 0);
        QCOMPARE(form.PB->maximum(), 1000);
        QCOMPARE(form.size(), QSize(234, 62));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(form.LP->text().isEmpty());
        form.PB->setValue(TProgressForm::Position(1, 1));
        QCOMPARE(form.PB->value(), 1000);
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
