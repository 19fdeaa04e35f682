// The alarm page with the logger page on a real link form over a
// pseudo-terminal to a simulated logger: set and get, the SMS words and
// texts, a get that times out or comes late, a faulty record, start and stop
// with the counters, and a failed set that still sends the texts.
#include "dialogs/sms/smsform.h"
#include "loggerrig.h"
#include "link/monitorform.h"
#include "linkforms.h"
#include "mainwindow/logger/alarmpage.h"
#include "mainwindow/logger/datalogpage.h"
#include "platform/clock.h"
#include "platform/filedialogs.h"
#include "platform/localizer.h"
#include "sim/logger.h"
#include "sim/ptydevice.h"
#include "support/bytes.h"
#include "support/filemode.h"
#include "support/smsblocks.h"
#include "support/testenv.h"
#include "support/triggeritems.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>

using testbytes::ToHex;

namespace {
using smsblocks::kGermanTexts;
using smsblocks::kGermanWords;
} // namespace

class TestE2eAlarm : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    std::unique_ptr<TSMS_Form> sms;
    std::unique_ptr<sim::PtyDevice> dev;
    std::shared_ptr<sim::LoggerDevice> logger;
    std::unique_ptr<QWidget> logTab, alarmTab;
    SharedState state;
    std::unique_ptr<DatalogPage> log;
    std::unique_ptr<AlarmPage> page;

    QStringList messages() const { return env.messages.texts(); }
    QList<int> commands() { return LoggerCommands(*logger); }
    QByteArray request(int command) {
        for (const QByteArray &p : logger->requests())
            if (uint8_t(p[0]) == command)
                return p;
        return {};
    }
    int itemOf(int channel) const { return TriggerItemOf(log->TriggerChannelMap, channel); }
    void selectLine(int k, int channel) {
        log->CB_Alarm[size_t(k)]->setCurrentIndex(itemOf(channel));
        page->CB_AlarmChange(k);
    }
    // A page as the installer fills it.
    void fillPage() {
        selectLine(0, 2); // TSA, analog
        log->CB_CondA[0]->setCurrentIndex(2);
        log->Edt_AlarmVal[0]->setText(QStringLiteral("-15"));
        selectLine(1, 7); // solar state, kind 3
        page->Ed_TelSMS->setText(QStringLiteral("0171123456"));
        page->Ed_TelSMS2->setText(QStringLiteral("0172987654"));
        page->Ed_Anlage->setText(QStringLiteral("Haus Müller"));
        page->Ed_TelEigen->setText(QStringLiteral("0160555"));
        page->CB_Modems->setCurrentIndex(2);
        page->Ed_PIN->setText(QStringLiteral("4711"));
        page->CS_Heartbeat->setValue(12);
        page->CB_Test->setChecked(true);
        page->CB_Inv->setChecked(true);
    }
    // The record fillPage() sends, byte by byte.
    static QByteArray filledRecord() {
        QByteArray r(168, '\0');
        r.replace(0, 4, QByteArray("\x02\x07\xff\xff", 4));
        r.replace(4, 4, QByteArray("\x02\x03\x00\x00", 4));
        r.replace(8, 2, QByteArray("\xff\x6a", 2));
        r.replace(16, 10, "0171123456");
        r.replace(36, 11, "Haus M\xfcller");
        r.replace(56, 7, "0160555");
        r[76] = 2;
        r.replace(77, 4, "4711");
        r[81] = 12;
        r[82] = 1;
        r.replace(83, 3, "TSA");
        r.replace(99, 14, "Stoerung Solar");
        r[147] = 1;
        r.replace(148, 10, "0172987654");
        return r;
    }
    void clearPage() {
        for (int k = 0; k < 4; ++k) {
            log->CB_Alarm[size_t(k)]->setCurrentIndex(0);
            log->Edt_AlarmVal[size_t(k)]->clear();
        }
        for (QLineEdit *e : {page->Ed_TelSMS, page->Ed_TelSMS2, page->Ed_Anlage, page->Ed_TelEigen, page->Ed_PIN})
            e->clear();
        page->CB_Modems->setCurrentIndex(0);
        page->CS_Heartbeat->setValue(0);
        page->CB_Test->setChecked(false);
        page->CB_Inv->setChecked(false);
    }

