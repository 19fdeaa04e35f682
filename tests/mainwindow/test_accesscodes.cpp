// The access-code store (hashes in the settings, resolving a typed code to
// its role) and the setup program that fills it without ever taking a code
// on its command line.
#include "mainwindow/accesscodes.h"
#include "platform/settings.h"
#include "support/testenv.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPasswordDigestor>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <openssl/evp.h>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(AccessRole)

namespace {

// Cheap hashes for the many round trips. Only one count is taken, so the
// stored form, the forged values and the setup tool (a process of its own,
// writing with the program's count) use the program's own.
constexpr int kTestIterations = 1000;

// One code per role, in role order.
const QStringList kCodes{QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333"),
                         QStringLiteral("4444"), QStringLiteral("5555")};

QString stored(AccessRole role) {
    auto settings = platform::OpenSettings();
    return settings->value(QStringLiteral("AccessCodes/") + AccessRoleKey(role)).toString();
}

void store(AccessRole role, const QString &value) {
    auto settings = platform::OpenSettings();
    settings->setValue(QStringLiteral("AccessCodes/") + AccessRoleKey(role), value);
    settings->sync();
}

void setUpAllCodes() {
    for (int i = 0; i < AccessRoles().size(); ++i)
        QVERIFY(SetAccessCode(AccessRoles()[i], kCodes[i]));
}

// The code as a token of its own: base64 text may well contain the same
// digits inside a longer run, which is no leak.
bool containsToken(const QString &text, const QString &code) {
    return text.contains(QRegularExpression(QStringLiteral("(?<![0-9A-Za-z+/])") + QRegularExpression::escape(code) +
                                            QStringLiteral("(?![0-9A-Za-z+/=])")));
}

QString settingsFileText() {
    QFile file(platform::OpenSettings()->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

struct ToolRun {
    int exitCode = -1;
    QString output; // standard output and standard error
};

ToolRun runTool(const QStringList &args, const QByteArray &input) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(MV_ACCESS_CODES_TOOL), args);
    if (!tool.waitForStarted())
        return {};
    tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000))
        tool.kill();
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, QString::fromLocal8Bit(tool.readAll())};
}

} // namespace

class TestAccessCodes : public QObject {
    Q_OBJECT

    TestEnv env;

private slots:
    void init() {
        platform::OpenSettings()->clear();
        SetAccessCodeIterations(kTestIterations);
    }

