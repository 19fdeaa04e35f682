// The download engine's device table and run parameters, without a link.
#include "firmware/downloadengine.h"
#include "support/testenv.h"

#include <QtTest>

class TestDownloadEngine : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // Caption, target and run parameters by device code.
    void targets_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("solarVariant");
        QTest::addColumn<QByteArray>("erase"); // the erase command's payload
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<bool>("eighth");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("bankRule");
        using B = firmware::BankRule;
        QTest::newRow("interface") << 10 << "Download Kelvo Service" << 10 << 0 << QByteArray("\xAB") << 128 << false << 1 << int(B::Plain);
        QTest::newRow("Solar 1") << 11 << "Download Kelvo Solar" << 11 << 1 << QByteArray("\xAB") << 128 << false << 1 << int(B::Plain);
        QTest::newRow("Solar 3") << 11 << "Download Kelvo Solar" << 11 << 3 << QByteArray("\xAB") << 128 << true << 5 << int(B::None);
        QTest::newRow("Compact") << 13 << "Download Kelvo Compact" << 13 << 0 << QByteArray("\xAB") << 128 << false << 1 << int(B::CompactException);
        QTest::newRow("Solar II") << 36 << "Download KelvoSolar II" << 36 << 0 << QByteArray("\xAB") << 128 << true << 5 << int(B::None);
        QTest::newRow("Frescado II") << 255 << "Download KelvoFrescado II" << 20 << 0 << QByteArray("\xAB") << 128 << true << 5 << int(B::None);
        QTest::newRow("extender") << 18 << "Download KelvoExtender" << 18 << 0 << QByteArray("\x12\xAB") << 128 << false << 1 << int(B::Plain);
        QTest::newRow("extender Rev. 2 at 18") << 253 << "Download KelvoExtener II" << 18 << 0 << QByteArray("\x12\xAB") << 128 << false << 1 << int(B::Plain);
        QTest::newRow("extender Rev. 2 at 22") << 251 << "Download KelvoExtener II" << 22 << 0 << QByteArray("\x16\xAB") << 128 << false << 1 << int(B::Plain);
        QTest::newRow("coupler") << 38 << "Download Kelvo Koppler" << 38 << 0 << QByteArray("\x26\xAB") << 64 << false << 1 << int(B::Plain);
        QTest::newRow("connection module") << 35 << "Download Lindarmodul XL" << 35 << 0 << QByteArray("\x23\xAB") << 128 << false << 1 << int(B::Plain);
        QTest::newRow("unknown code: controller form") << 40 << "" << 40 << 0 << QByteArray("\xAB") << 128 << false << 1 << int(B::Plain);
    }
    void targets() {
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(int, target);
        QFETCH(int, solarVariant);
        QFETCH(QByteArray, erase);
        QFETCH(int, blockSize);
        QFETCH(bool, eighth);
        QFETCH(int, tries);
        QFETCH(int, bankRule);
        const firmware::DeviceRow *row = firmware::DeviceRowFor(code);
        QCOMPARE(row ? LoadText(row->caption) : QString(), caption);
        QCOMPARE(row ? row->target : code, target);
        const firmware::BootloaderTarget t = firmware::TargetFor(code, target, solarVariant);
        const std::vector<uint8_t> e = firmware::DownloadEngine::Command(t, {0xAB});
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.data()), int(e.size())), erase);
        QCOMPARE(t.blockSize, blockSize);
        QCOMPARE(t.eighthUnits, eighth);
        QCOMPARE(t.tries, tries);
        QCOMPARE(int(t.bankRule), bankRule);
    }
};

QTEST_GUILESS_MAIN(TestDownloadEngine)
#include "test_downloadengine.moc"
