// The value display window on a parent widget: its setters and record, the
// mouse (moving, resizing, buttons, double click), the keyboard (Tab, Enter,
// Space, the keyboard move) and what it paints.
#include "dialogs/display/displayer.h"
#include "link/catalogue.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <QtTest>
#include <limits>

namespace {

// The colour of a segment that is not lit, which paintsSegments expects wherever a row says so.
const QColor kUnlit(96, 96, 96);

// A window of one-button style that also has a button 3, as a derived
// window would add.
class OneAndThree : public TMyWindow {
public:
    explicit OneAndThree(QWidget *owner) : TMyWindow(owner, display::kStyleOneButton) { resize(100, 80); }
    QList<int> extra;
    // Records the index instead of acting, so a test can see that the key or click reached this
    // button.
    void DoXButton(int index) override { extra << index; }

protected:
    // The base lays out first, so rectangle 3 is set last and stands whatever the base wrote to
    // m_buttons.
    void Relayout() override {
        TMyWindow::Relayout();
        m_buttons[3] = QRect(70, 30, 15, 15);
    }
};

// The displayer on a shown, active 400 x 400 parent, at (50, 50).
struct Fixture {
    QWidget parent;
    // Owned by the parent, which deletes it as its child when the fixture goes.
    TDisplayer *d;
    int settingsCalls = 0;
    TDisplayer *settingsOf = nullptr;
    // The displayer is made before parent.show(), because Qt shows existing children together with
    // their parent, while a child added later would need its own show(). The settings callback
    // captures this, so a fixture must stay where it was built and not be copied.
    Fixture() {
        parent.resize(400, 400);
        TDispIni ini;
        ini.title = QStringLiteral("Kessel");
        ini.left = 50;
        ini.top = 50;
        ini.size = 120;
        ini.unit = QString::fromUtf8("°C ");
        d = new TDisplayer(&parent, ini, [this](TDisplayer *who) {
            ++settingsCalls;
            settingsOf = who;
        });
        parent.show();
        parent.activateWindow();
    }
    // Activation arrives through the event loop, and keyboard focus depends on it. Tests using the
    // fixture check this before anything else.
    bool ready() { return QTest::qWaitForWindowActive(&parent); }
    // A mouse event at a point of the parent, delivered to the displayer.
    void send(QEvent::Type type, QPoint inParent, Qt::MouseButton button, Qt::MouseButtons held) {
        // Points are given in the parent because the displayer may move under the cursor during a
        // drag. With the window at (50, 50) the parent point (140, 80) is (90, 30) locally; once
        // the window is at (80, 70) the same point is (60, 10). The conversion therefore uses the
        // position at the time of the event.
        const QPointF global = parent.mapToGlobal(QPointF(inParent));
        QMouseEvent e(type, d->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        // Sent straight to the displayer, so it receives moves and releases beyond its own edges,
        // as a widget does while it holds the mouse.
        QApplication::sendEvent(d, &e);
    }
    // Takes a point in the displayer, unlike dragTo and releaseAt, which take one in the parent.
    void press(QPoint local) { send(QEvent::MouseButtonPress, d->mapToParent(local), Qt::LeftButton, Qt::LeftButton); }
    // A move has no causing button, so the left button appears only among those held.
    void dragTo(QPoint inParent) { send(QEvent::MouseMove, inParent, Qt::NoButton, Qt::LeftButton); }
    // On release Qt no longer lists the button among those held, so the last argument is empty.
    void releaseAt(QPoint inParent) { send(QEvent::MouseButtonRelease, inParent, Qt::LeftButton, Qt::NoButton); }
    void click(QPoint local) {
        press(local);
        releaseAt(d->mapToParent(local));
    }
    // Converted to RGB32 so that pixels read back are opaque and compare equal to plain QColor
    // values.
    QImage image() { return d->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Focuses the displayer and presses Tab `tabs` times.
    bool selectByTab(int tabs) {
        // Focus may come only after the event loop has run, and the Tab presses are sent only once
        // it is there.
        d->setFocus();
        if (!QTest::qWaitFor([this] { return d->hasFocus(); }))
            return false;
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(d, Qt::Key_Tab);
        // Holds for a displayer whose selection starts at button 0 and whose four buttons all take
        // part: 3 presses end at 3, and 5 would end at 1.
        return d->SelectedButton() == tabs % 4;
    }
};

QColor pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

} // namespace

// Each test builds its own widgets. Those that need real focus, mouse or painting use a shown
// parent; the others work on a parent that is never shown.
class TestDisplayer : public QObject {
    Q_OBJECT

private slots:
    void defaults() {
        QWidget parent;
        // On the stack the displayer must be declared after its parent. It is then destroyed first
        // and leaves the parent's list of children; the other way round the parent would delete an
        // object it does not own.
        TDisplayer d(&parent);
        QCOMPARE(d.size(), QSize(120, 120));
        QCOMPARE(d.Komma(), 1);
        QCOMPARE(d.Factor(), 1.0f);
        QCOMPARE(d.Einheit(), QString::fromUtf8("°C "));
        QCOMPARE(d.Style(), display::kStyleSquare | display::kStyleSizeable);
        QCOMPARE(d.Limits().minimum, QSize(80, 80));
        QCOMPARE(d.Limits().maximum, QSize(400, 400));
        QCOMPARE(d.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(d.UnitFont().pixelSize(), 24);
        QCOMPARE(d.UnitFont().styleHint(), QFont::TypeWriter);
        QVERIFY(!d.Icon());
    }

    // The "kept" columns hold what the getters return after the setter has cut or limited the
    // input: a unit keeps five characters, the decimals stay within 0 to 4.
    void setters_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("keptUnit");
        QTest::addColumn<int>("komma");
        QTest::addColumn<int>("keptKomma");
        QTest::newRow("six characters keep five") << QStringLiteral("kWh/m2") << QStringLiteral("kWh/m") << 2 << 2;
        QTest::newRow("short unit, decimals below 0") << QStringLiteral("%") << QStringLiteral("%") << -1 << 0;
        QTest::newRow("decimals above 4") << QStringLiteral("bar") << QStringLiteral("bar") << 7 << 4;
    }
    void setters() {
        QFETCH(QString, unit);
        QFETCH(int, komma);
        QWidget parent;
        TDisplayer d(&parent);
        d.SetUnit(unit);
        d.SetKomma(komma);
        // QTEST compares with the named column of the current row, so the expected value needs no
        // QFETCH.
        QTEST(d.Einheit(), "keptUnit");
        QTEST(d.Komma(), "keptKomma");
        d.SetColor(QColor(0, 255, 0));
        QCOMPARE(d.Farbe(), QColor(0, 255, 0));
    }

