// Checked numeric input, byte swaps and nested waits.
#include "link/editchecks.h"
#include "link/helpers.h"
#include "platform/clock.h"
#include "support/testenv.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

// Runs CheckIntEdit, CheckFloatEdit, the byte swaps and platform::WaitWhile and compares their
// results and side effects. The two edit checks are table driven: a _data slot fills the rows, and
// Qt Test runs the slot of the same name once per row. A refused input leaves a message in the
// shared env, which init() empties before every run, so a row sees only its own messages. The wait
// tests use real timers and real elapsed time.
class TestHelpers : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void init() { env.messages.clear(); }

    void checkInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("out"); // value of the out parameter afterwards (starts at -7)
        QTest::newRow("minimum") << "5" << true << 5;
        QTest::newRow("maximum") << "90" << true << 90;
        // A number that can be read but lies outside 5 to 90 still reaches the out parameter, so 4
        // replaces the -7. Text that is no number leaves the -7 in place.
        QTest::newRow("below") << "4" << false << 4;
        QTest::newRow("above") << "91" << false << 91;
        QTest::newRow("empty") << "" << false << -7;
        QTest::newRow("letters") << "abc" << false << -7;
        QTest::newRow("trailing letters") << "12ab" << false << -7;
        QTest::newRow("decimal") << "12,5" << false << -7;
        // 4294967301 is 2^32 + 5. Cut to 32 bits it would become 5 and fall inside the range, so
        // this row would expose a silent truncation.
        QTest::newRow("beyond 32 bits") << "4294967301" << false << -7;
        QTest::newRow("blanks around") << " 42 " << true << 42;
        QTest::newRow("sign") << "+7" << true << 7;
    }
    void checkInt() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, out);
        QLineEdit edit(text);
        int32_t value = -7;
        QCOMPARE(CheckIntEdit(&edit, &value, 5, 90, QStringLiteral("Vorlauf")), accepted);
        QCOMPARE(value, out);
        QCOMPARE(env.messages.texts(), accepted ? QStringList() : QStringList{QString::fromUtf8("Ungültiger Wert für Vorlauf")});
    }

    void checkFloat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("minimum") << "20" << true;
        QTest::newRow("maximum with decimal") << "28,0" << true;
        QTest::newRow("just above") << "28,1" << false;
        QTest::newRow("point is not the separator") << "22.5" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("within") << "22,5" << true;
    }
    void checkFloat() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QLineEdit edit(text);
        float value = -1;
        QCOMPARE(CheckFloatEdit(&edit, &value, QStringLiteral("Soll"), 20.0f, 28.0f), accepted);
        QCOMPARE(env.messages.entries().size(), accepted ? 0 : 1);
    }

    // The bound is compared with the stored single-precision value: 20,3 as a
    // float is below the double 20.3 and must pass a float maximum of 20,3.
    void checkFloatComparesStoredValue() {
        QLineEdit edit(QStringLiteral("20,3"));
        float value = 0;
        QVERIFY(CheckFloatEdit(&edit, &value, QStringLiteral("x"), 0.0f, 20.3f));
        QCOMPARE(value, 20.3f);
    }

    void swaps() {
        uint8_t b[4] = {1, 2, 3, 4};
        SwapBytes32(b);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(b), 4), QByteArray::fromHex("04030201"));
        uint16_t v = 0x1234;
        // The swap works in place and returns the pointer it was given.
        QCOMPARE(SwapBytes16(&v), &v);
        QCOMPARE(v, uint16_t(0x3412));
        SwapBytes16(&v);
        QCOMPARE(v, uint16_t(0x1234));
    }

    // A second wait started from inside a first one runs to its end before the
    // outer wait resumes.
    void nestedWaitRunsToItsEnd() {
        QStringList order;
        bool outer = true;
        bool inner = true;
        QTimer::singleShot(20, [&] {
            order << "inner start";
            QTimer::singleShot(50, [&] { inner = false; });
            // This wait runs inside the outer wait's timer callback, so outer can only be cleared
            // after it has returned.
            platform::WaitWhile(inner, 10000);
            order << "inner end";
            outer = false;
        });
        QVERIFY(platform::WaitWhile(outer, 10000));
        order << "outer end";
        QCOMPARE(order, (QStringList{"inner start", "inner end", "outer end"}));
    }

    void waitEndsByLimit() {
        bool never = true;
        const uint32_t start = platform::TickCount();
        QVERIFY(!platform::WaitWhile(never, 300));
        // The flag never falls, so only the limit can end the wait. More than 300 ticks must have
        // passed, not exactly 300.
        QVERIFY(platform::TicksSince(start) > 300);
    }
};

QTEST_MAIN(TestHelpers)
#include "test_helpers.moc"
