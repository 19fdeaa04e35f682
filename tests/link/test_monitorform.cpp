// The bus monitor window: monitor mode, keep-alive, list rules, clipboard,
// log and saving.
#include "link/interfacecommands.h"
#include "link/monitorform.h"
#include "platform/clock.h"
#include "platform/filedialogs.h"
#include "support/alarmanswer.h"
#include "support/bytes.h"
#include "support/filemode.h"
#include "support/recordedcommands.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// The fixed date and time that SetWallClock() hands the form. The log header shows it in full,
// while the telegram lines take just "12:34" from it.
const QDateTime kNow(QDate(2024, 1, 2), QTime(12, 34, 56));
// The log's opening bytes as they lie on disk: a blank pair of lines, the title with date and
// time, another blank line. Line ends in the file are two carriage returns and a line feed, and
// logBytes() reads without text translation, so the doubled \r has to be spelled out here.
const QByteArray kHeader("\r\r\n\r\r\nBus-Monitor 2024-01-02 12:34:56\r\r\n\r\r\n");

// A monitor whose log lies in a directory of its own.
struct Monitor {
    // Members are destroyed in reverse order, so the form goes first, then the command recorder it
    // points to, and the directory with the log last. Keep this order when adding members.
    QTemporaryDir dir;
    RecordedCommands commands;
    std::unique_ptr<TfrmMonitor> form;

    // The form is built while dir is the current directory, and its log stays there even though
    // the first show comes after the old directory is restored. Restoring it at once keeps
    // relative paths in the rest of the process unaffected.
    Monitor() {
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        form = std::make_unique<TfrmMonitor>(&commands);
        QDir::setCurrent(before);
        form->SetWallClock([] { return kNow; });
    }
    QString logName() const { return dir.filePath(QStringLiteral("templog.txt")); }
    // Reads the raw bytes of the log. A file that cannot be opened gives "<absent>", which keeps a
    // missing log apart from an empty one in comparisons.
    QByteArray logBytes() const {
        QFile f(logName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    // A telegram with its checksum; `stamp` 0 stands for the serial port.
    void feed(const QByteArray &codeLengthPayload, uint32_t stamp) {
        // The size passed on counts the checksum: three bytes of code, length and payload become a
        // telegram of four. The local array outlives the call, so the bytes behind Data() stay
        // valid while the form works on them.
        const QByteArray t = testbytes::WithChecksum(codeLengthPayload);
        form->AddTelegram({testbytes::Data(t), int(t.size()), stamp});
    }
    // Returns the list from top to bottom, with the placeholder "..." as its last entry. A list
    // showing two telegrams therefore has three entries.
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < form->Memo2->count(); ++i)
            out << form->Memo2->item(i)->text();
        return out;
    }
    // Walks the rows upwards, so the result is in ascending order however the selection came about
    // and can be compared with a plain list.
    QList<int> selectedRows() const {
        QList<int> rows;
        for (int i = 0; i < form->Memo2->count(); ++i)
            if (form->Memo2->item(i)->isSelected())
                rows << i;
        return rows;
    }
};

// Telegram with code FD, length 1 and the number itself as payload, so a line ending in "FD 01 15
// " belongs to number 21. The numbers used here go up to 120 and fit in the one byte.
QByteArray numbered(int i) { return QByteArray("\xFD\x01", 2) + char(i); }

} // namespace

