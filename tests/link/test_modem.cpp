// The modem line's number check and its reading of the modem's result lines,
// the list of line devices, and the stored dial settings.
#include "link/modemcallform.h"
#include "platform/hayesmodem.h"
#include "platform/protect.h"
#include "platform/settings.h"
#include "support/testenv.h"

#include <QtTest>

// Checks the modem code without any modem attached. The number check and the result-line parser
// turn text into a verdict and run from tables; HayesResult is declared as a metatype here so that
// it can be a table column. The device list, the refused calls and the dial settings work on the
// store behind platform::OpenSettings(), which init() empties before every run. The call test
// listens to the line's signals to see which events a call produces.
Q_DECLARE_METATYPE(platform::HayesResult)

using platform::HayesResult;

class TestModem : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The tests write to the same store that HayesModemLine reads. Without this, a device entered
    // by one test would show up in another, and deviceList expects exactly two.
    void init() { platform::OpenSettings()->clear(); }

    // Only dial characters pass; nothing that a modem would take as a command.
    void numberCheck_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digits") << "07114711" << true;
        QTest::newRow("international") << "+49 (711) 47-11" << true;
        QTest::newRow("pause, wait, tone, pulse") << "0,W0711P12T34" << true;
        QTest::newRow("lower case dial modifiers") << "0w0711p1t2" << true;
        QTest::newRow("star and hash") << "*31#0711" << true;
        QTest::newRow("outer blanks") << "  0711  " << true;
        // The length limit is 40 characters: this row sits on it and the next one is one above.
        QTest::newRow("40 characters") << QString(40, QLatin1Char('1')) << true;
        QTest::newRow("41 characters") << QString(41, QLatin1Char('1')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        // Permitted characters alone are not enough; the number needs at least one digit.
        QTest::newRow("no digit") << "+-()*#,WPT" << false;
        QTest::newRow("semicolon returns to command mode") << "0711;" << false;
        QTest::newRow("injected hang-up") << "0711;H" << false;
        QTest::newRow("carriage return and command") << "0711\rATH" << false;
        // Outer blanks are accepted, but a line ending is not, even in last place. A check that
        // first trimmed all white space would let this row and the next one through.
        QTest::newRow("trailing carriage return") << "0711\r" << false;
        QTest::newRow("line feed") << "0711\n" << false;
        QTest::newRow("command text") << "ATH" << false;
        QTest::newRow("stored number") << "S=1" << false;
        QTest::newRow("redial last") << "L" << false;
        QTest::newRow("flash") << "0711!" << false;
        QTest::newRow("quiet answer") << "0711@" << false;
        QTest::newRow("escape") << "0711+++ATH" << false;
        QTest::newRow("tab") << "0711\t12" << false;
        // The length is given because fromLatin1 would otherwise stop at the NUL and leave plain
        // "0711", which is accepted.
        QTest::newRow("NUL") << QString::fromLatin1("0711\0", 5) << false;
        // Unicode classes these as decimal digits, so QChar::isDigit() would accept them. Only
        // ASCII digits may count.
        QTest::newRow("full-width digits") << QString::fromUtf8("\xef\xbc\x90\xef\xbc\x97") << false;
        QTest::newRow("letter") << "0711A" << false;
    }
    void numberCheck() {
        QFETCH(QString, number);
        QFETCH(bool, accepted);
        QCOMPARE(platform::IsDialableNumber(number), accepted);
    }

    void resultLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<HayesResult>("result");
        QTest::newRow("OK") << QByteArray("OK") << HayesResult::Ok;
        QTest::newRow("numeric OK") << QByteArray("0") << HayesResult::Ok;
        QTest::newRow("CONNECT") << QByteArray("CONNECT") << HayesResult::Connect;
        QTest::newRow("CONNECT speed") << QByteArray("CONNECT 9600") << HayesResult::Connect;
        QTest::newRow("CONNECT speed and protocol") << QByteArray("CONNECT 33600/ARQ") << HayesResult::Connect;
        QTest::newRow("numeric CONNECT") << QByteArray("1") << HayesResult::Connect;
        // Text may follow CONNECT after a blank, as in "CONNECT 9600", but the word itself has to
        // end there. A plain prefix comparison would wrongly match this row.
        QTest::newRow("not CONNECT") << QByteArray("CONNECTED") << HayesResult::None;
        QTest::newRow("RING") << QByteArray("RING") << HayesResult::Ring;
        QTest::newRow("NO CARRIER") << QByteArray("NO CARRIER") << HayesResult::NoCarrier;
        QTest::newRow("numeric NO CARRIER") << QByteArray("3") << HayesResult::NoCarrier;
        QTest::newRow("ERROR") << QByteArray("ERROR") << HayesResult::Error;
        QTest::newRow("numeric ERROR") << QByteArray("4") << HayesResult::Error;
        QTest::newRow("NO DIALTONE") << QByteArray("NO DIALTONE") << HayesResult::NoDialtone;
        // Both spellings, with and without the blank, must give the same result.
        QTest::newRow("NO DIAL TONE") << QByteArray("NO DIAL TONE") << HayesResult::NoDialtone;
        QTest::newRow("numeric NO DIALTONE") << QByteArray("6") << HayesResult::NoDialtone;
        QTest::newRow("BUSY") << QByteArray("BUSY") << HayesResult::Busy;
        QTest::newRow("numeric BUSY") << QByteArray("7") << HayesResult::Busy;
        QTest::newRow("NO ANSWER") << QByteArray("NO ANSWER") << HayesResult::NoAnswer;
        QTest::newRow("numeric NO ANSWER") << QByteArray("8") << HayesResult::NoAnswer;
        QTest::newRow("surrounding blanks") << QByteArray("  BUSY ") << HayesResult::Busy;
        // An echoed command is not an answer. It must give None, so that it cannot be mistaken for
        // the modem's reply to that command.
        QTest::newRow("echo of a command") << QByteArray("ATDT0711") << HayesResult::None;
        QTest::newRow("echo of the reset") << QByteArray("ATZ") << HayesResult::None;
        QTest::newRow("login prompt") << QByteArray("PASS?") << HayesResult::None;
        QTest::newRow("unknown number") << QByteArray("5") << HayesResult::None;
    }
    void resultLines() {
        QFETCH(QByteArray, line);
        QFETCH(HayesResult, result);
        QCOMPARE(platform::ParseResultLine(line), result);
    }

    // The line devices are the keys of "Modems"; the selection picks the device path.
    void deviceList() {
        {
            // The block destroys this settings object before the line reads the devices.
            auto s = platform::OpenSettings();
            s->setValue(QStringLiteral("Modems/USB Modem"), QStringLiteral("/dev/ttyACM0"));
            // The blanks around the path are planted on purpose: devicePath() must return it
            // without them.
            s->setValue(QStringLiteral("Modems/Internes Modem"), QStringLiteral(" /dev/ttyS1 "));
            s->setValue(QStringLiteral("Modem"), QStringLiteral("USB Modem")); // the link setting, not a device
        }
        platform::HayesModemLine line;
        const QStringList names = line.devices();
        QCOMPARE(names.size(), 2);
        QVERIFY(names.contains(QStringLiteral("USB Modem")));
        // The index is looked up by name, so the test does not depend on the order in which
        // devices() lists the entries.
        QCOMPARE(line.devicePath(int(names.indexOf(QStringLiteral("USB Modem")))), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(line.devicePath(int(names.indexOf(QStringLiteral("Internes Modem")))), QStringLiteral("/dev/ttyS1"));
        // With two devices the valid indexes are 0 and 1. The values just outside, -1 and 2, must
        // give an empty path.
        QCOMPARE(line.devicePath(-1), QString());
        QCOMPARE(line.devicePath(2), QString());
    }

    // A refused number or a missing device ends the call at once, without
    // opening anything.
    void callRefused_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("code");
        // The first two rows pair a bad number with a configured device, and the last two a
        // dialable number with a device problem, so each expected code has a single possible
        // cause.
        QTest::newRow("injection") << "0711;ATH" << 0 << int(platform::HayesModemLine::ErrorInvalidNumber);
        QTest::newRow("empty") << "" << 0 << int(platform::HayesModemLine::ErrorInvalidNumber);
        QTest::newRow("no device selected") << "0711" << -1 << int(platform::HayesModemLine::ErrorNoDevice);
        QTest::newRow("device absent") << "0711" << 0 << int(platform::HayesModemLine::ErrorOpenFailed);
    }
    void callRefused() {
        QFETCH(QString, number);
        QFETCH(int, device);
        QFETCH(int, code);
        // This becomes device index 0. The entry exists but its path does not, so a call with a
        // good number gets as far as opening the device and fails there.
        platform::OpenSettings()->setValue(QStringLiteral("Modems/Modem"), QStringLiteral("/nonexistent/tty"));
        platform::HayesModemLine line;
        QList<int> errors;
        int others = 0;
        // The handlers are connected before Call() because the error arrives during the call
        // itself; no event loop runs before the comparisons.
        connect(&line, &platform::ModemLine::lineError, this, [&](int c) { errors << c; });
        connect(&line, &platform::ModemLine::doingConnection, this, [&] { ++others; });
        connect(&line, &platform::ModemLine::lineDisconnected, this, [&] { ++others; });
        line.SetDeviceIndex(device);
        line.PhoneNumber = number;
        line.Call();
        // Comparing the whole list demands exactly one error, so a second report for the same call
        // would fail too.
        QCOMPARE(errors, QList<int>{code});
        QCOMPARE(others, 0);
        QVERIFY(line.isIdle());
        line.HangUp(); // nothing to hang up: no event
        QCOMPARE(others, 0);
    }

    // "Pass" is stored protected; an old clear value is still read.
    void dialSettings() {
        auto store = platform::OpenSettings();
        store->setValue(QStringLiteral("TelNr"), QStringLiteral("0711 4711"));
        // Planted as clear text, without SaveModemDialSettings, to stand for a value that was
        // never protected.
        store->setValue(QStringLiteral("Pass"), QStringLiteral("alt1"));
        ModemDialSettings s = LoadModemDialSettings(*store);
        QCOMPARE(s.TelNr, QStringLiteral("0711 4711"));
        QCOMPARE(s.Pass, QStringLiteral("alt1"));

        SaveModemDialSettings(*store, {QStringLiteral("0800"), QStringLiteral("geheim")});
        const QString stored = store->value(QStringLiteral("Pass")).toString();
        QVERIFY(!stored.contains(QStringLiteral("geheim")));
        // Starts as true so that the false expected below must come from UnprotectText.
        bool wasClear = true;
        QCOMPARE(platform::UnprotectText(stored, &wasClear), QStringLiteral("geheim"));
        QVERIFY(!wasClear);
        // Loading again must undo the protection: the caller gets the clear text back, and both
        // new values have replaced the planted ones.
        s = LoadModemDialSettings(*store);
        QCOMPARE(s.TelNr, QStringLiteral("0800"));
        QCOMPARE(s.Pass, QStringLiteral("geheim"));
    }
};

QTEST_GUILESS_MAIN(TestModem)
#include "test_modem.moc"
