// The modem link against a simulated Hayes modem on a pseudo-terminal: the
// line's reading of the dial results and its retries, hanging up, and the
// dial dialog with the link form: login with "PASS?", telegrams both ways,
// busy and error, an unknown modem, cancelling, and the far end hanging up.
#include "e2e.h"
#include "link/catalogue.h"
#include "link/led.h"
#include "link/modemcallform.h"
#include "linkforms.h"
#include "mainwindow/logger/alarmpage.h"
#include "mainwindow/logger/datalogpage.h"
#include "platform/clock.h"
#include "platform/hayesmodem.h"
#include "platform/protect.h"
#include "platform/settings.h"
#include "sim/logger.h"
#include "sim/modem.h"
#include "support/testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>
#include <memory>

// The test tables carry DialResult values, singly in errors_data and as a list in
// dialResults_data, and such columns pass through QVariant. The macro specialises a Qt template,
// so it stands outside the anonymous namespace and ahead of the first table.
Q_DECLARE_METATYPE(sim::DialResult)

namespace {

// Program-clock limit of every wait; far beyond three attempts 3000 ms apart.
constexpr uint32_t kLimit = 60000;
// One name serves three lookups that must agree: the settings key written by registerModem,
// Settings.Modem for the dialog, and the index in devices() for the tests that drive the line
// directly.
const QString kModemName = QStringLiteral("Simuliertes Modem");

using Results = QList<sim::DialResult>;
using platform::HayesModemLine;

// A telegram whose payload is just the command byte. The tests use it both as the simulated answer
// to that command and as plain binary data.
QByteArray ack(uint8_t cmd) { return sim::encode(10, QByteArray(1, char(cmd))); }

// Makes the pseudo-terminal known as a modem by writing its path under "Modems/". It has to run
// after the settings are cleared and before anything looks the name up.
void registerModem(const QString &name, const QString &path) {
    platform::OpenSettings()->setValue(QStringLiteral("Modems/") + name, path);
}

// The line events in the order they came.
struct EventLog {
    QStringList events;
    // Each signal adds one word. Only two carry a detail: an error its code, as in "error 3", and
    // a disconnect which side ended the call.
    explicit EventLog(platform::ModemLine &line) {
        QObject::connect(&line, &platform::ModemLine::doingConnection, &line, [this] { events << "doing"; });
        QObject::connect(&line, &platform::ModemLine::lineBusy, &line, [this] { events << "busy"; });
        QObject::connect(&line, &platform::ModemLine::lineConnected, &line, [this] { events << "connected"; });
        QObject::connect(&line, &platform::ModemLine::lineError, &line,
                         [this](int code) { events << QStringLiteral("error %1").arg(code); });
        QObject::connect(&line, &platform::ModemLine::lineDisconnected, &line,
                         [this](bool remote) { events << (remote ? "disconnected remote" : "disconnected local"); });
    }
    // One comma-separated string lets a test compare the whole sequence at once, so a missing,
    // extra or reordered event fails.
    QString joined() const { return events.join(QLatin1Char(',')); }
};

} // namespace

// Each test gets a fresh simulated modem, a HayesModemLine on its pseudo-terminal, a link form
// using that line and a dial dialog over the link form. The first tests drive the line directly.
// The later ones press the dialog's buttons and compare what the user sees (status text, lamp,
// visibility) with the link's modemReady and with what the simulator recorded. Work runs on the
// event loop, so most checks first wait for a state.
class TestE2eModem : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    std::unique_ptr<sim::ModemDevice> dev;
    // The link form gets only a raw pointer to it through SetModemLine, so this object must
    // outlive the link.
    std::unique_ptr<HayesModemLine> line;
    std::unique_ptr<TModemCallForm> form;

    sim::ModemPersonality &modem() { return dev->modem(); }
    QString status() const { return form->Status->currentMessage(); }

    // Shows the dialog, fills it in and presses "Wählen".
    void dial(const QString &number, const QString &password) {
        // Shown first and filled in afterwards, so that the test's number and password replace
        // whatever the fields hold once the dialog is up.
        form->show();
        form->Ed_Tel->setText(number);
        form->Ed_Pass->setText(password);
        // The click returns before the call has a result, so callers wait for one. Only a modem
        // that cannot be found is reported by the time it returns, as modemNotFound relies on.
        form->Btn_Call->click();
    }
    // Both ends must have finished: the simulator has taken the password and the dialog has closed
    // itself. Waiting for only one could let a test go on while the other is still pending.
    // Returns false at the time limit, so callers must check it.
    bool waitLoggedIn() {
        return waitUntil([&] { return modem().loggedIn() && !form->isVisible(); }, kLimit);
    }

    // `logger` behind the modem, dialled and logged in, no message shown yet.
    bool dialLogger(const std::shared_ptr<sim::LoggerDevice> &logger) {
        // The logger is put behind the modem before dialling, so it is there as soon as the login
        // is through.
        modem().setRemote(logger);
        dial(QStringLiteral("0711"), QStringLiteral("abcd"));
        if (!waitLoggedIn() || !com->link().modemReady())
            return false;
        // Messages from dialling are dropped, because the callers judge an answer by whether the
        // page itself reported an error.
        env.messages.clear();
        return true;
    }