class TestMonitorForm : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // Follows the commands through one show and close: showing sends 8, the timer sends 8 again
    // while the window is open, and closing sends 9 and stops the timer. Comparing the whole list
    // also catches a command sent twice or at the wrong moment.
    void monitorModeWhileShown() {
        Monitor m;
        QVERIFY(!m.form->Timer->isActive());
        QVERIFY(m.form->btnStart->isHidden());
        QVERIFY(m.form->lblAuslastung->isHidden());
        QCOMPARE(m.form->windowTitle(), QStringLiteral("Bus-Monitor"));

        m.form->show();
        QVERIFY(m.form->isShown());
        QCOMPARE(m.commands.sent, QList<int>{8});
        QVERIFY(m.form->Timer->isActive());
        QCOMPARE(m.form->Timer->interval(), 50000);
        QCOMPARE(m.entries(), QStringList{QStringLiteral("...")});
        QVERIFY(m.form->log().isOpen());

        // wait() returns at the first timeout, or with false after 51 s. The extra second is slack
        // over the 50 s interval, so this test takes nearly a minute wherever timers run in real
        // time.
        QSignalSpy keepAlive(m.form->Timer, &QTimer::timeout);
        QVERIFY(keepAlive.wait(50000 + 1000));
        QCOMPARE(m.commands.sent, (QList<int>{8, 8}));

        m.form->close();
        QCOMPARE(m.commands.sent, (QList<int>{8, 8, 9}));
        QVERIFY(!m.form->Timer->isActive());
        QVERIFY(!m.form->isShown());
        QVERIFY2(m.form->log().isOpen(), "the log stays open until the next Stop, Clear or show");
    }

    // The times of the lines and the log come from the device's time stamps.
    void linesAndLogFollowTheTimeStamps_data() {
        // Stamps count milliseconds. A line shows the stamp within ten minutes as m:ss:mmm, then
        // the gap to the telegram before: 61234 is 1:01:234, and 63456 - 61234 = 2222 gives 2.222.
        QTest::addColumn<uint>("first");
        QTest::addColumn<uint>("second");
        QTest::addColumn<QString>("firstTimes");
        QTest::addColumn<QString>("secondTimes");
        QTest::newRow("device time stamps") << 61234u << 63456u << " 1:01:234 - 0.000: " << " 1:03:456 - 2.222: ";
        // The 32-bit stamp wraps at 4294967296, so the gap must be taken in unsigned arithmetic:
        // 256 ms before the wrap and 256 ms after it make 0.512. For the time, 4294967040 modulo
        // 600000 is 167040, that is 2:47:040.
        QTest::newRow("across the wrap of the stamp")
            << 4294967040u << 256u << " 2:47:040 - 0.000: " << " 0:00:256 - 0.512: ";
        // The gap has one digit for the seconds. 76321 - 1000 is 75.321 s, of which 5.321 remains.
        QTest::newRow("a silence of 75 s") << 1000u << 76321u << " 0:01:000 - 0.000: " << " 1:16:321 - 5.321: ";
    }
    void linesAndLogFollowTheTimeStamps() {
        QFETCH(uint, first);
        QFETCH(uint, second);
        QFETCH(QString, firstTimes);
        QFETCH(QString, secondTimes);
        Monitor m;
        m.form->show();
        m.feed(QByteArray("\x0A\x01\x08", 3), first);
        m.feed(QByteArray("\xFD\x02\x01\x02", 4), second);
        // The checksum that feed() appended is not part of the line: three bytes went in before it
        // and three are shown. The first telegram has no predecessor, hence its gap of 0.000.
        const QString line1 = QStringLiteral("12:34") + firstTimes + QStringLiteral("0A 01 08 ");
        const QString line2 = QStringLiteral("12:34") + secondTimes + QStringLiteral("FD 02 01 02 ");
        QCOMPARE(m.entries(), (QStringList{line1, line2, QStringLiteral("...")}));
        m.form->btnStop->click(); // closes the log
        QCOMPARE(m.logBytes(), kHeader + line1.toLatin1() + "\r\r\n" + line2.toLatin1() + "\r\r\n");
    }

    void tickCountWithoutTimeStamp() {
        Monitor m;
        m.form->show();
        // With stamp 0 the form takes the tick count, which may move on during the call, so the
        // line's time is checked against readings before and after it. Starting at 120000, two
        // minutes, keeps both readings well away from the ten-minute wrap, where the later one
        // would come out smaller.
        platform::SetTickCount(120000);
        const uint32_t before = platform::TickCount();
        m.feed(QByteArray("\x0A\x01\x08", 3), 0);
        const uint32_t after = platform::TickCount();
        // Entry 0 is the telegram, as the placeholder stays below it. In "12:34 2:00:000 - " the
        // minute digit is at position 6, the seconds at 8 and the milliseconds at 11; 2:00:000
        // reads back as 120000.
        const QString line = m.entries().at(0);
        // "hh:mm m:ss:mmm - ..." read back as ms within ten minutes.
        const uint32_t t = line.mid(6, 1).toUInt() * 60000 + line.mid(8, 2).toUInt() * 1000 + line.mid(11, 3).toUInt();
        QVERIFY2(t >= before % 600000 && t <= after % 600000, qPrintable(line));
    }

    // More than 100 entries (the placeholder counted) drop the 20 oldest.
    void listKeepsAtMostHundredEntries_data() {
        QTest::addColumn<int>("telegrams");
        QTest::addColumn<bool>("autoscroll");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("oldest");
        // 99 telegrams and the placeholder make exactly 100 entries, which is still allowed. One
        // more makes 101, so 20 go and 81 stay, beginning with telegram 21.
        QTest::newRow("99 lines stay") << 99 << true << 100 << 1;
        QTest::newRow("the 101st entry drops 20") << 100 << true << 81 << 21;
        QTest::newRow("without autoscroll nothing is selected") << 100 << false << 81 << 21;
        // After the first drop there is room for 19 more lines: 81 + 19 = 100. Telegram 120 makes
        // 101 again, and the next 20 go, leaving number 41 on top.
        QTest::newRow("up to 100 again") << 119 << true << 100 << 21;
        QTest::newRow("and dropping again") << 120 << true << 81 << 41;
    }
    void listKeepsAtMostHundredEntries() {
        QFETCH(int, telegrams);
        QFETCH(bool, autoscroll);
        QFETCH(int, entries);
        QFETCH(int, oldest);
        Monitor m;
        m.form->CB_Autoscroll->setChecked(autoscroll);
        m.form->show();
        // Counting starts at 1 so that no stamp is 0, which would bring in the tick count.
        for (int i = 1; i <= telegrams; ++i)
            m.feed(numbered(i), uint32_t(i) * 10);
        const QStringList list = m.entries();
        QCOMPARE(list.size(), entries);
        QCOMPARE(list.last(), QStringLiteral("..."));
        // The oldest line is recognised by its payload in two upper-case hex digits: number 21
        // ends in "FD 01 15 ", number 41 in "FD 01 29 ".
        QVERIFY2(list.first().endsWith(QStringLiteral("FD 01 %1 ").arg(oldest, 2, 16, QLatin1Char('0')).toUpper()),
                 qPrintable(list.first()));
        // Autoscroll leaves just the last entry, the placeholder, selected, also after rows were
        // dropped above it.
        QCOMPARE(m.selectedRows(), autoscroll ? QList<int>{entries - 1} : QList<int>{});
    }

    // Stop and Start take each other's place, one hidden while the other shows. A telegram that
    // arrives while stopped is dropped for good and does not turn up after Start.
    void stopKeepsLinesOut() {
        Monitor m;
        m.form->show();
        m.feed(numbered(1), 10);
        m.form->btnStop->click();
        QVERIFY(m.form->btnStop->isHidden());
        QVERIFY(!m.form->btnStart->isHidden());
        m.feed(numbered(2), 20);
        // Telegram 1 and the placeholder; number 2 came after Stop.
        QCOMPARE(m.entries().size(), 2);
        m.form->btnStart->click();
        QVERIFY(!m.form->btnStop->isHidden());
        QVERIFY(m.form->btnStart->isHidden());
        m.feed(numbered(3), 30);
        QCOMPARE(m.entries().size(), 3);
        // Telegram 3 directly follows telegram 1, so number 2 was not held back and added later.
        QVERIFY(m.entries().at(1).endsWith(QStringLiteral("FD 01 03 ")));
    }

    // The PIN of an alarm record answer is in neither the list nor the log,
    // which is for its owner only.
    void alarmAnswerHidesPin() {
        Monitor m;
        m.form->show();
        // The answer goes to AddTelegram() directly, since feed() would append another checksum.
        const QByteArray answer = alarmanswer::Answer("4711");
        m.form->AddTelegram({testbytes::Data(answer), int(answer.size()), 61234});
        const QString line = QStringLiteral("12:34 1:01:234 - 0.000: ") + alarmanswer::LineBytes(answer, true);
        QCOMPARE(m.entries(), (QStringList{line, QStringLiteral("...")}));
        // Checks the expectation itself: "4711" in ASCII is 34 37 31 31. Without this line a
        // helper that left the PIN in would let the comparison above pass along with a form that
        // does the same.
        QVERIFY(!line.contains(QStringLiteral("34 37 31 31")));
        m.form->btnStop->click();
        QCOMPARE(m.logBytes(), kHeader + line.toLatin1() + "\r\r\n");
#ifdef Q_OS_UNIX
        QCOMPARE(FileMode(m.logName()), 0600);
#endif
    }

    // However the buttons and shows went, the fresh log holds one header.
    void oneLogOneHeader_data() {
        // The steps are words separated by blanks and run from left to right. They all log one
        // telegram and then start the log afresh in a different way.
        QTest::addColumn<QString>("steps");
        QTest::newRow("stop, clear, start") << "show line stop clear start";
        QTest::newRow("shown twice") << "show line close show";
        QTest::newRow("stopped, closed, shown again") << "show line stop close show";
        QTest::newRow("clear") << "show line clear";
    }
    void oneLogOneHeader() {
        QFETCH(QString, steps);
        Monitor m;
        // A word that matches no branch is skipped without an error, so a misspelt step in a row
        // would go unnoticed.
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("show"))
                m.form->show();
            else if (step == QLatin1String("close"))
                m.form->close();
            else if (step == QLatin1String("line"))
                m.feed(numbered(1), 10);
            else if (step == QLatin1String("stop"))
                m.form->btnStop->click();
            else if (step == QLatin1String("start"))
                m.form->btnStart->click();
            else if (step == QLatin1String("clear"))
                m.form->btnClear->click();
        }
        QVERIFY(m.form->log().isOpen());
        // The telegram from the "line" step is gone from the list, and the header-only comparison
        // below shows the same for the log.
        QCOMPARE(m.entries(), QStringList{QStringLiteral("...")});
        m.form->close();
        // Closing the window leaves the log open, so Stop is needed before the file is read.
        // click() works on the button although the window is hidden by then.
        m.form->btnStop->click();
        QCOMPARE(m.logBytes(), kHeader);
    }

    void loadLabel_data() {
        QTest::addColumn<int>("telegrams");
        QTest::addColumn<uint>("gap");
        QTest::addColumn<int>("payload");
        QTest::addColumn<QString>("label");
        QTest::newRow("33 telegrams leave it") << 33 << 10u << 10 << "";
        // With 10 bytes of payload a telegram has 13 bytes: code, length, payload and checksum.
        // The percentages equal 1.04 ms per byte over the gap: 13 * 1.04 / 10 is 135 %, and in the
        // next row 258 * 1.04 / 1 is 26832 %. That value would not survive being kept in a byte.
        QTest::newRow("the 34th shows it") << 34 << 10u << 10 << "Bus-Auslastung maximal: 135%, durchschnittlich: 135%, aktuell: 135%";
        QTest::newRow("above 255 %")
            << 34 << 1u << 255 << "Bus-Auslastung maximal: 26832%, durchschnittlich: 26832%, aktuell: 26832%";
        // Equal stamps leave no elapsed time to divide by, so the label stays empty although more
        // than 34 telegrams arrived.
        QTest::newRow("no time passes") << 40 << 0u << 10 << "";
    }
    void loadLabel() {
        QFETCH(int, telegrams);
        QFETCH(uint, gap);
        QFETCH(int, payload);
        QFETCH(QString, label);
        Monitor m;
        m.form->SetLoadLabelVisible(true);
        QVERIFY(!m.form->lblAuslastung->isHidden());
        m.form->show();
        // Code and length take the first two bytes and the rest is filler; feed() adds the
        // checksum.
        QByteArray telegram(payload + 2, '\x11');
        telegram[0] = char(0xFD);
        telegram[1] = char(payload);
        // The stamps start at 1000, so the row with gap 0 repeats a real stamp instead of sending
        // 0, which stands for the serial port.
        for (int i = 0; i < telegrams; ++i)
            m.feed(telegram, 1000 + uint32_t(i) * gap);
        QCOMPARE(m.form->lblAuslastung->text(), label);
    }

    void clipboardKeys_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::addColumn<QList<int>>("copied");
        // Rows 0 to 2 are the lines and row 3 is the placeholder. It stays selected after Ctrl+C
        // but adds nothing to the text.
        QTest::newRow("Ctrl+C copies the selected lines, not the placeholder")
            << QList<int>{0, 2, 3} << "C" << QList<int>{0, 2, 3} << QList<int>{0, 2};
        QTest::newRow("Ctrl+A selects every line but the placeholder")
            << QList<int>{3} << "A C" << QList<int>{0, 1, 2} << QList<int>{0, 1, 2};
    }
    void clipboardKeys() {
        QFETCH(QList<int>, selected);
        QFETCH(QString, keys);
        QFETCH(QList<int>, selectedAfter);
        QFETCH(QList<int>, copied);
        Monitor m;
        m.form->show();
        for (int i = 1; i <= 3; ++i)
            m.feed(numbered(i), uint32_t(i) * 10);
        // Autoscroll may have selected the placeholder while the lines came in, so the selection
        // is emptied before the row's own is set.
        m.form->Memo2->clearSelection();
        for (int row : selected)
            m.form->Memo2->item(row)->setSelected(true);
        // Known text beforehand makes a key press that copies nothing visible as a mismatch.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        for (const QString &key : keys.split(QLatin1Char(' ')))
            QTest::keyClick(m.form->Memo2, key == QLatin1String("A") ? Qt::Key_A : Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(m.selectedRows(), selectedAfter);
        QString text;
        // In the clipboard the lines end in a plain \r\n, the last one too, unlike the log with
        // its doubled \r.
        for (int row : copied)
            text += m.entries().at(row) + QStringLiteral("\r\n");
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // The copy holds every line logged so far; a copy onto the log itself
    // keeps the log.
    void save_data() {
        QTest::addColumn<QString>("target"); // in the log's directory; "" cancels
        QTest::addColumn<bool>("stopAndClear");
        QTest::addColumn<bool>("copied");
        QTest::newRow("another file") << "saved.txt" << false << true;
        QTest::newRow("the log itself") << "templog.txt" << false << false;
        // The same file under a path that differs as text. "sub" is created in the test because
        // the path has to resolve on systems that look up the directory before going back through
        // "..".
        QTest::newRow("the log by another spelling") << "./sub/../templog.txt" << false << false;
        QTest::newRow("cancelled") << "" << false << false;
        QTest::newRow("no log after Clear while stopped") << "saved.txt" << true << false;
    }
    void save() {
        QFETCH(QString, target);
        QFETCH(bool, stopAndClear);
        QFETCH(bool, copied);
        Monitor m;
        QVERIFY(QDir(m.dir.path()).mkdir(QStringLiteral("sub")));
        // The target exists beforehand with "old" in it. A save that does nothing leaves that
        // text, and a real copy has to replace it entirely.
        const QString other = m.dir.filePath(QStringLiteral("saved.txt"));
        {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        m.form->show();
        m.feed(numbered(1), 10);
        m.feed(numbered(2), 20);
        if (stopAndClear) {
            m.form->btnStop->click();
            m.form->btnClear->click();
        }
        // The list without its placeholder, joined the way the log ends its lines. After Stop and
        // Clear the list holds no telegrams and this text is not used.
        const QString lines = m.entries().mid(0, m.entries().size() - 1).join(QStringLiteral("\r\r\n")) +
                              QStringLiteral("\r\r\n");
        const QByteArray log = stopAndClear ? QByteArray("<absent>") : kHeader + lines.toLatin1();

        // Answers the file dialog in place of the user and must be set up before the click. An
        // empty answer stands for cancelling.
        platform::ScriptedFileDialogs dialogs;
        dialogs.answers << (target.isEmpty() ? QString() : m.dir.filePath(target));
        m.form->BtnSave->click();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("*.txt|Text file|*.txt")});

        QFile saved(other);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The log is still open at this point, so the copy is complete only if lines not yet
        // written out are included.
        QCOMPARE(saved.readAll(), copied ? log : QByteArray("old"));
        if (!stopAndClear) {
            m.feed(numbered(3), 30); // the log goes on
            QVERIFY(m.form->log().isOpen());
            m.form->btnStop->click();
            // The line fed after saving stands behind the two earlier ones, so saving neither
            // closed nor truncated the log, even with the log itself as target.
            QCOMPARE(m.logBytes(), log + m.entries().at(2).toLatin1() + "\r\r\n");
        } else {
            // Nothing was copied because Clear while stopped leaves no log file behind at all.
            QCOMPARE(m.logBytes(), log);
        }
    }
};

QTEST_MAIN(TestMonitorForm)
#include "test_monitorform.moc"
