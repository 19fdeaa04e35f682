// The Comfort page against a fake transfer dialog: the order of the blocks
// of "Alles Auslesen" and "Alles Setzen", which failures stop them, the page
// fields to and from the image, and the refusals of "Alles Setzen".
#include "fakecomforttransfer.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/config/dates.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// The name of a request is its kind, then offset and length in the settings image: "read 2+42"
// asks for bytes 2 to 43. The ten blocks of 112 bytes are the switching programs. Reading does not
// go by ascending offset: the parameter blocks come first, then the programs of 791 to 1253, and
// the programs of the two heating circuits after those.
const QStringList kCoreRead = {
    "read 2+42",    "read 392+42",  "read 782+9",   "read 1015+15", "read 1254+18", "read 791+112",
    "read 903+112", "read 1030+112", "read 1142+112", "read 44+112", "read 156+112", "read 268+112",
    "read 434+112", "read 546+112", "read 658+112", "bits",
};
// Each heating circuit is read as one block of 42 bytes but written in two parts with a gap of
// four bytes: 2+23 ends at 24 and 29+15 starts at 29, and for circuit 2 the gap is 415 to 418.
// "write bits" is missing here because its place depends on the firmware: it follows the gated
// blocks 1283+5 and 1288+3 where those are sent.
const QStringList kCoreWrite = {
    "write 2+23",    "write 29+15",    "write 392+23",   "write 419+15",   "write 782+9",    "write 1015+15",
    "write 1254+18", "write 791+112",  "write 903+112",  "write 1030+112", "write 1142+112", "write 44+112",
    "write 156+112", "write 268+112",  "write 434+112",  "write 546+112",  "write 658+112",
};

// Turns bare "offset+length" entries into request names, so that one table can serve both
// directions: "2125+4" becomes "read 2125+4" or "write 2125+4". The prefix has to bring its own
// blank.
QStringList prefixed(const QString &prefix, const QStringList &blocks) {
    QStringList out;
    for (const QString &b : blocks)
        out << prefix + b;
    return out;
}

// Without a "read " or "write " prefix, unlike the core lists. The write table differs from this
// one in a single entry, 1676+31 against 1688+19: both end at byte 1706, but bytes 1676 to 1687
// are read and not sent back.
const QStringList kExtension = {"1291+50",  "1340+112", "1452+112", "1564+112", "1676+31",
                                "1707+112", "1819+112", "1931+112", "2043+56"};
const QStringList kExtensionWrite = {"1291+50",  "1340+112", "1452+112", "1564+112", "1688+19",
                                     "1707+112", "1819+112", "1931+112", "2043+56"};
// These blocks join without a gap from 2099 to 3721, and the same list holds for reading and
// writing. The last length, 78, is the one for version 20113; older firmware of the second
// generation has a shorter last block or none.
const QStringList kSecondGeneration = {
    "2099+26",  "2125+4",   "2129+29",  "2158+112", "2270+112", "2382+112", "2494+29",  "2523+112",
    "2635+112", "2747+112", "2859+29",  "2888+112", "3000+112", "3112+112", "3224+25",  "3249+119",
    "3368+119", "3487+119", "3606+38",  "3644+78"};

} // namespace

// Drives a real ComfortPage through its two button handlers and checks the log of the fake
// transfer, the shared image and the page fields. The image, the versions and the valid flag
// belong to the test and are shared with the page, so a test can preset them or look at them after
// a run. Qt Test calls init() and cleanup() around each data row, so no row sees what another left
// behind.
class TestComfortPage : public QObject {
    Q_OBJECT
    TestEnv env;
    // Parent of the page's controls; fieldsTaken() finds the line edits through it by object name.
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<ComfortSettings> image;
    ControllerVersions versions;
    // The page sets this flag when a read all succeeds and asks for it before a write all. Tests
    // read it as a result, and failedReadAllLeavesTheDataSet() presets it to stand for a loaded
    // data set.
    bool valid = false;
    std::unique_ptr<FakeComfortTransfer> fake;
    std::unique_ptr<ComfortPage> page;

private slots:
    // Order matters: the page and the fake hold on to the image and the versions, so both of these
    // must be fresh before the two objects are built on them. The page comes last because it also
    // needs the tab and the fake.
    void init() {
        tab = std::make_unique<QWidget>();
        image = std::make_unique<ComfortSettings>();
        versions = {};
        valid = false;
        fake = std::make_unique<FakeComfortTransfer>(*image, versions);
        page = std::make_unique<ComfortPage>(tab.get(), ComfortShared{*image, versions, valid}, fake.get());
        // All plausible, so that a read all followed by a write all needs no
        // fallbacks.
        fake->holdPlausible();
        // The environment lives as long as the test class, so messages of an earlier row would
        // otherwise show up in the comparisons of this one.
        env.messages.clear();
    }
    // Takes the objects down in the reverse order of their use: the page uses the fake and the tab
    // and therefore goes first.
    void cleanup() {
        page.reset();
        fake.reset();
        tab.reset();
    }