    // The limits follow from five places on the display. One decimal allows 9999.9 and none 99999,
    // and a minus sign takes a place of its own. The start value is 7, so a row that expects 7
    // shows that the input was ignored.
    void setWert_data() {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("komma");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("value");
        QTest::newRow("plain") << 1.0f << 1 << 23.4f << 23.4f;
        QTest::newRow("the factor multiplies") << 0.1f << 1 << 234.0f << 234.0f * 0.1f;
        // 5000 alone would fit, but 5000 * 10 = 50000 is above 9999.9, so the limit has to be
        // applied to the product.
        QTest::newRow("clamped after the factor") << 10.0f << 1 << 5000.0f << 9999.9f;
        QTest::newRow("clamped by the decimals") << 1.0f << 0 << 123456.0f << 99999.0f;
        // Infinity is limited like a number too large. With two decimals the minus and four digits
        // fill the five places, which gives -99.99.
        QTest::newRow("minus infinity to the limit") << 1.0f << 2 << -std::numeric_limits<float>::infinity()
                                                     << -99.99f;
        // A NaN fails every ordered comparison, so limiting alone would not catch it; the value
        // before it has to stay.
        QTest::newRow("not a number is ignored") << 1.0f << 1 << std::numeric_limits<float>::quiet_NaN() << 7.0f;
        // Neither operand is NaN here, but infinity * 0 is, so the check has to look at the
        // product and not only at the argument.
        QTest::newRow("infinity times zero is ignored")
            << 0.0f << 1 << std::numeric_limits<float>::infinity() << 7.0f;
    }
    void setWert() {
        QFETCH(float, factor);
        QFETCH(int, komma);
        QFETCH(float, x);
        QWidget parent;
        TDispIni ini;
        ini.factor = 1.0f;
        ini.decimals = komma;
        TDisplayer d(&parent, ini, {});
        // The 7 is stored while the factor is still 1. The row's factor comes with SetConfig
        // afterwards, and the rows that ignore their input also show that a new factor does not
        // rescale the value already held.
        d.SetWert(7.0f);
        ini.factor = factor;
        d.SetConfig(ini);
        d.SetWert(x);
        QTEST(d.Value(), "value");
    }

