// The data-logger page on a real link form over a pseudo-terminal to a
// simulated logger: state and counters, settings, stop, and the download
// into the log file, with stale, wrong and missing answers.
#include "dialogs/monitors/comforttexts.h"
#include "dialogs/monitors/solartexts.h"
#include "loggerrig.h"
#include "linkforms.h"
#include "mainwindow/frageform.h"
#include "mainwindow/logger/datalogpage.h"
#include "platform/clock.h"
#include "platform/filedialogs.h"
#include "platform/localizer.h"
#include "sim/logger.h"
#include "sim/ptydevice.h"
#include "support/expectedlog.h"
#include "support/testenv.h"
#include "support/triggeritems.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

class TestE2eLogger : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    std::unique_ptr<sim::PtyDevice> dev;
    std::shared_ptr<sim::LoggerDevice> logger;
    std::unique_ptr<QWidget> tab;
    SharedState state;
    std::unique_ptr<DatalogPage> page;

    QStringList messages() const { return env.messages.texts(); }
    // The logger commands the page sent (first payload byte of each).
    QList<int> commands() { return LoggerCommands(*logger); }

private slots:

    void init() {
        dev = std::make_unique<sim::PtyDevice>();
        logger = std::make_shared<sim::LoggerDevice>();
        // Records of date, time, TSA and TSE.
        logger->record[2] = 4;
        logger->record[6] = 0x0F;
        logger->fill(0, 4, [](int, int) { return uint16_t(0); });
        dev->setPersonality(logger);
        makeLink(dev->slavePath());
        tab = std::make_unique<QWidget>();
        page = std::make_unique<DatalogPage>(tab.get(), state);
        page->setCom(com.get());
        page->FillChannelCombos();
        page->SelectDefaults();
        page->SelectChannelCombosDefault();
        QCOMPARE(com->OpenLink(), 0);
        env.messages.clear();
    }
    void cleanup() {
        page.reset();
        tab.reset();
        dropLink();
        dev.reset();
    }

    void states_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("not started") << 0 << "Nicht gestartet" << "---";
        QTest::newRow("before") << 1 << "Vor Trigger" << "---";
        QTest::newRow("after") << 2 << "Nach Trigger" << "77";
        QTest::newRow("finished") << 3 << "Beendet" << "77";
        QTest::newRow("unknown") << 9 << "Fehler" << "77";
    }
    void states() {
        QFETCH(int, state);
        logger->state = uint8_t(state);
        logger->recordsLogged = 200;
        logger->triggerRecord = 77;
        page->Btn_GetStatClick();
        QTEST(page->Edt_Status->text(), "text");
        QTEST(page->Edt_Trigg->text(), "trigger");
        QCOMPARE(page->Edt_Anz->text(), QStringLiteral("200"));
        QVERIFY(messages().isEmpty());
        QVERIFY(!page->Busy);
    }

    // The device's own transitions while recording: the trigger moves it to
    // "after" and marks the record; the record that fills the memory ends it,
    // and the page shows at most what the memory holds.
    void recording_data() {
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QString>("text");
        QTest::newRow("trigger fired") << true << false << "Nach Trigger";
        QTest::newRow("memory full") << false << true << "Beendet";
        QTest::newRow("full after the trigger") << true << true << "Beendet";
    }
    void recording() {
        QFETCH(bool, trigger);
        QFETCH(bool, fill);
        page->Btn_GetLogClick(); // the page's selection and capacity from the device's record
        logger->state = 1;
        logger->logRecords(10);
        if (trigger)
            logger->fireTrigger();
        logger->logRecords(fill ? logger->capacity() + 5 : 5);
        logger->fireTrigger(); // too late: the trigger mark stays
        page->Btn_GetStatClick();
        QVERIFY(messages().isEmpty());
        QTEST(page->Edt_Status->text(), "text");
        QCOMPARE(page->Edt_Trigg->text(), trigger ? QStringLiteral("10") : QStringLiteral("0"));
        const uint32_t shown = fill ? logger->capacity() : 15;
        QCOMPARE(page->RecordCapacity, logger->capacity());
        QCOMPARE(page->Edt_Anz->text(), QString::number(shown));
        QCOMPARE(logger->recordsLogged, shown);
    }

    // Answers that are not the logger's, or too short, end no wait.
    void strayAndWrongAnswers_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("stray before") << "stray";
        QTest::newRow("duplicate") << "duplicate";
        QTest::newRow("wrong echo") << "echo";
        QTest::newRow("short payload") << "short";
        QTest::newRow("silent") << "silent";
    }
    void strayAndWrongAnswers() {
        QFETCH(QString, fault);
        logger->state = 2;
        if (fault == "stray")
            logger->strayBefore = true;
        else if (fault == "duplicate")
            logger->duplicate = {3, 6};
        else if (fault == "echo")
            logger->wrongEcho = {3};
        else if (fault == "short")
            logger->shortPayload = {3};
        else
            logger->silent = {3};
        page->LoggerState = 0;
        page->Edt_Status->setText(QStringLiteral("old"));
        page->Btn_GetStatClick();
        const bool answered = fault == "stray" || fault == "duplicate";
        QCOMPARE(page->Edt_Status->text(), answered ? QStringLiteral("Nach Trigger") : QStringLiteral("old"));
        QCOMPARE(int(page->LoggerState), answered ? 2 : 0);
        QCOMPARE(messages().contains(QString::fromUtf8("Fehler bei Datenübertragung")), !answered);
        QVERIFY(!page->Busy);
    }

    void settingsRefusedWhileLogging() {
        logger->state = 1;
        page->Btn_SetLogClick();
        QCOMPARE(messages(), QStringList{QStringLiteral("Einstellungen können nur bei nicht aktivem Logging übertragen werden")});
        QVERIFY(!commands().contains(1));
    }

    void settingsSentAndReadBack() {
        logger::ChannelTable &t = logger::Channels();
        for (int c = 2; c < logger::kChannelCount; ++c)
            if (t[c].selection == logger::kSelected)
                t[c].selection = logger::kOffered;
        t[2].selection = t[3].selection = logger::kSelected;
        page->CB_Trigg1->setCurrentIndex(1); // TSA
        page->CB_TrigChange(0);
        page->CB_Cond1->setCurrentIndex(2);
        page->Edt_TrigVal1->setText(QStringLiteral("-20"));
        page->Btn_SetLogClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(commands(), (QList<int>{3, 1}));
        const QByteArray r = logger->record;
        QCOMPARE(int(uint8_t(r[2])), 4);
        QCOMPARE(r.mid(3, 4), QByteArray("\x00\x00\x00\x0f", 4));
        QCOMPARE(r.mid(11, 4), QByteArray("\x02\xff\xff\xff", 4));
        QCOMPARE(int(uint8_t(r[15])), 2);
        QCOMPARE(r.mid(19, 2), QByteArray("\xff\x38", 2));

        // Beyond the value limit nothing is sent.
        page->Edt_TrigVal1->setText(QStringLiteral("3277"));
        page->Btn_SetLogClick();
        QCOMPARE(commands(), (QList<int>{3, 1, 3}));
        QVERIFY(messages().last().startsWith(QString::fromUtf8("Ungültiger Wert für TSA")));

        page->CB_Trigg1->setCurrentIndex(0);
        page->CB_Cond1->setCurrentIndex(-1);
        page->Btn_GetLogClick();
        QCOMPARE(page->CB_Trigg1->currentIndex(), 1);
        QCOMPARE(page->CB_Cond1->currentIndex(), 2);
        QCOMPARE(page->Edt_TrigVal1->text(), QStringLiteral("-20"));
    }

    // Starting deletes the recorded data: only Yes starts.
    void start_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("yes") << "ja" << QList<int>{3, 1, 4, 3};
        QTest::newRow("no") << "nein" << QList<int>{};
        QTest::newRow("closed") << "close" << QList<int>{};
    }
    void start() {
        QFETCH(QString, answer);
        TFrageForm form;
        QString question, caption;
        QTimer::singleShot(0, &form, [&] {
            question = form.Label1->text();
            caption = form.windowTitle();
            if (answer == QLatin1String("ja"))
                form.Btn_Ja->click();
            else if (answer == QLatin1String("nein"))
                form.Btn_Nein->click();
            else
                form.close();
        });
        page->BitBtn4Click();
        QCOMPARE(question, QString::fromUtf8("Die aufgezeichneten Daten werden gelöscht !   Aufzeichnung starten ?"));
        QCOMPARE(caption, QStringLiteral("Sicherheitsabfrage"));
        QTEST(commands(), "sent");
        if (answer == QLatin1String("ja"))
            QCOMPARE(page->Edt_Status->text(), QStringLiteral("Vor Trigger"));
        QVERIFY(!page->Busy);
    }

    // A click during a wait returns at once.
    void secondClickDuringAWait() {
        logger->lateMs[3] = 200;
        int inner = -1;
        QTimer::singleShot(5, page.get(), [&] {
            const int before = logger->requests().size();
            page->Btn_GetStatClick();
            page->Btn_StopLogClick();
            inner = logger->requests().size() - before;
        });
        page->Btn_GetStatClick();
        QCOMPARE(inner, 0);
        QCOMPARE(commands(), (QList<int>{3, 6}));
        QVERIFY(!page->Busy);
    }

    // A time-out changes nothing the page shows.
    void timeOutChangesNothing() {
        logger->silent = {3, 6};
        page->Edt_Status->setText(QStringLiteral("old"));
        page->Edt_Anz->setText(QStringLiteral("5"));
        page->Btn_GetStatClick();
        QCOMPARE(page->Edt_Status->text(), QStringLiteral("old"));
        QCOMPARE(page->Edt_Anz->text(), QStringLiteral("5"));
        QCOMPARE(messages().size(), 2);
        QVERIFY(page->LastError);
    }

    // A preset: its channels, rates, trigger lines cleared, the capacity shown.
    void preset() {
        page->Button21Click();
        QCOMPARE(page->CB_PreSample->currentIndex(), 3);
        QCOMPARE(page->CB_PostSample->currentIndex(), 0);
        QCOMPARE(page->CB_Trigg1->currentIndex(), 0);
        QVERIFY(!page->Edt_TrigVal1->isEnabled());
        QCOMPARE(int(logger::Channels()[2].selection), 1);
        QCOMPARE(int(logger::Channels()[10].selection), 0);
        QCOMPARE(page->Lbl_MR->text(), QStringLiteral("32768"));
    }

    // The older 27-byte record knows only channels 0..63.
    void shortRecord() {
        logger::ChannelTable &t = logger::Channels();
        t[70].selection = logger::kSelected;
        logger->record = QByteArray(27, '\xff');
        logger->record[2] = 64;
        logger->record[11] = char(0xff); // no trigger lines
        logger->record[12] = logger->record[13] = logger->record[14] = char(0xff);
        page->Btn_GetLogClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(int(t[70].selection), 0);
        QCOMPARE(int(t[2].selection), 1);
        QCOMPARE(int(t[30].selection), 255);
    }

    void stop() {
        logger->state = 1;
        page->Btn_StopLogClick();
        QCOMPARE(commands(), (QList<int>{5, 3}));
        QCOMPARE(page->Edt_Status->text(), QStringLiteral("Beendet"));
    }

    // The line is paced: a block's answer repeated (the same bytes, no
    // position in them) comes at the time a later block's answer would, but
    // every record stays in its place, whatever the timing.
    void download_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("loseCount");
        QTest::addColumn<int>("repeatBlock"); // the block answered twice (-1 none),
        QTest::addColumn<double>("repeatMs");  // so long apart
        QTest::addColumn<bool>("everyAnswerTwice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("written");
        const QString done = QStringLiteral("Datendownload abgeschlossen");
        QTest::newRow("no records") << 0 << 0 << -1 << 0.0 << false << done << 0;
        QTest::newRow("inside a block") << 20 << 0 << -1 << 0.0 << false << done << 20;
        QTest::newRow("several pages, 4 lost") << 150 << 4 << -1 << 0.0 << false << done << 150;
        QTest::newRow("5 lost") << 150 << 5 << -1 << 0.0 << false
                                << QString::fromUtf8("Fehler bei Datenübertragung Block") << 80;
        QTest::newRow("repeated right behind") << 150 << 0 << 128 << 0.0 << false << done << 150;
        QTest::newRow("repeated 150 ms behind") << 150 << 0 << 128 << 150.0 << false << done << 150;
        QTest::newRow("repeated 400 ms behind") << 150 << 0 << 128 << 400.0 << false << done << 150;
        QTest::newRow("repeated 1500 ms behind") << 150 << 0 << 128 << 1500.0 << false << done << 150;
        // Its quiet time holds the next page's selection.
        QTest::newRow("last of a page repeated") << 150 << 0 << 384 << 150.0 << false << done << 150;
        QTest::newRow("every answer twice") << 150 << 0 << -1 << 0.0 << true << done << 150;
    }
    void download() {
        QFETCH(int, records);
        QFETCH(int, loseCount);
        QFETCH(int, repeatBlock);
        QFETCH(double, repeatMs);
        QFETCH(bool, everyAnswerTwice);
        logger->fill(records, 4, [](int r, int k) { return uint16_t(k == 2 ? r : -r); });
        logger->recordsLogged = uint32_t(records);
        logger->state = 3;
        logger->loseBlock = 640;
        logger->loseBlockCount = loseCount;
        logger->repeatBlock = repeatBlock;
        logger->repeatMs = repeatMs;
        if (everyAnswerTwice)
            logger->duplicate = {16, 17};
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("test.log"));
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers << name;
        page->Btn_GetDataClick();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("*.log|Logfiles|*.log")});
        QFETCH(QString, message);
        QCOMPARE(messages(), QStringList{message});
        QFETCH(int, written);
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), ExpectedTsaTseLog(written));
        QCOMPARE(logger->repeatBlock, -1); // the repeat went out
        QVERIFY(!page->Busy);
    }

    // Runs a download of `records` records into `name`.
    void downloadInto(const QString &name, int records) {
        logger->recordsLogged = uint32_t(records);
        logger->state = 3;
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers << name;
        page->Btn_GetDataClick();
        QVERIFY(!page->Busy);
    }
    // A download into a fresh file that must end with the success text; the file's bytes.
    QByteArray downloaded(int records, const QString &done = QStringLiteral("Datendownload abgeschlossen")) {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("test.log"));
        downloadInto(name, records);
        if (messages() != QStringList{done})
            return "no success: " + messages().join(QLatin1Char('|')).toUtf8();
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("no file");
    }

    // A logging file loaded through the page's dialog, then "Einstellung
    // setzen": the record sent is the file's. The file deselects date and
    // time (they stay) and names a trigger item beyond the combo (no trigger).
    void loadedFileIsSent() {
        const auto item = [this](int channel) { return TriggerItemOf(page->TriggerChannelMap, channel); };
        QByteArray sel = "Sel=";
        for (int c = 0; c < logger::kChannelCount; ++c)
            sel += logger::InitialChannels()[size_t(c)].selection == logger::kNotOffered ? "-1;"
                   : c == 2 || c == 41                                                   ? "1;"
                                                                                           : "0;";
        const QByteArray file = "// Konfigurationsfile System Kelvo \n[KelvoLogging]\nPreSample= 2\nPostSample= 4\n"
                                "Trigg1= " + QByteArray::number(item(10)) + "\nCond1= 0\nTrigVal1= 45\n"
                                "Trigg2= 99\nCond2= 1\nTrigVal2= 5\nTrigg3= 0\n"
                                "Trigg4= " + QByteArray::number(item(7)) + "\nCond4= -1\nTrigVal4= 0\n" + sel;
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("logging.cfg"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file); // LF line ends, the last line without one
        f.close();
        page->CB_Trigg2->setCurrentIndex(1);
        page->Edt_TrigVal4->setEnabled(true);
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers << name;
        page->Btn_LoadLogClick();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("*.cfg|Konfigurationsfile|*.cfg")});
        QVERIFY(messages().isEmpty());
        QCOMPARE(page->CB_Trigg2->currentIndex(), -1);
        QVERIFY(page->Edt_TrigVal4->isEnabled()); // no change handler ran
        QCOMPARE(page->LB_Sel->count(), 4);
        QCOMPARE(page->Lbl_MR->text(), QStringLiteral("65536"));

        page->Btn_SetLogClick();
        QVERIFY(messages().isEmpty());
        QCOMPARE(commands(), (QList<int>{3, 1}));
        const QByteArray r = logger->record;
        QCOMPARE(r.left(3), QByteArray("\x02\x04\x08", 3));
        QCOMPARE(r.mid(3, 8), QByteArray("\x00\x00\x00\x07\x00\x00\x06\x00", 8));
        QCOMPARE(r.mid(11, 4), QByteArray("\x0a\xff\xff\x07", 4));
        QCOMPARE(r.mid(15, 4), QByteArray("\x00\x00\x00\x03", 4));
        QCOMPARE(r.mid(19, 8), QByteArray("\x01\xc2\x00\x00\x00\x00\x00\x00", 8));
        QCOMPARE(r.mid(27, 8), QByteArray(8, '\0'));

        // Saved again: what the page holds now, date and time selected, the
        // alarm lines empty while the alarm page has none.
        const QString saved = dir.filePath(QStringLiteral("saved.cfg"));
        dialogs.answers << saved;
        page->Btn_SaveLogClick();
        QFile g(saved);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QByteArray savedSel = sel;
        savedSel.replace(0, 8, "Sel=1;1;");
        QCOMPARE(g.readAll(), "// Konfigurationsfile System Kelvo \r\n[KelvoLogging]\r\nPreSample= 2\r\nPostSample= 4\r\n"
                              "Trigg1= " + QByteArray::number(item(10)) + "\r\nTrigg2= -1\r\nTrigg3= 0\r\n"
                              "Trigg4= " + QByteArray::number(item(7)) + "\r\n"
                              "Cond1= 0\r\nCond2= 1\r\nCond3= 0\r\nCond4= -1\r\n" // line 3 as the page left it
                              "TrigVal1= 45\r\nTrigVal2= 5\r\nTrigVal3= \r\nTrigVal4= 0\r\n"
                              "Alarm1= -1\r\nAlarm2= -1\r\nAlarm3= -1\r\nAlarm4= -1\r\n"
                              "CondA1= -1\r\nCondA2= -1\r\nCondA3= -1\r\nCondA4= -1\r\n"
                              "AlarmVal1= \r\nAlarmVal2= \r\nAlarmVal3= \r\nAlarmVal4= \r\n" + savedSel + "\r\n");
    }

    // A file that takes no more bytes: the write error, never the success text.
    void writeFailure() {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("needs a device that refuses writes");
        logger->fill(20, 4, [](int r, int k) { return uint16_t(k == 2 ? r : -r); });
        downloadInto(QStringLiteral("/dev/full"), 20);
        QCOMPARE(messages(), QStringList{QStringLiteral("Fehler beim Schreiben der Protokolldatei")});
        QVERIFY(page->LastError);
    }

    // The device records a channel (51) this level does not offer, and no
    // date and time bits: the file still has date and time and every column
    // in its place.
    void levelTwoRecordAtLevelZero() {
        logger->record.fill('\0');
        logger->record[2] = 8;
        logger->record[6] = 0x04;                     // TSA
        logger->record[8] = 0x28;                     // channels 51 and 53
        logger->record[11] = logger->record[12] = logger->record[13] = logger->record[14] = char(0xff);
        logger->fill(3, 8, [](int r, int k) { return uint16_t(k == 2 ? r : k); });
        // Words: TSA = r, channel 51 = 3, channel 53 = 4, three padding words.
        QCOMPARE(downloaded(3), QByteArray("DatumUhr\tTSA\tdVkwdt\tWWsoll\t\r\n"
                                          "01.01 00:00\t 0,0\t 0,03\t 0,4\t\r\n"
                                          "02.02 00:01\t 0,1\t 0,03\t 0,4\t\r\n"
                                          "03.03 00:02\t 0,2\t 0,03\t 0,4\t\r\n"));
    }

    // More records logged than the memory holds: every record the memory
    // holds, in order, and no read past its end (a full memory is 8192
    // blocks).
    void moreThanTheCapacity() {
        // 8192 blocks: each answer whole once its last byte is in.
        dev->setWholeChunks(true);
        const uint32_t capacity = logger->capacity();
        logger->fill(int(capacity), 4, [](int r, int) { return uint16_t(r % 1000); });
        const QByteArray file = downloaded(int(capacity) + 1000);
        QCOMPARE(page->Edt_Anz->text(), QString::number(capacity));
        QCOMPARE(file.count("\r\n"), int(capacity) + 1);
        const QList<QByteArray> sent = logger->requests();
        QCOMPARE(sent.last(), QByteArray("\x11\x01\x80", 3)); // the last block of the last page
        QCOMPARE(sent[sent.size() - 2], QByteArray("\x11\x01\x00", 3));
        // The last record the memory holds: its date, time and the words r % 1000.
        const int r = int(capacity) - 1;
        const QByteArray last =
            QString::asprintf("\r\n%02d.%02d %02d:%02d\t", 1 + r % 28, 1 + r % 12, r / 60 % 24, r % 60).toLatin1() +
            QString::asprintf("% 4.1f\t% 4.1f\t\r\n", r % 1000 * 0.1, r % 1000 * 0.1).toLatin1().replace('.', ',');
        QVERIFY2(file.endsWith(last), file.right(60).constData());
    }

    // After a switch to English: the page's texts, the messages, the file's
    // header and the texts in its lines.
    void englishAfterASwitch() {
        auto &loc = platform::Localizer::instance();
        loc.setDirectory(QStringLiteral(MV_BUILD_DIR));
        const auto switchTo = [&](const QString &language) {
            page->BeforeLanguageChange();
            QVERIFY(loc.SetLanguage(language));
            ComfortTables().LoadTexts();
            SolarTables().LoadTexts();
            page->RefreshLanguageTexts();
        };
        switchTo(QStringLiteral("en"));
        logger->record[6] = char(0x84); // TSA, solar status
        logger->record[5] = 0x01;       // frost state
        logger->record[2] = 8;
        logger->fill(2, 8, [](int r, int k) { return uint16_t(k == 2 ? r : k == 3 ? 0x0900 : k == 4 ? 0x0100 : 0); });
        const QByteArray file = downloaded(2, QStringLiteral("Data download complete"));
        const QString status = page->Edt_Status->text();
        switchTo(QStringLiteral("de"));
        QCOMPARE(file, QByteArray("DateTime\tTSA\tSolar status\tFault\tFrost stat.\tCtr  \t\r\n"
                                  "01.01 00:00\t 0,0\tunknown\t  0\tFlushing\t 0,0\t\r\n"
                                  "02.02 00:01\t 0,1\tunknown\t  0\tFlushing\t 0,0\t\r\n"));
        QCOMPARE(status, QStringLiteral("Finished"));
    }

    void downloadCancelled() {
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers << QString();
        page->Btn_GetDataClick();
        QVERIFY(logger->requests().isEmpty());
        QVERIFY(messages().isEmpty());
    }
};

QTEST_MAIN(TestE2eLogger)
#include "test_e2e_logger.moc"
