// The platform layer: clock, number text, code page, port mapping, device
// events, settings and the modes of the files that hold secrets.
#include "platform/clock.h"
#include "platform/deviceevents.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/protect.h"
#include "platform/serialports.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "support/filemode.h"
#include "support/testclock.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Device events as bytes on a socket pair: each byte written is one event.
class FakeDeviceEvents : public platform::DeviceEventSource {
public:
    // Both ends are non-blocking, which takeEvents() relies on: it reads until nothing is left,
    // and a blocking read would then hang the test. On failure both descriptors become -1, which
    // the case that uses this class checks before it starts.
    FakeDeviceEvents() {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, m_fds) != 0)
            m_fds[0] = m_fds[1] = -1;
    }
    ~FakeDeviceEvents() override {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    int descriptor() const override { return m_fds[0]; }
    // Empties the socket and tells whether there was anything in it. Events left behind would keep
    // the descriptor readable, and one burst could then be announced more than once.
    bool takeEvents() override {
        char buf[64];
        bool any = false;
        while (::read(m_fds[0], buf, sizeof buf) > 0)
            any = true;
        return any;
    }
    // A failing QVERIFY returns from send() alone, so the calling case runs on although it is
    // marked as failed.
    void send(int events) {
        for (int i = 0; i < events; ++i)
            QVERIFY(::write(m_fds[1], "e", 1) == 1);
    }
    // Unread events; the watch takes them all at once.
    int pending() const {
        // MSG_PEEK leaves the bytes in the socket, so asking does not take events from the watch.
        // The count stops at 64, the size of the buffer.
        char buf[64];
        const ssize_t n = ::recv(m_fds[0], buf, sizeof buf, MSG_PEEK);
        return n > 0 ? int(n) : 0;
    }

private:
    int m_fds[2];
};

} // namespace
#endif