    // The whole order of the requests, for the main kinds of controller.
    void readAllOrder_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<QStringList>("gated");
        // The versions sit at the edges of the gates for a Comfort I: 11999 is the last without
        // 1283+5, 13101 the last without 1288+3, and 13320 the first with the extension blocks.
        // The Comfort II row opens the remaining gates too.
        QTest::newRow("Comfort I 11999") << 11999 << false << QStringList();
        QTest::newRow("Comfort I 13101") << 13101 << false << QStringList{"read 1283+5"};
        QTest::newRow("Comfort I 13320") << 13320 << false
                                         << QStringList{"read 1283+5", "read 1288+3"} + prefixed("read ", kExtension);
        QTest::newRow("Comfort II 20113")
            << 20113 << true
            << QStringList{"read 1283+5", "read 1288+3"} + prefixed("read ", kExtension) +
                   prefixed("read ", kSecondGeneration);
    }
    void readAllOrder() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(QStringList, gated);
        fake->version = uint16_t(version);
        fake->secondGeneration = comfortII;
        page->Btn_ComfortGetAllClick();
        // Compares the complete log, so a request too many, a missing one and a swapped pair all
        // fail. "find" has to come first because the version it delivers decides which gated
        // blocks follow.
        QCOMPARE(fake->names(), QStringList{"find"} + kCoreRead + gated);
        QVERIFY(valid);
        QVERIFY(env.messages.entries().isEmpty());
    }

    void writeAllOrder_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<QStringList>("after");
        // "write bits" moves with the firmware: it directly follows the core blocks on 11999, but
        // comes after 1283+5 and 1288+3 where these exist. The extension and second-generation
        // blocks come after the bits.
        QTest::newRow("Comfort I 11999") << 11999 << false << QStringList{"write bits"};
        QTest::newRow("Comfort I 13101") << 13101 << false << QStringList{"write 1283+5", "write bits"};
        QTest::newRow("Comfort I 13319") << 13319 << false << QStringList{"write 1283+5", "write 1288+3", "write bits"};
        QTest::newRow("Comfort II 20113")
            << 20113 << true
            << QStringList{"write 1283+5", "write 1288+3", "write bits"} + prefixed("write ", kExtensionWrite) +
                   prefixed("write ", kSecondGeneration);
    }
    void writeAllOrder() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(QStringList, after);
        fake->version = uint16_t(version);
        fake->secondGeneration = comfortII;
        // The read all is needed first: write all refuses to start without a valid data set. It
        // also fills the page fields, from which the write takes its values.
        page->Btn_ComfortGetAllClick();
        // Drops the requests of the read, so that names() below starts with the "find" of the
        // write.
        fake->clear();
        page->Btn_ComfortSetAllClick();
        QCOMPARE(fake->names(), QStringList{"find"} + kCoreWrite + after);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // A core step failing ends read all there: nothing more is asked and the
    // data set is not valid. A gated block failing is skipped.
    void readAllFailure_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("stops");
        QTest::newRow("find") << "find" << true;
        QTest::newRow("heating circuit 1") << "read 2+42" << true;
        QTest::newRow("heating circuit 2") << "read 392+42" << true;
        QTest::newRow("hot water") << "read 782+9" << true;
        QTest::newRow("boiler") << "read 1015+15" << true;
        QTest::newRow("service") << "read 1254+18" << true;
        QTest::newRow("first program") << "read 791+112" << true;
        QTest::newRow("last program") << "read 658+112" << true;
        QTest::newRow("bits") << "bits" << true;
        // From here on the rows name gated blocks. Their failure costs that block alone, and the
        // data set still counts as valid at the end.
        QTest::newRow("extension data") << "read 1283+5" << false;
        QTest::newRow("storage type") << "read 1288+3" << false;
        QTest::newRow("extension parameters") << "read 1291+50" << false;
        QTest::newRow("boiler type") << "read 2099+26" << false;
        QTest::newRow("last block") << "read 3644+78" << false;
    }
    void readAllFailure() {
        QFETCH(QString, failing);
        QFETCH(bool, stops);
        fake->failing = {failing};
        page->Btn_ComfortGetAllClick();
        // The full list applies because the fake, left at its default version and generation,
        // announces a controller for which all gates are open.
        const QStringList all = QStringList{"find"} + kCoreRead +
                                QStringList{"read 1283+5", "read 1288+3"} + prefixed("read ", kExtension) +
                                prefixed("read ", kSecondGeneration);
        // The failing request itself is in the log, hence the + 1. For "read 1015+15", at index 4
        // behind "find" and three blocks, five names are expected; for "find" just the one.
        if (stops)
            QCOMPARE(fake->names(), all.mid(0, all.indexOf(failing) + 1));
        else
            QCOMPARE(fake->names(), all);
        QCOMPARE(valid, !stops);
    }

    // A read all that stops (a core block failed, or the link went away)
    // leaves the image, the switch bits, the fields and the data-valid flag
    // as they were before it began: a loaded data set must not become a mix.
    void failedReadAllLeavesTheDataSet_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("linkLost");
        QTest::newRow("last core block") << "read 658+112" << false;
        QTest::newRow("bits") << "bits" << false;
        // A gated block that merely fails is skipped, as readAllFailure() shows. A lost link at
        // the same place must end the run and undo it, even at the very last block, when nearly
        // everything has been read.
        QTest::newRow("link lost at a gated block") << "read 1340+112" << true;
        QTest::newRow("link lost at the last block") << "read 3644+78" << true;
    }
    void failedReadAllLeavesTheDataSet() {
        QFETCH(QString, failing);
        QFETCH(bool, linkLost);
        // A pattern in which neighbouring bytes differ, as 13 is added at each step modulo 256. A
        // block copied into the image too early would show in the comparison below, which a
        // uniform fill might hide.
        for (int i = 0; i < kComfortImageSize; ++i)
            image->data()[i] = uint8_t(i * 13 + 5);
        // These are the switch bits on the program's side; what the controller would deliver is in
        // controllerBits. 0xA5 in each byte makes a partial overwrite visible.
        fake->bits.fill(0xA5);
        page->Ed_CF_HKSoll1->setText(QStringLiteral("19,5"));
        page->CB_CF_BA2->setCurrentIndex(1);
        page->CB_CF_Sommer->setChecked(true);
        // Set by hand instead of by a read all, so that the fields and the image keep the values
        // chosen above. With the flag left false, a run that wrongly cleared it would go
        // unnoticed.
        valid = true;
        // A deep copy: this QByteArray constructor copies the bytes, so later changes to the image
        // cannot reach it.
        const QByteArray before(reinterpret_cast<const char *>(image->data()), kComfortImageSize);
        (linkLost ? fake->losingLink : fake->failing) = {failing};
        page->Btn_ComfortGetAllClick();
        QCOMPARE(fake->names().last(), failing); // nothing asked after it
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(image->data()), kComfortImageSize), before);
        QVERIFY(std::all_of(fake->bits.begin(), fake->bits.end(), [](uint8_t b) { return b == 0xA5; }));
        QCOMPARE(page->Ed_CF_HKSoll1->text(), QStringLiteral("19,5"));
        QCOMPARE(page->CB_CF_BA2->currentIndex(), 1);
        QVERIFY(page->CB_CF_Sommer->isChecked());
        QVERIFY(valid);
    }

    // A lost link ends write all at once, whichever block it struck.
    void writeAllStopsWhenTheLinkIsLost_data() {
        QTest::addColumn<QString>("losing");
        // An ordinary failure would stop write all at this core block as well. The other two rows
        // make the difference, since a plain failure of "write bits" or of "write 2859+29" lets
        // the run go on, as writeAllFailure() shows.
        QTest::newRow("core block") << "write 1015+15";
        QTest::newRow("bits") << "write bits";
        QTest::newRow("gated block") << "write 2859+29";
    }
    void writeAllStopsWhenTheLinkIsLost() {
        QFETCH(QString, losing);
        page->Btn_ComfortGetAllClick();
        fake->clear();
        fake->losingLink = {losing};
        page->Btn_ComfortSetAllClick();
        // The last name in the log being the lost one proves that nothing was asked after it, not
        // even the remaining gated blocks.
        QCOMPARE(fake->names().last(), losing);
    }

    // A second controller answering the version polling after the Comfort
    // zeroes the shared version; the run keeps the version the Comfort
    // announced, and so every gated block, and ends with it.
    void runKeepsTheFoundVersion() {
        // The hook runs ahead of each request and stands in for the second controller. "find" is
        // left out because that is the step in which the version becomes known; from the next
        // request on, the shared version is zeroed again and again.
        fake->before = [this](const QString &what) {
            if (what != QLatin1String("find"))
                versions.ComfortVersion = 0;
        };
        page->Btn_ComfortGetAllClick();
        // This block with its 78 bytes needs version 20113 or later, so it is missing as soon as a
        // gate is judged by the zeroed version. It is the last request, which also shows that the
        // run got to its end.
        QVERIFY(fake->names().contains(QStringLiteral("read 3644+78")));
        QCOMPARE(versions.ComfortVersion, fake->version);
        QVERIFY(valid);
        fake->clear();
        page->Btn_ComfortSetAllClick();
        QVERIFY(fake->names().contains(QStringLiteral("write 3644+78")));
        QCOMPARE(versions.ComfortVersion, fake->version);
    }

    void writeAllFailure_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("stops");
        QTest::newRow("find") << "find" << true;
        QTest::newRow("heating circuit 1, first part") << "write 2+23" << true;
        QTest::newRow("heating circuit 2, second part") << "write 419+15" << true;
        QTest::newRow("boiler") << "write 1015+15" << true;
        QTest::newRow("service") << "write 1254+18" << true;
        QTest::newRow("last program") << "write 658+112" << true;
        // In write all, unlike in read all, a failure of 1283+5 or 1288+3 stops the run. The
        // tolerant part starts with "write bits", the next row but one.
        QTest::newRow("extension data") << "write 1283+5" << true;
        QTest::newRow("storage type") << "write 1288+3" << true;
        QTest::newRow("bits") << "write bits" << false;
        QTest::newRow("extension parameters") << "write 1291+50" << false;
        QTest::newRow("cooling circuit 3") << "write 2859+29" << false;
        QTest::newRow("last block") << "write 3644+78" << false;
    }
    void writeAllFailure() {
        QFETCH(QString, failing);
        QFETCH(bool, stops);
        page->Btn_ComfortGetAllClick();
        fake->clear();
        fake->failing = {failing};
        page->Btn_ComfortSetAllClick();
        // The sequence for a controller with all gates open, which the fake is by default. Note
        // where "write bits" stands: a failure in front of it ends the run, while one at the bits
        // or behind them is passed over.
        const QStringList all = QStringList{"find"} + kCoreWrite +
                                QStringList{"write 1283+5", "write 1288+3", "write bits"} +
                                prefixed("write ", kExtensionWrite) + prefixed("write ", kSecondGeneration);
        if (stops)
            QCOMPARE(fake->names(), all.mid(0, all.indexOf(failing) + 1));
        else
            QCOMPARE(fake->names(), all);
    }

    void writeAllNeedsDataSet() {
        page->Btn_ComfortSetAllClick();
        // The refusal comes before any contact with the controller: not even "find" is in the log.
        QVERIFY(fake->calls.isEmpty());
        QCOMPARE(env.messages.texts(),
                 QStringList{QStringLiteral("Bitte erst einen vollständigen Datensatz laden oder auslesen")});
        QVERIFY(!valid);
    }

    // Controller bytes to page fields.
    void fieldsShown() {
        // The controller's memory in the fake, indexed by the same offsets as the image. The
        // values not set here come from holdPlausible() in init().
        auto &m = fake->memory;
        const char *tel = "0123456789ABCDEF";
        // The telephone field takes 16 bytes from 1256, behind the two maintenance bytes of the
        // service block 1254+18. No terminating NUL is copied; there is no room for one.
        std::memcpy(m.data() + 1256, tel, 16);
        page->Btn_ComfortGetAllClick();
        QCOMPARE(page->CB_CF_BA1->currentIndex(), 1);
        QCOMPARE(page->CB_CF_BA2->currentIndex(), 3);
        // Set points are words in tenths of a degree: 215 is shown as "21,5" with a decimal comma,
        // and a whole value such as 230 as "23" without a decimal place.
        QCOMPARE(page->Ed_CF_HKSoll1->text(), QStringLiteral("21,5"));
        QCOMPARE(page->Ed_CF_HKKomfort1->text(), QStringLiteral("23"));
        QCOMPARE(page->Ed_CF_HKAbsenk2->text(), QStringLiteral("17"));
        QCOMPARE(page->DTP_CF_Start1->date(), QDate(2025, 12, 22));
        QCOMPARE(page->DTP_CF_Ende2->date(), QDate(2026, 8, 14));
        QCOMPARE(page->Ed_CF_SollWW1->text(), QStringLiteral("55"));
        QCOMPARE(page->Ed_CF_WWKomfort2->text(), QStringLiteral("55"));
        QCOMPARE(page->Ed_CF_WWDiff->text(), QStringLiteral("7"));
        QCOMPARE(page->Ed_CF_NWart->text(), QStringLiteral("04/2026"));
        // The 16th character is not shown.
        QCOMPARE(page->Ed_CF_Tel->text(), QStringLiteral("0123456789ABCDE"));
    }

    // A telephone field never set holds NULs: they are not shown, so what
    // is typed is what is sent.
    void telephoneFromNuls_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all NUL") << QByteArray(16, '\0') << QString();
        // The length must be given: without it QByteArray would end the text at the first NUL and
        // the memcpy below would read past its data.
        QTest::newRow("NUL-padded") << QByteArray("112\0\0\0\0\0\0\0\0\0\0\0\0\0", 16) << QStringLiteral("112");
        QTest::newRow("blank-padded") << QByteArray("112             ") << QStringLiteral("112");
    }
    void telephoneFromNuls() {
        QFETCH(QByteArray, field);
        QFETCH(QString, shown);
        std::memcpy(fake->memory.data() + 1256, field.constData(), 16);
        page->Btn_ComfortGetAllClick();
        QCOMPARE(page->Ed_CF_Tel->text(), shown);
        fake->clear();
        page->Ed_CF_Tel->setText(QStringLiteral("0761123"));
        page->Btn_ComfortSetAllClick();
        // Guards the comparison inside the loop: if the service block were not sent at all, the
        // loop would check nothing and the test would pass.
        bool sent = false;
        for (const auto &c : fake->writes())
            if (c.what == QLatin1String("write 1254+18")) {
                // mid(2) skips the maintenance word at the start of the block. The seven digits
                // are followed by nine blanks, with none of the former NULs left over.
                QCOMPARE(c.data.mid(2), QByteArray("0761123         "));
                sent = true;
            }
        QVERIFY(sent);
        QVERIFY(!page->ComfortFileBytes().contains('\0'));
    }

    void maintenanceShown_data() {
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("shown");
        // The count starts at 0 for January 2000: the year is 2000 + months / 12 and the month is
        // months % 12 + 1. So 239 gives 19 years and month 12, "12/2019".
        QTest::newRow("0") << 0 << "01/2000";
        QTest::newRow("11") << 11 << "12/2000";
        QTest::newRow("12") << 12 << "01/2001";
        QTest::newRow("239") << 239 << "12/2019";
    }
    void maintenanceShown() {
        QFETCH(int, months);
        QFETCH(QString, shown);
        // High byte first, as in the words of the image: 239 is stored as 0x00 0xEF.
        fake->memory[1254] = uint8_t(months >> 8);
        fake->memory[1255] = uint8_t(months);
        page->Btn_ComfortGetAllClick();
        QCOMPARE(page->Ed_CF_NWart->text(), shown);
    }

    // Page fields to the bytes sent; an invalid set point is shown and sent
    // as its fallback, and the operation goes on.
    void fieldsTaken_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("index"); // of the word (or byte) in the block
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("Ungültiger Wert für ");
        // Index 3 in a block that starts at image offset 2 is the word at offset 5. The text
        // "20,3" goes out as 203 tenths.
        QTest::newRow("room 20,3") << "Ed_CF_HKSoll1" << "20,3" << "write 2+23" << 3 << 2 << 203 << QString();
        QTest::newRow("room 5,0") << "Ed_CF_HKSoll1" << "5" << "write 2+23" << 3 << 2 << 50 << QString();
        // The lower limit of 5 belongs to the valid range, as the row above shows, while 4,9 is
        // already refused. Each field has its own fallback: 20 °C for the room, 22 °C for comfort
        // and 15 °C for set-back.
        QTest::newRow("room 4,9 falls back")
            << "Ed_CF_HKSoll1" << "4,9" << "write 2+23" << 3 << 2 << 200 << bad + "Raumtemperatur HK1";
        QTest::newRow("comfort text falls back")
            << "Ed_CF_HKKomfort1" << "warm" << "write 2+23" << 5 << 2 << 220 << bad + "Komforttemperatur HK1";
        QTest::newRow("set-back 50,1 falls back")
            << "Ed_CF_HKAbsenk2" << "50,1" << "write 392+23" << 7 << 2 << 150 << bad + "Absenktemperatur HK2";
        QTest::newRow("hot water 1") << "Ed_CF_SollWW1" << "65" << "write 782+9" << 0 << 2 << 650 << QString();
        QTest::newRow("raised 1 above 90 falls back")
            << "Ed_CF_WWKomfort1" << "91" << "write 782+9" << 2 << 2 << 600
            << bad + " Erhöhte Warmwassertemperatur 1";
        QTest::newRow("hot water 2 falls back to 10")
            << "Ed_CF_WWSoll2" << "4" << "write 782+9" << 4 << 2 << 100 << bad + "Warmwassertemperatur 2";
        QTest::newRow("raised 2 falls back to 10")
            << "Ed_CF_WWKomfort2" << "" << "write 782+9" << 6 << 2 << 100 << bad + " Erhöhte Warmwassertemperatur 2";
        // The difference travels in a single byte, also in tenths: 20 becomes 200. The fallback 50
        // stands for 5 degrees.
        QTest::newRow("difference 20") << "Ed_CF_WWDiff" << "20" << "write 782+9" << 8 << 1 << 200 << QString();
        QTest::newRow("difference 1 falls back")
            << "Ed_CF_WWDiff" << "1" << "write 782+9" << 8 << 1 << 50 << bad + "Differenz Warmwassertemperatur";
        // Months since January 2000: (2020 - 2000) * 12 + 1 - 1 = 240.
        QTest::newRow("maintenance 01/2020") << "Ed_CF_NWart" << "01/2020" << "write 1254+18" << 0 << 2 << 240
                                             << QString();
        // The month is not limited to 1 to 12 but simply added in: 19 * 12 + 13 - 1 = 240, the
        // same as 01/2020. In the same way "00/2001" gives 12 + 0 - 1 = 11, December 2000.
        QTest::newRow("maintenance month 13") << "Ed_CF_NWart" << "13/2019" << "write 1254+18" << 0 << 2 << 240
                                              << QString();
        QTest::newRow("maintenance month 00") << "Ed_CF_NWart" << "00/2001" << "write 1254+18" << 0 << 2 << 11
                                              << QString();
        // 5461 * 12 + 0 = 65532, still inside the 16 bits of the word.
        QTest::newRow("maintenance last count") << "Ed_CF_NWart" << "01/7461" << "write 1254+18" << 0 << 2
                                                << 65532 << QString();
    }
    void fieldsTaken() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, block);
        QFETCH(int, index);
        QFETCH(int, bytes);
        QFETCH(int, value);
        QFETCH(QString, message);
        page->Btn_ComfortGetAllClick();
        fake->clear();
        // The column "edit" must match the object name of the control exactly: findChild returns
        // null for an unknown name, and the call on it would crash.
        tab->findChild<QLineEdit *>(edit)->setText(text);
        page->Btn_ComfortSetAllClick();
        QByteArray sent;
        for (const auto &c : fake->writes())
            if (c.what == block)
                sent = c.data;
        QVERIFY(!sent.isEmpty());
        // The casts matter where char is signed: the low byte of 203 is 0xCB, which would
        // otherwise be extended to a negative number and spoil the combined word.
        const int got = bytes == 2 ? (uint8_t(sent[index]) << 8 | uint8_t(sent[index + 1])) : uint8_t(sent[index]);
        QCOMPARE(got, value);
        // The list is compared as a whole, so a valid value must produce no message and a fallback
        // exactly one.
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(fake->names().contains(QStringLiteral("write bits"))); // the operation went on
    }

    // The picker dates and the mode go out as read; bytes 25..28 of the
    // heating-circuit block are never sent.
    void circuitBlocksSent() {
        page->Btn_ComfortGetAllClick();
        fake->clear();
        // auto makes a copy here, so the comparison below uses the bytes as they were before the
        // write, whatever the run does to the fake's memory.
        const auto before = fake->memory;
        page->CB_CF_BA2->setCurrentIndex(17);
        page->DTP_CF_Start2->setDate(QDate(2024, 7, 1));
        page->Btn_ComfortSetAllClick();
        const auto writes = fake->writes();
        // Circuit 1 was not edited and so must go out byte for byte as it was read, although its
        // values passed through the page fields on the way.
        QCOMPARE(writes[0].data, QByteArray(reinterpret_cast<const char *>(before.data() + 2), 23));
        QCOMPARE(writes[2].what, QStringLiteral("write 392+23"));
        const QByteArray hk2 = writes[2].data;
        QCOMPARE(int(uint8_t(hk2[0])), 17);
        // The start date is a day count from 1 January 2000 in bytes 9 and 10 of the block, high
        // byte first. For 1 July 2024 that is 8766 days up to the start of 2024 plus 182, so 8948,
        // or 0x22 0xF4.
        const int days = uint8_t(hk2[9]) << 8 | uint8_t(hk2[10]);
        QCOMPARE(AddDaysToDate(days, ControllerDateBase()), QDate(2024, 7, 1));
        QCOMPARE(writes[1].what, QStringLiteral("write 29+15"));
    }

    // The telephone field: blank-padded to its 16 bytes.
    void telephoneSent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("15 characters, one blank") << "012345678901234" << QByteArray("012345678901234 ");
        QTest::newRow("short") << "112" << QByteArray("112             ");
        // An empty field is sent as 16 blanks, not as NULs.
        QTest::newRow("empty") << "" << QByteArray(16, ' ');
    }
    void telephoneSent() {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        page->Btn_ComfortGetAllClick();
        fake->clear();
        page->Ed_CF_Tel->setText(text);
        page->Btn_ComfortSetAllClick();
        for (const auto &c : fake->writes())
            if (c.what == QLatin1String("write 1254+18"))
                QCOMPARE(c.data.mid(2), field);
    }

    // A maintenance text that is no month "mm/jjjj" from 2000 on stops write
    // all before the service block; what came before has been sent.
    void maintenanceRefused_data() {
        QTest::addColumn<QString>("text");
        // Seven characters long like a valid text, so the length alone does not catch it: the
        // slash has to be the third character.
        QTest::newRow("slash misplaced") << "1/20201";
        QTest::newRow("too short") << "1/2020";
        QTest::newRow("letter in the month") << "0a/2020";
        QTest::newRow("sign in the month") << "+1/2020";
        QTest::newRow("blank in the month") << " 1/2020";
        QTest::newRow("letter in the year") << "01/20x0";
        QTest::newRow("year before 2000") << "12/1999";
        // Computes to 0 * 12 + 0 - 1 = -1, which no unsigned count can hold. Month 00 is accepted
        // from 2001 on, as fieldsTaken() shows.
        QTest::newRow("before January 2000") << "00/2000";
        // 5461 * 12 + 99 - 1 = 65630, more than the 65535 that fit into the word.
        QTest::newRow("beyond the 16-bit count") << "99/7461";
        QTest::newRow("empty") << "";
    }
    void maintenanceRefused() {
        QFETCH(QString, text);
        page->Btn_ComfortGetAllClick();
        fake->clear();
        page->Ed_CF_NWart->setText(text);
        page->Btn_ComfortSetAllClick();
        // The first six entries are the four circuit parts, 782+9 and 1015+15. The service block
        // 1254+18 would be next, but its text is examined just when its turn comes.
        QCOMPARE(fake->names(), QStringList{"find"} + kCoreWrite.mid(0, 6));
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Datum bitte im Format mm/jjjj")});
    }

    // A mode combo without a selection would be sent as 0xFF: refused, with
    // nothing of that circuit sent.
    void modeWithoutSelection_data() {
        QTest::addColumn<int>("circuit");
        QTest::addColumn<int>("sent");
        QTest::newRow("heating circuit 1") << 1 << 0;
        // The check is made circuit by circuit during the run, so the two parts of circuit 1 have
        // already gone out when circuit 2 is refused.
        QTest::newRow("heating circuit 2") << 2 << 2;
    }
    void modeWithoutSelection() {
        QFETCH(int, circuit);
        QFETCH(int, sent);
        page->Btn_ComfortGetAllClick();
        fake->clear();
        (circuit == 1 ? page->CB_CF_BA1 : page->CB_CF_BA2)->setCurrentIndex(-1);
        page->Btn_ComfortSetAllClick();
        QCOMPARE(fake->names(), QStringList{"find"} + kCoreWrite.mid(0, sent));
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Betriebsart Heizkreis auswählen")});
    }

    // Switch bits to the check boxes and back; other bits stay as read.
    void bits_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("surplusShown");
        QTest::newRow("Comfort II 11000") << 11000 << true << true;
        QTest::newRow("Comfort II 10999") << 10999 << true << false;
        QTest::newRow("Comfort I 20000") << 20000 << false << false;
    }
    void bits() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(bool, surplusShown);
        fake->version = uint16_t(version);
        fake->secondGeneration = comfortII;
        fake->controllerBits[0] = 0x80 | 0x01 | 0x04; // WWHK1, ZIWW1 and a bit of no box
        fake->controllerBits[1] = 0x20 | 0x10 | 0x01;
        fake->controllerBits[10] = 0x02 | 0x40;
        fake->controllerBits[11] = 0x33;
        page->Btn_ComfortGetAllClick();
        QVERIFY(page->CB_CF_WWHK1->isChecked());
        QVERIFY(!page->CB_CF_WWHK2->isChecked());
        QVERIFY(page->CB_CF_ZIWW1->isChecked());
        QVERIFY(!page->CB_CF_ZIWW2->isChecked());
        QVERIFY(page->CB_CF_Sommer->isChecked());
        // isHidden() tells whether the box itself was hidden. isVisible() would be false for both
        // boxes in all rows, because the tab is never shown on a screen.
        QCOMPARE(!page->CB_CF_HKUS1->isHidden(), surplusShown);
        QCOMPARE(!page->CB_CF_HKUS2->isHidden(), surplusShown);
        if (surplusShown) {
            QVERIFY(!page->CB_CF_HKUS1->isChecked());
            QVERIFY(page->CB_CF_HKUS2->isChecked());
        }

        page->CB_CF_WWHK1->setChecked(false);
        page->CB_CF_WWHK2->setChecked(true);
        page->CB_CF_ZIWW2->setChecked(true);
        page->CB_CF_Sommer->setChecked(false);
        // Also set while the boxes are hidden: the check of sent[2] then proves that hidden boxes
        // have no influence on the bits.
        page->CB_CF_HKUS1->setChecked(true);
        page->CB_CF_HKUS2->setChecked(false);
        fake->clear();
        page->Btn_ComfortSetAllClick();
        QByteArray sent;
        for (const auto &c : fake->writes())
            if (c.what == QLatin1String("write bits"))
                sent = c.data;
        // Byte 0 held 0x85. Bit 0 was unticked, bits 1 and 3 were ticked and bit 2 stays, which
        // gives 0x8E with 0x80 untouched.
        QCOMPARE(int(uint8_t(sent[0])), 0x80 | 0x02 | 0x04 | 0x08);
        // Bit 4 of byte 1 is the storage type of firmware up to 13101 only.
        QCOMPARE(int(uint8_t(sent[1])), 0x10 | 0x01);
        // Four bytes are sent from the bits array: indices 0, 1, 10 and 11 arrive as 0 to 3. With
        // the boxes shown, 0x42 turns into 0x41, as the two ticks were swapped; with them hidden,
        // 0x42 returns as read.
        QCOMPARE(int(uint8_t(sent[2])), surplusShown ? (0x01 | 0x40) : (0x02 | 0x40));
        QCOMPARE(int(uint8_t(sent[3])), 0x33);
    }

    // Firmware up to 13101 of a Comfort I has no storage-type block: the type
    // travels in bit 4 of bits byte 1, both ways, and the hot-water maximum
    // is 50 °C.
    void storageTypeInBits_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("bit4");
        QTest::addColumn<int>("storageType");
        // The bit is inverted against the setting: set means storage type 0, clear means 1.
        QTest::newRow("13101, bit set") << 13101 << 0x10 << 0;
        QTest::newRow("13101, bit clear") << 13101 << 0x00 << 1;
    }
    void storageTypeInBits() {
        QFETCH(int, version);
        QFETCH(int, bit4);
        QFETCH(int, storageType);
        fake->version = uint16_t(version);
        fake->secondGeneration = false;
        fake->controllerBits[1] = uint8_t(bit4);
        // A value other than the expected one, so that the 500 below can come from nowhere but the
        // read all.
        image->putU16(comfort::HotWaterMaximum, 700);
        page->Btn_ComfortGetAllClick();
        QVERIFY(!fake->names().contains(QStringLiteral("read 1288+3")));
        QCOMPARE(int(image->u8(comfort::StorageType)), storageType);
        QCOMPARE(int(image->u16(comfort::HotWaterMaximum)), 500);

        fake->clear();
        page->Btn_ComfortSetAllClick();
        QVERIFY(!fake->names().contains(QStringLiteral("write 1288+3")));
        // For this firmware the bits are the last thing written, so writes().last() is that
        // request, and index 1 of its data is bits byte 1.
        QCOMPARE(int(uint8_t(fake->writes().last().data[1]) & 0x10), bit4);
        // A type changed in between (by the boiler dialog) goes out in the bit.
        image->putU8(comfort::StorageType, uint8_t(1 - storageType));
        fake->clear();
        page->Btn_ComfortSetAllClick();
        QCOMPARE(int(uint8_t(fake->writes().last().data[1]) & 0x10), 0x10 - bit4);
    }

    // Firmware 13319: the extension area gets its defaults.
    void extensionDefaultsWithoutExtension_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("defaults");
        // The upper edge of firmware without the extension. The Comfort II row has a lower number
        // and still reads the extension from the controller, since that generation has it from
        // version 0 on.
        QTest::newRow("Comfort I 13319") << 13319 << false << true;
        QTest::newRow("Comfort I 13320") << 13320 << false << false;
        QTest::newRow("Comfort II 10000") << 10000 << true << false;
    }
    void extensionDefaultsWithoutExtension() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(bool, defaults);
        fake->version = uint16_t(version);
        fake->secondGeneration = comfortII;
        page->Btn_ComfortGetAllClick();
        // 300 is the default of the word at 1291; the fake's memory holds 0 there, so the value
        // tells which source filled the area.
        QCOMPARE(int(image->u16(1291)), defaults ? 300 : 0);
        // Circuit 3's first heating program: on Sunday the default's switches
        // back at 23:00, the controller's at 22:30.
        QCOMPARE(int(image->u8(1340 + 6 * 8 + 1)), defaults ? 23 * 4 : 22 * 4 + 2);
        QVERIFY(valid);
    }
};

// Unlike the settings test, this one creates widgets and so needs the application object with a
// user interface that this macro sets up.
QTEST_MAIN(TestComfortPage)
#include "test_comfortpage.moc"