    void repaintsOnlyOnChangeWhenVisible() {
        Fixture f;
        QVERIFY(f.ready());
        // The count is read only once the window is exposed, since the painting of its first
        // appearance would otherwise add to it.
        QVERIFY(QTest::qWaitForWindowExposed(f.d));
        const int before = f.d->paintCount();
        f.d->SetWert(12.5f);
        // No event loop runs between the call and the check, so the repaint has to happen inside
        // SetWert; a merely queued update would not be counted yet.
        QCOMPARE(f.d->paintCount(), before + 1);
        f.d->SetWert(12.5f);
        QCOMPARE(f.d->paintCount(), before + 1);
        f.d->SetWert(std::numeric_limits<float>::quiet_NaN());
        QCOMPARE(f.d->paintCount(), before + 1);
        f.d->hide();
        // A hidden window takes the new value without painting, so it is up to date when shown
        // again.
        f.d->SetWert(13.0f);
        QCOMPARE(f.d->paintCount(), before + 1);
        QCOMPARE(f.d->Value(), 13.0f);
    }

    void setIconOnlyOnChange() {
        Fixture f;
        QVERIFY(f.ready());
        // The window is already at its normal size, so this call must change nothing.
        f.d->SetIcon(false);
        QCOMPARE(f.d->size(), QSize(120, 120));
        f.d->SetIcon(true);
        QVERIFY(f.d->Icon());
        QCOMPARE(f.d->size(), QSize(93, 24));
        QCOMPARE(f.d->Style(), display::kStyleNoTitle);
        QCOMPARE(f.d->ShrunkFont().pixelSize(), 21);
        QCOMPARE(f.d->ShrunkFont().styleHint(), QFont::SansSerif);
        QCOMPARE(f.d->pos(), QPoint(50, 50));
        // A second shrink must not take 93 x 24 for the normal size. The SetIcon(false) below
        // would then come back to 93 x 24 instead of 120 x 120.
        f.d->SetIcon(true);
        QVERIFY(f.d->Icon());
        QCOMPARE(f.d->size(), QSize(93, 24));
        f.d->SetIcon(false);
        QVERIFY(!f.d->Icon());
        QCOMPARE(f.d->size(), QSize(120, 120));
        QCOMPARE(f.d->Style(), display::kStyleSquare | display::kStyleSizeable);
        QCOMPARE(f.d->UnitFont().pixelSize(), 24);
        // Restoring also asks for the focus, which may arrive only after events are processed,
        // hence the waiting form.
        QTRY_VERIFY(f.d->hasFocus());
    }

    // Runs a record through the displayer and back. Title and unit return shortened, to 20 and 5
    // characters, and the remaining fields return as they were given.
    void dispIniRoundTrip() {
        QWidget parent;
        TDispIni ini;
        ini.title = QStringLiteral("Vorlauftemperatur Heizkreis 1"); // 29 characters
        ini.left = 30;
        ini.top = 40;
        ini.size = 150;
        ini.shrunk = true;
        ini.visible = true;
        ini.unit = QStringLiteral("Grad C");
        ini.decimals = 2;
        ini.factor = 0.5f;
        ini.colour = QColor(0, 200, 255);
        TDisplayer d(&parent, ini, {});
        // Shrunk at once, keeping the normal size.
        QVERIFY(d.Icon());
        // The record's size of 150 goes into the normal size only; the shrunk field has its own 93
        // x 24.
        QCOMPARE(d.geometry(), QRect(30, 40, 93, 24));
        QCOMPARE(d.NormalSize(), QSize(150, 150));
        QCOMPARE(d.Einheit(), QStringLiteral("Grad "));
        QCOMPARE(d.Komma(), 2);
        QCOMPARE(d.Farbe(), QColor(0, 200, 255));
        d.SetWert(21.0f);
        // The factor from the record applies: 21 * 0.5 = 10.5.
        QCOMPARE(d.Value(), 10.5f);
        // The title is the hint of the shrunk field.
        QCOMPARE(d.HintAt(QPoint(40, 12)), QStringLiteral("Vorlauftemperatur He"));

        TDispIni back;
        d.GetConfig(back);
        QCOMPARE(back.title, QStringLiteral("Vorlauftemperatur He"));
        QCOMPARE(back.left, 30);
        QCOMPARE(back.top, 40);
        // The normal size is written, not the current width of 93, so a window saved while shrunk
        // can still be restored.
        QCOMPARE(back.size, 150);
        QVERIFY(back.shrunk);
        // The parent is never shown, so isVisible() would be false here. The record has to reflect
        // the window's own setting instead.
        QVERIFY(back.visible);
        QCOMPARE(back.unit, QStringLiteral("Grad "));
        QCOMPARE(back.decimals, 2);
        QCOMPARE(back.factor, 0.5f);
        QCOMPARE(back.colour, QColor(0, 200, 255));

        // A record that restores, resizes and hides.
        back.shrunk = false;
        // Hidden, restored and resized by one record. The position was left alone in it, so the
        // geometry keeps (30, 40).
        back.visible = false;
        back.size = 90;
        d.SetConfig(back);
        QVERIFY(!d.Icon());
        QCOMPARE(d.geometry(), QRect(30, 40, 90, 90));
        TDispIni again;
        d.GetConfig(again);
        QVERIFY(!again.visible);
        QCOMPARE(again.size, 90);
    }

