// Protected storage of passwords: what is stored never shows the clear text,
// only the same user's key opens it, and old clear values are still read.
#include "platform/protect.h"
#include "support/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

// One TestEnv serves all tests here, and off Windows the key file lies in its configuration
// folder. Two of the tests remove that key, which is harmless to the others because each protects
// its own values and keeps no stored text for later.
class TestProtect : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void roundTrip_data() {
        QTest::addColumn<QString>("clear");
        // An empty text must come back empty too, and must not be reported as an old clear value.
        QTest::newRow("empty") << QString();
        QTest::newRow("four characters") << QStringLiteral("ABCD");
        QTest::newRow("umlauts") << QString::fromUtf8("Müller-Größe äöü ÄÖÜ ß");
        QTest::newRow("blanks and signs") << QStringLiteral(" a=b; [c] \"d\" ");
        QTest::newRow("longer than a keystream block") << QString(100, QLatin1Char('x')) + QStringLiteral("yz");
    }
    void roundTrip() {
        QFETCH(QString, clear);
        const QString stored = platform::ProtectText(clear);
        // Every string contains the empty string, so the check for visible clear text would fail
        // for the empty row.
        if (!clear.isEmpty()) {
            QVERIFY(!stored.isEmpty());
            QVERIFY2(!stored.contains(clear), qPrintable(stored));
        }
        // Starts as true so that the check below passes only if the call itself writes false.
        bool wasClear = true;
        QCOMPARE(platform::UnprotectText(stored, &wasClear), clear);
        QVERIFY(!wasClear);
    }

    // A random nonce: equal passwords do not give equal stored values.
    void sameTextProtectsDifferently() {
        const QString a = platform::ProtectText(QStringLiteral("geheim"));
        const QString b = platform::ProtectText(QStringLiteral("geheim"));
        // Differing values alone would not prove much, so both must also still open to the same
        // text.
        QVERIFY(a != b);
        QCOMPARE(platform::UnprotectText(a), QStringLiteral("geheim"));
        QCOMPARE(platform::UnprotectText(b), QStringLiteral("geheim"));
    }

    // A damaged stored value must never pass as some other password, nor as
    // an old clear value.
    void damagedValueGivesNothing_data() {
        // The number picks the case in the switch of the test below.
        QTest::addColumn<int>("damage");
        QTest::newRow("one character of the middle changed") << 0;
        QTest::newRow("last character changed") << 1;
        QTest::newRow("cut short") << 2;
        QTest::newRow("not base64") << 3;
        QTest::newRow("only the prefix") << 4;
    }
    void damagedValueGivesNothing() {
        QFETCH(int, damage);
        const QString stored = platform::ProtectText(QStringLiteral("Passwort1"));
        const qsizetype colon = stored.indexOf(QLatin1Char(':'));
        // Finds the prefix that ends in a colon; the positions of the damage are counted from
        // there.
        QVERIFY(colon > 0);
        QString bad = stored;
        // Always changes the character: a Q becomes A, while an A becomes B.
        auto flip = [&](qsizetype i) { bad[i] = bad.at(i) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A'); };
        switch (damage) {
        // With 50 characters and the colon at 3 this is 4 + 47 / 2 = 27, the middle of the part
        // behind the prefix.
        case 0: flip(colon + 1 + (stored.size() - colon) / 2); break;
        case 1: flip(stored.size() - 3); break; // before the base64 padding
        // Twelve characters are three whole base64 groups, so the length of the rest does not give
        // the cut away.
        case 2: bad.chop(12); break;
        // Neither sign belongs to the base64 alphabet.
        case 3: bad.insert(colon + 5, QStringLiteral("*!")); break;
        case 4: bad = stored.left(colon + 1); break;
        }
        // Guards the test itself: damage that changed nothing would make the checks below
        // meaningless.
        QVERIFY(bad != stored);
        bool wasClear = true;
        QCOMPARE(platform::UnprotectText(bad, &wasClear), QString());
        QVERIFY(!wasClear);
    }

    // Off Windows, a value protected under a key that is gone cannot be read.
    void lostKeyGivesNothing() {
#ifdef Q_OS_WIN
        QSKIP("the Windows data protection keeps its keys itself");
#else
        const QString stored = platform::ProtectText(QStringLiteral("geheim"));
        // Also proves that protecting a text has created the key file, since removing a missing
        // file fails.
        QVERIFY(QFile::remove(platform::ProtectionKeyPath()));
        QCOMPARE(platform::UnprotectText(stored), QString());
        // A new key is made for the next value.
        const QString again = platform::ProtectText(QStringLiteral("geheim"));
        QCOMPARE(platform::UnprotectText(again), QStringLiteral("geheim"));
#endif
    }

    void clearValueIsReportedClear_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("clear");
        QTest::newRow("old password") << QStringLiteral("ABCD") << true;
        QTest::newRow("umlaut password") << QString::fromUtf8("Kühl") << true;
        // Valid base64 without the prefix still counts as clear text, so an old password of this
        // form is not lost.
        QTest::newRow("looks like base64") << QStringLiteral("QUJDRA==") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void clearValueIsReportedClear() {
        QFETCH(QString, stored);
        QFETCH(bool, clear);
        // Starts as the opposite of the expected answer, so a call that leaves the flag alone
        // fails.
        bool wasClear = !clear;
        QCOMPARE(platform::UnprotectText(stored, &wasClear), stored);
        QCOMPARE(wasClear, clear);
    }

    void keyFileIsOwnerOnly() {
#ifdef Q_OS_WIN
        QSKIP("no key file on Windows");
#else
        // The result is ignored because there may be no key yet; what matters is that the next
        // call has to create the file.
        QFile::remove(platform::ProtectionKeyPath());
        platform::ProtectText(QStringLiteral("x"));
        const QFileInfo key(platform::ProtectionKeyPath());
        QVERIFY(key.exists());
        // The key has to lie in the test's own folder, not among the settings of the user who runs
        // the tests.
        QVERIFY(key.absoluteFilePath().startsWith(env.configDir()));
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // No bit for group or others may remain: mode 0600 passes, 0640 leaves ReadGroup and
        // fails.
        QCOMPARE(key.permissions() & others, QFileDevice::Permissions());
        QVERIFY(key.permissions() & QFileDevice::ReadOwner);
#endif
    }
};

QTEST_GUILESS_MAIN(TestProtect)
#include "test_protect.moc"