private slots:
    void initTestCase() {
        platform::Localizer::instance().setDirectory(QStringLiteral(MV_BUILD_DIR));
        sms = std::make_unique<TSMS_Form>();
    }

    void init() {
        dev = std::make_unique<sim::PtyDevice>();
        logger = std::make_shared<sim::LoggerDevice>();
        dev->setPersonality(logger);
        makeLink(dev->slavePath());
        logTab = std::make_unique<QWidget>();
        alarmTab = std::make_unique<QWidget>();
        log = std::make_unique<DatalogPage>(logTab.get(), state);
        log->setCom(com.get());
        page = std::make_unique<AlarmPage>(alarmTab.get(), *log);
        log->FillChannelCombos();
        log->SelectDefaults();
        log->SelectChannelCombosDefault();
        page->SetDefaultSimPin("1234");
        QCOMPARE(com->OpenLink(), 0);
        env.messages.clear();
    }
    void cleanup() {
        page.reset();
        log.reset();
        alarmTab.reset();
        logTab.reset();
        dropLink();
        dev.reset();
    }

    // Set, then get shows what was sent; sending again untouched sends the
    // same record (the PIN shown as "****" goes back as it was).
    void setThenGet() {
        fillPage();
        page->Btn_SetAlarmClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(commands(), (QList<int>{10, 26, 27}));
        QCOMPARE(ToHex(logger->alarmRecord), ToHex(filledRecord()));
        QCOMPARE(ToHex(request(26)), ToHex(kGermanWords));
        QCOMPARE(ToHex(request(27)), ToHex(kGermanTexts));

        clearPage();
        page->AlarmSettings = logger::AlarmSettings();
        page->Btn_GetAlarmClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(commands().mid(3), (QList<int>{11, 6}));
        QCOMPARE(log->CB_Alarm[0]->currentIndex(), itemOf(2));
        QCOMPARE(log->CB_CondA[0]->currentIndex(), 2);
        QCOMPARE(log->Edt_AlarmVal[0]->text(), QStringLiteral("-15"));
        QCOMPARE(log->CB_Alarm[1]->currentIndex(), itemOf(7));
        QCOMPARE(log->CB_CondA[1]->currentText(), QStringLiteral("<>"));
        QCOMPARE(log->CB_Alarm[2]->currentIndex(), 0);
        QCOMPARE(page->Ed_TelSMS->text(), QStringLiteral("0171123456"));
        QCOMPARE(page->Ed_TelSMS2->text(), QStringLiteral("0172987654"));
        QCOMPARE(page->Ed_Anlage->text(), QStringLiteral("Haus Müller"));
        QCOMPARE(page->Ed_TelEigen->text(), QStringLiteral("0160555"));
        QCOMPARE(page->CB_Modems->currentIndex(), 2);
        QCOMPARE(page->Ed_PIN->text(), QStringLiteral("****"));
        QCOMPARE(page->CS_Heartbeat->value(), 12);
        QVERIFY(page->CB_Test->isChecked() && page->CB_Inv->isChecked() && !page->CB_SIMoPIN->isChecked());

        logger->alarmRecord.fill('\0');
        page->Btn_SetAlarmClick();
        QCOMPARE(ToHex(logger->alarmRecord), ToHex(filledRecord()));
    }

    // Read while the bus monitor is shown: the PIN of the answer is in
    // neither its list nor its log, which only its owner may read.
    void getWithBusMonitorShown() {
        logger->alarmRecord = filledRecord();
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        TfrmMonitor monitor(com.get());
        QDir::setCurrent(before);
        com->router().setBusMonitor(&monitor);
        auto detach = qScopeGuard([&] { com->router().setBusMonitor(nullptr); });
        monitor.show();
        page->Btn_GetAlarmClick();
        QCOMPARE(page->Ed_TelSMS->text(), QStringLiteral("0171123456"));
        QString line;
        for (int i = 0; i < monitor.Memo2->count(); ++i)
            if (monitor.Memo2->item(i)->text().mid(24).startsWith(QStringLiteral("0A A9 0B ")))
                line = monitor.Memo2->item(i)->text();
        // Record bytes 76..81: modem type, the PIN, the routine message.
        QVERIFY2(line.contains(QStringLiteral(" 02 ** ** ** ** 0C ")), qPrintable(line));
        QVERIFY(!line.contains(QStringLiteral("34 37 31 31")));
        monitor.close();
        monitor.btnStopClick();
        QFile log(monitor.log().fileName());
        QCOMPARE(QFileInfo(log).path(), dir.path());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        QVERIFY(bytes.contains(line.toLatin1() + "\r\r\n"));
        QVERIFY(!bytes.contains("34 37 31 31"));
#ifdef Q_OS_UNIX
        QCOMPARE(FileMode(log.fileName()), 0600);
#endif
    }

    // A get that fails leaves page and record as they were; one answered
    // within its wait counts.
    // An alarm file loaded through the dialog goes out by "Alarm-Einstellung
    // setzen" as the page would have sent it; saved again, it is the same
    // file in the program's own line ends. The logging file's alarm lines
    // land on this page too.
    void loadedFileIsSent() {
        clearPage();
        page->Ed_PIN->setText(QStringLiteral("4711")); // not in the file
        page->CB_Test->setChecked(true);
        const QByteArray lines = "Alarm1= " + QByteArray::number(itemOf(2)) + "\r\nAlarm2= " +
                                 QByteArray::number(itemOf(7)) + "\r\nAlarm3= 0\r\nAlarm4= 0\r\n"
                                 "CondA1= 2\r\nCondA2= -1\r\nCondA3= -1\r\nCondA4= -1\r\n"
                                 "AlarmVal1= -15\r\nAlarmVal2= 0\r\nAlarmVal3= \r\nAlarmVal4= \r\n"
                                 "AlarmTel= 0171123456\r\nAlarmBez= Haus M\xfcller\r\nAlarmTelE= 0160555\r\n"
                                 "AlarmModem= 2\r\nRoutine=12\r\nAlarmInv= 1\r\nAlarmTel2= 0172987654\r\n";
        const QByteArray file = "// Konfigurationsfile System Kelvo \r\n[KelvoAlarm]\r\n" + lines;
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("alarm.cfg"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers << name;
        page->Btn_LoadAlarm->click();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("*.cfg|Konfigurationsfile|*.cfg")});
        QVERIFY(messages().isEmpty());
        QCOMPARE(page->Ed_Anlage->text(), QStringLiteral("Haus Müller"));
        QCOMPARE(page->Ed_TelSMS->text(), QStringLiteral("0171123456"));

        page->Btn_SetAlarm->click();
        QVERIFY(messages().isEmpty());
        QCOMPARE(ToHex(logger->alarmRecord), ToHex(filledRecord()));

        const QString saved = dir.filePath(QStringLiteral("saved.cfg"));
        dialogs.answers << saved;
        page->Btn_SaveAlarm->click();
        QCOMPARE(dialogs.asked.last(), QStringLiteral("*.cfg|Konfigdatei|*.cfg"));
        QFile g(saved);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), file);

        const QString logging = dir.filePath(QStringLiteral("logging.cfg"));
        QFile h(logging);
        QVERIFY(h.open(QIODevice::WriteOnly));
        h.write("[KelvoLogging]\nAlarm3= " + QByteArray::number(itemOf(2)) + "\nCondA3= 0\nAlarmVal3= 7\n");
        h.close();
        dialogs.answers << logging;
        log->Btn_LoadLog->click();
        QVERIFY(messages().isEmpty());
        QCOMPARE(log->CB_Alarm[2]->currentIndex(), itemOf(2));
        QCOMPARE(log->Edt_AlarmVal[2]->text(), QStringLiteral("7"));
    }

    void get_data() {
        QTest::addColumn<double>("late"); // -1: no answer
        QTest::addColumn<bool>("answered");
        QTest::newRow("no answer") << -1.0 << false;
        // Inside and outside the wait of 5300 ms (the record's line time
        // comes on top).
        QTest::newRow("under the wait") << 4000.0 << true;
        QTest::newRow("over the wait") << 6500.0 << false;
    }
    void get() {
        QFETCH(double, late);
        QFETCH(bool, answered);
        if (late < 0)
            logger->silent = {11};
        else
            logger->lateMs[11] = late;
        logger->alarmRecord = filledRecord();
        page->Ed_Anlage->setText(QStringLiteral("vorher"));
        page->Ed_PIN->setText(QStringLiteral("1111"));
        const QByteArray before = page->AlarmSettings.toBytes();
        page->ReadAlarmConfig();
        if (answered) {
            QVERIFY(messages().isEmpty());
            QCOMPARE(page->Ed_Anlage->text(), QStringLiteral("Haus Müller"));
            QCOMPARE(ToHex(page->AlarmSettings.toBytes()), ToHex(filledRecord()));
            QVERIFY(!log->LastError);
        } else {
            QCOMPARE(messages(), QStringList{QString::fromUtf8("Fehler bei Datenübertragung")});
            QCOMPARE(page->Ed_Anlage->text(), QStringLiteral("vorher"));
            QCOMPARE(page->Ed_PIN->text(), QStringLiteral("1111"));
            QCOMPARE(ToHex(page->AlarmSettings.toBytes()), ToHex(before));
            QVERIFY(log->LastError);
        }
    }

    // A device's record with text fields filled to their last byte and a
    // modem type the combo lacks: each text read within its own bytes, no
    // modem item, and a send keeps the type and terminates every text.
    void faultyRecord() {
        logger->alarmRecord = sim::LoggerDevice::UnterminatedAlarmRecord();
        page->Btn_GetAlarmClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(page->Ed_TelSMS->text(), QString(19, QLatin1Char('1')));
        QCOMPARE(page->Ed_Anlage->text(), QStringLiteral("Anlage Sonnenhof 12"));
        QCOMPARE(page->Ed_TelEigen->text(), QString(19, QLatin1Char('5')));
        QCOMPARE(page->Ed_TelSMS2->text(), QString(19, QLatin1Char('9')));
        QCOMPARE(page->CB_Modems->currentIndex(), -1);
        page->Btn_SetAlarmClick();
        QVERIFY(messages().isEmpty());
        const QByteArray r = logger->alarmRecord;
        QCOMPARE(int(uint8_t(r[76])), 3);
        QCOMPARE(r.mid(77, 4), QByteArray("2468"));
        QCOMPARE(r.mid(16, 20), QByteArray(19, '1') + QByteArray(1, '\0'));
        QCOMPARE(r.mid(36, 20), QByteArray("Anlage Sonnenhof 12") + QByteArray(1, '\0'));
        QCOMPARE(r.mid(148, 20), QByteArray(19, '9') + QByteArray(1, '\0'));
    }

    // Start sends the record and texts first; the counters then show the
    // watching in "Alarmierung aktiv", which a click cannot change.
    void startAndStop() {
        fillPage();
        page->Btn_StartAlarmClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(commands(), (QList<int>{10, 26, 27, 25}));
        log->Btn_GetStatClick();
        QVERIFY(page->CB_AlarmAkt->isChecked());
        page->CB_AlarmAkt->click();
        QVERIFY(page->CB_AlarmAkt->isChecked());
        page->Btn_StopAlarmClick();
        QCOMPARE(commands().mid(6), (QList<int>{24}));
        QVERIFY(page->CB_AlarmAkt->isChecked()); // not until the counters say so
        page->Btn_GetAlarmClick();
        QVERIFY(!page->CB_AlarmAkt->isChecked());
        page->CB_AlarmAkt->click();
        QVERIFY(!page->CB_AlarmAkt->isChecked());
        QVERIFY(!log->Busy);
    }

    // A set whose record is not answered still sends the words and texts,
    // one message per time-out.
    void failedSetStillSendsTexts_data() {
        QTest::addColumn<QList<int>>("silent");
        QTest::newRow("record") << QList<int>{10};
        QTest::newRow("record and words") << QList<int>{10, 26};
        QTest::newRow("all three") << QList<int>{10, 26, 27};
    }
    void failedSetStillSendsTexts() {
        QFETCH(QList<int>, silent);
        for (int c : silent)
            logger->silent.insert(uint8_t(c));
        fillPage();
        page->Btn_SetAlarmClick();
        QCOMPARE(commands(), (QList<int>{10, 26, 27}));
        QCOMPARE(ToHex(request(26)), ToHex(kGermanWords));
        QCOMPARE(ToHex(request(27)), ToHex(kGermanTexts));
        QCOMPARE(messages(), QStringList(silent.size(), QString::fromUtf8("Fehler bei Datenübertragung")));
        QVERIFY(!log->Busy);
    }

    // Without a default PIN nothing goes out until four digits are typed or
    // the SIM card has no PIN.
    void noDefaultPin_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withoutPin");
        QTest::addColumn<bool>("sent");
        QTest::newRow("nothing typed") << "" << false << false;
        QTest::newRow("three digits") << "123" << false << false;
        QTest::newRow("four digits") << "9876" << false << true;
        QTest::newRow("SIM without PIN") << "" << true << true;
    }
    void noDefaultPin() {
        QFETCH(QString, typed);
        QFETCH(bool, withoutPin);
        QFETCH(bool, sent);
        TSMS_Form *keep = SMS_Form;
        page->AlarmSettings = logger::AlarmSettings();
        page->SetDefaultSimPin(QByteArray());
        page->Ed_PIN->setText(typed);
        page->CB_SIMoPIN->setChecked(withoutPin);
        page->Btn_SetAlarmClick();
        QCOMPARE(SMS_Form, keep);
        if (sent) {
            QVERIFY(messages().isEmpty());
            QCOMPARE(commands(), (QList<int>{10, 26, 27}));
            QCOMPARE(logger->alarmRecord.mid(77, 4), typed.isEmpty() ? QByteArray(4, '\0') : typed.toLatin1());
        } else {
            QCOMPARE(messages(), QStringList{QString::fromUtf8("Ungültiger Wert für PIN")});
            QVERIFY(commands().isEmpty());
        }
    }

    // After a language switch the words and texts go out in the new
    // language, and the modem is still found by its (translated) item.
    void englishAfterASwitch() {
        auto &localizer = platform::Localizer::instance();
        const auto german = qScopeGuard([&] { localizer.SetLanguage(QStringLiteral("de")); });
        fillPage();
        page->CB_Modems->setCurrentIndex(0);
        QVERIFY(localizer.SetLanguage(QStringLiteral("en")));
        page->retranslate(); // the main window's step for its pages
        QCOMPARE(page->CB_Modems->currentText(), QStringLiteral("no modem"));
        page->Btn_SetAlarmClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(int(uint8_t(logger->alarmRecord[76])), 0);
        QCOMPARE(ToHex(request(26)), ToHex(smsblocks::kEnglishWords));
        QCOMPARE(ToHex(request(27)), ToHex(smsblocks::kEnglishTexts));
    }

    // The alarm buttons share the logger's guard: a click of either page
    // during the get's long wait returns at once.
    void secondClickDuringAGet() {
        logger->lateMs[11] = 1000;
        int inner = -1;
        QTimer::singleShot(5, page.get(), [&] {
            const int before = logger->requests().size();
            page->Btn_SetAlarmClick();
            page->Btn_StopAlarmClick();
            log->Btn_GetStatClick();
            inner = logger->requests().size() - before;
        });
        page->Btn_GetAlarmClick();
        QCOMPARE(inner, 0);
        QCOMPARE(commands(), (QList<int>{11, 6}));
        QVERIFY(!log->Busy);
    }

    // A value beyond what the record holds is refused before anything goes out.
    void valueRefused() {
        fillPage();
        log->Edt_AlarmVal[0]->setText(QStringLiteral("3277"));
        page->Btn_SetAlarmClick();
        QVERIFY(commands().isEmpty());
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().at(0).startsWith(QString::fromUtf8("Ungültiger Wert für")));
    }

    // Both files' ways out: a file that cannot be written or opened, one
    // without its section; the page stays as it was.
    void fileFailures_data() {
        QTest::addColumn<bool>("alarmFile");
        QTest::addColumn<QString>("what"); // "save", "open", "section"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");
        for (bool alarm : {false, true}) {
            const char *file = alarm ? "alarm file: " : "logging file: ";
            QTest::addRow("%ssave", file) << alarm << "save"
                                          << QString::fromUtf8("Fehler beim Öffnen des Konfigurationsfiles !")
                                          << "Dateifehler";
            QTest::addRow("%sopen", file) << alarm << "open"
                                          << QString::fromUtf8("Fehler beim Öffnen der Konfiguartionsdatei") << QString();
            QTest::addRow("%ssection", file) << alarm << "section"
                                             << (alarm ? "Keine Alarmeinstellungen gefunden"
                                                       : "Keine KelvoLogging Konfiguration gefunden")
                                             << QString();
        }
    }
    void fileFailures() {
        QFETCH(bool, alarmFile);
        QFETCH(QString, what);
        QTemporaryDir dir;
        QString name = dir.filePath(QStringLiteral("missing/none.cfg"));
        if (what == QLatin1String("section")) {
            name = dir.filePath(QStringLiteral("other.cfg"));
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("// Konfigurationsfile System Kelvo \r\n[KelvoComfort]\r\nAlarmTel= 1\r\nAlarm1= 1\r\n");
        }
        page->Ed_TelSMS->setText(QStringLiteral("vorher"));
        log->CB_Alarm[0]->setCurrentIndex(0);
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers << name;
        QPushButton *button = what == QLatin1String("save") ? (alarmFile ? page->Btn_SaveAlarm : log->Btn_SaveLog)
                                                            : (alarmFile ? page->Btn_LoadAlarm : log->Btn_LoadLog);
        button->click();
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(env.messages.entries().size(), qsizetype(1));
        QTEST(env.messages.entries().at(0).text, "shown");
        QTEST(env.messages.entries().at(0).caption, "caption");
        QCOMPARE(page->Ed_TelSMS->text(), QStringLiteral("vorher"));
        QCOMPARE(log->CB_Alarm[0]->currentIndex(), 0);
        QVERIFY(!QFile::exists(name) || what == QLatin1String("section"));
    }
};

QTEST_MAIN(TestE2eAlarm)
#include "test_e2e_alarm.moc"