    // Position and size are scaled and halves round up: at 1.5 the position (10, 15) becomes (15,
    // 22.5) and so (15, 23). The shrunk field is scaled along with it, 93 * 1.5 = 139.5 giving
    // 140, and its font too, 21 * 1.5 = 31.5 giving 32.
    void moveAndResize_data() {
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("shrunk");
        QTest::addColumn<int>("shrunkFont");
        // From (10, 15) 120 x 120.
        QTest::newRow("1.5 both") << 1.5 << 1.5 << QRect(15, 23, 180, 180) << QSize(140, 36) << 32;
        // The normal window takes the larger side, 150, for both. The shrunk field is not square
        // and follows each factor by itself, 116 x 24.
        QTest::newRow("kept square by the larger") << 1.25 << 1.0 << QRect(13, 15, 150, 150) << QSize(116, 24) << 21;
        // 120 * 0.5 = 60 is below the minimum of 80, so the normal size stops there. The shrunk
        // field has no such limit and halves to 47 x 12.
        QTest::newRow("halved stops at the limit") << 0.5 << 0.5 << QRect(5, 8, 80, 80) << QSize(47, 12) << 11;
    }
    void moveAndResize() {
        QFETCH(double, fx);
        QFETCH(double, fy);
        QWidget parent;
        TDisplayer d(&parent);
        d.move(10, 15);
        d.MoveAndResize(fx, fy);
        QTEST(d.geometry(), "geometry");
        d.SetIcon(true);
        QTEST(d.size(), "shrunk");
        QTEST(d.ShrunkFont().pixelSize(), "shrunkFont");
    }

    // Scaling a shrunk window must reach both sizes: the visible field doubles to 186 x 48, and
    // the hidden normal size doubles too, which shows only on restoring.
    void scaledWhileShrunk() {
        QWidget parent;
        TDisplayer d(&parent);
        d.SetIcon(true);
        d.MoveAndResize(2.0, 2.0);
        QCOMPARE(d.size(), QSize(186, 48));
        QCOMPARE(d.ShrunkFont().pixelSize(), 42);
        d.SetIcon(false);
        QCOMPARE(d.size(), QSize(240, 240));
    }

    // Activate has to bring the window back from either state, shrunk or hidden, and give it the
    // focus.
    void activate() {
        Fixture f;
        QVERIFY(f.ready());
        f.d->SetIcon(true);
        f.d->Activate();
        QVERIFY(!f.d->Icon());
        f.d->hide();
        f.d->Activate();
        QVERIFY(f.d->isVisible());
        QTRY_VERIFY(f.d->hasFocus());
    }

    void titleDrag_data() {
        QTest::addColumn<QPoint>("to"); // the cursor in the parent, pressed at (110, 60)
        QTest::addColumn<QPoint>("pos");
        // The press at (60, 10) in the window fixes the grip, and the position is the cursor minus
        // the grip: (140, 80) - (60, 10) = (80, 70).
        QTest::newRow("follows") << QPoint(140, 80) << QPoint(80, 70);
        // The cursor is limited, not the window. In a parent of 400 it is held within 2 to 397, so
        // the window goes to (-58, -8) and lies partly outside, while the gripped point stays
        // within reach.
        QTest::newRow("stops at the top left, shrunk by 2") << QPoint(-50, -50) << QPoint(2 - 60, 2 - 10);
        QTest::newRow("stops at the bottom right, shrunk by 2") << QPoint(500, 450) << QPoint(397 - 60, 397 - 10);
    }
    void titleDrag() {
        QFETCH(QPoint, to);
        Fixture f;
        QVERIFY(f.ready());
        f.press(QPoint(60, 10));
        QVERIFY(f.d->Moving());
        QTRY_VERIFY(f.d->hasFocus());
        f.dragTo(to);
        QTEST(f.d->pos(), "pos");
        f.releaseAt(to);
        QVERIFY(!f.d->Moving());
        QCOMPARE(f.d->size(), QSize(120, 120));
    }

