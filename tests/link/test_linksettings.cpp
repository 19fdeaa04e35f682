// Reading and writing the link settings: defaults, unreadable values, the
// connection-type rule, the stored form, and the protected UDP password.
#include "link/linksettingsstore.h"
#include "platform/protect.h"
#include "support/testenv.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Checks LoadLinkSettings and SaveLinkSettings against an INI file in a temporary directory.
// init() makes a new directory before every run, data rows included, and store() opens the file in
// it, so init() has to come first. Tests plant single values with put() and read the whole
// structure with load(); the longer ones save through a store held in an inner block, so that it
// is destroyed, and its changes written, before the file is opened again. This path is handed to
// the load as the default, which keeps the expected paths independent of the working directory.
const QString kDefaultPath = QStringLiteral("D:\\Programm\\Software\\*.hex");

// The number a numeric or flag setting holds (flags as 0 or 1).
int numberOf(const LinkSettings &s, const QString &key) {
    if (key == QLatin1String("ComPort")) return s.ComPort;
    if (key == QLatin1String("UdpPort")) return s.UdpPort;
    if (key == QLatin1String("Direktverbindung")) return s.Direktverbindung;
    if (key == QLatin1String("LokalesNetzwerk")) return s.LokalesNetzwerk;
    if (key == QLatin1String("TP_BC")) return s.TP_BC;
    if (key == QLatin1String("Vlt")) return s.Vlt;
    if (key == QLatin1String("Cmf")) return s.Cmf;
    if (key == QLatin1String("Auto")) return s.Auto;
    if (key == QLatin1String("Monitor")) return s.Monitor;
    // qFatal ends the program, so a mistyped key in a table cannot pass as a value, and no return
    // is needed after it.
    qFatal("not a numeric setting: %s", qPrintable(key));
}

} // namespace

class TestLinkSettings : public QObject {
    Q_OBJECT
    TestEnv env;
    // Owns the directory: replacing the pointer in init() destroys the previous QTemporaryDir,
    // which removes its store file as well.
    std::unique_ptr<QTemporaryDir> dir;

