// The Compact page against a fake transfer dialog: which blocks "Alles
// Auslesen" and "Alles Setzen" exchange for each firmware, the entries set
// all sends or refuses, the switch bits it leaves, the controller clock, and
// the [KelvoCompact] file: its exact bytes, its gated lines, a data set
// through a file and back, and a file loaded into a run that never read the
// controller.
#include "dialogs/clock/clockprogram.h"
#include "dialogs/comfort/compactdialoglines.h"
#include "dialogs/comfort/zirkform.h"
#include "mainwindow/compact/compactpage.h"
#include "mainwindow/config/configfile.h"
#include "platform/pcclock.h"
#include "support/faketransfer.h"
#include "support/plausiblecompact.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using Fake = FakeTransfer<kCompactImageSize, kCompactBitsSize>;

// The calls of a read all in the exact order the tests compare. The list ends before the
// circulation block and the switch bits, because "read 531+116" comes between them and depends on
// the firmware, so each test appends what it expects.
const QStringList kRead = {"find",         "read 384+5",   "read 1+35",    "read 501+18",
                           "read 389+112", "read 36+112",  "read 148+112", "read 260+112"};
// Not a mirror of the reads: the block read as 1+35 goes back as 1+23 and 28+8, so bytes 24 to 27
// are read but never written. The bits follow the programs, and a gated "write 531+116" would come
// after them.
const QStringList kWrite = {"find",          "write 384+5",   "write 1+23",    "write 28+8",   "write 501+18",
                            "write 389+112", "write 36+112",  "write 148+112", "write 260+112", "write bits"};

// A Compact installation: every byte told apart, the page's words plausible.
void holdInstallation(Fake &fake, uint8_t seed = 3) {
    // The copy lengths come from the fake's arrays, so the plausible images must be at least that
    // long. Another seed gives another installation, which lets a test tell whose bytes ended up
    // where.
    const QByteArray m = plausible::CompactImage(seed), b = plausible::CompactBits();
    std::memcpy(fake.memory.data(), m.constData(), fake.memory.size());
    std::memcpy(fake.controllerBits.data(), b.constData(), fake.controllerBits.size());
}

} // namespace