private slots:

    void init() {
        // Number, password and modem entries are stored by the tests themselves. Clearing them
        // keeps one test's values from the next, and must come before registerModem.
        platform::OpenSettings()->clear();
        env.messages.clear();
        dev = std::make_unique<sim::ModemDevice>();
        QVERIFY(dev->isOpen());
        registerModem(kModemName, dev->slavePath());
        // No device path is given here: the terminal is reached through the modem's name in the
        // settings.
        makeLink();
        options->Settings.ComPort = 0;
        options->Settings.Modem = kModemName;
        line = std::make_unique<HayesModemLine>();
        // The line is attached before the dialog is built and before the link is opened, so both
        // already find it.
        com->SetModemLine(line.get());
        form = std::make_unique<TModemCallForm>(*com, *options);
        // Opening the link succeeds without a call being made. The lamp stays red until a dial
        // connects.
        QCOMPARE(com->OpenLink(), 0);
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
    }
    // Taken down in the reverse of init's order: the dialog refers to the link form, the link form
    // points to the line, and the line works on the device's terminal.
    void cleanup() {
        form.reset();
        dropLink();
        line.reset();
        dev.reset();
    }

    // ---- the line alone -------------------------------------------------------------

    // Each result sequence: the events, and how many times the modem was dialled.
    void dialResults_data() {
        // A list with a single entry holds for each attempt: {Busy} gives three busy results in a
        // row.
        QTest::addColumn<Results>("results");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("events");
        using R = sim::DialResult;
        QTest::newRow("connect") << Results{R::Connect} << 1 << "doing,connected";
        // Busy is retried up to three dials and reported each time, but no error follows the last
        // one.
        QTest::newRow("busy every time") << Results{R::Busy} << 3 << "doing,busy,doing,busy,doing,busy";
        QTest::newRow("busy, then connect") << Results{R::Busy, R::Connect} << 2 << "doing,busy,doing,connected";
        // Unlike busy, a lost carrier is retried without an event of its own. Only the third
        // failure in a row raises an error, as the next row shows.
        QTest::newRow("no carrier, then connect") << Results{R::NoCarrier, R::Connect} << 2 << "doing,doing,connected";
        QTest::newRow("no carrier every time") << Results{R::NoCarrier} << 3 << "doing,doing,doing,error 3";
        QTest::newRow("no answer every time") << Results{R::NoAnswer} << 3 << "doing,doing,doing,error 8";
        // This result and a missing dial tone end the call at the first attempt, without a retry.
        QTest::newRow("error") << Results{R::Error} << 1 << "doing,error 4";
        QTest::newRow("no dial tone") << Results{R::NoDialtone} << 1 << "doing,error 6";
        QTest::newRow("no result in time") << Results{R::Nothing} << 3 << "doing,doing,doing,error 104";
        QTest::newRow("no result, then connect") << Results{R::Nothing, R::Connect} << 2 << "doing,doing,connected";
    }
    void dialResults() {
        QFETCH(Results, results);
        QFETCH(int, attempts);
        QFETCH(QString, events);
        modem().setDialResults(results);
        // Keeps the rows without a result inside kLimit: three waits of 5000 ms and two pauses of
        // 3000 ms make 21000 ms, against 60000.
        line->CallFailTimeout = 5000;
        EventLog log(*line);
        line->SetDeviceIndex(int(line->devices().indexOf(kModemName)));
        // The outer blanks must be trimmed and the inner blank and hyphen kept: the modem is to
        // see "0711 47-11".
        line->PhoneNumber = QStringLiteral(" 0711 47-11 ");
        line->Call();
        // A successful call leaves the line connected, not idle, while a failed one becomes idle
        // only after its last attempt. The row's last event therefore decides which state to wait
        // for.
        const bool connects = events.endsWith(QLatin1String("connected"));
        QVERIFY(waitUntil([&] { return connects ? line->isConnected() : line->isIdle(); }, kLimit));
        QCOMPARE(log.joined(), events);
        QCOMPARE(modem().dialAttempts(), attempts);
        QCOMPARE(line->attempts(), attempts);
        QCOMPARE(modem().dialledNumbers(), QList<QByteArray>(attempts, "0711 47-11"));
        // Each attempt resets the modem first; a dial without a result is cancelled.
        QCOMPARE(modem().commandLines().count("ATZ"), attempts);
        // "At least one" fits both rows that start without a result: one has a single unanswered
        // dial, the other three.
        if (results.first() == sim::DialResult::Nothing)
            QVERIFY(modem().aborts() >= 1);
    }

    // Data mode carries every byte; hanging up leaves it by "+++" and "ATH".
    void dataModeAndHangUp() {
        modem().setPrompt(0);
        EventLog log(*line);
        QByteArray data;
        connect(line.get(), &platform::ModemLine::received, this, [&](const QByteArray &b) { data += b; });
        line->SetDeviceIndex(int(line->devices().indexOf(kModemName)));
        line->PhoneNumber = QStringLiteral("0711");
        line->Call();
        // The match is exact, so the modem's own replies, such as the dial result, must not turn
        // up among the received data.
        QVERIFY(waitUntil([&] { return data == "PASS?"; }, kLimit));
        const uint8_t bytes[] = {'a', 'b', 'c', 'd'};
        // No dialog takes part here, so the test answers the prompt itself.
        line->write(bytes, 4);
        QVERIFY(waitUntil([&] { return modem().loggedIn(); }, kLimit));
        // The CR and LF behind the telegram show that line ends, which matter in command mode,
        // pass through unchanged as data.
        dev->inject(sim::Reply::raw(ack(18) + "\r\n"));
        const QByteArray expected = "PASS?" + ack(18) + "\r\n";
        // Waits for enough bytes and compares afterwards, so surplus or altered bytes fail with
        // their content shown instead of as a bare time-out.
        QVERIFY(waitUntil([&] { return data.size() >= expected.size(); }, kLimit));
        QCOMPARE(data, expected);

        line->HangUp();
        // The local disconnect is reported before HangUp returns. The escape and "ATH" are still
        // to come, hence the wait for idle further down.
        QCOMPARE(log.joined(), QStringLiteral("doing,connected,disconnected local"));
        QVERIFY(!line->isConnected());
        line->write(bytes, 4); // no longer in data mode: nothing goes out
        QVERIFY(waitUntil([&] { return line->isIdle(); }, kLimit));
        QCOMPARE(modem().escapes(), 1);
        QCOMPARE(modem().hangUps(), 1);
        QVERIFY(!modem().online());
        QCOMPARE(modem().commandLines().last(), QByteArray("ATH"));
        // The same four bytes were written twice. A count of one proves that the write after
        // hanging up was dropped.
        QCOMPARE(dev->receivedBytes().count("abcd"), 1);
    }

    // ---- the dialog with the link form -------------------------------------------------

    // The far end's prompt, whole or in pieces, is answered with exactly four
    // bytes; before that nothing reaches the line; then telegrams flow.
    void login_data() {
        // Positions at which the five-character prompt is split: {2} gives "PA" and "SS?", {1, 2,
        // 3, 4} gives five single characters.
        QTest::addColumn<QList<int>>("cuts");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("whole prompt, six characters") << QList<int>{} << "abcdef" << QByteArray("abcd");
        QTest::newRow("prompt in two pieces") << QList<int>{2} << "wxyz" << QByteArray("wxyz");
        QTest::newRow("prompt byte by byte") << QList<int>{1, 2, 3, 4} << "Pw9k" << QByteArray("Pw9k");
        // The length is given because the padding consists of NUL bytes, at which a plain string
        // literal would end.
        QTest::newRow("short password padded") << QList<int>{4} << "ab" << QByteArray("ab\0\0", 4);
    }
    void login() {
        QFETCH(QList<int>, cuts);
        QFETCH(QString, password);
        QFETCH(QByteArray, sent);
        // The delayed prompt leaves time to observe the connected state and to send a telegram
        // before the login.
        modem().setPrompt(4000, cuts, 200);
        dial(QStringLiteral("0711 4711"), password);
        QVERIFY(waitUntil([&] { return status() == LoadText("_SPasswortabfrage"); }, kLimit));
        // Green means connected, not logged in: the dialog is still open and the prompt is still
        // to come.
        QCOMPARE(com->Led1->Farbe(), TLed::Gruen);
        QVERIFY(form->isVisible());
        // Connected, but the prompt has not been answered yet.
        const uint8_t early = 18;
        com->SendTelegram(10, &early, 1);

        QVERIFY(waitLoggedIn());
        QCOMPARE(modem().password(), sent);
        QCOMPARE(modem().earlyBytes(), QByteArray());
        QVERIFY(com->link().modemReady());
        QCOMPARE(form->result(), int(QDialog::Accepted));

        // The answer is set up before the request is triggered, so the request cannot arrive
        // without one.
        dev->answer(sim::Match::command(20), {sim::Reply::raw(ack(20)).after(20)});
        com->StartLiveValues();
        QVERIFY(waitUntil([&] { return dev->receivedCount() >= 1; }, kLimit));
        // The answer reached the dispatcher (which keeps it without its checksum).
        QVERIFY(waitUntil([&] { return QByteArray(reinterpret_cast<const char *>(com->link().answerCopy), 3) ==
                                       ack(20).left(3); },
                          kLimit));
        // The early telegram never went out.
        QCOMPARE(dev->received().at(0).bytes, sim::command(20));
        // Dial commands and password bytes do not count as telegrams, so one is the live-value
        // request alone.
        QCOMPARE(dev->receivedCount(), 1);

        // Number and password were stored, the password protected.
        auto store = platform::OpenSettings();
        QCOMPARE(store->value(QStringLiteral("TelNr")).toString(), QStringLiteral("0711 4711"));
        const QString pass = store->value(QStringLiteral("Pass")).toString();
        QVERIFY(pass != password);
        // The store keeps the password as typed: for "abcdef" all six characters come back,
        // although only four went to the modem.
        QCOMPARE(platform::UnprotectText(pass), password);
        // The next time the dialog shows them again.
        form->show();
        QCOMPARE(form->Ed_Tel->text(), QStringLiteral("0711 4711"));
        QCOMPARE(form->Ed_Pass->text(), password);
        QCOMPARE(form->Ed_Pass->echoMode(), QLineEdit::Password);
        form->hide();
    }

    void busy() {
        modem().setDialResults({sim::DialResult::Busy});
        dial(QStringLiteral("0711"), QStringLiteral("abcd"));
        // The count reaches three when the last dial goes out, before its result is in, so the
        // line must be idle as well.
        QVERIFY(waitUntil([&] { return modem().dialAttempts() == 3 && line->isIdle(); }, kLimit));
        QCOMPARE(status(), LoadText("_SBelegt"));
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        // After a failed call the dialog stays open, whereas a login or a cancel closes it.
        QVERIFY(form->isVisible());
        QVERIFY(!com->link().modemReady());
    }

    void errors_data() {
        QTest::addColumn<sim::DialResult>("result");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dialled");
        QTest::newRow("modem error") << sim::DialResult::Error << "0711" << "Fehler Nr.4" << true;
        QTest::newRow("no dial tone") << sim::DialResult::NoDialtone << "0711" << "Fehler Nr.6" << true;
        // In a Hayes dial string a semicolon returns to command mode and a CR ends the command
        // line, so either could let the rest of the number act as a command. Both rows must be
        // refused before anything is sent.
        QTest::newRow("injected command") << sim::DialResult::Connect << "0711;H" << "Fehler Nr.102" << false;
        QTest::newRow("command after CR") << sim::DialResult::Connect << "0711\rATH" << "Fehler Nr.102" << false;
    }
    void errors() {
        QFETCH(sim::DialResult, result);
        QFETCH(QString, number);
        QFETCH(QString, text);
        QFETCH(bool, dialled);
        modem().setDialResults({result});
        dial(number, QStringLiteral("abcd"));
        QVERIFY(waitUntil([&] { return status() == text && line->isIdle(); }, kLimit));
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        QCOMPARE(modem().dialAttempts(), dialled ? 1 : 0);
        if (!dialled)
            QCOMPARE(dev->receivedBytes(), QByteArray()); // the port was not even opened
        QVERIFY(form->isVisible());
    }

    // Number and password are stored even though the call never starts, and the dialog closes
    // after the one message.
    void modemNotFound() {
        options->Settings.Modem = QStringLiteral("Nicht installiert");
        dial(QStringLiteral("0711 99"), QStringLiteral("geheim"));
        QCOMPARE(env.messages.entries().size(), 1);
        QCOMPARE(env.messages.entries().at(0).text, QStringLiteral("Modem nicht gefunden"));
        QCOMPARE(env.messages.entries().at(0).caption, QStringLiteral("Fehler"));
        QVERIFY(!form->isVisible());
        auto store = platform::OpenSettings();
        QCOMPARE(store->value(QStringLiteral("TelNr")).toString(), QStringLiteral("0711 99"));
        const QString pass = store->value(QStringLiteral("Pass")).toString();
        // An empty entry would also pass the next check, so it is ruled out first.
        QVERIFY(!pass.isEmpty());
        QVERIFY(!pass.contains(QStringLiteral("geheim")));
        QCOMPARE(platform::UnprotectText(pass), QStringLiteral("geheim"));
        QVERIFY(line->isIdle());
        QCOMPARE(dev->receivedBytes(), QByteArray());
    }

    void cancelWhileDialling() {
        // With no result coming, the dial stays pending and the cancel meets it halfway.
        modem().setDialResults({sim::DialResult::Nothing});
        dial(QStringLiteral("0711"), QStringLiteral("abcd"));
        QVERIFY(waitUntil([&] { return modem().dialAttempts() == 1; }, kLimit));
        QVERIFY(waitUntil([&] { return status() == LoadText("_SWahle"); }, kLimit));
        QCOMPARE(com->Led1->Farbe(), TLed::Gelb);
        form->BitBtn2->click();
        // Status, lamp and dialog change within the click. The modem is still being told to stop,
        // so its counters are read only once the line is idle.
        QCOMPARE(status(), LoadText("_SAufgelegt"));
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        QVERIFY(!form->isVisible());
        QVERIFY(waitUntil([&] { return line->isIdle(); }, kLimit));
        QCOMPARE(modem().aborts(), 1);
        QCOMPARE(modem().hangUps(), 1);
        // An unanswered dial is otherwise repeated, so the cancel must end the retries too.
        QCOMPARE(modem().dialAttempts(), 1); // no further attempt after the cancel
    }

    // Closing the link hangs up a connected line.
    void closeLinkHangsUp() {
        modem().setPrompt(0);
        dial(QStringLiteral("0711"), QStringLiteral("abcd"));
        QVERIFY(waitLoggedIn());
        com->CloseLink();
        QCOMPARE(status(), LoadText("_SAufgelegt"));
        QVERIFY(!com->link().modemReady());
        QVERIFY(waitUntil([&] { return line->isIdle(); }, kLimit));
        QCOMPARE(modem().escapes(), 1);
        QCOMPARE(modem().hangUps(), 1);
        QVERIFY(!modem().online());
    }

    // The far end hangs up; nothing is written until the next login.
    void remoteCarrierLoss() {
        modem().setPrompt(0);
        dial(QStringLiteral("0711"), QStringLiteral("abcd"));
        QVERIFY(waitLoggedIn());
        // After the far end's hang-up the line is idle as soon as the dialog shows it. There is no
        // escape or "ATH" to wait for, unlike a local hang-up.
        dev->dropCarrier();
        QVERIFY(waitUntil([&] { return status() == LoadText("_SAufgelegt"); }, kLimit));
        QCOMPARE(com->Led1->Farbe(), TLed::Rot);
        QVERIFY(!com->link().modemReady());
        QVERIFY(line->isIdle());

        // Marks the end of the traffic so far. Had the telegram sent next been written, it would
        // stand here ahead of the second call's "ATZ".
        const qsizetype before = dev->receivedBytes().size();
        const uint8_t cmd = 18;
        com->SendTelegram(10, &cmd, 1);

        modem().setPrompt(4000);
        // A different password from the first call, so the simulator's record cannot be left over
        // from that login.
        dial(QStringLiteral("0711"), QStringLiteral("efgh"));
        QVERIFY(waitUntil([&] { return status() == LoadText("_SPasswortabfrage"); }, kLimit));
        // Sent while connected but before the prompt is answered. Like the one sent without a
        // carrier, it must be dropped and not kept for later.
        com->SendTelegram(10, &cmd, 1);
        QVERIFY(waitLoggedIn());
        QCOMPARE(modem().password(), QByteArray("efgh"));
        QCOMPARE(modem().earlyBytes(), QByteArray());
        // After the carrier loss the next bytes on the line were the reset.
        QVERIFY(dev->receivedBytes().mid(before).startsWith("ATZ\r"));
        QCOMPARE(dev->receivedCount(), 0);

        dev->answer(sim::Match::command(18), {sim::Reply::raw(ack(18))});
        // Sends the same command 18 as the two dropped telegrams, so a count of exactly one shows
        // that neither was delivered late.
        com->RequestInterfaceVersion();
        QVERIFY(waitUntil([&] { return dev->receivedCount() == 1; }, kLimit));
        QCOMPARE(dev->received().at(0).bytes, sim::command(18));
    }

    // The logger's waits are a second longer on a modem line: an answer 800 ms
    // late still counts there (over the serial line it waits 300 ms), one
    // 1500 ms late does not.
    void loggerWaitsLonger_data() {
        QTest::addColumn<double>("late");
        QTest::addColumn<QString>("shown");
        // The wait here is 300 + 1000 = 1300 ms, which lies between the two rows.
        QTest::newRow("within the longer wait") << 800.0 << "Nach Trigger";
        QTest::newRow("beyond it") << 1500.0 << "old";
    }
    void loggerWaitsLonger() {
        QFETCH(double, late);
        auto logger = std::make_shared<sim::LoggerDevice>();
        logger->state = 2;
        logger->lateMs[3] = late;
        QVERIFY(dialLogger(logger));
        QWidget tab;
        SharedState state;
        DatalogPage page(&tab, state);
        page.setCom(com.get());
        // A marker text: if it is still there after the click, no answer was accepted.
        page.Edt_Status->setText(QStringLiteral("old"));
        page.Btn_GetStatClick();
        QTEST(page.Edt_Status->text(), "shown");
        // Only tells the two rows apart: 800 is below 1000 and 1500 above. It is not the wait
        // itself.
        const bool answered = late < 1000;
        QCOMPARE(env.messages.entries().isEmpty(), answered);
        QVERIFY(!page.Busy);
    }

    // The alarm record's get waits 5300 ms, a second more on a modem line: an
    // answer 5650 ms late counts there (over the serial line it would not),
    // one 6900 ms late does not.
    void alarmGetWaitsLonger_data() {
        QTest::addColumn<double>("late");
        QTest::addColumn<QString>("shown");
        QTest::newRow("within the longer wait") << 5650.0 << "Anlage am Modem";
        QTest::newRow("beyond it") << 6900.0 << "old";
    }
    void alarmGetWaitsLonger() {
        QFETCH(double, late);
        auto logger = std::make_shared<sim::LoggerDevice>();
        // The name is exactly 15 characters long, so the replacement keeps the record's length and
        // the place of the fields behind it.
        logger->alarmRecord.replace(36, 15, "Anlage am Modem");
        logger->lateMs[11] = late;
        QVERIFY(dialLogger(logger));
        QWidget logTab, alarmTab;
        SharedState state;
        DatalogPage log(&logTab, state);
        log.setCom(com.get());
        // The alarm page is built on the logger page and gets no link of its own here. The logger
        // page must therefore have its link set and be declared first, so that it is also
        // destroyed last.
        AlarmPage page(&alarmTab, log);
        page.Ed_Anlage->setText(QStringLiteral("old"));
        page.ReadAlarmConfig();
        QTEST(page.Ed_Anlage->text(), "shown");
        // 6300 is the lengthened wait, 5300 + 1000 ms. An answer within it leaves no message, a
        // later one does.
        QCOMPARE(env.messages.entries().isEmpty(), late < 6300);
    }
};

// Supplies a main with the application object that the widgets, timers and event loop need.
QTEST_MAIN(TestE2eModem)
#include "test_e2e_modem.moc"