    // The window starts at (50, 50) with 120 x 120, so its right edge is at 170. Each result is
    // square and within 80 to 400.
    void borderDrag_data() {
        QTest::addColumn<QPoint>("at");    // pressed here in the window
        QTest::addColumn<QPoint>("delta"); // then moved by this much
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("right") << QPoint(118, 60) << QPoint(50, 0) << QRect(50, 50, 170, 170);
        // Only the size limit stops this drag: from x 50 a width of 400 reaches 450, past the
        // parent's 400.
        QTest::newRow("right to the upper limit") << QPoint(118, 60) << QPoint(900, 0) << QRect(50, 50, 400, 400);
        QTest::newRow("right to the lower limit") << QPoint(118, 60) << QPoint(-100, 0) << QRect(50, 50, 80, 80);
        QTest::newRow("left") << QPoint(1, 60) << QPoint(-30, 0) << QRect(20, 50, 150, 150);
        // A drag on the left keeps the right edge at 170. At the minimum width of 80 the left edge
        // therefore stops at 170 - 80 = 90 instead of following the cursor.
        QTest::newRow("left to the lower limit") << QPoint(1, 60) << QPoint(100, 0) << QRect(90, 50, 80, 80);
        QTest::newRow("bottom") << QPoint(60, 118) << QPoint(0, 30) << QRect(50, 50, 150, 150);
        QTest::newRow("bottom to the lower limit") << QPoint(60, 118) << QPoint(0, -90) << QRect(50, 50, 80, 80);
        // At a corner the larger change decides: 120 + 40 = 160 against 120 + 10 = 130.
        QTest::newRow("bottom right") << QPoint(118, 118) << QPoint(40, 10) << QRect(50, 50, 160, 160);
        QTest::newRow("bottom right to the upper limit") << QPoint(118, 118) << QPoint(600, 600)
                                                         << QRect(50, 50, 400, 400);
        // Width would be 140 and height 160, so the side is 160. With the right edge kept at 170,
        // x becomes 10, further left than the cursor's own 20 pixels.
        QTest::newRow("bottom left") << QPoint(1, 118) << QPoint(-20, 40) << QRect(10, 50, 160, 160);
        QTest::newRow("bottom left to the lower limit") << QPoint(1, 118) << QPoint(200, -200)
                                                        << QRect(90, 50, 80, 80);
    }
    void borderDrag() {
        QFETCH(QPoint, at);
        QFETCH(QPoint, delta);
        Fixture f;
        QVERIFY(f.ready());
        // Taken before the press, because a drag on the left border moves the window and
        // mapToParent would then give another point.
        const QPoint start = f.d->mapToParent(at);
        f.press(at);
        QVERIFY(f.d->Resizing());
        // In steps, as a mouse goes, each from where the resize began.
        f.dragTo(start + delta / 2);
        // Adding each step to the previous result would show here: the "right" row would end at
        // 120 + 25 + 50 = 195 instead of 170.
        f.dragTo(start + delta);
        QTEST(f.d->geometry(), "geometry");
        f.releaseAt(start + delta);
        QVERIFY(!f.d->Resizing());
        QCOMPARE(f.d->width(), f.d->height());
    }

    void resizeCursors_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("shape");
        QTest::newRow("left") << QPoint(1, 60) << false << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(118, 60) << false << int(Qt::SizeHorCursor);
        QTest::newRow("bottom") << QPoint(60, 118) << false << int(Qt::SizeVerCursor);
        QTest::newRow("bottom right") << QPoint(118, 118) << false << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom left") << QPoint(1, 118) << false << int(Qt::SizeBDiagCursor);
        QTest::newRow("inside") << QPoint(60, 60) << false << int(Qt::ArrowCursor);
        // With a button already down a move is not a hover, so the resize cursor must not appear,
        // even on the border.
        QTest::newRow("a button held") << QPoint(118, 60) << true << int(Qt::ArrowCursor);
    }
    void resizeCursors() {
        QFETCH(QPoint, at);
        QFETCH(bool, held);
        Fixture f;
        QVERIFY(f.ready());
        f.send(QEvent::MouseMove, f.d->mapToParent(at), Qt::NoButton, held ? Qt::RightButton : Qt::NoButton);
        QTEST(int(f.d->cursor().shape()), "shape");
    }

    // The point (91, 12) lies on the right border of the 93 x 24 field, where a normal window
    // would start resizing. Shrunk, it takes no resize cursor, and a press starts neither a
    // resize, nor a move, nor a button.
    void noResizeWhenShrunk() {
        Fixture f;
        QVERIFY(f.ready());
        f.d->SetIcon(true);
        f.send(QEvent::MouseMove, f.d->mapToParent(QPoint(91, 12)), Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.d->cursor().shape(), Qt::ArrowCursor);
        f.press(QPoint(91, 12));
        QVERIFY(!f.d->Resizing());
        QVERIFY(!f.d->Moving());
        QCOMPARE(f.d->PressedButton(), -1);
    }

