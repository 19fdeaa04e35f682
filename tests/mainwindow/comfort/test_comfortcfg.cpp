// The [KelvoComfort] configuration file of the Comfort page: the exact bytes
// saved, what a load restores, the gates of the dialogs' lines, and a data
// set that goes through a file and back to the controller unchanged.
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/comfortdialoglines.h"
#include "dialogs/comfort/kesselform.h"
#include "fakecomforttransfer.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/config/configfile.h"
#include "platform/filedialogs.h"
#include "support/plausiblecomfort.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <initializer_list>
#include <memory>

namespace {

QByteArray unusedPoints(int n) { return QByteArray("96,0,").repeated(n); }

// A program line's value: day by day, eight points a day, "time,level," with
// the time in quarter hours of the day.
struct Point {
    int hour, minute, level;
};
using Day = std::initializer_list<Point>;
QByteArray programValue(Day workday, Day saturday, Day sunday) {
    QByteArray out;
    for (int d = 0; d < 7; ++d) {
        const Day &day = d < 5 ? workday : d == 5 ? saturday : sunday;
        for (const Point &p : day)
            out += QByteArray::number(p.hour * 4 + p.minute / 15) + ',' + QByteArray::number(p.level) + ',';
        out += unusedPoints(8 - int(day.size()));
    }
    return out;
}

// The settings of a plausible installation as read, with a flag word of two
// different bytes (the file carries it low byte first) and display language 2.
void fillController(FakeComfortTransfer &fake) {
    fake.holdPlausible();
    fake.memory[1283] = 0x34;
    fake.memory[1284] = 0x12;
    fake.memory[1285] = 2;
}

QByteArray expectedFile(int version, bool comfortII) {
    // The surplus-heat lines exist from Comfort II version 11000.
    const bool surplus = comfortII && version >= 11000;
    const QByteArray heating1 =
        programValue({{6, 0, 1}, {22, 0, 3}}, {{7, 0, 1}, {23, 0, 3}}, {{7, 0, 1}, {22, 30, 3}});
    const QByteArray heating2 = programValue({{5, 30, 1}, {8, 0, 3}, {16, 0, 2}, {22, 30, 3}},
                                             {{7, 30, 2}, {23, 0, 3}}, {{7, 30, 2}, {22, 0, 3}});
    const QByteArray heating3 =
        programValue({{6, 30, 1}, {21, 30, 3}}, {{8, 0, 1}, {23, 30, 3}}, {{8, 0, 1}, {22, 0, 3}});
    QByteArrayList lines = {
        "// Konfigurationsfile System Kelvo ",
        "[KelvoComfort]",
        "WWNormal1= 55",
        "WWErhoeht1= 65",
        "WWNormal2= 45",
        "WWErhoeht2= 55",
        "WWDifferenz= 7",
        "Betriebsart1= 1",
        "HKSoll1= 21,5",
        "HKKomfort1= 23",
        "HKAbsenk1= 16,5",
        "Betriebsart2= 3",
        "HKSoll2= 20,5",
        "HKKomfort2= 21,5",
        "HKAbsenk2= 17",
        "Wartung= 04/2026",
        "Telefon= M\xFCller 0761",
        "UhrWW1= " + programValue({{5, 30, 1}, {21, 30, 3}}, {{7, 0, 1}, {22, 30, 3}}, {{7, 0, 1}, {22, 30, 3}}),
        "UhrWW2= " + programValue({{6, 0, 1}, {6, 30, 2}, {7, 30, 1}, {22, 0, 3}}, {{7, 30, 1}, {23, 0, 3}},
                                  {{7, 30, 1}, {22, 0, 3}}),
        "UhrZI1= " + programValue({{6, 0, 1}, {8, 0, 3}, {17, 30, 1}, {21, 0, 3}},
                                  {{7, 30, 1}, {10, 0, 3}, {18, 0, 1}, {21, 30, 3}},
                                  {{7, 30, 1}, {10, 0, 3}, {18, 0, 1}, {21, 30, 3}}),
        "UhrZI2= " + programValue({{6, 30, 1}, {7, 30, 3}}, {{8, 0, 1}, {9, 0, 3}}, {{8, 0, 1}, {9, 0, 3}}),
        "Uhr1HK1= " + heating1,
        "Uhr2HK1= " + heating2,
        "Uhr3HK1= " + heating3,
        "Uhr1HK2= " + heating1,
        "Uhr2HK2= " + heating2,
        "Uhr3HK2= " + heating3,
        // Circulation 1 follows hot water; summer/winter automatic.
        "WWHK1= 0",
        "WWHK2= 0",
        "ZIWW1= 1",
        "ZIWW2= 0",
        "SoWi= 1",
    };
    if (surplus)
        lines << "USHK1= 1" << "USHK2= 0";
    lines << "BIT0= 68" << "BIT1= 36";
    if (surplus)
        lines << "BIT2= 1" << "BIT3= 0";
    lines << "Lang= 2" << "BITS= 4660" << "SW-VERSION= " + QByteArray::number(version)
          << QByteArray("COMFORTII= ") + (comfortII ? "1" : "0");
    return lines.join("\r\n") + "\r\n";
}

// Stands in for the dialogs' own lines: writes a marker line per slot and
// records every line offered to a slot, with the version and generation it
// is to be read under.
class RecordingLines : public ComfortConfigLines {
public:
    void WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &) override {
        file.WriteCfgLine(QStringLiteral("Slot%1").arg(int(slot)), QStringLiteral("x"));
    }
    void ReadLine(Slot slot, const QString &line, const ControllerVersions &stated) override {
        offered[int(slot)] << line;
        readUnder << QStringLiteral("%1 %2").arg(stated.ComfortVersion).arg(stated.ComfortII);
    }
    QMap<int, QStringList> offered;
    QStringList readUnder;
};

} // namespace

