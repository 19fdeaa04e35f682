// The status lamp: repaints only when its colour changes, and moves only
// when dragging is allowed, staying inside its parent.
#include "link/led.h"

#include <QtTest>

// Puts a lamp into a shown parent widget, changes its colour or sends it mouse events, and
// compares paint count, position and size. The dragging slot runs once per row of its table, with
// a new parent and lamp each time.
class TestLed : public QObject {
    Q_OBJECT

private slots:
    void repaintsOnlyOnChange() {
        QWidget parent;
        TLed led(&parent);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(led.size(), QSize(13, 13));
        QCOMPARE(led.Farbe(), TLed::Aus);
        // Showing the window may already have painted the lamp, so later counts are taken relative
        // to this one.
        const int before = led.paintCount();
        led.SetColor(TLed::Gruen);
        // No event loop runs in between, so the repaint must be finished when SetColor returns.
        QCOMPARE(led.paintCount(), before + 1);
        led.SetColor(TLed::Gruen);
        QCOMPARE(led.paintCount(), before + 1);
        led.SetColor(TLed::Rot);
        QCOMPARE(led.paintCount(), before + 2);
    }

    void dragging_data() {
        QTest::addColumn<bool>("ziehen");
        QTest::addColumn<QPoint>("to"); // mouse position in the lamp after pressing at (5, 5)
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("not allowed") << false << QPoint(25, 35) << QPoint(40, 40);
        // From (5, 5) to (25, 35) is a shift of (20, 30), which takes (40, 40) to (60, 70).
        QTest::newRow("allowed") << true << QPoint(25, 35) << QPoint(60, 70);
        // Unlimited, the lamp would land at (535, -465). A margin of 2 limits it to x = 185 and y
        // = 2.
        QTest::newRow("kept inside the parent") << true << QPoint(500, -500) << QPoint(200 - 2 - 13, 2);
    }
    void dragging() {
        QFETCH(bool, ziehen);
        QFETCH(QPoint, to);
        QFETCH(QPoint, expected);
        QWidget parent;
        parent.resize(200, 150);
        TLed led(&parent);
        led.move(40, 40);
        led.Ziehen = ziehen;
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTest::mousePress(&led, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(to), led.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&led, &move);
        QTest::mouseRelease(&led, Qt::LeftButton, {}, to);
        QCOMPARE(led.pos(), expected);
        QCOMPARE(led.size(), QSize(13, 13));
    }
};

QTEST_MAIN(TestLed)
#include "test_led.moc"