    // The button centres are 28 apart, at x 18, 46, 74 and 102, for close, shrink, move and
    // settings. A button acts on release and only if the release is still on it. The move button
    // has its own test below.
    void buttons_data() {
        QTest::addColumn<QPoint>("at");      // pressed here
        QTest::addColumn<QPoint>("release"); // released here
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("shrunk");
        QTest::addColumn<int>("settings");
        QTest::newRow("close") << QPoint(18, 104) << QPoint(18, 104) << true << false << 0;
        QTest::newRow("close released outside") << QPoint(18, 104) << QPoint(30, 104) << false << false << 0;
        // Released at another point of the same button, which still counts as a click.
        QTest::newRow("shrink") << QPoint(46, 104) << QPoint(50, 100) << false << true << 0;
        QTest::newRow("settings") << QPoint(102, 104) << QPoint(102, 104) << false << false << 1;
        QTest::newRow("settings released outside") << QPoint(102, 104) << QPoint(102, 90) << false << false << 0;
    }
    void buttons() {
        QFETCH(QPoint, at);
        QFETCH(QPoint, release);
        Fixture f;
        QVERIFY(f.ready());
        const QPoint releaseInParent = f.d->mapToParent(release);
        f.press(at);
        QVERIFY(f.d->PressedButton() >= 0);
        f.releaseAt(releaseInParent);
        QCOMPARE(f.d->PressedButton(), -1);
        QTEST(f.d->isHidden(), "hidden");
        QTEST(f.d->Icon(), "shrunk");
        QTEST(f.settingsCalls, "settings");
        // The callback must receive the displayer that was clicked; where it never ran there is no
        // pointer to compare.
        if (f.settingsCalls)
            QCOMPARE(f.settingsOf, f.d);
    }

    void moveButtonMovesByKeys() {
        Fixture f;
        QVERIFY(f.ready());
        // The move button starts a mode in which the arrow keys shift the window by 4 pixels: two
        // to the right and one up lead from (50, 50) to (58, 46).
        f.click(QPoint(74, 104));
        QVERIFY(f.d->KeyboardMoving());
        QTest::keyClick(f.d, Qt::Key_Right);
        QTest::keyClick(f.d, Qt::Key_Right);
        QTest::keyClick(f.d, Qt::Key_Up);
        QCOMPARE(f.d->pos(), QPoint(58, 46));
        // Esc returns to where the move began.
        QTest::keyClick(f.d, Qt::Key_Escape);
        QVERIFY(!f.d->KeyboardMoving());
        QCOMPARE(f.d->pos(), QPoint(50, 50));
        // Enter keeps the place; the window stays inside its parent.
        f.d->DoButton(2);
        // 30 steps of 4 would be 120 pixels, far more than the 50 available. Since 50 is not a
        // multiple of 4, ending at exactly 0 also shows that the last step is cut short.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(f.d, Qt::Key_Left);
        QCOMPARE(f.d->pos(), QPoint(0, 50));
        QTest::keyClick(f.d, Qt::Key_Return);
        QVERIFY(!f.d->KeyboardMoving());
        QCOMPARE(f.d->pos(), QPoint(0, 50));
    }

    void doubleClickShrinksAndRestores() {
        Fixture f;
        QVERIFY(f.ready());
        // The point lies in the display, clear of the title and the button row. The second double
        // click needs another point, as the shrunk field is only 24 high.
        QTest::mouseDClick(f.d, Qt::LeftButton, {}, QPoint(60, 60));
        QVERIFY(f.d->Icon());
        QCOMPARE(f.d->size(), QSize(93, 24));
        QTest::mouseDClick(f.d, Qt::LeftButton, {}, QPoint(40, 12));
        QVERIFY(!f.d->Icon());
        QCOMPARE(f.d->size(), QSize(120, 120));
    }

    void tabWalksTheButtons() {
        Fixture f;
        QVERIFY(f.ready());
        f.d->setFocus();
        QTRY_VERIFY(f.d->hasFocus());
        QCOMPARE(f.d->SelectedButton(), 0);
        QList<int> walk;
        // Five presses for four buttons, so that the walk wraps from 3 to 0 and goes on.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(f.d, Qt::Key_Tab);
            walk << f.d->SelectedButton();
        }
        QCOMPARE(walk, (QList<int>{1, 2, 3, 0, 1}));
        // Tab stayed with the window instead of moving the focus.
        QVERIFY(f.d->hasFocus());
    }