class TestComfortCfg : public QObject {
    Q_OBJECT
    TestEnv env;
    platform::ScriptedFileDialogs dialogs;
    QTemporaryDir dir;

    struct Page {
        QWidget tab;
        SharedState state; // the dialogs' view of the main window
        ComfortSettings &image = state.ComfortImage;
        ControllerVersions &versions = state.Versions;
        bool valid = false;
        FakeComfortTransfer fake{image, versions};
        ComfortPage page{&tab, ComfortShared{image, versions, valid}, &fake};
    };

    QString path(const QString &name) const { return dir.filePath(name); }
    QString writeFile(const QString &name, const QByteArray &bytes) const {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray readFile(const QString &fileName) {
        QFile f(fileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void readController(Page &p, int version, bool comfortII) {
        fillController(p.fake);
        p.fake.version = uint16_t(version);
        p.fake.secondGeneration = comfortII;
        p.page.Btn_ComfortGetAllClick();
        p.page.Ed_CF_Tel->setText(QStringLiteral("Müller 0761"));
    }

private slots:
    void init() {
        env.messages.clear();
        dialogs.answers.clear();
        dialogs.asked.clear();
    }

    void saveBytes_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::newRow("Comfort I 13319") << 13319 << false;
        QTest::newRow("Comfort II 10999") << 10999 << true;
        QTest::newRow("Comfort II 20113") << 20113 << true;
    }
    void saveBytes() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        Page p;
        readController(p, version, comfortII);
        dialogs.answers << path(QStringLiteral("comfort.cfg"));
        p.page.Btn_SaveComfortClick();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("*.cfg|Konfigdatei|*.cfg")});
        QCOMPARE(readFile(path(QStringLiteral("comfort.cfg"))), expectedFile(version, comfortII));
        QVERIFY(env.messages.entries().isEmpty());
    }

    void saveCannotCreate() {
        Page p;
        dialogs.answers << path(QStringLiteral("no/such/dir/comfort.cfg"));
        p.page.Btn_SaveComfortClick();
        QCOMPARE(env.messages.entries().size(), 1);
        QCOMPARE(env.messages.entries()[0].text, QStringLiteral("Fehler beim Öffnen des Konfigurationsfiles !"));
        QCOMPARE(env.messages.entries()[0].caption, QStringLiteral("Dateifehler"));
    }

    // The saved file restores the page, the image parts it carries, the
    // switch bits and the controller's version on a page that knew nothing.
    void loadRestores_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::newRow("Comfort I 13319") << 13319 << false;
        QTest::newRow("Comfort II 20113") << 20113 << true;
    }
    void loadRestores() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        const QString file = writeFile(QStringLiteral("load.cfg"), expectedFile(version, comfortII));
        Page p;
        dialogs.answers << file;
        p.page.Btn_LoadComfortClick();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("*.cfg|Konfigurationsfile|*.cfg")});
        QVERIFY(env.messages.entries().isEmpty());
        QVERIFY(p.valid);
        QCOMPARE(int(p.versions.ComfortVersion), version);
        QCOMPARE(p.versions.ComfortII, comfortII);
        QCOMPARE(p.page.Ed_CF_SollWW1->text(), QStringLiteral("55"));
        QCOMPARE(p.page.Ed_CF_WWKomfort2->text(), QStringLiteral("55"));
        QCOMPARE(p.page.CB_CF_BA1->currentIndex(), 1);
        QCOMPARE(p.page.CB_CF_BA2->currentIndex(), 3);
        QCOMPARE(p.page.Ed_CF_HKSoll1->text(), QStringLiteral("21,5"));
        QCOMPARE(p.page.Ed_CF_HKKomfort2->text(), QStringLiteral("21,5"));
        QCOMPARE(p.page.Ed_CF_NWart->text(), QStringLiteral("04/2026"));
        QCOMPARE(p.page.Ed_CF_Tel->text(), QStringLiteral("Müller 0761"));
        QVERIFY(!p.page.CB_CF_WWHK1->isChecked());
        QVERIFY(p.page.CB_CF_ZIWW1->isChecked());
        QVERIFY(!p.page.CB_CF_ZIWW2->isChecked());
        QVERIFY(p.page.CB_CF_Sommer->isChecked());
        QCOMPARE(!p.page.CB_CF_HKUS1->isHidden(), comfortII);
        QCOMPARE(p.page.CB_CF_HKUS1->isChecked(), comfortII);
        // Hot-water program 1: Monday from 5:30 normal, from 21:30 locked.
        QCOMPARE(int(p.image.u8(791)), 22);
        QCOMPARE(int(p.image.u8(791 + 56)), 1);
        QCOMPARE(int(p.image.u8(792)), 86);
        QCOMPARE(int(p.image.u8(792 + 56)), 3);
        QCOMPARE(int(p.image.u8(793)), 96);
        // Heating circuit 2's third program: Sunday's last switch, 22:00 set back.
        QCOMPARE(int(p.image.u8(658 + 49)), 88);
        QCOMPARE(int(p.image.u8(658 + 56 + 49)), 3);
        QCOMPARE(int(p.image.u8(1283)), 0x34); // BITS: low byte first
        QCOMPARE(int(p.image.u8(1284)), 0x12);
        QCOMPARE(int(p.image.u8(1285)), 2);
        QCOMPARE(int(p.fake.bits[0]), 0x44);
        QCOMPARE(int(p.fake.bits[1]), 0x24);
        QCOMPARE(int(p.fake.bits[10]), comfortII ? 1 : 0);
        // A Comfort I before 13320 has no extension area: its defaults.
        QCOMPARE(int(p.image.u16(1291)), comfortII ? 0 : 300);
        QVERIFY(p.fake.calls.isEmpty()); // nothing goes to the controller
    }

    // What a load changes besides the page's own fields, and when it counts
    // as a data set.
    void loadCases_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<int>("bits10");
        const QByteArray head = "// Konfigurationsfile System Kelvo \r\n[KelvoComfort]\r\n";
        // Before each load: version 11000, Comfort II, bits byte 10 = 7.
        QTest::newRow("no section") << QByteArray("// Konfigurationsfile System Kelvo \r\n[KelvoCompact]\r\nSW-VERSION= 5\r\n")
                                    << "Keine KelvoComfort Konfiguration gefunden" << false << 11000 << true << 7;
        QTest::newRow("section without lines")
            << head + "\r\nSW-VERSION= 5\r\n" << QString() << false << 11000 << false << 0;
        QTest::newRow("only comments") << head + "; nichts\r\n// auch nichts\r\n" << QString() << false << 11000
                                       << false << 0;
        QTest::newRow("COMFORTII= 0") << head + "COMFORTII= 0\r\n" << QString() << true << 11000 << false << 0;
        QTest::newRow("no COMFORTII line clears it") << head + "SW-VERSION= 20113\r\n" << QString() << true << 20113
                                                     << false << 0;
        QTest::newRow("COMFORTII= 1, LF line ends") << QByteArray("[KelvoComfort]\nCOMFORTII= 1\nBIT2= 9")
                                                    << QString() << true << 11000 << true << 9;
        QTest::newRow("COMFORTII= 2 is not 1") << head + "COMFORTII= 2\r\n" << QString() << true << 11000 << false
                                               << 0;
        QTest::newRow("section ends at '['")
            << head + "SW-VERSION= 13000\r\n[KelvoComfort]\r\nSW-VERSION= 14000\r\n" << QString() << true << 13000
            << false << 0;
    }
    void loadCases() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, valid);
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(int, bits10);
        Page p;
        p.versions.ComfortVersion = 11000;
        p.versions.ComfortII = true;
        p.fake.bits[10] = 7;
        p.page.LoadComfortFile(writeFile(QStringLiteral("case.cfg"), content));
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(p.valid, valid);
        QCOMPARE(int(p.versions.ComfortVersion), version);
        QCOMPARE(p.versions.ComfortII, comfortII);
        QCOMPARE(int(p.fake.bits[10]), bits10);
    }

    void loadCannotOpen() {
        Page p;
        p.page.Ed_CF_SollWW1->setText(QStringLiteral("42"));
        p.page.LoadComfortFile(path(QStringLiteral("missing.cfg")));
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Fehler beim Öffnen der Konfiguartionsdatei")});
        QCOMPARE(p.page.Ed_CF_SollWW1->text(), QStringLiteral("42"));
        QVERIFY(!p.valid);
    }

    // A malformed program line is reported; the pairs before the gap are
    // taken and the load goes on.
    void malformedProgram() {
        Page p;
        p.page.LoadComfortFile(writeFile(QStringLiteral("bad.cfg"),
                                         "[KelvoComfort]\r\nUhrWW2= 24,1,88\r\nWWNormal1= 55\r\n"));
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Fehler im Aufbau der Konfigurationsdatei")});
        QCOMPARE(int(p.image.u8(903)), 24);
        QCOMPARE(int(p.image.u8(903 + 56)), 1);
        QCOMPARE(p.page.Ed_CF_SollWW1->text(), QStringLiteral("55"));
        QVERIFY(p.valid);
    }

    // A telephone text longer than its field (from a file) is sent cut to
    // its 16 bytes, and the setting behind it stays.
    void longTelephoneFromFile() {
        Page p;
        readController(p, 20113, true);
        p.image.putU8(1272, 0x77);
        p.page.LoadComfortFile(writeFile(QStringLiteral("tel.cfg"), "[KelvoComfort]\r\nTelefon= 0123456789ABCDEFGHIJ\r\n"));
        p.fake.clear();
        p.page.Btn_ComfortSetAllClick();
        QByteArray service;
        for (const auto &c : p.fake.writes())
            if (c.what == QLatin1String("write 1254+18"))
                service = c.data;
        QCOMPARE(service.mid(2), QByteArray("0123456789ABCDEF"));
        QCOMPARE(int(p.image.u8(1272)), 0x77);
    }

    // An edit holds its value whole as the file has it, so that "Alles
    // Setzen" checks what the file says and not a shortened text that
    // happens to pass.
    void loadedTextsWhole_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("maintenance with a five-digit year")
            << "Wartung" << "Ed_CF_NWart" << "01/20255" << QStringList{QStringLiteral("Datum bitte im Format mm/jjjj")};
        QTest::newRow("hot water with leading zeros") << "WWNormal1" << "Ed_CF_SollWW1" << "0050" << QStringList();
        QTest::newRow("set point with many decimals") << "HKSoll1" << "Ed_CF_HKSoll1" << "20,3000" << QStringList();
        QTest::newRow("telephone of 20 characters")
            << "Telefon" << "Ed_CF_Tel" << "0123456789ABCDEFGHIJ" << QStringList();
    }
    void loadedTextsWhole() {
        QFETCH(QString, key);
        QFETCH(QString, edit);
        QFETCH(QString, value);
        QFETCH(QStringList, messages);
        Page p;
        readController(p, 20113, true);
        p.page.LoadComfortFile(
            writeFile(QStringLiteral("whole.cfg"), "[KelvoComfort]\r\n" + (key + "= " + value).toLatin1() + "\r\n"));
        QCOMPARE(p.tab.findChild<QLineEdit *>(edit)->text(), value);
        p.page.Btn_ComfortSetAllClick();
        QCOMPARE(env.messages.texts(), messages);
    }

    // The dialogs' lines go where the file order puts them and only under
    // their gates.
    void dialogLinesSaved_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("extension");
        QTest::addColumn<bool>("cascade");
        QTest::newRow("Comfort I 13319") << 13319 << false << false << false;
        QTest::newRow("Comfort I 13320") << 13320 << false << true << false;
        QTest::newRow("Comfort I 20113") << 20113 << false << true << false;
        QTest::newRow("Comfort II 11503") << 11503 << true << true << false;
        QTest::newRow("Comfort II 11504") << 11504 << true << true << true;
    }
    void dialogLinesSaved() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(bool, extension);
        QFETCH(bool, cascade);
        Page p;
        RecordingLines lines;
        p.page.setConfigLines(&lines);
        p.versions.ComfortVersion = uint16_t(version);
        p.versions.ComfortII = comfortII;
        QStringList keys;
        for (const QByteArray &l : p.page.ComfortFileBytes().split('\n'))
            keys << QString::fromLatin1(l.left(l.indexOf('=')));
        using S = ComfortConfigLines::Slot;
        auto at = [&keys](S s) { return keys.indexOf(QStringLiteral("Slot%1").arg(int(s))); };
        QCOMPARE(at(S::Circulation), keys.indexOf(QStringLiteral("HKAbsenk2")) + 1);
        QCOMPARE(at(S::Boiler), at(S::Circulation) + 1);
        QCOMPARE(at(S::PlantCircuits), at(S::Boiler) + 1);
        QCOMPARE(keys.indexOf(QStringLiteral("Wartung")), at(S::PlantCircuits) + 1);
        const int generation = keys.indexOf(QStringLiteral("COMFORTII"));
        const S extensionSlots[] = {S::HeatingCircuit3, S::PlantCircuit3, S::Pool,      S::PlantPool,
                                    S::Pellet,          S::PlantPellet,   S::WoodBoiler};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(at(extensionSlots[i]), extension ? generation + 1 + i : -1);
        QCOMPARE(at(S::Cascade), cascade ? generation + 8 : -1);
    }

    // The dialogs' lines are offered under the gates of the version and
    // generation known when that line is read, and read under those the
    // file states, wherever its lines stand.
    void dialogLinesGatedWhenRead() {
        Page p;
        RecordingLines lines;
        p.page.setConfigLines(&lines);
        p.page.LoadComfortFile(writeFile(QStringLiteral("gates.cfg"), "[KelvoComfort]\r\n"
                                                                      "HK3= a\r\n"
                                                                      "SW-VERSION= 13320\r\n"
                                                                      "HK3= b\r\n"
                                                                      "KAS= c\r\n"
                                                                      "COMFORTII= 1\r\n"
                                                                      "SW-VERSION= 11504\r\n"
                                                                      "KAS= d\r\n"));
        using S = ComfortConfigLines::Slot;
        const QStringList hk3 = lines.offered.value(int(S::HeatingCircuit3));
        QVERIFY(!hk3.contains(QStringLiteral("HK3= a")));
        QVERIFY(hk3.contains(QStringLiteral("HK3= b")));
        const QStringList kas = lines.offered.value(int(S::Cascade));
        QVERIFY(!kas.contains(QStringLiteral("KAS= c")));
        QVERIFY(kas.contains(QStringLiteral("KAS= d")));
        // The circulation, boiler and plant lines are offered every line.
        QCOMPARE(lines.offered.value(int(S::Circulation)).size(), 7);
        lines.readUnder.removeDuplicates();
        QCOMPARE(lines.readUnder, QStringList{QStringLiteral("11504 1")});
    }

    // Read all, save, load, write all: the controller gets the same blocks
    // as from a write all straight after the read. The plant dialogs' lines
    // come before the file's version and generation, and the firmware decides
    // how they encode; the run that loads knows another controller, or none.
    void throughFileAndBack_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<int>("knownVersion");
        QTest::addColumn<bool>("knownII");
        QTest::addColumn<int>("preHeat"); // the byte of both circuits
        QTest::addColumn<int>("trim");    // signed tenths of both circuits
        QTest::newRow("Comfort I 13101") << 13101 << false << 0 << false << 60 << -5;
        QTest::newRow("Comfort I 13319") << 13319 << false << 0 << false << 60 << -5;
        QTest::newRow("Comfort II 20113") << 20113 << true << 0 << false << 60 << -5;
        // 300 minutes and -7,5 K pass only as a Comfort II from 11000 takes them.
        QTest::newRow("Comfort II 11500 into a fresh run") << 11500 << true << 0 << false << 150 << -75;
        QTest::newRow("Comfort II 20103 into a run of the same") << 20103 << true << 20103 << true << 100 << -35;
        QTest::newRow("Comfort I 20104 into a fresh run") << 20104 << false << 0 << false << 100 << -35;
        QTest::newRow("Comfort I 13319 into a run of a Comfort II 20113")
            << 13319 << false << 20113 << true << 200 << -35;
    }
    void throughFileAndBack() {
        QFETCH(int, version);
        QFETCH(bool, comfortII);
        QFETCH(int, knownVersion);
        QFETCH(bool, knownII);
        QFETCH(int, preHeat);
        QFETCH(int, trim);
        Page p;
        p.state.Role = AccessRole::Installer;
        TKesselForm kessel;
        kessel.SetShared(p.state);
        TAnlageForm anlage(std::span<uint8_t>(p.fake.BitsBlock(), kComfortBitsSize), {});
        anlage.SetShared(p.state);
        ComfortDialogLines dialogLines(&kessel, &anlage);
        p.page.setConfigLines(&dialogLines);
        const QByteArray plant = plausible::ComfortImage();
        std::memcpy(p.fake.memory.data(), plant.constData(), p.fake.memory.size());
        fillController(p.fake);
        for (int circuit : {0, 390}) {
            p.fake.memory[size_t(circuit + 35)] = uint8_t(preHeat);
            p.fake.memory[size_t(circuit + 43)] = uint8_t(int8_t(trim));
        }
        // The file carries bytes 10 and 11 of the switch bits only for a
        // Comfort II from 11000; a load clears them.
        if (!comfortII)
            p.fake.controllerBits[10] = 0;
        p.fake.version = uint16_t(version);
        p.fake.secondGeneration = comfortII;
        p.page.Btn_ComfortGetAllClick();
        p.fake.clear();
        p.page.Btn_ComfortSetAllClick();
        const QStringList direct = p.fake.sentWrites();

        const QString file = path(QStringLiteral("through.cfg"));
        p.page.SaveComfortFile(file);
        // Everything the file carries is lost in between.
        for (QLineEdit *e : p.tab.findChildren<QLineEdit *>())
            if (e->objectName().startsWith(QLatin1String("Ed_")))
                e->setText(QStringLiteral("1"));
        p.page.CB_CF_BA1->setCurrentIndex(0);
        p.page.CB_CF_BA2->setCurrentIndex(0);
        for (QCheckBox *c : p.tab.findChildren<QCheckBox *>())
            c->setChecked(!c->isChecked());
        for (int offset : {791, 903, 1030, 1142, 44, 156, 268, 434, 546, 658})
            std::fill(p.image.data() + offset, p.image.data() + offset + 112, uint8_t(0));
        std::fill(p.image.data() + 1283, p.image.data() + 1286, uint8_t(0));
        const ComfortSettings saved = p.image;
        // The dialogs' bytes: circuits 1 and 2, boiler, CB_TR, storage,
        // circuit 3, the names, the boiler type.
        for (auto [from, count] : {std::pair{15, 29}, {405, 29}, {1015, 11}, {1286, 5}, {1312, 27}, {1688, 1},
                                   {2051, 48}, {2099, 1}})
            std::fill(p.image.data() + from, p.image.data() + from + count, uint8_t(0));
        p.fake.bits.fill(0);
        p.versions = {};
        p.versions.ComfortVersion = uint16_t(knownVersion);
        p.versions.ComfortII = knownII;
        p.page.LoadComfortFile(file);
        QVERIFY(p.valid);
        QCOMPARE(env.messages.texts(), QStringList());
        for (int at : {35, 43, 425, 433})
            QCOMPARE(int(p.image.u8(at)), int(saved.u8(at)));
        p.fake.clear();
        p.page.Btn_ComfortSetAllClick();
        QCOMPARE(p.fake.sentWrites(), direct);
        QVERIFY(env.messages.entries().isEmpty());
    }
};

QTEST_MAIN(TestComfortCfg)
#include "test_comfortcfg.moc"