    // A store of its own for each test.
    std::unique_ptr<QSettings> store() {
        // The caller owns the object. Its destructor writes pending changes, so the lifetime of
        // the returned pointer decides when a value reaches the file.
        return std::make_unique<QSettings>(dir->filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    }
    LinkSettings load() {
        auto s = store();
        return LoadLinkSettings(*s, kDefaultPath);
    }
    void put(const QString &key, const QString &value) {
        // Writes the text directly, without SaveLinkSettings, so that a test can plant values a
        // save would not produce, such as "7x" for a port. The change is written when s goes out
        // of scope.
        auto s = store();
        s->setValue(key, value);
    }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void emptyStoreGivesDefaults() {
        const LinkSettings s = load();
        // The defaults are not simply zero: ComPort is 1, and Direktverbindung, Vlt and Auto are
        // set. A structure that was merely zeroed would fail here.
        QCOMPARE(s.ComPort, 1);
        QCOMPARE(s.UdpPort, 0);
        QVERIFY(s.Direktverbindung);
        QVERIFY(!s.LokalesNetzwerk);
        QVERIFY(!s.TP_BC);
        QVERIFY(s.Vlt);
        QVERIFY(!s.Cmf);
        QVERIFY(s.Auto);
        QVERIFY(!s.Monitor);
        QVERIFY(s.UdpAdress.isEmpty() && s.UdpPasswort.isEmpty() && s.Mac.isEmpty() && s.Modem.isEmpty() &&
                s.PortName.isEmpty());
        for (const QString *path : {&s.AppService, &s.AppServLAN, &s.AppSolar, &s.AppSolar2, &s.AppComfort2,
                                    &s.AppCompact2, &s.AppHeizG, &s.AppHeizU, &s.AppFWR, &s.AppExt, &s.AppGate,
                                    &s.AppKopp, &s.AppLiXL, &s.AppFrescado2, &s.AppExt2})
            QCOMPARE(*path, kDefaultPath);
    }

    void defaultPathIsTheCurrentDirectory() {
        const QChar sep = QDir::separator();
        // QDir::currentPath() uses forward slashes on every platform, so it is converted before
        // the native separator is appended.
        const QString expected = QDir::toNativeSeparators(QDir::currentPath()) + sep + QStringLiteral("Software") +
                                 sep + QStringLiteral("*.hex");
        QCOMPARE(DefaultFirmwarePath(), expected);
        auto s = store();
        // Loading without a path argument must fall back on the same path that
        // DefaultFirmwarePath() gives. The store is empty, so AppFWR shows that default.
        QCOMPARE(LoadLinkSettings(*s).AppFWR, expected);
    }

    // A value that is not a whole decimal number gives the default; blanks
    // around a number do not matter; a flag is set by any number but 0.
    void storedNumbers_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("ComPort text") << "ComPort" << "abc" << 1;
        QTest::newRow("ComPort empty") << "ComPort" << "" << 1;
        QTest::newRow("ComPort blanks") << "ComPort" << " 7 " << 7;
        QTest::newRow("ComPort decimal") << "ComPort" << "1.5" << 1;
        QTest::newRow("ComPort decimal comma") << "ComPort" << "1,5" << 1;
        QTest::newRow("ComPort hex") << "ComPort" << "0x10" << 1;
        // 2147483648 is 2^31, one more than a signed 32-bit int can hold. It counts as unreadable
        // and gives 1, not a wrapped negative number.
        QTest::newRow("ComPort too large") << "ComPort" << "2147483648" << 1;
        QTest::newRow("ComPort number then text") << "ComPort" << "7x" << 1;
        // -1 and 0 are meaningful values and must come back unchanged; a load that replaced
        // everything below 1 by the default would lose them.
        QTest::newRow("ComPort UDP") << "ComPort" << "-1" << -1;
        QTest::newRow("ComPort modem") << "ComPort" << "0" << 0;
        QTest::newRow("UdpPort") << "UdpPort" << "8001" << 8001;
        QTest::newRow("UdpPort text") << "UdpPort" << "port" << 0;
        QTest::newRow("Vlt 0") << "Vlt" << "0" << 0;
        QTest::newRow("Vlt 2") << "Vlt" << "2" << 1;
        // An unreadable flag takes the default of its own key, not a common one: 1 for Vlt here, 0
        // for Cmf below.
        QTest::newRow("Vlt text") << "Vlt" << "nein" << 1;
        QTest::newRow("Cmf -1") << "Cmf" << "-1" << 1;
        QTest::newRow("Cmf text") << "Cmf" << "ja" << 0;
        QTest::newRow("Auto 0") << "Auto" << "0" << 0;
        QTest::newRow("Auto empty") << "Auto" << "" << 1;
        QTest::newRow("Monitor 1") << "Monitor" << "1" << 1;
        QTest::newRow("Monitor decimal") << "Monitor" << "1.0" << 0;
        QTest::newRow("TP_BC 5") << "TP_BC" << "5" << 1;
    }
    void storedNumbers() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        put(key, stored);
        QCOMPARE(numberOf(load(), key), expected);
    }

    // Only the local network connection keeps an addressed (not direct)
    // connection over a restart.
    void connectionTypeRule_data() {
        // The loaded flag is set if Direktverbindung is stored as set or LokalesNetzwerk is not
        // set. Stored as 0 and 0 it therefore loads as true, while local 1 with direct 0 stays
        // false.
        QTest::addColumn<QString>("lokal");
        QTest::addColumn<QString>("direkt");
        QTest::addColumn<bool>("expectedDirekt");
        QTest::newRow("Internet becomes direct") << "0" << "0" << true;
        QTest::newRow("direct stays") << "0" << "1" << true;
        QTest::newRow("local network addressed") << "1" << "0" << false;
        QTest::newRow("local network direct") << "1" << "1" << true;
        // The null string tells the test to leave the key out. A missing local flag counts as its
        // default, not set, and so does the unreadable one in the next row; both connections
        // become direct.
        QTest::newRow("local flag missing") << QString() << "0" << true;
        QTest::newRow("local flag unreadable") << "x" << "0" << true;
        QTest::newRow("local flag 2") << "2" << "0" << false;
    }
    void connectionTypeRule() {
        QFETCH(QString, lokal);
        QFETCH(QString, direkt);
        QFETCH(bool, expectedDirekt);
        // The test is for null, not for empty: an empty text would still be a stored value, which
        // is a different case from a missing key.
        if (!lokal.isNull())
            put(QStringLiteral("LokalesNetzwerk"), lokal);
        put(QStringLiteral("Direktverbindung"), direkt);
        QCOMPARE(load().Direktverbindung, expectedDirekt);
    }

    // Every value is written on every save, numbers and flags as decimal
    // text (strings in the registry, not numbers), and reads back equal.
    void saveWritesEveryValueAsText() {
        // Every number and flag below differs from its default, so a field that the save skips or
        // fills with the default is noticed.
        LinkSettings s;
        s.ComPort = -1;
        s.PortName = QStringLiteral("/dev/pts/4");
        s.UdpPort = 8001;
        s.UdpAdress = QStringLiteral("192.168.1.20");
        s.UdpPasswort = QStringLiteral("ABCD");
        s.Direktverbindung = false;
        s.LokalesNetzwerk = true;
        s.TP_BC = true;
        s.Mac = QStringLiteral("00-11-22-33-44-55");
        s.Vlt = false;
        s.Cmf = true;
        s.Modem = QStringLiteral("Modem A");
        // This list and the paths array below run in parallel: entry i here names the field that
        // entry i there points to. A new path has to go into both at the same position.
        const QStringList pathKeys = {"AppService", "AppServLAN", "AppSolar",  "AppSolar2", "AppComfort2",
                                      "AppCompact2", "AppHeizG",  "AppHeizU",  "AppFWR",    "AppExt",
                                      "AppGate",    "AppKopp",    "AppLiXL",   "AppFrescado2", "AppExt2"};
        QString *paths[] = {&s.AppService, &s.AppServLAN, &s.AppSolar, &s.AppSolar2, &s.AppComfort2,
                            &s.AppCompact2, &s.AppHeizG, &s.AppHeizU, &s.AppFWR, &s.AppExt, &s.AppGate,
                            &s.AppKopp, &s.AppLiXL, &s.AppFrescado2, &s.AppExt2};
        // Each path contains its own key, so two fields swapped in the save would be found. The
        // backslashes and the umlaut must also survive the escaping of the INI format.
        for (int i = 0; i < pathKeys.size(); ++i)
            *paths[i] = QString::fromUtf8("C:\\Firmware\\%1 ä.hex").arg(pathKeys.at(i));
        s.Auto = false;
        s.Monitor = true;

        // UdpPasswort is missing here because its stored form is not the clear text; only its key
        // is added to the wanted keys further down.
        QMap<QString, QString> expected = {
            {"ComPort", "-1"}, {"UdpPort", "8001"}, {"UdpAdress", "192.168.1.20"}, {"Direktverbindung", "0"},
            {"LokalesNetzwerk", "1"}, {"TP_BC", "1"}, {"Mac", "00-11-22-33-44-55"}, {"Vlt", "0"}, {"Cmf", "1"},
            {"Modem", "Modem A"}, {"Auto", "0"}, {"Monitor", "1"}, {"PortName", "/dev/pts/4"}};
        for (int i = 0; i < pathKeys.size(); ++i)
            expected.insert(pathKeys.at(i), *paths[i]);

        {
            auto st = store();
            st->setValue(QStringLiteral("Fremd"), QStringLiteral("bleibt")); // not ours: left alone
            SaveLinkSettings(*st, s);
            // The type is checked on the object that was just written to, since INI text does not
            // record whether an int or a string was stored.
            for (const QString &key : LinkSettingsKeys())
                QVERIFY2(st->value(key).typeId() == QMetaType::QString, qPrintable(key));
        }
        auto st = store();
        QStringList keys = st->allKeys();
        // With the foreign key taken out, the two sorted lists must be equal, so a missing key
        // fails as well as an extra one.
        keys.removeOne(QStringLiteral("Fremd"));
        QStringList wanted = expected.keys();
        wanted << QStringLiteral("UdpPasswort");
        keys.sort();
        wanted.sort();
        QCOMPARE(keys, wanted);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(st->value(it.key()).toString(), it.value());
        QCOMPARE(st->value(QStringLiteral("Fremd")).toString(), QStringLiteral("bleibt"));

        // Defaults are written too: a saved default store holds every value.
        {
            auto again = store();
            // Emptied first, so that the key count at the end depends on this save alone, without
            // the foreign key or values left from the save above.
            again->clear();
            SaveLinkSettings(*again, DefaultLinkSettings(kDefaultPath));
        }
        auto d = store();
        QCOMPARE(d->value(QStringLiteral("ComPort")).toString(), QStringLiteral("1"));
        QCOMPARE(d->value(QStringLiteral("Direktverbindung")).toString(), QStringLiteral("1"));
        QCOMPARE(d->value(QStringLiteral("AppExt2")).toString(), kDefaultPath);
        QCOMPARE(d->allKeys().size(), LinkSettingsKeys().size());
    }

    void loadGivesWhatWasSaved() {
        // Starts from the defaults and changes only some fields, so the comparison covers changed
        // ones such as AppHeizU next to an untouched one, AppHeizG.
        LinkSettings s = DefaultLinkSettings(kDefaultPath);
        s.ComPort = 7;
        s.UdpPort = 1234;
        // This only survives the reload together with LokalesNetzwerk set on the next line;
        // otherwise the connection-type rule would turn it back to true.
        s.Direktverbindung = false;
        s.LokalesNetzwerk = true;
        s.Vlt = false;
        s.Cmf = true;
        s.Modem = QString::fromUtf8("Modem Ü");
        s.AppHeizU = QStringLiteral("X:\\u.hex");
        s.Auto = false;
        s.PortName = QStringLiteral("/dev/pts/4");
        s.UdpPasswort = QString::fromUtf8("pässwort");
        {
            auto st = store();
            SaveLinkSettings(*st, s);
        }
        const LinkSettings b = load();
        QCOMPARE(b.ComPort, 7);
        QCOMPARE(b.UdpPort, 1234);
        QVERIFY(!b.Direktverbindung);
        QVERIFY(b.LokalesNetzwerk);
        QVERIFY(!b.Vlt);
        QVERIFY(b.Cmf);
        QCOMPARE(b.Modem, s.Modem);
        QCOMPARE(b.AppHeizU, s.AppHeizU);
        QCOMPARE(b.AppHeizG, kDefaultPath);
        QVERIFY(!b.Auto);
        QCOMPARE(b.PortName, s.PortName);
        QCOMPARE(b.UdpPasswort, s.UdpPasswort);
    }

    void passwordIsStoredProtected_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("four characters") << QStringLiteral("ABCD");
        QTest::newRow("umlauts") << QString::fromUtf8("Grüße");
        QTest::newRow("empty") << QString();
    }
    void passwordIsStoredProtected() {
        QFETCH(QString, password);
        LinkSettings s;
        s.UdpPasswort = password;
        {
            auto st = store();
            SaveLinkSettings(*st, s);
        }
        const QString stored = store()->value(QStringLiteral("UdpPasswort")).toString();
        // Every string contains the empty one, so the search makes sense only for a password with
        // characters. The empty row still has to pass the comparison after loading.
        if (!password.isEmpty())
            QVERIFY2(!stored.contains(password), qPrintable(stored));
        QFile raw(dir->filePath(QStringLiteral("store.ini")));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // Searches the bytes of the whole file too, so that a clear copy of "ABCD" under some
        // other key would also be noticed.
        if (!password.isEmpty())
            QVERIFY(!raw.readAll().contains(password.toUtf8()));
        QCOMPARE(load().UdpPasswort, password);
    }

    // An earlier version kept the password in clear: it is read as it is and
    // is protected by the next save.
    void oldClearPasswordIsProtectedOnSave() {
        put(QStringLiteral("UdpPasswort"), QStringLiteral("ABCD"));
        LinkSettings s = load();
        QCOMPARE(s.UdpPasswort, QStringLiteral("ABCD"));
        {
            auto st = store();
            SaveLinkSettings(*st, s);
        }
        const QString stored = store()->value(QStringLiteral("UdpPasswort")).toString();
        QVERIFY(!stored.contains(QStringLiteral("ABCD")));
        // Starts as the opposite of the expected result, so UnprotectText has to set it. False
        // means that the stored text was in protected form.
        bool wasClear = true;
        QCOMPARE(platform::UnprotectText(stored, &wasClear), QStringLiteral("ABCD"));
        QVERIFY(!wasClear);
        QCOMPARE(load().UdpPasswort, QStringLiteral("ABCD"));
    }
};

// No test creates a widget, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestLinkSettings)
#include "test_linksettings.moc"