// One object runs all the cases, and much of what they set, such as the clock driver, the decimal
// separator and the message sink, is shared by the whole process. A case that changes one of these
// three puts it back before it ends.
class TestPlatform : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void clockDifferencesSurviveTheWrap() {
        // 16 ticks before the wrap: 0x30 more bring the count to about 0x20, below the start. In
        // unsigned 32-bit arithmetic 0x20 - 0xFFFFFFF0 is again 0x30, which is the elapsed time
        // expected.
        platform::SetTickCount(0xFFFFFFF0u);
        const uint32_t start = platform::TickCount();
        platform::AdvanceClock(0x30);
        QVERIFY(platform::TickCount() < start); // wrapped
        const uint32_t elapsed = platform::TicksSince(start);
        QVERIFY(elapsed >= 0x30 && elapsed < 0x30 + 1000);
    }

    // The program's own clock, with the test clock taken out for this case:
    // real time, `scale` times as fast. Each bound holds however slow the
    // machine is: a wait never ends early, and the clock's ticks are read
    // inside the span of `outer` and around that of `inner`.
    void realClockRunsAtItsScale_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("realInterval"); // of 2000 clock ms
        QTest::newRow("real time") << 1.0 << 2000;
        QTest::newRow("a hundredfold") << 100.0 << 20;
    }
    void realClockRunsAtItsScale() {
        QFETCH(double, scale);
        QFETCH(int, realInterval);
        platform::SetClockDriver(nullptr);
        // A failing QVERIFY or QCOMPARE returns at once, so the restoring sits in a guard;
        // otherwise the following cases would run on the real clock at the wrong scale.
        const auto restore = qScopeGuard([] {
            platform::SetClockScale(1.0);
            platform::SetClockDriver(testclock::Installed());
        });
        platform::SetClockScale(scale);
        QCOMPARE(platform::ClockScale(), scale);
        QCOMPARE(platform::RealInterval(2000), realInterval);

        // The order of these starts and reads matters: outer begins before the clock is read and
        // ends after it, inner the other way round, so the clock's real span lies between innerMs
        // and outerMs.
        QElapsedTimer outer;
        outer.start();
        const uint32_t start = platform::TickCount();
        QElapsedTimer inner;
        inner.start();
        platform::WaitFor(uint32_t(20 * scale)); // 20 ms of real time
        const qint64 innerMs = inner.elapsed();
        const uint32_t clockMs = platform::TicksSince(start);
        const qint64 outerMs = outer.elapsed();
        const QString seen = QStringLiteral("%1 clock ms within %2..%3 real ms").arg(clockMs).arg(innerMs).arg(outerMs);
        QVERIFY2(clockMs >= 20 * scale, qPrintable(seen));
        // One ms below the 20 asked for, as the timer cuts to whole milliseconds.
        QVERIFY2(innerMs >= 19, qPrintable(seen));
        QVERIFY2(clockMs + 1 >= scale * double(innerMs), qPrintable(seen));
        // elapsed() drops the fraction, so up to one more real ms may have passed, worth `scale`
        // clock ms: at 100 and outerMs = 21 the limit is 100 * 22 + 1 = 2201.
        QVERIFY2(clockMs <= scale * double(outerMs + 1) + 1, qPrintable(seen));
    }

    void numbers_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("comma") << "," << 45.5 << 1 << "45,5";
        QTest::newRow("point") << "." << 45.5 << 1 << "45.5";
        // 0.25 is exact in binary, so this is a true tie; rounding half to even would give -0,2.
        QTest::newRow("negative, half away from zero") << "," << -0.25 << 1 << "-0,3";
        QTest::newRow("whole") << "," << 7.0 << 0 << "7";
    }
    void numbers() {
        QFETCH(QString, separator);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, fixed);
        platform::SetDecimalSeparator(separator.at(0));
        QCOMPARE(platform::FormatFixed(value, decimals), fixed);
        double back = 0;
        QVERIFY(platform::ParseFloat(platform::FormatGeneral(value), &back));
        QCOMPARE(back, value);
        // The cases after this one expect the comma; parsing() wants "45.5" refused because of it.
        platform::SetDecimalSeparator(QLatin1Char(','));
    }

    void printf_data() {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<QString>("text");
        // The blank flag keeps a place for the sign: 23.5 fills the width of 4 by itself, and the
        // blank still comes in front, five characters in all. A minus takes that place, as in the
        // next row.
        QTest::newRow("blank flag") << "% 4.1f" << 23.5 << false << " 23.5";
        QTest::newRow("blank flag negative") << "% 4.1f" << -10.0 << false << "-10.0";
        QTest::newRow("blank flag wide") << "% 4.1f" << 1234.5 << false << " 1234.5";
        QTest::newRow("small") << "% 4.1f" << 0.5 << false << " 0.5";
        QTest::newRow("short") << "% 5.1f" << 0.5 << false << "  0.5";
        // -0.0 equals 0.0 in a comparison, so the sign has to be taken from the number itself, not
        // from value < 0.
        QTest::newRow("negative zero") << "% 4.1f" << -0.0 << false << "-0.0";
        QTest::newRow("two places") << "%.2f" << 5.1 << false << "5.10";
        QTest::newRow("plus") << "%+d" << 5.0 << true << "+5";
        QTest::newRow("left") << "%-4d" << 5.0 << true << "5   ";
        QTest::newRow("zero pad") << "%05d" << -42.0 << true << "-0042";
        QTest::newRow("blank int") << "% 3d" << 7.0 << true << "  7";
        QTest::newRow("blank int wide") << "% 3d" << 255.0 << true << " 255";
        QTest::newRow("width 1") << "%1d" << 12.0 << true << "12";
        QTest::newRow("hex") << "%04X" << 171.0 << true << "00AB";
        QTest::newRow("hex 8") << "%08X" << 4294967295.0 << true << "FFFFFFFF";
        QTest::newRow("width 3") << "%3d" << 5.0 << true << "  5";
    }
    void printf() {
        QFETCH(QString, spec);
        QFETCH(double, value);
        QFETCH(bool, integer);
        const QByteArray s = spec.toLatin1();
        // The cast picks the overload: int64_t for the integer conversions such as %d and %X,
        // double for %f. QTEST compares with the column named "text".
        QTEST(integer ? platform::PrintfNumber(s.constData(), int64_t(value)) : platform::PrintfNumber(s.constData(), value),
              "text");
    }

    void timeAndDateFormats() {
        // The letters mm mean minutes in the time format and the month in the date format.
        platform::SetLongTimeFormat(QStringLiteral("hh:mm"));
        platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
        QCOMPARE(platform::FormatTime(QTime(7, 5, 9)), QStringLiteral("07:05"));
        QCOMPARE(platform::FormatDate(QDate(2026, 3, 4)), QStringLiteral("04.03.26"));
        platform::SetShortDateFormat(QStringLiteral("dd.mm."));
        QCOMPARE(platform::FormatDate(QDate(2026, 3, 4)), QStringLiteral("04.03."));
    }

    void parsing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isFloat");
        QTest::addColumn<bool>("isInt");
        QTest::addColumn<bool>("isInt64");
        QTest::newRow("comma decimal") << "45,5" << true << false << false;
        QTest::newRow("point under comma") << "45.5" << false << false << false;
        QTest::newRow("integer") << "-12" << true << true << true;
        QTest::newRow("exponent") << "1,5e2" << true << false << false;
        QTest::newRow("thousands grouping") << "1.000,5" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("blank") << " " << false << false << false;
        QTest::newRow("hex") << "0x10" << false << false << false;
        QTest::newRow("inf") << "inf" << false << false << false;
        QTest::newRow("two signs") << "+-5" << false << false << false;
        // 2^32 - 1 is above the int32_t limit of 2147483647 and must fail instead of wrapping to
        // -1.
        QTest::newRow("beyond 32 bits") << "4294967295" << true << false << true;
        // One above the largest int64_t, so just the floating-point form can take it.
        QTest::newRow("beyond 64 bits") << "9223372036854775808" << true << false << false;
    }
    void parsing() {
        QFETCH(QString, text);
        QFETCH(bool, isFloat);
        QFETCH(bool, isInt);
        QFETCH(bool, isInt64);
        // Left unset because only the return values are checked; the pointer type chooses between
        // the 32-bit and the 64-bit ParseInt.
        double d;
        int32_t i;
        int64_t l;
        QCOMPARE(platform::ParseFloat(text, &d), isFloat);
        QCOMPARE(platform::ParseInt(text, &i), isInt);
        QCOMPARE(platform::ParseInt(text, &l), isInt64);
    }

    void codePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("back");
        QTest::newRow("ascii") << "SET" << QByteArray("SET") << "SET";
        QTest::newRow("umlauts") << QString::fromUtf8("Ölü") << QByteArray("\xd6l\xfc") << QString::fromUtf8("Ölü");
        QTest::newRow("euro and quotes") << QString::fromUtf8("€„") << QByteArray("\x80\x84") << QString::fromUtf8("€„");
        // A character without a byte becomes a question mark, and that loss is final: the way back
        // gives "a?".
        QTest::newRow("outside the code page") << QString::fromUtf8("a中") << QByteArray("a?") << "a?";
        // 0x81 has no character in Windows-1252; it passes with its value unchanged in both
        // directions, so this byte survives a round trip.
        QTest::newRow("unassigned byte") << QString(QChar(0x81)) << QByteArray("\x81") << QString(QChar(0x81));
    }
    void codePage() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, back);
        QCOMPARE(platform::ToBytes(text), bytes);
        QCOMPARE(platform::FromBytes(bytes), back);
    }

    void comNumbers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
