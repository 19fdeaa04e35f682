// The text catalogue: names, identifiers and the run-time language switch.
#include "link/catalogue.h"
#include "platform/localizer.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>
#include <QtTest>

class TestCatalogue : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void namesAndIdentifiersAreUnique() {
        QSet<QByteArray> names;
        QSet<int> ids;
        for (const auto &row : catalogue::kRows) {
            QVERIFY2(QByteArray(row.text.name).startsWith("_S"), row.text.name);
            QVERIFY2(!names.contains(row.text.name), row.text.name);
            QVERIFY2(!ids.contains(row.id), row.text.name);
            QVERIFY(row.id >= 64576 && row.id <= 65535);
            names.insert(row.text.name);
            ids.insert(row.id);
        }
    }

    void germanIsTheSource() {
        QCOMPARE(LoadText("_SUngultigerWertFur1"), QString::fromUtf8("Ungültiger Wert für "));
        QCOMPARE(LoadText("_SEthernet"), QStringLiteral("Ethernet"));
    }

    // A text fetched before and after a switch is shown in the old and then in
    // the new language; every text has its English translation.
    void languageSwitch() {
        auto &loc = platform::Localizer::instance();
        loc.setDirectory(QStringLiteral(MV_BUILD_DIR));
        const auto langs = loc.languages();
        QVERIFY2(langs.size() >= 2, "the English language file lies beside the executable");
        QCOMPARE(langs.at(0).name, QStringLiteral("Deutsch"));
        int switches = 0;
        connect(&loc, &platform::Localizer::afterLanguageChange, this, [&] { ++switches; });

        const QString before = LoadText("_SNetzwerkeinstellunge");
        QVERIFY(loc.SetLanguage(QStringLiteral("en")));
        QCOMPARE(LoadText("_SNetzwerkeinstellunge"), QStringLiteral("Network settings"));
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(MV_BUILD_DIR "/morvantek_en.qm")));
        for (const auto &row : catalogue::kRows)
            QVERIFY2(!english.translate("Catalogue", row.text.german, row.text.name).isEmpty(), row.text.name);
        QVERIFY(loc.SetLanguage(QStringLiteral("de")));
        QCOMPARE(LoadText("_SNetzwerkeinstellunge"), before);
        QCOMPARE(switches, 2);
        QVERIFY(!loc.SetLanguage(QStringLiteral("xx")));
        QCOMPARE(loc.current(), QStringLiteral("de"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