// Each test builds its own Page, so no image, version or recorded call passes from one to the
// next. Shared between tests are the message log, emptied before every test and data row, and the
// temporary directory, which is why the tests use different file names.
class TestCompactPage : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;

    // One page wired to one fake controller. Member order matters: fake and page are handed
    // references and pointers to the members above them, so those must be constructed first and
    // destroyed last.
    struct Page {
        QWidget tab;
        CompactSettings image;
        ControllerVersions versions;
        bool valid = false;
        // The fake gets the same image and versions as the page below, so a test can look at
        // p.image and p.versions to see what a transfer left there.
        Fake fake{image.data(), versions, {&ControllerVersions::CompactVersion, &ControllerVersions::CompactII, {0, 1}}};
        CompactPage page{&tab, CompactShared{image, versions, valid}, &fake};
        // Only the controller's side is filled here. The page's image stays empty and valid stays
        // false until a test reads or loads, and the version reaches p.versions only when the page
        // asks the controller for it.
        Page(int version = 19900, bool compactII = false) {
            fake.version = uint16_t(version);
            fake.secondGeneration = compactII;
            holdInstallation(fake);
        }
        // Gives the data of the first write to a block, named as in the call list without "write
        // ", for example "384+5" or "bits". If there was no such write the result is empty, so a
        // comparison with expected bytes fails instead of passing unnoticed.
        QByteArray written(const QString &block) const {
            for (const auto &c : fake.writes())
                if (c.what == QLatin1String("write ") + block)
                    return c.data;
            return {};
        }
    };

    QString path(const QString &name) const { return dir.filePath(name); }
    // The file is closed when f goes out of scope on return, so its bytes are on disk before the
    // caller loads it. An existing file of that name is overwritten, and a failed open gives an
    // empty name.
    QString writeFile(const QString &name, const QByteArray &bytes) const {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void init() { env.messages.clear(); }

    // One gate, "version 19900 or above, or the second generation", for the
    // circulation block both ways, its group and its two file lines.
    void gates_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("compactII");
        QTest::addColumn<bool>("circulation");
        // 19899 and 19900 pin the boundary from both sides. The Compact II row has a version far
        // below it, so there the generation alone must open the gate, and a version of 0 must
        // count as a controller without the block.
        QTest::newRow("Compact 19899") << 19899 << false << false;
        QTest::newRow("Compact 19900") << 19900 << false << true;
        QTest::newRow("Compact II 15000") << 15000 << true << true;
        QTest::newRow("short version answer") << 0 << false << false;
    }
    // Runs one controller through read all, file, set all and showing the tab again, and expects
    // the same answer from the gate at every stage.
    void gates() {
        QFETCH(int, version);
        QFETCH(bool, compactII);
        QFETCH(bool, circulation);
        Page p(version, compactII);
        p.page.Btn_CompactGetAllClick();
        const QStringList gated = circulation ? QStringList{"read 531+116"} : QStringList();
        QCOMPARE(p.fake.names(), kRead + gated + QStringList{"bits"});
        QVERIFY(p.valid);
        // The tab is never shown, so isVisible() would be false in either case. isVisibleTo()
        // tells whether the group would appear if the tab did, which is the state the gate
        // controls.
        QCOMPARE(p.page.Grp_Cmp_Zirk->isVisibleTo(&p.tab), circulation);
        QCOMPARE(p.page.Btn_Zirk_Cmp->isEnabled(), circulation);
        if (!circulation) {
            // The defaults of a controller without the block.
            QCOMPARE(int(p.image.u8(531)), 3);
            QCOMPARE(int(p.image.u8(532)), 15);
            // The difference is a 16-bit number of tenths, so 50 stands for 5,0. The four bytes
            // 531 to 534 form the record and the program starts right behind it at 535.
            QCOMPARE(int(p.image.u16(533)), 50);
            QVERIFY(std::equal(DefaultCirculationProgram.begin(), DefaultCirculationProgram.end(),
                               p.image.data() + 535));
        }
        const QByteArray file = p.page.CompactFileBytes();
        // The line break in front makes the search match only at the start of a line.
        QCOMPARE(file.contains("\r\nUhrZI1= "), circulation);
        // Drops the recorded calls so that the next comparison begins with set all's own "find".
        // The fake's version survives this.
        p.fake.clear();
        p.page.Btn_CP_SetAllClick();
        QCOMPARE(p.fake.names(), kWrite + (circulation ? QStringList{"write 531+116"} : QStringList()));
        QVERIFY(env.messages.entries().isEmpty());
        p.page.Tab_CompactShow();
        QCOMPARE(p.page.Grp_Cmp_Zirk->isVisibleTo(&p.tab), circulation);
    }

    // A file from a Compact with the circulation block never sends it to
    // one without: set all asks the controller first.
    void setAllAsksTheControllersVersion() {
        // The image still holds a circulation block read under 19900 when the controller starts
        // answering 19899. Set all must go by the new answer from its "find", not by the version
        // left from the read.
        Page p(19900);
        p.page.Btn_CompactGetAllClick();
        p.fake.version = 19899;
        p.fake.clear();
        p.page.Btn_CP_SetAllClick();
        QCOMPARE(p.fake.names(), kWrite);
        QCOMPARE(p.versions.CompactVersion, uint16_t(19899));
    }

    // Any failure of the blocks ends read all with nothing valid, the 531
    // block and the bits excepted: the data set is complete before the bits.
    void readAllFailure_data() {
        // The last column names the final call expected. For a block that ends the read it is the
        // failing call itself; for the circulation block the read goes on, so "bits" is still
        // asked for.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("last");
        QTest::newRow("find") << "find" << false << "find";
        QTest::newRow("hot water") << "read 384+5" << false << "read 384+5";
        QTest::newRow("circuit") << "read 1+35" << false << "read 1+35";
        QTest::newRow("last program") << "read 260+112" << false << "read 260+112";
        QTest::newRow("circulation") << "read 531+116" << true << "bits";
        QTest::newRow("bits") << "bits" << true << "bits";
    }
    void readAllFailure() {
        QFETCH(QString, failing);
        QFETCH(bool, valid);
        QFETCH(QString, last);
        Page p;
        // A marker: the plausible installation holds 55 here, so 44 can survive only if the page
        // was not refilled from the data.
        p.page.Edt_CP_WWSoll->setText(QStringLiteral("44"));
        p.fake.failing = {failing};
        p.page.Btn_CompactGetAllClick();
        QCOMPARE(p.fake.names().last(), last);
        QCOMPARE(p.valid, valid);
        if (!valid) {
            QCOMPARE(p.page.Edt_CP_WWSoll->text(), QStringLiteral("44"));
            // Nothing of a broken read may remain. In the "last program" row seven blocks have
            // already arrived when the eighth fails, and the image must still be all zero.
            QVERIFY(std::all_of(p.image.data(), p.image.data() + kCompactImageSize, [](uint8_t b) { return !b; }));
        }
    }

    // Entries of the page as set all sends them, or the message that stops it.
    void setAll_data() {
        // Each row puts text into one control, may let one call fail, and then names the bytes
        // expected at an offset within a written block. A row with no block checks only the
        // messages and where the sequence ended.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("last");
        // Marks a run that is expected to go through to the end. The check below then compares the
        // whole sequence, including the circulation write that follows the bits, and not just the
        // last call.
        const QString all = QStringLiteral("write bits");
        // Temperatures go out as tenths, high byte first: 02 26 is 550 for 55,0 and 02 58 is 600
        // for 60,0. The difference takes one byte, 32 being 50 for 5,0.
        QTest::newRow("hot water as read") << "" << "" << "" << "384+5" << 0 << QByteArray("02 26 02 58 32")
                                           << QStringList() << all;
        // A refused number does not stop set all: the message appears, the default is sent in its
        // place and the remaining blocks follow. Here 01 f4 is 500, so 50,0 and not the 55,0 that
        // was read.
        QTest::newRow("hot water out of range: its default")
            << "Edt_CP_WWSoll" << "71" << "" << "384+5" << 0 << QByteArray("01 f4")
            << QStringList{"Ungültiger Wert für Warmwassersollwert"} << all;
        // The default of 5,0 equals the value read from this installation, so the byte alone would
        // not show the refusal; the message does.
        QTest::newRow("difference out of range: its default")
            << "Edt_CP_WWDiff" << "11" << "" << "384+5" << 4 << QByteArray("32")
            << QStringList{"Ungültiger Wert für Schaltdifferenz"} << all;
        // Offset 5 in the block that starts at 1 is address 6. The bytes 00 dc are 220, the
        // default of 22,0, where the controller held 22,5.
        QTest::newRow("comfort not a number: its default")
            << "Edt_CP_HKKomfort" << "x" << "" << "1+23" << 5 << QByteArray("00 dc")
            << QStringList{"Ungültiger Wert für Komforttemperatur"} << all;
        // 20,3 must become exactly 203, which is 00 cb. A conversion that cut off a value slightly
        // below 203 would send 00 ca, a tenth too low.
        QTest::newRow("tenths in single precision") << "Edt_CP_HKSoll" << "20,3" << "" << "1+23" << 3
                                                    << QByteArray("00 cb") << QStringList() << all;
        // Unlike a bad number, a missing mode has no default and stops set all. The hot water
        // block has gone out by then, so "write 384+5" is the last call and the heating circuit is
        // not touched.
        QTest::newRow("no mode") << "CB_CP_BA" << "-1" << "" << "" << 0 << QByteArray()
                                 << QStringList{"Betriebsart Heizkreis auswählen"} << "write 384+5";
        // The number fills 16 bytes from address 503, offset 2 of the block, up to the block's end
        // at 518. The last four characters, GHIJ, are dropped without a message.
        QTest::newRow("telephone of 20 characters") << "Ed_CP_Tel" << "0123456789ABCDEFGHIJ" << "" << "501+18" << 2
                                                    << QByteArray("0123456789ABCDEF").toHex(' ') << QStringList()
                                                    << all;
        // The month needs two digits, as in 04/2026. The entry is examined only after the heating
        // circuit has been written, so the message stops the sequence before block 501.
        QTest::newRow("maintenance in another form")
            << "Ed_CP_NWart" << "4/2026" << "" << "" << 0 << QByteArray() << QStringList{"Datum bitte im Format mm/jjjj"}
            << "write 28+8";
        // A transfer that fails ends the sequence without a message from the page, unlike an entry
        // that is refused.
        QTest::newRow("a failed write stops") << "" << "" << "write 28+8" << "" << 0 << QByteArray() << QStringList()
                                              << "write 28+8";
        // The bits are the exception: their failure does not end set all, and the circulation
        // block is still written after them.
        QTest::newRow("failed bits go on to the circulation")
            << "" << "" << "write bits" << "" << 0 << QByteArray() << QStringList() << "write 531+116";
    }
    // The read all first gives set all the valid data set it requires; its calls are then cleared
    // so that only the write sequence is judged.
    void setAll() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, failing);
        QFETCH(QString, block);
        QFETCH(int, at);
        QFETCH(QByteArray, hex);
        QFETCH(QStringList, messages);
        QFETCH(QString, last);
        Page p;
        p.page.Btn_CompactGetAllClick();
        p.fake.clear();
        // The control may be a line edit or a combo box, so the name is looked up as both. For a
        // combo box the text is the index to select, and -1 leaves nothing selected.
        if (auto *e = p.tab.findChild<QLineEdit *>(control))
            e->setText(text);
        if (auto *c = p.tab.findChild<QComboBox *>(control))
            c->setCurrentIndex(text.toInt());
        p.fake.failing = {failing};
        p.page.Btn_CP_SetAllClick();
        QCOMPARE(env.messages.texts(), messages);
        if (last == QLatin1String("write bits"))
            QCOMPARE(p.fake.names(), kWrite + QStringList{"write 531+116"});
        else
            QCOMPARE(p.fake.names().last(), last);
        // The number of bytes compared follows from the expected text: "00 dc" has one space, so
        // two bytes are taken from the offset.
        if (!block.isEmpty())
            QCOMPARE(p.written(block).mid(at, hex.count(' ') + 1).toHex(' '), hex);
    }

    // Without a read or load before it, set all must stop at the message before any call, even the
    // "find".
    void setAllNeedsDataSet() {
        Page p;
        p.page.Btn_CP_SetAllClick();
        QVERIFY(p.fake.calls.isEmpty());
        QCOMPARE(env.messages.texts(),
                 QStringList{QStringLiteral("Bitte erst einen vollständigen Datensatz laden oder auslesen")});
    }

    // Only bits 0 and 4 of byte 0 are the page's; the controller's other
    // switches go back as they came.
    void bits_data() {
        // The controller's first byte is 15 hex, with bits 0, 2 and 4 set. Clearing bit 0 gives 14
        // and clearing bit 4 as well gives 04, so bit 2 must survive in each row. The second byte,
        // 81, has no control on the page and goes back unchanged.
        QTest::addColumn<bool>("hotWater");
        QTest::addColumn<bool>("summer");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("both as read") << true << true << QByteArray("15 81");
        QTest::newRow("hot water off") << false << true << QByteArray("14 81");
        QTest::newRow("both off") << false << false << QByteArray("04 81");
    }
    void bits() {
        QFETCH(bool, hotWater);
        QFETCH(bool, summer);
        QFETCH(QByteArray, sent);
        Page p;
        p.page.Btn_CompactGetAllClick();
        // Both boxes must show the bits that were read, or the rows below would start from a state
        // other than the controller's.
        QVERIFY(p.page.CB_CP_WWHK->isChecked());
        QVERIFY(p.page.CB_CP_Sommer->isChecked());
        p.page.CB_CP_WWHK->setChecked(hotWater);
        p.page.CB_CP_Sommer->setChecked(summer);
        p.page.Btn_CP_SetAllClick();
        QCOMPARE(p.written(QStringLiteral("bits")).toHex(' '), sent);
    }

    // "Stellen": whole days since 2000 and the minutes of the day, or the
    // message and nothing sent; "von PC" the same from the PC's clock.
    void clock_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("sent");
        QTest::newRow("first minute") << "01.01.00" << "00:00" << "clock 0 0";
        // 2000 was a leap year, so its last day is number 365 counted from 0, and 23 * 60 + 59
        // gives minute 1439.
        QTest::newRow("last minute of 2000") << "31.12.00" << "23:59" << "clock 365 1439";
        // 24 years of 365 days plus six leap days, 2000 to 2020, give 8766; 15 June is 166 days
        // after 1 January 2024, which makes 8932.
        QTest::newRow("in the afternoon") << "15.06.24" << "12:00" << "clock 8932 720";
        // Date and time must match the short formats exactly. A longer year or added seconds is
        // refused rather than cut down to fit.
        QTest::newRow("four-digit year") << "15.06.2024" << "12:00" << "";
        QTest::newRow("seconds") << "15.06.24" << "12:00:30" << "";
    }
    // No read all comes first: setting the clock needs no data set and makes a single call,
    // without a "find".
    void clock() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, sent);
        Page p;
        p.page.Ed_CP_Date->setText(date);
        p.page.Ed_CP_Uhr->setText(time);
        p.page.Btn_SetUhrCompactClick();
        QCOMPARE(p.fake.names(), sent.isEmpty() ? QStringList() : QStringList{sent});
        QCOMPARE(env.messages.texts(),
                 sent.isEmpty() ? QStringList{QStringLiteral(
                                      "Bitte das Jahr im Format 'dd.mm.yy' und die Uhrzeit im Format 'hh:mm' eingeben")}
                                : QStringList());
    }
    void clockFromPc() {
        Page p;
        // A leap day with odd seconds: 8766 days up to 2024 plus 59 give 8825, 18 * 60 + 7 gives
        // 1087, and the 42 seconds are dropped.
        platform::SetPcClock([] { return QDateTime(QDate(2024, 2, 29), QTime(18, 7, 42)); });
        p.page.Btn_SetPC_CPClick();
        // Taken back before the comparisons, since a failing QCOMPARE leaves the function at once
        // and the fixed time would stay in force for later tests.
        platform::SetPcClock({});
        QCOMPARE(p.page.Ed_CP_Date->text(), QStringLiteral("29.02.24"));
        QCOMPARE(p.page.Ed_CP_Uhr->text(), QStringLiteral("18:07"));
        QCOMPARE(p.fake.names(), QStringList{"clock 8825 1087"});
    }

    // The file after a read all, byte for byte.
    void fileBytes() {
        Page p(19900);
        p.page.Btn_CompactGetAllClick();
        // A program line pairs byte i of the first half with byte i of the second, each number
        // followed by a comma. For the block at 389 the line starts with bytes 389, 445, 390 and
        // 446, and it holds 56 such pairs.
        auto program = [&](int at) {
            QByteArray v;
            for (int i = 0; i < kClockProgramBytes / 2; ++i)
                v += QByteArray::number(p.fake.memory[size_t(at + i)]) + ',' +
                     QByteArray::number(p.fake.memory[size_t(at + 56 + i)]) + ',';
            return v;
        };
        // Numbers use a decimal comma and drop a zero tenth, so 55,0 is written as 55. No
        // "AnlZirk" line is expected, because this page was given no dialog lines.
        const QByteArrayList lines = {
            "// Konfigurationsfile System Kelvo ",
            "[KelvoCompact]",
            "WWNormal= 55",
            "WWErhoeht= 60",
            "WWDifferenz= 5",
            "HKSoll= 21,5",
            "HKKomfort= 22,5",
            "HKAbsenk= 17",
            "Betriebsart= 2",
            "Wartung= 04/2026",
            "Telefon= 0761 12345",
            "UhrWW= " + program(389),
            "UhrHK1= " + program(36),
            "UhrHK2= " + program(148),
            "UhrHK3= " + program(260),
            "WWHK= 1",
            "SoWi= 1",
            "SW-Version= 19900",
            "COMPACTII= 0",
            "UhrZI1= " + program(535),
        };
        QCOMPARE(p.page.CompactFileBytes(), lines.join("\r\n") + "\r\n");
    }

    // Loading: the section must be there, COMPACTII is cleared first, the
    // circulation program is taken only under the version and generation
    // known at its line.
    void load_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("compactII");
        QTest::addColumn<bool>("circulationTaken");
        // The generation flag stays set here: without the section the load gives up before it
        // changes anything the row checks.
        QTest::newRow("no section") << QByteArray("[KelvoComfort]\r\nWWNormal= 50\r\n")
                                    << "Keine KelvoCompactkonfiguration gefunden" << false << true << false;
        // The section alone is accepted without a message and clears the generation flag, but with
        // no values behind it the data set does not become valid.
        QTest::newRow("empty section") << QByteArray("[KelvoCompact]\r\n") << "" << false << false << false;
        QTest::newRow("generation line missing") << QByteArray("[KelvoCompact]\r\nSW-Version= 19800\r\nUhrZI1= 1,1,\r\n")
                                                 << "" << true << false << false;
        // The pair 1,1 and 55 pairs of 96,0 make up the 56 pairs of a full program. Version 15000
        // alone would not admit the line; COMPACTII= 1 ahead of it does.
        QTest::newRow("second generation before the line")
            << QByteArray("[KelvoCompact]\r\nSW-Version= 15000\r\nCOMPACTII= 1\r\nUhrZI1= 1,1," +
                          QByteArray("96,0,").repeated(55) + "\r\n")
            << "" << true << true << true;
        // The lines are judged in file order, so a version of 19900 that comes later does not
        // bring back a program line already passed over under 19800.
        QTest::newRow("version after the line")
            << QByteArray("[KelvoCompact]\r\nSW-Version= 19800\r\nUhrZI1= 1,1,\r\nSW-Version= 19900\r\n") << "" << true
            << false << false;
    }
    void load() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, valid);
        QFETCH(bool, compactII);
        QFETCH(bool, circulationTaken);
        Page p;
        // Both start from values the load has to change: the flag set, to show that it is cleared,
        // and 42 in the first program byte, which is neither the 1 in the file nor something a
        // load should leave when it fills in the defaults.
        p.versions.CompactII = true;
        p.image.putU8(535, 42);
        p.page.LoadCompactFile(writeFile(QStringLiteral("case.cfg"), content));
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(p.valid, valid);
        QCOMPARE(p.versions.CompactII, compactII);
        if (circulationTaken)
            QCOMPARE(int(p.image.u8(535)), 1);
        else if (valid && !p.page.HasCirculation())
            QCOMPARE(int(p.image.u8(535)), int(DefaultCirculationProgram[0]));
        QVERIFY(p.fake.calls.isEmpty());
    }

    // Read all, save, load into a fresh page, set all: the controller gets
    // what set all sent straight after the read.
    void throughFileAndBack_data() {
        // One row for each side of the version boundary and one for the second generation, since
        // the file has to carry version and generation for the circulation program to be taken
        // back.
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("compactII");
        QTest::newRow("Compact 19899") << 19899 << false;
        QTest::newRow("Compact 19900") << 19900 << false;
        QTest::newRow("Compact II 15000") << 15000 << true;
    }
    void throughFileAndBack() {
        QFETCH(int, version);
        QFETCH(bool, compactII);
        Page first(version, compactII);
        first.page.Btn_CompactGetAllClick();
        first.fake.clear();
        first.page.Btn_CP_SetAllClick();
        const QStringList direct = first.fake.sentWrites();
        const QString file = path(QStringLiteral("through.cfg"));
        first.page.SaveCompactFile(file);

        // The second controller holds the same installation as the first, so bytes the file lacks,
        // which set all must read from it, also match. Only the writes are compared, because the
        // fresh run makes extra reads.
        Page fresh(version, compactII);
        fresh.page.LoadCompactFile(file);
        QVERIFY(fresh.valid);
        fresh.page.Btn_CP_SetAllClick();
        QCOMPARE(fresh.fake.sentWrites(), direct);
        QVERIFY(env.messages.entries().isEmpty());
    }

    // A file loaded into a run that never read the controller: set all first
    // reads what the file does not carry, once per block and the bits, and
    // the controller keeps it; what the file carries goes out as the file has it.
    void loadIntoFreshRunKeepsTheRest() {
        Page first;
        first.page.Btn_CompactGetAllClick();
        const QString file = path(QStringLiteral("fresh.cfg"));
        first.page.SaveCompactFile(file);

        Page fresh;
        holdInstallation(fresh.fake, 91); // another installation in every byte no file line carries
        // Bits 0 and 4 are clear in 2E hex. The file switches bit 4 on and the page keeps bit 0
        // off, so the byte must end as 3E with the other bits untouched.
        fresh.fake.controllerBits = {0x2E, 0x42, 0, 0, 0, 0, 0, 0};
        const auto before = fresh.fake.memory;
        const auto bitsBefore = fresh.fake.controllerBits;
        fresh.page.LoadCompactFile(file);
        // Unchecked after the load, although the file says WWHK= 1: what the page shows at the
        // time of set all wins over the file.
        fresh.page.CB_CP_WWHK->setChecked(false);
        fresh.page.Btn_CP_SetAllClick();
        // A block the file covers completely is written without a read. "read 2+22" spans bytes 2
        // to 23 and so also 4 to 9, which the file carries; what is read must not replace those.
        // Of the circulation block only the four record bytes are missing, hence "read 531+4".
        QCOMPARE(fresh.fake.names(),
                 (QStringList{"find", "write 384+5", "read 2+22", "write 1+23", "read 28+8", "write 28+8",
                              "write 501+18", "write 389+112", "write 36+112", "write 148+112", "write 260+112",
                              "bits", "write bits", "read 531+4", "write 531+116"}));
        // Every byte of the blocks that no line carries is the controller's own.
        const QSet<int> carried = [] {
            // The addresses the file's lines supply, listed by hand so that they do not depend on
            // the page's own bookkeeping. Bytes 531 to 534 are absent because this page has no
            // dialog lines to write "AnlZirk".
            QSet<int> s{1, 4, 5, 6, 7, 8, 9, 384, 385, 386, 387, 388, 501, 502};
            for (int i = 503; i < 519; ++i)
                s << i;
            for (int at : {389, 36, 148, 260, 535})
                for (int i = 0; i < kClockProgramBytes; ++i)
                    s << at + i;
            return s;
        }();
        // Runs over the whole image, so bytes that belong to no written block, such as 24 to 27,
        // are checked as well.
        for (int i = 0; i < kCompactImageSize; ++i) {
            const uint8_t expected = carried.contains(i) ? first.fake.memory[size_t(i)] : before[size_t(i)];
            QVERIFY2(fresh.fake.memory[size_t(i)] == expected, qPrintable(QString::number(i)));
        }
        // The switch bits: bit 0 as the page says, bit 4 as the file says,
        // the rest the controller's.
        QCOMPARE(int(fresh.fake.controllerBits[0]), (bitsBefore[0] & ~0x11) | 0x10);
        QCOMPARE(int(fresh.fake.controllerBits[1]), int(bitsBefore[1]));
        QVERIFY(env.messages.entries().isEmpty());
    }

    // A failed read of the unknown bytes stops set all before the block.
    void failedLoadReadStops() {
        // The hot water block needs nothing from the controller and is already written when the
        // read fails. The circuit block must not follow, since its unknown bytes would overwrite
        // the controller's settings.
        Page first;
        first.page.Btn_CompactGetAllClick();
        const QString file = path(QStringLiteral("stop.cfg"));
        first.page.SaveCompactFile(file);
        Page fresh;
        fresh.page.LoadCompactFile(file);
        fresh.fake.failing = {QStringLiteral("read 2+22")};
        fresh.page.Btn_CP_SetAllClick();
        QCOMPARE(fresh.fake.names(), (QStringList{"find", "write 384+5", "read 2+22"}));
    }
    // The circulation's "Anlagendaten" edits the Compact's record at 531
    // and nothing else; the Comfort's record, edited in turn by the same
    // dialog, stays apart. Without the block the button does nothing.
    void circulationDialog_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Compact 19900") << 19900 << true;
        QTest::newRow("Compact 19899") << 19899 << false;
    }
    void circulationDialog() {
        QFETCH(int, version);
        QFETCH(bool, opens);
        Page p(version);
        p.page.Btn_CompactGetAllClick();
        SharedState shared;
        // The Comfort's record is 10, 20 and 0019 hex, which is 25 tenths or 2,5. It differs from
        // the Compact's in every field, so a mix-up of the two would show.
        shared.ComfortImage.putU32(ZirkRecord::kComfortOffset, 0x0A140019);
        TZirkForm zirk;
        zirk.SetShared(shared);
        // The dialog works on a view of the page's image, so accepted entries land in p.image
        // without being copied back.
        zirk.SetCompactImage(p.image.view());
        p.page.setCirculationDialog(&zirk);
        const CompactSettings compactBefore = p.image;
        const ComfortSettings comfortBefore = shared.ComfortImage;

        bool shown = false;
        // The handler is set up before the click because the click returns only after the dialog
        // has closed; entries and the accepting button have to be operated from inside it.
        whenShown(&zirk, [&] {
            shown = true;
            zirk.Ed_CF_ZirkNL->setText(QStringLiteral("7"));
            zirk.Ed_CF_ZirkSperr->setText(QStringLiteral("0"));
            zirk.Ed_CF_ZirkDiff->setText(QStringLiteral("4,5"));
            zirk.BitBtn1->click();
        });
        p.page.Btn_Zirk_Cmp->setEnabled(true); // a click reaches the handler whatever the gate
        p.page.Btn_Zirk_Cmp->click();
        QCOMPARE(shown, opens);
        // Built from the state before the click, with only the four record bytes replaced: 7, 0
        // and 45 tenths, which is 2D hex, for 4,5. The length is given because the zero bytes
        // would otherwise end the string.
        QByteArray expected(reinterpret_cast<const char *>(compactBefore.data()), kCompactImageSize);
        if (opens)
            expected.replace(ZirkRecord::kCompactOffset, 4, QByteArray("\x07\x00\x00\x2D", 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.image.data()), kCompactImageSize).toHex(' '),
                 expected.toHex(' '));
        QVERIFY(std::equal(comfortBefore.data(), comfortBefore.data() + kComfortImageSize, shared.ComfortImage.data()));
        if (!opens) {
            // The dialog keeps its shown texts but never saw this record.
            QVERIFY(env.messages.entries().isEmpty());
            return;
        }

        // The Comfort's record in turn: its own values, the Compact's untouched.
        const CompactSettings compactEdited = p.image;
        whenShown(&zirk, [&] {
            QCOMPARE(zirk.Ed_CF_ZirkNL->text(), QStringLiteral("10"));
            QCOMPARE(zirk.Ed_CF_ZirkDiff->text(), QStringLiteral("2,5"));
            zirk.Ed_CF_ZirkSperr->setText(QStringLiteral("30"));
            zirk.BitBtn1->click();
        });
        QCOMPARE(zirk.Edit(ZirkRecord::Comfort(shared.ComfortImage.view())), 1);
        // Only the second byte has changed, from 14 to 1E hex, so 20 to 30; the fields left alone
        // come back exactly as they were.
        QCOMPARE(int(shared.ComfortImage.u32(ZirkRecord::kComfortOffset)), 0x0A1E0019);
        QVERIFY(std::equal(compactEdited.data(), compactEdited.data() + kCompactImageSize, p.image.data()));
        // And the Compact's again shows what was stored there.
        whenShown(&zirk, [&] {
            QCOMPARE(zirk.Ed_CF_ZirkNL->text(), QStringLiteral("7"));
            QCOMPARE(zirk.Ed_CF_ZirkSperr->text(), QStringLiteral("0"));
            QCOMPARE(zirk.Ed_CF_ZirkDiff->text(), QStringLiteral("4,5"));
            zirk.BitBtn2->click();
        });
        p.page.Btn_Zirk_Cmp->click();
        QVERIFY(std::equal(compactEdited.data(), compactEdited.data() + kCompactImageSize, p.image.data()));
        QVERIFY(env.messages.entries().isEmpty());
    }

    // "AnlZirk" stands between "COMPACTII" and "UhrZI1" and only with the
    // block; a load into a run that never read the controller takes it, and
    // set all sends it without asking the controller for those bytes.
    void circulationLine_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("compactII");
        QTest::addColumn<bool>("circulation");
        QTest::newRow("Compact 19900") << 19900 << false << true;
        QTest::newRow("Compact II 15000") << 15000 << true << true;
        QTest::newRow("Compact 19899") << 19899 << false << false;
    }
    void circulationLine() {
        QFETCH(int, version);
        QFETCH(bool, compactII);
        QFETCH(bool, circulation);
        TZirkForm zirk;
        Page first(version, compactII);
        // Four bytes that differ from the plausible installation: 9, 44 and 001F hex, which is 31
        // tenths and appears in the file as 3,1.
        first.fake.memory[531] = 9;
        first.fake.memory[532] = 44;
        first.fake.memory[533] = 0x00;
        first.fake.memory[534] = 0x1F;
        CompactDialogLines lines(nullptr, &zirk);
        zirk.SetCompactImage(first.image.view());
        first.page.setConfigLines(&lines);
        first.page.Btn_CompactGetAllClick();
        const QByteArrayList file = first.page.CompactFileBytes().split('\n');
        // Splitting at the line feed leaves the carriage return on each line, so the searched text
        // needs it too. The index is -1 if the line is missing.
        const int generation = int(file.indexOf("COMPACTII= " + QByteArray(compactII ? "1" : "0") + "\r"));
        QVERIFY(generation > 0);
        if (circulation) {
            QCOMPARE(file.at(generation + 1), QByteArray("AnlZirk= 9;44;3,1\r"));
            QVERIFY(file.at(generation + 2).startsWith("UhrZI1= "));
        } else {
            QVERIFY(!first.page.CompactFileBytes().contains("AnlZirk"));
        }
        const QString saved = path(QStringLiteral("zirk.cfg"));
        first.page.SaveCompactFile(saved);

        Page fresh(version, compactII);
        // The dialog lines work through this one dialog, so it must point at the fresh image
        // before the load; otherwise the record would go into the first page's image.
        zirk.SetCompactImage(fresh.image.view());
        fresh.page.setConfigLines(&lines);
        fresh.page.LoadCompactFile(saved);
        QVERIFY(fresh.valid);
        if (!circulation) {
            QCOMPARE(int(fresh.image.u8(531)), 3);
            return;
        }
        // The four bytes read as one number, high byte first: 09, 2C for 44, and 001F for 3,1.
        QCOMPARE(int(fresh.image.u32(531)), 0x092C001F);
        fresh.page.Btn_CP_SetAllClick();
        // Without the dialog lines a fresh run has to make this read. Here the file supplied the
        // record, and the bytes sent must be its values, not those the second controller holds.
        QVERIFY(!fresh.fake.names().contains(QStringLiteral("read 531+4")));
        QCOMPARE(fresh.written(QStringLiteral("531+116")).left(4).toHex(' '), QByteArray("09 2c 00 1f"));
        QVERIFY(env.messages.entries().isEmpty());
    }
};

// Provides main() with the application object that the widgets need. The moc file has to be
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCompactPage)
#include "test_compactpage.moc"