#ifdef Q_OS_WIN
        QTest::newRow("COM7") << "COM7" << 7;
        QTest::newRow("other") << "LPT1" << 0;
#else
        QTest::newRow("first USB adapter") << "ttyUSB0" << 1;
        QTest::newRow("second USB adapter") << "ttyUSB1" << 2;
        // Names are mapped to ranges: ttyUSB counts from 1, ttyACM from 51, ttyS from 101, and 0
        // means no number.
        QTest::newRow("ACM") << "ttyACM0" << 51;
        QTest::newRow("built-in") << "ttyS0" << 101;
        QTest::newRow("pseudo-terminal") << "pts/3" << 0;
        // Counting on would give 78, inside the range from 51 on, so the name gets no number.
        QTest::newRow("too high") << "ttyUSB77" << 0;
#endif
    }
    void comNumbers() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(platform::ComNumberForName(name), number);
    }

    void fakePortsAndEntryText() {
        platform::FakeSerialPortEnumerator fake;
        platform::SerialPortEntry e;
        e.portName = QStringLiteral("ttyUSB0");
        e.systemLocation = QStringLiteral("/dev/ttyUSB0");
        e.comNumber = 1;
        e.description = QStringLiteral("FT232R");
        fake.list = {e};
        // Creating the fake is enough for SerialPorts() to answer from its list.
        QCOMPARE(platform::SerialPorts().ports().size(), 1);
        QCOMPARE(platform::SerialPorts().ports().at(0).entryText().section(QLatin1Char(' '), 0, 0), QStringLiteral("COM1"));
        QCOMPARE(platform::LocationForComNumber(fake.list, 1), QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(platform::LocationForComNumber(fake.list, 2).isEmpty());
    }

#ifdef Q_OS_UNIX
    // Events are seen as they come, on the event loop, without any timer: a
    // burst of events (one plug) is one announcement.
    void deviceEventsRunTheWatch() {
        auto owned = std::make_unique<FakeDeviceEvents>();
        // Taken before the move: the watch owns the object from then on, so the reference is valid
        // as long as the watch lives.
        FakeDeviceEvents &events = *owned;
        QVERIFY(events.descriptor() >= 0);
        int changes = 0;
        auto watch = std::make_unique<platform::DeviceEventWatch>(std::move(owned), [&] { ++changes; });
        QCoreApplication::processEvents();
        QCOMPARE(changes, 0);

        // The three bytes are written before the event loop turns, so the watch finds them
        // together and takeEvents() empties them in one call.
        events.send(3); // add of the USB device, its interface, its tty
        QVERIFY(platform::WaitUntil([&] { return changes > 0; }, 5000));
        QCOMPARE(changes, 1);
        QCOMPARE(events.pending(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(changes, 1);

        events.send(1); // removal
        QVERIFY(platform::WaitUntil([&] { return changes > 1; }, 5000));
        QCOMPARE(changes, 2);
    }
#endif

    // Where no daemon announces devices, the device folder is watched: a
    // node or link made or removed is one change, however many come at
    // once; writing to a device there (the open port does) is none.
    void deviceFolderRunsTheWatch() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Made before the watch starts, so its creation is not counted.
        QFile open(dir.filePath(QStringLiteral("ttyS0")));
        QVERIFY(open.open(QIODevice::WriteOnly));
        int changes = 0;
        auto watch = platform::WatchDeviceFolder(dir.path(), [&] { ++changes; });
        QVERIFY(watch);
        // Five settling times, so that a late or a second announcement would have arrived before
        // the counter is compared.
        const auto settled = [&] { platform::WaitFor(platform::kDeviceFolderSettleMs * 5); };

        open.write("telegram");
        open.flush();
        settled();
        QCOMPARE(changes, 0);

        // The node, its link and a second node of one plug.
        for (const char *name : {"ttyUSB0", "ttyUSB1"}) {
            QFile node(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(node.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("ttyUSB0")), dir.filePath(QStringLiteral("by-id"))));
        // The wait ends at the first announcement; settled() then gives a second one time to come,
        // and the count must still be 1.
        QVERIFY(platform::WaitUntil([&] { return changes > 0; }, 5000));
        settled();
        QCOMPARE(changes, 1);

        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("ttyUSB1"))));
        QVERIFY(platform::WaitUntil([&] { return changes > 1; }, 5000));
        settled();
        QCOMPARE(changes, 2);

        // Destroying the watch ends the announcements: the removal after it must leave the count
        // at 2.
        watch.reset();
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("ttyUSB0"))));
        settled();
        QCOMPARE(changes, 2);

        QVERIFY(!platform::WatchDeviceFolder(dir.filePath(QStringLiteral("none")), [] {}));
    }

    void settingsLiveUnderMorvantekService() {
        auto s = platform::OpenSettings();
        s->setValue(QStringLiteral("ComPort"), QStringLiteral("3"));
        s->sync();
        QCOMPARE(s->organizationName(), QStringLiteral("Morvantek"));
        QCOMPARE(s->applicationName(), QStringLiteral("Service"));
#ifndef Q_OS_WIN
        // The file lies below the test's own folder, so the user's settings are not touched.
        QVERIFY(s->fileName().startsWith(env.configDir()));
        QVERIFY(QFileInfo::exists(s->fileName()));
#endif
    }

    // The settings hold the access-code hashes, the key file opens the
    // stored passwords: both, and their folder, are for the owner only, when
    // first made and when an earlier version left them readable by others.
    // Modes before: -1 not there.
    void ownerOnlyFiles_data() {
        QTest::addColumn<bool>("keyFile");
        QTest::addColumn<int>("folderBefore");
        QTest::addColumn<int>("fileBefore");
        QTest::newRow("settings, first save") << false << -1 << -1;
        QTest::newRow("settings, new file in a 0755 folder") << false << 0755 << -1;
        QTest::newRow("settings, saved over a 0644 file") << false << 0755 << 0644;
        QTest::newRow("settings, saved over a 0666 file in a 0777 folder") << false << 0777 << 0666;
        QTest::newRow("key, first made") << true << -1 << -1;
        QTest::newRow("key, 0644 in a 0755 folder") << true << 0755 << 0644;
    }
    void ownerOnlyFiles() {
#ifdef Q_OS_WIN
        QSKIP("the registry and the system's data protection are per user");
#else
        QFETCH(bool, keyFile);
        QFETCH(int, folderBefore);
        QFETCH(int, fileBefore);
        const QString folder = env.configDir() + QStringLiteral("/Morvantek");
        const QString path = folder + (keyFile ? QStringLiteral("/Service.key") : QStringLiteral("/Service.conf"));
        // Cases and rows before this one leave files here, and a row with -1 needs the folder
        // gone.
        QVERIFY(QDir(folder).removeRecursively());
        // Not the size of any file an earlier row saved: QSettings' file cache
        // takes an equal size and time stamp for an unchanged file.
        const QByteArray before = keyFile ? QByteArray(32, 'k') : QByteArray("[General]\nEarlier=11\n");
        if (folderBefore >= 0) {
            QVERIFY(QDir().mkpath(folder));
            // mkpath() and open() give modes that depend on the umask, so the starting modes are
            // set by chmod.
            QCOMPARE(chmod(QFile::encodeName(folder).constData(), mode_t(folderBefore)), 0);
        }
        if (fileBefore >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
            f.close();
            QCOMPARE(chmod(QFile::encodeName(path).constData(), mode_t(fileBefore)), 0);
        }

        if (keyFile) {
            const QString sealed = platform::ProtectText(QStringLiteral("geheim"));
            QCOMPARE(platform::UnprotectText(sealed), QStringLiteral("geheim"));
        } else {
            // The settings object goes out of scope at the end of this block, which writes the
            // file; the modes are checked after that.
            auto s = platform::OpenSettings();
            QCOMPARE(s->fileName(), path);
            s->setValue(QStringLiteral("ComPort"), QStringLiteral("3"));
        }

        QCOMPARE(FileMode(folder), 0700);
        QCOMPARE(FileMode(path), 0600);
        // Narrowing keeps what was there.
        if (fileBefore >= 0 && keyFile) {
            // A key replaced by a new one would leave texts sealed earlier unreadable.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
        if (fileBefore >= 0 && !keyFile)
            QCOMPARE(platform::OpenSettings()->value(QStringLiteral("Earlier")).toString(), QStringLiteral("11"));
        // The folder was emptied at the start, so in the key rows no ComPort from an earlier row
        // may show.
        QCOMPARE(platform::OpenSettings()->value(QStringLiteral("ComPort")).toString(),
                 keyFile ? QString() : QStringLiteral("3"));
#endif
    }

    void recorderAnswersInOrder() {
        // A queued answer goes before the default one, and is used once.
        env.messages.queueAnswer(platform::msg::No);
        QCOMPARE(platform::MessageBox("a", "b", platform::msg::ButtonsYesNo), platform::msg::No);
        env.messages.setDefaultAnswer(platform::msg::Yes);
        QCOMPARE(platform::MessageBox("c", "d", platform::msg::ButtonsYesNo), platform::msg::Yes);
        platform::ShowMessage("e");
        QCOMPARE(env.messages.texts(), (QStringList{"a", "c", "e"}));
        QVERIFY(env.messages.entries().at(2).simple);
    }

    // Without a sink (no program entry installed the message boxes, no test
    // its recorder) the core answers as a closed box would; the default sink
    // is used once set, and an installed one before it.
    void withoutSinkNothingWaits_data() {
        // The answers follow closing a box: Cancel where there is one, otherwise No, and Ok if it
        // is the sole button.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << platform::msg::ButtonsOk << platform::msg::Ok;
        QTest::newRow("OK, Cancel") << platform::msg::ButtonsOkCancel << platform::msg::Cancel;
        QTest::newRow("Yes, No, Cancel") << platform::msg::ButtonsYesNoCancel << platform::msg::Cancel;
        QTest::newRow("Yes, No") << platform::msg::ButtonsYesNo << platform::msg::No;
    }
    void withoutSinkNothingWaits() {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        platform::SetMessageSink(nullptr);
        // The text must match in full, and the case fails if this warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "caption: text");
        QCOMPARE(platform::MessageBox("text", "caption", buttons), answer);
        {
            platform::RecordingMessageSink fallback;
            fallback.setDefaultAnswer(platform::msg::Yes);
            // Cleared again once the recorder exists, so that no installed sink stands before the
            // default.
            platform::SetMessageSink(nullptr);
            platform::SetDefaultMessageSink(&fallback);
            QCOMPARE(platform::MessageBox("to the default", "x", buttons), platform::msg::Yes);
            platform::SetMessageSink(&env.messages);
            platform::MessageBox("to the installed", "x", buttons);
            // fallback dies at the end of this block, so the default must let go of it first.
            platform::SetDefaultMessageSink(nullptr);
            // The second text is absent although the default was still set then: the installed
            // sink goes first.
            QCOMPARE(fallback.texts(), QStringList{"to the default"});
        }
        QCOMPARE(env.messages.texts().last(), QStringLiteral("to the installed"));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