    void tabWithOneButtonStyle() {
        QWidget parent;
        parent.resize(200, 200);
        auto *w = new OneAndThree(&parent);
        parent.show();
        parent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        // Only buttons 0 and 3 take part in this window, so Tab has to pass over 1 and 2 and then
        // wrap back to 0.
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(w->SelectedButton(), 3);
        QTest::keyClick(w, Qt::Key_Space);
        QCOMPARE(w->extra, (QList<int>{3}));
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(w->SelectedButton(), 0);
        // The base window's iconify does nothing.
        w->DoButton(1);
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(100, 80));
    }

    void enterAndSpaceRunTheSelected() {
        Fixture f;
        QVERIFY(f.ready());
        QVERIFY(f.selectByTab(3));
        // Press and release are sent apart to show that the press only marks the button and the
        // release runs it.
        QTest::keyPress(f.d, Qt::Key_Return);
        QCOMPARE(f.d->PressedButton(), 3);
        QCOMPARE(f.settingsCalls, 0);
        QTest::keyRelease(f.d, Qt::Key_Return);
        QCOMPARE(f.d->PressedButton(), -1);
        QCOMPARE(f.settingsCalls, 1);
        QTest::keyClick(f.d, Qt::Key_Tab);
        QCOMPARE(f.d->SelectedButton(), 0);
        // Button 0 closes, so Space has to hide the window; with the Return above, both keys are
        // covered.
        QTest::keyClick(f.d, Qt::Key_Space);
        QVERIFY(f.d->isHidden());
    }

    // A key pressed while the focus leaves runs nothing on its late release.
    void focusLostWhilePressed() {
        Fixture f;
        QVERIFY(f.ready());
        QVERIFY(f.selectByTab(3));
        QTest::keyPress(f.d, Qt::Key_Space);
        QCOMPARE(f.d->PressedButton(), 3);
        // The event is sent by hand, so the test does not depend on another window taking the
        // focus. It must clear the pressed button, or the release below would open the settings.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(f.d, &out);
        QCOMPARE(f.d->PressedButton(), -1);
        QTest::keyRelease(f.d, Qt::Key_Space);
        QCOMPARE(f.settingsCalls, 0);
    }

    void hints_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("hint");
        // The expected texts come from the catalogue by key, so rewording a text does not break
        // the rows.
        QTest::newRow("close") << QPoint(18, 104) << LoadText("_SAnzeigeSchliessen");
        QTest::newRow("shrink") << QPoint(46, 104) << LoadText("_SAnzeigeVerkleinern");
        QTest::newRow("move") << QPoint(74, 104) << LoadText("_SAnzeigeVerschieben");
        QTest::newRow("settings") << QPoint(102, 104) << LoadText("_SEinstellungen");
        QTest::newRow("between two buttons") << QPoint(30, 104) << QString();
        QTest::newRow("the display") << QPoint(60, 30) << QString();
        QTest::newRow("the title") << QPoint(60, 10) << QString();
    }
    void hints() {
        QFETCH(QPoint, at);
        QFETCH(QString, hint);
        Fixture f;
        QVERIFY(f.ready());
        QCOMPARE(f.d->HintAt(at), hint);
        // HintAt gives the text; the event then checks that the tooltip really shows it.
        QHelpEvent e(QEvent::ToolTip, at, f.d->mapToGlobal(at));
        QApplication::sendEvent(f.d, &e);
        // Without a hint the tooltip may be gone or merely empty, and both are accepted.
        if (hint.isEmpty())
            QVERIFY(!QToolTip::isVisible() || QToolTip::text().isEmpty());
        else
            QCOMPARE(QToolTip::text(), hint);
        // The tooltip is shared by the application, so one left open would carry over into the
        // next row.
        QToolTip::hideText();
    }

    void paintsSegments_data() {
        QTest::addColumn<int>("komma");
        QTest::addColumn<float>("value");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("lit");
        // The default size: u = 8; the digit at 4 spans x 92 to 106 (its
        // strokes 1 either side), the point before it x 88 to 89; its bars
        // at y 22 (top), 36 (middle) and 50 (bottom).
        QTest::newRow("4: middle bar lit") << 1 << 23.4f << QPoint(99, 36) << true;
        QTest::newRow("4: top bar unlit") << 1 << 23.4f << QPoint(99, 22) << false;
        QTest::newRow("4: upper right lit") << 1 << 23.4f << QPoint(106, 29) << true;
        // The cells are 20 pixels apart, so cell 0 has its middle at x 19. The three digits of
        // 23.4 fill cells 2 to 4, and cell 0 stays blank with even its middle bar unlit.
        QTest::newRow("blank cell lights nothing") << 1 << 23.4f << QPoint(19, 36) << false;
        QTest::newRow("point before the last digit") << 1 << 23.4f << QPoint(89, 47) << true;
        QTest::newRow("no point without decimals") << 0 << 234.0f << QPoint(89, 47) << false;
        // Two decimals show 23.40, so the point moves one cell to the left, from x 89 to 69.
        QTest::newRow("point before the digit at 3") << 2 << 23.4f << QPoint(69, 47) << true;
        // The 5 is in cell 4 and the minus directly before it in cell 3, whose middle is at x 79.
        // A minus lights the middle bar and nothing at the top.
        QTest::newRow("minus lights the middle bar") << 0 << -5.0f << QPoint(79, 36) << true;
        QTest::newRow("minus leaves the top bar") << 0 << -5.0f << QPoint(79, 22) << false;
    }
    void paintsSegments() {
        QFETCH(int, komma);
        QFETCH(float, value);
        QFETCH(QPoint, at);
        QFETCH(bool, lit);
        Fixture f;
        QVERIFY(f.ready());
        f.d->SetColor(QColor(255, 40, 0));
        f.d->SetKomma(komma);
        f.d->SetWert(value);
        const QImage image = f.image();
        QCOMPARE(pixel(image, at.x(), at.y()), lit ? QColor(255, 40, 0) : kUnlit);
    }

    void paintsFrameAndTitle() {
        Fixture f;
        QVERIFY(f.ready());
        QFocusEvent out(QEvent::FocusOut);
        // The title colour follows the focus events, so sending them by hand gives both states
        // regardless of which widget holds the focus.
        QApplication::sendEvent(f.d, &out);
        QImage image = f.image();
        // The frame: white at the top and left, dark grey at the bottom and right.
        QCOMPARE(pixel(image, 1, 60), QColor(255, 255, 255));
        QCOMPARE(pixel(image, 60, 1), QColor(255, 255, 255));
        QCOMPARE(pixel(image, 118, 60), QColor(128, 128, 128));
        QCOMPARE(pixel(image, 60, 118), QColor(128, 128, 128));
        // The title without focus: silver; the groove at y 88.
        QCOMPARE(pixel(image, 9, 5), QColor(192, 192, 192));
        QCOMPARE(pixel(image, 60, 88), QColor(128, 128, 128));
        QCOMPARE(pixel(image, 60, 89), QColor(255, 255, 255));
        // With focus: the highlight colour.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(f.d, &in);
        image = f.image();
        // The palette is read from the widget because the highlight colour depends on the desktop
        // style.
        QCOMPARE(pixel(image, 9, 5), f.d->palette().color(QPalette::Active, QPalette::Highlight));
        // The unit on silver below the display, centred at x 60, its top at
        // y 64: its trailing blank shows the silver.
        const int advance = QFontMetrics(f.d->UnitFont()).horizontalAdvance(f.d->Einheit());
        // Font widths differ between systems, so the point is derived from the measured one: an
        // advance of 42 would end the text at x 81 and put the point at 78, inside the trailing
        // blank.
        QCOMPARE(pixel(image, 60 + advance / 2 - 3, 66), QColor(192, 192, 192));
    }

    void paintsShrunkField() {
        Fixture f;
        QVERIFY(f.ready());
        f.d->SetWert(23.4f);
        f.d->SetIcon(true);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(f.d, &out);
        QImage image = f.image();
        QCOMPARE(image.size(), QSize(93, 24));
        QCOMPARE(pixel(image, 0, 0), QColor(0, 0, 0));
        QCOMPARE(pixel(image, 92, 23), QColor(0, 0, 0));
        QCOMPARE(pixel(image, 1, 12), QColor(64, 64, 64));
        QCOMPARE(pixel(image, 91, 12), QColor(255, 255, 255));
        QCOMPARE(pixel(image, 3, 12), QColor(128, 128, 128));
        // The shapes of the digits depend on the installed font, so white pixels are counted
        // instead of checking fixed points. The scanned area ends at x 89, which keeps the white
        // right edge at 91 out of the count.
        int white = 0;
        for (int y = 2; y < 22; ++y)
            for (int x = 5; x < 90; ++x)
                white += pixel(image, x, y) == QColor(255, 255, 255);
        QVERIFY(white > 20);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(f.d, &in);
        image = f.image();
        // Only the outermost line shows the focus here: black without it, blue with it.
        QCOMPARE(pixel(image, 0, 0), QColor(0, 0, 255));
        QCOMPARE(pixel(image, 92, 23), QColor(0, 0, 255));
    }
};

// Supplies main() with the QApplication that widgets need before they can be built.
QTEST_MAIN(TestDisplayer)
#include "test_displayer.moc"