    // The stored form: scheme, the program's iteration count, a random
    // 16-byte salt and the PBKDF2-HMAC-SHA256 of the code's number.
    void storedForm() {
        SetAccessCodeIterations(kAccessCodeIterations);
        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("0815")));
        const QString first = stored(AccessRole::Installer);
        const QStringList parts = first.split(QLatin1Char('$'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0], QStringLiteral("pbkdf2-sha256"));
        QCOMPARE(parts[1], QString::number(kAccessCodeIterations));
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        QCOMPARE(salt.size(), 16);
        const QByteArray expected =
            QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "815", salt, kAccessCodeIterations, 32);
        QCOMPARE(QByteArray::fromBase64(parts[3].toLatin1()), expected);

        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("0815")));
        const QString second = stored(AccessRole::Installer);
        QVERIFY2(second.split(QLatin1Char('$'))[2] != parts[2], "a code set up alone gets a new salt");
        QCOMPARE(ResolveAccessCode(815), AccessRole::Installer);
    }

    // The roles share one salt, so that a typed code needs one derivation:
    // a code set up or changed beside others takes their salt, one set up
    // alone a new one.
    void saltIsShared() {
        auto saltOf = [](AccessRole role) { return stored(role).section(QLatin1Char('$'), 2, 2); };
        setUpAllCodes();
        const QString salt = saltOf(AccessRole::Installer);
        QCOMPARE(QByteArray::fromBase64(salt.toLatin1()).size(), 16);
        for (AccessRole role : AccessRoles())
            QCOMPARE(saltOf(role), salt);
        QVERIFY(SetAccessCode(AccessRole::Factory1, QStringLiteral("6666")));
        QCOMPARE(saltOf(AccessRole::Factory1), salt);
        for (int i = 0; i < AccessRoles().size(); ++i)
            QCOMPARE(ResolveAccessCode(i == 2 ? 6666 : kCodes[i].toInt()), AccessRoles()[i]);
        for (AccessRole role : AccessRoles())
            QVERIFY(SetAccessCode(role, QString()));
        QVERIFY(SetAccessCode(AccessRole::Level2, QStringLiteral("2222")));
        QVERIFY(saltOf(AccessRole::Level2) != salt);
    }

    // Values of earlier versions, a salt each, written here with the real
    // PBKDF2: each still lets its own code in, and a code set up beside them
    // takes the first one's salt.
    void ownSaltsStillVerify() {
        QStringList salts;
        for (int i = 0; i < AccessRoles().size(); ++i) {
            const QByteArray salt(16, char('a' + i));
            const QByteArray code = kCodes[i].toLatin1();
            QByteArray hash(32, '\0');
            QCOMPARE(PKCS5_PBKDF2_HMAC(code.constData(), int(code.size()),
                                       reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                                       kTestIterations, EVP_sha256(), int(hash.size()),
                                       reinterpret_cast<unsigned char *>(hash.data())),
                     1);
            salts << QString::fromLatin1(salt.toBase64());
            store(AccessRoles()[i], QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                                        .arg(QString::number(kTestIterations), salts.last(),
                                             QString::fromLatin1(hash.toBase64())));
        }
        for (int i = 0; i < AccessRoles().size(); ++i) {
            QVERIFY(HasAccessCode(AccessRoles()[i]));
            QCOMPARE(ResolveAccessCode(kCodes[i].toInt()), AccessRoles()[i]);
        }
        QVERIFY(SetAccessCode(AccessRole::Diagnostics, QStringLiteral("7777")));
        QCOMPARE(stored(AccessRole::Diagnostics).section(QLatin1Char('$'), 2, 2), salts.first());
        QCOMPARE(ResolveAccessCode(7777), AccessRole::Diagnostics);
        QCOMPARE(ResolveAccessCode(5555), AccessRole::None);
    }

    void noClearCodeInTheSettingsFile() {
        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("0815")));
        QVERIFY(SetAccessCode(AccessRole::Level2, QStringLiteral("4711")));
        QVERIFY(SetAccessCode(AccessRole::Factory1, QStringLiteral("2468")));
        QVERIFY(SetAccessCode(AccessRole::Factory2, QStringLiteral("9753")));
        QVERIFY(SetAccessCode(AccessRole::Diagnostics, QStringLiteral("7")));
        const QString text = settingsFileText();
        QVERIFY(text.contains(QStringLiteral("AccessCodes")));
        for (const char *code : {"0815", "815", "4711", "2468", "9753", "7"})
            QVERIFY2(!containsToken(text, QLatin1String(code)), code);
    }

    void resolve_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<AccessRole>("role");
        QTest::addColumn<int>("level");
        QTest::newRow("installer") << "1111" << AccessRole::Installer << 1;
        QTest::newRow("level 2") << "2222" << AccessRole::Level2 << 2;
        QTest::newRow("first factory") << "3333" << AccessRole::Factory1 << 3;
        QTest::newRow("second factory") << "4444" << AccessRole::Factory2 << 3;
        QTest::newRow("diagnostics") << "5555" << AccessRole::Diagnostics << 3;
        QTest::newRow("leading zeros") << "001111" << AccessRole::Installer << 1;
        QTest::newRow("wrong code") << "1112" << AccessRole::None << 0;
        QTest::newRow("zero") << "0" << AccessRole::None << 0;
        QTest::newRow("negative") << "-1111" << AccessRole::None << 0;
        QTest::newRow("beyond four digits") << "11111" << AccessRole::None << 0;
    }

    void resolve() {
        QFETCH(QString, typed);
        QFETCH(AccessRole, role);
        QFETCH(int, level);
        setUpAllCodes();
        const AccessRole got = ResolveAccessCode(typed.toInt());
        QCOMPARE(got, role);
        QCOMPARE(LevelForRole(got), level);
    }

    // "0815" and "815" are one code whichever way either was typed.
    void codeIsItsNumber_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("typed");
        QTest::newRow("set with zero, typed without") << "0815" << 815;
        QTest::newRow("set without zero") << "815" << 815;
        QTest::newRow("blanks around") << " 0815 " << 815;
    }

    void codeIsItsNumber() {
        QFETCH(QString, set);
        QFETCH(int, typed);
        QVERIFY(SetAccessCode(AccessRole::Level2, set));
        QCOMPARE(ResolveAccessCode(typed), AccessRole::Level2);
    }

    void noCodesSetUp() {
        for (AccessRole role : AccessRoles())
            QVERIFY(!HasAccessCode(role));
        for (int code : {0, 1, 815, 1111, 9999})
            QCOMPARE(ResolveAccessCode(code), AccessRole::None);
    }

    void refusedCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("text") << "abc";
        QTest::newRow("digits and text") << "12ab";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-5";
        QTest::newRow("five digits") << "10000";
        QTest::newRow("decimal") << "12,5";
    }

    void refusedCodes() {
        QFETCH(QString, code);
        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("1111")));
        const QString before = stored(AccessRole::Installer);
        QVERIFY(!SetAccessCode(AccessRole::Installer, code));
        QCOMPARE(stored(AccessRole::Installer), before);
    }

    void emptyCodeRemoves() {
        setUpAllCodes();
        QVERIFY(SetAccessCode(AccessRole::Level2, QString()));
        QVERIFY(!HasAccessCode(AccessRole::Level2));
        QCOMPARE(ResolveAccessCode(2222), AccessRole::None);
        QCOMPARE(ResolveAccessCode(1111), AccessRole::Installer);
    }

    // A value changed by hand never lets a code in, whatever part was touched.
    void tamperedValue_data() {
        QTest::addColumn<int>("part");    // -1: the whole value
        QTest::addColumn<QString>("with"); // replacement of that part
        QTest::newRow("clear code as value") << -1 << "1111";
        QTest::newRow("other scheme") << 0 << "pbkdf2-sha1";
        QTest::newRow("other iteration count") << 1 << "1001";
        QTest::newRow("iterations not a number") << 1 << "many";
        QTest::newRow("huge iteration count") << 1 << "2000000000";
        QTest::newRow("count with a blank") << 1 << " 1000";
        QTest::newRow("count with a leading zero") << 1 << "01000";
        QTest::newRow("count with a plus sign") << 1 << "+1000";
        QTest::newRow("a fifth field") << 3 << "AAAA$AAAA";
        QTest::newRow("a megabyte of base64") << 2 << QString(1 << 20, QLatin1Char('A'));
        QTest::newRow("control bytes") << -1 << QString::fromLatin1("\x01\x02$\xff\x7f$$");
        QTest::newRow("other salt") << 2 << "AAAAAAAAAAAAAAAAAAAAAA==";
        QTest::newRow("salt not base64") << 2 << "not*base64";
        QTest::newRow("hash of the wrong length") << 3 << "AAAA";
        QTest::newRow("empty hash") << 3 << "";
    }

    void tamperedValue() {
        QFETCH(int, part);
        QFETCH(QString, with);
        setUpAllCodes();
        QStringList parts = stored(AccessRole::Installer).split(QLatin1Char('$'));
        if (part < 0)
            parts = QStringList{with};
        else
            parts[part] = with;
        store(AccessRole::Installer, parts.join(QLatin1Char('$')));
        QCOMPARE(ResolveAccessCode(1111), AccessRole::None);
        QCOMPARE(ResolveAccessCode(2222), AccessRole::Level2);
    }

    void flippedHashByte() {
        setUpAllCodes();
        QStringList parts = stored(AccessRole::Diagnostics).split(QLatin1Char('$'));
        QByteArray hash = QByteArray::fromBase64(parts[3].toLatin1());
        hash[31] = char(hash[31] ^ 0x01);
        parts[3] = QString::fromLatin1(hash.toBase64());
        store(AccessRole::Diagnostics, parts.join(QLatin1Char('$')));
        QCOMPARE(ResolveAccessCode(5555), AccessRole::None);
    }

    // Only the count the program writes is taken: a code stored under any
    // other count, even by the program itself, counts as not set up.
    void otherStoredCountIsNotTaken() {
        SetAccessCodeIterations(1500);
        QVERIFY(SetAccessCode(AccessRole::Factory1, QStringLiteral("3333")));
        SetAccessCodeIterations(kTestIterations);
        QVERIFY(SetAccessCode(AccessRole::Factory2, QStringLiteral("4444")));
        QCOMPARE(stored(AccessRole::Factory1).section(QLatin1Char('$'), 1, 1), QStringLiteral("1500"));
        QVERIFY(!HasAccessCode(AccessRole::Factory1));
        QCOMPARE(ResolveAccessCode(3333), AccessRole::None);
        QCOMPARE(ResolveAccessCode(4444), AccessRole::Factory2);
    }

    // Values written by hand in the stored form, with the real PBKDF2 of the
    // code for the count, salt and hash length they name wherever that is
    // cheap to compute: only the program's own form is taken; every other one
    // counts as not set up, so it is never derived and never lets its code in.
    void forgedValue_data() {
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<int>("saltBytes");
        QTest::addColumn<int>("hashBytes");
        QTest::addColumn<bool>("taken");
        const QString own = QString::number(kAccessCodeIterations);
        QTest::newRow("the program's own form") << own << 16 << 32 << true;
        QTest::newRow("one iteration") << "1" << 16 << 32 << false;
        QTest::newRow("one iteration fewer") << "199999" << 16 << 32 << false;
        QTest::newRow("five million iterations") << "5000000" << 16 << 32 << false;
        QTest::newRow("count not a number") << "2e5" << 16 << 32 << false;
        QTest::newRow("empty count") << "" << 16 << 32 << false;
        QTest::newRow("salt too short") << own << 8 << 32 << false;
        QTest::newRow("salt one byte too long") << own << 17 << 32 << false;
        QTest::newRow("hash too short") << own << 16 << 31 << false;
        QTest::newRow("hash twice as long") << own << 16 << 64 << false;
        QTest::newRow("huge salt field") << own << 1000000 << 32 << false;
        QTest::newRow("huge count field") << QString(100000, QLatin1Char('9')) << 16 << 32 << false;
    }

    void forgedValue() {
        QFETCH(QString, iterations);
        QFETCH(int, saltBytes);
        QFETCH(int, hashBytes);
        QFETCH(bool, taken);
        SetAccessCodeIterations(kAccessCodeIterations);
        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("1111")));
        const QByteArray salt(saltBytes, '\x5a');
        bool number = false;
        const int count = iterations.toInt(&number);
        QByteArray hash(hashBytes, '\x11');
        if (number && count <= kAccessCodeIterations)
            QCOMPARE(PKCS5_PBKDF2_HMAC("5555", 4, reinterpret_cast<const unsigned char *>(salt.constData()),
                                       int(salt.size()), count, EVP_sha256(), int(hash.size()),
                                       reinterpret_cast<unsigned char *>(hash.data())),
                     1);
        store(AccessRole::Diagnostics, QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                                           .arg(iterations, QString::fromLatin1(salt.toBase64()),
                                                QString::fromLatin1(hash.toBase64())));
        QCOMPARE(HasAccessCode(AccessRole::Diagnostics), taken);
        QCOMPARE(ResolveAccessCode(5555), taken ? AccessRole::Diagnostics : AccessRole::None);
        QCOMPARE(ResolveAccessCode(1111), AccessRole::Installer);
    }

    // Two roles with one code (set by hand): the first role wins.
    void firstRoleWins() {
        QVERIFY(SetAccessCode(AccessRole::Factory2, QStringLiteral("1234")));
        QVERIFY(SetAccessCode(AccessRole::Level2, QStringLiteral("1234")));
        QCOMPARE(ResolveAccessCode(1234), AccessRole::Level2);
        QCOMPARE(RolesWithAccessCode(1234), (QList<AccessRole>{AccessRole::Level2, AccessRole::Factory2}));
    }

    // The setup program fed from a pipe. `before`: codes set up first (one
    // per role, "" none); `after`: what each role has afterwards ("=" its
    // code from before untouched, "" none).
    void setupTool_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("after");
        const QStringList none{"", "", "", "", ""};
        const QStringList all = kCodes;
        const QStringList unchanged{"=", "=", "=", "=", "="};
        QTest::newRow("sets a code, keeps the others empty")
            << none << QByteArray("1357\n\n\n\n\n") << 0 << QStringList{"1357", "", "", "", ""};
        QTest::newRow("keeps, removes and changes")
            << all << QByteArray("\n-\n0939\n\n-\n") << 0 << QStringList{"=", "", "939", "=", ""};
        QTest::newRow("line ends of a Windows file")
            << all << QByteArray("\r\n-\r\n\r\n\r\n\r\n") << 0 << QStringList{"=", "", "=", "=", "="};
        QTest::newRow("a code freed in the same run")
            << all << QByteArray("\n4444\n\n-\n\n") << 0 << QStringList{"=", "4444", "=", "", "="};
        QTest::newRow("one new code for two roles")
            << none << QByteArray("1357\n\n\n\n1357\n") << 1 << none;
        QTest::newRow("new code of a role that keeps it")
            << all << QByteArray("\n4444\n\n\n\n") << 1 << unchanged;
        QTest::newRow("same number with a leading zero")
            << all << QByteArray("\n05555\n\n\n\n") << 1 << unchanged;
        QTest::newRow("not a number") << all << QByteArray("12ab\n\n\n\n\n") << 1 << unchanged;
        QTest::newRow("zero") << all << QByteArray("\n0\n\n\n\n") << 1 << unchanged;
        QTest::newRow("five digits") << all << QByteArray("\n\n\n\n10000\n") << 1 << unchanged;
        QTest::newRow("fewer lines than roles") << all << QByteArray("1357\n\n") << 1 << unchanged;
        QTest::newRow("last line without line end")
            << none << QByteArray("\n\n\n\n2468") << 0 << QStringList{"", "", "", "", "2468"};
    }

    void setupTool() {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QStringList, after);
        SetAccessCodeIterations(kAccessCodeIterations); // the tool's count
        const QList<AccessRole> &roles = AccessRoles();
        QStringList storedBefore;
        for (int i = 0; i < roles.size(); ++i) {
            if (!before[i].isEmpty())
                QVERIFY(SetAccessCode(roles[i], before[i]));
            storedBefore << stored(roles[i]);
        }

        const ToolRun run = runTool({}, input);
        QCOMPARE(run.exitCode, exitCode);
        for (const QString &line : QString::fromLatin1(input).split(QLatin1Char('\n'))) {
            const QString code = line.trimmed();
            if (!code.isEmpty() && code != QLatin1String("-"))
                QVERIFY2(!containsToken(run.output, code), qPrintable(run.output));
        }

        for (int i = 0; i < roles.size(); ++i) {
            const QString key = AccessRoleKey(roles[i]);
            if (after[i] == QLatin1String("=")) {
                QVERIFY2(stored(roles[i]) == storedBefore[i], qPrintable(key));
            } else if (after[i].isEmpty()) {
                QVERIFY2(!HasAccessCode(roles[i]), qPrintable(key));
            } else {
                QVERIFY2(stored(roles[i]).startsWith(QStringLiteral("pbkdf2-sha256$200000$")), qPrintable(key));
                QCOMPARE(ResolveAccessCode(after[i].toInt()), roles[i]);
            }
        }
    }

    void setupToolList() {
        SetAccessCodeIterations(kAccessCodeIterations);
        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("1357")));
        QVERIFY(SetAccessCode(AccessRole::Diagnostics, QStringLiteral("2468")));
        const ToolRun run = runTool({QStringLiteral("--list")}, {});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        const QList<bool> set{true, false, false, false, true};
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(lines[i].startsWith(AccessRoleKey(AccessRoles()[i])), qPrintable(lines[i]));
            QCOMPARE(lines[i].endsWith(QStringLiteral(": gesetzt")), set[i]);
            QCOMPARE(lines[i].endsWith(QStringLiteral(": nicht gesetzt")), !set[i]);
        }
        QVERIFY(!containsToken(run.output, QStringLiteral("1357")));
        QVERIFY(!containsToken(run.output, QStringLiteral("2468")));
    }

    // A code on the command line is refused and not repeated back.
    void setupToolRefusesArguments() {
        const ToolRun run = runTool({QStringLiteral("4321")}, QByteArray("\n\n\n\n\n"));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!containsToken(run.output, QStringLiteral("4321")));
        for (AccessRole role : AccessRoles())
            QVERIFY(!HasAccessCode(role));
    }

