// The SMS texts form: its captions are what commands 26 and 27 carry, in the
// language chosen at the moment of sending.
#include "dialogs/sms/smsform.h"
#include "platform/localizer.h"
#include "support/bytes.h"
#include "support/smsblocks.h"
#include "support/testenv.h"

#include <QScopeGuard>
#include <QtTest>

using testbytes::ToHex;


class TestSmsForm : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The catalogues are looked up in the build directory, so this must run before any row
    // switches the language.
    void initTestCase() { platform::Localizer::instance().setDirectory(QStringLiteral(MV_BUILD_DIR)); }

    void captionsInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QByteArray>("texts");
        QTest::newRow("German") << "de" << smsblocks::kGermanWords << smsblocks::kGermanTexts;
        QTest::newRow("English") << "en" << smsblocks::kEnglishWords << smsblocks::kEnglishTexts;
    }
    void captionsInEitherLanguage() {
        QFETCH(QString, language);
        QFETCH(QByteArray, words);
        QFETCH(QByteArray, texts);
        TSMS_Form form;
        // The global pointer must refer to this form as soon as it is constructed.
        QCOMPARE(SMS_Form, &form);
        auto &localizer = platform::Localizer::instance();
        // A failing check returns early; the guard still restores German, so the next row doesn't
        // start in English.
        const auto german = qScopeGuard([&] { localizer.SetLanguage(QStringLiteral("de")); });
        // Switched after the form exists, as at run time.
        QVERIFY(localizer.SetLanguage(language));
        // Taken after the switch: texts read earlier would carry the previous language. Both
        // blocks are built from this one copy.
        const logger::SmsTexts t = form.Texts();
        QCOMPARE(ToHex(logger::BuildSmsWords(t)), ToHex(words));
        QCOMPARE(ToHex(logger::BuildSmsTexts(t)), ToHex(texts));
        // Collecting the texts must not show the form.
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestSmsForm)
#include "test_smsform.moc"
