// The controller clock from the two edits: whole days since 1 January 2000
// and the minutes of the day, or nothing for a text of another form.
#include "mainwindow/config/dates.h"

#include <QtTest>

// clock_data lists pairs of texts with the days and minutes they give, and clock runs each pair
// through ControllerClockOf. texts covers the opposite direction, from a date or time to its text.
class TestDates : public QObject {
    Q_OBJECT
private slots:
    void clock_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("days"); // -1: refused
        QTest::addColumn<int>("minutes");
        QTest::newRow("first minute") << "01.01.00" << "00:00" << 0 << 0;
        // 2000 is a leap year, so its last day is number 365 counted from 0. 23 * 60 + 59 gives
        // 1439.
        QTest::newRow("last minute of 2000") << "31.12.00" << "23:59" << 365 << 1439;
        // From noon on still the same day.
        QTest::newRow("before noon") << "15.06.24" << "11:59" << 8932 << 719;
        QTest::newRow("noon") << "15.06.24" << "12:00" << 8932 << 720;
        QTest::newRow("leap day") << "29.02.24" << "18:07" << 8825 << 1087;
        // One-digit parts are accepted, and year 1 is 2001: 366 days after the start, at 7 * 60 +
        // 5 = 425 minutes.
        QTest::newRow("one digit each") << "1.1.1" << "7:5" << 366 << 425;
        QTest::newRow("no leap day") << "29.02.23" << "12:00" << -1 << 0;
        QTest::newRow("four-digit year") << "15.06.2024" << "12:00" << -1 << 0;
        QTest::newRow("no year") << "15.06." << "12:00" << -1 << 0;
        QTest::newRow("hour 24") << "15.06.24" << "24:00" << -1 << 0;
        QTest::newRow("seconds") << "15.06.24" << "12:00:30" << -1 << 0;
        QTest::newRow("letters") << "15.jun.24" << "12:00" << -1 << 0;
        QTest::newRow("empty") << "" << "" << -1 << 0;
    }
    void clock() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(int, days);
        QFETCH(int, minutes);
        const auto c = ControllerClockOf(date, time);
        // A refused row has -1 days and must give no value at all. Its minutes column is not
        // looked at.
        QCOMPARE(c.has_value(), days >= 0);
        if (c) {
            QCOMPARE(int(c->days), days);
            QCOMPARE(int(c->minutes), minutes);
        }
    }
    // Day, month, hour and minute are padded to two digits.
    void texts() {
        QCOMPARE(ClockDateText(QDate(2024, 2, 9)), QStringLiteral("09.02.24"));
        QCOMPARE(ClockTimeText(7, 5), QStringLiteral("07:05"));
    }
};

QTEST_MAIN(TestDates)
#include "test_dates.moc"