#ifdef Q_OS_UNIX
    // On a terminal the typed code must never come back to the screen: the
    // echo is off before each prompt appears, and a refused entry is asked
    // for again.
    void setupToolOnTerminalDoesNotEcho() {
        SetAccessCodeIterations(kAccessCodeIterations);
        int master = -1;
        const QByteArray tool = QByteArrayLiteral(MV_ACCESS_CODES_TOOL);
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        QVERIFY(pid >= 0);
        if (pid == 0) {
            execl(tool.constData(), tool.constData(), static_cast<char *>(nullptr));
            _exit(127);
        }
        QByteArray screen;
        // Reads until `marker` has appeared `count` times in all; false at
        // the end of the output. The poll limit only keeps a broken tool
        // from hanging the test.
        auto readUntil = [&](const QByteArray &marker, int count) {
            while (screen.count(marker) < count) {
                pollfd fd{master, POLLIN, 0};
                if (poll(&fd, 1, 60000) <= 0)
                    return false;
                char buffer[512];
                const ssize_t n = read(master, buffer, sizeof buffer);
                if (n <= 0)
                    return false;
                screen.append(buffer, n);
            }
            return true;
        };
        auto type = [&](const char *line) {
            const QByteArray bytes = QByteArray(line) + '\r';
            return write(master, bytes.constData(), size_t(bytes.size())) == bytes.size();
        };
        const QByteArray prompt("]: ");
        const char *answers[] = {"12ab", "1357", "", "2468", "", ""};
        int prompts = 0;
        for (const char *answer : answers) {
            QVERIFY2(readUntil(prompt, ++prompts), screen.constData());
            QVERIFY(type(answer));
        }
        readUntil(QByteArray("\x01"), 1); // the rest, up to the end of the output
        // The terminal is closed only once the tool has ended: closed while
        // it still exits, it would hang up on it (SIGHUP).
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        close(master);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);

        const QString text = QString::fromLocal8Bit(screen);
        QVERIFY2(text.contains(QStringLiteral("Ungültiger Code")), qPrintable(text));
        for (const char *code : {"12ab", "1357", "2468"})
            QVERIFY2(!text.contains(QLatin1String(code)), qPrintable(text));
        QCOMPARE(ResolveAccessCode(1357), AccessRole::Installer);
        QCOMPARE(ResolveAccessCode(2468), AccessRole::Factory1);
        QVERIFY(!HasAccessCode(AccessRole::Level2));
    }
#endif
};

QTEST_GUILESS_MAIN(TestAccessCodes)
#include "test_accesscodes.moc"
